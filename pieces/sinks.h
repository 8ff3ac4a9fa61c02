// The two views of an item's description: pixels on a canvas, and the exact geometry kept.
#pragma once

#include <vector>

#include "drawing/platform.h"
#include "pieces/piece.h"

namespace korvesta {

// The picture: every face through the face primitive, every stroke truncated toward zero.
class CanvasSink final : public PieceSink {
 public:
  CanvasSink(Canvas& canvas, double pi) : canvas_(canvas), pi_(pi) {}
  void Face(int n, double u, double v, double X, double Y) override;
  void MoveTo(long double x, long double y) override;
  void LineTo(long double x, long double y) override;

 private:
  Canvas& canvas_;
  double pi_;
};

// The model: each face's corners and each stroke's points, untruncated.
class PieceRecorder final : public PieceSink {
 public:
  explicit PieceRecorder(double pi) : pi_(pi) {}
  void Face(int n, double u, double v, double X, double Y) override;
  void HiddenFace(std::span<const Vec2> corners) override;
  void HiddenFace(int n, double u, double v, double X, double Y) override;
  void PartFace(std::span<const Vec2> corners, bool flap) override;
  void PartGlue(GlueKind kind, const Segment& a, const Segment& b) override;
  void PartFolds(FoldKind kind) override { foldKind = kind; }
  void PartFold(FoldKind kind, const Segment& along) override {
    foldsAlong.push_back({kind, along});
  }
  void MoveTo(long double x, long double y) override;
  void LineTo(long double x, long double y) override;

  struct GlueBetween {
    GlueKind kind;
    Segment a;
    Segment b;
  };
  std::vector<ModelFace> faces;
  std::vector<std::vector<Vec2>> paths;  // each move-to starts a path
  std::vector<GlueBetween> glues;
  FoldKind foldKind = FoldKind::kMountain;
  struct FoldAlong {
    FoldKind kind;
    Segment along;
  };
  std::vector<FoldAlong> foldsAlong;  // folds bending other than foldKind

 private:
  double pi_;
};

}  // namespace korvesta
