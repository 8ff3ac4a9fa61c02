// The kit's printed sheet on any paint device, at true size where the device has a size.
#include "render/kit_paint.h"

#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPainterPath>
#include <QPdfWriter>
#include <QPrinter>
#include <algorithm>
#include <cmath>
#include <map>
#include <span>
#include <vector>

#include "kit/sheet_walk.h"
#include "kit/style.h"
#include "render/pictures.h"

namespace korvesta {

namespace {

using kit::LineStyle;
using kit::Mm;

// Fine enough that a rounded point is far below what a printer shows.
constexpr int kPdfDpi = 1200;
constexpr double kMmPerInch = 25.4;
constexpr int kMaxPreviewPx = 8000;
// Glyph outlines are taken at this size and scaled: QFont sizes are whole pixels.
constexpr int kGlyphPx = 100;

QPen PenOf(const LineStyle& style) {
  QPen pen{QColor::fromRgb(static_cast<QRgb>(style.stroke))};
  pen.setWidthF(style.widthMm);
  pen.setCapStyle(Qt::FlatCap);
  pen.setJoinStyle(Qt::MiterJoin);
  if (!style.dashesMm.empty()) {
    // Qt measures dashes in pen widths.
    QList<qreal> dashes;
    for (const double dash : style.dashesMm) dashes.append(dash / style.widthMm);
    pen.setDashPattern(dashes);
  }
  return pen;
}

QPolygonF PolygonOf(std::span<const Mm> points) {
  QPolygonF polygon;
  for (const Mm& p : points) polygon.append(QPointF(p.x, p.y));
  return polygon;
}

// The finest a picture is drawn on the sheet: its pixels per millimetre where the patches that show
// it stretch it least.
double PictureDensity(const kit::Sheet& sheet, int image, QSize size) {
  double densest = 0;
  for (const kit::PlacedPiece& piece : sheet.pieces) {
    for (const auto& patches : piece.facePictures) {
      for (const kit::PicturePatch& patch : patches) {
        if (patch.image != image) continue;
        for (int k = 0; k < 3; ++k) {
          const int n = (k + 1) % 3;
          const double mm = Length(patch.at[n] - patch.at[k]);
          const double px = std::hypot((patch.picture[n][0] - patch.picture[k][0]) * size.width(),
                                       (patch.picture[n][1] - patch.picture[k][1]) * size.height());
          if (mm > 0.01) densest = std::max(densest, px / mm);
        }
      }
    }
  }
  return densest;
}

// The sheet's picture halved until it is no finer on paper than the sheet's resolution asks.
QImage SheetPicture(const kit::Sheet& sheet, int image) {
  const std::string& path = sheet.images[static_cast<size_t>(image)];
  const QSize size = PictureSize(path);
  if (size.isEmpty()) return {};
  const double wanted = sheet.pictureDpi / kMmPerInch;
  const double density = PictureDensity(sheet, image, size);
  int halvings = 0;
  while (density > 0 && density / (1 << halvings) > 2 * wanted && halvings < 12) ++halvings;
  return Picture(path, halvings);
}

// The printed sheet: every layer a printer shows, in the walk's order. The cutter's fold layer
// repeats the printed folds and is left out.
class PainterSheetWriter final : public kit::SheetWriter {
 public:
  explicit PainterSheetWriter(QPainter& painter) : painter_(painter) {}
  void BeginSheet(const kit::Sheet& sheet) override { sheet_ = &sheet; }
  void Picture(const kit::PicturePatch& patch, std::span<const Mm> clip) override;
  bool BeginLayer(kit::SheetLayer layer) override {
    layer_ = layer;
    return layer != kit::SheetLayer::kFold;
  }
  void Path(kit::LineRole role, std::span<const Mm> points, bool closed) override {
    const LineStyle& style = kit::PrintedStyleOf(layer_, role);
    // A line of no width is a filled shape without an outline, as in SVG.
    painter_.setPen(style.widthMm > 0 ? PenOf(style) : QPen(Qt::NoPen));
    painter_.setBrush(style.fill == kit::kNoFill ? QBrush(Qt::NoBrush)
                                                 : QBrush(QColor::fromRgb(style.fill)));
    if (closed) {
      painter_.drawPolygon(PolygonOf(points));
    } else {
      painter_.drawPolyline(PolygonOf(points));
    }
  }
  void Text(const kit::Label& label) override;
  void Paint(std::span<const Mm> polygon, std::int32_t rgb, double bleedMm) override {
    const QColor colour = QColor::fromRgb(static_cast<QRgb>(rgb));
    if (bleedMm > 0) {
      QPen pen(colour, 2 * bleedMm);
      pen.setJoinStyle(Qt::RoundJoin);
      painter_.setPen(pen);
    } else {
      painter_.setPen(Qt::NoPen);
    }
    painter_.setBrush(colour);
    painter_.drawPolygon(PolygonOf(polygon));
  }

 private:
  QPainter& painter_;
  kit::SheetLayer layer_ = kit::SheetLayer::kPrint;
  const kit::Sheet* sheet_ = nullptr;
  std::map<int, QImage> images_;
};

void PainterSheetWriter::Picture(const kit::PicturePatch& patch, std::span<const Mm> clip) {
  if (sheet_ == nullptr || patch.image < 0 ||
      static_cast<size_t>(patch.image) >= sheet_->images.size()) {
    return;
  }
  auto found = images_.find(patch.image);
  if (found == images_.end())
    found = images_.emplace(patch.image, SheetPicture(*sheet_, patch.image)).first;
  DrawPicturePart(painter_, found->second, patch.picture, patch.at, clip);
}

void PainterSheetWriter::Text(const kit::Label& label) {
  QFont font(QStringLiteral("Sans Serif"));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(kGlyphPx);
  QPainterPath glyphs;
  glyphs.addText(0, 0, font, QString::fromStdString(label.text));
  const QPointF centre = glyphs.boundingRect().center();
  const double scale = kit::FontSizeMm(label) / kGlyphPx;
  painter_.save();
  painter_.translate(label.at.x, label.at.y);
  painter_.rotate(-label.angleDeg);  // y points down: counter-clockwise is negative
  painter_.scale(scale, scale);
  painter_.translate(-centre);
  painter_.fillPath(glyphs, QColor(QRgb(label.colour)));
  painter_.restore();
}

QPageLayout PageOf(const kit::Sheet& sheet) {
  const double shortMm = std::min(sheet.widthMm, sheet.heightMm);
  const double longMm = std::max(sheet.widthMm, sheet.heightMm);
  const auto orientation =
      sheet.widthMm > sheet.heightMm ? QPageLayout::Landscape : QPageLayout::Portrait;
  return QPageLayout(QPageSize(QSizeF(shortMm, longMm), QPageSize::Millimeter), orientation,
                     QMarginsF(0, 0, 0, 0));
}

bool HasArea(const kit::Sheet& sheet) {
  return std::isfinite(sheet.widthMm) && std::isfinite(sheet.heightMm) && sheet.widthMm > 0 &&
         sheet.heightMm > 0;
}

// Paints the sheets page by page with a painter already active on a device set up for the first
// of them. A sheet that cannot be painted stops it, and so does `progress`.
template <typename Device>
kit::KitProblem PaintPages(QPainter& painter, Device& device, const kit::Kit& kit, double pxPerMm,
                           const PageProgress& progress) {
  if (kit::KitProblem problem = SheetsProblem(kit)) return problem;
  for (std::size_t i = 0; i < kit.sheets.size(); ++i) {
    if (i > 0) {
      device.setPageLayout(PageOf(kit.sheets[i]));
      if (!device.newPage()) {
        return {.fault = kit::KitFault::kCannotStartPage, .index = static_cast<int>(i) + 1};
      }
    }
    PaintSheet(painter, kit.sheets[i], pxPerMm);
    if (progress && !progress(static_cast<int>(i) + 1, static_cast<int>(kit.sheets.size()))) {
      return {.fault = kit::KitFault::kCancelled};
    }
  }
  return {};
}

}  // namespace

void PaintSheet(QPainter& painter, const kit::Sheet& sheet, double pxPerMm) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.scale(pxPerMm, pxPerMm);
  PainterSheetWriter writer(painter);
  kit::WalkSheet(sheet, writer);
  painter.restore();
}

kit::KitProblem SheetsProblem(const kit::Kit& kit) {
  if (kit.sheets.empty()) return {.fault = kit::KitFault::kNoSheets};
  for (std::size_t i = 0; i < kit.sheets.size(); ++i) {
    if (!HasArea(kit.sheets[i])) {
      return {.fault = kit::KitFault::kPageWithoutSize, .index = static_cast<int>(i) + 1};
    }
  }
  return {};
}

bool WritePdf(const kit::Kit& kit, const std::string& path, const PageProgress& progress) {
  if (SheetsProblem(kit)) return false;
  QFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  bool painted = false;
  {
    QPdfWriter pdf(&file);
    pdf.setResolution(kPdfDpi);
    pdf.setPageLayout(PageOf(kit.sheets.front()));
    pdf.setCreator(QStringLiteral("KORVESTA"));
    pdf.setTitle(QString::fromStdString(kit.title));
    QPainter painter;
    if (painter.begin(&pdf)) {
      painted = !PaintPages(painter, pdf, kit, kPdfDpi / kMmPerInch, progress);
      painted = painter.end() && painted;
    }
  }
  file.close();
  return painted && file.error() == QFileDevice::NoError;
}

kit::KitProblem SetUpKitPrinter(QPrinter& printer, const kit::Kit& kit) {
  if (kit::KitProblem problem = SheetsProblem(kit)) return problem;
  // The whole sheet is the page: its corner is the paper's corner, whatever the printer's margins.
  printer.setFullPage(true);
  printer.setPageLayout(PageOf(kit.sheets.front()));
  return {};
}

kit::KitProblem PaintKitPages(QPainter& painter, QPrinter& printer, const kit::Kit& kit,
                              const PageProgress& progress) {
  return PaintPages(painter, printer, kit, printer.resolution() / kMmPerInch, progress);
}

QImage SheetPreview(const kit::Sheet& sheet, int widthPx) {
  if (!HasArea(sheet) || widthPx < 1 || widthPx > kMaxPreviewPx) return {};
  const double pxPerMm = widthPx / sheet.widthMm;
  const double heightPx = std::ceil(sheet.heightMm * pxPerMm);
  if (heightPx < 1 || heightPx > kMaxPreviewPx) return {};
  QImage image(widthPx, static_cast<int>(heightPx), QImage::Format_RGB32);
  if (image.isNull()) return {};
  image.fill(Qt::white);
  QPainter painter(&image);
  PaintSheet(painter, sheet, pxPerMm);
  return image;
}

}  // namespace korvesta
