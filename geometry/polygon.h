// Polygons of the plane and rings of space: hulls, extents when turned, fitting a page, overlap,
// containment, crossing segments and regular rings.
#pragma once

#include <span>
#include <vector>

#include "geometry/point.h"

namespace korvesta {

// Turns a point about the origin by `radians` (clockwise as seen on a y-down page).
Vec2d Turn(Vec2d p, double radians);

// Half the shoelace sum: its sign tells the polygon's turning sense in these coordinates.
double SignedArea(std::span<const Vec2d> polygon);
Vec2d Centroid(std::span<const Vec2d> polygon);

std::vector<Vec2d> ConvexHull(std::vector<Vec2d> points);

// Width and height of the points' bounding box once turned by `radians`.
struct Extent {
  double width = 0;
  double height = 0;
};
Extent ExtentAt(std::span<const Vec2d> points, double radians);

// The turns worth trying for a tight bounding box: 0 and every hull edge laid level, reduced to
// [0, π/2) since a quarter turn only swaps width and height.
std::vector<double> CandidateTurns(std::span<const Vec2d> hull);

// Whether the hull, turned one of those ways, fits a width × height area either way round, with
// `slack` to spare for rounding.
bool FitsTurned(std::span<const Vec2d> hull, double width, double height, double slack = 0);

// How points sit best on a page: turned by `angle` (then by a quarter turn if `quarter`), they
// print at `scale` page units per unit of length. Every half degree and the direction of each
// hull edge are tried.
struct PageFit {
  double scale = 0;
  double angle = 0;
  bool quarter = false;
};
PageFit BestFit(std::span<const Vec2d> points, double pageWidth, double pageHeight);

// Whether the interiors of two simple polygons overlap; touching boundaries do not count.
bool Overlap(std::span<const Vec2d> a, std::span<const Vec2d> b);

// Whether two counter-clockwise convex polygons overlap by more than `touch`: no edge of either
// has all of the other on its outer side (within `touch`).
bool ConvexOverlap(std::span<const Vec2d> a, std::span<const Vec2d> b, double touch);

// Whether two segments cross at a point inside both (ends touching a line do not count).
bool SegmentsCross(Vec2d a, Vec2d b, Vec2d c, Vec2d d);

// The distance from p to the segment a-b.
double SegmentDistance(Vec2d p, Vec2d a, Vec2d b);

// Whether the point lies inside the polygon (points on its boundary may go either way).
bool Contains(std::span<const Vec2d> polygon, Vec2d p);

// The part of `polygon` (any simple polygon) inside the convex polygon `convex` (either turning
// sense); empty where they do not meet.
std::vector<Vec2d> ClipToConvex(std::span<const Vec2d> polygon, std::span<const Vec2d> convex);

// A point well inside the polygon for a label: its centroid, or for a shape that does not hold
// its centroid (a ring sector), the middle of the widest stretch inside on the centroid's level.
Vec2d LabelPoint(std::span<const Vec2d> polygon);

// The polygon pulled towards its centroid by `distance`, so that shared edges no longer touch.
std::vector<Vec2d> Shrunk(std::span<const Vec2d> polygon, double distance);

// The circumradius of a regular n-gon of unit edge; 0 for a single point (n = 1).
long double Circumradius(int n);

// Corner k of a regular n-gon of unit edge (or of `radius`, when given) about the z axis in the
// plane z, its corner 0 turned `turn` radians from the x axis, counter-clockwise from above.
Vec3 RingCorner(int n, long double turn, int k, long double z, long double radius = -1);

// The n corners of that ring, appended in order.
void AddRing(std::vector<Vec3>& points, int n, long double turn, long double z,
             long double radius = -1);

}  // namespace korvesta
