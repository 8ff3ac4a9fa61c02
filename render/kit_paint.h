// Paints a kit's sheets at true size through QPainter: the PDF, the printer and the preview.
#pragma once

#include <QImage>
#include <QPainter>
#include <functional>
#include <string>

#include "kit/problem.h"
#include "kit/sheet.h"

class QPrinter;

namespace korvesta {

// Draws the printed sheet (faces, grey tabs, dash-dot mountain and dashed valley folds, labels,
// black cut outlines) with the sheet's top left corner at the painter's origin.
void PaintSheet(QPainter& painter, const kit::Sheet& sheet, double pxPerMm);

// Told after each page of a long kit how many of how many are done; false stops the writing.
using PageProgress = std::function<bool(int done, int total)>;

// One page per sheet, each page the sheet's size with no margin, straight into `path`; false when
// that failed or `progress` stopped it. Every sheet must have a size (see SheetsProblem).
bool WritePdf(const kit::Kit& kit, const std::string& path, const PageProgress& progress = {});

// Why the kit's sheets cannot go to paper or PDF: none, or one without a size.
kit::KitProblem SheetsProblem(const kit::Kit& kit);

// Printing in two steps, so that a job is begun only for a kit that can be printed and sent only
// once every page is drawn: the printer set to the first sheet's whole page, then every sheet at
// true size by a painter already active on it.
kit::KitProblem SetUpKitPrinter(QPrinter& printer, const kit::Kit& kit);
kit::KitProblem PaintKitPages(QPainter& painter, QPrinter& printer, const kit::Kit& kit,
                              const PageProgress& progress = {});

// The sheet scaled to `widthPx` across, on white; a null image when there is nothing to show.
QImage SheetPreview(const kit::Sheet& sheet, int widthPx);

}  // namespace korvesta
