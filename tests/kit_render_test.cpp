// The kit through QPainter: PDF pages of the sheet's size, true size on paper, printing, preview.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QImage>
#include <QLineF>
#include <QPrinter>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "kit/sheet.h"
#include "render/kit_paint.h"
#include "render/kit_writer.h"
#include "render/svg.h"
#include "tests/kit/kit_pieces.h"
#include "tests/scratch_dir.h"

namespace korvesta {
namespace {

namespace fs = std::filesystem;
using kit::Kit;
using kit::Sheet;
using testing::SquareWithTab;

// A 40 mm line across at y = 30 and one down at x = 100, from y = 30 to 70, as cut strokes.
kit::PlacedPiece Ruler() {
  kit::PlacedPiece piece;
  piece.cuts = {{{20, 30}, {60, 30}}, {{100, 30}, {100, 70}}};
  return piece;
}

std::string Slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Every page's /MediaBox [x0 y0 x1 y1] as width and height in points.
std::vector<std::pair<double, double>> MediaBoxes(const std::string& pdf) {
  std::vector<std::pair<double, double>> boxes;
  const std::string key = "/MediaBox [";
  for (auto at = pdf.find(key); at != std::string::npos; at = pdf.find(key, at + 1)) {
    std::istringstream in(pdf.substr(at + key.size(), 80));
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    in >> x0 >> y0 >> x1 >> y1;
    boxes.emplace_back(x1 - x0, y1 - y0);
  }
  return boxes;
}

// Fonts and the PDF engine need an application object; offscreen, as the tests run headless.
class KitPaintTest : public korvesta::testing::ScratchDirTest {
 protected:
  void SetUp() override {
    ScratchDirTest::SetUp();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    app_ = std::make_unique<QGuiApplication>(argc_, argv_);
  }
  // The first page of a PDF rasterised by poppler at 10 pixels per millimetre.
  QImage Rasterise(const fs::path& pdf) {
    const fs::path stem = dir_ / "page";
    const std::string command = "pdftoppm -r 254 -png -singlefile -f 1 -l 1 '" + pdf.string() +
                                "' '" + stem.string() + "' 2>&1";
    if (std::system(command.c_str()) != 0) return {};
    return QImage(QString::fromStdString(stem.string() + ".png"));
  }

 private:
  int argc_ = 1;
  char name_[16] = "kit_paint_test";
  char* argv_[2] = {name_, nullptr};
  std::unique_ptr<QGuiApplication> app_;
};

TEST_F(KitPaintTest, PdfPagesHaveTheSheetsSize) {
  // Page sizes in points (1/72 inch) as paper standards give them: A4 is 595.28 x 841.89 points,
  // Letter is 8.5 x 11 inches.
  struct Case {
    double widthMm, heightMm;
    double widthPt, heightPt;
  } cases[] = {{210, 297, 595.28, 841.89}, {297, 210, 841.89, 595.28}, {215.9, 279.4, 612, 792}};
  for (const Case& c : cases) {
    const fs::path pdf = dir_ / "kit.pdf";
    const Sheet sheet{c.widthMm, c.heightMm, 1, 2, {SquareWithTab()}, {}};
    ASSERT_EQ(WriteKit(Kit{"Kit", 40, {sheet, sheet}}, pdf.string()).problem.fault,
              kit::KitFault::kNone);
    const auto boxes = MediaBoxes(Slurp(pdf));
    ASSERT_EQ(boxes.size(), 2u) << "one page per sheet";
    for (const auto& [width, height] : boxes) {
      EXPECT_NEAR(width, c.widthPt, 0.5);
      EXPECT_NEAR(height, c.heightPt, 0.5);
    }
  }
}

// Dark pixels along a row or a column.
int DarkRun(const QImage& image, int fixed, bool across) {
  int dark = 0;
  const int length = across ? image.width() : image.height();
  for (int i = 0; i < length; ++i) {
    const QColor c = across ? image.pixelColor(i, fixed) : image.pixelColor(fixed, i);
    if (c.lightness() < 128) ++dark;
  }
  return dark;
}

// The longest DarkRun within half a millimetre of where a line should be: its length, wherever
// exactly it landed.
int LineLength(const QImage& image, int fixed, bool across) {
  int longest = 0;
  for (int at = fixed - 5; at <= fixed + 5; ++at)
    longest = std::max(longest, DarkRun(image, at, across));
  return longest;
}

TEST_F(KitPaintTest, FortyMillimetresOnPaperAreFortyMillimetres) {
  if (std::system("pdftoppm -v >/dev/null 2>&1") != 0) {
    GTEST_SKIP() << "\n\n*** pdftoppm (poppler-utils) is missing: true size was NOT checked. ***\n";
  }
  const Kit kit{"Ruler", 40, {Sheet{210, 297, 1, 1, {Ruler()}, {}}}};
  using Write = kit::KitProblem (*)(const Kit&, const fs::path&);
  const struct {
    const char* name;
    Write write;
  } writers[] = {
      {"pdf",
       [](const Kit& k, const fs::path& path) { return WriteKit(k, path.string()).problem; }},
      {"printer",
       [](const Kit& k, const fs::path& path) {
         QPrinter printer(QPrinter::HighResolution);
         printer.setOutputFormat(QPrinter::PdfFormat);
         printer.setOutputFileName(QString::fromStdString(path.string()));
         if (kit::KitProblem problem = SetUpKitPrinter(printer, k)) return problem;
         QPainter painter(&printer);
         return PaintKitPages(painter, printer, k);
       }},
  };
  for (const auto& w : writers) {
    SCOPED_TRACE(w.name);
    const fs::path pdf = dir_ / (std::string(w.name) + ".pdf");
    ASSERT_EQ(Describe(w.write(kit, pdf)), "");
    const QImage page = Rasterise(pdf);
    ASSERT_FALSE(page.isNull());
    // 254 dpi is 10 pixels per millimetre: an A4 page is 2100 x 2970 pixels.
    EXPECT_NEAR(page.width(), 2100, 1);
    EXPECT_NEAR(page.height(), 2970, 1);
    EXPECT_NEAR(LineLength(page, 300, true), 400, 2);    // the line across at y = 30 mm
    EXPECT_NEAR(LineLength(page, 1000, false), 400, 2);  // the line down at x = 100 mm
    EXPECT_EQ(DarkRun(page, 200, true), 0);              // nothing 10 mm above them
  }
}

TEST_F(KitPaintTest, PreviewShowsFacesTabsLabelsAndCuts) {
  const Sheet sheet{210, 297, 1, 1, {SquareWithTab()}, {}};
  const QImage preview = SheetPreview(sheet, 420);  // 2 pixels per millimetre
  ASSERT_EQ(preview.size(), QSize(420, 594));
  const struct {
    double xMm, yMm;
    QColor color;
    const char* what;
  } probes[] = {
      {40, 14, QColor(0xd9, 0xd9, 0xd9), "inside the tab"},
      {25, 50, Qt::white, "inside the face"},
      {120, 150, Qt::white, "the bare sheet"},
  };
  for (const auto& p : probes) {
    const QColor got = preview.pixelColor(int(p.xMm * 2), int(p.yMm * 2));
    EXPECT_LE(std::abs(got.lightness() - p.color.lightness()), 40)
        << p.what << ": " << got.name().toStdString();
  }
  // The label "12", 5 mm high, about the square's centre: dark pixels there, none 6 mm off.
  int dark = 0, darkOutside = 0;
  for (int y = 70; y < 90; ++y) {
    for (int x = 70; x < 90; ++x) dark += preview.pixelColor(x, y).lightness() < 128;
  }
  for (int x = 70; x < 90; ++x) darkOutside += preview.pixelColor(x, 94).lightness() < 128;
  EXPECT_GT(dark, 10);
  EXPECT_EQ(darkOutside, 0);
  // Nothing to show is a null image, not a crash.
  EXPECT_TRUE(SheetPreview(sheet, 0).isNull());
  EXPECT_TRUE(SheetPreview(Sheet{}, 400).isNull());
  EXPECT_TRUE(SheetPreview(Sheet{0.001, 1e9, 1, 1, {}, {}}, 400).isNull());
}

// A coloured square: its colour runs half a millimetre past the cut, never onto its white tab,
// under the lines; the same in the PDF and in the SVG's colour layer.
TEST_F(KitPaintTest, ColourFillsTheFaceAndBleedsPastTheCutOnly) {
  kit::PlacedPiece square = SquareWithTab();
  square.faceColours = {0x1a237e};  // navy, so that the digits turn white
  square.tabColours = {0xffffff};
  square.labels.front().colour = 0xffffff;
  const Kit kit{"colour", 40, {Sheet{210, 297, 1, 1, {square}, {}}}};
  const fs::path pdf = dir_ / "colour.pdf";
  ASSERT_TRUE(WritePdf(kit, pdf.string()));
  const QImage page = Rasterise(pdf);  // 10 pixels per millimetre
  ASSERT_FALSE(page.isNull());
  auto at = [&](double xMm, double yMm) { return page.pixelColor(int(xMm * 10), int(yMm * 10)); };
  const QColor navy(0x1a, 0x23, 0x7e);
  auto near = [](const QColor& a, const QColor& b) {
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
               std::abs(a.blue() - b.blue()) <
           40;
  };
  const struct {
    double xMm, yMm;
    QColor color;
    const char* what;
  } probes[] = {
      {30, 50, navy, "inside the face"},
      {19.6, 50, navy, "0.4 mm past the left cut"},
      {40, 60.4, navy, "0.4 mm past the bottom cut"},
      {19.2, 50, Qt::white, "0.8 mm past the left cut"},
      {40, 19.5, Qt::white, "inside the tab, by the fold"},
      {40, 14, Qt::white, "inside the tab"},
      {120, 150, Qt::white, "the bare sheet"},
  };
  for (const auto& p : probes) {
    EXPECT_TRUE(near(at(p.xMm, p.yMm), p.color))
        << p.what << ": " << at(p.xMm, p.yMm).name().toStdString();
  }
  // The digits "12" are white on the navy face.
  int light = 0;
  for (double x = 37; x < 43; x += 0.1) light += at(x, 40).lightness() > 200;
  EXPECT_GT(light, 3);

  const std::string svg = kit::SheetSvg(kit.sheets[0], {});
  const auto colour = svg.find("id=\"colour\"");
  ASSERT_NE(colour, std::string::npos);
  EXPECT_LT(colour, svg.find("id=\"print\""));
  EXPECT_NE(svg.find("fill=\"#1a237e\" stroke=\"#1a237e\" stroke-width=\"1\""), std::string::npos);
  EXPECT_NE(svg.find("text-anchor=\"middle\" fill=\"#ffffff\">12<"), std::string::npos);
  // Plain kits have no colour layer at all, and the cutter's file never has one.
  EXPECT_EQ(kit::SheetSvg(Sheet{210, 297, 1, 1, {SquareWithTab()}, {}}, {}).find("colour"),
            std::string::npos);
  EXPECT_EQ(kit::SheetSvg(kit.sheets[0], {.title = "", .printLayer = false}).find("colour"),
            std::string::npos);
}

// The blobs of one colour on a page: each connected run of its pixels, by its centre.
std::vector<QPointF> Blobs(const QImage& page, const std::function<bool(QColor)>& is) {
  std::vector<QPointF> centres;
  std::vector<char> seen(static_cast<size_t>(page.width()) * page.height(), 0);
  for (int y0 = 0; y0 < page.height(); ++y0) {
    for (int x0 = 0; x0 < page.width(); ++x0) {
      if (seen[y0 * page.width() + x0] || !is(page.pixelColor(x0, y0))) continue;
      std::vector<QPoint> todo{{x0, y0}};
      seen[y0 * page.width() + x0] = 1;
      double sx = 0, sy = 0;
      for (size_t i = 0; i < todo.size(); ++i) {
        const QPoint p = todo[i];
        sx += p.x();
        sy += p.y();
        for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
          const QPoint q = p + step;
          if (q.x() < 0 || q.y() < 0 || q.x() >= page.width() || q.y() >= page.height()) continue;
          char& mark = seen[q.y() * page.width() + q.x()];
          if (!mark && is(page.pixelColor(q))) {
            mark = 1;
            todo.push_back(q);
          }
        }
      }
      if (todo.size() > 100) centres.emplace_back(sx / todo.size(), sy / todo.size());
    }
  }
  return centres;
}

// A cube whose every face shows the same picture: a red dot near the picture's corner (0, 0), a
// green one a fifth further along u, a blue one a fifth further along v, all far enough inside
// that each dot's nearest others are its face's. Printed, each face's dots
// must stand where the picture puts them and turn the way it does: a mirrored face turns them
// the other way round.
TEST_F(KitPaintTest, PicturesLandWhereTheirPointsPutThemUnmirrored) {
  QImage picture(256, 256, QImage::Format_RGB32);
  picture.fill(Qt::white);
  const struct {
    double u, v;
    QColor colour;
  } dots[] = {{0.3, 0.3, Qt::red}, {0.5, 0.3, Qt::green}, {0.3, 0.5, Qt::blue}};
  for (const auto& dot : dots) {
    for (int y = 0; y < 256; ++y) {
      for (int x = 0; x < 256; ++x) {
        // Rows run down the picture, v up.
        if (std::hypot(x + 0.5 - dot.u * 256, y + 0.5 - (1 - dot.v) * 256) < 12) {
          picture.setPixelColor(x, y, dot.colour);
        }
      }
    }
  }
  ASSERT_TRUE(picture.save(QString::fromStdString((dir_ / "dots.png").string())));
  std::ofstream(dir_ / "cube.mtl") << "newmtl paper\nKd 1 1 1\nmap_Kd -clamp on dots.png\n";
  // Each face counter-clockwise seen from outside, its corners at (0,0) (1,0) (1,1) (0,1) of
  // the picture.
  const int faces[6][4] = {{0, 3, 2, 1}, {4, 5, 6, 7}, {0, 1, 5, 4},
                           {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 0, 4, 7}};
  std::ofstream obj(dir_ / "cube.obj");
  obj << "mtllib cube.mtl\n";
  for (int v = 0; v < 8; ++v)
    obj << "v " << (v == 1 || v == 2 || v == 5 || v == 6) << ' '
        << (v == 2 || v == 3 || v == 6 || v == 7) << ' ' << (v >= 4) << '\n';
  obj << "vt 0 0\nvt 1 0\nvt 1 1\nvt 0 1\nusemtl paper\n";
  for (const auto& face : faces) {
    obj << "f";
    for (int k = 0; k < 4; ++k) obj << ' ' << face[k] + 1 << '/' << k + 1;
    obj << '\n';
  }
  obj.close();
  const fs::path pdf = dir_ / "cube.pdf";
  const std::string command = std::string("'") + KORVESTA_RENDER + "' --polyhedron '" +
                              (dir_ / "cube.obj").string() + "' --kit --edge-mm 40 -o '" +
                              pdf.string() + "'";
  ASSERT_EQ(std::system(command.c_str()), 0);
  const QImage page = Rasterise(pdf);  // 10 pixels per millimetre
  ASSERT_FALSE(page.isNull());
  const auto red =
      Blobs(page, [](QColor c) { return c.red() > 200 && c.green() < 90 && c.blue() < 90; });
  const auto green =
      Blobs(page, [](QColor c) { return c.green() > 150 && c.red() < 90 && c.blue() < 90; });
  const auto blue =
      Blobs(page, [](QColor c) { return c.blue() > 200 && c.red() < 90 && c.green() < 90; });
  ASSERT_EQ(red.size(), 6u);
  ASSERT_EQ(green.size(), 6u);
  ASSERT_EQ(blue.size(), 6u);
  auto nearest = [](QPointF from, const std::vector<QPointF>& among) {
    return *std::min_element(among.begin(), among.end(), [&](QPointF a, QPointF b) {
      return QLineF(from, a).length() < QLineF(from, b).length();
    });
  };
  for (const QPointF r : red) {
    const QPointF u = nearest(r, green) - r, v = nearest(r, blue) - r;
    // A fifth of the 40 mm face apart, at 10 pixels per millimetre, square to each other.
    EXPECT_NEAR(std::hypot(u.x(), u.y()), 80, 2);
    EXPECT_NEAR(std::hypot(v.x(), v.y()), 80, 2);
    EXPECT_NEAR(u.x() * v.x() + u.y() * v.y(), 0, 160);
    // From u to v counter-clockwise as the page shows it (its y points down).
    EXPECT_LT(u.x() * v.y() - u.y() * v.x(), 0) << "mirrored at " << r.x() << ", " << r.y();
  }
  // The solid view shows them on the outside the same way round, closed (the model) and all but
  // closed (the pieces folding), its faces shaded darker.
  for (const char* fold : {"1", "0.999"}) {
    const fs::path png = dir_ / "solid.png";
    const std::string solid = std::string("'") + KORVESTA_RENDER + "' --polyhedron '" +
                              (dir_ / "cube.obj").string() + "' --solid --fold " + fold +
                              " --turn 30 --target 600x600 -o '" + png.string() + "'";
    ASSERT_EQ(std::system(solid.c_str()), 0);
    const QImage view(QString::fromStdString(png.string()));
    auto mostly = [](int channel) {
      return [channel](QColor c) {
        const int v[3] = {c.red(), c.green(), c.blue()};
        return v[channel] > 60 && v[channel] > 2 * v[(channel + 1) % 3] &&
               v[channel] > 2 * v[(channel + 2) % 3];
      };
    };
    const auto reds = Blobs(view, mostly(0)), greens = Blobs(view, mostly(1)),
               blues = Blobs(view, mostly(2));
    ASSERT_EQ(reds.size(), 3u) << fold;  // three faces in sight
    for (const QPointF r : reds) {
      const QPointF u = nearest(r, greens) - r, v = nearest(r, blues) - r;
      EXPECT_LT(u.x() * v.y() - u.y() * v.x(), 0) << "fold " << fold << ": mirrored at " << r.x();
    }
  }
}

// A face of two triangles of one plain picture prints as one: no hairline of the paper between
// them, and the picture stops at the face's lines (its bleed only past the cut).
TEST_F(KitPaintTest, PartsOfAPictureMeetWithoutASeam) {
  QImage red(8, 8, QImage::Format_RGB32);
  red.fill(QColor(200, 0, 0));
  const std::string image = (dir_ / "red.png").string();
  ASSERT_TRUE(red.save(QString::fromStdString(image)));
  kit::PlacedPiece square;
  square.faces = {{{20, 20}, {60, 20}, {60, 60}, {20, 60}}};
  square.outline = square.faces[0];
  square.facePictures = {{{0, {{{20, 60}, {60, 60}, {60, 20}}}, {{{0, 0}, {1, 0}, {1, 1}}}},
                          {0, {{{20, 60}, {60, 20}, {20, 20}}}, {{{0, 0}, {1, 1}, {0, 1}}}}}};
  Sheet sheet{210, 297, 1, 1, {square}, {}};
  sheet.images = {image};
  // The preview smooths every edge, the clips' too, as many printers do; poppler does not.
  const fs::path pdf = dir_ / "seam.pdf";
  ASSERT_TRUE(WritePdf(Kit{"seam", 40, {sheet}}, pdf.string()));
  for (const QImage& page : {SheetPreview(sheet, 2100), Rasterise(pdf)}) {  // 10 px per mm
    ASSERT_EQ(page.width(), 2100);
    int light = 0;
    for (int i = 250; i < 350; ++i) {
      // Along the diagonal the two triangles share, a pixel either side.
      for (int off = -1; off <= 1; ++off) {
        light += page.pixelColor(200 + i, 600 - i + off).green() > 60;
      }
    }
    EXPECT_EQ(light, 0);
    EXPECT_GT(page.pixelColor(196, 400).red(), 150);          // 0.4 mm past the cut
    EXPECT_EQ(page.pixelColor(190, 400), QColor(Qt::white));  // 1 mm past it
  }
}

// Takes away the right to write into a folder; root keeps it unless it acts as another user.
class ReadOnlyFolder {
 public:
  explicit ReadOnlyFolder(const fs::path& dir) : dir_(dir) {
    fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                              fs::perms::group_exec | fs::perms::others_read |
                              fs::perms::others_exec);
    if (::geteuid() == 0) asNobody_ = ::seteuid(kNobody) == 0;
  }
  ReadOnlyFolder(const ReadOnlyFolder&) = delete;
  ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;
  ~ReadOnlyFolder() {
    if (asNobody_ && ::seteuid(0) != 0) std::abort();
    fs::permissions(dir_, fs::perms::owner_all);
  }

 private:
  static constexpr uid_t kNobody = 65534;
  fs::path dir_;
  bool asNobody_ = false;
};

// What each format opens with.
std::string Magic(const fs::path& path) {
  const std::string text = Slurp(path);
  if (text.rfind("%PDF-", 0) == 0) return "pdf";
  if (text.rfind("<?xml", 0) == 0 && text.find("<svg") != std::string::npos) return "svg";
  // dxflib opens with a comment group (999) naming itself, then the first section.
  if (text.find("  0\nSECTION") < 40) return "dxf";
  return "?";
}

TEST_F(KitPaintTest, TheNameGivesTheFormatAndTheFiles) {
  const Sheet sheet{210, 297, 1, 1, {SquareWithTab()}, {}};
  const Kit one{"Kit", 40, {sheet}};
  const Kit three{"Kit", 40, {sheet, sheet, sheet}};
  const struct {
    const char* given;
    const Kit* kit;
    std::vector<std::string> files;
    const char* format;
  } rows[] = {
      {"a.svg", &one, {"a.svg"}, "svg"},
      {"b.PDF", &one, {"b.PDF"}, "pdf"},
      {"c.Dxf", &one, {"c.Dxf"}, "dxf"},
      {"d", &one, {"d.svg"}, "svg"},
      {"e.", &one, {"e.svg"}, "svg"},
      {"f.SVG", &three, {"f-1.SVG", "f-2.SVG", "f-3.SVG"}, "svg"},
      {"g", &three, {"g-1.svg", "g-2.svg", "g-3.svg"}, "svg"},
      {"h.pdf", &three, {"h.pdf"}, "pdf"},
      {"i.dxf", &three, {"i.dxf"}, "dxf"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.given);
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    const KitWriteResult result = WriteKit(*row.kit, (dir_ / row.given).string());
    ASSERT_EQ(Describe(result.problem), "");
    std::vector<std::string> written;
    for (std::size_t i = 0; i < result.files.size(); ++i) {
      const std::string& file = result.files[i];
      written.push_back(fs::path(file).filename().string());
      EXPECT_EQ(Magic(file), row.format) << file;
      if (std::string(row.format) == "svg") {
        EXPECT_EQ(Slurp(file), kit::SheetSvg(row.kit->sheets[i], {"Kit", true})) << file;
      }
    }
    EXPECT_EQ(written, row.files);
    EXPECT_EQ(Listing(), row.files);
  }
}

TEST_F(KitPaintTest, ABadNameOrAnEmptyKitWritesNothing) {
  const Kit kit{"Kit", 40, {Sheet{210, 297, 1, 1, {SquareWithTab()}, {}}}};
  const struct {
    std::string path;
    const Kit* kit;
    kit::KitFault fault;
  } rows[] = {
      {(dir_ / "kit.png").string(), &kit, kit::KitFault::kUnknownFormat},
      {(dir_ / "kit.svg.txt").string(), &kit, kit::KitFault::kUnknownFormat},
      {dir_.string() + "/", &kit, kit::KitFault::kUnknownFormat},
      {"", &kit, kit::KitFault::kUnknownFormat},
      {(dir_ / "empty.pdf").string(), nullptr, kit::KitFault::kNoSheets},
      {(dir_ / "empty.svg").string(), nullptr, kit::KitFault::kNoSheets},
  };
  const Kit empty;
  for (const auto& row : rows) {
    SCOPED_TRACE(row.path);
    const KitWriteResult result = WriteKit(row.kit ? *row.kit : empty, row.path);
    EXPECT_EQ(result.problem.fault, row.fault);
    EXPECT_TRUE(result.files.empty());
  }
  EXPECT_EQ(Describe(WriteKit(empty, "x.pdf").problem), "the kit has no sheets: nothing to write");
  EXPECT_TRUE(Listing().empty());
  // A page without a size is refused before a PDF file is begun.
  const Kit flat{"Kit", 40, {Sheet{210, 297, 1, 2, {}, {}}, Sheet{0, 297, 2, 2, {}, {}}}};
  const KitWriteResult result = WriteKit(flat, (dir_ / "flat.pdf").string());
  EXPECT_EQ(result.problem.fault, kit::KitFault::kPageWithoutSize);
  EXPECT_EQ(result.problem.index, 2);
  EXPECT_TRUE(Listing().empty());
}

// Whatever the format, a failed write keeps the file already there and leaves no temporary.
TEST_F(KitPaintTest, AFailedWriteKeepsTheOldFileAndLeavesNoTemporary) {
  const Sheet sheet{210, 297, 1, 1, {SquareWithTab()}, {}};
  const Kit kit{"Kit", 40, {sheet, sheet}};
  const char* const names[] = {"kit.svg", "kit.pdf", "kit.dxf"};
  std::vector<std::string> before;
  for (const char* name : names) {
    std::ofstream(dir_ / name) << "old";
    before.push_back(name);
  }
  // The numbered SVG pages too: the first may not be written when the second fails.
  for (const char* name : {"kit-1.svg", "kit-2.svg"}) {
    std::ofstream(dir_ / name) << "old";
    before.push_back(name);
  }
  std::sort(before.begin(), before.end());
  for (const char* name : names) {
    SCOPED_TRACE(name);
    const std::string path = (dir_ / name).string();
    KitWriteResult result;
    {
      const ReadOnlyFolder readOnly(dir_);
      result = WriteKit(kit, path);
    }
    EXPECT_EQ(result.problem.fault, kit::KitFault::kCannotWrite);
    EXPECT_EQ(result.problem.systemError, EACCES);
    EXPECT_TRUE(result.files.empty());
    EXPECT_EQ(Describe(result.problem).rfind("cannot write " + dir_.string() + "/kit", 0), 0u)
        << Describe(result.problem);
    EXPECT_EQ(Listing(), before);
    for (const std::string& file : before) EXPECT_EQ(Slurp(dir_ / file), "old") << file;
  }
  // A folder that does not exist: the reason says so.
  const std::string missing = (dir_ / "no-such-folder" / "kit.pdf").string();
  const KitWriteResult result = WriteKit(kit, missing);
  EXPECT_EQ(result.problem.fault, kit::KitFault::kCannotWrite);
  EXPECT_EQ(result.problem.path, missing);
  EXPECT_EQ(Describe(result.problem), "cannot write " + missing + ": " + std::strerror(ENOENT));
}

// Stopping a long kit's writing after its first page leaves every file as it was and no temporary
// behind; a writing left to run hears of every page, in order.
TEST_F(KitPaintTest, AStoppedWriteLeavesTheOldFiles) {
  const Sheet sheet{210, 297, 1, 1, {SquareWithTab()}, {}};
  const Kit kit{"Kit", 40, {sheet, sheet, sheet}};
  for (const char* name : {"kit.pdf", "kit.svg"}) {
    SCOPED_TRACE(name);
    for (const char* old : {"kit.pdf", "kit-1.svg", "kit-2.svg", "kit-3.svg"}) {
      std::ofstream(dir_ / old) << "old";
    }
    const std::vector<std::string> before = Listing();
    std::vector<std::pair<int, int>> heard;
    const KitWriteResult stopped =
        WriteKit(kit, (dir_ / name).string(), kit::KitFormat::kSvg, [&](int done, int total) {
          heard.emplace_back(done, total);
          return false;
        });
    EXPECT_EQ(stopped.problem.fault, kit::KitFault::kCancelled);
    EXPECT_TRUE(stopped.files.empty());
    EXPECT_EQ(heard, (std::vector<std::pair<int, int>>{{1, 3}}));
    EXPECT_EQ(Listing(), before);
    for (const std::string& file : before) EXPECT_EQ(Slurp(dir_ / file), "old") << file;

    heard.clear();
    const KitWriteResult whole =
        WriteKit(kit, (dir_ / name).string(), kit::KitFormat::kSvg, [&](int done, int total) {
          heard.emplace_back(done, total);
          return true;
        });
    EXPECT_FALSE(whole.problem) << Describe(whole.problem);
    EXPECT_EQ(heard, (std::vector<std::pair<int, int>>{{1, 3}, {2, 3}, {3, 3}}));
  }
}

}  // namespace
}  // namespace korvesta
