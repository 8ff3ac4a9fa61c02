// The printer of the platform layer on QPrinter: page size after the dialog, one painter per job,
// jobs for a system queue handed to CUPS only once complete.
#pragma once

#include <QPainter>
#include <QPrinter>
#include <QTemporaryFile>
#include <memory>
#include <optional>

#include "app/hard_copy.h"
#include "drawing/platform.h"
#include "render/qt_canvas.h"

namespace korvesta {

class QtPrinter final : public PicturePrinter {
 public:
  QtPrinter();
  void SetOrientation(Orientation orientation) override;
  int PageWidth() const override;
  int PageHeight() const override;
  bool BeginDoc() override;
  Canvas& PageCanvas() override;
  // Throws PrinterError when the queue refuses the finished job.
  void EndDoc() override;
  void Abort() override;
  std::string LastError() const override { return error_; }
  void StretchDraw(const QRect& target, const QImage& picture) override;
  void DrawNet(const QRect& target, const Piece& net) override;

  QPrinter& device() { return printer_; }
  QPainter& painter() { return painter_; }

 private:
  QPrinter printer_;
  QPainter painter_;
  std::optional<QPainterCanvas> canvas_;
  std::string error_;
  // A job for a system queue: the queue's name and the page Qt's engine spools for it.
  std::string queue_;
  std::optional<QTemporaryFile> spool_;
  void SpoolForQueue();
  void DropSpool();
};

}  // namespace korvesta
