// The solid view: the item drawn last as a 3D model, its net folding up, in a dock of the window.
#pragma once

#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <optional>

#include "app/drawn.h"
#include "drawing/state.h"
#include "render/solid_paint.h"
#include "solids/fold_frame.h"

class QDockWidget;
class QMenuBar;

namespace korvesta {

// The picture: drag turns the model (trackball), the wheel zooms, a double click resets.
class SolidPicture final : public QWidget {
  Q_OBJECT
 public:
  explicit SolidPicture(QWidget* parent);
  SolidViewParams params;
  SolidFrame frame;
  void ResetView();
  QSize sizeHint() const override { return {360, 320}; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  QPointF last_;
};

class SolidView final : public QWidget {
  Q_OBJECT
 public:
  explicit SolidView(QWidget* parent = nullptr);

  // Shows what was drawn: a net folds, a part or template turns flat.
  void Show(const Drawn& what);
  void ShowItem(NetType type);
  // Before any drawing: a line saying what the view will show.
  void ShowHint();
  // The fold (for a net) or the turn (for a flat piece), 0 to 1.
  double Progress() const { return progress_; }
  void SetProgress(double progress);
  // From flat to closed in three seconds, then it holds.
  void Play();
  bool Playing() const { return timer_.isActive(); }

  // The file to save the solid to; replaceable so tests need no dialog.
  std::function<QString()> chooseSaveFile;
  // The message box for a failed save; replaceable so tests can observe it.
  std::function<void(const QString&)> showError;

  SolidPicture* picture = nullptr;
  QSlider* slider = nullptr;
  QPushButton* playButton = nullptr;
  QPushButton* saveButton = nullptr;
  QDoubleSpinBox* edgeMm = nullptr;

 public slots:
  void SaveSolid();

 private:
  void Step();
  void Refresh();

  std::optional<NetType> type_;
  std::optional<NetFolding> folding_;
  SolidFrame flat_;  // a part or template
  double progress_ = 1;
  QTimer timer_;
  QElapsedTimer clock_;
};

// The menu "表示(&V)" > "立体表示(&3)" and the dock it opens; the dock follows the drawing.
class SolidViewDock final : public QObject {
  Q_OBJECT
 public:
  SolidViewDock(QMainWindow& window, QMenuBar& bar);
  // The picture shows something new (or the same again).
  void Follow(const Drawn& what);
  // Opens the dock (made on first use) showing the item drawn last.
  void Open();
  // Null until first opened.
  SolidView* view() const { return view_; }
  QDockWidget* dock() const { return dock_; }

 private:
  QMainWindow& window_;
  QDockWidget* dock_ = nullptr;
  SolidView* view_ = nullptr;
  std::optional<Drawn> drawn_;
};

}  // namespace korvesta
