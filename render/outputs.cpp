// File output for the renderer: the same job and canvas as the window, on other paint devices.
#include "render/outputs.h"

#include <QFile>
#include <QImage>
#include <QPageSize>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <functional>
#include <memory>

#include "drawing/convert.h"
#include "drawing/headless.h"
#include "render/net_paint.h"
#include "render/qt_canvas.h"

namespace korvesta {

namespace {

// Runs the job on an open painter; the painter's device is the image or the printer page.
RenderResult Paint(const RenderRequest& request, QPainter& painter) {
  RenderResult result;
  QPainterCanvas canvas(painter);
  CanvasPrinter printer(canvas, request.width, request.height);
  PlainForm form(canvas, request.width, request.height, printer);
  form.printerChecked = request.printer;
  form.sizeText = request.sizeText;
  form.normalizeChecked = request.normalize;
  DrawingState state = InitialDrawingState();
  try {
    RunDrawingJob(*request.item, form, state);
    result.ok = true;
  } catch (const ConvertError& e) {
    result.error = e.what();
    result.badSizeText = true;
  } catch (const std::exception& e) {
    result.error = e.what();
  }
  result.status = form.status;
  return result;
}

// Paints on `file` as `format` wants; `result` is what the drawing reported.
bool DrawOnFile(QFile& file, QSize size, FileFormat format,
                const std::function<RenderResult(QPainter&)>& paint, RenderResult& result) {
  if (format == FileFormat::kPng) {
    QImage image(size, QImage::Format_RGB32);
    if (image.isNull()) {
      result = {false, {}, "the target is too large for an image", false};
      return false;
    }
    image.fill(Qt::white);
    QPainter painter(&image);
    result = paint(painter);
    painter.end();
    return result.ok && image.save(&file, "PNG");
  }
  if (format == FileFormat::kSvg) {
    QSvgGenerator svg;
    svg.setOutputDevice(&file);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(0, 0), size));
    svg.setTitle("KORVESTA");
    QPainter painter(&svg);
    painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
    result = paint(painter);
    return result.ok && painter.end();
  }
  QPdfWriter pdf(&file);
  pdf.setResolution(72);
  pdf.setPageSize(QPageSize(QSizeF(size), QPageSize::Point));
  pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
  pdf.setCreator("KORVESTA");
  QPainter painter(&pdf);
  result = paint(painter);
  return result.ok && painter.end();
}

// Opens the file's paint device of `size` (white where the format has a background), lets
// `paint` draw on it and replaces the file only when everything was drawn and written.
RenderResult PaintToFile(QSize size, FileFormat format, const std::string& path,
                         const std::function<RenderResult(QPainter&)>& paint) {
  if (size.width() < 1 || size.height() < 1) {
    return {false, {}, "the target is empty: nothing to write", false};
  }
  RenderResult result;
  const std::optional<files::WriteFailure> failure =
      files::ReplaceFiles({path}, [&](std::size_t, const std::string& temporary) {
        QFile file(QString::fromStdString(temporary));
        if (!file.open(QIODevice::WriteOnly)) return false;
        const bool drawn = DrawOnFile(file, size, format, paint, result);
        file.close();
        return drawn && file.error() == QFileDevice::NoError;
      });
  // A drawing that failed keeps its own message; otherwise the file is what failed.
  if (failure && result.error.empty()) {
    result.ok = false;
    result.error = files::Describe(*failure);
    result.writeFailure = failure;
  }
  return result;
}

}  // namespace

std::optional<files::WriteFailure> SavePng(const QImage& image, const std::string& path) {
  return files::ReplaceFiles({path}, [&](std::size_t, const std::string& temporary) {
    return image.save(QString::fromStdString(temporary), "PNG");
  });
}

RenderResult RenderToFile(const RenderRequest& request, FileFormat format,
                          const std::string& path) {
  return PaintToFile(QSize(request.width, request.height), format, path,
                     [&](QPainter& painter) { return Paint(request, painter); });
}

RenderResult RenderNetToFile(const Piece& net, const FaceLook& look, int width, int height,
                             FileFormat format, const std::string& path) {
  return PaintToFile(QSize(width, height), format, path, [&](QPainter& painter) {
    PaintNet(painter, QRectF(0, 0, width, height), net, look);
    return RenderResult{true, {}, {}, false};
  });
}

}  // namespace korvesta
