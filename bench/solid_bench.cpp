// The solid view's costs: one fold state and one frame at 800 × 600, as the animation redraws it
// sixty times a second, of the largest net (the 92-face snub dodecahedron) and of the catalogue's
// largest solid (the 120-face disdyakis triacontahedron).
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <optional>
#include <vector>

#include "render/solid_paint.h"
#include "solids/fold_frame.h"

namespace korvesta {
namespace {

constexpr NetType kSnubDodecahedron = 18;

void BM_SolidFoldState(benchmark::State& st) {
  const auto folding = NetFoldingOf(kSnubDodecahedron);
  if (!folding) return st.SkipWithError("no folding");
  std::vector<Rigid> motions(folding->net().faces.size());
  for (auto _ : st) {
    FoldState(folding->net(), folding->fold(), 0.5L, motions);
    benchmark::DoNotOptimize(motions.data());
  }
}

// The faces at one fold parameter (staged hinges, centred), then painted: what a frame costs.
void PaintFrames(benchmark::State& st, const std::optional<NetFolding>& folding) {
  if (!folding) return st.SkipWithError("no folding");
  st.counters["faces"] = static_cast<double>(folding->net().faces.size());
  const long double t = st.range(0) / 100.0L;
  QImage image(800, 600, QImage::Format_RGB32);
  SolidFrame frame;
  const SolidViewParams params;
  for (auto _ : st) {
    folding->FrameAt(t, frame);
    QPainter painter(&image);
    PaintSolidView(painter, image.rect(), frame, params);
    painter.end();
    benchmark::DoNotOptimize(image.constBits());
  }
}

BENCHMARK(BM_SolidFoldState)->Unit(benchmark::kMicrosecond);
void BM_SolidFrame(benchmark::State& st) { PaintFrames(st, NetFoldingOf(kSnubDodecahedron)); }

void BM_SolidFrameLargestCatalogueSolid(benchmark::State& st) {
  PaintFrames(st, NetFoldingOfPolyhedron("disdyakis-triacontahedron"));
}

BENCHMARK(BM_SolidFrame)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SolidFrameLargestCatalogueSolid)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korvesta
