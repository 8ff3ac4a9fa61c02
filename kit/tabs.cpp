// Glue tabs: one per glued pair, on whichever of its edges has room, shrunk where it must; a glue
// strip for a pair where neither edge has room for a tab worth gluing.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "geometry/polygon.h"
#include "kit/layout.h"

namespace korvesta::kit::layout {
namespace {

// A tab shallower than this (or than a third of its edge, on short edges) holds too little glue.
constexpr double kLeastTabMm = 2;
// Pulling a tab in by this much keeps the edge it shares with its face from counting as overlap.
constexpr double kClearMm = 1e-3;
// A tab that has no room shrinks step by step: shallower first, then narrower at its ends too.
// A depth of 0 stands for the least depth a tab may have.
struct Shrink {
  double depth;  // of the full depth
  double lean;   // times the corners' lean
};
constexpr Shrink kShrinkSteps[] = {{1, 1},    {0.75, 1}, {0.5, 1}, {0.5, 2},
                                   {0.35, 3}, {0, 1},    {0, 2},   {0, 3}};

// How far a tab's side must lean at an outline corner whose outside angle is `outside`: never
// steeper than 45°, and within half the angle so that the neighbouring edge keeps room too.
double LeanAt(double outside) {
  constexpr double kMostLean = 1e6;
  double half = outside / 2;
  if (half >= std::numbers::pi / 4) return 1;
  return half > 1 / kMostLean ? 1 / std::tan(half) : kMostLean;
}

// The leans at the start and end of every edge of an outer loop.
struct Leans {
  std::vector<std::vector<std::array<double, 2>>> at;  // per face edge
  std::vector<std::vector<bool>> outer;                // on an outer loop: may take a tab
};

Leans LeansOf(std::span<const std::vector<Mm>> faces,
              std::span<const std::vector<EdgeRef>> outerLoops) {
  Leans leans;
  for (const auto& face : faces) {
    leans.at.emplace_back(face.size(), std::array<double, 2>{1, 1});
    leans.outer.emplace_back(face.size(), false);
  }
  for (const auto& loop : outerLoops) {
    std::vector<Mm> corners, directions;
    for (EdgeRef e : loop) {
      const auto& face = faces[e.face];
      corners.push_back(face[e.edge]);
      directions.push_back(face[(e.edge + 1) % face.size()] - face[e.edge]);
    }
    const double sense = SignedArea(corners) < 0 ? -1 : 1;
    for (size_t i = 0; i < loop.size(); ++i) {
      const size_t next = (i + 1) % loop.size();
      Mm in = directions[i], out = directions[next];
      double turn = sense * std::atan2(Cross(in, out), Dot(in, out));
      double lean = LeanAt(std::numbers::pi + turn);
      leans.at[loop[i].face][loop[i].edge][1] = lean;
      leans.at[loop[next].face][loop[next].edge][0] = lean;
      leans.outer[loop[i].face][loop[i].edge] = true;
    }
  }
  return leans;
}

}  // namespace

Tab MakeTab(EdgeRef edge, Mm from, Mm to, double turning, TabShape shape) {
  Mm u = (1 / Length(to - from)) * (to - from);
  Mm out = turning >= 0 ? Mm{u.y, -u.x} : Mm{-u.y, u.x};
  return {edge,
          {from, from + shape.depth * (out + shape.leanFrom * u),
           to + shape.depth * (out - shape.leanTo * u), to}};
}

double LeastTabDepth(double edgeMm, double tabMm) {
  return std::min({tabMm, kLeastTabMm, edgeMm / 3});
}

Glueing PlaceTabs(std::span<const std::vector<Mm>> faces, std::span<const int> pieceOfFace,
                  std::span<const std::vector<EdgeRef>> outerLoops,
                  std::span<const GluedPair> pairs, double tabMm) {
  const Leans leans = LeansOf(faces, outerLoops);
  std::vector<std::vector<std::vector<Mm>>> taken(outerLoops.size());  // faces and tabs per piece
  for (size_t f = 0; f < faces.size(); ++f) taken[pieceOfFace[f]].push_back(faces[f]);

  auto tryEdge = [&](EdgeRef e, Shrink shrink) -> std::optional<Tab> {
    if (!leans.outer[e.face][e.edge]) return std::nullopt;
    const auto& corners = faces[e.face];
    Mm from = corners[e.edge], to = corners[(e.edge + 1) % corners.size()];
    const auto& leanAt = leans.at[e.face][e.edge];
    const double leanFrom = leanAt[0];
    const double leanTo = leanAt[1];
    // The sides take at most two thirds of the edge: at 45° that is a depth of a third.
    auto deepest = [&](double lean) {
      return std::min(tabMm, 2 * Length(to - from) / 3 / (lean * (leanFrom + leanTo)));
    };
    const double least = LeastTabDepth(Length(to - from), tabMm);
    double depth = std::min(shrink.depth * deepest(1), deepest(shrink.lean));
    if (shrink.depth == 0) depth = deepest(shrink.lean) >= least ? least : 0;
    if (depth < least - 1e-9) return std::nullopt;
    Tab tab = MakeTab(e, from, to, SignedArea(corners),
                      {depth, shrink.lean * leanFrom, shrink.lean * leanTo});
    std::vector<Mm> clear = Shrunk(tab.corners, kClearMm);
    auto& near = taken[pieceOfFace[e.face]];
    if (std::any_of(near.begin(), near.end(),
                    [&](const std::vector<Mm>& p) { return Overlap(clear, p); })) {
      return std::nullopt;
    }
    near.push_back(clear);
    return tab;
  };

  Glueing glueing;
  for (size_t p = 0; p < pairs.size(); ++p) {
    const GluedPair& pair = pairs[p];
    std::vector<EdgeRef> edges = pair.tabOrder;
    if (edges.empty()) {
      edges.push_back(pair.a);
      if (pair.kind == GlueKind::kSelf) edges.push_back(pair.b);
    }
    bool placed = false;
    for (Shrink shrink : kShrinkSteps) {
      if (pair.strip) break;
      for (EdgeRef e : edges) {
        if (auto tab = tryEdge(e, shrink)) {
          tab->pair = static_cast<int>(p);
          glueing.tabs.push_back(*tab);
          placed = true;
          break;
        }
      }
      if (placed) break;
    }
    if (!placed) glueing.strips.push_back(static_cast<int>(p));
  }
  return glueing;
}

}  // namespace korvesta::kit::layout
