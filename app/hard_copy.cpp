// Lays out and prints the hard copy of the screen picture.
#include "app/hard_copy.h"

#include <algorithm>

#include "drawing/job.h"

namespace korvesta {

HardCopyLayout LayOutHardCopy(QSize page, QSize picture) {
  HardCopyLayout layout;
  if (picture.width() <= 0 || picture.height() <= 0) return layout;
  // Integer divisions: a page smaller than the picture in either direction gives scale 0.
  layout.scale =
      std::max(0, std::min(page.width() / picture.width(), page.height() / picture.height()));
  layout.target = QRect(0, 0, layout.scale * picture.width(), layout.scale * picture.height());
  return layout;
}

void StretchDrawSharp(QPainter& painter, const QRect& target, const QImage& picture) {
  if (target.isEmpty() || picture.isNull()) return;
  painter.save();
  // Smoothing would blur the one-pixel outlines into grey bands at print resolution.
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  // The PDF behind a printer would otherwise store the picture as JPEG, greying the white paper
  // around every line.
  painter.setRenderHint(QPainter::LosslessImageRendering, true);
  painter.drawImage(target, picture);
  painter.restore();
}

HardCopyResult PrintHardCopy(const QImage& picture, PicturePrinter& printer,
                             const std::function<bool()>& confirm) {
  // Nothing drawn yet: there is no picture, and a dialog would only promise a blank page.
  if (picture.isNull()) return HardCopyResult::kNoPicture;
  printer.SetOrientation(Orientation::kPortrait);
  if (!confirm()) return HardCopyResult::kCancelled;
  const HardCopyLayout layout =
      LayOutHardCopy(QSize(printer.PageWidth(), printer.PageHeight()), picture.size());
  if (!printer.BeginDoc()) throw PrinterError(printer);
  printer.StretchDraw(layout.target, picture);
  printer.EndDoc();
  return HardCopyResult::kPrinted;
}

HardCopyResult PrintNet(const Piece& net, PicturePrinter& printer,
                        const std::function<bool()>& confirm) {
  printer.SetOrientation(Orientation::kPortrait);
  if (!confirm()) return HardCopyResult::kCancelled;
  if (!printer.BeginDoc()) throw PrinterError(printer);
  printer.DrawNet(QRect(0, 0, printer.PageWidth(), printer.PageHeight()), net);
  printer.EndDoc();
  return HardCopyResult::kPrinted;
}

}  // namespace korvesta
