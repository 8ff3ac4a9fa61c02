// The drawing job: target, standard size, size entry, normalisation, status line, drawing.
#include "drawing/job.h"

#include <cmath>

#include "drawing/convert.h"

namespace korvesta {

int TileCount(long double extent, long double pitch) {
  if (!(pitch > 0)) return 0;
  return TruncToInt(extent / pitch);
}

int FittedStandardSize(const DrawingItem& item, const Target& target, double pi) {
  int s = item.StandardSize(target);
  if (s < 1) return 0;
  if (!item.FitsStandardSize()) return s;
  // Counts fall as the size grows, so the first size from the top that fits is the largest.
  for (; s >= 1; --s) {
    const auto grid = item.Tiles(s, target, pi);
    if (!grid || (grid->columns >= 1 && grid->rows >= 1)) return s;
  }
  return 0;
}

namespace {

// Keeps a begun print job from staying open when the job leaves by an exception.
class PrintJobGuard {
 public:
  explicit PrintJobGuard(Printer* printer) : printer_(printer) {}
  PrintJobGuard(const PrintJobGuard&) = delete;
  PrintJobGuard& operator=(const PrintJobGuard&) = delete;
  ~PrintJobGuard() {
    if (printer_) printer_->Abort();
  }
  void End() {
    if (printer_) printer_->EndDoc();
    printer_ = nullptr;
  }

 private:
  Printer* printer_;
};

// Gives the image's canvas back to the form however the job ends, so the window can finish the
// picture: the job that takes the canvas is the one that returns it.
class ImageCanvasGuard {
 public:
  ImageCanvasGuard() = default;
  ImageCanvasGuard(const ImageCanvasGuard&) = delete;
  ImageCanvasGuard& operator=(const ImageCanvasGuard&) = delete;
  ~ImageCanvasGuard() {
    if (form_) form_->ReleaseImageCanvas();
  }
  Canvas& Take(FormView& form) {
    form_ = &form;
    return form.ImageCanvas();
  }

 private:
  FormView* form_ = nullptr;
};

// One drawing's own values, known by these names; none of them outlives the drawing.
struct CurrentDrawing {
  Canvas* ActiveCanvas = nullptr;
  std::int32_t RequestedSize = kStandardRequest;
  bool NormalizeActive = false;
};

}  // namespace

PrinterError::PrinterError(const Printer& printer)
    : std::runtime_error("印刷を開始できません: " + printer.LastError()) {}

DrawingOutcome RunDrawingJob(const DrawingItem& item, FormView& form, DrawingState& state,
                             char decimalSeparator) {
  state.LastNetType = item.Type();
  const bool net = item.Rule() == SizeRule::kNet;
  const bool toPrinter = form.PrinterChecked();

  CurrentDrawing now;
  Target target;
  Printer* printer = nullptr;
  ImageCanvasGuard image;
  if (toPrinter) {
    printer = &form.ThePrinter();
    printer->SetOrientation(Orientation::kLandscape);
    if (!form.ShowPrintDialog()) return {};
    target = {printer->PageWidth(), printer->PageHeight()};
    if (!printer->BeginDoc()) {
      throw PrinterError(*printer);
    }
    now.ActiveCanvas = &printer->PageCanvas();
  } else {
    target = {form.ImageWidth(), form.ImageHeight()};
    now.ActiveCanvas = &image.Take(form);
    now.ActiveCanvas->SetBrush(BrushColor::kWhite, BrushStyle::kSolid);
  }
  PrintJobGuard job(printer);
  // The net rule works on the halved (even) dimensions, the part rule on the full ones.
  const Target sized = net ? Target{2 * target.halfW(), 2 * target.halfH()} : target;
  if (!toPrinter) now.ActiveCanvas->Rectangle(0, 0, sized.W, sized.H);

  const int standard = FittedStandardSize(item, target, state.PiValue);
  double s = standard;

  const std::string sizeText = form.SizeText();
  if (sizeText != kStandardText) {
    now.RequestedSize = TruncToInt32(TextToFloat(sizeText, decimalSeparator));
    if (net) {
      now.NormalizeActive = form.NormalizeChecked();
      if (now.NormalizeActive) now.RequestedSize = item.Normalize(now.RequestedSize, state.PiValue);
    }
  } else if (net) {
    now.NormalizeActive = form.NormalizeChecked();
  }

  const double requested = now.RequestedSize;
  const bool accepted = net ? requested < s && requested >= 1 : requested < 2 * s && requested >= 1;
  if (accepted) s = requested;
  LabelKind kind = LabelKind::kPlain;
  if (net && now.NormalizeActive) kind = accepted ? LabelKind::kValid : LabelKind::kFailed;

  const std::string label = item.StatusPrefix(kind, sizeText);
  form.SetStatusText(label + std::to_string(static_cast<long>(s)) + "です");
  form.StatusPieces(label, static_cast<long>(s));
  const DrawArgs args{*now.ActiveCanvas, s, target, state.PiValue, form};
  const DrawResult drawn = s >= 1 ? item.Draw(args) : DrawResult::kFinished;
  // A cancelled drawing keeps what the screen shows, but a half page must not be printed.
  if (drawn == DrawResult::kFinished) job.End();
  const auto end = drawn == DrawResult::kFinished ? DrawingOutcome::End::kFinished
                                                  : DrawingOutcome::End::kCancelled;
  auto refused = DrawingOutcome::Refused::kNo;
  if (sizeText != kStandardText && !accepted) {
    refused = requested < 1 ? DrawingOutcome::Refused::kTooSmall
                            : DrawingOutcome::Refused::kTooLarge;
  }
  return {end, target, standard, static_cast<long>(s), kind, refused};
}

}  // namespace korvesta
