// QPrinter behind the platform printer; a job that cannot start says why.
#include "app/qt_printer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPageLayout>
#include <QPrintEngine>

#include "app/print_queue.h"
#include "drawing/job.h"
#include "render/net_paint.h"

namespace korvesta {

namespace {

// Where Qt's print dialog leaves a printer's own options (its private CUPS key): name, value, ...
constexpr auto kDialogCupsOptions = QPrintEngine::PrintEnginePropertyKey(0xfe00);

// The job options Qt's CUPS engine would send with the same printer settings.
PrintOptions JobOptions(QPrinter& printer) {
  const QPageLayout layout = printer.pageLayout();
  const bool landscape = layout.orientation() == QPageLayout::Landscape;
  PrintOptions options{{"media", layout.pageSize().key().toStdString()}};
  if (printer.copyCount() > 1) {
    options.emplace_back("copies", std::to_string(printer.copyCount()));
    if (printer.collateCopies()) options.emplace_back("Collate", "True");
  }
  switch (printer.duplex()) {
    case QPrinter::DuplexNone:
      options.emplace_back("sides", "one-sided");
      break;
    case QPrinter::DuplexAuto:
      options.emplace_back("sides", landscape ? "two-sided-short-edge" : "two-sided-long-edge");
      break;
    case QPrinter::DuplexLongSide:
      options.emplace_back("sides", "two-sided-long-edge");
      break;
    case QPrinter::DuplexShortSide:
      options.emplace_back("sides", "two-sided-short-edge");
      break;
  }
  if (landscape) options.emplace_back("landscape", "");
  const QStringList dialog = printer.printEngine()->property(kDialogCupsOptions).toStringList();
  for (qsizetype i = 0; i + 1 < dialog.size(); i += 2) {
    options.emplace_back(dialog[i].toStdString(), dialog[i + 1].toStdString());
  }
  return options;
}

}  // namespace

QtPrinter::QtPrinter() : printer_(QPrinter::HighResolution) {}

void QtPrinter::SetOrientation(Orientation orientation) {
  printer_.setPageOrientation(orientation == Orientation::kLandscape ? QPageLayout::Landscape
                                                                     : QPageLayout::Portrait);
}

int QtPrinter::PageWidth() const { return printer_.width(); }

int QtPrinter::PageHeight() const { return printer_.height(); }

// Qt's CUPS engine sends whatever was painted when the painter ends, an aborted half page too.
// Its page goes to a file of ours instead (a name without ".pdf" keeps the printer's engine,
// resolution and layout), and EndDoc alone sends that file to the queue.
void QtPrinter::SpoolForQueue() {
  queue_ = printer_.printerName().toStdString();
  spool_.emplace(QDir::tempPath() + "/korvesta-print-XXXXXX");
  if (spool_->open()) {
    spool_->close();
    printer_.setOutputFileName(spool_->fileName());
  }
}

void QtPrinter::DropSpool() {
  if (spool_) printer_.setOutputFileName(QString());
  spool_.reset();
  queue_.clear();
}

bool QtPrinter::BeginDoc() {
  error_.clear();
  if (painter_.isActive()) painter_.end();
  DropSpool();
  const bool systemQueue =
      printer_.outputFormat() == QPrinter::NativeFormat && !printer_.printerName().isEmpty();
  if (systemQueue) {
    // A queue that would hold or refuse the job is reported before anything is drawn.
    error_ = QueueProblem(printer_.printerName().toStdString());
    if (!error_.empty()) return false;
    SpoolForQueue();
  }
  if (!painter_.begin(&printer_)) {
    error_ =
        systemQueue || printer_.outputFileName().isEmpty()
            ? QCoreApplication::translate("korvesta::QtPrinter", "プリンタ %1 が応答しません。")
                  .arg(printer_.printerName())
                  .toStdString()
            : QCoreApplication::translate("korvesta::QtPrinter", "ファイル %1 に書き込めません。")
                  .arg(printer_.outputFileName())
                  .toStdString();
    DropSpool();
    return false;
  }
  canvas_.emplace(painter_);
  return true;
}

Canvas& QtPrinter::PageCanvas() { return *canvas_; }

void QtPrinter::StretchDraw(const QRect& target, const QImage& picture) {
  if (painter_.isActive()) StretchDrawSharp(painter_, target, picture);
}

void QtPrinter::DrawNet(const QRect& target, const Piece& net) {
  if (painter_.isActive()) PaintNet(painter_, QRectF(target), net);
}

void QtPrinter::EndDoc() {
  canvas_.reset();
  if (painter_.isActive()) painter_.end();
  if (queue_.empty()) return;
  const QString title = printer_.docName().isEmpty() ? QString("KORVESTA") : printer_.docName();
  error_ = SubmitPdf(queue_, spool_->fileName().toStdString(), title.toStdString(),
                     JobOptions(printer_));
  DropSpool();
  if (!error_.empty()) throw PrinterError(*this);
}

void QtPrinter::Abort() {
  canvas_.reset();
  if (painter_.isActive()) {
    const bool aborted = printer_.abort();
    painter_.end();
    // Qt's PDF engine cannot abort and writes the half page on end(): remove that file.
    if (!aborted && queue_.empty() && !printer_.outputFileName().isEmpty()) {
      QFile::remove(printer_.outputFileName());
    }
  }
  DropSpool();  // a queue's half page is never sent
}

}  // namespace korvesta
