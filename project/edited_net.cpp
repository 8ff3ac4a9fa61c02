// A subject's net as the maker edits it: joins, cuts, tabs and places over the automatic net.
#include "project/edited_net.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

#include "items/menu.h"
#include "solids/fold.h"
#include "solids/polyhedra.h"
#include "solids/solid.h"
#include "solids/unfold.h"
#include "subject/mesh_subject.h"

namespace korvesta::project {
namespace {

// How the solid bends across the edge two of its faces share: its interior angle, and a mountain
// fold where the solid is convex there, a valley where it has a dent.
Fold FoldBetween(const Solid& solid, int f, int g, EdgeRef a, EdgeRef b) {
  // When no edge of f runs backwards along g, the fold stays a mountain with a dihedral of 0.
  Fold fold{a, b, FoldKind::kMountain, 0};
  const auto& loopF = solid.faces[f];
  const auto& loopG = solid.faces[g];
  for (size_t k = 0; k < loopF.size(); ++k) {
    const int from = loopF[k], to = loopF[(k + 1) % loopF.size()];
    for (size_t j = 0; j < loopG.size(); ++j) {
      // Two faces that share an edge go round it in opposite directions: f goes from `from` to
      // `to`, and g from `to` back to `from`.
      if (loopG[j] != to || loopG[(j + 1) % loopG.size()] != from) continue;
      const Bend bend = BendAcross(FaceNormal(solid, f), FaceNormal(solid, g),
                                   solid.vertices[to] - solid.vertices[from]);
      // A bend angle of pi/2 gives a dihedral of pi/2 where the solid is convex and 3pi/2 at a
      // dent.
      fold.dihedral = bend.convex ? kPi - bend.angle : kPi + bend.angle;
      fold.kind = bend.convex ? FoldKind::kMountain : FoldKind::kValley;
      return fold;
    }
  }
  return fold;
}

Vec2 Rotated(Vec2 p, long double c, long double s) {
  // Turns p about the origin by the angle whose cosine and sine are c and s. With c = 0 and s = 1,
  // (1, 0) goes to (0, 1).
  return {c * p.x - s * p.y, s * p.x + c * p.y};
}

}  // namespace

std::optional<EditedNet> EditedNet::Of(const Subject& subject) {
  std::optional<kit::KitSource> source = subject.KitSource();
  std::optional<FacesOnSolid> faces = subject.NetOnSolid();
  // Empty when either half is missing or when the two count their faces differently.
  if (!source || !faces || faces->solidFace.size() != source->piece.faces.size()) {
    return std::nullopt;
  }
  const Piece& piece = source->piece;
  if (!piece.strokes.empty()) return std::nullopt;
  EditedNet net(subject);
  net.solidFace_ = faces->solidFace;
  const int solidFaces = static_cast<int>(faces->solid.faces.size());
  net.faceOfSolid_.assign(solidFaces, -1);
  for (size_t f = 0; f < net.solidFace_.size(); ++f) {
    const int s = net.solidFace_[f];
    // Each kit face must name a solid face in range that no other kit face names. faceOfSolid_ is
    // then its inverse, with -1 where no kit face lies.
    if (s < 0 || s >= solidFaces || net.faceOfSolid_[s] >= 0) return std::nullopt;
    net.faceOfSolid_[s] = static_cast<int>(f);
  }
  for (size_t i = 0; i < piece.folds.size(); ++i) {
    const Fold& fold = piece.folds[i];
    // The automatic folds come first and start joined, so edge i is fold i for each of them, as
    // baseFolds_ records.
    net.edges_.push_back({fold.a, fold.b, true, kTabAuto, fold});
    net.baseFolds_.push_back(static_cast<int>(i));
  }
  for (const Glue& glue : piece.glues) {
    // A glue of any other kind refuses the whole net.
    if (glue.kind != GlueKind::kSelf) return std::nullopt;
    // A glue starts cut, with the fold it would make worked out from the solid, so that it can be
    // joined later.
    net.edges_.push_back({glue.a, glue.b, false, kTabAuto,
                          FoldBetween(faces->solid, net.solidFace_[glue.a.face],
                                      net.solidFace_[glue.b.face], glue.a, glue.b)});
    net.baseFolds_.push_back(-1);
  }
  net.edgeAt_.resize(piece.faces.size());
  for (size_t f = 0; f < piece.faces.size(); ++f) {
    net.edgeAt_[f].assign(piece.faces[f].corners.size(), -1);
  }
  for (size_t e = 0; e < net.edges_.size(); ++e) {
    for (EdgeRef side : {net.edges_[e].a, net.edges_[e].b}) {
      // Each side of each edge must lie on a real face and side and belong to no other edge.
      // edgeAt_ then leads from a side to its edge, with -1 on a border.
      if (side.face < 0 || static_cast<size_t>(side.face) >= piece.faces.size() || side.edge < 0 ||
          static_cast<size_t>(side.edge) >= net.edgeAt_[side.face].size() ||
          net.edgeAt_[side.face][side.edge] >= 0) {
        return std::nullopt;
      }
      net.edgeAt_[side.face][side.edge] = static_cast<int>(e);
    }
  }
  net.base_ = std::move(*source);
  net.piece_ = net.base_.piece;
  net.Relink();
  return net;
}

int EditedNet::SolidFaceOf(int face) const {
  return face >= 0 && static_cast<size_t>(face) < solidFace_.size() ? solidFace_[face] : -1;
}

int EditedNet::FaceOfSolid(int solidFace) const {
  return solidFace >= 0 && static_cast<size_t>(solidFace) < faceOfSolid_.size()
             ? faceOfSolid_[solidFace]
             : -1;
}

int EditedNet::EdgeAt(EdgeRef side) const {
  if (side.face < 0 || static_cast<size_t>(side.face) >= edgeAt_.size()) return -1;
  const auto& sides = edgeAt_[side.face];
  return side.edge >= 0 && static_cast<size_t>(side.edge) < sides.size() ? sides[side.edge] : -1;
}

// The folds and glues follow the edges (in the automatic net's order while unedited, so that its
// kit comes out the same), and the pieces follow the folds.
void EditedNet::Relink() {
  piece_.folds.clear();
  piece_.glues.clear();
  for (const NetEdge& edge : edges_) {
    if (edge.join) piece_.folds.push_back(edge.fold);
  }
  for (const NetEdge& edge : edges_) {
    if (!edge.join) piece_.glues.push_back({GlueKind::kSelf, edge.a, edge.b});
  }
  const FoldGraph graph(piece_);
  pieceOf_.assign(piece_.faces.size(), -1);
  pieces_ = 0;
  // Roots are taken in face order, and every face the tree from a root reaches takes that root's
  // piece number.
  for (int root = 0; root < Faces(); ++root) {
    if (pieceOf_[root] >= 0) continue;
    for (int face : BreadthFirstTree(graph, root).order) pieceOf_[face] = pieces_;
    ++pieces_;
  }
}

// Faces come back in ascending order, so front() is a piece's lowest face.
std::vector<int> EditedNet::FacesOf(int piece) const {
  std::vector<int> faces;
  for (int f = 0; f < Faces(); ++f) {
    if (pieceOf_[f] == piece) faces.push_back(f);
  }
  return faces;
}

bool EditedNet::CanJoin(int edge) const {
  if (edge < 0 || static_cast<size_t>(edge) >= edges_.size()) return false;
  const NetEdge& e = edges_[edge];
  return !e.join && pieceOf_[e.a.face] != pieceOf_[e.b.face];
}

// Moves the faces rigidly so that the segment fromA-fromB lands on toA-toB.
void EditedNet::MoveFaces(std::span<const int> faces, Vec2 fromA, Vec2 fromB, Vec2 toA, Vec2 toB) {
  // Example: moving (0,0)-(1,0) onto (2,2)-(2,3) gives a turn of pi/2. (1,0) then turns to (0,1)
  // and shifts to (2,3). fromA always lands on toA; fromB lands on toB only as far as the two
  // segments are equally long.
  const long double turn =
      std::atan2(toB.y - toA.y, toB.x - toA.x) - std::atan2(fromB.y - fromA.y, fromB.x - fromA.x);
  const long double c = std::cos(turn), s = std::sin(turn);
  for (int f : faces) {
    for (Vec2& p : piece_.faces[f].corners) p = Rotated(p - fromA, c, s) + toA;
  }
}

bool EditedNet::Join(int edge) {
  if (!CanJoin(edge)) return false;
  NetEdge& e = edges_[edge];
  // The larger piece stays; on a tie, the one with the first face.
  const int pa = pieceOf_[e.a.face], pb = pieceOf_[e.b.face];
  const std::vector<int> facesA = FacesOf(pa), facesB = FacesOf(pb);
  // With two pieces of three faces each, whose lowest faces are 4 and 7, the one holding face 4
  // stays.
  const bool aStays = facesA.size() > facesB.size() ||
                      (facesA.size() == facesB.size() && facesA.front() < facesB.front());
  const EdgeRef stay = aStays ? e.a : e.b, move = aStays ? e.b : e.a;
  const auto& still = piece_.faces[stay.face].corners;
  const auto& moving = piece_.faces[move.face].corners;
  const Vec2 s0 = still[stay.edge], s1 = still[(stay.edge + 1) % still.size()];
  // Side k of a face runs from corner k to corner k + 1, wrapping at the last corner. m0 is then
  // put on s1 and m1 on s0.
  const Vec2 m0 = moving[move.edge], m1 = moving[(move.edge + 1) % moving.size()];
  // Glued edges run opposite ways round their faces.
  MoveFaces(aStays ? facesB : facesA, m0, m1, s1, s0);
  // The piece brought over takes the place of the piece it joins.
  const int moved = aStays ? pb : pa;
  // This runs before Relink, while pieceOf_ still numbers the moved piece apart. So only its
  // places go, and the staying piece's place then covers both.
  std::erase_if(places_, [&](const kit::PiecePlace& place) {
    return place.face >= 0 && place.face < Faces() && pieceOf_[place.face] == moved;
  });
  e.join = true;
  Relink();
  return true;
}

bool EditedNet::Cut(int edge) {
  if (edge < 0 || static_cast<size_t>(edge) >= edges_.size() || !edges_[edge].join) return false;
  const int before = pieceOf_[edges_[edge].a.face];
  // The place of the piece, if it has one, and where it puts the net's points on its sheet.
  const kit::PiecePlace* place = nullptr;
  for (const kit::PiecePlace& p : places_) {
    // When several places name faces of the piece, the last one wins.
    if (p.face >= 0 && p.face < Faces() && pieceOf_[p.face] == before) place = &p;
  }
  std::optional<kit::PiecePlace> kept;
  // The place is copied because places_ grows below, which may move its entries.
  if (place != nullptr) kept = *place;
  edges_[edge].join = false;
  Relink();
  if (kept) {
    // The part that lost its place keeps lying where it lay.
    const auto& root = piece_.faces[kept->face].corners;
    // A net point goes to the sheet measured from the root's first corner and scaled by
    // placesEdgeMm_. It is then turned so that the root's side 0 lies at the kept turn, and
    // shifted so that the first corner lands on the kept position.
    const Vec2 r0 = root[0], r1 = root[1 % root.size()];
    const long double turn = kept->turn - std::atan2(r1.y - r0.y, r1.x - r0.x);
    const long double c = std::cos(turn), s = std::sin(turn), mm = placesEdgeMm_;
    auto onSheet = [&](Vec2 p) {
      const Vec2 q = Rotated(mm * (p - r0), c, s);
      return kit::Mm{static_cast<double>(q.x) + kept->at.x, static_cast<double>(q.y) + kept->at.y};
    };
    for (EdgeRef side : {edges_[edge].a, edges_[edge].b}) {
      // The side that stays with the placed face is skipped. The face on the other side roots a
      // new place on the same sheet, at the point where its first corner lay and along its side 0.
      if (pieceOf_[side.face] == pieceOf_[kept->face]) continue;
      const auto& corners = piece_.faces[side.face].corners;
      const kit::Mm p0 = onSheet(corners[0]), p1 = onSheet(corners[1 % corners.size()]);
      places_.push_back({side.face, kept->sheet, p0, std::atan2(p1.y - p0.y, p1.x - p0.x)});
    }
  }
  return true;
}

void EditedNet::SetTab(int edge, EdgeRef tab) {
  if (edge < 0 || static_cast<size_t>(edge) >= edges_.size()) return;
  NetEdge& e = edges_[edge];
  // Any other tab is ignored, and the edge keeps its tab.
  if (tab == kTabAuto || tab == kTabStrip || tab == e.a || tab == e.b) e.tab = tab;
}

EdgeRef EditedNet::NextTab(int edge, EdgeRef shownOn) const {
  if (edge < 0 || static_cast<size_t>(edge) >= edges_.size()) return kTabAuto;
  const NetEdge& e = edges_[edge];
  // From a the tab goes to b, and from b to a strip. From anything else, the strip and kTabAuto
  // among them, it goes to a. An out-of-range edge gives kTabAuto.
  if (shownOn == e.a) return e.b;
  if (shownOn == e.b) return kTabStrip;
  return e.a;
}

void EditedNet::SetPlaces(std::vector<kit::PiecePlace> places, double edgeMm) {
  std::erase_if(places,
                [this](const kit::PiecePlace& p) { return p.face < 0 || p.face >= Faces(); });
  places_ = std::move(places);
  // The edge length is kept only with places, so an empty layout records 0.
  placesEdgeMm_ = places_.empty() ? 0 : edgeMm;
}

bool EditedNet::Unedited() const {
  if (!places_.empty()) return false;
  for (size_t e = 0; e < edges_.size(); ++e) {
    // Every edge must be joined exactly where the automatic net had a fold and must keep kTabAuto,
    // and no place may be set.
    if (edges_[e].join != (baseFolds_[e] >= 0) || edges_[e].tab != kTabAuto) return false;
  }
  return true;
}

SubjectFolding EditedNet::Folding() const {
  if (Unedited()) return subject_.Folding();
  return SubjectFolding::OfPieces(subject_, piece_);
}

kit::KitSource EditedNet::KitSource() const {
  if (Unedited()) return base_;
  kit::KitSource source = base_;
  source.piece = piece_;
  source.keepWhole = true;
  // Tab edges are listed, one per cut edge in edge order, only when some cut edge has a chosen
  // tab. Otherwise the kit picks every tab.
  const bool chosen = std::any_of(edges_.begin(), edges_.end(),
                                  [](const NetEdge& e) { return !e.join && e.tab != kTabAuto; });
  if (chosen) {
    for (const NetEdge& edge : edges_) {
      if (!edge.join) source.tabEdges.push_back(edge.tab);
    }
  }
  source.places = places_;
  source.placesEdgeMm = placesEdgeMm_;
  return source;
}

}  // namespace korvesta::project
