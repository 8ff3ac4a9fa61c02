// The nets the unfolder finds: one piece, no two faces overlapping, every face and edge once,
// folding back onto the solid, the same net in every run; and the convex hull they start from.
#include "solids/unfold.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <random>
#include <set>
#include <string>

#include "solids/fold.h"
#include "solids/johnson.h"
#include "solids/polyhedra.h"
#include "tests/net_items.h"
#include "tests/solids/catalogue_keys.h"
#include "tests/solids/fold_checks.h"

namespace korvesta {
namespace {

// Uniform points on the unit sphere from a fixed seed (Gaussian triples, normalised); with
// `inside` extra points strictly inside, which the hull must leave out.
std::vector<Vec3> SpherePoints(int count, std::uint64_t seed, int inside = 0) {
  std::mt19937_64 random(seed);
  const auto uniform = [&] { return static_cast<long double>(random() >> 11) * 0x1.0p-53L; };
  const auto gaussian = [&] {
    const long double u = 1 - uniform(), v = uniform();
    return std::sqrt(-2 * std::log(u)) * std::cos(2 * std::numbers::pi_v<long double> * v);
  };
  std::vector<Vec3> points;
  for (int i = 0; i < count + inside; ++i) {
    const Vec3 p{gaussian(), gaussian(), gaussian()};
    const long double radius = i < count ? 1 : 0.5L * uniform();
    points.push_back((radius / Norm(p)) * p);
  }
  return points;
}

Solid HullOf(std::string_view name, std::vector<Vec3> points) {
  Solid solid{name, std::move(points), {}};
  solid.faces = HullFaces(solid.vertices);
  return solid;
}

// A right prism over a regular n-gon of unit edge, `height` high.
Solid Prism(int n, long double height) {
  std::vector<Vec3> points;
  const long double radius = 0.5L / std::sin(std::numbers::pi_v<long double> / n);
  for (int k = 0; k < n; ++k) {
    const long double angle = 2 * std::numbers::pi_v<long double> * k / n;
    for (long double z : {-height / 2, height / 2}) {
      points.push_back({radius * std::cos(angle), radius * std::sin(angle), z});
    }
  }
  return HullOf("prism", std::move(points));
}

// The same solid without the points no face uses (a hull's inner points), faces in their order.
Solid WithoutUnusedVertices(const Solid& solid) {
  std::vector<int> index(solid.vertices.size(), -1);
  Solid compact{solid.name, {}, solid.faces};
  for (auto& loop : compact.faces) {
    for (int& v : loop) {
      if (index[v] < 0) {
        index[v] = static_cast<int>(compact.vertices.size());
        compact.vertices.push_back(solid.vertices[v]);
      }
      v = index[v];
    }
  }
  return compact;
}

// Twice the signed area of a loop in page coordinates; negative when it runs counter-clockwise
// as seen on the page (y down).
long double TwiceArea(const std::vector<Vec2>& p) {
  long double sum = 0;
  for (std::size_t k = 0; k < p.size(); ++k) {
    const Vec2 a = p[k], b = p[(k + 1) % p.size()];
    sum += a.x * b.y - b.x * a.y;
  }
  return sum;
}

// The area two convex faces share: one clipped by every edge line of the other
// (Sutherland-Hodgman), independent of the unfolder's own separating-edge test.
long double SharedArea(const std::vector<Vec2>& subject, const std::vector<Vec2>& clip) {
  std::vector<Vec2> out = subject;
  const long double orientation = TwiceArea(clip) < 0 ? -1 : 1;
  for (std::size_t k = 0; k < clip.size() && !out.empty(); ++k) {
    const Vec2 a = clip[k], b = clip[(k + 1) % clip.size()];
    // Inside: on the side of the edge the clip polygon lies on.
    const auto side = [&](Vec2 p) {
      return orientation * ((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x));
    };
    std::vector<Vec2> in = std::move(out);
    out.clear();
    for (std::size_t i = 0; i < in.size(); ++i) {
      const Vec2 p = in[i], q = in[(i + 1) % in.size()];
      const long double sp = side(p), sq = side(q);
      if (sp >= 0) out.push_back(p);
      if ((sp >= 0) != (sq >= 0)) {
        const long double t = sp / (sp - sq);
        out.push_back({p.x + t * (q.x - p.x), p.y + t * (q.y - p.y)});
      }
    }
  }
  return out.size() < 3 ? 0 : std::fabs(TwiceArea(out)) / 2;
}

// Everything a piece of a net of `solid` must be, checked against the solid's own geometry; the
// solid edges its folds and glues use are counted in `uses`.
void ExpectPieceOf(const Solid& solid, const FoldedNet& folded,
                   std::map<std::pair<int, int>, int>& uses) {
  const Piece& net = folded.net;
  const FoldResult& fold = folded.fold;
  ASSERT_TRUE(fold.ok) << fold.error;
  ASSERT_EQ(fold.solidFace.size(), net.faces.size());
  ASSERT_EQ(fold.solidTurn.size(), net.faces.size());
  // Each face is its solid face's true shape: every distance between two corners as on the solid.
  for (std::size_t f = 0; f < net.faces.size(); ++f) {
    const auto& corners = net.faces[f].corners;
    const auto& loop = solid.faces[fold.solidFace[f]];
    ASSERT_EQ(corners.size(), loop.size()) << "face " << f;
    const std::size_t n = loop.size();
    for (std::size_t i = 0; i < n; ++i) {
      for (std::size_t j = i + 1; j < n; ++j) {
        const Vec3 d = solid.vertices[loop[(fold.solidTurn[f] + i) % n]] -
                       solid.vertices[loop[(fold.solidTurn[f] + j) % n]];
        EXPECT_NEAR(std::hypot(corners[i].x - corners[j].x, corners[i].y - corners[j].y), Norm(d),
                    1e-12L)
            << solid.name << " face " << f << " corners " << i << ", " << j;
      }
    }
    EXPECT_LT(TwiceArea(corners), 0) << solid.name << " face " << f << " runs clockwise";
  }
  // No two faces share any area.
  const long double longest = [&] {
    long double l = 0;
    for (const auto& loop : solid.faces) {
      for (std::size_t k = 0; k < loop.size(); ++k) {
        l = std::max(l,
                     Norm(solid.vertices[loop[k]] - solid.vertices[loop[(k + 1) % loop.size()]]));
      }
    }
    return l;
  }();
  for (std::size_t a = 0; a < net.faces.size(); ++a) {
    for (std::size_t b = a + 1; b < net.faces.size(); ++b) {
      const long double shared = SharedArea(net.faces[a].corners, net.faces[b].corners);
      EXPECT_LT(shared, 1e-9L * longest * longest) << solid.name << " faces " << a << ", " << b;
    }
  }
  // Folds and glues join net edges that lie on one solid edge, and use every solid edge once.
  const auto solidEdge = [&](EdgeRef e) {
    const auto& loop = solid.faces[fold.solidFace[e.face]];
    const std::size_t n = loop.size();
    const int u = loop[(fold.solidTurn[e.face] + e.edge) % n];
    const int w = loop[(fold.solidTurn[e.face] + e.edge + 1) % n];
    return std::pair{std::min(u, w), std::max(u, w)};
  };
  for (const Fold& f : fold.folds) {
    EXPECT_EQ(solidEdge(f.a), solidEdge(f.b));
    EXPECT_EQ(f.kind, FoldKind::kMountain);
    ++uses[solidEdge(f.a)];
  }
  for (const Glue& g : fold.glues) {
    EXPECT_EQ(g.kind, GlueKind::kSelf);
    EXPECT_EQ(solidEdge(g.a), solidEdge(g.b));
    ++uses[solidEdge(g.a)];
  }
  // The piece carries what its fold says, for the kit.
  ASSERT_EQ(net.folds.size(), fold.folds.size());
  ASSERT_EQ(net.glues.size(), fold.glues.size());
  for (std::size_t i = 0; i < net.glues.size(); ++i) {
    EXPECT_EQ(net.glues[i].a, fold.glues[i].a);
    EXPECT_EQ(net.glues[i].b, fold.glues[i].b);
  }
  // Folded at t = 1, every corner lands where its vertex lies on the solid, up to one motion:
  // the distances between the corners are those between their vertices.
  const std::vector<Rigid> closed = FoldState(net, fold, 1);
  ASSERT_EQ(closed.size(), net.faces.size());
  std::vector<std::pair<Vec3, int>> corners;  // folded corner, solid vertex
  for (std::size_t f = 0; f < net.faces.size(); ++f) {
    const auto& loop = solid.faces[fold.solidFace[f]];
    for (std::size_t k = 0; k < loop.size(); ++k) {
      corners.push_back({Apply(closed[f], FlatPoint(net.faces[f].corners[k])),
                         loop[(fold.solidTurn[f] + k) % loop.size()]});
    }
  }
  for (std::size_t i = 0; i < corners.size(); i += 3) {
    for (std::size_t j = i + 1; j < corners.size(); ++j) {
      EXPECT_NEAR(Norm(corners[i].first - corners[j].first),
                  Norm(solid.vertices[corners[i].second] - solid.vertices[corners[j].second]),
                  1e-9L)
          << solid.name << " vertices " << corners[i].second << ", " << corners[j].second;
    }
  }
}

std::set<std::pair<int, int>> EdgesOf(const Solid& solid) {
  std::set<std::pair<int, int>> edges;
  for (const auto& loop : solid.faces) {
    for (std::size_t k = 0; k < loop.size(); ++k) {
      const int u = loop[k], w = loop[(k + 1) % loop.size()];
      edges.insert({std::min(u, w), std::max(u, w)});
    }
  }
  return edges;
}

// A net in one piece: every face once, every edge folded or glued once, and folded at t = 1 the
// solid: corners on vertices, glued edges together, printed side out.
void ExpectNetOf(const Solid& solid, const FoldedNet& folded) {
  ASSERT_EQ(folded.net.faces.size(), solid.faces.size());
  std::map<std::pair<int, int>, int> uses;
  ExpectPieceOf(solid, folded, uses);
  EXPECT_EQ(uses.size(), EdgesOf(solid).size()) << solid.name;
  for (const auto& [edge, count] : uses) {
    EXPECT_EQ(count, 1) << solid.name << " edge " << edge.first << "-" << edge.second;
  }
  testing::ExpectFoldsOnto(folded.net, WithoutUnusedVertices(solid), folded.fold);
}

void ExpectSameNet(const FoldedNet& a, const FoldedNet& b) {
  ASSERT_EQ(a.net.faces.size(), b.net.faces.size());
  for (std::size_t f = 0; f < a.net.faces.size(); ++f) {
    const auto& p = a.net.faces[f].corners;
    const auto& q = b.net.faces[f].corners;
    ASSERT_EQ(p.size(), q.size());
    for (std::size_t k = 0; k < p.size(); ++k) {
      EXPECT_EQ(p[k].x, q[k].x);
      EXPECT_EQ(p[k].y, q[k].y);
    }
  }
  ASSERT_EQ(a.net.folds.size(), b.net.folds.size());
  for (std::size_t i = 0; i < a.net.folds.size(); ++i) {
    EXPECT_EQ(a.net.folds[i].a, b.net.folds[i].a);
    EXPECT_EQ(a.net.folds[i].b, b.net.folds[i].b);
  }
}

class UnfoldNetTest : public ::testing::TestWithParam<int> {};

TEST_P(UnfoldNetTest, OnePieceThatFoldsOntoItsSolid) {
  const Solid* solid = SolidOf(GetParam());
  ASSERT_NE(solid, nullptr);
  const Unfolding unfolding = UnfoldSolid(*solid);
  ASSERT_TRUE(unfolding.ok) << unfolding.error;
  ASSERT_EQ(unfolding.pieces.size(), 1u) << solid->name;
  ExpectNetOf(*solid, unfolding.pieces[0]);
  // Regular faces of unit edge: the general fold finds the same net folds onto the solid.
  const FoldResult found = FoldNet(unfolding.pieces[0].net, *solid);
  EXPECT_TRUE(found.ok) << found.error;
  ExpectSameNet(UnfoldSolid(*solid).pieces[0], unfolding.pieces[0]);
}

INSTANTIATE_TEST_SUITE_P(SolidsOfTheNets, UnfoldNetTest,
                         ::testing::ValuesIn(testing::NetsOfSolids()),
                         [](const auto& info) { return "net" + std::to_string(info.param); });

class CatalogueNetTest : public ::testing::TestWithParam<std::string> {};

// Every solid of the catalogue: its net as the program keeps it is one piece that folds onto it.
TEST_P(CatalogueNetTest, OnePieceThatFoldsOntoItsSolid) {
  const Solid* solid = FindPolyhedron(GetParam());
  ASSERT_NE(solid, nullptr);
  const FoldedNet* net = FoldedNetOfPolyhedron(GetParam());
  ASSERT_NE(net, nullptr) << "no net in one piece";
  ExpectNetOf(*solid, *net);
  EXPECT_EQ(FoldedNetOfPolyhedron(GetParam()), net) << "worked out again";
}

INSTANTIATE_TEST_SUITE_P(Catalogue, CatalogueNetTest, ::testing::ValuesIn(testing::CatalogueKeys()),
                         testing::CatalogueTestName);

class JohnsonNetTest : public ::testing::TestWithParam<int> {};

// The Johnson solids straight from their vertices, whether or not the catalogue lists them yet.
TEST_P(JohnsonNetTest, OnePieceThatFoldsOntoItsSolid) {
  const Solid solid = HullOf("Johnson solid", JohnsonVertices(GetParam()));
  const Unfolding unfolding = UnfoldSolid(solid);
  ASSERT_TRUE(unfolding.ok) << unfolding.error;
  ASSERT_EQ(unfolding.pieces.size(), 1u);
  ExpectNetOf(solid, unfolding.pieces[0]);
}

INSTANTIATE_TEST_SUITE_P(Johnson, JohnsonNetTest, ::testing::Range(1, kJohnsonCount + 1),
                         [](const auto& info) {
                           std::string name = "J";
                           name += std::to_string(info.param);
                           return name;
                         });

TEST(UnfolderTest, CatalogueNetIsTheUnfoldersNet) {
  for (const char* key : {"rhombic-dodecahedron", "trapezohedron-5", "antiprism-20"}) {
    SCOPED_TRACE(key);
    const FoldedNet* kept = FoldedNetOfPolyhedron(key);
    ASSERT_NE(kept, nullptr);
    const Unfolding unfolding = UnfoldSolid(*FindPolyhedron(key));
    ASSERT_EQ(unfolding.pieces.size(), 1u);
    ExpectSameNet(unfolding.pieces[0], *kept);
  }
  EXPECT_EQ(FoldedNetOfPolyhedron("no-such-solid"), nullptr);
  EXPECT_EQ(FoldedNetOfPolyhedron(""), nullptr);
}

struct HullCase {
  const char* name;
  int points;
  int inside;
  std::uint64_t seed;
};

class UnfoldHullTest : public ::testing::TestWithParam<HullCase> {};

TEST_P(UnfoldHullTest, OnePieceThatFoldsOntoItsSolid) {
  const HullCase& c = GetParam();
  const Solid solid = HullOf(c.name, SpherePoints(c.points, c.seed, c.inside));
  const Unfolding unfolding = UnfoldSolid(solid);
  ASSERT_TRUE(unfolding.ok) << unfolding.error;
  ASSERT_EQ(unfolding.pieces.size(), 1u);
  ExpectNetOf(solid, unfolding.pieces[0]);
  ExpectSameNet(UnfoldSolid(solid).pieces[0], unfolding.pieces[0]);
}

INSTANTIATE_TEST_SUITE_P(RandomHulls, UnfoldHullTest,
                         ::testing::Values(HullCase{"tiny", 5, 0, 1}, HullCase{"small", 12, 0, 2},
                                           HullCase{"hollow", 40, 30, 3},
                                           HullCase{"medium", 80, 0, 4},
                                           HullCase{"large", 200, 0, 5}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(UnfolderTest, PrismsOfEveryShape) {
  for (int n = 3; n <= 20; ++n) {
    for (long double height : {0.05L, 1.0L, 6.0L}) {
      SCOPED_TRACE("prism " + std::to_string(n) + " height " + std::to_string(double(height)));
      const Solid solid = Prism(n, height);
      const Unfolding unfolding = UnfoldSolid(solid);
      ASSERT_TRUE(unfolding.ok) << unfolding.error;
      ASSERT_EQ(unfolding.pieces.size(), 1u);
      ExpectNetOf(solid, unfolding.pieces[0]);
    }
  }
}

// Joined greedily (no cut tree tried), the faces fall into pieces that each overlap nowhere and
// fold onto their part of the solid, every face in one piece and no edge used twice.
TEST(UnfolderTest, GreedyPiecesNeverOverlap) {
  const struct {
    const char* name;
    Solid solid;
  } cases[] = {{"hull", HullOf("hull", SpherePoints(150, 9))},
               {"flat prism", Prism(20, 0.05L)},
               {"cube", *SolidOf(1)},
               {"snub dodecahedron", *SolidOf(18)}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Unfolding unfolding = UnfoldSolid(c.solid, {.maxDirections = 0});
    ASSERT_TRUE(unfolding.ok) << unfolding.error;
    EXPECT_EQ(unfolding.directions, 0);
    std::map<std::pair<int, int>, int> uses;
    std::vector<int> pieceOf(c.solid.faces.size(), -1);
    for (std::size_t p = 0; p < unfolding.pieces.size(); ++p) {
      ExpectPieceOf(c.solid, unfolding.pieces[p], uses);
      for (int f : unfolding.pieces[p].fold.solidFace) {
        EXPECT_EQ(pieceOf[f], -1) << "face " << f << " in two pieces";
        pieceOf[f] = static_cast<int>(p);
      }
    }
    EXPECT_EQ(std::count(pieceOf.begin(), pieceOf.end(), -1), 0);
    for (const auto& [edge, count] : uses) EXPECT_EQ(count, 1);
  }
}

// What is no closed surface of convex faces is refused with a reason, never unfolded.
TEST(UnfolderTest, RefusesWhatIsNoClosedSolid) {
  const Solid cube = *SolidOf(1);
  Solid open = cube;
  open.faces.pop_back();
  Solid twice = cube;
  twice.faces.push_back(twice.faces.front());
  Solid outOfRange = cube;
  outOfRange.faces[2][1] = 99;
  Solid repeated = cube;
  repeated.faces[0][1] = repeated.faces[0][0];
  Solid flat = cube;
  for (Vec3& v : flat.vertices) v.z = 0;
  Solid dent = cube;  // one face's corner pushed into the face: a non-convex quadrilateral
  const auto& loop = dent.faces[0];
  dent.vertices[loop[0]] = 0.5L * (dent.vertices[loop[1]] + dent.vertices[loop[3]]) +
                           0.1L * (dent.vertices[loop[2]] - dent.vertices[loop[0]]);
  Solid infinite = cube;
  infinite.vertices[3].y = INFINITY;
  Solid notANumber = cube;
  notANumber.vertices[5].z = NAN;
  const Solid empty{"nothing", {}, {}};
  const struct {
    const char* name;
    const Solid& solid;
    const char* reason;
  } cases[] = {
      {"open", open, "not closed"},
      {"a face twice", twice, "same way"},
      {"no such vertex", outOfRange, "names no vertex"},
      {"repeated corner", repeated, "repeats a corner"},
      {"flat", flat, "no length"},
      {"dent", dent, "not convex"},
      {"empty", empty, "at least 4 faces"},
      {"infinite", infinite, "not a finite point"},
      {"not a number", notANumber, "not a finite point"},
  };
  for (const auto& c : cases) {
    const Unfolding unfolding = UnfoldSolid(c.solid);
    EXPECT_FALSE(unfolding.ok) << c.name;
    EXPECT_TRUE(unfolding.pieces.empty()) << c.name;
    EXPECT_NE(unfolding.error.find(c.reason), std::string::npos)
        << c.name << ": " << unfolding.error;
  }
}

}  // namespace
}  // namespace korvesta
