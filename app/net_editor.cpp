// The net editor: the kit's pages side by side, painted once per zoom and kept, with what the
// pointer is over drawn on top; each edit is a project command on the undo stack, and the kit is
// laid out again after every one.
#include "app/net_editor.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QScrollBar>
#include <QUndoCommand>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>
#include <utility>

#include "app/problem_text.h"
#include "app/subject_name.h"
#include "geometry/polygon.h"
#include "render/kit_paint.h"

namespace korvesta {

namespace {

constexpr double kPadPx = 18;   // round the pages, room for their numbers
constexpr double kGapPx = 18;   // between pages
constexpr double kReachPx = 3;  // how near an edge a click must be to take it
constexpr double kLeastZoom = 0.25;
constexpr double kMostZoom = 8;

double MarginOf(const kit::KitOptions& options) {
  return options.marks ? kit::kMarkedMarginMm : kit::kMarginMm;
}

QPolygonF Polygon(const std::vector<kit::Mm>& points) {
  QPolygonF polygon;
  for (const kit::Mm& p : points) polygon << QPointF(p.x, p.y);
  return polygon;
}

// The sheet painted at `pxPerMm` on white, sharp on the screen it is shown on.
QPixmap PaintedPage(const kit::Sheet& sheet, double pxPerMm, double pixelRatio, bool paper) {
  const QSize size(static_cast<int>(std::ceil(sheet.widthMm * pxPerMm * pixelRatio)),
                   static_cast<int>(std::ceil(sheet.heightMm * pxPerMm * pixelRatio)));
  if (size.isEmpty()) return {};
  QPixmap page(size);
  page.setDevicePixelRatio(pixelRatio);
  page.fill(paper ? Qt::white : Qt::transparent);
  QPainter painter(&page);
  PaintSheet(painter, sheet, pxPerMm);
  return page;
}

}  // namespace

// One edit on the undo stack. It is made before it is pushed (so that a refused edit never
// reaches the stack): the push's own redo has nothing left to do.
class NetEditor::Step final : public QUndoCommand {
 public:
  Step(NetEditor& editor, std::unique_ptr<project::NetCommand> command, const QString& name)
      : editor_(editor), command_(std::move(command)) {
    setText(name);
  }
  void redo() override {
    if (std::exchange(made_, false)) return;
    command_->Apply(editor_.net_);
    editor_.Relay();
  }
  void undo() override {
    command_->Revert(editor_.net_);
    editor_.Relay();
  }

 private:
  NetEditor& editor_;
  std::unique_ptr<project::NetCommand> command_;
  bool made_ = true;
};

NetEditor::NetEditor(project::EditedNet net, kit::KitOptions options, QWidget* parent)
    : QAbstractScrollArea(parent), net_(std::move(net)), options_(options) {
  setObjectName("NetEditor");
  undo_.setUndoLimit(500);
  if (!(options_.edgeMm > 0)) options_.edgeMm = kit::DefaultEdgeMm(KitSource(), options_);
  setFrameStyle(QFrame::NoFrame);
  setFocusPolicy(Qt::StrongFocus);
  viewport()->setMouseTracking(true);
  viewport()->setAutoFillBackground(false);
  horizontalScrollBar()->setSingleStep(20);
  verticalScrollBar()->setSingleStep(20);
  Relay();
}

kit::KitSource NetEditor::KitSource() const {
  kit::KitSource source = net_.KitSource();
  source.title = SubjectName(net_.subject()).toStdString();
  return source;
}

project::ProjectData NetEditor::Data() const { return net_.ToData(options_, &laidOut_); }

QString NetEditor::Summary() const {
  if (!laidOut_.ok) return tr("キットにできません: %1").arg(KitProblemText(laidOut_.problem));
  int pieces = 0;
  for (const kit::Sheet& sheet : laidOut_.kit.sheets) {
    for (const kit::PlacedPiece& piece : sheet.pieces) pieces = std::max(pieces, piece.number);
  }
  const QString counted = tr("部品 %n 個", nullptr, pieces);
  const QString pages = tr("%n ページ", nullptr, static_cast<int>(laidOut_.kit.sheets.size()));
  std::set<std::pair<int, int>> clashing;
  for (const project::Clash& clash : clashes_) {
    for (const int number : {clash.pieceA, clash.pieceB}) {
      if (number > 0) clashing.insert({clash.sheet, number});
    }
  }
  if (clashing.empty()) return tr("展開図の編集：%1、%2").arg(counted, pages);
  return tr("展開図の編集：%1、%2　重なるかはみ出す部品: %3")
      .arg(counted, pages)
      .arg(clashing.size());
}

bool NetEditor::Edit(std::unique_ptr<project::NetCommand> command, const QString& name) {
  if (!command->Apply(net_)) return false;
  undo_.push(new Step(*this, std::move(command), name));
  Relay();
  return true;
}

void NetEditor::LayOutAgain() {
  if (net_.Places().empty()) {
    emit message(tr("部品はもう自動で並んでいます。"));
    return;
  }
  Edit(project::PlacePieces({}, 0), tr("自動で並べ直す"));
}

void NetEditor::ResetNet() {
  if (!Edit(project::ResetNet(), tr("自動の展開図に戻す"))) {
    emit message(tr("展開図はもう自動のままです。"));
  }
}

namespace {

// The middle of a piece's faces, which it turns about so that it turns where it lies.
kit::Mm MiddleOf(const kit::PlacedPiece& piece) {
  kit::Mm low{INFINITY, INFINITY}, high{-INFINITY, -INFINITY};
  for (const auto& face : piece.faces) {
    for (const kit::Mm& p : face) {
      low = {std::min(low.x, p.x), std::min(low.y, p.y)};
      high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
  }
  return {(low.x + high.x) / 2, (low.y + high.y) / 2};
}

}  // namespace

double NetEditor::TurnOfDrag(QPointF from, QPointF to, bool free) const {
  const kit::PlacedPiece* piece = SelectedPiece();
  if (piece == nullptr) return 0;
  int sheet = 0;
  for (size_t s = 0; s < laidOut_.kit.sheets.size(); ++s) {
    const auto& pieces = laidOut_.kit.sheets[s].pieces;
    if (piece >= pieces.data() && piece < pieces.data() + pieces.size()) {
      sheet = static_cast<int>(s);
    }
  }
  const QPointF middle = ScreenPoint(sheet, MiddleOf(*piece));
  const QPointF a = from - middle, b = to - middle;
  if (std::hypot(a.x(), a.y()) < 1 || std::hypot(b.x(), b.y()) < 1) return 0;
  // Screen y runs down, as the page's does: a positive angle turns clockwise.
  const double degrees =
      std::remainder(std::atan2(b.y(), b.x()) - std::atan2(a.y(), a.x()), 2 * std::numbers::pi) *
      180 / std::numbers::pi;
  return free ? degrees : 15 * std::round(degrees / 15);
}

bool NetEditor::TurnSelected(double degrees) {
  const kit::PlacedPiece* piece = SelectedPiece();
  if (piece == nullptr || piece->faceIds.empty() || degrees == 0) return false;
  std::vector<kit::PiecePlace> places = project::PlacesOf(laidOut_.kit);
  const auto place = std::find_if(places.begin(), places.end(), [&](const kit::PiecePlace& p) {
    return p.face == piece->faceIds.front();
  });
  if (place == places.end()) return false;
  const kit::Mm middle = MiddleOf(*piece);
  // Clockwise on the page, whose y runs down.
  const double turn = degrees * std::numbers::pi / 180;
  const double c = std::cos(turn), s = std::sin(turn);
  const kit::Mm from = place->at - middle;
  place->at = middle + kit::Mm{c * from.x - s * from.y, s * from.x + c * from.y};
  place->turn += turn;
  return Edit(project::PlacePieces(std::move(places), options_.edgeMm), tr("部品を回す"));
}

void NetEditor::Relay() {
  kit::KitOptions options = options_;
  options.copies = 0;  // one model: the one the maker edits
  laidOut_ = kit::LayOutKit(KitSource(), options);
  clashes_ = laidOut_.ok ? project::FindClashes(laidOut_.kit, MarginOf(options_))
                         : std::vector<project::Clash>();
  pages_.assign(laidOut_.ok ? laidOut_.kit.sheets.size() : 0, QPixmap());
  hover_ = {};
  if (selectedFace_ >= 0 && SelectedPiece() == nullptr) {
    selectedFace_ = -1;
    emit selectionChanged();
  }
  FitView();
  viewport()->update();
  emit changed();
}

// ---- where things are -------------------------------------------------------------------------

double NetEditor::FitScale() const {
  double tallest = 0;
  for (const kit::Sheet& sheet : laidOut_.kit.sheets) tallest = std::max(tallest, sheet.heightMm);
  if (!(tallest > 0)) {
    const kit::PaperSize paper = kit::SizeOf(options_.paper);
    tallest = options_.landscape ? paper.widthMm : paper.heightMm;
  }
  // Room kept for the scroll bar whether it shows or not, so that showing it fits nothing anew.
  const double room =
      maximumViewportSize().height() - horizontalScrollBar()->sizeHint().height() - 2 * kPadPx;
  return std::max(0.05, room / tallest);
}

double NetEditor::Scale() const { return FitScale() * zoom_; }

double NetEditor::PageLeft(int sheet) const {
  double left = kPadPx;
  for (int s = 0; s < sheet; ++s) left += laidOut_.kit.sheets[s].widthMm * Scale() + kGapPx;
  return left;
}

QSizeF NetEditor::ContentSize() const {
  const auto& sheets = laidOut_.kit.sheets;
  if (sheets.empty()) return {};
  double tallest = 0;
  for (const kit::Sheet& sheet : sheets) tallest = std::max(tallest, sheet.heightMm);
  const double scale = Scale();
  const int last = static_cast<int>(sheets.size()) - 1;
  return {PageLeft(last) + sheets.back().widthMm * scale + kPadPx, tallest * scale + 2 * kPadPx};
}

QPointF NetEditor::Origin() const {
  // Pages narrower than the view stand in its middle.
  const QSizeF content = ContentSize();
  const QSize view = viewport()->size();
  return {content.width() < view.width() ? (view.width() - content.width()) / 2
                                         : -horizontalScrollBar()->value(),
          content.height() < view.height() ? 0.0 : -verticalScrollBar()->value()};
}

QPointF NetEditor::ScreenPoint(int sheet, kit::Mm at) const {
  const double scale = Scale();
  return Origin() + QPointF(PageLeft(sheet) + at.x * scale, kPadPx + at.y * scale);
}

kit::Mm NetEditor::SheetPoint(int sheet, QPointF point) const {
  const QPointF corner = ScreenPoint(sheet, {0, 0});
  const double scale = Scale();
  return {(point.x() - corner.x()) / scale, (point.y() - corner.y()) / scale};
}

int NetEditor::SheetAt(QPointF point) const {
  const auto& sheets = laidOut_.kit.sheets;
  int nearest = -1;
  double best = INFINITY;
  for (int s = 0; s < static_cast<int>(sheets.size()); ++s) {
    const double left = ScreenPoint(s, {0, 0}).x();
    const double right = left + sheets[s].widthMm * Scale();
    const double away = point.x() < left ? left - point.x() : std::max(0.0, point.x() - right);
    if (away < best) best = away, nearest = s;
  }
  return nearest;
}

void NetEditor::FitView() {
  const QSizeF content = ContentSize();
  const QSize view = viewport()->size();
  // Whole pixels: a fraction over the view is no reason for a scroll bar.
  horizontalScrollBar()->setRange(0, std::max(0, static_cast<int>(content.width()) - view.width()));
  horizontalScrollBar()->setPageStep(view.width());
  verticalScrollBar()->setRange(0, std::max(0, static_cast<int>(content.height()) - view.height()));
  verticalScrollBar()->setPageStep(view.height());
}

NetEditor::Hit NetEditor::HitAt(QPointF point) const {
  Hit hit;
  if (!laidOut_.ok) return hit;
  const int s = SheetAt(point);
  if (s < 0) return hit;
  const kit::Sheet& sheet = laidOut_.kit.sheets[s];
  const kit::Mm at = SheetPoint(s, point);
  const double reach = kReachPx / Scale();
  if (at.x < -reach || at.y < -reach || at.x > sheet.widthMm + reach ||
      at.y > sheet.heightMm + reach) {
    return hit;
  }
  hit.sheet = s;
  Hit edge = hit, tab = hit, face = hit;
  double nearest = reach;
  // Later pieces are painted over earlier ones: the last one found is on top.
  for (int p = 0; p < static_cast<int>(sheet.pieces.size()); ++p) {
    const kit::PlacedPiece& piece = sheet.pieces[p];
    for (size_t f = 0; f < piece.faces.size(); ++f) {
      const std::vector<kit::Mm>& corners = piece.faces[f];
      if (Contains(corners, at)) face.kind = Hit::Kind::kFace, face.piece = p;
      if (f >= piece.faceIds.size()) continue;
      for (size_t k = 0; k < corners.size(); ++k) {
        const kit::Mm a = corners[k], b = corners[(k + 1) % corners.size()];
        const double away = SegmentDistance(at, a, b);
        const int e = net_.EdgeAt({piece.faceIds[f], static_cast<int>(k)});
        if (e < 0 || away > nearest) continue;
        nearest = away;
        edge.kind = Hit::Kind::kEdge;
        edge.piece = p;
        edge.edge = e;
        edge.line = {a, b};
      }
    }
    for (size_t t = 0; t < piece.tabs.size() && t < piece.tabGlues.size(); ++t) {
      if (piece.tabGlues[t] < 0 || !Contains(piece.tabs[t], at)) continue;
      tab.kind = Hit::Kind::kTab;
      tab.piece = p;
      tab.glue = piece.tabGlues[t];
      tab.edge = EdgeOfGlue(tab.glue);
      tab.line = piece.tabs[t];
    }
  }
  if (tab.edge < 0) tab.kind = Hit::Kind::kNone;
  // A tab is narrow on the screen: all of it is the tab's, up to its edge; inside a face the
  // edge's reach counts.
  if (tab.kind != Hit::Kind::kNone && face.kind == Hit::Kind::kNone) return tab;
  if (edge.kind != Hit::Kind::kNone) return edge;
  if (face.kind != Hit::Kind::kNone) return face;
  return tab;
}

int NetEditor::EdgeOfGlue(int glue) const {
  int glues = 0;
  const auto edges = net_.Edges();
  for (size_t e = 0; e < edges.size(); ++e) {
    if (edges[e].join) continue;
    if (glues++ == glue) return static_cast<int>(e);
  }
  return -1;
}

const kit::PlacedPiece* NetEditor::SelectedPiece() const {
  if (selectedFace_ < 0 || !laidOut_.ok) return nullptr;
  for (const kit::Sheet& sheet : laidOut_.kit.sheets) {
    for (const kit::PlacedPiece& piece : sheet.pieces) {
      const auto& ids = piece.faceIds;
      if (std::find(ids.begin(), ids.end(), selectedFace_) != ids.end()) return &piece;
    }
  }
  return nullptr;
}

void NetEditor::Select(int sheet, int piece) {
  int face = -1;
  if (sheet >= 0 && piece >= 0) {
    const auto& ids = laidOut_.kit.sheets[sheet].pieces[piece].faceIds;
    if (!ids.empty()) face = ids.front();
  }
  if (face == selectedFace_) return;
  selectedFace_ = face;
  viewport()->update();
  emit selectionChanged();
}

// ---- the mouse ---------------------------------------------------------------------------------

void NetEditor::Clicked(const Hit& hit, Qt::KeyboardModifiers modifiers) {
  switch (hit.kind) {
    case Hit::Kind::kNone:
      Select(-1, -1);
      return;
    case Hit::Kind::kFace:
      Select(hit.sheet, hit.piece);
      return;
    case Hit::Kind::kEdge: {
      if (net_.Edges()[hit.edge].join) {
        Edit(project::CutEdge(hit.edge), tr("辺を切る"));
        return;
      }
      // Shift joins a row of quadrilaterals at once: a band of a prism or a ring of a mesh.
      const bool run = (modifiers & Qt::ShiftModifier) != 0;
      const bool joined =
          run ? Edit(project::JoinEdges(project::RunThrough(net_, hit.edge)), tr("辺の列をつなぐ"))
              : Edit(project::JoinEdge(hit.edge), tr("辺をつなぐ"));
      if (!joined) {
        emit message(tr("この辺をつなぐと部品が輪になって平らにならないので、つなげません。"));
      }
      return;
    }
    case Hit::Kind::kTab: {
      const EdgeRef shown = hit.glue < static_cast<int>(laidOut_.tabEdges.size())
                                ? laidOut_.tabEdges[hit.glue]
                                : project::kTabAuto;
      Edit(project::SetTab(hit.edge, net_.NextTab(hit.edge, shown)), tr("のりしろを動かす"));
      return;
    }
  }
}

void NetEditor::Dropped(QPointF to) {
  const QPointF from = *pressedAt_;
  const kit::PlacedPiece& piece = laidOut_.kit.sheets[pressed_.sheet].pieces[pressed_.piece];
  std::vector<kit::PiecePlace> places = project::PlacesOf(laidOut_.kit);
  const auto place = std::find_if(places.begin(), places.end(), [&](const kit::PiecePlace& p) {
    return p.face == piece.faceIds.front();
  });
  if (place == places.end()) return;
  const int sheet = SheetAt(to);
  place->at = SheetPoint(sheet, ScreenPoint(place->sheet, place->at) + (to - from));
  place->sheet = sheet;
  Edit(project::PlacePieces(std::move(places), options_.edgeMm), tr("部品を動かす"));
}

void NetEditor::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::MiddleButton) {
    panFrom_ = event->position();
    viewport()->setCursor(Qt::ClosedHandCursor);
    return;
  }
  if (event->button() == Qt::RightButton) {
    const Hit hit = HitAt(event->position());
    if (hit.piece < 0) return;
    setFocus(Qt::MouseFocusReason);
    Select(hit.sheet, hit.piece);
    turnFrom_ = event->position();
    viewport()->setCursor(Qt::SizeAllCursor);
    return;
  }
  if (event->button() != Qt::LeftButton) return;
  setFocus(Qt::MouseFocusReason);
  pressedAt_ = event->position();
  pressed_ = HitAt(event->position());
  dragging_ = false;
  if (pressed_.piece >= 0) Select(pressed_.sheet, pressed_.piece);
}

void NetEditor::mouseMoveEvent(QMouseEvent* event) {
  const QPointF at = event->position();
  if (panFrom_) {
    const QPointF by = at - *panFrom_;
    panFrom_ = at;
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() - static_cast<int>(by.x()));
    verticalScrollBar()->setValue(verticalScrollBar()->value() - static_cast<int>(by.y()));
    return;
  }
  if (turnFrom_) {
    const bool free = (event->modifiers() & Qt::ShiftModifier) != 0;
    emit message(tr("部品を %1° 回す（Shift で自由に）")
                     .arg(QString::number(TurnOfDrag(*turnFrom_, at, free), 'f', free ? 1 : 0)));
    return;
  }
  if (pressedAt_ && (event->buttons() & Qt::LeftButton)) {
    const bool movable =
        pressed_.piece >= 0 &&
        !laidOut_.kit.sheets[pressed_.sheet].pieces[pressed_.piece].faceIds.empty();
    if (!dragging_ && movable &&
        (at - *pressedAt_).manhattanLength() >= QApplication::startDragDistance()) {
      // The page without the piece and the piece alone, painted once for the whole drag.
      dragging_ = true;
      const double ratio = viewport()->devicePixelRatioF();
      kit::Sheet rest = laidOut_.kit.sheets[pressed_.sheet];
      kit::Sheet alone = rest;
      alone.pieces = {rest.pieces[pressed_.piece]};
      alone.marks.clear();
      rest.pieces.erase(rest.pieces.begin() + pressed_.piece);
      dragPage_ = PaintedPage(rest, Scale(), ratio, true);
      dragPiece_ = PaintedPage(alone, Scale(), ratio, false);
      viewport()->setCursor(Qt::ClosedHandCursor);
    }
    if (dragging_) {
      dragTo_ = at;
      viewport()->update();
    }
    return;
  }
  const Hit hit = HitAt(at);
  if (hit.kind != hover_.kind || hit.sheet != hover_.sheet || hit.piece != hover_.piece ||
      hit.edge != hover_.edge || hit.glue != hover_.glue) {
    hover_ = hit;
    viewport()->setCursor(hit.kind == Hit::Kind::kEdge || hit.kind == Hit::Kind::kTab
                              ? Qt::PointingHandCursor
                          : hit.kind == Hit::Kind::kFace ? Qt::OpenHandCursor
                                                         : Qt::ArrowCursor);
    viewport()->update();
  }
}

void NetEditor::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::MiddleButton) {
    panFrom_.reset();
    viewport()->unsetCursor();
    return;
  }
  if (event->button() == Qt::RightButton && turnFrom_) {
    const bool free = (event->modifiers() & Qt::ShiftModifier) != 0;
    const double degrees = TurnOfDrag(*turnFrom_, event->position(), free);
    turnFrom_.reset();
    viewport()->unsetCursor();
    TurnSelected(degrees);
    return;
  }
  if (event->button() != Qt::LeftButton || !pressedAt_) return;
  const bool moved =
      (event->position() - *pressedAt_).manhattanLength() >= QApplication::startDragDistance();
  const bool movable = pressed_.piece >= 0 &&
                       !laidOut_.kit.sheets[pressed_.sheet].pieces[pressed_.piece].faceIds.empty();
  if (moved && movable) {
    Dropped(event->position());
  } else if (!moved) {
    Clicked(pressed_, event->modifiers());
  }
  pressedAt_.reset();
  dragging_ = false;
  dragPage_ = dragPiece_ = QPixmap();
  viewport()->unsetCursor();
  viewport()->update();
}

void NetEditor::leaveEvent(QEvent* event) {
  QAbstractScrollArea::leaveEvent(event);
  if (hover_.kind == Hit::Kind::kNone) return;
  hover_ = {};
  viewport()->update();
}

void NetEditor::wheelEvent(QWheelEvent* event) {
  const int delta = event->angleDelta().y();
  if (event->modifiers() & Qt::ControlModifier) {
    ZoomAt(event->position(), std::pow(1.0015, delta));
  } else if ((event->modifiers() & Qt::ShiftModifier) || verticalScrollBar()->maximum() == 0) {
    // Pages lie side by side: the wheel goes along them when there is nothing to go down to.
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() - delta);
  } else {
    QAbstractScrollArea::wheelEvent(event);
    return;
  }
  event->accept();
}

void NetEditor::ZoomAt(QPointF at, double factor) {
  const int sheet = SheetAt(at);
  const kit::Mm under = sheet >= 0 ? SheetPoint(sheet, at) : kit::Mm{};
  const double zoom = std::clamp(zoom_ * factor, kLeastZoom, kMostZoom);
  if (zoom == zoom_) return;
  zoom_ = zoom;
  std::fill(pages_.begin(), pages_.end(), QPixmap());
  FitView();
  // The point under the pointer stays under it.
  if (sheet >= 0) {
    const QPointF off = ScreenPoint(sheet, under) - at;
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() + qRound(off.x()));
    verticalScrollBar()->setValue(verticalScrollBar()->value() + qRound(off.y()));
  }
  viewport()->update();
}

void NetEditor::scrollContentsBy(int, int) { viewport()->update(); }

void NetEditor::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  std::fill(pages_.begin(), pages_.end(), QPixmap());
  FitView();
}

// ---- painting ----------------------------------------------------------------------------------

void NetEditor::paintEvent(QPaintEvent*) {
  QPainter painter(viewport());
  painter.fillRect(viewport()->rect(), palette().color(QPalette::Mid));
  if (!laidOut_.ok) {
    painter.setPen(palette().color(QPalette::BrightText));
    const int margin = std::min(width(), height()) / 8;
    painter.drawText(viewport()->rect().adjusted(margin, margin, -margin, -margin),
                     Qt::AlignCenter | Qt::TextWordWrap, Summary());
    return;
  }
  const auto& sheets = laidOut_.kit.sheets;
  const double scale = Scale();
  const double ratio = viewport()->devicePixelRatioF();
  const QRectF view = viewport()->rect();
  // The pieces that clash, by sheet and number, drawn red.
  std::set<std::pair<int, int>> clashing;
  for (const project::Clash& clash : clashes_) {
    for (const int number : {clash.pieceA, clash.pieceB}) {
      if (number > 0) clashing.insert({clash.sheet, number});
    }
  }
  for (int s = 0; s < static_cast<int>(sheets.size()); ++s) {
    const kit::Sheet& sheet = sheets[s];
    const QPointF corner = ScreenPoint(s, {0, 0});
    const QRectF page(corner, QSizeF(sheet.widthMm * scale, sheet.heightMm * scale));
    if (!page.adjusted(0, -kPadPx, 4, 4).intersects(view)) {
      pages_[s] = QPixmap();  // out of sight: painted again when it comes back
      continue;
    }
    painter.fillRect(page.translated(3, 3), palette().color(QPalette::Shadow));
    const bool dragged = dragging_ && s == pressed_.sheet;
    if (!dragged && pages_[s].isNull()) pages_[s] = PaintedPage(sheet, scale, ratio, true);
    painter.drawPixmap(corner, dragged ? dragPage_ : pages_[s]);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawText(QRectF(corner.x(), corner.y() - kPadPx, page.width(), kPadPx),
                     Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("%1 / %2").arg(s + 1).arg(sheets.size()));

    painter.save();
    painter.translate(corner);
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::Antialiasing);
    // Where the printer prints: pieces stay inside.
    const double margin = MarginOf(options_);
    QPen edgePen(QColor(150, 170, 200), 1, Qt::DashLine);
    edgePen.setCosmetic(true);
    painter.setPen(edgePen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(
        QRectF(margin, margin, sheet.widthMm - 2 * margin, sheet.heightMm - 2 * margin));
    for (int p = 0; p < static_cast<int>(sheet.pieces.size()); ++p) {
      const kit::PlacedPiece& piece = sheet.pieces[p];
      if (dragged && p == pressed_.piece) continue;
      if (clashing.contains({s, piece.number})) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(230, 0, 0, 90));
        for (const auto& face : piece.faces) painter.drawPolygon(Polygon(face));
        for (const auto& tab : piece.tabs) painter.drawPolygon(Polygon(tab));
      }
      const bool selected = !piece.faceIds.empty() &&
                            std::find(piece.faceIds.begin(), piece.faceIds.end(), selectedFace_) !=
                                piece.faceIds.end();
      if (selected && !piece.outline.empty()) {
        QPen pen(QColor(30, 110, 230), 2);
        pen.setCosmetic(true);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawPolygon(Polygon(piece.outline));
      }
    }
    // What a click would change: red for a fold it cuts, green for a cut it joins, blue for a tab.
    if (!dragging_ && !pressedAt_ && hover_.sheet == s && hover_.line.size() >= 2) {
      if (hover_.kind == Hit::Kind::kEdge) {
        const bool fold = net_.Edges()[hover_.edge].join;
        QPen pen(fold ? QColor(220, 40, 40) : QColor(20, 160, 60), 4, Qt::SolidLine, Qt::RoundCap);
        pen.setCosmetic(true);
        painter.setPen(pen);
        painter.drawLine(QPointF(hover_.line[0].x, hover_.line[0].y),
                         QPointF(hover_.line[1].x, hover_.line[1].y));
      } else if (hover_.kind == Hit::Kind::kTab) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(30, 110, 230, 110));
        painter.drawPolygon(Polygon(hover_.line));
      }
    }
    painter.restore();
  }
  if (dragging_ && !dragPiece_.isNull()) {
    painter.drawPixmap(ScreenPoint(pressed_.sheet, {0, 0}) + (dragTo_ - *pressedAt_), dragPiece_);
  }
}

}  // namespace korvesta
