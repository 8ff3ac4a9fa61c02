// The solid view: slider and play button drive the fold, the mouse turns the model, files save it.
#include "app/solid_view.h"

#include <QDockWidget>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyle>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "items/model.h"
#include "solids/mesh.h"

namespace korvesta {

namespace {

constexpr double kPlayMs = 3000;  // flat to closed
constexpr int kFrameMs = 16;      // about 60 frames a second
constexpr int kSliderSteps = 1000;
constexpr double kTurnsPerPlay = 1;  // a flat piece turns round once
const char* const kHint = "展開図を描くと、その立体がここに表示されます。";

}  // namespace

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
  playButton = new QPushButton("再生", this);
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
  edgeMm->setToolTip("保存する立体の辺の長さ");
  saveButton = new QPushButton("保存...", this);
  saveButton->setObjectName("SolidSave");
  saveButton->setToolTip("立体を STL または OBJ で保存します");

  auto* controls = new QHBoxLayout;
  controls->addWidget(playButton);
  controls->addWidget(slider, 1);
  controls->addWidget(edgeMm);
  controls->addWidget(saveButton);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->addWidget(picture, 1);
  layout->addLayout(controls);

  chooseSaveFile = [this] {
    return QFileDialog::getSaveFileName(this, "立体を保存", "solid.stl",
                                        "STL (*.stl);;OBJ (*.obj)");
  };
  showError = [this](const QString& message) { QMessageBox::warning(this, "立体表示", message); };
  connect(playButton, &QPushButton::clicked, this, [this] {
    if (Playing()) {
      timer_.stop();
      playButton->setText("再生");
    } else {
      Play();
    }
  });
  connect(slider, &QSlider::valueChanged, this, [this](int value) {
    timer_.stop();
    playButton->setText("再生");
    SetProgress(static_cast<double>(value) / kSliderSteps);
  });
  connect(saveButton, &QPushButton::clicked, this, &SolidView::SaveSolid);
  timer_.setInterval(kFrameMs);
  connect(&timer_, &QTimer::timeout, this, &SolidView::Step);
  ShowHint();
}

void SolidView::ShowHint() {
  timer_.stop();
  type_.reset();
  folding_.reset();
  flat_ = {};
  picture->frame = {};
  picture->params.caption = kHint;
  for (QWidget* w : std::initializer_list<QWidget*>{playButton, slider, edgeMm, saveButton}) {
    w->setEnabled(false);
  }
  picture->update();
}

void SolidView::Show(const Drawn& what) {
  if (what.IsItem()) {
    ShowItem(what.item());
  } else {
    // The catalogue's solids join the view with their nets.
    ShowHint();
  }
}

void SolidView::ShowItem(NetType type) {
  timer_.stop();
  playButton->setText("再生");
  type_ = type;
  folding_ = NetFoldingOf(type);
  flat_ = {};
  picture->params.caption.clear();
  if (!folding_) {
    if (const std::optional<Piece> piece = DescribeItem(type)) flat_ = FlatFrame(*piece);
    picture->params.caption = QString::fromStdString(PieceCaption(type));
  }
  playButton->setEnabled(true);
  slider->setEnabled(true);
  edgeMm->setEnabled(folding_.has_value());
  saveButton->setEnabled(folding_.has_value());
  // A net opens closed; the user plays it to watch it fold.
  SetProgress(folding_ ? 1 : 0);
}

void SolidView::SetProgress(double progress) {
  progress_ = std::isnan(progress) ? 0 : std::clamp(progress, 0.0, 1.0);
  const QSignalBlocker blocker(slider);
  slider->setValue(static_cast<int>(std::lround(progress_ * kSliderSteps)));
  Refresh();
}

void SolidView::Refresh() {
  if (folding_) {
    folding_->FrameAt(progress_, picture->frame);
  } else {
    picture->frame = flat_;
  }
  picture->update();
}

void SolidView::Play() {
  if (!type_) return;
  if (progress_ >= 1) SetProgress(0);
  clock_.start();
  playButton->setText("停止");
  timer_.start();
}

void SolidView::Step() {
  const double start = progress_;
  SetProgress(std::min(1.0, start + clock_.restart() / kPlayMs));
  if (!folding_) {
    // A flat piece turns about the screen's vertical as it plays.
    const double radians = 2 * std::numbers::pi * kTurnsPerPlay * (progress_ - start);
    picture->params.turn = TurnAbout(0, 1, 0, radians) * picture->params.turn;
  }
  if (progress_ >= 1) {
    timer_.stop();
    playButton->setText("再生");
  }
}

void SolidView::SaveSolid() {
  if (!type_ || !folding_) return;
  QString path = chooseSaveFile();
  if (path.isEmpty()) return;
  const bool obj = path.endsWith(".obj", Qt::CaseInsensitive);
  if (!obj && !path.endsWith(".stl", Qt::CaseInsensitive)) path += ".stl";
  const std::optional<Mesh> mesh = NetSolidMesh(*type_, edgeMm->value());
  if (!mesh) return;
  const std::string error =
      obj ? WriteObj(*mesh, path.toStdString()) : WriteStl(*mesh, path.toStdString());
  if (!error.empty()) showError(QString::fromStdString(error));
}

// ---- dock --------------------------------------------------------------------------------------

SolidViewDock::SolidViewDock(QMainWindow& window, QMenuBar& bar)
    : QObject(&window), window_(window) {
  QMenu* menu = bar.addMenu("表示(&V)");
  menu->setObjectName("View1");
  QAction* open = menu->addAction("立体表示(&3)");
  open->setObjectName("Solid1");
  connect(open, &QAction::triggered, this, &SolidViewDock::Open);
}

void SolidViewDock::Follow(const Drawn& what) {
  drawn_ = what;
  if (view_) view_->Show(what);
}

void SolidViewDock::Open() {
  if (!dock_) {
    dock_ = new QDockWidget("立体表示", &window_);
    dock_->setObjectName("SolidDock");
    view_ = new SolidView(dock_);
    dock_->setWidget(view_);
    window_.addDockWidget(Qt::RightDockWidgetArea, dock_);
    // The window grows by the dock and its separator so that the drawing keeps its size.
    const int separator =
        window_.style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent, nullptr, &window_);
    window_.resize(window_.width() + dock_->sizeHint().width() + separator, window_.height());
    if (drawn_) view_->Show(*drawn_);
  }
  dock_->show();
  dock_->raise();
}

}  // namespace korvesta
