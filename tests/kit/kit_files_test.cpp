// The kit's SVG and DXF files: true-size attributes, layers, plain paths, file naming, safe writes.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "kit/file_names.h"
#include "kit/sheet_walk.h"
#include "render/dxf.h"
#include "render/svg.h"
#include "tests/kit/kit_pieces.h"
#include "tests/scratch_dir.h"

namespace korvesta::kit {
namespace {

namespace fs = std::filesystem;
using korvesta::testing::SquareWithTab;

// 60 - 20·√3: the apex of an equilateral triangle of side 40 standing on y = 60.
constexpr double kApexY = 25.358983848622454;

// Two equilateral triangles of side 40 hinged on a valley fold, with one perforation dash.
PlacedPiece Rhombus() {
  PlacedPiece piece;
  piece.number = 2;
  // The faces share the edge from (140, 60) to (120, kApexY), which becomes the valley below; the
  // outline skips that shared edge and walks the four outer corners.
  piece.faces = {{{100, 60}, {140, 60}, {120, kApexY}}, {{140, 60}, {160, kApexY}, {120, kApexY}}};
  piece.outline = {{100, 60}, {140, 60}, {160, kApexY}, {120, kApexY}};
  piece.valley = {{{140, 60}, {120, kApexY}}};
  piece.cuts = {{{100, 100}, {105, 100}}};
  // The text holds &, < and >, so the SVG writer's escaping is exercised. It sits at (130, 50), 3
  // high, turned 90 degrees.
  piece.labels = {{"A&<2>", {130, 50}, 3, 90}};
  return piece;
}

Sheet A4(std::vector<PlacedPiece> pieces, int number = 1, int count = 1) {
  // A 210 by 297 mm sheet, numbered `number` of `count`; the defaults make it the only sheet.
  return Sheet{210, 297, number, count, std::move(pieces), {}};
}

// An element of the SVG with the attributes of it and of every element around it.
struct Element {
  std::string name;
  std::map<std::string, std::string> attributes;
  std::vector<std::map<std::string, std::string>> ancestors;  // outermost first
  // Looks only at ancestors, never at the element itself. So the <g id="cut"> layer is not
  // Within("cut"); only what it holds is.
  bool Within(const std::string& id) const {
    for (const auto& a : ancestors) {
      if (a.count("id") && a.at("id") == id) return true;
    }
    return false;
  }
};

// Enough of XML for what the writer emits: tags with double-quoted attributes.
std::vector<Element> Elements(const std::string& xml) {
  std::vector<Element> elements;
  // The attributes of each element still open, outermost first; every new element copies this
  // stack as its ancestors.
  std::vector<std::map<std::string, std::string>> open;
  // Jumps from '<' to '<', so text between tags, such as a label's escaped content, is never read
  // as markup.
  for (std::size_t at = xml.find('<'); at != std::string::npos; at = xml.find('<', at + 1)) {
    const std::size_t end = xml.find('>', at);
    std::string tag = xml.substr(at + 1, end - at - 1);
    // Skips the "<?xml ...?>" declaration, which neither opens nor closes anything.
    if (tag[0] == '?') continue;
    if (tag[0] == '/') {
      open.pop_back();
      continue;
    }
    // A self-closing element is recorded but never pushed, since nothing can nest inside it.
    const bool selfClosing = tag.back() == '/';
    if (selfClosing) tag.pop_back();
    Element element{tag.substr(0, tag.find_first_of(" \n")), {}, open};
    // Each `="` starts an attribute. Its name runs back to the last space, and its value runs to
    // the next quote. Setting eq to the value's end keeps the search from starting again inside a
    // value. Example: `path d="M 1 2" fill="none"` gives d = "M 1 2" and fill = "none".
    for (std::size_t eq = tag.find("=\""); eq != std::string::npos; eq = tag.find("=\"", eq + 1)) {
      const std::size_t nameStart = tag.rfind(' ', eq) + 1;
      const std::size_t valueEnd = tag.find('"', eq + 2);
      element.attributes[tag.substr(nameStart, eq - nameStart)] =
          tag.substr(eq + 2, valueEnd - eq - 2);
      eq = valueEnd;
    }
    if (!selfClosing) open.push_back(element.attributes);
    elements.push_back(std::move(element));
  }
  return elements;
}

// The points of "M x y L x y ... [Z]"; fails the test on anything else.
std::vector<Mm> PathPoints(const std::string& d, bool* closed) {
  std::istringstream in(d);
  std::vector<Mm> points;
  std::string command;
  *closed = false;
  while (in >> command) {
    // Z may only come last; anything after it is reported.
    EXPECT_FALSE(*closed) << "a command after Z in " << d;
    if (command == "Z") {
      *closed = true;
      continue;
    }
    // The first command must be M and every later one L, so relative or curve commands fail the
    // test.
    EXPECT_EQ(command, points.empty() ? "M" : "L") << d;
    std::string x, y;
    in >> x >> y;
    // Each coordinate may hold only digits, a minus sign and a dot, with at most three decimals:
    // "25.359" passes, "25.3590" and "1e-3" do not.
    for (const std::string& number : {x, y}) {
      const std::size_t dot = number.find('.');
      EXPECT_TRUE(number.find_first_not_of("-0123456789.") == std::string::npos &&
                  (dot == std::string::npos || number.size() - dot - 1 <= 3))
          << number << " in " << d;
    }
    points.push_back({std::stod(x), std::stod(y)});
  }
  return points;
}

void ExpectNear(const std::vector<Mm>& got, const std::vector<Mm>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < got.size(); ++i) {
    // 0.0005 is half of the third decimal, so a point written rounded to three places still
    // matches; kApexY is written as 25.359, which is off by about 0.000016.
    EXPECT_NEAR(got[i].x, want[i].x, 0.0005) << "point " << i;
    EXPECT_NEAR(got[i].y, want[i].y, 0.0005) << "point " << i;
  }
}

TEST(KitSvgTest, RootIsTheSheetInMillimetres) {
  struct Case {
    double width, height;
    std::string widthText, heightText, viewBox;
  } cases[] = {
      {210, 297, "210mm", "297mm", "0 0 210 297"},              // A4
      {420, 297, "420mm", "297mm", "0 0 420 297"},              // A3 landscape
      {215.9, 279.4, "215.9mm", "279.4mm", "0 0 215.9 279.4"},  // Letter: 8.5 x 11 inches
  };
  for (const Case& c : cases) {
    const std::string svg = SheetSvg(Sheet{c.width, c.height, 1, 1, {}, {}}, {});
    const std::vector<Element> elements = Elements(svg);
    ASSERT_FALSE(elements.empty());
    const auto& root = elements.front();
    EXPECT_EQ(root.name, "svg");
    // A size is written as it stands with "mm" after it: 215.9 gives "215.9mm", and 210 gives
    // "210mm" with no decimals.
    EXPECT_EQ(root.attributes.at("width"), c.widthText);
    EXPECT_EQ(root.attributes.at("height"), c.heightText);
    EXPECT_EQ(root.attributes.at("viewBox"), c.viewBox);
    EXPECT_EQ(root.attributes.at("xmlns"), "http://www.w3.org/2000/svg");
    // The inkscape namespace is declared so that the inkscape:groupmode and inkscape:label
    // attributes checked below are valid XML.
    EXPECT_EQ(root.attributes.at("xmlns:inkscape"), "http://www.inkscape.org/namespaces/inkscape");
  }
}

TEST(KitSvgTest, LayersHoldTheirLines) {
  const std::string svg = SheetSvg(A4({SquareWithTab(), Rhombus()}), {});
  // Layer id -> the id of the layer it sits in ("" at the top).
  std::map<std::string, std::string> layers;
  std::vector<std::vector<Mm>> closedCuts, openCuts, mountains, valleys;
  int labels = 0;
  for (const Element& e : Elements(svg)) {
    if (e.name == "g") {
      EXPECT_EQ(e.attributes.at("inkscape:groupmode"), "layer");
      EXPECT_EQ(e.attributes.at("inkscape:label"), e.attributes.at("id"));
      // The root svg is always the first ancestor, so a layer with only that ancestor is at the
      // top and maps to "".
      layers[e.attributes.at("id")] =
          e.ancestors.size() > 1 ? e.ancestors.back().at("id") : std::string();
    }
    if (e.name == "text") {
      EXPECT_TRUE(e.Within("print"));
      ++labels;
    }
    // Print content, the root and the cut and fold layer groups themselves are not inside cut or
    // fold, so they skip the path checks.
    if (!e.Within("cut") && !e.Within("fold")) continue;
    // Cutters read cut and fold paths as they stand: no transform anywhere on the way.
    EXPECT_EQ(e.attributes.count("transform"), 0u) << e.name;
    for (const auto& a : e.ancestors) EXPECT_EQ(a.count("transform"), 0u);
    if (e.name != "path") continue;
    bool closed = false;
    const std::vector<Mm> points = PathPoints(e.attributes.at("d"), &closed);
    EXPECT_EQ(e.attributes.at("fill"), "none");
    // In the cut layer, closed paths are piece outlines and open ones are perforation dashes such
    // as Rhombus's 5 mm cut.
    if (e.Within("cut")) {
      EXPECT_EQ(e.attributes.at("stroke"), "#000000");
      (closed ? closedCuts : openCuts).push_back(points);
    } else if (e.Within("mountain")) {
      EXPECT_EQ(e.attributes.at("stroke"), "#ff0000");
      mountains.push_back(points);
    } else {
      EXPECT_TRUE(e.Within("valley"));
      EXPECT_EQ(e.attributes.at("stroke"), "#0000ff");
      valleys.push_back(points);
    }
  }
  // Print, cut and fold sit at the top, while mountain and valley are nested in fold, so a cutter
  // can take or drop all folds together.
  EXPECT_EQ(
      layers,
      (std::map<std::string, std::string>{
          {"print", ""}, {"cut", ""}, {"fold", ""}, {"mountain", "fold"}, {"valley", "fold"}}));
  EXPECT_EQ(labels, 2);
  // One closed path per piece, its outline.
  ASSERT_EQ(closedCuts.size(), 2u);
  // Closed outlines come out in the order of the sheet's pieces.
  ExpectNear(closedCuts[0], SquareWithTab().outline);
  ExpectNear(closedCuts[1], Rhombus().outline);
  ASSERT_EQ(openCuts.size(), 1u);
  ExpectNear(openCuts[0], {{100, 100}, {105, 100}});
  ASSERT_EQ(mountains.size(), 1u);
  ExpectNear(mountains[0], {{20, 20}, {60, 20}});
  ASSERT_EQ(valleys.size(), 1u);
  ExpectNear(valleys[0], {{140, 60}, {120, kApexY}});
  // Three decimals at most: the apex is written rounded.
  EXPECT_NE(svg.find("M 140 60 L 120 25.359\""), std::string::npos);
}

TEST(KitSvgTest, LabelsAreEscapedTextCentredAndTurned) {
  // A title that needs escaping, with the print layer kept.
  const std::string svg = SheetSvg(A4({Rhombus()}), {"Cube <1> & more", true});
  EXPECT_NE(svg.find("<title>Cube &lt;1&gt; &amp; more</title>"), std::string::npos);
  EXPECT_NE(svg.find(">A&amp;&lt;2&gt;</text>"), std::string::npos) << svg;
  for (const Element& e : Elements(svg)) {
    if (e.name != "text") continue;
    // Counter-clockwise on a y-down page is a negative SVG rotation.
    EXPECT_EQ(e.attributes.at("transform"), "translate(130 50) rotate(-90)");
    EXPECT_EQ(e.attributes.at("text-anchor"), "middle");
  }
  // Without the print layer only what a cutter needs is left.
  const std::string cutterOnly = SheetSvg(A4({Rhombus()}), {"", false});
  // With the print layer off, the cutter-only file keeps the cut layer but has no print group and
  // no text.
  EXPECT_EQ(cutterOnly.find("id=\"print\""), std::string::npos);
  EXPECT_EQ(cutterOnly.find("<text"), std::string::npos);
  EXPECT_NE(cutterOnly.find("id=\"cut\""), std::string::npos);
}

// Gives each test a scratch directory, dir_, where the DXF files below are written.
class KitFileTest : public korvesta::testing::ScratchDirTest {
 protected:
};

// Writes down what the walk hands it, declining the layers it is told to.
class Recorder final : public SheetWriter {
 public:
  explicit Recorder(std::vector<SheetLayer> declined) : declined_(std::move(declined)) {}
  // The log reads "[" for a sheet, " L<layer>{" ... " }" for each accepted layer, then one token
  // per path, text or painted polygon, and " ]" at the end.
  void BeginSheet(const Sheet&) override { log += "["; }
  void EndSheet() override { log += " ]"; }
  // Returning false declines the layer; the rows below show the walk then emits nothing of it, its
  // nested layers included.
  bool BeginLayer(SheetLayer layer) override {
    if (std::find(declined_.begin(), declined_.end(), layer) != declined_.end()) return false;
    log.append(" L").append(std::to_string(static_cast<int>(layer))).append("{");
    return true;
  }
  void EndLayer() override { log += " }"; }
  // Logs the role number, then c or o for closed or open, then the point count. For example, "4c6"
  // is a closed outline of six points.
  void Path(LineRole role, std::span<const Mm> points, bool closed) override {
    log.append(" ").append(std::to_string(static_cast<int>(role)));
    log.append(closed ? "c" : "o").append(std::to_string(points.size()));
  }
  void Text(const Label& label) override { log.append(" T").append(label.text); }
  void Paint(std::span<const Mm> polygon, std::int32_t rgb, double bleedMm) override {
    char colour[16];
    std::snprintf(colour, sizeof colour, "#%06x", static_cast<unsigned>(rgb));
    log.append(" P").append(std::to_string(polygon.size())).append(colour);
    // The bleed is written only when positive, cut to three characters: std::to_string(0.5) is
    // "0.500000", which gives "0.5".
    if (bleedMm > 0) log.append("+").append(std::to_string(bleedMm).substr(0, 3));
  }
  std::string log;

 private:
  std::vector<SheetLayer> declined_;
};

// Layers: 0 colour, 1 print, 2 marks, 3 cut, 4 fold, 5 mountain, 6 valley. Roles: 0 tab, 1 face,
// 2 mountain, 3 valley, 4 outline, 5 cut stroke, 6 mark, 7 painted tab, 8 painted face; P is a
// painted polygon with its colour and bleed.
TEST(KitSheetWalk, OneOrderOfLayersForEveryFormat) {
  Sheet marked = A4({SquareWithTab(), Rhombus()});
  // One three-point mark; it shows up as the marks layer "L2{ 6c3 }", which a sheet without marks
  // never opens.
  marked.marks = {{{10, 10}, {15, 10}, {15, 15}}};
  PlacedPiece navy = SquareWithTab();
  // Colours bring in the colour layer L0 and turn the print layer's tab and face roles into
  // painted ones (7 and 8).
  navy.faceColours = {0x1a237e};
  navy.tabColours = {0xffffff};
  // Row 1 by the legend: print holds a tab, a face, a mountain and label "12"; cut holds one
  // six-point outline; fold holds its nested mountain and valley layers. Row 3 declines fold,
  // which drops mountain and valley with it. Row 4 declines valley alone, so fold keeps only
  // mountain. Row 5, with no pieces, still opens print, cut and fold, with each nested layer.
  const struct {
    Sheet sheet;
    std::vector<SheetLayer> declined;
    const char* log;
  } rows[] = {
      {A4({SquareWithTab()}), {}, "[ L1{ 0c4 1c4 2o2 T12 } L3{ 4c6 } L4{ L5{ 2o2 } L6{ } } ]"},
      {marked,
       {},
       "[ L1{ 0c4 1c4 2o2 T12 1c3 1c3 3o2 TA&<2> } L2{ 6c3 } L3{ 4c6 4c4 5o2 } L4{ L5{ 2o2 } "
       "L6{ 3o2 } } ]"},
      {marked,
       {SheetLayer::kFold},
       "[ L1{ 0c4 1c4 2o2 T12 1c3 1c3 3o2 TA&<2> } L2{ 6c3 } "
       "L3{ 4c6 4c4 5o2 } ]"},
      {marked,
       {SheetLayer::kPrint, SheetLayer::kMarks, SheetLayer::kValley},
       "[ L3{ 4c6 4c4 5o2 } L4{ L5{ 2o2 } } ]"},
      {A4({}), {}, "[ L1{ } L3{ } L4{ L5{ } L6{ } } ]"},
      {A4({navy}),
       {},
       "[ L0{ P4#1a237e+0.5 P4#ffffff P4#1a237e } L1{ 7c4 8c4 2o2 T12 } L3{ 4c6 } "
       "L4{ L5{ 2o2 } L6{ } } ]"},
  };
  for (const auto& row : rows) {
    Recorder recorder(row.declined);
    // Every output format is driven by WalkSheet, so one expected log per row fixes the order of
    // layers for all of them.
    WalkSheet(row.sheet, recorder);
    EXPECT_EQ(recorder.log, row.log);
  }
}

// Rows, in order: the extension is matched in any case and kept as typed; a missing extension gets
// the lower-case one of whenNone; a dot in a directory ("dir.v2") or a bare trailing dot counts as
// no extension; only the last extension counts ("kit.svg.pdf" is PDF); unknown extensions, a
// directory, "" and ".." give nothing.
TEST(KitFileName, TheExtensionGivesTheFormatInAnyCase) {
  const struct {
    const char* given;
    KitFormat whenNone;
    std::optional<KitFormat> format;
    const char* path;
  } rows[] = {
      {"kit.svg", KitFormat::kPdf, KitFormat::kSvg, "kit.svg"},
      {"kit.SVG", KitFormat::kPdf, KitFormat::kSvg, "kit.SVG"},
      {"kit.Pdf", KitFormat::kSvg, KitFormat::kPdf, "kit.Pdf"},
      {"dir/kit.DXF", KitFormat::kSvg, KitFormat::kDxf, "dir/kit.DXF"},
      {"kit", KitFormat::kSvg, KitFormat::kSvg, "kit.svg"},
      {"kit", KitFormat::kPdf, KitFormat::kPdf, "kit.pdf"},
      {"dir.v2/kit", KitFormat::kDxf, KitFormat::kDxf, "dir.v2/kit.dxf"},
      {"kit.", KitFormat::kSvg, KitFormat::kSvg, "kit.svg"},
      {"kit.svg.pdf", KitFormat::kSvg, KitFormat::kPdf, "kit.svg.pdf"},
      {"kit.png", KitFormat::kSvg, std::nullopt, ""},
      {"kit.svgz", KitFormat::kSvg, std::nullopt, ""},
      {"dir/", KitFormat::kSvg, std::nullopt, ""},
      {"", KitFormat::kSvg, std::nullopt, ""},
      {"..", KitFormat::kSvg, std::nullopt, ""},
  };
  for (const auto& row : rows) {
    const std::optional<KitFileName> name = KitFileNameOf(row.given, row.whenNone);
    // Stops at the first row whose acceptance differs, before *row.format could be read from an
    // empty optional.
    ASSERT_EQ(name.has_value(), row.format.has_value()) << row.given;
    if (!name) continue;
    EXPECT_EQ(name->format, *row.format) << row.given;
    EXPECT_EQ(name->path, row.path) << row.given;
  }
}

// One SVG sheet keeps the given name; more than one puts -1, -2, ... before the extension, keeping
// its case. PDF and DXF hold every sheet in one file.
TEST(KitFileName, OnlySvgSplitsIntoNumberedFiles) {
  const struct {
    KitFormat format;
    const char* path;
    std::size_t sheets;
    std::vector<std::string> paths;
  } rows[] = {
      {KitFormat::kSvg, "d/kit.svg", 1, {"d/kit.svg"}},
      {KitFormat::kSvg, "d/kit.SVG", 2, {"d/kit-1.SVG", "d/kit-2.SVG"}},
      {KitFormat::kPdf, "d/kit.pdf", 3, {"d/kit.pdf"}},
      {KitFormat::kDxf, "kit.dxf", 2, {"kit.dxf"}},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(KitFilePaths(KitFileName{row.format, row.path}, row.sheets), row.paths) << row.path;
  }
}

// Runs a shell command and returns what it printed, or nothing when it failed.
std::optional<std::string> Output(const std::string& command) {
  std::string out;
  // popen runs the command through the shell, so callers add "2>&1" to join its errors to its
  // output.
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return std::nullopt;
  char buffer[4096];
  // Reads until fread returns 0, at the end of output or on a read error.
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
  // A nonzero exit status also gives nothing, so a failed "import ezdxf" reads as ezdxf being
  // absent.
  return ::pclose(pipe) == 0 ? std::optional(out) : std::nullopt;
}

// Read back by ezdxf, a reader that shares nothing with dxflib.
constexpr const char* kEzdxfSummary = R"(
import sys, collections, ezdxf
doc = ezdxf.readfile(sys.argv[1])
print("units", doc.header.get("$INSUNITS"))
# ezdxf adds the Defpoints layer itself on loading.
print("layers", " ".join(sorted(l.dxf.name for l in doc.layers if l.dxf.name != "Defpoints")))
print("audit errors", len(doc.audit().errors))
msp = doc.modelspace()
counts = collections.Counter((e.dxftype(), e.dxf.layer) for e in msp)
for (kind, layer), n in sorted(counts.items()):
    print(kind, layer, n)
for p in msp.query("LWPOLYLINE"):
    xs = [v[0] for v in p.get_points()]
    ys = [v[1] for v in p.get_points()]
    print("outline closed=%s n=%d x=%g..%g y=%g..%g" % (p.closed, len(xs), min(xs), max(xs), min(ys), max(ys)))
for line in msp.query("LINE"):
    s, e = line.dxf.start, line.dxf.end
    print("line %s %g,%g %g,%g" % (line.dxf.layer, s.x, s.y, e.x, e.y))
)";

// The first Python that has ezdxf: the one on the PATH may be a private one without Debian's
// modules.
std::optional<std::string> PythonWithEzdxf() {
  for (const char* python : {"python3", "/usr/bin/python3"}) {
    // The bare import exits nonzero without the module, and Output then returns nothing.
    if (Output(std::string(python) + " -c 'import ezdxf' 2>&1")) return python;
  }
  return std::nullopt;
}

// A DXF file as its (group code, value) pairs, values without their padding.
std::vector<std::pair<int, std::string>> DxfGroups(const fs::path& path) {
  std::ifstream in(path);
  std::vector<std::pair<int, std::string>> groups;
  // A DXF file is lines in pairs, a group code and then its value; a trailing odd line is dropped.
  for (std::string code, value; std::getline(in, code) && std::getline(in, value);) {
    const auto trim = [](std::string text) {
      // Strips the padding of right-aligned codes and a \r from CRLF lines. On an all-space line,
      // find_last_not_of gives npos, npos + 1 is 0, and the line becomes empty.
      text.erase(0, text.find_first_not_of(" \r"));
      text.erase(text.find_last_not_of(" \r") + 1);
      return text;
    };
    groups.emplace_back(std::stoi(trim(code)), trim(value));
  }
  return groups;
}

TEST_F(KitFileTest, DxfIsTheSameEveryTimeAndItsDimensionStyleNamesTheTextStyle) {
  // A kit named "Kit" at 40 mm, whose one sheet is numbered 1 of 2.
  const Kit kit{"Kit", 40, {A4({SquareWithTab(), Rhombus()}, 1, 2)}};
  ASSERT_TRUE(WriteDxf(kit, (dir_ / "a.dxf").string()));
  ASSERT_TRUE(WriteDxf(kit, (dir_ / "b.dxf").string()));
  const auto a = DxfGroups(dir_ / "a.dxf");
  // Any value that changes between writes would make the two group lists differ here.
  EXPECT_EQ(a, DxfGroups(dir_ / "b.dxf"));
  // The STYLE record's handle (group 5) is what the DIMSTYLE record refers to (group 340).
  std::string record, styleHandle, dimStyleText;
  // record keeps the type named by the latest group-0 entry, so each 5 or 340 is read within the
  // record that holds it. If there are several STYLE records, the last handle wins.
  for (const auto& [code, value] : a) {
    if (code == 0) record = value;
    if (record == "STYLE" && code == 5) styleHandle = value;
    if (record == "DIMSTYLE" && code == 340) dimStyleText = value;
  }
  EXPECT_FALSE(styleHandle.empty());
  EXPECT_EQ(dimStyleText, styleHandle);
}

TEST_F(KitFileTest, DxfReadsBackInAnotherReader) {
  const auto python = PythonWithEzdxf();
  if (!python) {
    GTEST_SKIP() << "\n\n*** python3-ezdxf is missing: the DXF files were NOT checked. ***\n"
                    "*** Install it (tools/deps.sh) to run this test. ***\n";
  }
  // Two sheets, so the DXF must shift the second sheet's pieces to the right of the first.
  const Kit kit{"Kit", 40, {A4({SquareWithTab(), Rhombus()}, 1, 2), A4({SquareWithTab()}, 2, 2)}};
  const fs::path path = dir_ / "kit.dxf";
  ASSERT_TRUE(WriteDxf(kit, path.string()));
  std::ofstream(dir_ / "summary.py") << kEzdxfSummary;
  const auto summary =
      Output(*python + " '" + (dir_ / "summary.py").string() + "' '" + path.string() + "' 2>&1");
  ASSERT_TRUE(summary);
  // y flips (297 - y: the tab tips at 10 mm are at 287); the second sheet starts 210 + 20 mm to the
  // right. Each sheet's cuts come before its folds, layer by layer.
  EXPECT_EQ(*summary,
            "units 4\n"
            "layers 0 CUT MOUNTAIN VALLEY\n"
            "audit errors 0\n"
            "LINE CUT 1\n"
            "LINE MOUNTAIN 2\n"
            "LINE VALLEY 1\n"
            "LWPOLYLINE CUT 3\n"
            "outline closed=True n=6 x=20..60 y=237..287\n"
            "outline closed=True n=4 x=100..160 y=237..271.641\n"
            "outline closed=True n=6 x=250..290 y=237..287\n"
            "line CUT 100,197 105,197\n"
            "line MOUNTAIN 20,277 60,277\n"
            "line VALLEY 140,237 120,271.641\n"
            "line MOUNTAIN 250,277 290,277\n");
}

}  // namespace
}  // namespace korvesta::kit
