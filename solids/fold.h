// Folding a flat net onto its solid: which face lands where, which edges glue, how it closes.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "drawing/net_type.h"
#include "pieces/fold_graph.h"
#include "pieces/piece.h"
#include "solids/solid.h"

namespace korvesta {

struct FoldResult {
  bool ok = false;
  std::string error;  // why the net does not fold, when !ok
  // The net folds onto the mirror image of the solid (a snub net of the other handedness); the
  // face and vertex indices below then name the mirrored solid's faces and vertices.
  bool mirrored = false;
  // Per net face: the solid face it lands on, and the turn that matches corners, so that corner k
  // lands on vertex solid.faces[solidFace[f]][(solidTurn[f] + k) % n] (reversed loops if mirrored).
  std::vector<int> solidFace;
  std::vector<int> solidTurn;
  std::vector<Fold> folds;  // the net's folds, each with the solid's dihedral angle there
  std::vector<Glue> glues;  // outline edges that meet on one solid edge, each pair once
  // The folds that carry the faces from flat to closed, breadth first from face 0.
  SpanningTree tree;
};

// Maps every face of the net to a distinct face of the solid across the net's folds: face 0 onto
// each solid face it is congruent to in turn, every further face across its fold onto the face
// there, which must have its shape (sides and corner angles, same hand). Nets that do not close
// into the solid or its mirror image give !ok. The net is at the solid's scale.
FoldResult FoldNet(const Piece& net, const Solid& solid);

// An item's net with its fold onto the item's solid, worked out once per run.
struct FoldedNet {
  Piece net;
  FoldResult fold;
};

// The fold of a net item (the catalogue's nets); nullptr for any other item or a net that cannot
// be described.
const FoldedNet* FoldedNetOf(NetType type);

// The flat net in space: page point (x, y) at (x, -y, 0), so the printed side faces +z.
inline Vec3 FlatPoint(Vec2 p) { return {p.x, -p.y, 0}; }

// Each face's motion from the flat net (t = 0) to the closed solid (t = 1): every hinge turns by
// t·(π - dihedral), the printed side staying outside. `out` holds one motion per net face; the
// root face does not move. Nothing is done unless the fold is ok.
void FoldState(const Piece& net, const FoldResult& fold, long double t, std::span<Rigid> out);
std::vector<Rigid> FoldState(const Piece& net, const FoldResult& fold, long double t);
// The same with each hinge at its own stage: the hinge joining face f to its parent turns by
// amount[f]·(π - dihedral), so that hinges can fold one after another.
void FoldState(const Piece& net, const FoldResult& fold, std::span<const long double> amount,
               std::span<Rigid> out);

}  // namespace korvesta
