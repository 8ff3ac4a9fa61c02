// The few framework services the drawing logic may use: a canvas, a printer, the window's controls.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace korvesta {

struct Point {
  int x = 0;
  int y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

enum class BrushColor { kWhite };
enum class BrushStyle { kSolid };

// A drawing surface with the program's one pen (black, one pixel) and a brush.
class Canvas {
 public:
  virtual ~Canvas() = default;
  virtual void SetBrush(BrushColor color, BrushStyle style) = 0;
  // Outline with the pen and fill with the brush; right and bottom edges exclusive.
  virtual void Rectangle(int x1, int y1, int x2, int y2) = 0;
  // One closed outline through the points, filled with the brush.
  virtual void Polygon(std::span<const Point> points) = 0;
  virtual void MoveTo(int x, int y) = 0;
  virtual void LineTo(int x, int y) = 0;
};

// Draws nothing: the surface of an image with no pixels.
class NullCanvas final : public Canvas {
 public:
  void SetBrush(BrushColor, BrushStyle) override {}
  void Rectangle(int, int, int, int) override {}
  void Polygon(std::span<const Point>) override {}
  void MoveTo(int, int) override {}
  void LineTo(int, int) override {}
};

enum class Orientation { kPortrait, kLandscape };

class Printer {
 public:
  virtual ~Printer() = default;
  virtual void SetOrientation(Orientation orientation) = 0;
  // Printable page size in device pixels, as chosen in the print dialog.
  virtual int PageWidth() const = 0;
  virtual int PageHeight() const = 0;
  // Starts the job; false when the printer cannot start it (the reason in LastError()).
  virtual bool BeginDoc() = 0;
  virtual Canvas& PageCanvas() = 0;
  virtual void EndDoc() = 0;
  // Abandons a begun job: nothing comes out.
  virtual void Abort() = 0;
  virtual std::string LastError() const { return {}; }
};

// What a drawing reads from and writes to the main window.
class FormView {
 public:
  virtual ~FormView() = default;
  virtual bool PrinterChecked() const = 0;    // RadioButton2
  virtual std::string SizeText() const = 0;   // Edit1, UTF-8
  virtual bool NormalizeChecked() const = 0;  // CheckBox1
  virtual int ImageWidth() const = 0;
  virtual int ImageHeight() const = 0;
  virtual Canvas& ImageCanvas() = 0;
  // The drawing job is done with the image's canvas (however it ended): the picture is complete.
  virtual void ReleaseImageCanvas() {}
  virtual bool ShowPrintDialog() = 0;  // PrintDialog1: true when confirmed
  virtual Printer& ThePrinter() = 0;
  virtual void SetStatusText(std::string_view text) = 0;  // StatusBar1's simple panel
  // The status line just set, in its pieces: the label up to the size, and the size. A window
  // that speaks another language words the line from these.
  virtual void StatusPieces(std::string_view label, long size) {
    (void)label;
    (void)size;
  }
  // Called between tiles so a long drawing can be cancelled; true stops the drawing.
  virtual bool CancelRequested() { return false; }
};

}  // namespace korvesta
