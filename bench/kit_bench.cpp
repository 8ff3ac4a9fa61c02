// The kit's costs: laying out an item's kit on A4 and writing it as SVG or PDF, and the dialog's
// preview of its first page after a change.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <string>

#include "items/menu.h"
#include "kit/kit.h"
#include "render/kit_paint.h"
#include "render/svg.h"
#include "subject/kit_source.h"

namespace korvesta {
namespace {

// Each benchmark's argument is the item; the model is built once, as the program keeps it.
std::optional<kit::KitSource> SourceFor(benchmark::State& st) {
  auto source = kit::KitSourceOf(static_cast<NetType>(st.range(0)));
  if (!source) st.SkipWithError("no kit");
  return source;
}

void BM_KitSvg(benchmark::State& st) {
  const auto source = SourceFor(st);
  if (!source) return;
  for (auto _ : st) {
    const kit::KitResult result = kit::LayOutKit(*source, {});
    std::size_t bytes = 0;
    for (const kit::Sheet& sheet : result.kit.sheets) bytes += kit::SheetSvg(sheet, {}).size();
    benchmark::DoNotOptimize(bytes);
  }
}

void BM_KitPdf(benchmark::State& st) {
  const auto source = SourceFor(st);
  if (!source) return;
  for (auto _ : st) {
    const kit::KitResult result = kit::LayOutKit(*source, {});
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins({});
    QPainter painter(&pdf);
    const double pxPerMm = pdf.resolution() / 25.4;
    for (std::size_t i = 0; i < result.kit.sheets.size(); ++i) {
      if (i > 0) pdf.newPage();
      PaintSheet(painter, result.kit.sheets[i], pxPerMm);
    }
    painter.end();
    benchmark::DoNotOptimize(buffer.size());
  }
}

// What the dialog does after each change: lay the kit out again and show its first page.
void BM_KitPreview(benchmark::State& st) {
  const auto source = SourceFor(st);
  if (!source) return;
  for (auto _ : st) {
    const kit::KitResult result = kit::LayOutKit(*source, {});
    if (result.kit.sheets.empty()) continue;
    benchmark::DoNotOptimize(SheetPreview(result.kit.sheets.front(), 300));
  }
}

void AllItems(benchmark::internal::Benchmark* b) {
  for (int n = 0; n < kItemCount; ++n) b->Arg(n);
  b->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_KitSvg)->Apply(AllItems);
BENCHMARK(BM_KitPdf)->Apply(AllItems);
BENCHMARK(BM_KitPreview)->Apply(AllItems);

}  // namespace
}  // namespace korvesta
