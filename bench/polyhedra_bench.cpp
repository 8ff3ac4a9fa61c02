// The polyhedron catalogue's cost: every solid built from scratch once, and the largest alone.
#include <benchmark/benchmark.h>

#include "solids/polyhedra.h"

namespace korvesta {
namespace {

void BM_PolyhedraWholeCatalogue(benchmark::State& st) {
  for (auto _ : st) {
    for (const PolyhedronInfo& info : Polyhedra()) {
      benchmark::DoNotOptimize(BuildPolyhedron(info.key));
    }
  }
  st.counters["solids"] = static_cast<double>(Polyhedra().size());
}
BENCHMARK(BM_PolyhedraWholeCatalogue)->Unit(benchmark::kMillisecond);

// 62 vertices and 120 faces, after its primal of 120 vertices: the largest hull of the catalogue.
void BM_PolyhedraDisdyakisTriacontahedron(benchmark::State& st) {
  for (auto _ : st) benchmark::DoNotOptimize(BuildPolyhedron("disdyakis-triacontahedron"));
}
BENCHMARK(BM_PolyhedraDisdyakisTriacontahedron)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korvesta
