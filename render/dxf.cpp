// The DXF writer, through dxflib: closed outlines, fold lines and perforations on named layers.
#include "render/dxf.h"

#include <dl_dxf.h>

#include <filesystem>
#include <iterator>
#include <optional>
#include <span>
#include <vector>

#include "kit/sheet_walk.h"
#include "kit/style.h"

namespace korvesta::kit {

namespace {

constexpr int kInsunitsMillimetres = 4;
constexpr int kMetric = 1;

struct DxfLayer {
  const char* name;
  int color;  // AutoCAD colour index
};
// The index of a cutter line's colour: red 1, blue 5, anything else 7 (black on white paper,
// white on a dark screen).
constexpr int ColorIndexOf(const LineStyle& style) {
  return style.stroke == 0xff0000 ? 1 : style.stroke == 0x0000ff ? 5 : 7;
}
constexpr DxfLayer kCut{"CUT", ColorIndexOf(kCutStyle)};
constexpr DxfLayer kMountain{"MOUNTAIN", ColorIndexOf(kMountainStyle)};
constexpr DxfLayer kValley{"VALLEY", ColorIndexOf(kValleyStyle)};
constexpr DxfLayer kLayers[] = {{"0", 7}, kCut, kMountain, kValley};

DL_Attributes On(const DxfLayer& layer) {
  return DL_Attributes(layer.name, 256, -1, "BYLAYER", 1.0);
}

// Places one sheet's millimetres in the drawing: sheets side by side, y flipped to point up.
class Placement {
 public:
  Placement(const Sheet& sheet, int index)
      : x0_(index * (sheet.widthMm + kSheetGapMm)), height_(sheet.heightMm) {}
  double X(const Mm& p) const { return x0_ + p.x; }
  double Y(const Mm& p) const { return height_ - p.y; }

 private:
  double x0_;
  double height_;
};

// dxflib refers its dimension style to the text style by a handle it never records for our
// "Standard" style, so the reference would be whatever its memory held: a file differing from run
// to run and pointing nowhere. This writer puts the text style's own handle there instead.
class DxfOut final : public DL_WriterA {
 public:
  using DL_WriterA::DL_WriterA;
  void dxfHex(int gc, int value) const override {
    DL_WriterA::dxfHex(gc, gc == kTextStyleGroup && textStyle_ != 0 ? textStyle_ : value);
  }
  // The text style's handle while the dimension style is written; 0 otherwise.
  void ReferTextStyle(int handle) { textStyle_ = handle; }

 private:
  static constexpr int kTextStyleGroup = 340;
  int textStyle_ = 0;
};

class Writer {
 public:
  Writer(DL_Dxf& dxf, DxfOut& out) : dxf_(dxf), out_(out) {}

  // A closed outline as one closed polyline.
  void Outline(std::span<const Mm> points, const DxfLayer& layer, const Placement& at) {
    if (points.size() < 2) return;
    dxf_.writePolyline(out_, DL_PolylineData(static_cast<int>(points.size()), 0, 0, 1), On(layer));
    for (const Mm& p : points) dxf_.writeVertex(out_, DL_VertexData(at.X(p), at.Y(p)));
    dxf_.writePolylineEnd(out_);
  }
  // An open polyline as single lines: what fold and perforation layers hold for cutters.
  void Lines(std::span<const Mm> line, const DxfLayer& layer, const Placement& at) {
    for (std::size_t i = 1; i < line.size(); ++i) {
      const Mm& a = line[i - 1];
      const Mm& b = line[i];
      dxf_.writeLine(out_, DL_LineData(at.X(a), at.Y(a), 0, at.X(b), at.Y(b), 0), On(layer));
    }
  }

  void Header() {
    dxf_.writeHeader(out_);
    out_.dxfString(9, "$INSUNITS");
    out_.dxfInt(70, kInsunitsMillimetres);
    out_.dxfString(9, "$MEASUREMENT");
    out_.dxfInt(70, kMetric);
    out_.sectionEnd();
  }

  void Tables() {
    out_.sectionTables();
    dxf_.writeVPort(out_);
    out_.tableLinetypes(3);
    for (const char* name : {"BYBLOCK", "BYLAYER", "CONTINUOUS"}) {
      dxf_.writeLinetype(out_, DL_LinetypeData(name, name, 0, 0, 0.0));
    }
    out_.tableEnd();
    out_.tableLayers(static_cast<int>(std::size(kLayers)));
    for (const DxfLayer& layer : kLayers) {
      dxf_.writeLayer(out_, DL_LayerData(layer.name, 0),
                      DL_Attributes("", layer.color, -3, "CONTINUOUS", 1.0));
    }
    out_.tableEnd();
    out_.tableStyle(1);
    const int textStyle = static_cast<int>(out_.getNextHandle());
    dxf_.writeStyle(out_, DL_StyleData("standard", 0, 0.0, 1.0, 0.0, 0, 2.5, "txt", ""));
    out_.tableEnd();
    dxf_.writeView(out_);
    dxf_.writeUcs(out_);
    out_.tableAppid(1);
    dxf_.writeAppid(out_, "ACAD");
    out_.tableEnd();
    out_.ReferTextStyle(textStyle);
    dxf_.writeDimStyle(out_, 2.5, 0.625, 0.625, 0.625, 2.5);
    out_.ReferTextStyle(0);
    dxf_.writeBlockRecord(out_);
    out_.tableEnd();
    out_.sectionEnd();
    out_.sectionBlocks();
    for (const char* block : {"*Model_Space", "*Paper_Space", "*Paper_Space0"}) {
      dxf_.writeBlock(out_, DL_BlockData(block, 0, 0.0, 0.0, 0.0));
      dxf_.writeEndBlock(out_, block);
    }
    out_.sectionEnd();
  }

  void End() {
    dxf_.writeObjects(out_);
    dxf_.writeObjectsEnd(out_);
    out_.dxfEOF();
    out_.close();
  }

 private:
  DL_Dxf& dxf_;
  DxfOut& out_;
};

// The cutter's layers of each sheet, the sheets side by side.
class DxfSheetWriter final : public SheetWriter {
 public:
  explicit DxfSheetWriter(Writer& out) : out_(out) {}
  void BeginSheet(const Sheet& sheet) override { at_.emplace(sheet, sheets_++); }
  bool BeginLayer(SheetLayer layer) override {
    switch (layer) {
      case SheetLayer::kCut:
        layer_ = &kCut;
        return true;
      case SheetLayer::kMountain:
        layer_ = &kMountain;
        return true;
      case SheetLayer::kValley:
        layer_ = &kValley;
        return true;
      case SheetLayer::kFold:
        return true;
      case SheetLayer::kColour:
      case SheetLayer::kPrint:
      case SheetLayer::kMarks:
        break;
    }
    return false;
  }
  void Path(LineRole, std::span<const Mm> points, bool closed) override {
    if (closed) {
      out_.Outline(points, *layer_, *at_);
    } else {
      out_.Lines(points, *layer_, *at_);
    }
  }

 private:
  Writer& out_;
  int sheets_ = 0;
  std::optional<Placement> at_;
  const DxfLayer* layer_ = &kCut;
};

}  // namespace

bool WriteDxf(const Kit& kit, const std::string& path) {
  DL_Dxf dxf;
  DxfOut out(path.c_str(), DL_Codes::AC1015);
  if (out.openFailed()) return false;
  Writer writer(dxf, out);
  writer.Header();
  writer.Tables();
  out.sectionEntities();
  DxfSheetWriter sheets(writer);
  for (const Sheet& sheet : kit.sheets) WalkSheet(sheet, sheets);
  out.sectionEnd();
  writer.End();
  // dxflib keeps its stream to itself: an empty file is the sign that the writes went nowhere.
  std::error_code error;
  return std::filesystem::file_size(path, error) > 0 && !error;
}

}  // namespace korvesta::kit
