// What went wrong in laying out or writing a kit: a code with its values, worded by each interface.
#pragma once

#include <string>

namespace korvesta::kit {

enum class KitFault {
  kNone,
  // The piece a kit is made from (an item's, a catalogue solid's, a mesh file's) is unusable.
  kNoFaces,
  kTooManyFaces,        // more than `most` faces
  kFewCorners,          // face `index` (0-based) has fewer than three corners, or absurdly many
  kCornerNotFinite,     // a corner of face `index` is no finite point
  kFaceWithoutArea,     // face `index` has no area
  kFoldWithoutEdge,     // fold `index` names an edge that does not exist
  kEdgeInTwoFolds,      // fold `index` uses an edge an earlier fold uses
  kFoldApart,           // fold `index` joins two edges that do not meet
  kStrokeNotFinite,     // stroke `index` has a point that is no finite number
  kGlueWithoutEdge,     // glued pair `index` names an edge that does not exist
  kEdgeFoldedAndGlued,  // glued pair `index` uses a folded edge
  // The options asked for.
  kEdgeOutOfRange,      // `value` mm is outside `least`..`most`
  kTabDepthOutOfRange,  // `value` mm is outside `least`..`most`
  kModelsOutOfRange,    // `value` models is outside `least`..`most`
  kTooSmallForPaper,    // the piece does not fit the paper even at 1 mm
  kFaceTooLarge,        // a face does not fit the paper at `value` mm; `most` mm is the largest
  kPieceTooLarge,       // a piece kept whole does not fit the paper at `value` mm; `most` mm is the
                        // largest length at which every piece fits
  // Writing it out.
  kNoSheets,         // nothing to write
  kUnknownFormat,    // `path`'s extension names no kit format, or `path` names no file
  kPageWithoutSize,  // page `index` (1-based) has no size
  kCannotStartPage,  // page `index` (1-based) could not be begun
  kCannotWrite,      // `path` could not be written; `systemError` is errno, 0 when unknown
  kCancelled,        // the user stopped it; nothing was written
};

struct KitProblem {
  KitFault fault = KitFault::kNone;
  double value = 0;
  double least = 0;
  double most = 0;
  int index = 0;
  std::string path{};
  int systemError = 0;
  explicit operator bool() const { return fault != KitFault::kNone; }
};

// One line in English, for the renderer and logs; the window words the codes itself.
std::string Describe(const KitProblem& problem);

// A length as the messages show it: "200.5", "300".
std::string MmText(double mm);

}  // namespace korvesta::kit
