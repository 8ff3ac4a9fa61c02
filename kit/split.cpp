// Fitting a piece to the paper, and splitting it along folds into pieces that each fit.
#include <algorithm>
#include <cmath>
#include <limits>

#include "geometry/polygon.h"
#include "kit/layout.h"

namespace korvesta::kit::layout {
namespace {

// Rounding to spare when a piece fits its area.
constexpr double kSlack = 1e-7;

bool Connected(const Topology& topo, const Group& inGroup) {
  const auto first = std::find(inGroup.begin(), inGroup.end(), 1);
  if (first == inGroup.end()) return false;
  const SpanningTree tree = BreadthFirstTree(topo.graph, static_cast<int>(first - inGroup.begin()),
                                             [&](int face) { return inGroup[face] != 0; });
  return std::count_if(inGroup.begin(), inGroup.end(), [](char in) { return in != 0; }) ==
         static_cast<std::ptrdiff_t>(tree.order.size());
}

}  // namespace

std::vector<Mm> ReachOf(const Topology& topo, const Group& inGroup, double edgeMm, double tabMm) {
  std::vector<Mm> points;
  for (size_t f = 0; f < topo.faces.size(); ++f) {
    if (!inGroup[f]) continue;
    const auto& corners = topo.faces[f];
    for (Mm c : corners) points.push_back(edgeMm * c);
    for (size_t s = 0; s < topo.strokeFace.size(); ++s) {
      if (topo.strokeFace[s] != static_cast<int>(f)) continue;
      for (Mm p : topo.strokes[s]) points.push_back(edgeMm * p);
    }
    if (tabMm <= 0) continue;
    const double turning = SignedArea(corners);
    for (int k = 0; k < topo.Corners(static_cast<int>(f)); ++k) {
      EdgeRef e{static_cast<int>(f), k};
      bool tabbed =
          topo.graph.FoldAt(e) < 0 ? topo.glued[f][k] : !inGroup[topo.graph.Across(e).face];
      if (!tabbed) continue;
      double depth = std::min(tabMm, edgeMm * topo.EdgeLength(e) / 3);
      Tab tab = MakeTab(e, edgeMm * corners[k], edgeMm * corners[(k + 1) % corners.size()], turning,
                        {depth});
      points.push_back(tab.corners[1]);
      points.push_back(tab.corners[2]);
    }
  }
  return points;
}

bool Fits(const Topology& topo, const Group& inGroup, double edgeMm, double tabMm, Area area) {
  std::vector<Mm> reach = ReachOf(topo, inGroup, edgeMm, tabMm);
  return !reach.empty() &&
         FitsTurned(ConvexHull(std::move(reach)), area.width, area.height, kSlack);
}

int LargestWholeLength(const Topology& topo, const Group& inGroup, double tabMm, Area area) {
  // Without tabs the piece scales exactly, which bounds the length from above.
  std::vector<Mm> hull = ConvexHull(ReachOf(topo, inGroup, 1, 0));
  double upper = 0;
  auto ratio = [](double room, double size) {
    return size > 0 ? room / size : std::numeric_limits<double>::infinity();
  };
  for (double turn : CandidateTurns(hull)) {
    Extent e = ExtentAt(hull, turn);
    upper = std::max({upper, std::min(ratio(area.width, e.width), ratio(area.height, e.height)),
                      std::min(ratio(area.width, e.height), ratio(area.height, e.width))});
  }
  int low = 0, high = static_cast<int>(std::min(upper, 1e6));
  while (low < high) {
    int mid = low + (high - low + 1) / 2;
    if (Fits(topo, inGroup, mid, tabMm, area)) {
      low = mid;
    } else {
      high = mid - 1;
    }
  }
  return low;
}

int LargestWholeLengthOfEach(const Topology& topo, double tabMm, Area area) {
  const int faceCount = static_cast<int>(topo.faces.size());
  std::vector<char> seen(faceCount, 0);
  int largest = std::numeric_limits<int>::max();
  for (int root = 0; root < faceCount; ++root) {
    if (seen[root]) continue;
    const SpanningTree tree = BreadthFirstTree(topo.graph, root);
    Group group(faceCount, 0);
    for (int face : tree.order) seen[face] = group[face] = 1;
    largest = std::min(largest, LargestWholeLength(topo, group, tabMm, area));
  }
  return largest == std::numeric_limits<int>::max() ? 0 : largest;
}

namespace {

// Faces in breadth-first order along folds from `start`, then any the folds do not reach.
std::vector<int> BreadthFirst(const Topology& topo, int start) {
  SpanningTree tree = BreadthFirstTree(topo.graph, start);
  for (int f = 0; f < topo.graph.Faces(); ++f) GrowTree(topo.graph, f, tree);
  return tree.order;
}

// Grows each piece from the first face of `seeds` left over, breadth first along folds, while it
// fits.
std::vector<Group> Grow(const Topology& topo, std::span<const int> seeds, double edgeMm,
                        double tabMm, Area area) {
  const size_t n = topo.faces.size();
  std::vector<int> pieceOf(n, -1);
  std::vector<Group> groups;
  for (int seed : seeds) {
    if (pieceOf[seed] >= 0) continue;
    const int id = static_cast<int>(groups.size());
    Group group(n, 0);
    group[seed] = 1;
    pieceOf[seed] = id;
    BreadthFirstTree(topo.graph, seed, [&](int face) {
      if (pieceOf[face] >= 0) return false;
      group[face] = 1;
      if (Fits(topo, group, edgeMm, tabMm, area)) {
        pieceOf[face] = id;
        return true;
      }
      group[face] = 0;
      return false;
    });
    groups.push_back(std::move(group));
  }
  return groups;
}

}  // namespace

std::vector<Group> Split(const Topology& topo, double edgeMm, double tabMm, Area area) {
  Group all(topo.faces.size(), 1);
  if (Connected(topo, all) && Fits(topo, all, edgeMm, tabMm, area)) return {all};
  // Growing from the middle of the net can leave scraps all round; growing from its far edge
  // inwards often needs fewer pieces. Keep the better of the two.
  std::vector<int> fromFirst = BreadthFirst(topo, 0);
  std::vector<int> fromFar = BreadthFirst(topo, fromFirst.back());
  std::vector<Group> groups = Grow(topo, fromFirst, edgeMm, tabMm, area);
  std::vector<Group> other = Grow(topo, fromFar, edgeMm, tabMm, area);
  return other.size() < groups.size() ? other : groups;
}

}  // namespace korvesta::kit::layout
