// The solid view: the item drawn last as a 3D model, its net folding up, in a tool window beside
// the main window.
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

#include "app/colouring_box.h"
#include "app/file_dialog.h"
#include "app/model_size_box.h"
#include "app/subject_name.h"
#include "drawing/state.h"
#include "render/solid_paint.h"
#include "solids/fold_frame.h"

class QAction;
class QMenu;
class QMenuBar;
class QSettings;

namespace korvesta {

// The line the view shows under a part or a template (what it builds, how many a model needs),
// in the window's language; empty for a net.
QString PieceCaptionText(NetType type);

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

  // Shows what was drawn: a net folds, a star's part shows the whole star with one part
  // folding onto it, any other part or template turns flat.
  void Show(const Subject& what);
  // The same with a folding of the subject's net as the maker edited it.
  void Show(const Subject& what, SubjectFolding folding);
  // Before any drawing: a line saying what the view will show.
  void ShowHint();
  // The fold (for a net or star) or the turn (for a flat piece), 0 to 1.
  double Progress() const { return progress_; }
  void SetProgress(double progress);
  // From flat to closed in three seconds, then it holds.
  void Play();
  bool Playing() const { return timer_.isActive(); }

  // The file to save the solid to, "" for cancel; replaceable so tests need no dialog.
  std::function<QString(const SaveRequest&)> chooseSaveFile;
  // The message box for a failed save; replaceable so tests can observe it.
  std::function<void(const QString&)> showError;

  SolidPicture* picture = nullptr;
  QSlider* slider = nullptr;
  QPushButton* playButton = nullptr;
  QPushButton* saveButton = nullptr;
  QDoubleSpinBox* edgeMm = nullptr;
  ModelSizeBox* sizeMm = nullptr;   // the model's largest extent, in step with edgeMm
  ColouringBox* colours = nullptr;  // how the faces are coloured, as a kit would print them

 public slots:
  void SaveSolid();

 private:
  void Enable();
  void Step();
  void Refresh();
  void Colour();

  std::optional<Subject> shown_;
  SubjectFolding folding_;
  double progress_ = 1;
  QTimer timer_;
  QElapsedTimer clock_;
};

// The menu "表示(&V)" > "立体表示(&3)", a checkable toggle, and the tool window it shows beside
// the main window, which keeps its size; the view follows the picture.
class SolidViewWindow final : public QObject {
  Q_OBJECT
 public:
  SolidViewWindow(QMainWindow& window, QMenuBar& bar);
  // The picture shows something new (or the same again).
  void Follow(const Subject& what);
  void Follow(const Subject& what, SubjectFolding folding);
  // Shows or hides the tool window, and the menu's check mark with it.
  void SetOpen(bool open);
  bool IsOpen() const;
  SolidView* view() const { return view_; }
  QWidget* tool() const { return tool_; }
  QAction* toggle() const { return toggle_; }
  QMenu* menu() const { return menu_; }

  // Whether it was open, and where.
  void LoadSettings(QSettings& settings);
  void SaveSettings(QSettings& settings) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Beside the main window where the screen has room, else at the screen's right edge.
  void Place();

  QMainWindow& window_;
  QWidget* tool_ = nullptr;
  SolidView* view_ = nullptr;
  QAction* toggle_ = nullptr;
  QMenu* menu_ = nullptr;
  bool placed_ = false;
  bool open_ = false;  // asked for by the menu; the window may still be hidden with the main one
};

}  // namespace korvesta
