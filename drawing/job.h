// The drawing job every item runs, and the interface an item offers to it.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "drawing/platform.h"
#include "drawing/state.h"

namespace korvesta {

class PieceSink;

enum class SizeRule { kNet, kPart };
enum class LabelKind { kValid, kPlain, kFailed };

// The target's dimensions in pixels: the image, or the printer page.
struct Target {
  int W = 0;
  int H = 0;
  int halfW() const { return W / 2; }
  int halfH() const { return H / 2; }
};

struct Grid {
  int columns = 0;
  int rows = 0;
};

// What an item's drawing step is given. Between tiles the item asks form.CancelRequested() and
// stops at the first yes: the form's answer is not asked for twice.
struct DrawArgs {
  Canvas& canvas;
  double s;  // the size, a whole number
  Target target;
  double pi;
  FormView& form;
};

enum class DrawResult { kFinished, kCancelled };

class DrawingItem {
 public:
  virtual ~DrawingItem() = default;
  virtual NetType Type() const = 0;
  virtual SizeRule Rule() const = 0;
  // The size formula of the item (before the fit rule below).
  virtual int StandardSize(const Target& target) const = 0;
  // Net rule only: the requested size rescaled to the common circumscribed sphere.
  virtual std::int32_t Normalize(std::int32_t requested, double pi) const {
    (void)pi;
    return requested;
  }
  // Tile counts at size s (s >= 1); nullopt for an item drawn once.
  virtual std::optional<Grid> Tiles(double s, const Target& target, double pi) const = 0;
  // Whether the standard size shrinks until at least one tile fits.
  virtual bool FitsStandardSize() const { return true; }
  // The status line up to the number.
  virtual std::string StatusPrefix(LabelKind kind, std::string_view sizeText) const = 0;
  // A part's or template's own words for what it is, which its status line begins with; empty for
  // an item that has none.
  virtual std::string_view Caption() const { return {}; }
  // How many copies of the part one model needs.
  virtual int CopiesNeeded() const { return 1; }
  // Everything after the status line: frames, tiles, lines.
  virtual DrawResult Draw(const DrawArgs& args) const = 0;
  // One tile or part at size s about the origin, in the calls its drawing makes (a stand-in item
  // describes nothing).
  virtual void Describe(PieceSink& sink, double s, double pi) const {
    (void)sink;
    (void)s;
    (void)pi;
  }
};

// Tile counts guarded against a zero or negative product and an unbounded quotient.
int TileCount(long double extent, long double pitch);

// The standard size after the fit rule: the largest whole size not above the item's formula at
// which one whole column and row fit; 0 when none does.
int FittedStandardSize(const DrawingItem& item, const Target& target, double pi);

// A print job the printer could not begin; the message gives the printer's reason.
class PrinterError : public std::runtime_error {
 public:
  explicit PrinterError(const Printer& printer);
};

// What a drawing job did: how it ended, on which target, at which size, and which kind of
// status line it set.
struct DrawingOutcome {
  enum class End {
    kNotStarted,  // the print dialog was cancelled: nothing drawn, no status line
    kFinished,
    kCancelled,  // the form stopped it between tiles
  };
  End end = End::kNotStarted;
  Target target;         // the image or the printer page
  int standardSize = 0;  // the standard size for that target (0: none fits)
  long size = 0;         // the size drawn at, the number the status line ends with
  LabelKind label = LabelKind::kPlain;
  // A size was typed but could not be drawn at (too large for the target, or below 1): the
  // standard size was drawn instead.
  enum class Refused { kNo, kTooLarge, kTooSmall };
  Refused refused = Refused::kNo;
};

// Runs the whole drawing job of one item. Throws ConvertError for a size text that is not a
// number (after the screen was cleared; a begun print job is aborted first), PrinterError when
// the print job cannot begin. A drawing the form cancels stops between tiles; its print job is
// aborted rather than ended.
DrawingOutcome RunDrawingJob(const DrawingItem& item, FormView& form, DrawingState& state,
                             char decimalSeparator = '.');

inline constexpr std::string_view kStandardText = "標準";
inline constexpr std::int32_t kStandardRequest = 10000;  // what kStandardText asks for

// The window's image at the size the window opens with: the target when none is given.
inline constexpr Target kOpeningImage{530, 405};

}  // namespace korvesta
