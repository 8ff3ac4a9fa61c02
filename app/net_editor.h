// The net editor: a subject's net laid out on its kit's pages, where a click cuts or joins an
// edge or moves a tab, a drag moves a piece, and every edit is one step of an undo stack.
#pragma once

#include <QAbstractScrollArea>
#include <QPixmap>
#include <QPointF>
#include <QString>
#include <QUndoStack>
#include <memory>
#include <optional>
#include <vector>

#include "kit/kit.h"
#include "project/commands.h"
#include "project/edited_net.h"

namespace korvesta {

class NetEditor final : public QAbstractScrollArea {
  Q_OBJECT
 public:
  // `options.edgeMm` 0: the length the subject's automatic kit takes, kept from then on, so that
  // places stay where the maker put them.
  NetEditor(project::EditedNet net, kit::KitOptions options, QWidget* parent = nullptr);

  const project::EditedNet& net() const { return net_; }
  const kit::KitOptions& options() const { return options_; }
  QUndoStack& undoStack() { return undo_; }
  // The kit as the net lays out now; `ok` false when it cannot (the reason in its problem).
  const kit::KitResult& laidOut() const { return laidOut_; }
  // Pieces that overlap or leave the printable area on the kit shown.
  const std::vector<project::Clash>& clashes() const { return clashes_; }
  // What the kit on the screen is laid out from, titled for its files.
  kit::KitSource KitSource() const;
  // What a project file of it holds.
  project::ProjectData Data() const;
  // The status line's words: pieces, pages and clashes, or why there is no kit.
  QString Summary() const;

  // Makes an edit as one undo step named `name`; false when the net refuses it.
  bool Edit(std::unique_ptr<project::NetCommand> command, const QString& name);
  void LayOutAgain();
  void ResetNet();
  // Turns the piece clicked last about its middle, clockwise on the page; false without one.
  bool TurnSelected(double degrees);
  bool HasSelection() const { return selectedFace_ >= 0; }

  // Where a point of a sheet (0-based) is on the viewport.
  QPointF ScreenPoint(int sheet, kit::Mm at) const;
  // Pixels per millimetre at the zoom of the moment.
  double Scale() const;

 signals:
  // What an edit did or why it was refused, for the status line.
  void message(const QString& text);
  // The net or its layout changed: an edit, an undo or a redo.
  void changed();
  void selectionChanged();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;

 private:
  class Step;
  // What lies under a point of the viewport.
  struct Hit {
    enum class Kind { kNone, kEdge, kTab, kFace } kind = Kind::kNone;
    int sheet = -1;
    int piece = -1;             // index on the sheet
    int edge = -1;              // of the net: an edge's, or the edge a tab glues
    int glue = -1;              // a tab's
    std::vector<kit::Mm> line;  // the edge's segment or the tab's polygon, for the highlight
  };

  // Lays the kit out again from the net; the pages are painted anew.
  void Relay();
  void FitView();
  double FitScale() const;
  // The page's left edge in content pixels.
  double PageLeft(int sheet) const;
  // All pages side by side with the room round them, in pixels.
  QSizeF ContentSize() const;
  QPointF Origin() const;
  // The page under a viewport point, the nearest one between pages.
  int SheetAt(QPointF point) const;
  kit::Mm SheetPoint(int sheet, QPointF point) const;
  Hit HitAt(QPointF point) const;
  int EdgeOfGlue(int glue) const;
  void Clicked(const Hit& hit, Qt::KeyboardModifiers modifiers);
  void Dropped(QPointF to);
  void Select(int sheet, int piece);
  const kit::PlacedPiece* SelectedPiece() const;
  // How far the selected piece turns (degrees, clockwise) as the pointer goes from `from` to `to`
  // round its middle: in 15° steps, or freely where `free`.
  double TurnOfDrag(QPointF from, QPointF to, bool free) const;
  void ZoomAt(QPointF at, double factor);

  project::EditedNet net_;
  kit::KitOptions options_;
  QUndoStack undo_;
  kit::KitResult laidOut_;
  std::vector<project::Clash> clashes_;
  std::vector<QPixmap> pages_;  // each sheet painted at the scale of the moment
  double zoom_ = 1;
  int selectedFace_ = -1;  // a face of the selected piece
  Hit hover_;
  // A press on the pages: where, what it hit, and whether it became a drag.
  std::optional<QPointF> pressedAt_;
  Hit pressed_;
  QPointF dragTo_;
  bool dragging_ = false;
  QPixmap dragPage_;   // the dragged piece's page without it
  QPixmap dragPiece_;  // the piece alone, on a clear page
  std::optional<QPointF> panFrom_;
  // A press of the right button on a piece: it turns about its middle as far as the pointer goes
  // round it.
  std::optional<QPointF> turnFrom_;
};

}  // namespace korvesta
