// The QPainter canvas on vector and raster devices: chains of lines, their order and their pixels.
#include "render/qt_canvas.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>
#include <string>
#include <vector>

namespace korvesta {
namespace {

// The calls one test makes, on whatever canvas it is given.
using Script = void (*)(Canvas&);

// The drawing elements of an SVG the canvas wrote, in order: "polyline x,y x,y ..." for a chain of
// lines, "path M... L..." for anything else.
std::vector<std::string> SvgElements(Script script) {
  QByteArray data;
  QBuffer buffer(&data);
  buffer.open(QIODevice::WriteOnly);
  {
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(QSize(100, 100));
    QPainter painter(&svg);
    QPainterCanvas canvas(painter);
    script(canvas);
  }
  // Plain string search: std::regex recurses per character and overflows on long chains.
  std::vector<std::string> elements;
  const std::string text = data.toStdString();
  for (std::size_t at = text.find('<'); at != std::string::npos; at = text.find('<', at + 1)) {
    const std::string tag = text.substr(at + 1, text.find_first_of(" />", at + 1) - at - 1);
    if (tag != "polyline" && tag != "path") continue;
    const std::string attribute = tag == "polyline" ? " points=\"" : " d=\"";
    const std::size_t begin = text.find(attribute, at) + attribute.size();
    std::string value = text.substr(begin, text.find('"', begin) - begin);
    while (!value.empty() && value.back() == ' ') value.pop_back();
    elements.push_back(tag);
    elements.back().append(" ").append(value);
  }
  return elements;
}

TEST(QPainterCanvasTest, VectorDevicesGetEachChainOfLinesAsOnePolyline) {
  const auto elements = SvgElements([](Canvas& c) {
    c.MoveTo(0, 0);
    c.LineTo(10, 0);
    c.LineTo(10, 10);
    c.MoveTo(20, 20);
    c.LineTo(30, 30);
    const Point square[] = {{40, 40}, {50, 40}, {50, 50}, {40, 40}};
    c.Polygon(square);
    // A chain after a polygon starts where the last line ended.
    c.LineTo(60, 60);
  });
  const std::vector<std::string> expected = {"polyline 0,0 10,0 10,10", "polyline 20,20 30,30",
                                             "path M40,40 L50,40 L50,50 L40,40",
                                             "polyline 30,30 60,60"};
  EXPECT_EQ(elements, expected);
}

TEST(QPainterCanvasTest, LongChainsAreSplitWithoutLosingAPoint) {
  const auto elements = SvgElements([](Canvas& c) {
    c.MoveTo(0, 0);
    for (int i = 1; i <= 10000; ++i) c.LineTo(i % 100, i / 100);
  });
  ASSERT_GT(elements.size(), 1u);
  // Consecutive pieces share their joint; together they hold every point once more per joint.
  std::string joined;
  for (const std::string& e : elements) {
    ASSERT_EQ(e.rfind("polyline ", 0), 0u) << e;
    const std::string points = e.substr(9);
    if (!joined.empty()) {
      const std::string last = joined.substr(joined.rfind(' ') + 1);
      ASSERT_EQ(points.rfind(last + " ", 0), 0u) << "piece does not start at " << last;
      joined += points.substr(last.size());
    } else {
      joined = points;
    }
  }
  std::string expected = "0,0";
  for (int i = 1; i <= 10000; ++i) {
    expected.append(" ")
        .append(std::to_string(i % 100))
        .append(",")
        .append(std::to_string(i / 100));
  }
  EXPECT_EQ(joined, expected);
}

TEST(QPainterCanvasTest, RasterLinesArePaintedAtOnce) {
  QImage image(20, 20, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  QPainterCanvas canvas(painter);
  canvas.MoveTo(2, 5);
  canvas.LineTo(12, 5);
  // Nothing is held back: the line is on the image before any flush.
  EXPECT_EQ(image.pixel(7, 5), qRgb(0, 0, 0));
  EXPECT_EQ(image.pixel(7, 6), qRgb(255, 255, 255));
}

}  // namespace
}  // namespace korvesta
