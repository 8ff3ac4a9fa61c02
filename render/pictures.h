// The pictures a mesh file shows on its faces, read once and kept for whatever draws them next.
#pragma once

#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <array>
#include <span>
#include <string>
#include <vector>

#include "kit/sheet.h"
#include "pieces/piece.h"

namespace korvesta {

// Pictures larger than this each way are scaled down as they are read.
inline constexpr int kMostPicturePx = 8192;

// The picture's size as it is read (within kMostPicturePx); empty when it cannot be read.
QSize PictureSize(const std::string& path);

// The picture read at its size halved `halvings` times; null when it cannot be read. A few
// pictures are kept, so that the pages of one kit, or the frames of the solid view, share them.
QImage Picture(const std::string& path, int halvings);

// Draws the part of `picture` whose points (u right, v up, 0 to 1) are `from` onto the triangle
// `to` (in the painter's coordinates), mapped affinely, shown only inside `clip`.
void DrawPicturePart(QPainter& painter, const QImage& picture,
                     const std::array<kit::PicturePoint, 3>& from, const std::array<kit::Mm, 3>& to,
                     std::span<const kit::Mm> clip);

// The pictures at a size a window shows well.
std::vector<QImage> ScreenPictures(const std::vector<std::string>& images);

// A face's parts of pictures (`pictures` as ScreenPictures gives them), each at the weighted sum
// of the face's corners as they are drawn, shown only inside its triangle of the face.
void DrawFacePictures(QPainter& painter, const QPolygonF& face,
                      const std::vector<FacePicture>& parts, const std::vector<QImage>& pictures);

}  // namespace korvesta
