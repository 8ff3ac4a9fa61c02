#include "render/pictures.h"

#include <QImageReader>
#include <QPainterPath>
#include <map>
#include <mutex>
#include <optional>

#include "geometry/polygon.h"
#include "kit/sheet_walk.h"

namespace korvesta {

namespace {

constexpr size_t kKept = 16;

struct Cache {
  std::mutex mutex;
  std::map<std::pair<std::string, int>, QImage> images;
};

Cache& Pictures() {
  static Cache cache;
  return cache;
}

}  // namespace

QSize PictureSize(const std::string& path) {
  QSize size = QImageReader(QString::fromStdString(path)).size();
  if (!size.isValid()) return {};
  if (size.width() > kMostPicturePx || size.height() > kMostPicturePx) {
    size.scale(kMostPicturePx, kMostPicturePx, Qt::KeepAspectRatio);
  }
  return size;
}

QImage Picture(const std::string& path, int halvings) {
  Cache& cache = Pictures();
  const std::lock_guard lock(cache.mutex);
  const std::pair key{path, halvings};
  if (const auto found = cache.images.find(key); found != cache.images.end()) return found->second;
  QImageReader reader(QString::fromStdString(path));
  QSize size = PictureSize(path);
  if (size.isEmpty()) return {};
  size = QSize(std::max(1, size.width() >> halvings), std::max(1, size.height() >> halvings));
  if (size != reader.size()) reader.setScaledSize(size);
  const QImage read = reader.read();
  if (cache.images.size() >= kKept) cache.images.clear();
  cache.images.emplace(key, read);
  return read;
}

void DrawPicturePart(QPainter& painter, const QImage& picture,
                     const std::array<kit::PicturePoint, 3>& from, const std::array<kit::Mm, 3>& to,
                     std::span<const kit::Mm> clip) {
  if (picture.isNull()) return;
  const std::optional<Affine> map = kit::PictureOnto(from, to);
  if (!map) return;
  painter.save();
  QPainterPath outline;
  for (const kit::Mm& p : clip) {
    if (outline.elementCount() == 0) {
      outline.moveTo(p.x, p.y);
    } else {
      outline.lineTo(p.x, p.y);
    }
  }
  outline.closeSubpath();
  painter.setClipPath(outline, Qt::IntersectClip);
  painter.setTransform(QTransform(map->xx, map->yx, map->xy, map->yy, map->x0, map->y0), true);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
  painter.drawImage(QRectF(0, 0, 1, 1), picture);
  painter.restore();
}

std::vector<QImage> ScreenPictures(const std::vector<std::string>& images) {
  constexpr int kMostScreenPx = 1024;
  std::vector<QImage> pictures;
  for (const std::string& path : images) {
    const QSize size = PictureSize(path);
    int halvings = 0;
    while (std::max(size.width(), size.height()) >> halvings > kMostScreenPx) ++halvings;
    pictures.push_back(size.isEmpty() ? QImage() : Picture(path, halvings));
  }
  return pictures;
}

void DrawFacePictures(QPainter& painter, const QPolygonF& face,
                      const std::vector<FacePicture>& parts, const std::vector<QImage>& pictures) {
  std::vector<kit::Mm> outline;
  for (const QPointF& p : face) outline.push_back({p.x(), p.y()});
  for (const FacePicture& part : parts) {
    if (part.image < 0 || static_cast<size_t>(part.image) >= pictures.size()) continue;
    const auto triangle = PictureTriangle<kit::Mm>(part, outline);
    // Each part within its own triangle (and half a pixel over its neighbours, so that no seam
    // shows), and never past its face.
    const std::vector<kit::Mm> clip = ClipToConvex(outline, kit::Grown(triangle, 0.5, 0.5));
    if (clip.size() >= 3)
      DrawPicturePart(painter, pictures[part.image], part.picture, triangle, clip);
  }
}

}  // namespace korvesta
