// Nets the program finds itself for any convex solid: steepest-edge cut trees, unfolded flat.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "solids/fold.h"
#include "solids/solid.h"

namespace korvesta {

struct Unfolding {
  bool ok = false;
  std::string error;  // why the solid cannot be unfolded (not a closed convex surface), when !ok
  // One piece when some cut tree unfolds without overlap (the usual case); otherwise the faces
  // joined greedily into pieces, none overlapping. Each piece is laid out like the hand-made
  // nets (page coordinates, x right, y down, corners counter-clockwise on the page, edges as long
  // as the solid's), folds mountain with the solid's dihedral angle, and glued pairs of its own
  // outline edges; edges glued across two pieces are in neither piece's glues.
  // Each piece's fold is known by construction: its net face f lies on solid face
  // fold.solidFace[f], corner k on the loop's corner k (solidTurn 0), the tree rooted near the
  // middle of the piece.
  std::vector<FoldedNet> pieces;
  int directions = 0;  // cut directions tried
  int firstNet = 0;    // how many had been tried when one first unfolded without overlap (0: none)
};

struct UnfoldOptions {
  int maxDirections = 4000;  // 0: the faces are joined greedily straight away
};

// The best net found among many steepest-edge cut trees: the one that prints at the largest edge
// on an A4 page with margins. The same solid gives the same net in every run. Faces must be
// convex and every edge shared by exactly two faces in opposite directions.
Unfolding UnfoldSolid(const Solid& solid, const UnfoldOptions& options = {});

// The one-piece net of a catalogue solid (FindPolyhedron's keys), worked out on first use and
// kept: the menu item's net where the menus have one of the solid, the unfolder's otherwise;
// nullptr for an unknown key or a solid the unfolder leaves in several pieces.
const FoldedNet* FoldedNetOfPolyhedron(std::string_view key);

}  // namespace korvesta
