// korvesta-render end to end: traces, exit statuses and files that open and show the drawing.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <QImage>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/scratch_dir.h"

namespace {

// One run of the program: its exit status (-1 if it did not exit normally), then everything it
// wrote to standard output and to standard error.
struct Result {
  int code;
  std::string out;
  std::string err;
};

// Wraps the argument in single quotes for the shell. Each quote inside becomes '\'', which closes
// the quoting, adds an escaped quote and reopens it. For example it's becomes 'it'\''s'.
std::string Quote(const std::string& arg) {
  std::string quoted = "'";
  for (char c : arg) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// The whole file as bytes. A file that cannot be opened gives an empty string.
std::string Slurp(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class RenderTest : public korvesta::testing::ScratchDirTest {
 protected:
  // `env` goes before the command, e.g. "env -u XDG_RUNTIME_DIR".
  Result Run(const std::vector<std::string>& args, const std::string& env = "") {
    // The command is built as shell text, so every piece except `env` is quoted.
    std::string command = env.empty() ? "" : env + " ";
    command += Quote(KORVESTA_RENDER);
    for (const std::string& a : args) command.append(" ").append(Quote(a));
    const auto out = dir_ / "stdout";
    const auto err = dir_ / "stderr";
    // Both streams go to files in the scratch directory. That is why every listing expected below
    // includes "stderr" and "stdout".
    command.append(" >").append(Quote(out)).append(" 2>").append(Quote(err));
    // std::system returns a wait status, not the exit code; WIFEXITED and WEXITSTATUS decode it.
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Slurp(out), Slurp(err)};
  }

  // A usage error: exit status 2 and one line naming what was wrong.
  struct BadUsage {
    std::vector<std::string> args;
    std::string err;
  };
  // Each case must exit 2, mention its text in standard error, and write exactly one line there.
  void ExpectUsageErrors(std::initializer_list<BadUsage> cases) {
    for (const BadUsage& c : cases) {
      const Result r = Run(c.args);
      EXPECT_EQ(r.code, 2) << r.err;
      EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
      EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
  }
};

TEST_F(RenderTest, TraceOfTheTetrahedronOnTheDefaultTarget) {
  const Result r = Run({"--item", "tetraClick"});
  EXPECT_EQ(r.code, 0);
  // The prefix is compared up to where the second polygon begins, "polygon 183 204". That covers
  // the clearing rectangle of the default 530 x 404 target, the status line and the first face.
  EXPECT_EQ(r.out.substr(0, r.out.find("polygon 183 204")),
            "rect 0 0 530 404\n"
            "status 正四面体(The tetrahedron)です。サイズは183です\n"
            "polygon 274 45 183 204 366 204 274 45\n");
  // Four faces, one tile.
  int polygons = 0;
  // Counts every occurrence of "polygon"; ++at moves past each match so the next find goes
  // further.
  for (std::size_t at = 0; (at = r.out.find("polygon", at)) != std::string::npos; ++at) ++polygons;
  EXPECT_EQ(polygons, 4);
}

TEST_F(RenderTest, ItemsByNumberHandlerOrCaptionGiveTheSameTrace) {
  const std::string byNumber = Run({"--item", "1", "--size", "40"}).out;
  EXPECT_EQ(Run({"--item", "cubeClick", "--size", "40"}).out, byNumber);
  EXPECT_EQ(Run({"--item", "立方体", "--size", "40"}).out, byNumber);
  EXPECT_NE(byNumber.find("サイズは40です"), std::string::npos);
}

TEST_F(RenderTest, PrinterPathDrawsOnTheWholePageWithoutClearing) {
  const Result r = Run({"--item", "0", "--printer", "--target", "1000x800"});
  EXPECT_EQ(r.code, 0);
  // The output must begin with the status line: no "rect" line comes first, and the size differs
  // from the default target's 183.
  EXPECT_EQ(r.out.rfind("status 正四面体(The tetrahedron)です。サイズは363です\n", 0), 0u) << r.out;
}

TEST_F(RenderTest, ListNamesEveryBuiltItem) {
  const Result r = Run({"--list"});
  EXPECT_EQ(r.code, 0);
  // Lines are number, handler and caption separated by tabs. Only the first three items are
  // checked, as a prefix.
  EXPECT_EQ(
      r.out.rfind("0\ttetraClick\t正四面体\n1\tcubeClick\t立方体\n2\toctaClick\t正八面体\n", 0),
      0u);
}

// Exit 1 is a size that does not parse, with the parser's own message. Exit 0 takes a negative
// size and writes nothing to standard error. Exit 2 covers each usage error, always on a single
// line.
TEST_F(RenderTest, ExitStatuses) {
  struct Case {
    std::vector<std::string> args;
    int code;
    std::string err;  // expected in standard error; empty: standard error stays empty
  } cases[] = {
      {{"--item", "0", "--size", "abc"}, 1, "'abc' は浮動小数点数ではありません"},
      {{"--item", "0", "--size", "-3"}, 0, ""},
      {{"--item", "99"}, 2, "unknown item '99'"},
      {{"--item"}, 2, "missing value after --item"},
      {{"--item", "0", "--target", "53x"}, 2, "bad --target '53x'"},
      {{"--item", "0", "--target", "-5x10"}, 2, "bad --target '-5x10'"},
      {{"--item", "0", "--format", "gif"}, 2, "bad --format 'gif'"},
      {{"--item", "0", "--bogus"}, 2, "unknown argument '--bogus'"},
      {{}, 2, "missing --item"},
      {{"--item", "0", "--size"}, 2, "missing value after --size"},
      {{"--item", "0", "--target", "x"}, 2, "bad --target 'x'"},
      {{"--item", "0", "--target", "530"}, 2, "bad --target '530'"},
      {{"--item", "0", "--target", "1x2x3"}, 2, "bad --target '1x2x3'"},
      {{"--item", "0", "--target", "1234567x1"}, 2, "bad --target '1234567x1'"},
      {{"--item", "0", "--target", " 5x5"}, 2, "bad --target ' 5x5'"},
      {{"--item", "0", "-o", ""}, 2, "empty output file name"},
      {{"--item", "0", "--format", "png"}, 2, "--format png needs -o FILE"},
      {{"--item", ""}, 2, "unknown item ''"},
      // Control characters are spelled out so that the message stays on one line.
      {{"--item", "a\nb"}, 2, "unknown item 'a\\x0ab'"},
      {{"--item", "0", "--bo\rgus"}, 2, "unknown argument '--bo\\x0dgus'"},
  };
  for (const Case& c : cases) {
    const Result r = Run(c.args);
    EXPECT_EQ(r.code, c.code) << r.err;
    if (c.err.empty()) {
      EXPECT_EQ(r.err, "");
    } else {
      EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
    }
    if (c.code == 2) {
      EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
  }
  // A bad size text still prints the trace up to the error: the clearing rectangle.
  EXPECT_EQ(Run({"--item", "0", "--size", "abc"}).out, "rect 0 0 530 404\n");
}

// The PNG is 530 x 405, one row taller than the trace's 404 rectangle.
TEST_F(RenderTest, PngShowsTheDrawing) {
  const auto png = dir_ / "cube.png";
  ASSERT_EQ(Run({"--item", "1", "-o", png}).code, 0);
  QImage image(QString::fromStdString(png.string()));
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(image.size(), QSize(530, 405));
  // The first face's top edge at y = 28 from x = 143 to 258, white inside.
  EXPECT_EQ(image.pixelColor(200, 28), QColor(Qt::black));
  EXPECT_EQ(image.pixelColor(200, 86), QColor(Qt::white));
}

TEST_F(RenderTest, SvgAndPdfFilesAreWritten) {
  const auto svg = dir_ / "tetra.svg";
  const auto pdf = dir_ / "tetra.pdf";
  ASSERT_EQ(Run({"--item", "0", "-o", svg}).code, 0);
  ASSERT_EQ(Run({"--item", "0", "-o", pdf}).code, 0);
  const std::string svgText = Slurp(svg);
  EXPECT_NE(svgText.find("<svg"), std::string::npos);
  EXPECT_NE(svgText.find("<path"), std::string::npos);
  // rfind from 0 succeeds only if the file starts with %PDF.
  EXPECT_EQ(Slurp(pdf).rfind("%PDF", 0), 0u);
}

// An output that cannot be written is a bad -o, and nothing is left behind: no file, no
// temporary beside it. A folder where the file should go is only found out once the drawing is
// written.
TEST_F(RenderTest, UnwritableOutputIsABadArgumentAndLeavesNothing) {
  // Directories take the names an output would take, with and without each extension, so writing
  // there must fail.
  const std::vector<std::string> folders = {"taken", "taken.pdf", "taken.png", "taken.svg"};
  for (const std::string& folder : folders) std::filesystem::create_directory(dir_ / folder);
  std::vector<std::string> before = folders;
  before.insert(before.end(), {"stderr", "stdout"});
  // Listing() is compared with this sorted vector, so the test expects the listing in sorted
  // order.
  std::sort(before.begin(), before.end());
  for (const char* name : {"no-such-dir/x.trace", "no-such-dir/x.png", "taken", "taken.png",
                           "taken.svg", "taken.pdf"}) {
    const std::string path = (dir_ / name).string();
    const Result r = Run({"--item", "1", "-o", path});
    EXPECT_EQ(r.code, 2) << name;
    EXPECT_EQ(r.err.rfind("korvesta-render: cannot write " + path, 0), 0u) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    // An unchanged listing after each failure means neither the output nor a temporary beside it
    // was left.
    EXPECT_EQ(Listing(), before) << name;
  }
  for (const std::string& folder : folders) EXPECT_TRUE(std::filesystem::is_empty(dir_ / folder));
  // A bad size text writes no image at all.
  const auto png = dir_ / "bad.png";
  // A size that does not parse exits 1 before any image is written.
  EXPECT_EQ(Run({"--item", "0", "--size", "x", "-o", png}).code, 1);
  EXPECT_FALSE(std::filesystem::exists(png));
}

TEST_F(RenderTest, TraceFileIsWrittenWholeOrNotAtAll) {
  const auto trace = dir_ / "cube.trace";
  ASSERT_EQ(Run({"--item", "1", "--size", "20", "-o", trace}).code, 0);
  // The trace in the file must match, byte for byte, the trace the same arguments print to
  // standard output.
  EXPECT_EQ(Slurp(trace), Run({"--item", "1", "--size", "20"}).out);
  // No temporary file is left beside it.
  EXPECT_EQ(Listing(), (std::vector<std::string>{"cube.trace", "stderr", "stdout"}));
}

TEST_F(RenderTest, ImageFormatsKeepStandardErrorForRealMessages) {
  for (const char* name : {"t.png", "t.svg", "t.pdf"}) {
    // `env -u XDG_RUNTIME_DIR` removes that variable for the child only. Even so, standard error
    // must stay empty for each image format.
    const Result r = Run({"--item", "0", "-o", dir_ / name}, "env -u XDG_RUNTIME_DIR");
    EXPECT_EQ(r.code, 0) << name;
    EXPECT_EQ(r.err, "") << name;
  }
}

}  // namespace

TEST_F(RenderTest, KitOptionsAreChecked) {
  const std::string svg = (dir_ / "kit.svg").string();
  // The cases show what is checked: the extension of -o, numeric and named values, values with a
  // unit attached, options that need --kit, options --kit refuses, and an unknown item. None of
  // them may write a file.
  ExpectUsageErrors({
      {{"--item", "0", "--kit"}, "--kit needs -o FILE"},
      {{"--item", "0", "--kit", "-o", "kit.png"}, "--kit writes .svg, .pdf or .dxf, not 'kit.png'"},
      {{"--item", "0", "--kit", "-o", "kit.svg.txt"},
       "--kit writes .svg, .pdf or .dxf, not 'kit.svg.txt'"},
      {{"--item", "0", "--kit", "-o", svg, "--edge-mm", "abc"}, "bad --edge-mm 'abc'"},
      {{"--item", "0", "--kit", "-o", svg, "--edge-mm", "0"}, "bad --edge-mm '0'"},
      {{"--item", "0", "--kit", "-o", svg, "--edge-mm", "-5"}, "bad --edge-mm '-5'"},
      {{"--item", "0", "--kit", "-o", svg, "--edge-mm", "1e9"}, "bad --edge-mm '1e9'"},
      {{"--item", "0", "--kit", "-o", svg, "--edge-mm", "nan"}, "bad --edge-mm 'nan'"},
      {{"--item", "0", "--kit", "-o", svg, "--edge-mm", "40mm"}, "bad --edge-mm '40mm'"},
      {{"--item", "0", "--kit", "-o", svg, "--tab-mm", "0"}, "bad --tab-mm '0'"},
      {{"--item", "0", "--kit", "-o", svg, "--paper", "A5"}, "bad --paper 'A5'"},
      {{"--item", "0", "--kit", "-o", svg, "--copies", "0"}, "bad --copies '0'"},
      {{"--item", "0", "--kit", "-o", svg, "--copies", "2.5"}, "bad --copies '2.5'"},
      {{"--item", "0", "--kit", "-o", svg, "--copies", "101"}, "bad --copies '101'"},
      {{"--item", "0", "--kit", "-o", svg, "--paper"}, "missing value after --paper"},
      {{"--item", "0", "--kit", "-o", svg, "--picture-dpi", "200"}, "bad --picture-dpi '200'"},
      {{"--item", "0", "--kit", "-o", svg, "--colours", "pink"}, "bad --colours 'pink'"},
      {{"--item", "0", "--kit", "-o", svg, "--colours", "file"}, "has no colours of its own"},
      {{"--item", "0", "--edge-mm", "40"}, "--edge-mm needs --kit"},
      {{"--item", "0", "--perforate"}, "--perforate needs --kit"},
      {{"--item", "0", "--kit", "--size", "40", "-o", svg}, "--size does not apply to --kit"},
      {{"--item", "0", "--kit", "--format", "svg", "-o", svg}, "--format does not apply to --kit"},
      {{"--item", "99", "--kit", "-o", svg}, "unknown item '99'"},
  });
  // No failing case wrote the SVG path given to it.
  EXPECT_FALSE(std::filesystem::exists(svg));
}

TEST_F(RenderTest, KitFilesAreWrittenInEachFormat) {
  for (const std::string ext : {"svg", "pdf", "dxf"}) {
    const auto path = dir_ / ("cube." + ext);
    const Result r = Run({"--item", "cubeClick", "--kit", "--edge-mm", "40", "-o", path});
    ASSERT_EQ(r.code, 0) << r.err;
    // One sheet keeps the name; several are numbered from 1.
    const auto first = std::filesystem::exists(path) ? path : dir_ / ("cube-1." + ext);
    const std::string text = Slurp(first);
    // A DXF may open with a comment group (999) before its first section.
    const std::string start = ext == "svg" ? "<?xml" : ext == "pdf" ? "%PDF" : "  0\nSECTION";
    // SVG and PDF must start at byte 0, while the DXF's section may begin within the first 40
    // bytes.
    EXPECT_LT(text.find(start), ext == "dxf" ? 40u : 1u) << text.substr(0, 40);
  }
  // The extension in any case; none at all is SVG, with its extension added.
  const struct {
    const char* given;
    const char* written;
    const char* start;
  } names[] = {{"upper.PDF", "upper.PDF", "%PDF"},
               {"mixed.Dxf", "mixed.Dxf", "  0\nSECTION"},
               {"plain", "plain.svg", "<?xml"}};
  for (const auto& name : names) {
    const Result r =
        Run({"--item", "cubeClick", "--kit", "--edge-mm", "40", "-o", dir_ / name.given});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_LT(Slurp(dir_ / name.written).find(name.start), 40u) << name.given;
  }
  // With no extension given, only the name with .svg added exists.
  EXPECT_FALSE(std::filesystem::exists(dir_ / "plain"));
  // A face that does not fit the paper is the layout's one-line message.
  const Result tooLarge =
      Run({"--item", "cubeClick", "--kit", "--edge-mm", "500", "-o", dir_ / "large.svg"});
  EXPECT_EQ(tooLarge.code, 2);
  EXPECT_EQ(std::count(tooLarge.err.begin(), tooLarge.err.end(), '\n'), 1) << tooLarge.err;
}

TEST_F(RenderTest, SolidOptionsAreChecked) {
  const std::string png = (dir_ / "solid.png").string();
  // Solid output takes .png, .stl or .obj. --fold is refused outside 0 to 1 and as nan, and
  // options for the flat drawing or the kit are refused. Item 19 is refused with "is no net of a
  // solid".
  ExpectUsageErrors({
      {{"--item", "1", "--solid"}, "--solid needs -o FILE"},
      {{"--item", "1", "--solid", "-o", "solid.svg"}, "--solid writes .png, .stl or .obj"},
      {{"--item", "1", "--solid", "--fold", "1.5", "-o", png}, "bad --fold '1.5'"},
      {{"--item", "1", "--solid", "--fold", "-0.1", "-o", png}, "bad --fold '-0.1'"},
      {{"--item", "1", "--solid", "--fold", "nan", "-o", png}, "bad --fold 'nan'"},
      {{"--item", "1", "--solid", "--turn", "x", "-o", png}, "bad --turn 'x'"},
      {{"--item", "1", "--solid", "--edge-mm", "0", "-o", "a.stl"}, "bad --edge-mm '0'"},
      {{"--item", "1", "--solid", "--size", "40", "-o", png}, "--size does not apply to --solid"},
      {{"--item", "1", "--solid", "--paper", "A3", "-o", png}, "--paper does not apply to --solid"},
      {{"--item", "1", "--solid", "--kit", "-o", png}, "--solid does not apply to --kit"},
      {{"--item", "1", "--fold", "0.5"}, "--fold needs --solid"},
      {{"--item", "1", "--colours", "kinds", "-o", png}, "--colours needs --kit or --solid"},
      {{"--item", "1", "--solid", "--colours", "kinds", "-o", "a.stl"},
       "--colours does not apply to .stl"},
      {{"--item", "1", "--solid", "--colour-tabs", "-o", png}, "--colour-tabs does not apply"},
      {{"--item", "1", "--solid", "--target", "0x10", "-o", png}, "--target of 1x1 or more"},
      {{"--item", "19", "--solid", "-o", (dir_ / "part.stl").string()}, "is no net of a solid"},
  });
  // No case left any output behind.
  EXPECT_EQ(Listing(), (std::vector<std::string>{"stderr", "stdout"}));
}

TEST_F(RenderTest, SolidPicturesAndFiles) {
  // The cube's picture: the model in the middle, white at the corners, on the target's size.
  const auto png = dir_ / "cube.png";
  ASSERT_EQ(Run({"--item", "1", "--solid", "--fold", "0.5", "--turn", "30", "-o", png}).code, 0);
  const QImage image(QString::fromStdString(png.string()));
  ASSERT_EQ(image.size(), QSize(530, 405));
  // The corner pixel must be white and the centre pixel must not be.
  EXPECT_EQ(image.pixelColor(2, 2), QColor(Qt::white));
  EXPECT_NE(image.pixelColor(265, 202), QColor(Qt::white));
  // A kaleidoscope's part turns flat: a picture too.
  ASSERT_EQ(Run({"--item", "19", "--solid", "--target", "200x150", "-o", dir_ / "p.png"}).code, 0);
  EXPECT_EQ(QImage(QString::fromStdString((dir_ / "p.png").string())).size(), QSize(200, 150));
  // The cube at 40 mm: 12 triangles in binary STL; OBJ with 8 vertices at ±20 mm.
  ASSERT_EQ(Run({"--item", "1", "--solid", "--edge-mm", "40", "-o", dir_ / "c.stl"}).code, 0);
  // A binary STL is an 84-byte header and count, then 50 bytes per triangle: 84 + 50 x 12 = 684
  // bytes for the cube.
  EXPECT_EQ(Slurp(dir_ / "c.stl").size(), 84u + 50u * 12u);
  ASSERT_EQ(Run({"--item", "cubeClick", "--solid", "--edge-mm", "40", "-o", dir_ / "c.obj"}).code,
            0);
  std::istringstream obj(Slurp(dir_ / "c.obj"));
  int vertices = 0;
  for (std::string line; std::getline(obj, line);) {
    if (line.rfind("v ", 0) != 0) continue;
    ++vertices;
    std::istringstream in(line.substr(2));
    double x, y, z;
    in >> x >> y >> z;
    // Every coordinate of every vertex is ±20, so the 40 mm cube is centred on the origin.
    for (double c : {x, y, z}) EXPECT_NEAR(std::abs(c), 20, 1e-9) << line;
  }
  EXPECT_EQ(vertices, 8);
}

// Counts the corner tokens of each "f " line and sorts the counts, so comparisons ignore the order
// of faces.
std::vector<int> ObjFaceSizes(const std::string& text) {
  std::vector<int> sizes;
  std::istringstream obj(text);
  for (std::string line; std::getline(obj, line);) {
    if (line.rfind("f ", 0) != 0) continue;
    std::istringstream corners(line.substr(2));
    int count = 0;
    for (std::string corner; corners >> corner;) ++count;
    sizes.push_back(count);
  }
  std::sort(sizes.begin(), sizes.end());
  return sizes;
}

// The star parts' solids are the whole stars: the STL's triangles (corners as the file stores
// them) close edge to edge, each edge once each way, and enclose a positive volume; the OBJ keeps
// as many faces. Faces: 8 points of 3, 12 points or dimples of 5, 20 spikes or dimples of 3, and
// the great icosahedron's 12 spikes of 15.
TEST_F(RenderTest, StarPartsExportTheWholeStarClosedAndOutward) {
  struct Star {
    const char* item;
    std::size_t faces;
  };
  // 24 is 8 points of 3 triangles, 60 is 12 of 5 or 20 of 3, and 180 is 12 spikes of 15.
  for (const Star star :
       {Star{"22", 24}, Star{"23", 60}, Star{"24", 60}, Star{"25", 60}, Star{"N21Click", 180}}) {
    SCOPED_TRACE(star.item);
    const auto stl = dir_ / "star.stl";
    ASSERT_EQ(Run({"--item", star.item, "--solid", "--edge-mm", "25", "-o", stl}).code, 0);
    const std::string bytes = Slurp(stl);
    ASSERT_EQ(bytes.size(), 84u + 50u * star.faces);
    using Corner = std::array<float, 3>;
    // Keyed on exact float corners, so two triangles share an edge only when the file stores
    // bit-identical corners.
    std::map<std::pair<Corner, Corner>, int> edges;
    double volume = 0;
    for (std::size_t t = 0; t < star.faces; ++t) {
      Corner c[3];
      // Each record starts with a 12-byte normal; the three corners follow it as nine floats.
      std::memcpy(c, bytes.data() + 84 + 50 * t + 12, sizeof c);
      for (int k = 0; k < 3; ++k) ++edges[{c[k], c[(k + 1) % 3]}];
      // Each triangle adds the signed volume of the tetrahedron it forms with the origin, its
      // determinant divided by 6. The sum is the enclosed volume, positive when the faces wind
      // outward.
      volume += (c[0][0] * (c[1][1] * c[2][2] - c[1][2] * c[2][1]) -
                 c[0][1] * (c[1][0] * c[2][2] - c[1][2] * c[2][0]) +
                 c[0][2] * (c[1][0] * c[2][1] - c[1][1] * c[2][0])) /
                6;
    }
    for (const auto& [edge, count] : edges) {
      EXPECT_EQ(count, 1);
      // Each directed edge appears once and its reverse also appears, so the surface closes and
      // every pair of neighbours winds the same way.
      EXPECT_EQ(edges.count({edge.second, edge.first}), 1u);
    }
    EXPECT_GT(volume, 0);
    ASSERT_EQ(Run({"--item", star.item, "--solid", "-o", dir_ / "star.obj"}).code, 0);
    EXPECT_EQ(ObjFaceSizes(Slurp(dir_ / "star.obj")), std::vector<int>(star.faces, 3));
  }
}

// The face lines of an OBJ file, each as its number of corners.

TEST_F(RenderTest, ListSolidsGivesEveryCatalogueSolidOnceWithEulersCount) {
  // Each line has six tab-separated fields: a key, two non-empty fields, then face, edge and
  // vertex counts. The counts must satisfy F - E + V = 2.
  const Result r = Run({"--list-solids"});
  ASSERT_EQ(r.code, 0) << r.err;
  std::istringstream lines(r.out);
  std::vector<std::string> keys;
  for (std::string line; std::getline(lines, line);) {
    std::vector<std::string> fields;
    std::istringstream in(line);
    for (std::string field; std::getline(in, field, '\t');) fields.push_back(field);
    ASSERT_EQ(fields.size(), 6u) << line;
    EXPECT_FALSE(fields[1].empty() || fields[2].empty()) << line;
    const int faces = std::stoi(fields[3]), edges = std::stoi(fields[4]);
    const int vertices = std::stoi(fields[5]);
    EXPECT_EQ(faces - edges + vertices, 2) << line;
    keys.push_back(fields[0]);
  }
  std::sort(keys.begin(), keys.end());
  // Once sorted, any repeated key would sit next to its twin, which adjacent_find would report.
  EXPECT_EQ(std::adjacent_find(keys.begin(), keys.end()), keys.end());
  for (const char* key : {"cube", "rhombic-dodecahedron", "trapezohedron-5", "antiprism-20"}) {
    EXPECT_TRUE(std::binary_search(keys.begin(), keys.end(), key)) << key;
  }
}

TEST_F(RenderTest, PolyhedronOptionsAreChecked) {
  // A misspelled solid name is answered with the nearest key.
  ExpectUsageErrors({
      {{"--polyhedron", "rhombic-dodecahedorn", "-o", dir_ / "x.png"},
       "did you mean rhombic-dodecahedron"},
      {{"--polyhedron", "cube"}, "--polyhedron needs -o FILE"},
      {{"--polyhedron", "cube", "-o", dir_ / "x.trace"}, "--polyhedron writes .png, .svg or .pdf"},
      {{"--polyhedron", "cube", "--size", "40", "-o", dir_ / "x.png"},
       "--size does not apply to --polyhedron"},
      {{"--polyhedron", "cube", "--item", "1", "-o", dir_ / "x.png"},
       "--item and --polyhedron exclude each other"},
  });
  EXPECT_EQ(Listing(), (std::vector<std::string>{"stderr", "stdout"}));
}

TEST_F(RenderTest, PolyhedronNetKitAndSolid) {
  // The net fills the target, margins white, its lines dark.
  const auto png = dir_ / "d10.png";
  ASSERT_EQ(Run({"--polyhedron", "trapezohedron-5", "--target", "400x300", "-o", png}).code, 0);
  const QImage image(QString::fromStdString(png.string()));
  ASSERT_EQ(image.size(), QSize(400, 300));
  EXPECT_EQ(image.pixelColor(1, 1), QColor(Qt::white));
  int dark = 0;
  for (int y = 0; y < image.height(); ++y) {
    // Counts pixels with lightness below 100; more than 400 of them shows the net's lines were
    // drawn.
    for (int x = 0; x < image.width(); ++x) dark += image.pixelColor(x, y).lightness() < 100;
  }
  EXPECT_GT(dark, 400);
  for (const char* name : {"d10.svg", "d10.pdf"}) {
    ASSERT_EQ(Run({"--polyhedron", "trapezohedron-5", "-o", dir_ / name}).code, 0) << name;
    EXPECT_GT(std::filesystem::file_size(dir_ / name), 200u) << name;
  }
  const Result kit = Run({"--polyhedron", "rhombic-dodecahedron", "--kit", "-o", dir_ / "k.svg"});
  ASSERT_EQ(kit.code, 0) << kit.err;
  EXPECT_NE(Slurp(dir_ / "k.svg").find("<path"), std::string::npos);
  // OBJ keeps each face one polygon: a pentagonal prism has two pentagons and five squares, the
  // dodecahedron (a net item) twelve pentagons; STL stays triangles.
  ASSERT_EQ(Run({"--polyhedron", "prism-5", "--solid", "-o", dir_ / "p.obj"}).code, 0);
  EXPECT_EQ(ObjFaceSizes(Slurp(dir_ / "p.obj")), (std::vector<int>{4, 4, 4, 4, 4, 5, 5}));
  ASSERT_EQ(Run({"--item", "3", "--solid", "-o", dir_ / "d.obj"}).code, 0);
  EXPECT_EQ(ObjFaceSizes(Slurp(dir_ / "d.obj")), std::vector<int>(12, 5));
  ASSERT_EQ(Run({"--polyhedron", "prism-5", "--solid", "-o", dir_ / "p.stl"}).code, 0);
  // Each pentagon splits into 3 triangles and each square into 2: 84 + 50 x 16 = 884 bytes.
  EXPECT_EQ(Slurp(dir_ / "p.stl").size(), 84u + 50u * (2u * 3u + 5u * 2u));
  ASSERT_EQ(
      Run({"--polyhedron", "trapezohedron-5", "--solid", "--fold", "0.5", "-o", dir_ / "t.png"})
          .code,
      0);
}

// Surface files through --polyhedron: the pieces, the kit, the solid; broken files exit 2 with one
// line naming the fault.
// A torus of `around` x `tube` quads around radii 2 and 0.75.
void WriteTorusOff(const std::filesystem::path& path, int around = 8, int tube = 6) {
  // OFF header: vertex count, face count and 0 edges. The torus has `around` x `tube` of each; the
  // defaults give 48 vertices and 48 quads.
  std::ofstream out(path);
  out << "OFF\n" << around * tube << ' ' << around * tube << " 0\n";
  for (int i = 0; i < around; ++i) {
    for (int j = 0; j < tube; ++j) {
      // Point (i, j) lies at angle u around the axis and v around the tube, so its distance from
      // the axis is 2 + 0.75 cos v.
      const double u = 2 * M_PI * i / around, v = 2 * M_PI * j / tube, r = 2 + 0.75 * std::cos(v);
      out << r * std::cos(u) << ' ' << r * std::sin(u) << ' ' << 0.75 * std::sin(v) << '\n';
    }
  }
  for (int i = 0; i < around; ++i) {
    for (int j = 0; j < tube; ++j) {
      // Vertex (i, j) has index i * tube + j. Each quad joins (i, j), (i+1, j), (i+1, j+1) and (i,
      // j+1), and the modulo wraps the last ring and the last column back to 0.
      out << "4 " << i * tube + j << ' ' << (i + 1) % around * tube + j << ' '
          << (i + 1) % around * tube + (j + 1) % tube << ' ' << i * tube + (j + 1) % tube << '\n';
    }
  }
}

// An OBJ's largest bounding-box extent and longest face edge.
struct ObjSize {
  double extent = 0;
  double longestEdge = 0;
};
// Vertices must come before the faces that use them, since face corners index `points` as read so
// far. OBJ indices count from 1, hence the - 1.
ObjSize MeasureObj(const std::string& text) {
  std::vector<std::array<double, 3>> points;
  ObjSize size;
  // Start the box inverted, so the first vertex sets both ends on every axis.
  std::array<double, 3> low{1e300, 1e300, 1e300}, high{-1e300, -1e300, -1e300};
  std::istringstream obj(text);
  for (std::string line; std::getline(obj, line);) {
    // Lines shorter than two characters are cut at their end instead of throwing.
    std::istringstream in(line.substr(std::min<std::size_t>(2, line.size())));
    if (line.rfind("v ", 0) == 0) {
      std::array<double, 3> p{};
      in >> p[0] >> p[1] >> p[2];
      for (int k = 0; k < 3; ++k) {
        low[k] = std::min(low[k], p[k]);
        high[k] = std::max(high[k], p[k]);
      }
      points.push_back(p);
    } else if (line.rfind("f ", 0) == 0) {
      std::vector<int> loop;
      for (std::string corner; in >> corner;) loop.push_back(std::stoi(corner) - 1);
      for (std::size_t k = 0; k < loop.size(); ++k) {
        const auto& a = points[loop[k]];
        // The modulo adds the edge from the last corner back to the first.
        const auto& b = points[loop[(k + 1) % loop.size()]];
        size.longestEdge =
            std::max(size.longestEdge, std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]));
      }
    }
  }
  for (int k = 0; k < 3; ++k) size.extent = std::max(size.extent, high[k] - low[k]);
  return size;
}

// --edge-mm is the longest edge and --size-mm the largest extent, whatever the subject: a mesh,
// a catalogue solid, a star's part.
TEST_F(RenderTest, EdgeAndSizeMeanTheSameForEverySubject) {
  const auto torus = dir_ / "torus.off";
  WriteTorusOff(torus);
  const auto obj = dir_ / "s.obj";
  // A mesh file, two catalogue solids and a net item are each scaled first by edge, then by
  // extent.
  for (const std::vector<std::string>& subject :
       {std::vector<std::string>{"--polyhedron", torus.string()},
        std::vector<std::string>{"--polyhedron", "icosahedron"},
        std::vector<std::string>{"--polyhedron", "J27"}, std::vector<std::string>{"--item", "1"}}) {
    SCOPED_TRACE(subject[1]);
    std::vector<std::string> args = subject;
    args.insert(args.end(), {"--solid", "--edge-mm", "20", "-o", obj.string()});
    ASSERT_EQ(Run(args).code, 0);
    EXPECT_NEAR(MeasureObj(Slurp(obj)).longestEdge, 20, 1e-6);
    args = subject;
    args.insert(args.end(), {"--solid", "--size-mm", "150", "-o", obj.string()});
    ASSERT_EQ(Run(args).code, 0);
    EXPECT_NEAR(MeasureObj(Slurp(obj)).extent, 150, 1e-6);
  }
  // A star's part: the whole star stands 150 mm.
  ASSERT_EQ(Run({"--item", "22", "--solid", "--size-mm", "150", "-o", obj.string()}).code, 0);
  EXPECT_NEAR(MeasureObj(Slurp(obj)).extent, 150, 1e-6);
  ExpectUsageErrors({
      {{"--item", "1", "--solid", "--size-mm", "150", "--edge-mm", "20", "-o", obj.string()},
       "--size-mm and --edge-mm exclude each other"},
      {{"--item", "35", "--kit", "--size-mm", "150", "-o", (dir_ / "k.svg").string()},
       "is no solid"},
      {{"--item", "1", "--kit", "--size-mm", "5000", "-o", (dir_ / "k.svg").string()},
       "outside 1..1000"},
  });
}

// A mesh of more faces than paper takes is simplified by --simplify N into one that does.
TEST_F(RenderTest, SimplifyMakesADenseMeshPaper) {
  const auto dense = dir_ / "dense.off";
  // 120 x 90 = 10800 quads, more than the 10000 faces allowed.
  WriteTorusOff(dense, 120, 90);
  const auto obj = dir_ / "d.obj";
  ExpectUsageErrors({
      {{"--polyhedron", dense.string(), "--solid", "-o", obj.string()},
       "faces after merging; at most 10000"},
      {{"--polyhedron", dense.string(), "--simplify", "3", "-o", obj.string()},
       "bad --simplify '3'"},
      {{"--polyhedron", "cube", "--simplify", "100", "-o", (dir_ / "c.png").string()},
       "--simplify needs --polyhedron with a mesh file"},
  });
  const Result r =
      Run({"--polyhedron", dense.string(), "--simplify", "800", "--solid", "-o", obj.string()});
  ASSERT_EQ(r.code, 0) << r.err;
  // After --simplify 800 the OBJ has at most 800 faces.
  EXPECT_LE(ObjFaceSizes(Slurp(obj)).size(), 800u);
}

TEST_F(RenderTest, MeshFilesGiveTheirPiecesKitAndSolid) {
  const auto torus = dir_ / "torus.off";
  WriteTorusOff(torus);
  for (const std::string name : {"pieces.png", "pieces.svg", "pieces.pdf"}) {
    const Result r = Run({"--polyhedron", torus.string(), "-o", (dir_ / name).string()});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_GT(std::filesystem::file_size(dir_ / name), 100u) << name;
  }
  const Result kit =
      Run({"--polyhedron", torus.string(), "--kit", "-o", (dir_ / "k.pdf").string()});
  EXPECT_EQ(kit.code, 0) << kit.err;
  EXPECT_EQ(Slurp(dir_ / "k.pdf").substr(0, 4), "%PDF");
  const Result view = Run({"--polyhedron", torus.string(), "--solid", "--fold", "0.5", "-o",
                           (dir_ / "v.png").string()});
  EXPECT_EQ(view.code, 0) << view.err;
  const Result stl = Run({"--polyhedron", torus.string(), "--solid", "--edge-mm", "80", "-o",
                          (dir_ / "t.stl").string()});
  EXPECT_EQ(stl.code, 0) << stl.err;
  // 48 quads, two triangles each, 50 bytes per triangle after the 84-byte header.
  EXPECT_EQ(std::filesystem::file_size(dir_ / "t.stl"), 84u + 50u * 96u);

  const auto fin = dir_ / "fin.obj";
  {
    std::ofstream out(fin);
    // A tetrahedron plus a fifth triangle on the edge from vertex 1 to 2, so that edge belongs to
    // three faces.
    out << "v 0 0 0\nv 1 0 0\nv 0 1 0\nv 0 0 1\nv 0 -1 0\n"
           "f 1 3 2\nf 1 2 4\nf 1 4 3\nf 2 3 4\nf 1 2 5\n";
  }
  const auto cut = dir_ / "cut.stl";
  {
    std::ofstream out(cut, std::ios::binary);
    out << std::string(80, ' ');
    const std::uint32_t count = 12;
    out.write(reinterpret_cast<const char*>(&count), 4);
    // The header and the count of 12 promise 684 bytes, but only 150 bytes of records follow,
    // enough for 3 triangles.
    out << std::string(50 * 3, '\0');
  }
  ExpectUsageErrors({
      {{"--polyhedron", fin.string(), "-o", (dir_ / "a.png").string()}, "belongs to 3 faces"},
      {{"--polyhedron", cut.string(), "-o", (dir_ / "a.png").string()},
       "announces 12 triangles but holds only 3"},
      {{"--polyhedron", (dir_ / "none.stl").string(), "-o", (dir_ / "a.png").string()},
       "cannot be read"},
      {{"--polyhedron", torus.string(), "-o", (dir_ / "a.txt").string()},
       "--polyhedron writes .png, .svg or .pdf"},
  });
}

namespace {

// The renderer and projects: the automatic net saved prints as the subject does; an edited net
// that overlaps, or a file that is no project, is refused with one line.
TEST_F(RenderTest, ProjectsPrintAsSavedAndRefuseWhatCannotBeCut) {
  const std::string project = (dir_ / "cube.korvesta").string();
  // A cube project saved with a 7 mm tab. The kit printed from it must match, byte for byte, the
  // kit printed straight from the cube with the same tab.
  ASSERT_EQ(Run({"--polyhedron", "cube", "--tab-mm", "7", "--save-project", project}).code, 0);
  ASSERT_EQ(
      Run({"--polyhedron", "cube", "--tab-mm", "7", "--kit", "-o", (dir_ / "subject.svg").string()})
          .code,
      0);
  ASSERT_EQ(Run({"--project", project, "--kit", "-o", (dir_ / "project.svg").string()}).code, 0);
  EXPECT_EQ(Slurp(dir_ / "project.svg"), Slurp(dir_ / "subject.svg"));
  // Saved again unchanged, the same bytes.
  const std::string again = (dir_ / "again.korvesta").string();
  ASSERT_EQ(Run({"--project", project, "--save-project", again}).code, 0);
  EXPECT_EQ(Slurp(again), Slurp(project));

  // Face 1 cut off and laid across face 0.
  std::string text = Slurp(project);
  // The joined edge between faces 2 and 1 is cut, with its tab on face 2. This makes face 1 a
  // piece of its own.
  const std::string fold = "{\"faces\": [2, 1], \"join\": true}";
  const size_t at = text.find(fold);
  ASSERT_NE(at, std::string::npos) << text;
  text.replace(at, fold.size(), "{\"faces\": [2, 1], \"join\": false, \"tab\": 2}");
  // Two pieces on sheet 1, rooted at faces 0 and 1 and only 10 mm apart. The new text replaces the
  // kit's opening (8 characters) and continues with it.
  const std::string placed =
      "\"pieces\": [\n    {\"root\": 0, \"page\": 1, \"at\": [100, 130]},\n"
      "    {\"root\": 1, \"page\": 1, \"at\": [110, 140]}],\n  \"kit\": {";
  text.replace(text.find("\"kit\": {"), 8, placed);
  // The saved "edgeMm": 0 (11 characters) becomes 30 mm, so the faces are large enough to overlap.
  text.replace(text.find("\"edgeMm\": 0"), 11, "\"edgeMm\": 30");
  const std::string piled = (dir_ / "piled.korvesta").string();
  std::ofstream(piled) << text;
  ExpectUsageErrors({
      {{"--project", piled, "--kit", "-o", (dir_ / "piled.svg").string()},
       "face 0 (P1) and face 1 (P2) overlap on sheet 1"},
      {{"--project", (dir_ / "subject.svg").string(), "--kit", "-o", (dir_ / "x.svg").string()},
       "subject.svg: not JSON"},
      {{"--project", project, "--item", "1"}, "--project excludes --item and --polyhedron"},
      {{"--item", "19", "--save-project", again}, "has no net to edit"},
  });
  // The refused project wrote no SVG.
  EXPECT_FALSE(std::filesystem::exists(dir_ / "piled.svg"));
}

}  // namespace
