// The printer of the platform layer on QPrinter: page size after the dialog, one painter per job.
#pragma once

#include <QPainter>
#include <QPrinter>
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
  void EndDoc() override;
  void Abort() override;
  std::string LastError() const override { return error_; }
  void StretchDraw(const QRect& target, const QImage& picture) override;

  QPrinter& device() { return printer_; }
  QPainter& painter() { return painter_; }

 private:
  QPrinter printer_;
  QPainter painter_;
  std::optional<QPainterCanvas> canvas_;
  std::string error_;
};

}  // namespace korvesta
