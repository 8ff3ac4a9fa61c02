// Building the Johnson solids: the vertices of all 92, and with their hulls' faces.
#include <benchmark/benchmark.h>

#include "solids/johnson.h"

namespace korvesta {
namespace {

void BM_JohnsonVerticesAll(benchmark::State& st) {
  for (auto _ : st) {
    for (int n = 1; n <= kJohnsonCount; ++n) benchmark::DoNotOptimize(JohnsonVertices(n).data());
  }
}
BENCHMARK(BM_JohnsonVerticesAll)->Unit(benchmark::kMillisecond);

void BM_JohnsonSolidsAll(benchmark::State& st) {
  for (auto _ : st) {
    for (int n = 1; n <= kJohnsonCount; ++n) {
      const std::vector<Vec3> vertices = JohnsonVertices(n);
      benchmark::DoNotOptimize(HullFaces(vertices).data());
    }
  }
}
BENCHMARK(BM_JohnsonSolidsAll)->Unit(benchmark::kMillisecond);

// One solid by number, to find the slow ones.
void BM_JohnsonVertices(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  for (auto _ : st) benchmark::DoNotOptimize(JohnsonVertices(n).data());
}
BENCHMARK(BM_JohnsonVertices)->DenseRange(1, kJohnsonCount)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korvesta
