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
                  std::span<const GluedPair> pairs, double tabMm,
                  std::span<const std::vector<int>> runs) {
  const Leans leans = LeansOf(faces, outerLoops);
  std::vector<std::vector<std::vector<Mm>>> taken(outerLoops.size());  // faces and tabs per piece
  for (size_t f = 0; f < faces.size(); ++f) taken[pieceOfFace[f]].push_back(faces[f]);

  // Whether a tab, pulled in off its edge, would lie on what its piece already holds.
  auto blocked = [&](const std::vector<Mm>& clear, int face) {
    const auto& near = taken[pieceOfFace[face]];
    return std::any_of(near.begin(), near.end(),
                       [&](const std::vector<Mm>& p) { return Overlap(clear, p); });
  };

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
    if (blocked(clear, e.face)) return std::nullopt;
    taken[pieceOfFace[e.face]].push_back(std::move(clear));
    return tab;
  };

  // One tab along a chain of edges that follow each other round an outline: its outer side runs
  // parallel to them, mitred where they meet, its ends leaning as a single tab's do.
  auto tryRun = [&](const std::vector<EdgeRef>& chain, double depthShare) -> std::vector<Tab> {
    const size_t k = chain.size();
    std::vector<Mm> v(k + 1), u(k), out(k);
    double length = 0;
    for (size_t i = 0; i < k; ++i) {
      const EdgeRef e = chain[i];
      if (!leans.outer[e.face][e.edge]) return {};
      const auto& corners = faces[e.face];
      const Mm from = corners[e.edge], to = corners[(e.edge + 1) % corners.size()];
      if (i > 0 && Length(from - v[i]) > 1e-6) return {};
      v[i] = from;
      v[i + 1] = to;
      const double l = Length(to - from);
      if (!(l > 0)) return {};
      length += l;
      u[i] = (1 / l) * (to - from);
      out[i] = SignedArea(corners) >= 0 ? Mm{u[i].y, -u[i].x} : Mm{-u[i].y, u[i].x};
    }
    const double leanFrom = leans.at[chain.front().face][chain.front().edge][0];
    const double leanTo = leans.at[chain.back().face][chain.back().edge][1];
    const double least = LeastTabDepth(length, tabMm);
    double depth = std::min(depthShare * tabMm, 2 * length / 3 / (leanFrom + leanTo));
    if (depthShare == 0) depth = least;
    if (depth < least - 1e-9) return {};
    std::vector<Mm> o(k + 1);
    o[0] = v[0] + depth * (out[0] + leanFrom * u[0]);
    o[k] = v[k] + depth * (out[k - 1] - leanTo * u[k - 1]);
    for (size_t i = 1; i < k; ++i) {
      const double meet = 1 + Dot(out[i - 1], out[i]);
      if (meet < 0.5) return {};  // a corner too sharp for one tab round it
      o[i] = v[i] + (depth / meet) * (out[i - 1] + out[i]);
    }
    std::vector<Tab> tabs;
    std::vector<std::vector<Mm>> clear;
    for (size_t i = 0; i < k; ++i) {
      // Each stretch keeps its edge's direction, or the tab folds over itself.
      if (!(Dot(o[i + 1] - o[i], u[i]) > 1e-9)) return {};
      Tab tab{chain[i], {v[i], o[i], o[i + 1], v[i + 1]}, -1, i > 0};
      clear.push_back(Shrunk(tab.corners, kClearMm));
      tabs.push_back(tab);
    }
    for (size_t i = 0; i < k; ++i) {
      if (blocked(clear[i], chain.front().face)) return {};
      for (size_t j = i + 2; j < k; ++j) {
        if (Overlap(clear[i], clear[j])) return {};
      }
    }
    auto& near = taken[pieceOfFace[chain.front().face]];
    near.insert(near.end(), clear.begin(), clear.end());
    return tabs;
  };

  Glueing glueing;
  std::vector<char> done(pairs.size(), 0);
  for (const std::vector<int>& run : runs) {
    std::vector<EdgeRef> onA, onB;
    for (int p : run) onA.push_back(pairs[p].a);
    for (auto it = run.rbegin(); it != run.rend(); ++it) onB.push_back(pairs[*it].b);
    for (Shrink shrink : kShrinkSteps) {
      if (shrink.lean != 1) continue;  // a run's ends lean as its outline lets them
      std::vector<Tab> tabs = tryRun(onA, shrink.depth);
      bool reversed = false;
      if (tabs.empty()) {
        tabs = tryRun(onB, shrink.depth);
        reversed = true;
      }
      if (tabs.empty()) continue;
      for (size_t i = 0; i < tabs.size(); ++i) {
        tabs[i].pair = reversed ? run[run.size() - 1 - i] : run[i];
        done[tabs[i].pair] = 1;
        glueing.tabs.push_back(tabs[i]);
      }
      break;
    }
  }
  for (size_t p = 0; p < pairs.size(); ++p) {
    const GluedPair& pair = pairs[p];
    if (done[p]) continue;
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
