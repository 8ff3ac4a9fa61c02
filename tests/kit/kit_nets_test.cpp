// Every net's kit on A4 read back from the SVG a cutter and a printer get: one fold per edge of
// the solid, one closed cut per piece inside the margins, a tab of a useful depth or a glue strip
// on every seam, numbers that neither overlap nor touch a line, and perforations that hold.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "items/model.h"
#include "kit/kit.h"
#include "render/svg.h"
#include "solids/solid.h"
#include "subject/kit_source.h"
#include "tests/kit/kit_checks.h"
#include "tests/net_items.h"

namespace korvesta::kit {
namespace {

constexpr double kNear = 2e-3;  // the SVG keeps three decimals

// One attribute of an element's text.
std::string Attribute(std::string_view element, std::string_view name) {
  std::string key(1, ' ');
  key.append(name).append("=\"");
  const std::size_t at = element.find(key);
  if (at == std::string_view::npos) return "";
  const std::size_t from = at + key.size();
  return std::string(element.substr(from, element.find('"', from) - from));
}

struct Path {
  std::vector<Mm> points;
  bool closed = false;
  std::string fill;
};

Path Parse(const std::string& d, std::string fill) {
  Path path;
  path.fill = std::move(fill);
  std::size_t at = 0;
  while (at < d.size()) {
    const char command = d[at];
    if (command == 'Z') {
      path.closed = true;
      ++at;
    } else if (command == 'M' || command == 'L') {
      char* end = nullptr;
      const double x = std::strtod(d.c_str() + at + 1, &end);
      const double y = std::strtod(end, &end);
      path.points.push_back({x, y});
      at = static_cast<std::size_t>(end - d.c_str());
    } else {
      ++at;
    }
  }
  return path;
}

// The paths inside the layer with this id, down to the layer's end (layers nest one deep).
std::vector<Path> PathsIn(const std::string& svg, std::string_view id) {
  std::vector<Path> paths;
  const std::size_t start = svg.find("id=\"" + std::string(id) + "\"");
  if (start == std::string::npos) return paths;
  const std::size_t end = svg.find("</g>", start);
  for (std::size_t at = svg.find("<path", start); at < end; at = svg.find("<path", at + 1)) {
    const std::string_view element(svg.data() + at, svg.find("/>", at) - at);
    paths.push_back(Parse(Attribute(element, "d"), Attribute(element, "fill")));
  }
  return paths;
}

// A printed number's box on the page, from the font's own figures: in a sans-serif face such as
// DejaVu Sans, digits advance 1303/2048 em and stand 1493/2048 em; "P" advances 1235/2048 em,
// "." 651/2048 em.
struct Text {
  std::string text;
  double fontMm = 0;
  double rotateDeg = 0;
  std::array<Mm, 4> box;
};

std::vector<Text> TextsIn(const std::string& svg) {
  std::vector<Text> texts;
  for (std::size_t at = svg.find("<text"); at != std::string::npos;
       at = svg.find("<text", at + 1)) {
    const std::size_t close = svg.find('>', at);
    const std::string_view element(svg.data() + at, close - at);
    Text t;
    t.text = svg.substr(close + 1, svg.find("</text>", close) - close - 1);
    t.fontMm = std::strtod(Attribute(element, "font-size").c_str(), nullptr);
    const std::string transform = Attribute(element, "transform");
    Mm at0;
    std::sscanf(transform.c_str(), "translate(%lf %lf) rotate(%lf)", &at0.x, &at0.y, &t.rotateDeg);
    const double baseline = std::strtod(Attribute(element, "y").c_str(), nullptr);
    double width = 0;
    for (char c : t.text) width += (c == '.' ? 651.0 : c == 'P' ? 1235.0 : 1303.0) / 2048;
    width *= t.fontMm;
    const double top = baseline - 1493.0 / 2048 * t.fontMm;
    const double r = t.rotateDeg * std::acos(-1.0) / 180;
    auto place = [&](double x, double y) {
      return Mm{at0.x + x * std::cos(r) - y * std::sin(r),
                at0.y + x * std::sin(r) + y * std::cos(r)};
    };
    t.box = {place(-width / 2, top), place(width / 2, top), place(width / 2, baseline),
             place(-width / 2, baseline)};
    texts.push_back(std::move(t));
  }
  return texts;
}

Mm Minus(Mm a, Mm b) { return {a.x - b.x, a.y - b.y}; }
double CrossOf(Mm a, Mm b) { return a.x * b.y - a.y * b.x; }
double Distance(Mm a, Mm b) { return std::hypot(a.x - b.x, a.y - b.y); }

bool Crosses(Mm a, Mm b, Mm c, Mm d) {
  const double abc = CrossOf(Minus(b, a), Minus(c, a)), abd = CrossOf(Minus(b, a), Minus(d, a));
  const double cda = CrossOf(Minus(d, c), Minus(a, c)), cdb = CrossOf(Minus(d, c), Minus(b, c));
  return ((abc > 0) != (abd > 0)) && ((cda > 0) != (cdb > 0));
}

bool Inside(const std::vector<Mm>& polygon, Mm p) {
  bool in = false;
  for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    const Mm a = polygon[i], b = polygon[j];
    if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y)) in = !in;
  }
  return in;
}

// Whether two boxes overlap: no side of either parts them.
bool BoxesOverlap(const std::array<Mm, 4>& a, const std::array<Mm, 4>& b) {
  for (const auto* box : {&a, &b}) {
    for (std::size_t k = 0; k < 4; ++k) {
      const Mm edge = Minus((*box)[(k + 1) % 4], (*box)[k]);
      auto side = [&](Mm p) { return CrossOf(edge, Minus(p, (*box)[k])); };
      const double own = side((*box)[(k + 2) % 4]);
      const auto& other = box == &a ? b : a;
      if (std::all_of(other.begin(), other.end(), [&](Mm p) { return side(p) * own <= 0; }))
        return false;
    }
  }
  return true;
}

// How far the polygon reaches from the line through a and b.
double DepthFrom(const std::vector<Mm>& polygon, Mm a, Mm b) {
  double deepest = 0;
  for (Mm p : polygon)
    deepest = std::max(deepest, std::abs(CrossOf(Minus(b, a), Minus(p, a))) / Distance(a, b));
  return deepest;
}

bool HasSide(const std::vector<Mm>& polygon, Mm a, Mm b) {
  for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    if ((Distance(polygon[j], a) < kNear && Distance(polygon[i], b) < kNear) ||
        (Distance(polygon[j], b) < kNear && Distance(polygon[i], a) < kNear)) {
      return true;
    }
  }
  return false;
}

int SolidEdges(int type) {
  int corners = 0;
  for (const auto& face : SolidOf(type)->faces) corners += static_cast<int>(face.size());
  return corners / 2;
}

struct Counted {
  int folds = 0;
  int cuts = 0;
  int faces = 0;
  int strips = 0;  // folds with glue on both sides
  int labels = 0;
  int overlaps = 0;  // numbers over numbers or over lines
  double leastTabMm = 1e9;
  double leastFontMm = 1e9;
};

// Reads every sheet's SVG back and checks what a maker needs of it.
Counted ReadBack(const Kit& kit) {
  Counted counted;
  for (const Sheet& sheet : kit.sheets) {
    const std::string svg = SheetSvg(sheet, {});
    std::vector<Path> faces, glue, lines;
    for (Path& path : PathsIn(svg, "print")) {
      if (path.fill == "#ffffff") faces.push_back(path);
      if (path.fill != "none" && path.fill != "#ffffff") glue.push_back(path);
      lines.push_back(std::move(path));
    }
    counted.faces += static_cast<int>(faces.size());
    std::vector<Path> folds = PathsIn(svg, "mountain");
    for (Path& path : PathsIn(svg, "valley")) folds.push_back(std::move(path));
    for (const Path& fold : folds) {
      ++counted.folds;
      EXPECT_EQ(fold.points.size(), 2u);
      if (fold.points.size() != 2) continue;
      const Mm a = fold.points[0], b = fold.points[1];
      const double length = Distance(a, b);
      EXPECT_NEAR(length, kit.edgeMm, 0.05);
      int faceSides = 0, glueSides = 0;
      for (const Path& face : faces) faceSides += HasSide(face.points, a, b);
      for (const Path& g : glue) {
        if (!HasSide(g.points, a, b)) continue;
        ++glueSides;
        const double depth = DepthFrom(g.points, a, b);
        counted.leastTabMm = std::min(counted.leastTabMm, depth);
        EXPECT_GE(depth, std::min(2.0, length / 3) - kNear) << "a tab too shallow to glue";
      }
      // A fold inside a piece, a tab's base, or a glue strip's middle: never a seam without glue.
      EXPECT_EQ(faceSides + glueSides, 2) << a.x << ", " << a.y;
      if (glueSides == 2) ++counted.strips;
    }
    for (const Path& cut : PathsIn(svg, "cut")) {
      ++counted.cuts;
      EXPECT_TRUE(cut.closed);
      for (const Mm& p : cut.points) {
        EXPECT_GE(p.x, kMarginMm - 1e-3);
        EXPECT_GE(p.y, kMarginMm - 1e-3);
        EXPECT_LE(p.x, sheet.widthMm - kMarginMm + 1e-3);
        EXPECT_LE(p.y, sheet.heightMm - kMarginMm + 1e-3);
      }
      lines.push_back(cut);
    }

    const std::vector<Text> texts = TextsIn(svg);
    for (std::size_t i = 0; i < texts.size(); ++i) {
      const Text& t = texts[i];
      ++counted.labels;
      counted.leastFontMm = std::min(counted.leastFontMm, t.fontMm);
      EXPECT_GE(t.fontMm, 2 - 1e-3) << t.text;
      if (t.text.starts_with("P")) {
        EXPECT_EQ(t.rotateDeg, 0) << t.text << " stands upright";
      }
      bool clear = true;
      for (std::size_t j = i + 1; j < texts.size(); ++j) {
        if (BoxesOverlap(t.box, texts[j].box)) {
          clear = false;
          ADD_FAILURE() << t.text << " overlaps " << texts[j].text;
        }
      }
      for (const Path& line : lines) {
        const std::size_t n = line.points.size();
        for (std::size_t k = 0; k + 1 < n + (line.closed ? 1 : 0); ++k) {
          for (std::size_t s = 0; s < 4; ++s) {
            if (Crosses(line.points[k], line.points[(k + 1) % n], t.box[s], t.box[(s + 1) % 4])) {
              clear = false;
            }
          }
        }
      }
      // On a face, or on a tab or glue strip where the face had no room.
      auto holds = [&](const Path& polygon) {
        return std::all_of(t.box.begin(), t.box.end(),
                           [&](Mm p) { return Inside(polygon.points, p); });
      };
      const bool onFace = std::any_of(faces.begin(), faces.end(), holds) ||
                          std::any_of(glue.begin(), glue.end(), holds);
      if (!clear || !onFace) {
        ++counted.overlaps;
        ADD_FAILURE() << t.text << " at " << t.box[0].x << ", " << t.box[0].y
                      << (onFace ? " touches a line" : " is not on a face");
      }
    }
  }
  return counted;
}

struct Case {
  const char* name;
  double edgeMm;  // 0: the default
  int copies;     // 0: what one model needs
};
constexpr Case kCases[] = {
    {"default size", 0, 0}, {"30 mm", 30, 0}, {"two copies", 0, 2}, {"8 mm", 8, 0}};

TEST(NetKits, EverySeamGluesAndEveryNumberReads) {
  for (const Case& c : kCases) {
    int split = 0, strips = 0, labels = 0, overlaps = 0;
    double leastTab = 1e9, leastFont = 1e9;
    for (int type : testing::NetItems()) {
      SCOPED_TRACE(::testing::Message() << "item " << type << ", " << c.name);
      const auto source = KitSourceOf(static_cast<NetType>(type));
      ASSERT_TRUE(source.has_value());
      KitOptions options;
      options.edgeMm = c.edgeMm;
      options.copies = c.copies;
      const KitResult result = LayOutKit(*source, options);
      ASSERT_TRUE(result.ok) << Describe(result.problem);
      if (c.edgeMm != 0) {
        EXPECT_EQ(result.kit.edgeMm, c.edgeMm);
      }
      const int copies = std::max(1, c.copies);
      const Counted counted = ReadBack(result.kit);
      // Inner folds, tab bases and glue strips' middles together: each edge of the solid once.
      EXPECT_EQ(counted.folds, copies * SolidEdges(type));
      EXPECT_EQ(counted.faces, copies * static_cast<int>(source->piece.faces.size()));
      const int pieces = counted.cuts - counted.strips;
      if (c.edgeMm == 0) {
        EXPECT_EQ(pieces, copies) << "the default size keeps the net whole";
      }
      if (c.edgeMm == 30 && pieces > 1) ++split;
      strips += counted.strips;
      labels += counted.labels;
      overlaps += counted.overlaps;
      leastTab = std::min(leastTab, counted.leastTabMm);
      leastFont = std::min(leastFont, counted.leastFontMm);
      if (counted.strips > 0)
        std::printf("  item %d, %s: %d glue strips\n", type, c.name, counted.strips / copies);
    }
    std::printf(
        "%s: least tab %.2f mm, least font %.2f mm, %d glue strips, %d of %d numbers "
        "over another or a line\n",
        c.name, leastTab, leastFont, strips, overlaps, labels);
    // At 30 mm on A4 the larger nets no longer fit in one piece.
    if (c.edgeMm == 30) {
      EXPECT_GE(split, 8);
    }
  }
}

// One model of a kaleidoscope item is all its parts: the 120 triangles of item 21's ball
// (the icosahedron's 20 faces split six ways), twice that for two models.
TEST(PartKits, OneModelBringsEveryPart) {
  const auto source = KitSourceOf(static_cast<NetType>(21));
  ASSERT_TRUE(source.has_value());
  for (int models : {1, 2}) {
    KitOptions options;
    options.edgeMm = 20;
    options.copies = models;
    const KitResult result = LayOutKit(*source, options);
    ASSERT_TRUE(result.ok) << Describe(result.problem);
    EXPECT_EQ(NumberedPieces(result.kit), 120 * models);
  }
}

// Without tabs only the folds inside each piece remain, and the cuts are the bare pieces.
TEST(NetKits, BarePiecesHaveOnlyTheirInnerFolds) {
  for (int type : testing::NetItems()) {
    SCOPED_TRACE(::testing::Message() << "item " << type);
    KitOptions options;
    options.edgeMm = 30;
    options.tabs = false;
    const KitResult bare = LayOutKit(*KitSourceOf(static_cast<NetType>(type)), options);
    ASSERT_TRUE(bare.ok) << Describe(bare.problem);
    int folds = 0, faces = 0, pieces = 0;
    for (const Sheet& sheet : bare.kit.sheets) {
      const std::string svg = SheetSvg(sheet, {});
      folds += static_cast<int>(PathsIn(svg, "mountain").size() + PathsIn(svg, "valley").size());
      pieces += static_cast<int>(PathsIn(svg, "cut").size());
      for (const Path& path : PathsIn(svg, "print")) faces += path.fill == "#ffffff";
      for (const Path& path : PathsIn(svg, "print")) EXPECT_NE(path.fill, "#d9d9d9");
    }
    EXPECT_EQ(folds, faces - pieces);
  }
}

// Perforated, every fold (inside a piece, at a tab's base, down a glue strip) keeps at least two
// cuts lying on it and no fold line of its own.
TEST(NetKits, PerforationCutsEveryFoldTwice) {
  for (double edgeMm : {0.0, 8.0}) {
    for (int type : testing::NetItems()) {
      SCOPED_TRACE(::testing::Message() << "item " << type << " at " << edgeMm << " mm");
      KitOptions options;
      options.edgeMm = edgeMm;
      options.perforate = true;
      const KitResult result = LayOutKit(*KitSourceOf(static_cast<NetType>(type)), options);
      ASSERT_TRUE(result.ok) << Describe(result.problem);
      for (const Sheet& sheet : result.kit.sheets) {
        const std::string svg = SheetSvg(sheet, {});
        EXPECT_TRUE(PathsIn(svg, "mountain").empty());
        EXPECT_TRUE(PathsIn(svg, "valley").empty());
        std::vector<Path> shapes;
        for (Path& path : PathsIn(svg, "print")) {
          if (path.closed) shapes.push_back(std::move(path));
        }
        std::vector<Path> dashes;
        for (Path& path : PathsIn(svg, "cut")) {
          if (!path.closed) dashes.push_back(std::move(path));
        }
        // The folds: the sides as long as an edge that two printed shapes share.
        int folds = 0;
        for (std::size_t i = 0; i < shapes.size(); ++i) {
          const auto& p = shapes[i].points;
          for (std::size_t k = 0; k < p.size(); ++k) {
            const Mm a = p[k], b = p[(k + 1) % p.size()];
            bool shared = false;
            for (std::size_t j = i + 1; j < shapes.size() && !shared; ++j) {
              shared = HasSide(shapes[j].points, a, b);
            }
            // Two tabs at a square outside corner share a slanted side, which is no fold.
            if (!shared || std::abs(Distance(a, b) - result.kit.edgeMm) > 0.05) continue;
            ++folds;
            int on = 0;
            for (const Path& dash : dashes) {
              auto onLine = [&](Mm q) {
                return std::abs(CrossOf(Minus(b, a), Minus(q, a))) / Distance(a, b) < kNear &&
                       Distance(q, a) + Distance(q, b) < Distance(a, b) + kNear;
              };
              on += dash.points.size() == 2 && onLine(dash.points[0]) && onLine(dash.points[1]);
            }
            EXPECT_GE(on, 2) << "a fold of " << Distance(a, b) << " mm";
          }
        }
        EXPECT_GT(folds, 0);
      }
    }
  }
}

}  // namespace
}  // namespace korvesta::kit
