// The second net of the icosahedron: a staircase of triangles drawn once, line by line, mid-target.
#include <algorithm>
#include <array>
#include <cmath>

#include "items/families.h"
#include "items/net_item.h"
#include "pieces/sinks.h"

namespace korvesta {

namespace {

// A triangle's centre from the target's centre: x in half edges h, y in h/√3 (y down).
struct Triangle {
  int x;
  int y;
  bool up;
};

// Bands A to D from the top, each √3·h high.
// clang-format off
constexpr Triangle kTriangles[] = {
    // A: 2, 3 and 4 stand on band B's down-pointing triangles; 1 and 5 lean on 2 and 4.
    {-4, -5, false}, {-3, -4, true}, {-1, -4, true}, {1, -4, true}, {2, -5, false},
    // B: a strip of six.
    {-4, -1, true}, {-3, -2, false}, {-2, -1, true}, {-1, -2, false}, {0, -1, true}, {1, -2, false},
    // C: 12, 13 and 14 hang from band B's up-pointing triangles; 15, 16 and 17 go on to the right.
    {-4, 1, false}, {-2, 1, false}, {0, 1, false}, {1, 2, true}, {2, 1, false}, {3, 2, true},
    // D: 18 and 19 flank the twentieth face, which hangs from 17 and is closed by their edges,
    // so it is not drawn.
    {2, 5, true}, {4, 5, true},
};
constexpr Triangle kTwentiethFace{3, 4, false};
// clang-format on

class SecondIcosaItem final : public DrawingItem {
 public:
  NetType Type() const override { return 5; }
  SizeRule Rule() const override { return SizeRule::kNet; }
  int StandardSize(const Target& t) const override {
    return std::min(TruncMul(2 * t.halfW(), 1.0L / 5.3), 2 * t.halfH() / 3);
  }
  std::int32_t Normalize(std::int32_t requested, double pi) const override {
    return ScaleRequest(requested, EdgeRatio(pi, 1.0L / 3, 0.2L));
  }
  std::optional<Grid> Tiles(double, const Target&, double) const override { return std::nullopt; }
  std::string StatusPrefix(LabelKind kind, std::string_view) const override {
    return NetLabel("正二十面体(The icosahedron)", kind);
  }
  DrawResult Draw(const DrawArgs& args) const override {
    DrawFrame(args);
    CanvasSink sink(args.canvas, args.pi);
    DescribeAbout(sink, args.s, args.target.halfW(), args.target.halfH());
    return DrawResult::kFinished;
  }
  void Describe(PieceSink& sink, double s, double) const override { DescribeAbout(sink, s, 0, 0); }

 private:
  // The net about the centre (cx, cy), each triangle a closed path from its apex, the side
  // opposite it second; the twentieth face last, as a face the picture leaves to its neighbours.
  static void DescribeAbout(PieceSink& sink, double s, long double cx, long double cy) {
    const long double h = s * 0.5L;
    const long double root3 = std::sqrt(3.0L);
    const long double apex = h * 2 / root3;  // centre to apex
    const long double base = h / root3;      // centre to the opposite side
    auto corners = [&](const Triangle& t) {
      const long double x = cx + t.x * h;
      const long double yc = cy + h * t.y / root3;
      const long double apexY = t.up ? yc - apex : yc + apex;
      const long double baseY = t.up ? base + yc : yc - base;
      return std::array<Vec2, 3>{{{x, apexY}, {x - h, baseY}, {x + h, baseY}}};
    };
    for (const Triangle& t : kTriangles) {
      const auto c = corners(t);
      sink.MoveTo(c[0].x, c[0].y);
      for (const Vec2& p : {c[1], c[2], c[0]}) sink.LineTo(p.x, p.y);
    }
    sink.HiddenFace(corners(kTwentiethFace));
  }
};

const SecondIcosaItem kSecondIcosaItem;
constexpr const DrawingItem* kItems[] = {&kSecondIcosaItem};

}  // namespace

ItemList SecondIcosaItems() { return kItems; }

}  // namespace korvesta
