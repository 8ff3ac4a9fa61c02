// Colours on a kit's faces: kinds by congruence, neighbours by a bounded colouring search.
#include "kit/colours.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numeric>
#include <set>
#include <string_view>

namespace korvesta::kit {
namespace {

constexpr std::array<std::pair<Colouring, std::string_view>, 4> kNames{{
    {Colouring::kNone, "none"},
    {Colouring::kFile, "file"},
    {Colouring::kKinds, "kinds"},
    {Colouring::kNeighbours, "neighbours"},
}};

// Greys (0.299 R + 0.587 G + 0.114 B) of 226, 188, 149, 126, then 217, 181, 137, 190: light
// enough for black lines and digits, apart enough to tell in grey.
constexpr Rgb kPalette[] = {0xffe680, 0x8ec9f0, 0xe07a5f, 0x4f9a6b,
                            0xd9e88c, 0xc3a6e0, 0x7a86c2, 0xf6b26b};

// A face's shape up to turning and mirroring: its sides and corner angles, rounded far below
// anything a solid's faces differ by, read from the corner that gives the least sequence.
std::vector<long long> ShapeKey(const ModelFace& face) {
  const auto& c = face.corners;
  const size_t n = c.size();
  std::vector<std::array<long long, 2>> sides(n);
  for (size_t i = 0; i < n; ++i) {
    const Vec2 prev = c[(i + n - 1) % n], at = c[i], next = c[(i + 1) % n];
    const long double ux = at.x - prev.x, uy = at.y - prev.y;
    const long double vx = next.x - at.x, vy = next.y - at.y;
    const long double turn = std::atan2(ux * vy - uy * vx, ux * vx + uy * vy);
    sides[i] = {std::llround(std::hypot(vx, vy) * 1e6L), std::llround(turn * 1e6L)};
  }
  std::vector<long long> best;
  for (int mirror = 0; mirror < 2; ++mirror) {
    for (size_t start = 0; start < n; ++start) {
      std::vector<long long> key;
      for (size_t k = 0; k < n; ++k) {
        // Mirrored, the sides run the other way: side i - 1 follows corner i.
        const size_t i = mirror ? (start + n - k) % n : (start + k) % n;
        const size_t side = mirror ? (i + n - 1) % n : i;
        // The mirror image walked backwards turns as the face does at each corner.
        key.push_back(sides[i][1]);
        key.push_back(sides[side][0]);
      }
      if (best.empty() || key < best) best = std::move(key);
    }
  }
  return best;
}

using Graph = std::vector<std::vector<int>>;

// Faces of the solid that share an edge: the folds and the glued pairs of the piece.
Graph NeighbourGraph(const Piece& piece) {
  std::vector<std::set<int>> sets(piece.faces.size());
  auto join = [&](EdgeRef a, EdgeRef b) {
    const int n = static_cast<int>(piece.faces.size());
    if (a.face < 0 || b.face < 0 || a.face >= n || b.face >= n || a.face == b.face) return;
    if (piece.faces[a.face].flap || piece.faces[b.face].flap) return;
    sets[a.face].insert(b.face);
    sets[b.face].insert(a.face);
  };
  for (const Fold& fold : piece.folds) join(fold.a, fold.b);
  for (const Glue& glue : piece.glues) {
    if (glue.kind == GlueKind::kSelf) join(glue.a, glue.b);
  }
  Graph graph(sets.size());
  for (size_t f = 0; f < sets.size(); ++f) graph[f].assign(sets[f].begin(), sets[f].end());
  return graph;
}

// The faces `start` reaches, in breadth-first order; each is marked seen.
std::vector<int> Breadth(const Graph& graph, int start, std::vector<char>& seen) {
  std::vector<int> order{start};
  seen[start] = 1;
  for (size_t i = 0; i < order.size(); ++i) {
    for (int g : graph[order[i]]) {
      if (!seen[g]) {
        seen[g] = 1;
        order.push_back(g);
      }
    }
  }
  return order;
}

// The faces of one connected part in breadth-first order from its busiest face, so that each
// face after the first meets one already coloured and a wrong choice shows early.
std::vector<int> PartOrder(const Graph& graph, int start, std::vector<char>& seen) {
  const std::vector<int> part = Breadth(graph, start, seen);
  const int busiest = *std::max_element(
      part.begin(), part.end(), [&](int a, int b) { return graph[a].size() < graph[b].size(); });
  for (int f : part) seen[f] = 0;
  return Breadth(graph, busiest, seen);
}

bool Free(const Graph& graph, const std::vector<int>& colour, int face, int c) {
  return std::none_of(graph[face].begin(), graph[face].end(),
                      [&](int g) { return colour[g] == c; });
}

// Each face the least colour its coloured neighbours leave.
int Greedy(const Graph& graph, const std::vector<int>& order, std::vector<int>& colour) {
  int used = 0;
  for (int f : order) {
    int c = 0;
    while (!Free(graph, colour, f, c)) ++c;
    colour[f] = c;
    used = std::max(used, c + 1);
  }
  return used;
}

// Backtracking over the order with `k` colours, a new colour only ever the next unused one;
// false when none exists or the search ran out of `steps`.
bool Search(const Graph& graph, const std::vector<int>& order, int k, long steps,
            std::vector<int>& colour) {
  std::vector<int> trial(colour);
  for (int f : order) trial[f] = -1;
  std::vector<int> usedBefore(order.size() + 1, 0);  // colours in use before position i
  size_t i = 0;
  int next = 0;  // the first colour to try at position i
  while (i < order.size()) {
    if (--steps < 0) return false;
    const int f = order[i];
    const int most = std::min(k, usedBefore[i] + 1);
    int c = next;
    while (c < most && !Free(graph, trial, f, c)) ++c;
    if (c < most) {
      trial[f] = c;
      usedBefore[i + 1] = std::max(usedBefore[i], c + 1);
      ++i;
      next = 0;
      continue;
    }
    if (i == 0) return false;
    --i;
    next = trial[order[i]] + 1;
    trial[order[i]] = -1;
  }
  colour = std::move(trial);
  return true;
}

// Enough for every solid of the catalogue many times over; a large mesh keeps what the greedy
// colouring found when the search runs out.
constexpr long kSearchSteps = 200'000;

std::vector<Rgb> FromIndices(const Piece& piece, const std::vector<int>& index) {
  const auto palette = Palette();
  std::vector<Rgb> colours(piece.faces.size(), kNoColour);
  for (size_t f = 0; f < colours.size(); ++f) {
    if (!piece.faces[f].flap && index[f] >= 0) colours[f] = palette[index[f] % palette.size()];
  }
  return colours;
}

// sRGB's relative luminance.
double Luminance(Rgb rgb) {
  auto channel = [rgb](int shift) {
    const double v = ((rgb >> shift) & 0xff) / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(16) + 0.7152 * channel(8) + 0.0722 * channel(0);
}

}  // namespace

std::string_view NameOf(Colouring colouring) {
  for (const auto& [value, name] : kNames) {
    if (value == colouring) return name;
  }
  return kNames[0].second;
}

std::optional<Colouring> ColouringNamed(std::string_view name) {
  for (const auto& [value, known] : kNames) {
    if (known == name) return value;
  }
  return std::nullopt;
}

std::span<const Rgb> Palette() { return kPalette; }

std::vector<Rgb> KindColours(const Piece& piece) {
  std::map<std::vector<long long>, int> kinds;
  std::vector<int> index(piece.faces.size(), -1);
  for (size_t f = 0; f < piece.faces.size(); ++f) {
    if (piece.faces[f].flap) continue;
    const auto [at, added] =
        kinds.emplace(ShapeKey(piece.faces[f]), static_cast<int>(kinds.size()));
    index[f] = at->second;
  }
  return FromIndices(piece, index);
}

std::vector<Rgb> NeighbourColours(const Piece& piece) {
  const Graph graph = NeighbourGraph(piece);
  std::vector<int> colour(graph.size(), -1);
  std::vector<char> seen(graph.size(), 0);
  for (size_t f = 0; f < graph.size(); ++f) {
    if (seen[f] || piece.faces[f].flap) continue;
    const std::vector<int> order = PartOrder(graph, static_cast<int>(f), seen);
    const int greedy = Greedy(graph, order, colour);
    for (int k = 2; k < greedy; ++k) {
      if (Search(graph, order, k, kSearchSteps, colour)) break;
    }
  }
  return FromIndices(piece, colour);
}

std::vector<Rgb> FaceColours(const Piece& piece, Colouring colouring,
                             std::span<const Rgb> fileColours) {
  switch (colouring) {
    case Colouring::kNone:
      break;
    case Colouring::kFile:
      if (fileColours.size() == piece.faces.size() &&
          std::any_of(fileColours.begin(), fileColours.end(),
                      [](Rgb c) { return c != kNoColour; })) {
        return {fileColours.begin(), fileColours.end()};
      }
      break;
    case Colouring::kKinds:
      return KindColours(piece);
    case Colouring::kNeighbours:
      return NeighbourColours(piece);
  }
  return {};
}

Rgb TextColourOn(Rgb background) {
  if (background == kNoColour) return 0x000000;
  const double l = Luminance(background);
  // Contrast ratios against black and against white.
  return (l + 0.05) / 0.05 >= 1.05 / (l + 0.05) ? 0x000000 : kWhite;
}

}  // namespace korvesta::kit
