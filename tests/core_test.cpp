// The drawing job, the face primitive and the size text conversion.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "drawing/convert.h"
#include "drawing/face.h"
#include "drawing/headless.h"
#include "drawing/job.h"
#include "items/menu.h"
#include "render/trace_canvas.h"

namespace korvesta {
namespace {

// ---- size text conversion ------------------------------------------------------------------

struct Accepted {
  // The text parsed, the decimal separator the conversion is told to use, and the exact value
  // expected.
  const char* text;
  char separator;
  long double value;
};

TEST(TextToFloat, AcceptsDecimalNotation) {
  // The accepted cases cover surrounding spaces, signs, a bare leading or trailing separator,
  // exponents, and a comma when the comma is the separator. An exponent past the range gives
  // infinity instead of being refused.
  const Accepted cases[] = {
      {"183", '.', 183},      {"  42  ", '.', 42},
      {"+7", '.', 7},         {"-20", '.', -20},
      {"182.9", '.', 182.9L}, {"0.9", '.', 0.9L},
      {".5", '.', 0.5L},      {"5.", '.', 5},
      {"1e2", '.', 100},      {"1.5E+2", '.', 150},
      {"25e-1", '.', 2.5L},   {"1,5", ',', 1.5L},
      {"-0", '.', 0},         {"007", '.', 7},
      {"1e999", '.', 1e999L}, {"1e99999", '.', INFINITY},
  };
  for (const Accepted& c : cases) {
    // The comparison is exact, so "182.9" must parse to the very long double that 182.9L is.
    EXPECT_EQ(TextToFloat(c.text, c.separator), c.value) << "text '" << c.text << "'";
  }
}

TEST(TextToFloat, RefusesEverythingElseWithTheProgramsMessage) {
  // Tabs and newlines are refused though spaces are not. The other separator is refused either way
  // round, as are hex, inf, nan, full-width digits and any trailing junk.
  const std::pair<const char*, char> refused[] = {
      {"abc", '.'}, {"", '.'},    {" ", '.'},   {"1 2", '.'},  {"0x10", '.'},  {"inf", '.'},
      {"nan", '.'}, {"1e", '.'},  {"1e+", '.'}, {"e5", '.'},   {"+", '.'},     {"-", '.'},
      {".", '.'},   {"1,5", '.'}, {"1.5", ','}, {"１２", '.'}, {"12a", '.'},   {"1_000", '.'},
      {"\t5", '.'}, {"5\n", '.'}, {"--1", '.'}, {"+-1", '.'},  {"1.2.3", '.'}, {"1e5.0", '.'},
  };
  for (const auto& [text, separator] : refused) {
    // Every refusal must throw ConvertError, whose message quotes the text inside the program's
    // fixed wording. A text that gets through is a failure.
    try {
      TextToFloat(text, separator);
      ADD_FAILURE() << "accepted '" << text << "'";
    } catch (const ConvertError& e) {
      EXPECT_EQ(std::string(e.what()), "'" + std::string(text) + "' は浮動小数点数ではありません");
    }
  }
}

TEST(TruncToInt32, TruncatesTowardZeroAndClamps) {
  // One step of the extended format either side of a whole number, halves that round to even
  // either way, and the ends of the range.
  const long double below3 = std::nextafter(3.0L, 0.0L);
  // One step below 3 or below the largest int32 checks that truncation never rounds up.
  const long double belowMax = std::nextafter(2147483647.0L, 0.0L);
  // Halves truncate toward zero (2.5 → 2, −2.5 → −2). Anything past the int32 range, infinities
  // included, clamps to its end, and NaN of either sign gives 0.
  struct Case {
    long double value;
    std::int32_t expected;
  } cases[] = {
      {182.9L, 182},
      {-0.9L, 0},
      {-20.5L, -20},
      {below3, 2},
      {std::nextafter(3.0L, 4.0L), 3},
      {-below3, -2},
      {2.5L, 2},
      {3.5L, 3},
      {-2.5L, -2},
      {-3.5L, -3},
      {0.5L, 0},
      {-0.0L, 0},
      {belowMax, 2147483646},
      {-belowMax, -2147483646},
      {2147483646.5L, 2147483646},
      {-2147483647.5L, -2147483647},
      {2147483648.0L, 2147483647},
      {-2147483648.0L, -2147483647 - 1},
      {-2147483648.5L, -2147483647 - 1},
      {1e30L, 2147483647},
      {-1e30L, -2147483647 - 1},
      {INFINITY, 2147483647},
      {-INFINITY, -2147483647 - 1},
      {NAN, 0},
      {-NAN, 0},
      {1e-4000L, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TruncToInt32(c.value), c.expected) << static_cast<double>(c.value);
    // Every double among the cases goes the same way through the double overload.
    const double asDouble = static_cast<double>(c.value);
    // Only cases a double holds exactly, or NaN (which differs from itself), are also run through
    // TruncToInt. A value such as 182.9L is skipped where long double is wider than double.
    if (asDouble == c.value || asDouble != asDouble) {
      EXPECT_EQ(TruncToInt(asDouble), c.expected) << asDouble;
    }
  }
}

// ---- face primitive ------------------------------------------------------------------------

TEST(DrawRegularPolygon, TurnsTheStartVertexAndTruncates) {
  // The expected points follow from the cases. The first vertex is the centre plus u and minus v,
  // truncated: (100.5 + 0, 100.5 − 20) gives (100, 80). The polygon closes by repeating that
  // vertex.
  struct Case {
    int n;
    double u, v, x, y;
    std::vector<Point> points;
  } cases[] = {
      {3, 0, 20, 100.5, 100.5, {{100, 80}, {83, 110}, {117, 110}, {100, 80}}},
      {3, 0, -20, 100.5, 100.5, {{100, 120}, {117, 90}, {83, 90}, {100, 120}}},
      {4, 57.5, 57.5, 201.25, 86.25, {{258, 28}, {143, 28}, {143, 143}, {258, 143}, {258, 28}}},
  };
  for (const Case& c : cases) {
    std::ostringstream out;
    TraceCanvas canvas(out);
    // π is passed as 4·atan(1).
    DrawRegularPolygon(canvas, c.n, c.u, c.v, c.x, c.y, 4 * std::atan(1.0));
    std::ostringstream expected;
    expected << "polygon";
    for (const Point& p : c.points) expected << ' ' << p.x << ' ' << p.y;
    // The trace canvas writes each polygon as one line: "polygon", then each point's x and y.
    EXPECT_EQ(out.str(), expected.str() + "\n");
  }
}

// ---- the drawing job -----------------------------------------------------------------------

// A fake window around a trace; the status line is written into the trace too.
struct Job {
  // These members initialise in declaration order, and each uses the ones above it. The form draws
  // on a 530 × 405 window; the printer's page is 4958 × 3507.
  std::ostringstream trace;
  TraceCanvas canvas{trace};
  CanvasPrinter printer{canvas, 4958, 3507};
  PlainForm form{canvas, 530, 405, printer};
  DrawingState state = InitialDrawingState();
  DrawingOutcome outcome;

  // Run keeps the outcome and returns the status line the job wrote.
  std::string Run(int netType) {
    outcome = RunDrawingJob(*FindItem(netType), form, state);
    return form.status;
  }
};

TEST(DrawingJob, SizeEntryUnderTheNetRule) {
  // At 530 × 405 the standard size is 183. Sizes of 0.9 and below (0.9 truncates to 0), and 1e30,
  // fall back to 183 unnormalised, while with normalisation asked they are reported as failed.
  // 182.9 is drawn at 182.
  struct Case {
    const char* size;
    bool normalize;
    const char* status;
    long drawn;  // the size the job reports having drawn at
    LabelKind label;
  } cases[] = {
      {"標準", false, "正四面体(The tetrahedron)です。サイズは183です", 183, LabelKind::kPlain},
      {"100", true, "正四面体(The tetrahedron)です。規格化は有効です。サイズは163です", 163,
       LabelKind::kValid},
      {"120", true, "正四面体(The tetrahedron)です。規格化に失敗しました。サイズは183です", 183,
       LabelKind::kFailed},
      {"標準", true, "正四面体(The tetrahedron)です。規格化に失敗しました。サイズは183です", 183,
       LabelKind::kFailed},
      {"183", false, "正四面体(The tetrahedron)です。サイズは183です", 183, LabelKind::kPlain},
      {"182.9", false, "正四面体(The tetrahedron)です。サイズは182です", 182, LabelKind::kPlain},
      {"0", false, "正四面体(The tetrahedron)です。サイズは183です", 183, LabelKind::kPlain},
      {"0.9", false, "正四面体(The tetrahedron)です。サイズは183です", 183, LabelKind::kPlain},
      {"-20", false, "正四面体(The tetrahedron)です。サイズは183です", 183, LabelKind::kPlain},
      {"-20", true, "正四面体(The tetrahedron)です。規格化に失敗しました。サイズは183です", 183,
       LabelKind::kFailed},
      {"1e30", false, "正四面体(The tetrahedron)です。サイズは183です", 183, LabelKind::kPlain},
      {"1e30", true, "正四面体(The tetrahedron)です。規格化に失敗しました。サイズは183です", 183,
       LabelKind::kFailed},
      {"-1e30", false, "正四面体(The tetrahedron)です。サイズは183です", 183, LabelKind::kPlain},
  };
  for (const Case& c : cases) {
    Job job;
    job.form.sizeText = c.size;
    job.form.normalizeChecked = c.normalize;
    EXPECT_EQ(job.Run(0), c.status) << "size " << c.size << " normalise " << c.normalize;
    EXPECT_EQ(job.outcome.size, c.drawn) << "size " << c.size << " normalise " << c.normalize;
    EXPECT_EQ(job.outcome.label, c.label) << "size " << c.size << " normalise " << c.normalize;
    EXPECT_EQ(job.outcome.end, DrawingOutcome::End::kFinished);
    // Whatever is typed, the standard size and the target, which is the window and not the page,
    // stay the same.
    EXPECT_EQ(job.outcome.standardSize, 183) << "size " << c.size;
    EXPECT_EQ(job.outcome.target.W, 530);
    EXPECT_EQ(job.outcome.target.H, 405);
  }
}

TEST(DrawingJob, ScreenTargetClearsFirstThenReportsThenDraws) {
  Job job;
  job.Run(0);
  const std::string trace = job.trace.str();
  // An rfind from position 0 tests the trace's start: the clearing rectangle comes first, then the
  // tetrahedron's polygon.
  EXPECT_EQ(trace.rfind("rect 0 0 530 404\npolygon 274 45 183 204 366 204 274 45\n", 0), 0u)
      << trace;
  EXPECT_EQ(job.state.LastNetType, 0);
}

// A bad size is found only after the window was cleared. The old status stays, but the item is
// still recorded as the last one.
TEST(DrawingJob, BadSizeTextRaisesAfterClearingAndKeepsTheStatus) {
  Job job;
  job.form.status = "前の表示";
  job.form.sizeText = "abc";
  job.state.LastNetType = 5;
  try {
    job.Run(1);
    FAIL() << "no error";
  } catch (const ConvertError& e) {
    EXPECT_STREQ(e.what(), "'abc' は浮動小数点数ではありません");
  }
  EXPECT_EQ(job.form.status, "前の表示");
  EXPECT_EQ(job.trace.str(), "rect 0 0 530 404\n");
  EXPECT_EQ(job.state.LastNetType, 1);
}

// On paper the size is 1593, the page turns to landscape, and one document is begun and ended.
TEST(DrawingJob, PrinterTargetUsesTheLandscapePageAndEndsTheJob) {
  Job job;
  job.form.printerChecked = true;
  EXPECT_EQ(job.Run(0), "正四面体(The tetrahedron)です。サイズは1593です");
  EXPECT_EQ(job.outcome.size, 1593);
  EXPECT_EQ(job.outcome.target.W, job.printer.PageWidth());
  EXPECT_EQ(job.outcome.target.H, job.printer.PageHeight());
  EXPECT_EQ(job.printer.orientation(), Orientation::kLandscape);
  EXPECT_EQ(job.printer.begun(), 1);
  EXPECT_EQ(job.printer.ended(), 1);
  EXPECT_EQ(job.printer.aborted(), 0);
  // No clearing rectangle on paper.
  EXPECT_EQ(job.trace.str().find("rect"), std::string::npos);
}

// A cancelled print dialog leaves no trace, no begun document and the old status. Only the item is
// recorded.
TEST(DrawingJob, CancelledPrintDialogOnlyRecordsTheItem) {
  Job job;
  job.form.printerChecked = true;
  job.form.dialogConfirmed = false;
  job.form.status = "前の表示";
  job.Run(2);
  EXPECT_EQ(job.outcome.end, DrawingOutcome::End::kNotStarted);
  EXPECT_EQ(job.state.LastNetType, 2);
  EXPECT_EQ(job.form.status, "前の表示");
  EXPECT_EQ(job.trace.str(), "");
  EXPECT_EQ(job.printer.begun(), 0);
}

// A printer out of paper: no job begins.
class JammedPrinter final : public Printer {
 public:
  void SetOrientation(Orientation) override {}
  int PageWidth() const override { return 4958; }
  int PageHeight() const override { return 3507; }
  // BeginDoc always fails, and LastError gives the reason that the job's message carries.
  bool BeginDoc() override { return false; }
  Canvas& PageCanvas() override { return page_; }
  void EndDoc() override {}
  void Abort() override {}
  std::string LastError() const override { return "用紙がありません。"; }

 private:
  NullCanvas page_;
};

TEST(DrawingJob, PrinterThatCannotBeginRaisesItsReasonAndDrawsNothing) {
  std::ostringstream trace;
  TraceCanvas canvas(trace);
  JammedPrinter printer;
  PlainForm form(canvas, 530, 405, printer);
  form.printerChecked = true;
  form.status = "前の表示";
  DrawingState state = InitialDrawingState();
  try {
    RunDrawingJob(*FindItem(3), form, state);
    FAIL() << "no error";
  } catch (const PrinterError& e) {
    // The message is the job's prefix followed by the printer's own reason. The status and the
    // trace stay untouched.
    EXPECT_STREQ(e.what(), "印刷を開始できません: 用紙がありません。");
  }
  EXPECT_EQ(form.status, "前の表示");
  EXPECT_EQ(trace.str(), "");
  EXPECT_EQ(state.LastNetType, 3);
}

// A bad size after the document began aborts it rather than ending it. The next run begins afresh:
// two begun, one ended, still one aborted.
TEST(DrawingJob, BadSizeTextWhilePrintingAbortsTheJob) {
  Job job;
  job.form.printerChecked = true;
  job.form.sizeText = "12a";
  EXPECT_THROW(job.Run(0), ConvertError);
  EXPECT_EQ(job.printer.begun(), 1);
  EXPECT_EQ(job.printer.aborted(), 1);
  EXPECT_EQ(job.printer.ended(), 0);
  // The next printer drawing starts normally.
  job.form.sizeText = "標準";
  job.Run(0);
  EXPECT_EQ(job.printer.begun(), 2);
  EXPECT_EQ(job.printer.ended(), 1);
}

TEST(DrawingJob, TargetsTooSmallForAnyTileDrawNothing) {
  // These targets are too small for any tile. For each of them, on screen and on paper, every item
  // at every size gives size 0 and draws no polygon or line.
  const std::pair<int, int> targets[] = {{0, 0}, {1, 1}, {1, 10000}, {10000, 1}, {2, 3}};
  for (const auto& [w, h] : targets) {
    for (const bool printer : {false, true}) {
      std::ostringstream trace;
      TraceCanvas canvas(trace);
      CanvasPrinter paper(canvas, w, h);
      PlainForm form(canvas, w, h, paper);
      form.printerChecked = printer;
      DrawingState state = InitialDrawingState();
      for (int item = 0; item < kItemCount; ++item) {
        const DrawingItem* drawn = FindItem(item);
        ASSERT_NE(drawn, nullptr) << item;
        for (const char* size : {"標準", "1", "50"}) {
          form.sizeText = size;
          const DrawingOutcome outcome = RunDrawingJob(*drawn, form, state);
          EXPECT_EQ(outcome.size, 0) << form.status;
          EXPECT_EQ(outcome.standardSize, 0) << form.status;
          EXPECT_NE(form.status.find("サイズは0です"), std::string::npos) << form.status;
        }
      }
      EXPECT_EQ(trace.str().find("polygon"), std::string::npos) << w << "x" << h;
      EXPECT_EQ(trace.str().find("lineto"), std::string::npos) << w << "x" << h;
      // Any document begun must also have been ended.
      EXPECT_EQ(paper.begun(), paper.ended());
    }
  }
}

// Counts canvas calls and keeps nothing: a drawing must not need memory for what it drew.
class BoundsCanvas final : public Canvas {
 public:
  BoundsCanvas(int w, int h) : w_(w), h_(h) {}
  long calls = 0;
  // For a 240 × 180 page, a wild point has x outside −240 to 480 or y outside −180 to 360.
  long wild = 0;  // points further off the page than a part overhanging its edge can reach
  void SetBrush(BrushColor, BrushStyle) override {}
  void Rectangle(int x1, int y1, int x2, int y2) override {
    ++calls;
    Check(x1, y1), Check(x2, y2);
  }
  void Polygon(std::span<const Point> points) override {
    ++calls;
    for (const Point& p : points) Check(p.x, p.y);
  }
  void MoveTo(int x, int y) override {
    ++calls;
    Check(x, y);
  }
  // A line is counted and checked just like a move.
  void LineTo(int x, int y) override { MoveTo(x, y); }

 private:
  void Check(int x, int y) {
    if (x < -w_ || y < -h_ || x > 2 * w_ || y > 2 * h_) ++wild;
  }
  int w_, h_;
};

// Size 1 makes the most tiles a page can hold; the kaleidoscope parts reach about a hundred calls
// per pixel of page, so the page is small enough to keep the test quick.
TEST(DrawingJob, SizeOneFillsThePageWithBoundedWork) {
  constexpr int kW = 240, kH = 180;
  // The budget is 150 · 240 · 180 = 6,480,000 calls per item.
  constexpr long kMaxCallsPerPixel = 150;
  for (int item = 0; item < kItemCount; ++item) {
    const DrawingItem* drawn = FindItem(item);
    ASSERT_NE(drawn, nullptr) << item;
    BoundsCanvas canvas(kW, kH);
    CanvasPrinter paper(canvas, kW, kH);
    PlainForm form(canvas, kW, kH, paper);
    form.printerChecked = true;
    form.sizeText = "1";
    DrawingState state = InitialDrawingState();
    // Size 1 must be drawn at 1, not replaced by the standard size.
    EXPECT_EQ(RunDrawingJob(*drawn, form, state).size, 1) << item << ": " << form.status;
    EXPECT_GT(canvas.calls, 0) << item;
    EXPECT_LE(canvas.calls, kMaxCallsPerPixel * kW * kH) << item;
    EXPECT_EQ(canvas.wild, 0) << item;
    EXPECT_EQ(paper.ended(), 1) << item;
  }
}

// A window that counts how often the job takes its image's canvas and gives it back.
class LendingForm final : public PlainForm {
 public:
  using PlainForm::PlainForm;
  int taken = 0;
  int released = 0;
  Canvas& ImageCanvas() override {
    ++taken;
    return PlainForm::ImageCanvas();
  }
  void ReleaseImageCanvas() override { ++released; }
};

TEST(DrawingJob, GivesTheImageCanvasBackHoweverItEnds) {
  struct Case {
    bool printer;
    const char* size;
    int lent;  // taken and given back
  } cases[] = {{false, "20", 1}, {false, "abc", 1}, {true, "20", 0}};
  for (const Case& c : cases) {
    std::ostringstream trace;
    TraceCanvas canvas(trace);
    CanvasPrinter paper(canvas, 530, 405);
    LendingForm form(canvas, 530, 405, paper);
    form.printerChecked = c.printer;
    form.sizeText = c.size;
    DrawingState state = InitialDrawingState();
    try {
      RunDrawingJob(*FindItem(1), form, state);
    } catch (const ConvertError&) {
    }
    EXPECT_EQ(form.taken, c.lent) << c.size;
    EXPECT_EQ(form.released, c.lent) << c.size;
  }
}

// A window whose user presses Cancel at the given poll.
class CancellingForm final : public PlainForm {
 public:
  using PlainForm::PlainForm;
  int cancelAt = 0;
  int polls = 0;
  // Each call counts a poll, and the answer is yes from poll `cancelAt` on.
  bool CancelRequested() override { return ++polls >= cancelAt; }
};

TEST(DrawingJob, CancelStopsTheDrawingAndAbortsThePrintJob) {
  struct Case {
    bool printer;
    int cancelAt;
  } cases[] = {{false, 1}, {false, 5}, {true, 1}, {true, 5}};
  for (const Case& c : cases) {
    // The whole drawing, uncancelled.
    std::ostringstream full;
    {
      TraceCanvas canvas(full);
      CanvasPrinter paper(canvas, 530, 405);
      PlainForm form(canvas, 530, 405, paper);
      form.printerChecked = c.printer;
      form.sizeText = "20";
      DrawingState state = InitialDrawingState();
      // The uncancelled run, in its own scope, gives the full trace that the cancelled one must be
      // a prefix of.
      RunDrawingJob(*FindItem(1), form, state);
    }
    std::ostringstream trace;
    TraceCanvas canvas(trace);
    CanvasPrinter paper(canvas, 530, 405);
    CancellingForm form(canvas, 530, 405, paper);
    form.printerChecked = c.printer;
    form.sizeText = "20";
    form.cancelAt = c.cancelAt;
    DrawingState state = InitialDrawingState();
    const DrawingOutcome outcome = RunDrawingJob(*FindItem(1), form, state);
    EXPECT_EQ(outcome.end, DrawingOutcome::End::kCancelled);
    EXPECT_EQ(outcome.size, 20);
    // Asked once per tile until the answer was yes, never again after it.
    EXPECT_EQ(form.polls, c.cancelAt);
    EXPECT_EQ(form.status, "立方体(The hexahedron(cube))です。サイズは20です");
    // What was drawn is the start of the whole drawing and stops short of it.
    EXPECT_EQ(full.str().rfind(trace.str(), 0), 0u);
    EXPECT_LT(trace.str().size(), full.str().size());
    // A cancelled print is begun and aborted, never ended. The screen touches no printer.
    EXPECT_EQ(paper.begun(), c.printer ? 1 : 0);
    EXPECT_EQ(paper.aborted(), c.printer ? 1 : 0);
    EXPECT_EQ(paper.ended(), 0);
  }
}

// A stand-in tiled item whose formula can leave no row: tiles 1 s wide and 3 s high.
class StandIn final : public DrawingItem {
 public:
  NetType Type() const override { return 0; }
  SizeRule Rule() const override { return SizeRule::kNet; }
  // Integer arithmetic gives half the width halved again: a 400-wide target gives halfW 200, so a
  // standard size of 100.
  int StandardSize(const Target& t) const override { return 2 * t.halfW() / 4; }
  std::optional<Grid> Tiles(double s, const Target& t, double) const override {
    // The grid has TileCount(halfW, s) columns and TileCount(halfH, 3s) rows, the rows held as
    // long double so 3·s cannot overflow int.
    return Grid{TileCount(t.halfW(), s), TileCount(t.halfH(), 3 * static_cast<long double>(s))};
  }
  std::string StatusPrefix(LabelKind, std::string_view) const override { return "代役サイズは"; }
  DrawResult Draw(const DrawArgs& args) const override {
    const Grid g = *Tiles(args.s, args.target, args.pi);
    // One move per tile, at (i, i), so the trace shows that and how many tiles were drawn.
    for (int i = 0; i < g.columns * g.rows; ++i) args.canvas.MoveTo(i, i);
    return DrawResult::kFinished;
  }
};

TEST(FittedStandardSize, ShrinksUntilOneTileFits) {
  const StandIn item;
  struct Case {
    int w, h, size;
  } cases[] = {
      {400, 1000, 100},  // the formula's size already fits: unchanged
      {400, 600, 100},   // exactly one row at the formula's size
      {400, 599, 99},    // halfH 299 fits 3·99, not 3·100
      {1440, 300, 50},   // formula 360, rows need 3·s ≤ 150
      {1440, 5, 0},      // not even size 1 fits a row: nothing
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FittedStandardSize(item, {c.w, c.h}, InitialDrawingState().PiValue), c.size)
        << c.w << "x" << c.h;
  }
  // The job reports the fitted size and draws at it.
  std::ostringstream trace;
  TraceCanvas canvas(trace);
  CanvasPrinter printer(canvas, 1440, 300);
  PlainForm form(canvas, 1440, 300, printer);
  DrawingState state = InitialDrawingState();
  // The job draws at the fitted 50. Its status is the item's prefix with that size, and the first
  // tile's move shows that drawing happened.
  RunDrawingJob(item, form, state);
  EXPECT_EQ(form.status, "代役サイズは50です");
  EXPECT_NE(trace.str().find("moveto 0 0"), std::string::npos);
}

TEST(Menu, ParsesNumbersHandlersAndCaptions) {
  // Numbers 0 to 41 name items, and anything outside that range gives −1. A handler name or a
  // caption finds its item too; unknown text gives −1.
  EXPECT_EQ(ParseItem("0"), 0);
  EXPECT_EQ(ParseItem("41"), 41);
  EXPECT_EQ(ParseItem("42"), -1);
  EXPECT_EQ(ParseItem("-1"), -1);
  EXPECT_EQ(ParseItem("q3661Click"), 6);
  EXPECT_EQ(ParseItem("正二十面体Ⅱ"), 5);
  EXPECT_EQ(ParseItem("tetra"), -1);
  // The menu's rows stand in the order of their types.
  for (int i = 0; i < kItemCount; ++i) EXPECT_EQ(Menu()[i].type, i);
}

TEST(Menu, EveryRowHasOneItemOfItsCode) {
  // No code may be missing from the items or built more than once, and every row's item must
  // report the row's type.
  EXPECT_EQ(CodesNotBuiltOnce(), std::vector<int>{});
  for (const MenuEntry& entry : Menu()) {
    const DrawingItem* item = FindItem(entry.type);
    ASSERT_NE(item, nullptr) << entry.handler;
    EXPECT_EQ(item->Type(), entry.type) << entry.handler;
  }
}

}  // namespace
}  // namespace korvesta
