// korvesta-render end to end: traces, exit statuses and files that open and show the drawing.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <QImage>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Result {
  int code;
  std::string out;
  std::string err;
};

std::string Quote(const std::string& arg) {
  std::string quoted = "'";
  for (char c : arg) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

std::string Slurp(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class RenderTest : public ::testing::Test {
 protected:
  std::filesystem::path dir_ = std::filesystem::temp_directory_path() /
                               ("korvesta-render-test-" + std::to_string(::getpid()) + "-" +
                                ::testing::UnitTest::GetInstance()->current_test_info()->name());
  void SetUp() override { std::filesystem::create_directories(dir_); }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  // `env` goes before the command, e.g. "env -u XDG_RUNTIME_DIR".
  Result Run(const std::vector<std::string>& args, const std::string& env = "") {
    std::string command = env.empty() ? "" : env + " ";
    command += Quote(KORVESTA_RENDER);
    for (const std::string& a : args) command.append(" ").append(Quote(a));
    const auto out = dir_ / "stdout";
    const auto err = dir_ / "stderr";
    command.append(" >").append(Quote(out)).append(" 2>").append(Quote(err));
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Slurp(out), Slurp(err)};
  }
};

TEST_F(RenderTest, TraceOfTheTetrahedronOnTheDesignImage) {
  const Result r = Run({"--item", "tetraClick"});
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.out.substr(0, r.out.find("polygon 183 204")),
            "rect 0 0 530 404\n"
            "status 正四面体(The tetrahedron)です。サイズは183です\n"
            "polygon 274 45 183 204 366 204 274 45\n");
  // Four faces, one tile.
  int polygons = 0;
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
  EXPECT_EQ(r.out.rfind("status 正四面体(The tetrahedron)です。サイズは363です\n", 0), 0u) << r.out;
}

TEST_F(RenderTest, ListNamesEveryBuiltItem) {
  const Result r = Run({"--list"});
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(
      r.out.rfind("0\ttetraClick\t正四面体\n1\tcubeClick\t立方体\n2\toctaClick\t正八面体\n", 0),
      0u);
}

TEST_F(RenderTest, ExitStatuses) {
  struct Case {
    std::vector<std::string> args;
    int code;
    std::string err;  // expected in standard error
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
    EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
    if (c.code == 2) {
      EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
  }
  // A bad size text still prints the trace up to the error: the clearing rectangle.
  EXPECT_EQ(Run({"--item", "0", "--size", "abc"}).out, "rect 0 0 530 404\n");
}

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
  EXPECT_EQ(Slurp(pdf).rfind("%PDF", 0), 0u);
}

TEST_F(RenderTest, UnwritableOutputFailsWithoutLeavingAFile) {
  const auto missing = dir_ / "no-such-dir" / "x.png";
  const Result r = Run({"--item", "0", "-o", missing});
  EXPECT_NE(r.code, 0);
  EXPECT_NE(r.err.find("cannot write"), std::string::npos) << r.err;
  EXPECT_FALSE(std::filesystem::exists(missing.parent_path()));
  // A bad size text writes no image at all.
  const auto png = dir_ / "bad.png";
  EXPECT_EQ(Run({"--item", "0", "--size", "x", "-o", png}).code, 1);
  EXPECT_FALSE(std::filesystem::exists(png));
}

TEST_F(RenderTest, TraceFileIsWrittenWholeOrNotAtAll) {
  const auto trace = dir_ / "cube.trace";
  ASSERT_EQ(Run({"--item", "1", "--size", "20", "-o", trace}).code, 0);
  EXPECT_EQ(Slurp(trace), Run({"--item", "1", "--size", "20"}).out);
  // No temporary file is left beside it.
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir_)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"cube.trace", "stderr", "stdout"}));

  const auto missing = dir_ / "no-such-dir" / "x.trace";
  const Result r = Run({"--item", "0", "-o", missing});
  EXPECT_EQ(r.code, 3);
  EXPECT_EQ(r.err, "korvesta-render: cannot write " + missing.string() + "\n");
  EXPECT_FALSE(std::filesystem::exists(missing.parent_path()));
}

TEST_F(RenderTest, ImageFormatsKeepStandardErrorForRealMessages) {
  for (const char* name : {"t.png", "t.svg", "t.pdf"}) {
    const Result r = Run({"--item", "0", "-o", dir_ / name}, "env -u XDG_RUNTIME_DIR");
    EXPECT_EQ(r.code, 0) << name;
    EXPECT_EQ(r.err, "") << name;
  }
}

}  // namespace
