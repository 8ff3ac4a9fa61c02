// The main window: menu, side panel, image, status bar, and the handlers the menu calls.
#pragma once

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "app/file_dialog.h"
#include "app/hard_copy.h"
#include "app/qt_printer.h"
#include "app/subject_name.h"
#include "drawing/platform.h"
#include "drawing/state.h"
#include "items/menu_rows.h"
#include "render/outputs.h"
#include "render/qt_canvas.h"

namespace korvesta {

class TForm2;
class TForm3;
class SolidViewWindow;
class DrawingProgress;
class KitDialog;
class SolidChooser;
class NetEditor;

// The drawing surface: shows the picture drawings leave, sized to the control. A drawing goes to
// a picture off the screen first, shown only once the drawing ends well (or was cancelled), so a
// drawing that fails leaves the last picture where it was.
class ImageView final : public QWidget {
  Q_OBJECT
 public:
  explicit ImageView(QWidget* parent) : QWidget(parent) {}
  const QImage& picture() const { return picture_; }
  // Opens a canvas on the coming picture: the one shown, or a new one at the control's size when
  // that changed.
  Canvas& BeginDrawing();
  void EndDrawing();
  // Shows the coming picture; false when no drawing reached the image.
  bool ShowDrawing();
  void DropDrawing();
  // Shows a picture drawn whole elsewhere (a solid's net).
  void ShowPicture(QImage picture);
  // What the empty field says before the first drawing.
  void SetHint(const QString& hint);
  const QString& hint() const { return hint_; }

 signals:
  void resized();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  QImage picture_;
  QString hint_;
  std::optional<QImage> coming_;
  QPainter painter_;
  std::optional<QPainterCanvas> canvas_;
  NullCanvas empty_;  // a control shrunk to nothing has no picture to paint on
};

// A word-wrapped label that leaves no one or two characters alone on its last line (「い。」): it
// narrows its lines until the last one holds more. Qt's line breaker keeps 。 and 、 off the start
// of a line.
class WrappedLabel final : public QLabel {
  Q_OBJECT
 public:
  WrappedLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {}
  // The lines as shown at the label's width.
  QStringList Lines() const;
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QStringList LinesAt(int width) const;
  QStringList BalancedLines(int width) const;
};

// The status bar's simple panel: a line too long for the bar is cut short with an ellipsis
// rather than widening the window for good; the whole line is its tool tip.
class StatusLine final : public QLabel {
  Q_OBJECT
 public:
  explicit StatusLine(QWidget* parent) : QLabel(parent) {}
  QSize minimumSizeHint() const override;
  // The line as far as the panel's width shows it.
  QString ShownText() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

class TForm1 final : public QMainWindow, public FormView {
  Q_OBJECT
 public:
  explicit TForm1(QWidget* parent = nullptr);
  ~TForm1() override;

  void SetDialogs(TForm2* form2, TForm3* form3);

  // The modal print dialog; replaceable so tests can confirm or cancel it.
  std::function<bool(QPrinter&)> printDialog;
  // The exception box; replaceable so tests can observe it.
  std::function<void(const QString&)> showException;
  // The information box and the kit dialog's run; replaceable so tests can observe them.
  std::function<void(const QString&)> showInformation;
  std::function<void(KitDialog&)> runKitDialog;
  // The save dialog: the chosen file's path, empty when cancelled; replaceable for tests.
  std::function<QString(const SaveRequest&)> askSavePath;
  // The solid chooser's run; replaceable so tests can pick a solid without a modal loop.
  std::function<int(SolidChooser&)> runSolidChooser;
  // The open dialog: the chosen file's path, empty when cancelled; replaceable for tests.
  std::function<QString(const OpenRequest&)> askOpenPath;
  // How many triangles to simplify a mesh of `faces` faces to, `suggested` offered; 0 for cancel.
  // `tooMany` when it was refused for its faces. Replaceable for tests.
  std::function<int(int faces, int suggested, bool tooMany)> askSimplifyTo;
  // Whether to save the edited net `name` before it goes: Save, Discard or Cancel. Replaceable
  // for tests.
  std::function<QMessageBox::StandardButton(const QString& name)> askSaveChanges;

  // FormView
  bool PrinterChecked() const override;
  std::string SizeText() const override;
  bool NormalizeChecked() const override;
  int ImageWidth() const override;
  int ImageHeight() const override;
  Canvas& ImageCanvas() override;
  void ReleaseImageCanvas() override;
  bool ShowPrintDialog() override;
  Printer& ThePrinter() override;
  void SetStatusText(std::string_view text) override;
  void StatusPieces(std::string_view label, long size) override;
  bool CancelRequested() override;
  // "標準" in the window's language.
  static QString StandardWord();

  // Milliseconds for the long-drawing progress dialog; replaceable so tests need no real time.
  std::function<std::int64_t()> progressClock;
  // How long the picture waits after the last resize step before it is drawn again at the new
  // size; tests set it to 0.
  int refitDelayMs = 250;

  DrawingState& state() { return state_; }
  SolidViewWindow& solidView() { return *solidView_; }
  // What the picture shows; nothing before the first drawing that reached it.
  const std::optional<Subject>& subject() const { return subject_; }
  // What the user picked last, drawn on the picture or sent to the printer: what a kit is made of.
  const std::optional<Subject>& picked() const { return picked_; }
  // The net being edited, shown or not; null before the first "展開図を編集".
  NetEditor* netEditor() const { return editor_; }
  // Whether the picture area shows the net editor.
  bool Editing() const;
  // The project file the edited net was opened from or saved to last; "" for none.
  const QString& projectPath() const { return projectPath_; }
  QtPrinter& printer() { return printer_; }
  // Sends hard copies and printer drawings elsewhere (tests use a fake page); the print dialog
  // still configures printer().
  void UsePrinter(PicturePrinter& printer) { printerInUse_ = &printer; }

  // Controls, with the names the program knows them by.
  QFrame* Panel1 = nullptr;
  WrappedLabel* Label1 = nullptr;
  WrappedLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
  QLineEdit* Edit1 = nullptr;
  QRadioButton* RadioButton1 = nullptr;
  QRadioButton* RadioButton2 = nullptr;
  QCheckBox* CheckBox1 = nullptr;
  QPushButton* Button1 = nullptr;
  QFrame* Panel2 = nullptr;
  ImageView* Image1 = nullptr;
  QStatusBar* StatusBar1 = nullptr;
  QAction* OpenSolid1 = nullptr;
  QAction* Print1 = nullptr;
  QAction* SaveAs1 = nullptr;
  QAction* Kit1 = nullptr;
  QAction* Simplify1 = nullptr;
  QAction* OpenProject1 = nullptr;
  QMenu* RecentProjects1 = nullptr;
  QAction* SaveProject1 = nullptr;
  QAction* SaveProjectAs1 = nullptr;
  QAction* Undo1 = nullptr;
  QAction* Redo1 = nullptr;
  QAction* EditNet1 = nullptr;  // checkable: the picture area shows the net editor
  QAction* TurnRight1 = nullptr;
  QAction* TurnLeft1 = nullptr;
  QAction* LayOutAgain1 = nullptr;
  QAction* ResetNet1 = nullptr;
  QToolBar* EditBar1 = nullptr;      // the editor's tools, shown while it is
  StatusLine* statusText = nullptr;  // the status bar's simple panel

 public slots:
  // One drawing handler per menu row, named as the program has always named them.
#define KORVESTA_DECLARE_HANDLER(code, group, name, caption, separator, ...) void name##Click();
  KORVESTA_MENU(KORVESTA_DECLARE_HANDLER)
#undef KORVESTA_DECLARE_HANDLER
  void Button1Click();
  void Exit1Click();
  void Print1Click();
  void SaveAs1Click();
  void Kit1Click();
  // Draws a catalogue solid's net on the picture, fitted to it.
  void DrawSolid(const std::string& key);
  void ChooseSolidClick();
  void OpenSolid1Click();
  // Reads, checks and unfolds a mesh file (OBJ, OFF, STL, PLY) and draws its pieces; a file that
  // cannot be used is named in a message box, and a cancelled one changes nothing.
  // simplifyTo above 0: its triangles at most, simplified before unfolding. A mesh with too many
  // faces for paper is offered simplification instead of refused.
  void OpenMesh(const QString& path, int simplifyTo = 0);
  // "立体を簡略化...": the mesh drawn last opened again with fewer faces.
  void Simplify1Click();
  void N9Click();
  void N11Click();
  // The net editor in the picture area, for the subject the picture shows; off: the picture.
  void EditNet1Click(bool on);
  void OpenProject1Click();
  // Opens a project file into the net editor; a file that cannot be opened is named in a message
  // and the window keeps what it had.
  void OpenProjectFile(const QString& path);
  // False when nothing was saved (cancelled, or the file could not be written).
  bool SaveProject1Click();
  bool SaveProjectAs1Click();

 protected:
  // A mesh or project file dropped onto the window opens as if chosen in the open dialog.
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  // Asks to save an edited net first; remembers the session as the user leaves it.
  void closeEvent(QCloseEvent* event) override;

 private:
  void FormCreate();
  // What the last run left: the side panel, the window's place and the solid view.
  void LoadSettings();
  void SaveSettings() const;
  void BuildMenu();
  void BuildControls();
  // Runs one drawing item; an escaping exception goes to the exception box.
  void RunItem(NetType type);
  void Guarded(const std::function<void()>& handler);
  void ShowStatus(const QString& text);
  // A drawing reached the picture: everything that follows the picture follows it now. request
  // draws it again into SVG or PDF files.
  void PictureChanged(const Subject& what, std::optional<RenderRequest> request);
  // Shows a solid's or a mesh's net fitted to the picture, or prints it on a page when the
  // printer is the target, as the items do; "再描画" draws it again. False when nothing was
  // shown or printed (a cancelled print dialog).
  bool ShowNet(const Subject& what, const Piece& net);
  void ShowMesh(const Subject& what);
  // The user picked what: the kit and the solid view are of it now.
  void Picked(const Subject& what);
  // Draws the picture's subject again at the picture's new size, as "再描画" would, when a resize
  // has ended; never on the printer target, which would print.
  void RefitPicture();
  // Draws what on the screen, as its menu entry would.
  void ShowSubject(const Subject& what);
  // A new net editor in the picture area's place; the old one, if any, is dropped.
  void InstallEditor(NetEditor* editor, const QString& path);
  void DropEditor();
  void ShowEditor(bool on);
  // The editor's state on the actions, the title and the status line.
  void FollowEditor();
  void UpdateTitle();
  // Saves, or lets go of, unsaved edits as the user answers; false for Cancel.
  bool MaybeSaveProject();
  bool WriteProject(const QString& path);
  void RememberProject(const QString& path);
  void FillRecentProjects();

  DrawingState state_;
  QtPrinter printer_;
  PicturePrinter* printerInUse_ = &printer_;
  DrawingProgress* progress_ = nullptr;  // while a drawing runs
  bool itemRun_ = false;                 // an item ran since start-up: Enter may redraw it
  std::optional<Subject> subject_;
  std::optional<Subject> picked_;
  // The solid or mesh drawn last, when one rather than an item was: "再描画" draws it again.
  std::optional<Subject> lastNet_;
  // The picture's drawing, as SVG and PDF draw it again.
  std::optional<RenderRequest> lastJob_;
  TForm2* form2_ = nullptr;
  TForm3* form3_ = nullptr;
  SolidViewWindow* solidView_ = nullptr;  // the solid view's menu and tool window
  bool settingsSaved_ = false;            // the window was closed and its settings saved
  NetEditor* editor_ = nullptr;           // beside Image1 in the picture area
  QString projectPath_;                   // the editor's file
  QTimer refitTimer_;
};

// Makes "ＭＳ Ｐゴシック" resolve to an installed Japanese gothic face.
void InstallFontSubstitutes();
QFont ProgramFont(int pixelSize);

}  // namespace korvesta
