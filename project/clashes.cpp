// What a layout the maker made must not have: overlapping pieces and pieces off their sheets.
#include <algorithm>
#include <cmath>

#include "geometry/polygon.h"
#include "project/edited_net.h"

namespace korvesta::project {
namespace {

// Lines that only touch (a fold, a tab's base, pieces laid edge to edge) do not clash: each shape
// is pulled in by this much first.
constexpr double kTouchMm = 0.02;
constexpr double kOffSheetMm = 1e-6;

struct Shape {
  int piece = 0;  // index on the sheet
  int face = -1;  // face of the kit piece; -1 for a tab
  std::vector<Vec2d> corners;
  double x0 = 0, x1 = 0, y0 = 0, y1 = 0;
};

// The polygon pulled in by `touch`, with its bounding box.
Shape ShapeOf(int piece, int face, const std::vector<Vec2d>& polygon, double touch) {
  Shape shape{piece, face, Shrunk(polygon, touch)};
  shape.x0 = shape.y0 = INFINITY;
  shape.x1 = shape.y1 = -INFINITY;
  for (Vec2d p : shape.corners) {
    shape.x0 = std::min(shape.x0, p.x);
    shape.x1 = std::max(shape.x1, p.x);
    shape.y0 = std::min(shape.y0, p.y);
    shape.y1 = std::max(shape.y1, p.y);
  }
  return shape;
}

// Calls `meet` with each two shapes that overlap, sweeping left to right so that only shapes whose
// spans across x meet are compared, until it returns false.
template <typename Meet>
void EachOverlap(const std::vector<Shape>& shapes, Meet meet) {
  std::vector<size_t> order(shapes.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::sort(order.begin(), order.end(),
            [&shapes](size_t a, size_t b) { return shapes[a].x0 < shapes[b].x0; });
  std::vector<size_t> open;
  for (size_t i : order) {
    const Shape& a = shapes[i];
    std::erase_if(open, [&](size_t j) { return shapes[j].x1 < a.x0; });
    for (size_t j : open) {
      const Shape& b = shapes[j];
      if (b.y1 < a.y0 || a.y1 < b.y0 || !Overlap(a.corners, b.corners)) continue;
      if (!meet(a, b)) return;
    }
    open.push_back(i);
  }
}

// The faces of one piece overlap only where the net folds over itself: shared edges and corners
// touch, so each face is pulled in by a hair of the net's unit first.
constexpr double kNetTouch = 1e-7;

}  // namespace

std::optional<std::array<int, 2>> EditedNet::SelfOverlap(int piece) const {
  std::vector<Shape> shapes;
  for (int f = 0; f < Faces(); ++f) {
    if (pieceOf_[f] != piece) continue;
    std::vector<Vec2d> corners;
    for (const Vec2& p : piece_.faces[f].corners) {
      corners.push_back({static_cast<double>(p.x), static_cast<double>(p.y)});
    }
    shapes.push_back(ShapeOf(0, f, corners, kNetTouch));
  }
  std::optional<std::array<int, 2>> found;
  EachOverlap(shapes, [&found](const Shape& a, const Shape& b) {
    found = {std::min(a.face, b.face), std::max(a.face, b.face)};
    return false;
  });
  return found;
}

std::vector<kit::PiecePlace> PlacesOf(const kit::Kit& kit) {
  std::vector<kit::PiecePlace> places;
  for (size_t s = 0; s < kit.sheets.size(); ++s) {
    for (const kit::PlacedPiece& piece : kit.sheets[s].pieces) {
      if (piece.faceIds.empty() || piece.faces.front().size() < 2) continue;
      const std::vector<kit::Mm>& face = piece.faces.front();
      const kit::Mm edge = face[1] - face[0];
      places.push_back(
          {piece.faceIds.front(), static_cast<int>(s), face[0], std::atan2(edge.y, edge.x)});
    }
  }
  return places;
}

std::vector<Clash> FindClashes(const kit::Kit& kit, double marginMm) {
  std::vector<Clash> clashes;
  for (size_t s = 0; s < kit.sheets.size(); ++s) {
    const kit::Sheet& sheet = kit.sheets[s];
    std::vector<Shape> shapes;
    for (size_t p = 0; p < sheet.pieces.size(); ++p) {
      const kit::PlacedPiece& piece = sheet.pieces[p];
      const int index = static_cast<int>(p);
      bool off = false;
      for (const auto* polygons : {&piece.faces, &piece.tabs}) {
        for (const auto& polygon : *polygons) {
          for (Vec2d c : polygon) {
            off = off || c.x < marginMm - kOffSheetMm || c.y < marginMm - kOffSheetMm ||
                  c.x > sheet.widthMm - marginMm + kOffSheetMm ||
                  c.y > sheet.heightMm - marginMm + kOffSheetMm;
          }
        }
      }
      if (off) {
        clashes.push_back({static_cast<int>(s), piece.number, -1,
                           piece.faceIds.empty() ? -1 : piece.faceIds.front(), -1});
      }
      for (size_t f = 0; f < piece.faces.size(); ++f) {
        shapes.push_back(ShapeOf(index, f < piece.faceIds.size() ? piece.faceIds[f] : -1,
                                 piece.faces[f], kTouchMm));
      }
      for (const auto& tab : piece.tabs) shapes.push_back(ShapeOf(index, -1, tab, kTouchMm));
    }
    EachOverlap(shapes, [&](const Shape& a, const Shape& b) {
      // A piece's tabs sit on its own faces by design; only other pieces' tabs clash with them.
      if (a.piece == b.piece && (a.face < 0 || b.face < 0)) return true;
      const Shape& first = a.piece < b.piece || (a.piece == b.piece && a.face < b.face) ? a : b;
      const Shape& second = &first == &a ? b : a;
      clashes.push_back({static_cast<int>(s), sheet.pieces[first.piece].number,
                         sheet.pieces[second.piece].number, first.face, second.face});
      return true;
    });
  }
  return clashes;
}

std::string Describe(const Clash& clash, const EditedNet& net) {
  const auto what = [&net](int piece, int face) {
    std::string text = face >= 0
                           ? std::string("face ").append(std::to_string(net.SolidFaceOf(face)))
                           : std::string("a tab");
    text.append(" (");
    (piece > 0 ? text.append("P").append(std::to_string(piece)) : text.append("a glue strip"));
    return text.append(")");
  };
  const std::string sheet = std::string("sheet ").append(std::to_string(clash.sheet + 1));
  if (clash.pieceB < 0) {
    return std::string("piece P").append(std::to_string(clash.pieceA)).append(" leaves ") + sheet;
  }
  return what(clash.pieceA, clash.faceA) + " and " + what(clash.pieceB, clash.faceB) +
         " overlap on " + sheet;
}

}  // namespace korvesta::project
