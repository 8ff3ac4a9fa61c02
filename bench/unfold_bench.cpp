// The unfolder's costs: a net for each solid of the nets and of the catalogue, and for random
// convex hulls of 100, 1,000 and 5,000 faces (points on a sphere, fixed seed); and the hull.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <ctime>
#include <numbers>
#include <random>
#include <vector>

#include "solids/polyhedra.h"
#include "solids/solid.h"
#include "solids/unfold.h"

namespace korvesta {
namespace {

constexpr int kNetsOfSolids[] = {0,  1,  2,  3,  4,  6,  7,  8,  9,  10, 11, 12,
                                 13, 14, 15, 16, 17, 18, 27, 28, 29, 30, 31};

// Uniform points on the unit sphere; a hull of n points in general position has 2n - 4 faces.
std::vector<Vec3> SpherePoints(int count, std::uint64_t seed) {
  std::mt19937_64 random(seed);
  const auto uniform = [&] { return static_cast<long double>(random() >> 11) * 0x1.0p-53L; };
  std::vector<Vec3> points;
  for (int i = 0; i < count; ++i) {
    const long double z = 2 * uniform() - 1, phi = 2 * std::numbers::pi_v<long double> * uniform();
    const long double r = std::sqrt(1 - z * z);
    points.push_back({r * std::cos(phi), r * std::sin(phi), z});
  }
  return points;
}

Solid HullOfFaces(int faces) {
  Solid solid{"random hull", SpherePoints(faces / 2 + 2, 2026), {}};
  solid.faces = HullFaces(solid.vertices);
  return solid;
}

void Report(benchmark::State& st, const Unfolding& unfolding, std::size_t faces) {
  st.counters["faces"] = static_cast<double>(faces);
  st.counters["directions"] = unfolding.directions;
  st.counters["first_net"] = unfolding.firstNet;
  st.counters["pieces"] = static_cast<double>(unfolding.pieces.size());
}

// One solid of the nets, by its net's item number.
void BM_UnfoldSolid(benchmark::State& st) {
  const Solid* solid = SolidOf(static_cast<int>(st.range(0)));
  if (solid == nullptr) return st.SkipWithError("no solid");
  Unfolding unfolding;
  for (auto _ : st) {
    unfolding = UnfoldSolid(*solid);
    benchmark::DoNotOptimize(unfolding.pieces.data());
  }
  Report(st, unfolding, solid->faces.size());
}

// Processor time of this thread in milliseconds: what one unfolding costs, on a busy machine too.
double ThreadMs() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

// All 23 solids of the nets in turn: the total, and the median and worst solid in milliseconds
// of processor time (each solid's best over the iterations).
void BM_UnfoldEverySolid(benchmark::State& st) {
  std::vector<double> best(std::size(kNetsOfSolids), INFINITY);
  double pieces = 0;
  for (auto _ : st) {
    pieces = 0;
    for (std::size_t i = 0; i < std::size(kNetsOfSolids); ++i) {
      const double start = ThreadMs();
      const Unfolding unfolding = UnfoldSolid(*SolidOf(kNetsOfSolids[i]));
      best[i] = std::min(best[i], ThreadMs() - start);
      pieces += static_cast<double>(unfolding.pieces.size());
    }
  }
  std::sort(best.begin(), best.end());
  st.counters["median_ms"] = best[best.size() / 2];
  st.counters["worst_ms"] = best.back();
  st.counters["pieces"] = pieces;
}

// Every solid of the catalogue in turn, as BM_UnfoldEverySolid; `several` counts the solids left
// in more than one piece.
void BM_UnfoldCatalogue(benchmark::State& st) {
  std::vector<const Solid*> solids;
  for (const PolyhedronInfo& info : Polyhedra()) solids.push_back(FindPolyhedron(info.key));
  std::vector<double> best(solids.size(), INFINITY);
  double several = 0, total = 0;
  for (auto _ : st) {
    several = 0;
    for (std::size_t i = 0; i < solids.size(); ++i) {
      const double start = ThreadMs();
      const Unfolding unfolding = UnfoldSolid(*solids[i]);
      best[i] = std::min(best[i], ThreadMs() - start);
      several += unfolding.pieces.size() == 1 ? 0 : 1;
    }
  }
  for (double ms : best) total += ms;
  std::sort(best.begin(), best.end());
  st.counters["solids"] = static_cast<double>(solids.size());
  st.counters["total_ms"] = total;
  st.counters["median_ms"] = best[best.size() / 2];
  st.counters["worst_ms"] = best.back();
  st.counters["several"] = several;
}

void BM_UnfoldHull(benchmark::State& st) {
  const Solid solid = HullOfFaces(static_cast<int>(st.range(0)));
  Unfolding unfolding;
  for (auto _ : st) {
    unfolding = UnfoldSolid(solid);
    benchmark::DoNotOptimize(unfolding.pieces.data());
  }
  Report(st, unfolding, solid.faces.size());
}

void BM_HullFaces(benchmark::State& st) {
  const std::vector<Vec3> points = SpherePoints(static_cast<int>(st.range(0)) / 2 + 2, 2026);
  std::size_t faces = 0;
  for (auto _ : st) {
    faces = HullFaces(points).size();
    benchmark::DoNotOptimize(faces);
  }
  st.counters["faces"] = static_cast<double>(faces);
}

BENCHMARK(BM_UnfoldSolid)->DenseRange(0, 18)->DenseRange(27, 31)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UnfoldEverySolid)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UnfoldCatalogue)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UnfoldHull)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HullFaces)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korvesta
