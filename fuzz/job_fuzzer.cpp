// Fuzzes the whole drawing job: any item, target, size text and option, into a counting canvas.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "drawing/convert.h"
#include "drawing/headless.h"
#include "drawing/job.h"
#include "items/menu.h"

namespace {

using namespace korvesta;

constexpr int kMaxTarget = 20000;
constexpr long kMaxCoordinate = 10'000'000;
// A run whose canvas gets more calls than this is reported: the drawing is out of bounds.
constexpr long kMaxCalls = 2'000'000;
// Small sizes on big targets make about (W / s) · (H / s) tiles: size 1 on the largest page gives
// some 10^10 canvas calls (the kaleidoscope parts), hours of work. The fuzzer shrinks such
// targets so each run stays fast; the window offers Cancel for them.
constexpr long double kMaxCells = 1500;

[[noreturn]] void Fail(const char* what, long value) {
  std::fprintf(stderr, "job_fuzzer: %s (%ld)\n", what, value);
  std::abort();
}

class CountingCanvas final : public Canvas {
 public:
  long calls = 0;
  void SetBrush(BrushColor, BrushStyle) override {}
  void Rectangle(int x1, int y1, int x2, int y2) override {
    Count();
    Check(x1), Check(y1), Check(x2), Check(y2);
  }
  void Polygon(std::span<const Point> points) override {
    Count();
    if (points.size() < 4 || points.size() > 20)
      Fail("polygon with odd point count", points.size());
    for (const Point& p : points) Check(p.x), Check(p.y);
  }
  void MoveTo(int x, int y) override {
    Count();
    Check(x), Check(y);
  }
  void LineTo(int x, int y) override { MoveTo(x, y); }

 private:
  void Count() {
    if (++calls > kMaxCalls) Fail("too many canvas calls", calls);
  }
  static void Check(int v) {
    if (v > kMaxCoordinate || v < -kMaxCoordinate) Fail("coordinate out of range", v);
  }
};

// The printer must be begun at most once and then either ended or aborted, never both.
class CheckedPrinter final : public Printer {
 public:
  CheckedPrinter(Canvas& page, int w, int h) : page_(page), w_(w), h_(h) {}
  int begun = 0, ended = 0, aborted = 0;
  void SetOrientation(Orientation) override {}
  int PageWidth() const override { return w_; }
  int PageHeight() const override { return h_; }
  bool BeginDoc() override {
    ++begun;
    return true;
  }
  Canvas& PageCanvas() override {
    if (begun != 1) Fail("page canvas outside a job", begun);
    return page_;
  }
  void EndDoc() override { ++ended; }
  void Abort() override { ++aborted; }

 private:
  Canvas& page_;
  int w_, h_;
};

// The size the text asks for, or 0 when the job will use the standard size anyway.
long double RequestedSize(const std::string& text, char separator) {
  if (text == kStandardText) return 0;
  try {
    const long double v = std::trunc(TextToFloat(text, separator));
    return v >= 1 ? v : 0;
  } catch (const ConvertError&) {
    return 0;
  }
}

}  // namespace

// Input: item, width (2 bytes), height (2 bytes), flags, then the size text.
// Flags: 1 normalise, 2 printer, 4 print dialog confirmed, 8 ',' as the decimal separator.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 6) return 0;
  const DrawingItem* item = FindItem(data[0] % kItemCount);
  if (!item) return 0;
  int w = (data[1] | data[2] << 8) % (kMaxTarget + 1);
  int h = (data[3] | data[4] << 8) % (kMaxTarget + 1);
  const std::uint8_t flags = data[5];
  const char separator = flags & 8 ? ',' : '.';
  const std::string text(reinterpret_cast<const char*>(data + 6), size - 6);

  // Normalisation may shrink a size by the edge ratio; 0.3 is below every item's ratio. A size
  // the target refuses becomes the standard size, which follows the shorter side (at least 1/30
  // of it for every item), so a long thin target holds many tiles along its length.
  const long double requested = RequestedSize(text, separator);
  const long double standard = std::min(w, h) * (1.0L / 30);
  const long double smallest =
      std::max(1.0L, std::trunc(requested >= 1 ? std::min(requested * 0.3L, standard) : standard));
  while (static_cast<long double>(w) / smallest * (h / smallest) > kMaxCells) {
    (w > h ? w : h) /= 2;
  }

  CountingCanvas canvas;
  CheckedPrinter printer(canvas, w, h);
  PlainForm form(canvas, w, h, printer);
  form.sizeText = text;
  form.normalizeChecked = flags & 1;
  form.printerChecked = flags & 2;
  form.dialogConfirmed = flags & 4;
  DrawingState state = InitialDrawingState();
  bool converted = true;
  DrawingOutcome outcome;
  try {
    outcome = RunDrawingJob(*item, form, state, separator);
  } catch (const ConvertError&) {
    converted = false;
  }

  if (state.LastNetType != item->Type()) Fail("LastNetType not stored", state.LastNetType);
  if (printer.begun > 1 || printer.ended + printer.aborted != printer.begun) {
    Fail("print job left open or closed twice",
         printer.begun * 100 + printer.ended * 10 + printer.aborted);
  }
  const bool printing = form.printerChecked;
  if (printing && !form.dialogConfirmed) {
    if (canvas.calls != 0 || printer.begun != 0 || form.statusWrites != 0) {
      Fail("cancelled print dialog still drew", canvas.calls);
    }
    if (outcome.end != DrawingOutcome::End::kNotStarted) Fail("cancelled print dialog ran", 0);
    return 0;
  }
  if (!converted) {
    if (form.statusWrites != 0) Fail("status written for a bad size text", form.statusWrites);
    if (canvas.calls > (printing ? 0 : 1)) Fail("drew after a bad size text", canvas.calls);
    if (printing && printer.aborted != 1) Fail("bad size text did not abort", printer.aborted);
    return 0;
  }
  if (form.statusWrites != 1) Fail("status not written once", form.statusWrites);
  if (printing && printer.ended != 1) Fail("print job not ended", printer.aborted);
  if (outcome.end != DrawingOutcome::End::kFinished) Fail("job not finished", 0);
  const long s = outcome.size;
  // The status line says the size the job drew at.
  const std::string said = "サイズは" + std::to_string(s) + "です";
  if (form.status.size() < said.size() ||
      form.status.compare(form.status.size() - said.size(), said.size(), said) != 0) {
    Fail("status line does not end with the size drawn", s);
  }
  if (s > 2L * std::max(w, h)) Fail("size beyond the target", s);
  if (s == 0 && canvas.calls > (printing ? 0 : 1)) Fail("drew at size 0", canvas.calls);
  return 0;
}
