// The polyhedron catalogue: its rows, each solid's construction, and the lookup by key.
#include "solids/polyhedra.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <memory>
#include <mutex>
#include <numbers>

#include "geometry/polygon.h"
#include "solids/dual.h"
#include "solids/johnson.h"

namespace korvesta {
namespace {

constexpr int kFewestSides = 3, kMostSides = 20;

enum class Recipe {
  kNamed,      // one of the 24 nets' solids, by its name there
  kDual,       // the canonical dual of another row
  kPrism,      // uniform: unit edges, square sides
  kAntiprism,  // uniform: unit edges, equilateral sides
  kJohnson,    // J1 ... J92, from their vertices
};

struct Row {
  Recipe recipe;
  std::string_view source;  // kNamed: the name among the 24 nets' solids
  int number = 0;           // kPrism, kAntiprism: the polygon's sides; kJohnson: its number
};

struct Catalogue {
  std::vector<PolyhedronInfo> infos;
  std::vector<Row> rows;
};

struct Uniform {
  std::string_view key, ja, source;
};

constexpr Uniform kPlatonic[] = {
    {"tetrahedron", "正四面体", "tetrahedron"},   {"cube", "立方体", "cube"},
    {"octahedron", "正八面体", "octahedron"},     {"dodecahedron", "正十二面体", "dodecahedron"},
    {"icosahedron", "正二十面体", "icosahedron"},
};

constexpr Uniform kArchimedean[] = {
    {"truncated-tetrahedron", "切頭四面体", "truncated tetrahedron"},
    {"truncated-cube", "切頭六面体", "truncated cube"},
    {"truncated-octahedron", "切頭八面体", "truncated octahedron"},
    {"truncated-dodecahedron", "切頭十二面体", "truncated dodecahedron"},
    {"truncated-icosahedron", "切頭二十面体", "truncated icosahedron"},
    {"cuboctahedron", "立方八面体", "cuboctahedron"},
    {"icosidodecahedron", "二十面十二面体", "icosidodecahedron"},
    {"rhombicuboctahedron", "小菱形立方八面体", "small rhombicuboctahedron"},
    {"truncated-cuboctahedron", "大菱形立方八面体", "great rhombicuboctahedron"},
    {"rhombicosidodecahedron", "小菱形二十面十二面体", "small rhombicosidodecahedron"},
    {"truncated-icosidodecahedron", "大菱形二十面十二面体", "great rhombicosidodecahedron"},
    {"snub-cube", "変形立方体", "snub cube"},
    {"snub-dodecahedron", "変形十二面体", "snub dodecahedron"},
};

struct Dual {
  std::string_view key, ja, of;
};

constexpr Dual kCatalan[] = {
    {"triakis-tetrahedron", "三方四面体", "truncated-tetrahedron"},
    {"rhombic-dodecahedron", "菱形十二面体", "cuboctahedron"},
    {"triakis-octahedron", "三方八面体", "truncated-cube"},
    {"tetrakis-hexahedron", "四方六面体", "truncated-octahedron"},
    {"deltoidal-icositetrahedron", "凧形二十四面体", "rhombicuboctahedron"},
    {"disdyakis-dodecahedron", "六方八面体", "truncated-cuboctahedron"},
    {"pentagonal-icositetrahedron", "五角二十四面体", "snub-cube"},
    {"rhombic-triacontahedron", "菱形三十面体", "icosidodecahedron"},
    {"triakis-icosahedron", "三方二十面体", "truncated-dodecahedron"},
    {"pentakis-dodecahedron", "五方十二面体", "truncated-icosahedron"},
    {"deltoidal-hexecontahedron", "凧形六十面体", "rhombicosidodecahedron"},
    {"disdyakis-triacontahedron", "六方二十面体", "truncated-icosidodecahedron"},
    {"pentagonal-hexecontahedron", "五角六十面体", "snub-dodecahedron"},
};

// The English adjective of an n-gon, n = 3 ... 20.
constexpr std::array<std::string_view, kMostSides - kFewestSides + 1> kGonal = {
    "triangular",    "square",         "pentagonal",     "hexagonal",     "heptagonal",
    "octagonal",     "enneagonal",     "decagonal",      "hendecagonal",  "dodecagonal",
    "tridecagonal",  "tetradecagonal", "pentadecagonal", "hexadecagonal", "heptadecagonal",
    "octadecagonal", "enneadecagonal", "icosagonal",
};

// A number below 100 in kanji, as in 五角柱 or 十二角柱.
std::string Kanji(int n) {
  static constexpr std::string_view kDigits[] = {"",   "一", "二", "三", "四",
                                                 "五", "六", "七", "八", "九"};
  std::string text;
  if (n >= 20) text += kDigits[n / 10];
  if (n >= 10) text += "十";
  text += kDigits[n % 10];
  return text;
}

// A family's pattern with its '#' replaced by the number of sides in words.
std::string Sides(std::string_view pattern, std::string_view sides) {
  std::string name(pattern);
  name.replace(name.find('#'), 1, sides);
  return name;
}

std::string Spaced(std::string_view key) {
  std::string name(key);
  std::replace(name.begin(), name.end(), '-', ' ');
  return name;
}

Catalogue MakeCatalogue() {
  Catalogue c;
  const auto add = [&c](PolyhedronInfo info, Row row) {
    c.infos.push_back(std::move(info));
    c.rows.push_back(row);
  };
  for (const Uniform& u : kPlatonic) {
    add({std::string(u.key), std::string(u.ja), Spaced(u.key), PolyhedronFamily::kPlatonic, {}},
        {Recipe::kNamed, u.source});
  }
  for (const Uniform& u : kArchimedean) {
    add({std::string(u.key), std::string(u.ja), Spaced(u.key), PolyhedronFamily::kArchimedean, {}},
        {Recipe::kNamed, u.source});
  }
  for (const Dual& d : kCatalan) {
    add({std::string(d.key), std::string(d.ja), Spaced(d.key), PolyhedronFamily::kCatalan,
         std::string(d.of)},
        {Recipe::kDual, {}, 0});
  }
  for (int n = 1; n <= kJohnsonCount; ++n) {
    const JohnsonName name = JohnsonNameOf(n);
    std::string key = std::to_string(n);
    key.insert(key.begin(), 'J');  // not "J" + ..., which GCC 12 warns about wrongly (-Wrestrict)
    add({std::move(key),
         std::string(name.ja),
         std::string(name.en),
         PolyhedronFamily::kJohnson,
         {}},
        {Recipe::kJohnson, {}, n});
  }
  struct Family {
    PolyhedronFamily family;
    std::string_view key, ja, en;  // '#' stands for the number of sides
    Recipe recipe;
    std::string_view dualOf;  // the key's stem of the primal, for the duals
  };
  // The uniform prisms and antiprisms are canonical already, so their polar duals are the
  // canonical bipyramids and trapezohedra: equal edges between points of one sphere have their
  // midpoints at one distance from its centre, and the symmetry centres those midpoints.
  static constexpr Family kFamilies[] = {
      {PolyhedronFamily::kPrism, "prism", "正#角柱", "# prism", Recipe::kPrism, ""},
      {PolyhedronFamily::kAntiprism, "antiprism", "正#角反柱", "# antiprism", Recipe::kAntiprism,
       ""},
      {PolyhedronFamily::kBipyramid, "bipyramid", "#角双錐", "canonical # bipyramid", Recipe::kDual,
       "prism"},
      {PolyhedronFamily::kTrapezohedron, "trapezohedron", "#角ねじれ双角錐", "# trapezohedron",
       Recipe::kDual, "antiprism"},
  };
  for (const Family& f : kFamilies) {
    for (int n = kFewestSides; n <= kMostSides; ++n) {
      const std::string number = std::to_string(n);
      add({std::string(f.key) + "-" + number, Sides(f.ja, Kanji(n)),
           Sides(f.en, kGonal[n - kFewestSides]), f.family,
           f.dualOf.empty() ? std::string() : std::string(f.dualOf) + "-" + number},
          {f.recipe, {}, n});
    }
  }
  return c;
}

const Catalogue& TheCatalogue() {
  static const Catalogue kCatalogue = MakeCatalogue();
  return kCatalogue;
}

int IndexOf(std::string_view key) {
  const auto& infos = TheCatalogue().infos;
  for (size_t i = 0; i < infos.size(); ++i) {
    if (infos[i].key == key) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace

const PolyhedronInfo* PolyhedronInfoOf(std::string_view key) {
  const int index = IndexOf(key);
  return index < 0 ? nullptr : &TheCatalogue().infos[static_cast<std::size_t>(index)];
}

namespace {

// Moves the centroid of the vertices to the origin.
void Centre(Solid& solid) {
  Vec3 centroid;
  for (const Vec3& v : solid.vertices) centroid = centroid + v;
  centroid = (1.0L / solid.vertices.size()) * centroid;
  for (Vec3& v : solid.vertices) v = v - centroid;
}

// Scales about the origin so that the longest edge is 1.
void ScaleLongestEdgeToOne(Solid& solid) {
  const long double longest = EdgeLengths(solid).longest;
  for (Vec3& v : solid.vertices) v = (1 / longest) * v;
}

Solid FromPoints(std::vector<Vec3> points) {
  Solid solid{{}, std::move(points), {}};
  Centre(solid);
  solid.faces = HullFaces(solid.vertices);
  return solid;
}

// The solid of a row; nullopt if its construction failed (no hull, or a dual without a midsphere).
std::optional<Solid> Build(int index) {
  const Catalogue& c = TheCatalogue();
  const Row& row = c.rows[index];
  Solid solid;
  switch (row.recipe) {
    case Recipe::kNamed: {
      const Solid* named = SolidNamed(row.source);
      if (named == nullptr) return std::nullopt;
      solid = *named;
      Centre(solid);
      break;
    }
    case Recipe::kDual: {
      // The primal's midsphere is about its centroid by symmetry, so the dual stays centred on it.
      const std::optional<Solid> primal = Build(IndexOf(c.infos[index].dualOf));
      std::optional<Solid> dual = primal ? CanonicalDual(*primal) : std::nullopt;
      if (!dual) return std::nullopt;
      solid = std::move(*dual);
      break;
    }
    case Recipe::kPrism: {
      std::vector<Vec3> points;
      AddRing(points, row.number, 0, 0.5L);
      AddRing(points, row.number, 0, -0.5L);
      solid = FromPoints(std::move(points));
      break;
    }
    case Recipe::kAntiprism: {
      // The side edge joins rings a chord of angle π/n apart: (2R sin(π/2n))² + height² = 1.
      const int n = row.number;
      const long double radius = 0.5L / std::sin(kPi / n),
                        chord = 2 * radius * std::sin(kPi / 2 / n);
      const long double half = std::sqrt(1 - chord * chord) / 2;
      std::vector<Vec3> points;
      AddRing(points, n, 0, half);
      AddRing(points, n, kPi / n, -half);
      solid = FromPoints(std::move(points));
      break;
    }
    case Recipe::kJohnson:
      solid = FromPoints(JohnsonVertices(row.number));
      break;
  }
  if (solid.faces.size() < 4) return std::nullopt;
  ScaleLongestEdgeToOne(solid);
  solid.name = c.infos[index].nameEn;
  return solid;
}

// Damerau's edit distance (adjacent transpositions count one), ignoring ASCII case.
int EditDistance(std::string_view a, std::string_view b) {
  const auto lower = [](char ch) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  };
  const size_t n = a.size(), m = b.size();
  std::vector<std::vector<int>> d(n + 1, std::vector<int>(m + 1));
  for (size_t i = 0; i <= n; ++i) d[i][0] = static_cast<int>(i);
  for (size_t j = 0; j <= m; ++j) d[0][j] = static_cast<int>(j);
  for (size_t i = 1; i <= n; ++i) {
    for (size_t j = 1; j <= m; ++j) {
      const int cost = lower(a[i - 1]) == lower(b[j - 1]) ? 0 : 1;
      d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + cost});
      if (i > 1 && j > 1 && lower(a[i - 1]) == lower(b[j - 2]) &&
          lower(a[i - 2]) == lower(b[j - 1])) {
        d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
      }
    }
  }
  return d[n][m];
}

}  // namespace

std::span<const PolyhedronInfo> Polyhedra() { return TheCatalogue().infos; }

std::optional<Solid> BuildPolyhedron(std::string_view key) {
  const int index = IndexOf(key);
  if (index < 0) return std::nullopt;
  return Build(index);
}

const Solid* FindPolyhedron(std::string_view key) {
  struct Slot {
    std::once_flag once;
    std::unique_ptr<const Solid> solid;
  };
  static const std::unique_ptr<Slot[]> kSlots =
      std::make_unique<Slot[]>(TheCatalogue().infos.size());
  const int index = IndexOf(key);
  if (index < 0) return nullptr;
  Slot& slot = kSlots[index];
  std::call_once(slot.once, [&] {
    if (std::optional<Solid> solid = Build(index)) {
      slot.solid = std::make_unique<const Solid>(std::move(*solid));
    }
  });
  return slot.solid.get();
}

std::vector<std::string> ClosestKeys(std::string_view key, int count) {
  std::vector<std::pair<int, const std::string*>> ranked;
  for (const PolyhedronInfo& info : Polyhedra()) {
    ranked.push_back({EditDistance(key, info.key), &info.key});
  }
  std::stable_sort(ranked.begin(), ranked.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<std::string> keys;
  for (const auto& [distance, name] : ranked) {
    if (static_cast<int>(keys.size()) >= count) break;
    keys.push_back(*name);
  }
  return keys;
}

}  // namespace korvesta
