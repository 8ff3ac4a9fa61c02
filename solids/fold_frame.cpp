// A net folding up in stages from a central face, and flat pieces laid out for the same view.
#include "solids/fold_frame.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>
#include <utility>

#include "items/menu.h"
#include "items/model.h"
#include "pieces/fold_graph.h"
#include "solids/unfold.h"

namespace korvesta {

namespace {

// Hinges of neighbouring stages overlap by this share of their time, so the motion flows.
constexpr long double kOverlap = 0.5L;

Vec2 Centroid(const ModelFace& face) {
  Vec2 sum;
  for (const Vec2& p : face.corners) sum = {sum.x + p.x, sum.y + p.y};
  const auto n = static_cast<long double>(face.corners.size());
  return {sum.x / n, sum.y / n};
}

// The face fewest folds away from every other (the middle of the net), the one nearest the
// net's middle among equals: folding about it keeps the model in place.
int CentralFace(const Piece& net, const FoldGraph& graph) {
  const int faces = static_cast<int>(net.faces.size());
  Vec2 middle;
  for (const ModelFace& face : net.faces) {
    const Vec2 c = Centroid(face);
    middle = {middle.x + c.x / faces, middle.y + c.y / faces};
  }
  int best = 0;
  int bestReach = std::numeric_limits<int>::max();
  long double bestDistance = 0;
  for (int root = 0; root < faces; ++root) {
    const int reach = BreadthFirstTree(graph, root).Height();
    const Vec2 c = Centroid(net.faces[root]);
    const long double distance = std::hypot(c.x - middle.x, c.y - middle.y);
    if (reach < bestReach || (reach == bestReach && distance < bestDistance - 1e-12L)) {
      best = root;
      bestReach = reach;
      bestDistance = distance;
    }
  }
  return best;
}

// Moves the frame so that the area-weighted middle of its faces is the origin.
void Centre(SolidFrame& frame) {
  Vec3 sum;
  long double total = 0;
  for (const FrameFace& face : frame.faces) {
    const auto& p = face.corners;
    for (size_t k = 1; k + 1 < p.size(); ++k) {
      const long double area = Norm(Cross(p[k] - p[0], p[k + 1] - p[0])) / 2;
      sum = sum + (area / 3) * (p[0] + p[k] + p[k + 1]);
      total += area;
    }
  }
  if (!(total > 0)) return;
  const Vec3 middle = (1 / total) * sum;
  for (FrameFace& face : frame.faces) {
    for (Vec3& p : face.corners) p = p - middle;
  }
  for (auto& line : frame.lines) {
    for (Vec3& p : line) p = p - middle;
  }
}

}  // namespace

NetFolding::NetFolding(Piece net, FoldResult fold) : net_(std::move(net)), fold_(std::move(fold)) {
  const FoldGraph graph(net_);
  fold_.tree = BreadthFirstTree(graph, CentralFace(net_, graph));
  // The hinges fold in waves outwards from the root, each wave by distance from it: the middle
  // closes while the arms still lie flat, then the arms wrap round it. Folding every hinge at one
  // rate lets the snub cube's arms pass through each other near the end.
  const int faces = static_cast<int>(net_.faces.size());
  waves_ = std::max(1, fold_.tree.Height());
  wave_.resize(faces);
  for (int f = 0; f < faces; ++f) wave_[f] = std::max(0, fold_.tree.depth[f] - 1);
}

std::optional<NetFolding> NetFolding::Make(Piece net, FoldResult fold) {
  if (!fold.ok) return std::nullopt;
  return NetFolding(std::move(net), std::move(fold));
}

long double NetFolding::Stage(int face, long double t) const {
  if (face == fold_.tree.root || !(t < 1)) return 1;
  if (!(t > 0)) return 0;
  const long double length = 1 / (1 + (waves_ - 1) * (1 - kOverlap));
  const long double start = wave_[face] * length * (1 - kOverlap);
  const long double s = std::clamp((t - start) / length, 0.0L, 1.0L);
  return s * s * (3 - 2 * s);  // eased: each hinge starts and stops gently
}

void NetFolding::FrameAt(long double t, SolidFrame& frame) const {
  const int faces = static_cast<int>(net_.faces.size());
  t = std::isnan(t) ? 0 : std::clamp(t, 0.0L, 1.0L);
  std::vector<long double> amount(faces);
  for (int f = 0; f < faces; ++f) amount[f] = Stage(f, t);
  std::vector<Rigid> motions(faces);
  FoldState(net_, fold_, amount, motions);
  frame.faces.resize(faces);
  for (int f = 0; f < faces; ++f) {
    const auto& corners = net_.faces[f].corners;
    FrameFace& face = frame.faces[f];
    face.corners.resize(corners.size());
    for (size_t k = 0; k < corners.size(); ++k) {
      face.corners[k] = Apply(motions[f], FlatPoint(corners[k]));
    }
    face.glue.assign(corners.size(), -1);
    face.flap = false;
  }
  for (int g = 0; g < static_cast<int>(fold_.glues.size()); ++g) {
    frame.faces[fold_.glues[g].a.face].glue[fold_.glues[g].a.edge] = g;
    frame.faces[fold_.glues[g].b.face].glue[fold_.glues[g].b.edge] = g;
  }
  frame.glueCount = static_cast<int>(fold_.glues.size());
  frame.closed = t >= 1;
  frame.lines.clear();
  Centre(frame);
}

SolidFrame NetFolding::FrameAt(long double t) const {
  SolidFrame frame;
  FrameAt(t, frame);
  return frame;
}

std::optional<NetFolding> NetFoldingOf(NetType type) {
  const FoldedNet* folded = FoldedNetOf(type);
  if (folded == nullptr) return std::nullopt;
  return NetFolding::Make(folded->net, folded->fold);
}

std::optional<NetFolding> NetFoldingOfPolyhedron(std::string_view key) {
  const FoldedNet* folded = FoldedNetOfPolyhedron(key);
  if (folded == nullptr) return std::nullopt;
  return NetFolding::Make(folded->net, folded->fold);
}

SolidFrame FlatFrame(const Piece& piece) {
  SolidFrame frame;
  for (const ModelFace& face : piece.faces) {
    FrameFace out;
    for (const Vec2& p : face.corners) out.corners.push_back(FlatPoint(p));
    out.glue.assign(face.corners.size(), -1);
    out.flap = face.flap;
    frame.faces.push_back(std::move(out));
  }
  for (const Stroke& stroke : piece.strokes) {
    std::vector<Vec3> line;
    for (const Vec2& p : stroke.points) line.push_back(FlatPoint(p));
    frame.lines.push_back(std::move(line));
  }
  Centre(frame);
  return frame;
}

std::string PieceCaption(NetType type) {
  const DrawingItem* item = FindItem(type);
  if (item == nullptr || IsNet(type)) return {};
  std::string line(item->Caption());
  // A template no model needs a count of names only its polygon: it copies any solid's faces.
  if (IsTemplate(type) && item->CopiesNeeded() == 1) line += "多面体の面を写す型紙です。";
  return line;
}

long double FrameRadius(const SolidFrame& frame) {
  long double radius = 0;
  for (const FrameFace& face : frame.faces) {
    for (const Vec3& p : face.corners) radius = std::max(radius, Norm(p));
  }
  return radius;
}

}  // namespace korvesta
