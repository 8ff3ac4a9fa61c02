// A line-drawn part under the part rule as data: labels, standard size, counts, origins, and a
// function that draws one part.
#pragma once

#include <string_view>

#include "drawing/job.h"
#include "drawing/sin_cos_memo.h"
#include "pieces/piece.h"

namespace korvesta {

// Where one part goes; the part function draws its lines relative to (x0, y0).
struct PartArgs {
  PieceSink& sink;
  double s;     // the size
  double unit;  // the length the layout is measured in: s, or a template's circumradius
  long double x0;
  long double y0;
  int column;  // parts may alternate with the column
  double pi;
  SinCosMemo* memo = nullptr;
  // cos and sin of an extended-precision angle, remembered through the drawing. A double angle
  // would be a different computation, so it is refused.
  SinCosMemo::Value CosSin(long double angle) const;
  SinCosMemo::Value CosSin(double angle) const = delete;
  // Move-to and line-to with each coordinate truncated toward zero.
  // Inline: a part draws hundreds of lines, and each call passes its extended coordinates through
  // memory.
  void MoveTo(long double x, long double y) const { sink.MoveTo(x, y); }
  void LineTo(long double x, long double y) const { sink.LineTo(x, y); }
};

struct PartItemParams {
  NetType type = 0;
  std::string_view label = {};  // the status line before "サイズは"
  int copies = 1;               // copies one model needs (the most, where the label names a range)
  std::string_view standardLabel = {};  // used instead when the size box reads "標準"; empty: label
  long double kx = 0, ky = 0;           // standard size min(trunc(W·kx), trunc(H·ky))
  bool fitsStandardSize = true;         // whether the standard size shrinks until one part fits
  // The layout unit from the size, held as a double; nullptr: the size itself.
  double (*unit)(double s, double pi) = nullptr;
  // The extents the counts divide by the unit; nullptr: one part about (W div 2, H div 2).
  long double (*columnsExtent)(const Target& t) = nullptr;
  long double (*rowsExtent)(const Target& t) = nullptr;
  long double (*x0)(int i, long double unit) = nullptr;
  long double (*y0)(int j, long double unit) = nullptr;
  void (*drawPart)(const PartArgs& part) = nullptr;
};

// Extents shared by several parts: W div 2, the whole width, the whole height.
inline long double ExtentHalfW(const Target& t) { return t.halfW(); }
inline long double ExtentW(const Target& t) { return t.W; }
inline long double ExtentH(const Target& t) { return t.H; }

// A part drawn from its parameters: tiled column by column, top to bottom, or drawn once.
class PartItem final : public DrawingItem {
 public:
  explicit constexpr PartItem(const PartItemParams& params) : params_(params) {}
  NetType Type() const override { return params_.type; }
  SizeRule Rule() const override { return SizeRule::kPart; }
  int StandardSize(const Target& t) const override;
  std::optional<Grid> Tiles(double s, const Target& t, double pi) const override;
  bool FitsStandardSize() const override { return params_.fitsStandardSize; }
  std::string_view Caption() const override { return params_.label; }
  int CopiesNeeded() const override { return params_.copies; }
  std::string StatusPrefix(LabelKind kind, std::string_view sizeText) const override;
  DrawResult Draw(const DrawArgs& args) const override;
  void Describe(PieceSink& sink, double s, double pi) const override;

 private:
  double Unit(double s, double pi) const;
  std::optional<Grid> Counts(double unit, const Target& t) const;
  PartItemParams params_;
};

}  // namespace korvesta
