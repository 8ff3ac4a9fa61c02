// The model of every item is what its picture shows: the same faces, exact, at unit length.
#include "items/model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <sstream>

#include "items/menu.h"
#include "pieces/sinks.h"
#include "render/trace_canvas.h"
#include "tests/net_geometry.h"
#include "tests/net_items.h"

namespace korvesta {
namespace {

using testing::Drawing;
using testing::Outline;

long double Distance(const Vec2& a, const Vec2& b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Every face of a net is a regular polygon of edge 1, and every interior angle is (n - 2)π/n.
TEST(NetModel, FacesAreExactRegularPolygonsOfUnitEdge) {
  for (int type : testing::NetItems()) {
    SCOPED_TRACE(type);
    const auto piece = DescribeItem(static_cast<NetType>(type));
    ASSERT_TRUE(piece.has_value());
    for (const ModelFace& face : piece->faces) {
      const std::size_t n = face.corners.size();
      for (std::size_t k = 0; k < n; ++k) {
        EXPECT_NEAR(static_cast<double>(Distance(face.corners[k], face.corners[(k + 1) % n])), 1.0,
                    1e-15);
        const Vec2& a = face.corners[(k + n - 1) % n];
        const Vec2& b = face.corners[k];
        const Vec2& c = face.corners[(k + 1) % n];
        // Counter-clockwise on the page: y runs down, so the turn's cross product is negative.
        const long double cross = (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
        EXPECT_NEAR(static_cast<double>(cross), -std::sin(2 * std::numbers::pi / n), 1e-15);
      }
    }
  }
}

// Faces meet on whole edges only, and the folds join them into one tree: a net lies flat.
// The picture and the model agree on which regular polygons exist: a face the primitive does not
// draw is no face of the model either, and one it draws has a corner for each side.
TEST(PieceSinks, PictureAndModelAgreeOnWhichPolygonsExist) {
  const double pi = std::numbers::pi;
  const struct Row {
    int n;
    bool exists;
  } rows[] = {{-1, false}, {0, false}, {2, false},  {3, true},
              {7, true},   {19, true}, {20, false}, {64, false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.n);
    std::ostringstream trace;
    TraceCanvas canvas(trace);
    CanvasSink picture(canvas, pi);
    PieceRecorder model(pi);
    picture.Face(row.n, 0, 10, 50, 50);
    model.Face(row.n, 0, 10, 50, 50);
    model.HiddenFace(row.n, 0, 10, 50, 50);
    EXPECT_EQ(!trace.str().empty(), row.exists) << trace.str();
    ASSERT_EQ(model.faces.size(), row.exists ? 2u : 0u);
    for (const ModelFace& face : model.faces) {
      EXPECT_EQ(face.corners.size(), static_cast<size_t>(row.n));
      // Every corner lies 10 from the centre, the first straight above it (v up, y down).
      for (const Vec2& corner : face.corners) {
        EXPECT_NEAR(static_cast<double>(Distance(corner, {50, 50})), 10.0, 1e-12);
      }
      EXPECT_NEAR(static_cast<double>(face.corners[0].y), 40.0, 1e-12);
    }
  }
}

TEST(NetModel, FoldsJoinAllFacesIntoOneTree) {
  for (int type : testing::NetItems()) {
    SCOPED_TRACE(type);
    const auto piece = DescribeItem(static_cast<NetType>(type));
    ASSERT_TRUE(piece.has_value());
    EXPECT_EQ(piece->folds.size() + 1, piece->faces.size());
    std::vector<int> group(piece->faces.size());
    for (std::size_t f = 0; f < group.size(); ++f) group[f] = static_cast<int>(f);
    auto find = [&](int f) {
      while (group[static_cast<std::size_t>(f)] != f) f = group[static_cast<std::size_t>(f)];
      return f;
    };
    for (const Fold& fold : piece->folds)
      group[static_cast<std::size_t>(find(fold.a.face))] = find(fold.b.face);
    for (std::size_t f = 0; f < group.size(); ++f) EXPECT_EQ(find(static_cast<int>(f)), find(0));
  }
}

// The faces the picture leaves to their neighbours: the twentieth face of the second
// icosahedron and the two central decagons of the truncated dodecahedron.
TEST(NetModel, UndrawnFacesAreStillFaces) {
  struct Case {
    int type, faces, undrawn, undrawnSides;
  };
  for (const Case& c : {Case{5, 20, 1, 3}, Case{9, 32, 2, 10}, Case{10, 32, 0, 0}}) {
    SCOPED_TRACE(c.type);
    const auto piece = DescribeItem(static_cast<NetType>(c.type));
    ASSERT_TRUE(piece.has_value());
    EXPECT_EQ(static_cast<int>(piece->faces.size()), c.faces);
    int undrawn = 0;
    for (const ModelFace& face : piece->faces) {
      if (face.drawn) continue;
      ++undrawn;
      EXPECT_EQ(static_cast<int>(face.corners.size()), c.undrawnSides);
    }
    EXPECT_EQ(undrawn, c.undrawn);
  }
}

// The picture is a view of the model: the first tile's outlines are the model's drawn faces at
// the drawing's size, moved to the tile, within the pixel the truncation costs.
TEST(NetModel, PictureShowsTheModelsFaces) {
  for (int type : testing::NetItems()) {
    SCOPED_TRACE(type);
    const auto piece = DescribeItem(static_cast<NetType>(type));
    ASSERT_TRUE(piece.has_value());
    Drawing drawing;
    testing::Draw(*FindItem(type), 1200, 900, "40", drawing);
    std::vector<Outline> drawn = drawing.canvas.polygons;
    if (drawn.empty()) drawn = testing::ClosedPaths(drawing.canvas.paths);
    std::vector<const ModelFace*> faces;
    for (const ModelFace& face : piece->faces) {
      if (face.drawn) faces.push_back(&face);
    }
    ASSERT_GE(drawn.size(), faces.size());
    // The edge in pixels: the picture's first outline's first side.
    const Outline& first = drawn.front();
    const long double s = std::hypot(first[1].x - first[0].x, first[1].y - first[0].y);
    // The deltahedra measure their size in half edges.
    const long double scale = type >= 27 ? 80 : 40;
    EXPECT_NEAR(static_cast<double>(s), static_cast<double>(scale), 2);
    // Each outline's corner set equals its face's, up to one shift for the whole tile: the one
    // that brings the first face's centre onto the first outline's.
    long double dx = 0;
    long double dy = 0;
    const std::size_t sides = faces[0]->corners.size();
    for (std::size_t k = 0; k < sides; ++k) {
      dx += (first[k].x - faces[0]->corners[k].x * scale) / sides;
      dy += (first[k].y - faces[0]->corners[k].y * scale) / sides;
    }
    for (std::size_t f = 0; f < faces.size(); ++f) {
      for (const Vec2& corner : faces[f]->corners) {
        const Vec2 at{corner.x * scale + dx, corner.y * scale + dy};
        long double nearest = 1e9;
        for (const Point& p : drawn[f])
          nearest = std::min(nearest, Distance(at, {1.0L * p.x, 1.0L * p.y}));
        EXPECT_LT(static_cast<double>(nearest), 3.0) << "face " << f;
      }
    }
  }
}

// Every part and template has faces, and its glues name outline edges, never folds.
TEST(PartModel, GluesNameOutlineEdges) {
  for (int type = 19; type < kItemCount; ++type) {
    if (IsNet(static_cast<NetType>(type))) continue;
    SCOPED_TRACE(type);
    const auto piece = DescribeItem(static_cast<NetType>(type));
    ASSERT_TRUE(piece.has_value());
    EXPECT_FALSE(piece->faces.empty());
    for (const Glue& glue : piece->glues) {
      for (const Fold& fold : piece->folds) {
        EXPECT_FALSE(glue.a == fold.a || glue.a == fold.b);
        if (glue.kind == GlueKind::kSelf) {
          EXPECT_FALSE(glue.b == fold.a || glue.b == fold.b);
        }
      }
    }
  }
}

// A star's point closes on itself: its two glued legs have equal length, and the face angles at
// the apex add up to less than a full turn (a point) as the solid needs.
TEST(PartModel, StarPointsCloseOnEqualLegs) {
  struct Case {
    int type;
    int faces;
    double apexDegrees;  // the sum of the face angles at the apex
  };
  // Stellated octahedron: three 60° corners; small stellated dodecahedron: five 36°; great
  // dodecahedron: three 108°; great stellated dodecahedron: three 36°.
  for (const Case& c : {Case{22, 3, 180}, Case{23, 5, 180}, Case{24, 3, 324}, Case{25, 3, 108}}) {
    SCOPED_TRACE(c.type);
    const auto piece = DescribeItem(static_cast<NetType>(c.type));
    ASSERT_TRUE(piece.has_value());
    ASSERT_EQ(static_cast<int>(piece->faces.size()), c.faces);
    const Glue* closing = nullptr;
    for (const Glue& glue : piece->glues) {
      if (glue.kind == GlueKind::kSelf) closing = &glue;
    }
    ASSERT_NE(closing, nullptr);
    auto length = [&](const EdgeRef& e) {
      const auto& corners = piece->faces[static_cast<std::size_t>(e.face)].corners;
      return Distance(corners[static_cast<std::size_t>(e.edge)],
                      corners[(static_cast<std::size_t>(e.edge) + 1) % corners.size()]);
    };
    EXPECT_NEAR(static_cast<double>(length(closing->a)), static_cast<double>(length(closing->b)),
                1e-12);
    // The apex is the one corner every face of the fan has.
    auto isCorner = [](const ModelFace& face, const Vec2& p) {
      for (const Vec2& c : face.corners) {
        if (Distance(c, p) < 1e-12) return true;
      }
      return false;
    };
    const Vec2* apex = nullptr;
    for (const Vec2& candidate : piece->faces[0].corners) {
      bool everywhere = true;
      for (const ModelFace& face : piece->faces)
        everywhere = everywhere && isCorner(face, candidate);
      if (everywhere) apex = &candidate;
    }
    ASSERT_NE(apex, nullptr);
    double sum = 0;
    for (const ModelFace& face : piece->faces) {
      const std::size_t n = face.corners.size();
      for (std::size_t k = 0; k < n; ++k) {
        if (Distance(face.corners[k], *apex) > 1e-12) continue;
        const Vec2& o = face.corners[k];
        const Vec2& p = face.corners[(k + 1) % n];
        const Vec2& q = face.corners[(k + n - 1) % n];
        sum +=
            std::acos(static_cast<double>(((p.x - o.x) * (q.x - o.x) + (p.y - o.y) * (q.y - o.y)) /
                                          (Distance(o, p) * Distance(o, q))));
      }
    }
    EXPECT_NEAR(sum * 180 / std::numbers::pi, c.apexDegrees, 1e-6);
  }
}

}  // namespace
}  // namespace korvesta
