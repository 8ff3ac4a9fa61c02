// The five star polyhedra whole: every copy of a star item's part folded and set on its core.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "drawing/net_type.h"
#include "pieces/piece.h"
#include "solids/fold.h"
#include "solids/fold_frame.h"
#include "solids/solid.h"
#include "solids/surface.h"

namespace korvesta {

// A star polyhedron built from its item's part at the part's unit size (the length the kit asks
// for is 1), centred on the origin.
struct StarWhole {
  Piece part;       // one copy of the part, as the item describes it
  FoldResult fold;  // the part closed up, its root face staying on the page
  Rigid home;       // the closed part from the page onto its place on the whole (copy 0)
  std::vector<Rotation> copies;  // the core's turns taking copy 0 onto each copy, copy 0 first
  // The solid the parts stand on (a spike's or dimple's rim lies on one of its faces), at the
  // part's scale; empty for the great icosahedron, whose parts close onto each other.
  std::optional<Solid> core;
  int coreFace = -1;       // the core face copy 0 stands on
  Vec3 outward;            // unit: the direction copy 0 comes in from as it folds
  long double radius = 0;  // the farthest point of the whole from its centre
};

// The whole star polyhedron of items 22 to 26; nullptr for any other item. Built once per run;
// a part that does not close into its star (which tests rule out) gives nullptr too.
const StarWhole* StarWholeOf(NetType type);

// Why StarWholeOf gives nullptr for a star item ("" when it does not).
std::string StarWholeError(NetType type);

// Every face of the whole, copy by copy in the part's face order, each corner loop
// counter-clockwise seen from outside (the printed side out).
std::vector<std::vector<Vec3>> StarPolygons(const StarWhole& whole);

// The solid view: every copy in place but one, which folds up from flat as t goes from 0 to 1,
// coming down onto its place on the core; at 1 the closed star. The copy that folds is the one
// whose place faces `towards` most (the viewer); it comes first in the frame, the core face it
// lands on last.
SolidFrame StarFrameAt(const StarWhole& whole, long double t, Vec3 towards = {0, 0, 1});

// The star's visible surface as one closed, outward triangle mesh, the part's size `sizeMm`.
Surface StarSurface(const StarWhole& whole, long double sizeMm);
std::optional<Surface> StarSurfaceOf(NetType type, long double sizeMm);

}  // namespace korvesta
