// QPrinter behind the platform printer; a job that cannot start says why.
#include "app/qt_printer.h"

#include <QFile>
#include <QPageLayout>

namespace korvesta {

QtPrinter::QtPrinter() : printer_(QPrinter::HighResolution) {}

void QtPrinter::SetOrientation(Orientation orientation) {
  printer_.setPageOrientation(orientation == Orientation::kLandscape ? QPageLayout::Landscape
                                                                     : QPageLayout::Portrait);
}

int QtPrinter::PageWidth() const { return printer_.width(); }

int QtPrinter::PageHeight() const { return printer_.height(); }

bool QtPrinter::BeginDoc() {
  error_.clear();
  if (painter_.isActive()) painter_.end();
  if (!painter_.begin(&printer_)) {
    error_ = printer_.outputFileName().isEmpty()
                 ? "プリンタ " + printer_.printerName().toStdString() + " が応答しません。"
                 : "ファイル " + printer_.outputFileName().toStdString() + " に書き込めません。";
    return false;
  }
  canvas_.emplace(painter_);
  return true;
}

Canvas& QtPrinter::PageCanvas() { return *canvas_; }

void QtPrinter::StretchDraw(const QRect& target, const QImage& picture) {
  if (painter_.isActive()) StretchDrawSharp(painter_, target, picture);
}

void QtPrinter::EndDoc() {
  canvas_.reset();
  if (painter_.isActive()) painter_.end();
}

void QtPrinter::Abort() {
  canvas_.reset();
  if (painter_.isActive()) {
    const bool aborted = printer_.abort();
    painter_.end();
    // Qt's PDF engine cannot abort and writes the half page on end(): remove that file.
    if (!aborted && !printer_.outputFileName().isEmpty()) QFile::remove(printer_.outputFileName());
  }
}

}  // namespace korvesta
