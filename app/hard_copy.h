// The hard copy: the screen picture enlarged by a whole number onto the top left of a portrait
// page.
#pragma once

#include <QImage>
#include <QPainter>
#include <QRect>
#include <QSize>
#include <functional>

#include "drawing/platform.h"
#include "pieces/piece.h"

namespace korvesta {

// A printer that can also take the screen picture as a bitmap.
class PicturePrinter : public Printer {
 public:
  // Stretch-draws the whole picture into target on the page of the begun job, without smoothing.
  virtual void StretchDraw(const QRect& target, const QImage& picture) = 0;
  // Draws a found net (a catalogue solid's or a mesh's) fitted into target, as lines.
  virtual void DrawNet(const QRect& target, const Piece& net) = 0;
};

struct HardCopyLayout {
  int scale = 0;  // device pixels per picture pixel
  QRect target;   // on the page, device pixels; empty when the picture does not fit
};

// The largest whole enlargement of picture that fits on page, anchored at the top left corner.
HardCopyLayout LayOutHardCopy(QSize page, QSize picture);

// Draws picture into target so that every picture pixel becomes a sharp block.
void StretchDrawSharp(QPainter& painter, const QRect& target, const QImage& picture);

enum class HardCopyResult { kNoPicture, kCancelled, kPrinted };

// Prints a found net filling a portrait page, as the printer target prints an item: asks confirm
// (the print dialog), then one job. Throws PrinterError when the printer cannot start the job.
HardCopyResult PrintNet(const Piece& net, PicturePrinter& printer,
                        const std::function<bool()>& confirm);

// Sets portrait, asks confirm (the print dialog), lays the picture out on the page chosen there and
// prints it as one job. Throws PrinterError when the printer cannot start the job.
HardCopyResult PrintHardCopy(const QImage& picture, PicturePrinter& printer,
                             const std::function<bool()>& confirm);

}  // namespace korvesta
