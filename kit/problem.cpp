// The kit's problems in English, for the renderer's one-line messages.
#include "kit/problem.h"

#include <cstdio>
#include <cstring>

namespace korvesta::kit {

std::string MmText(double mm) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", mm);
  std::string s = text;
  if (s.size() > 2 && s.ends_with(".0")) s.resize(s.size() - 2);
  return s;
}

std::string Describe(const KitProblem& p) {
  const std::string range = " must be between " + MmText(p.least) + " and " + MmText(p.most);
  switch (p.fault) {
    case KitFault::kNone:
      return "";
    case KitFault::kNoFaces:
      return "the piece has no faces";
    case KitFault::kTooManyFaces:
      return "the piece has too many faces";
    case KitFault::kFewCorners:
      return "a face of the piece has fewer than three corners";
    case KitFault::kCornerNotFinite:
      return "a corner of the piece is not a finite point";
    case KitFault::kFaceWithoutArea:
      return "a face of the piece has no area";
    case KitFault::kFoldWithoutEdge:
      return "a fold of the piece names an edge that does not exist";
    case KitFault::kEdgeInTwoFolds:
      return "an edge of the piece takes part in two folds";
    case KitFault::kFoldApart:
      return "a fold of the piece joins two edges that do not meet";
    case KitFault::kStrokeNotFinite:
      return "a stroke of the piece has a point that is not finite";
    case KitFault::kGlueWithoutEdge:
      return "a glued pair of the piece names an edge that does not exist";
    case KitFault::kEdgeFoldedAndGlued:
      return "an edge of the piece is both folded and glued";
    case KitFault::kEdgeOutOfRange:
      return "the edge length" + range + " mm";
    case KitFault::kTabDepthOutOfRange:
      return "the tab depth" + range + " mm";
    case KitFault::kModelsOutOfRange:
      return "the number of models" + range;
    case KitFault::kTooSmallForPaper:
      return "the piece does not fit the paper even at 1 mm";
    case KitFault::kFaceTooLarge:
      return "a face does not fit the paper at " + MmText(p.value) +
             " mm; the largest length that fits is " + MmText(p.most) + " mm";
    case KitFault::kPieceTooLarge:
      return "a piece does not fit the paper at " + MmText(p.value) +
             " mm; the largest length at which every piece fits is " + MmText(p.most) + " mm";
    case KitFault::kNoSheets:
      return "the kit has no sheets: nothing to write";
    case KitFault::kUnknownFormat:
      return "'" + p.path + "' is no kit file (.svg, .pdf or .dxf)";
    case KitFault::kPageWithoutSize:
      return "page " + std::to_string(p.index) + " has no size";
    case KitFault::kCannotStartPage:
      return "cannot start page " + std::to_string(p.index);
    case KitFault::kCannotWrite:
      return "cannot write " + p.path +
             (p.systemError != 0 ? std::string(": ") + std::strerror(p.systemError) : "");
    case KitFault::kCancelled:
      return "cancelled";
  }
  return "";
}

}  // namespace korvesta::kit
