// The solid view: slider and play button drive the fold, the mouse turns the model, files save it.
#include "app/solid_view.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QSettings>
#include <QSignalBlocker>
#include <QStyle>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "app/kit_dialog.h"
#include "app/problem_text.h"
#include "items/model.h"
#include "render/surface_files.h"
#include "solids/surface.h"

namespace korvesta {

namespace {

constexpr double kPlayMs = 3000;  // flat to closed
constexpr int kFrameMs = 16;      // about 60 frames a second
constexpr int kSliderSteps = 1000;
constexpr double kTurnsPerPlay = 1;  // a flat piece turns round once
const char* const kHint =
    QT_TRANSLATE_NOOP("korvesta::SolidView", "展開図を描くと、その立体がここに表示されます。");

}  // namespace

QString PieceCaptionText(NetType type) {
  const std::string caption = PieceCaption(type);
  return caption.empty() ? QString() : QCoreApplication::translate("PieceCaption", caption.c_str());
}

// ---- picture -----------------------------------------------------------------------------------

SolidPicture::SolidPicture(QWidget* parent) : QWidget(parent) {
  setMinimumSize(120, 120);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void SolidPicture::ResetView() {
  params.turn = StartingTurn();
  params.zoom = 1;
  update();
}

void SolidPicture::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  PaintSolidView(painter, rect(), frame, params);
}

void SolidPicture::mousePressEvent(QMouseEvent* event) { last_ = event->position(); }

void SolidPicture::mouseMoveEvent(QMouseEvent* event) {
  if (!(event->buttons() & Qt::LeftButton)) return;
  const QPointF move = event->position() - last_;
  last_ = event->position();
  params.turn =
      DragTurn(move.x(), move.y(), std::max(1, std::min(width(), height()))) * params.turn;
  update();
}

void SolidPicture::mouseDoubleClickEvent(QMouseEvent*) { ResetView(); }

void SolidPicture::wheelEvent(QWheelEvent* event) {
  // One notch of a wheel (120) zooms by a tenth; the zoom stays within reason either way.
  const double notches = event->angleDelta().y() / 120.0;
  params.zoom = std::clamp(params.zoom * std::pow(1.1, notches), 0.2, 8.0);
  update();
}

// ---- view --------------------------------------------------------------------------------------

SolidView::SolidView(QWidget* parent) : QWidget(parent) {
  setObjectName("SolidView");
  picture = new SolidPicture(this);
  picture->setObjectName("SolidPicture");
  playButton = new QPushButton(tr("再生"), this);
  playButton->setObjectName("SolidPlay");
  slider = new QSlider(Qt::Horizontal, this);
  slider->setObjectName("SolidFold");
  slider->setRange(0, kSliderSteps);
  edgeMm = new QDoubleSpinBox(this);
  edgeMm->setObjectName("SolidEdgeMm");
  edgeMm->setRange(1, 1000);
  edgeMm->setDecimals(1);
  edgeMm->setValue(30);
  edgeMm->setSuffix(" mm");
  edgeMm->setToolTip(tr("保存する立体の辺の長さ"));
  sizeMm = new ModelSizeBox(*edgeMm, this);
  sizeMm->setObjectName("SolidSizeMm");
  saveButton = new QPushButton(tr("保存..."), this);
  saveButton->setObjectName("SolidSave");
  saveButton->setToolTip(tr("立体を STL または OBJ で保存します"));
  colours = new ColouringBox(this);
  colours->setObjectName("SolidColours");
  colours->setToolTip(tr("面の色"));

  auto* controls = new QHBoxLayout;
  controls->addWidget(playButton);
  controls->addWidget(slider, 1);
  controls->addWidget(colours);
  controls->addWidget(edgeMm);
  controls->addWidget(sizeMm);
  controls->addWidget(saveButton);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->addWidget(picture, 1);
  layout->addLayout(controls);

  chooseSaveFile = [this](const SaveRequest& request) { return AskSaveFile(this, request); };
  showError = [this](const QString& message) {
    QMessageBox::warning(this, tr("立体表示"), message);
  };
  connect(playButton, &QPushButton::clicked, this, [this] {
    if (Playing()) {
      timer_.stop();
      playButton->setText(tr("再生"));
    } else {
      Play();
    }
  });
  connect(slider, &QSlider::valueChanged, this, [this](int value) {
    timer_.stop();
    playButton->setText(tr("再生"));
    SetProgress(static_cast<double>(value) / kSliderSteps);
  });
  connect(saveButton, &QPushButton::clicked, this, &SolidView::SaveSolid);
  connect(colours, &QComboBox::currentIndexChanged, this, [this] {
    Colour();
    Refresh();
  });
  timer_.setInterval(kFrameMs);
  connect(&timer_, &QTimer::timeout, this, &SolidView::Step);
  ShowHint();
}

void SolidView::ShowHint() {
  timer_.stop();
  shown_.reset();
  folding_ = {};
  picture->frame = {};
  picture->params.caption = tr(kHint);
  for (QWidget* w :
       std::initializer_list<QWidget*>{playButton, slider, colours, edgeMm, sizeMm, saveButton}) {
    w->setEnabled(false);
  }
  picture->update();
}

void SolidView::Show(const Subject& what) { Show(what, what.Folding()); }

void SolidView::Show(const Subject& what, SubjectFolding folding) {
  timer_.stop();
  playButton->setText(tr("再生"));
  shown_ = what;
  folding_ = std::move(folding);
  {
    const QSignalBlocker blocker(colours);
    colours->SetSubject(what, colours->Colouring());
  }
  Colour();
  const std::optional<long double> extent = what.ExtentPerLength();
  sizeMm->SetExtentPerLength(extent ? static_cast<double>(*extent) : 0);
  // STL and OBJ come out at the size the kit has, so that the printed model and the file agree.
  if (const double kitMm = KitLengthMm(what); kitMm > 0) edgeMm->setValue(kitMm);
  // A part or template says what it builds (a net has nothing to say).
  picture->params.caption = what.IsItem() ? PieceCaptionText(what.item()) : QString();
  Enable();
}

void SolidView::Enable() {
  playButton->setEnabled(true);
  slider->setEnabled(true);
  colours->setEnabled(true);
  const bool folds = folding_.Folds();
  edgeMm->setEnabled(folds);
  if (!folds) sizeMm->setEnabled(false);
  saveButton->setEnabled(folds);
  // A solid whose edges differ is saved at its longest edge.
  edgeMm->setToolTip(shown_ && shown_->Length() == LengthMeaning::kLongestEdge
                         ? tr("保存する立体の最長の辺の長さ")
                         : tr("保存する立体の辺の長さ"));
  // A net or star opens closed; the user plays it to watch it fold.
  SetProgress(folds ? 1 : 0);
}

void SolidView::SetProgress(double progress) {
  progress_ = std::isnan(progress) ? 0 : std::clamp(progress, 0.0, 1.0);
  const QSignalBlocker blocker(slider);
  slider->setValue(static_cast<int>(std::lround(progress_ * kSliderSteps)));
  Refresh();
}

void SolidView::Colour() {
  if (shown_) folding_.Colour(*shown_, colours->Colouring());
}

void SolidView::Refresh() {
  folding_.FrameAt(progress_, TowardsViewer(picture->params.turn), picture->frame);
  picture->update();
}

void SolidView::Play() {
  if (!shown_) return;
  if (progress_ >= 1) SetProgress(0);
  clock_.start();
  playButton->setText(tr("停止"));
  timer_.start();
}

void SolidView::Step() {
  const double start = progress_;
  SetProgress(std::min(1.0, start + clock_.restart() / kPlayMs));
  if (!folding_.Folds()) {
    // A flat piece turns about the screen's vertical as it plays.
    const double radians = 2 * std::numbers::pi * kTurnsPerPlay * (progress_ - start);
    picture->params.turn = TurnAbout({0, 1, 0}, radians) * picture->params.turn;
  }
  if (progress_ >= 1) {
    timer_.stop();
    playButton->setText(tr("再生"));
  }
}

void SolidView::SaveSolid() {
  if (!shown_ || !folding_.Folds()) return;
  QString path = chooseSaveFile(
      SaveRequestFor(tr("立体を保存"), "solid", *shown_, {tr("STL (*.stl)"), tr("OBJ (*.obj)")}));
  if (path.isEmpty()) return;
  const bool obj = path.endsWith(".obj", Qt::CaseInsensitive);
  if (!obj && !path.endsWith(".stl", Qt::CaseInsensitive)) path += ".stl";
  const std::optional<Surface> mesh = shown_->ClosedSurface(edgeMm->value());
  if (!mesh) return;
  const std::optional<files::WriteFailure> failure =
      obj ? WriteObj(*mesh, path.toStdString()) : WriteStl(*mesh, path.toStdString());
  if (failure) showError(WriteFailureText(*failure));
}

// ---- tool window ------------------------------------------------------------------------------

SolidViewWindow::SolidViewWindow(QMainWindow& window, QMenuBar& bar)
    : QObject(&window), window_(window) {
  menu_ = bar.addMenu(tr("表示(&V)"));
  menu_->setObjectName("View1");
  toggle_ = menu_->addAction(tr("立体表示(&3)"));
  toggle_->setObjectName("Solid1");
  toggle_->setCheckable(true);
  connect(toggle_, &QAction::toggled, this, &SolidViewWindow::SetOpen);

  tool_ = new QWidget(&window, Qt::Tool);
  tool_->setObjectName("SolidWindow");
  tool_->setWindowTitle(tr("立体表示"));
  view_ = new SolidView(tool_);
  auto* layout = new QVBoxLayout(tool_);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(view_);
  tool_->installEventFilter(this);
}

bool SolidViewWindow::eventFilter(QObject* watched, QEvent* event) {
  // Closed by its own close box: the menu's check mark goes too.
  if (watched == tool_ && event->type() == QEvent::Close) {
    const QSignalBlocker blocker(toggle_);
    toggle_->setChecked(false);
    open_ = false;
  }
  return QObject::eventFilter(watched, event);
}

void SolidViewWindow::Follow(const Subject& what) { view_->Show(what); }

void SolidViewWindow::Follow(const Subject& what, SubjectFolding folding) {
  view_->Show(what, std::move(folding));
}

bool SolidViewWindow::IsOpen() const { return open_; }

void SolidViewWindow::SetOpen(bool open) {
  {
    const QSignalBlocker blocker(toggle_);
    toggle_->setChecked(open);
  }
  open_ = open;
  if (!open) {
    tool_->hide();
    return;
  }
  if (!placed_) Place();
  tool_->show();
  tool_->raise();
}

void SolidViewWindow::Place() {
  placed_ = true;
  const QSize size(std::max(tool_->sizeHint().width(), 380), window_.height());
  tool_->resize(size);
  const QRect main = window_.frameGeometry();
  QPoint at(main.right() + 1, main.top());
  if (const QScreen* screen = window_.screen()) {
    const QRect room = screen->availableGeometry();
    at.setX(
        std::clamp(at.x(), room.left(), std::max(room.left(), room.right() + 1 - size.width())));
    at.setY(
        std::clamp(at.y(), room.top(), std::max(room.top(), room.bottom() + 1 - size.height())));
  }
  tool_->move(at);
}

void SolidViewWindow::LoadSettings(QSettings& settings) {
  settings.beginGroup("solidView");
  if (settings.contains("geometry")) {
    placed_ = tool_->restoreGeometry(settings.value("geometry").toByteArray());
  }
  const bool open = settings.value("open").toBool();
  settings.endGroup();
  if (open) SetOpen(true);
}

void SolidViewWindow::SaveSettings(QSettings& settings) const {
  settings.beginGroup("solidView");
  settings.setValue("open", IsOpen());
  settings.remove("edgeMm");  // kept by earlier versions: the length is the kit's now
  if (placed_) settings.setValue("geometry", tool_->saveGeometry());
  settings.endGroup();
}

}  // namespace korvesta
