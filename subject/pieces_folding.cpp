// The pieces of a net folding each by itself, side by side, and at the end the whole solid.
#include "subject/pieces_folding.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace korvesta {
namespace {

// Where each piece folds: shelved in rows by its flat size, the largest first, so that the pieces
// fill a block as the picture shows them rather than one long row.
std::vector<Vec3> ShelvedPlaces(const std::vector<NetFolding>& pieces) {
  // Each piece gets a square cell 2.2 times the radius of its flat frame (t = 0) wide. The squares
  // are summed, so sqrt(area) is the side of one square as large as all the cells together.
  std::vector<long double> size;
  long double area = 0;
  for (const NetFolding& piece : pieces) {
    size.push_back(2.2L * FrameRadius(piece.FrameAt(0)));
    area += size.back() * size.back();
  }
  std::vector<std::size_t> order(pieces.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  // The sort puts the largest cells first. It is stable, so pieces of equal size keep the net's
  // order.
  std::stable_sort(order.begin(), order.end(),
                   [&size](std::size_t a, std::size_t b) { return size[a] > size[b]; });
  // A row is 1.2 times the side of that square, but never narrower than the largest cell. For four
  // pieces of size 1: area 4, sqrt 2, width 2.4, so cells sit at x 0 and 1, the third (2 + 1 >
  // 2.4) starts a new row, and the result is two rows of two.
  const long double rowWidth =
      std::max(order.empty() ? 0 : size[order.front()], 1.2L * std::sqrt(area));
  std::vector<Vec3> at(pieces.size());
  long double x = 0, y = 0, rowHeight = 0, right = 0;
  for (const std::size_t p : order) {
    // The x > 0 test keeps a cell wider than the row from opening an empty row; it takes the
    // current row alone.
    if (x > 0 && x + size[p] > rowWidth) {
      y -= rowHeight;
      x = 0;
      rowHeight = 0;
    }
    // Cells hang downward from y = 0, each piece at its cell's centre, and each new row drops by
    // the height of the tallest cell above it.
    at[p] = {x + size[p] / 2, y - size[p] / 2, 0};
    x += size[p];
    right = std::max(right, x);
    rowHeight = std::max(rowHeight, size[p]);
  }
  // The block spans x 0 to `right` and y 0 to y − rowHeight. Subtracting its middle centres the
  // block on the origin.
  const Vec3 middle{right / 2, (y - rowHeight) / 2, 0};
  for (Vec3& place : at) place = place - middle;
  return at;
}

}  // namespace

PiecesFolding::PiecesFolding(const Piece& net, const FacesOnSolid& on, bool closed,
                             long double glueWidth)
    : closed_(closed), glueWidth_(glueWidth) {
  const size_t faceCount = net.faces.size();
  glueCount_ = static_cast<int>(net.glues.size());
  glues_.resize(faceCount);
  // Every edge starts unglued (-1). A glue side whose face or edge lies outside the net is
  // skipped. An edge named by two glues keeps the later one.
  for (size_t f = 0; f < faceCount; ++f) glues_[f].assign(net.faces[f].corners.size(), -1);
  for (size_t g = 0; g < net.glues.size(); ++g) {
    for (EdgeRef side : {net.glues[g].a, net.glues[g].b}) {
      if (side.face >= 0 && static_cast<size_t>(side.face) < faceCount && side.edge >= 0 &&
          static_cast<size_t>(side.edge) < glues_[side.face].size()) {
        glues_[side.face][side.edge] = static_cast<int>(g);
      }
    }
  }
  // The whole solid at the net's scale, centred.
  const Solid& solid = on.solid;
  // A unit of 0 or less leaves the solid at its own scale.
  const long double scale = on.unit > 0 ? 1 / on.unit : 1;
  Vec3 sum;
  for (const Vec3& v : solid.vertices) sum = sum + v;
  // The vertex average is the centre. The max with 1 keeps an empty solid from dividing by zero;
  // its zero sum then gives the origin.
  const Vec3 middle = (1.0L / std::max<size_t>(1, solid.vertices.size())) * sum;
  closedFaces_.resize(faceCount);
  // A net face with no `solidFace` entry keeps no closed corners.
  for (size_t f = 0; f < faceCount && f < on.solidFace.size(); ++f) {
    const auto& loop = solid.faces[on.solidFace[f]];
    const size_t n = loop.size();
    for (size_t k = 0; k < n; ++k) {
      // The turn rotates the loop's start, so closed corner k is the solid vertex that net corner
      // k lies on.
      const size_t turn = f < on.solidTurn.size() ? static_cast<size_t>(on.solidTurn[f]) : 0;
      closedFaces_[f].push_back(scale * (solid.vertices[loop[(turn + k) % n]] - middle));
    }
  }
  // Each piece by itself, its faces in the net's order.
  std::vector<int> pieceOf(faceCount, -1), local(faceCount, -1);
  const FoldGraph graph(net);
  // Each face not yet placed seeds a breadth-first tree over the folds. The faces it reaches
  // become one piece, so pieces are numbered in the order of their lowest face.
  for (size_t root = 0; root < faceCount; ++root) {
    if (pieceOf[root] >= 0) continue;
    const int p = static_cast<int>(faces_.size());
    faces_.emplace_back();
    for (int f : BreadthFirstTree(graph, static_cast<int>(root)).order) pieceOf[f] = p;
  }
  // `local` is a face's index inside its piece. Because f rises, each piece lists its faces in the
  // net's order.
  for (size_t f = 0; f < faceCount; ++f) {
    local[f] = static_cast<int>(faces_[pieceOf[f]].size());
    faces_[pieceOf[f]].push_back(static_cast<int>(f));
  }
  std::vector<std::vector<int>> kept;
  for (size_t p = 0; p < faces_.size(); ++p) {
    Piece part;
    FoldResult fold;
    fold.ok = true;
    fold.mirrored = on.mirrored;
    for (int f : faces_[p]) {
      part.faces.push_back(net.faces[f]);
      fold.solidFace.push_back(static_cast<size_t>(f) < on.solidFace.size() ? on.solidFace[f] : 0);
      fold.solidTurn.push_back(static_cast<size_t>(f) < on.solidTurn.size() ? on.solidTurn[f] : 0);
    }
    // A fold is taken by the piece of its first face, with both faces renumbered to the piece's
    // local indices.
    for (const Fold& hinge : net.folds) {
      if (pieceOf[hinge.a.face] != static_cast<int>(p)) continue;
      Fold moved = hinge;
      moved.a.face = local[hinge.a.face];
      moved.b.face = local[hinge.b.face];
      part.folds.push_back(moved);
    }
    fold.folds = part.folds;
    // A piece that NetFolding::Make refuses is dropped. `kept` removes its faces too, so `faces_`,
    // `pieces_` and the places made below stay index for index.
    if (auto folding = NetFolding::Make(std::move(part), std::move(fold))) {
      pieces_.push_back(std::move(*folding));
      kept.push_back(faces_[p]);
    }
  }
  faces_ = std::move(kept);
  at_ = ShelvedPlaces(pieces_);
}

SolidFrame PiecesFolding::FrameAt(long double t, std::span<const std::int32_t> colours,
                                  std::span<const std::vector<FacePicture>> pictures) const {
  // Faces past the end of `colours` or `pictures` get -1 or no pictures, so empty spans mean plain
  // faces.
  auto colourOf = [&](size_t face) { return face < colours.size() ? colours[face] : -1; };
  auto picturesOf = [&](size_t face) {
    return face < pictures.size() ? pictures[face] : std::vector<FacePicture>{};
  };
  SolidFrame frame;
  frame.glueCount = glueCount_;
  frame.glueWidth = glueWidth_;
  size_t folded = 0;
  for (const auto& faces : faces_) folded += faces.size();
  // The whole solid shows when t is 1 or more, or NaN (the negated test), and also when pieces
  // were dropped, so that no face goes missing.
  if (!(t < 1) || folded != closedFaces_.size()) {
    for (size_t f = 0; f < closedFaces_.size(); ++f) {
      FrameFace face;
      face.corners = closedFaces_[f];
      face.glue = glues_[f];
      face.colour = colourOf(f);
      face.pictures = picturesOf(f);
      frame.faces.push_back(std::move(face));
    }
    frame.closed = closed_;
    return frame;
  }
  // Each piece folding by itself in its place of the block.
  for (size_t p = 0; p < pieces_.size(); ++p) {
    // A piece's frame lists its faces in the order of `faces_[p]`. Each is moved to the piece's
    // cell and given the net face's glues, colour and pictures.
    SolidFrame part = pieces_[p].FrameAt(t);
    for (size_t i = 0; i < part.faces.size(); ++i) {
      const auto f = static_cast<size_t>(faces_[p][i]);
      FrameFace face = std::move(part.faces[i]);
      for (Vec3& c : face.corners) c = c + at_[p];
      face.glue = glues_[f];
      face.colour = colourOf(f);
      face.pictures = picturesOf(f);
      frame.faces.push_back(std::move(face));
    }
  }
  return frame;
}

}  // namespace korvesta
