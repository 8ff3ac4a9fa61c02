// Runs a drawing job into an image, SVG or PDF file through the QPainter canvas.
#pragma once

#include <QImage>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "drawing/job.h"
#include "files/replace_file.h"
#include "pieces/piece.h"
#include "subject/subject.h"

namespace korvesta {

enum class FileFormat { kPng, kSvg, kPdf };

struct RenderRequest {
  const DrawingItem* item = nullptr;
  std::string sizeText{kStandardText};
  bool normalize = false;
  bool printer = false;
  int width = kOpeningImage.W;
  int height = kOpeningImage.H;
};

struct RenderResult {
  bool ok = false;
  std::string status;                                 // the status line the drawing set
  std::string error;                                  // the message when !ok
  bool badSizeText = false;                           // the size text was not a number
  std::optional<files::WriteFailure> writeFailure{};  // the file could not be written
};

// Saves an image as PNG into `path`, written the same way as every file: to a temporary file
// first, then renamed; the failure names the file.
std::optional<files::WriteFailure> SavePng(const QImage& image, const std::string& path);

// Draws the request into `path` (written to a temporary file first, then renamed).
RenderResult RenderToFile(const RenderRequest& request, FileFormat format, const std::string& path);

// Draws a found net fitted to a picture of width × height pixels into `path`, written the same
// way.
RenderResult RenderNetToFile(const Piece& net, const FaceLook& look, int width, int height,
                             FileFormat format, const std::string& path);

}  // namespace korvesta
