// Canonical duals: the polar reciprocal of a solid about the sphere that all its edges touch.
#pragma once

#include <optional>

#include "solids/solid.h"

namespace korvesta {

// The radius of the sphere about the origin that every edge of the solid touches: each edge's
// point nearest the origin lies inside the edge, all at one distance (within `tolerance` of it,
// relatively). nullopt when the edges touch no such sphere.
std::optional<long double> MidsphereRadius(const Solid& solid, long double tolerance = 1e-9L);

// The polar reciprocal about the midsphere: vertex j is the pole of face j, face i the polar of
// vertex i, and each edge crosses its partner at right angles where both touch the sphere. The
// same hand and the same midsphere as the solid; nullopt when the solid has no midsphere about
// the origin. Every uniform solid has one (its vertices lie on a sphere and its edges are equal).
std::optional<Solid> CanonicalDual(const Solid& solid);

}  // namespace korvesta
