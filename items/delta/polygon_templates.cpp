// Templates of the regular polygons from the triangle to the dodecagon, tiled over the target.
#include <array>
#include <cmath>
#include <cstddef>
#include <utility>

#include "items/families.h"
#include "items/part_item.h"

namespace korvesta {

namespace {

struct TemplateRow {
  NetType type;
  int n;
  // Half the central angle in degrees: the circumradius is s / sin(a) (the hexagon: s·2) and
  // vertex k lies at 2·a·k.
  double a;
  struct {
    long double (*columns)(const Target& t);
    long double (*rows)(const Target& t);
  } extents;  // what the counts divide by the unit
  struct {
    long double px, ox, py, oy;  // x0 = i·px·unit + unit·ox, y0 = j·py·unit + unit·oy
  } origin;
  std::string_view label;
  std::string_view standardLabel;  // the three largest warn when the standard size is asked for
  int copies = 1;                  // copies one model needs, for the templates that name a model
};

long double WidthOver2_2(const Target& t) { return t.W * (1.0L / 2.2); }
long double HeightOver2_2(const Target& t) { return t.H * (1.0L / 2.2); }
long double WidthOver2_1(const Target& t) { return t.W * (1.0L / 2.1); }
long double HeightOver2_1(const Target& t) { return t.H * (1.0L / 2.1); }
long double HalfWidth(const Target& t) { return t.W * 0.5L; }
long double HalfHeight(const Target& t) { return t.H * 0.5L; }
long double HalfHeightWhole(const Target& t) { return t.H / 2; }
long double HeightOver2_08(const Target& t) { return t.H * (1.0L / 2.08); }

// clang-format off
constexpr TemplateRow kRows[] = {
    {32, 3, 0, {WidthOver2_2, HalfHeightWhole}, {2.2L, 1.4L, 2.1L, 1.4L},
     "デルタ多面体のパーツです。最低４個、最大２０個必要です。", {}, 20},
    {33, 4, 0, {WidthOver2_2, HeightOver2_2}, {2.5L, 1.4L, 2.5L, 1.4L},
     "立方体のパーツです。６個必要です。", {}, 6},
    {34, 5, 36, {HalfWidth, HeightOver2_08}, {2.3L, 1.3L, 2.4L, 1.1L},
     "正十二面体のパーツです。１２個必要です。", {}, 12},
    {35, 6, 30, {WidthOver2_2, HalfHeight}, {2.5L, 1.3L, 2.4L, 1.1L}, "正六角形です。", {}},
    {36, 7, 180.0 / 7, {WidthOver2_1, HeightOver2_1}, {2.4L, 1.2L, 2.4L, 1.2L},
     "正七角形です。", {}},
    {37, 8, 22.5, {WidthOver2_2, HeightOver2_2}, {2.4L, 1.2L, 2.4L, 1.2L}, "正八角形です。", {}},
    {38, 9, 20, {WidthOver2_2, HeightOver2_2}, {2.4L, 1.2L, 2.4L, 1.2L}, "正九角形です。", {}},
    {39, 10, 18, {WidthOver2_2, HeightOver2_2}, {2.4L, 1.2L, 2.4L, 1.2L},
     "正十角形です。", "正十角形です。サイズが大きすぎます。小さくして下さい。"},
    {40, 11, 180.0 / 11, {WidthOver2_2, HeightOver2_2}, {2.4L, 1.2L, 2.4L, 1.2L},
     "正十一角形です。", "正十一角形です。サイズが大きすぎます。小さくして下さい。"},
    {41, 12, 15, {WidthOver2_2, HeightOver2_2}, {2.4L, 1.2L, 2.4L, 1.2L},
     "正十二角形です。", "正十二角形です。サイズが大きすぎます。小さくして下さい。"},
};
// clang-format on

// The triangle and the square are laid out by s (half their edge), the others by the circumradius.
template <std::size_t kRow>
double Unit(double s, double pi) {
  const TemplateRow& row = kRows[kRow];
  if (row.n <= 4) return s;
  if (row.n == 6) return s * 2;
  return static_cast<double>(s / std::sin((row.a * static_cast<long double>(pi)) * (1.0L / 180)));
}

template <std::size_t kRow>
void DrawTemplate(const PartArgs& part) {
  const TemplateRow& row = kRows[kRow];
  const long double s = part.s;
  const long double x0 = part.x0;
  const long double y0 = part.y0;
  if (row.n == 3) {
    const long double root3 = std::sqrt(3.0L);
    part.MoveTo(x0, y0 - (s * 2) / root3);
    part.LineTo(x0 - s, y0 + s / root3);
    part.LineTo(x0 + s, y0 + s / root3);
    part.LineTo(x0, y0 - (s * 2) / root3);
  } else if (row.n == 4) {
    part.MoveTo(x0 - s, y0 - s);
    part.LineTo(x0 - s, y0 + s);
    part.LineTo(x0 + s, y0 + s);
    part.LineTo(x0 + s, y0 - s);
    part.LineTo(x0 - s, y0 - s);
  } else {
    const long double rho = part.unit;
    part.MoveTo(x0 + rho, y0);
    for (int k = 1; k <= row.n; ++k) {
      const long double degrees = 2 * static_cast<long double>(row.a) * k;
      const long double angle = (degrees * part.pi) * (1.0L / 180);
      const auto [c, sn] = part.CosSin(angle);
      part.LineTo(x0 + c * rho, y0 - sn * rho);
    }
  }
}

template <std::size_t kRow>
long double ColumnX(int i, long double unit) {
  const auto& o = kRows[kRow].origin;
  return i * o.px * unit + unit * o.ox;
}

template <std::size_t kRow>
long double RowY(int j, long double unit) {
  const auto& o = kRows[kRow].origin;
  return j * o.py * unit + unit * o.oy;
}

template <std::size_t kRow>
constexpr PartItemParams TemplateParams() {
  const TemplateRow& row = kRows[kRow];
  return {
      .type = row.type,
      .label = row.label,
      .copies = row.copies,
      .standardLabel = row.standardLabel,
      .kx = 1.0L / 9,
      .ky = 1.0L / 1.2,
      // Templates keep the formula's size: when none fits, the largest ones ask for a smaller one.
      .fitsStandardSize = false,
      .unit = Unit<kRow>,
      .columnsExtent = row.extents.columns,
      .rowsExtent = row.extents.rows,
      .x0 = ColumnX<kRow>,
      .y0 = RowY<kRow>,
      .drawPart = DrawTemplate<kRow>,
  };
}

template <std::size_t... kRow>
auto MakeItems(std::index_sequence<kRow...>) {
  return std::array<PartItem, sizeof...(kRow)>{PartItem{TemplateParams<kRow>()}...};
}

const auto kItems = MakeItems(std::make_index_sequence<std::size(kRows)>());

template <std::size_t... kRow>
auto MakeList(std::index_sequence<kRow...>) {
  return std::array<const DrawingItem*, sizeof...(kRow)>{&kItems[kRow]...};
}

const auto kList = MakeList(std::make_index_sequence<std::size(kRows)>());

}  // namespace

ItemList PolygonTemplateItems() { return kList; }

}  // namespace korvesta
