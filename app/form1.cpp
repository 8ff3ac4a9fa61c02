// The main window as the user meets it, and the thin handlers behind its menu.
#include "app/form1.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLocale>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPaintEvent>
#include <QPrintDialog>
#include <QScreen>
#include <QStyle>
#include <QTextLayout>
#include <QUndoStack>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <exception>
#include <future>
#include <tuple>

#include "app/form2.h"
#include "app/form3.h"
#include "app/help.h"
#include "app/icon.h"
#include "app/kit_dialog.h"
#include "app/language.h"
#include "app/mesh_messages.h"
#include "app/net_editor.h"
#include "app/problem_text.h"
#include "app/progress.h"
#include "app/settings.h"
#include "app/solid_chooser.h"
#include "app/solid_view.h"
#include "app/text.h"
#include "drawing/convert.h"
#include "drawing/job.h"
#include "files/replace_file.h"
#include "items/menu.h"
#include "meshes/simplify.h"
#include "project/edited_net.h"
#include "project/project_file.h"
#include "render/net_paint.h"
#include "solids/polyhedra.h"
#include "solids/unfold.h"
#include "subject/mesh_subject.h"

namespace korvesta {

namespace {

constexpr int kStatusHeight = 19;
constexpr int kPanelWidth = 112;
constexpr int kBevel = 1;  // the image panel's raised edge
// The triangles a mesh with too many faces is offered simplification to: a kit of a few sheets.
constexpr int kSimplifiedFaces = 2000;
// The window opens with the image at its opening size beside the side panel, above the status.
constexpr int kClientWidth = kOpeningImage.W + 2 * kBevel + kPanelWidth;
constexpr int kClientHeight = kOpeningImage.H + 2 * kBevel + kStatusHeight;

using Handler = void (TForm1::*)();
#define KORVESTA_HANDLER_POINTER(code, group, name, caption, separator, ...) &TForm1::name##Click,
constexpr Handler kHandlers[] = {KORVESTA_MENU(KORVESTA_HANDLER_POINTER)};
#undef KORVESTA_HANDLER_POINTER
static_assert(std::size(kHandlers) == kItemCount);

// The menu groups that hold drawing items, left to right after "ファイル(&F)".
struct Group {
  const char* name;
  const char* caption;
};
// Each with an Alt letter, as every menu of the bar has.
constexpr Group kDrawingGroups[] = {
    {"N3", QT_TRANSLATE_NOOP("korvesta::TForm1", "正多面体(&R)")},
    {"N4", QT_TRANSLATE_NOOP("korvesta::TForm1", "準正多面体(&M)")},
    {"N12", QT_TRANSLATE_NOOP("korvesta::TForm1", "多面角万華鏡(&K)")},
    {"N16", QT_TRANSLATE_NOOP("korvesta::TForm1", "星形正多面体(&T)")},
    {"N22", QT_TRANSLATE_NOOP("korvesta::TForm1", "デルタ多面体(&D)")}};

// What "名前を付けて保存" writes, by file name extension.
struct SaveFormat {
  const char* suffix;
  FileFormat format;
  const char* filter;
};
constexpr SaveFormat kSaveFormats[] = {
    {"png", FileFormat::kPng, QT_TRANSLATE_NOOP("korvesta::TForm1", "PNG 画像 (*.png)")},
    {"svg", FileFormat::kSvg, QT_TRANSLATE_NOOP("korvesta::TForm1", "SVG 画像 (*.svg)")},
    {"pdf", FileFormat::kPdf, QT_TRANSLATE_NOOP("korvesta::TForm1", "PDF 文書 (*.pdf)")}};

const SaveFormat* FindSaveFormat(const QString& path) {
  const QString suffix = QFileInfo(path).suffix().toLower();
  for (const SaveFormat& format : kSaveFormats) {
    if (suffix == format.suffix) return &format;
  }
  return nullptr;
}

bool IsProjectFileName(const QString& path) {
  return path.endsWith(Q(project::kProjectExtension), Qt::CaseInsensitive);
}

// The first local mesh or project file among what is dragged, "" when there is none.
QString DraggedFile(const QMimeData* data) {
  if (data == nullptr) return {};
  for (const QUrl& url : data->urls()) {
    if (!url.isLocalFile()) continue;
    const QString path = url.toLocalFile();
    if (IsMeshFileName(path) || IsProjectFileName(path)) return path;
  }
  return {};
}

// How many project files the File menu offers again.
constexpr int kRecentProjects = 5;
// Each click of "部品を回す" turns a piece this far.
constexpr double kTurnDegrees = 15;

QString ProjectFilter() { return TForm1::tr("KORVESTA プロジェクト (*.korvesta)"); }

// Reads the file here, on the window's thread, and unfolds it on a thread of its own, asking the
// progress dialog meanwhile. The reader forks a child process: forking from the thread that runs
// the window leaves no thread of ours half-way through a library call in the child.
meshes::MeshOpening ReadAndUnfold(const std::string& file, DrawingProgress& progress,
                                  int simplifyTo) {
  progress.CancelRequested();  // starts the clock: the dialog appears only when opening runs long
  meshes::MeshOpening opening;
  const meshes::RawRead read =
      meshes::ReadRawMeshFile(file, 20000, [&] { return !progress.CancelRequested(); });
  if (read.stopped || read.problem.fault != meshes::MeshFault::kNone) {
    opening.problem = read.problem;
    opening.stopped = read.stopped;
    return opening;
  }
  std::atomic<bool> stop = false;
  std::future<meshes::MeshOpening> unfolding = std::async(std::launch::async, [&] {
    const auto keepGoing = [&] { return !stop.load(); };
    if (simplifyTo <= 0) return meshes::OpenRawMesh(file, read.mesh, keepGoing);
    const meshes::Simplified simple = meshes::Simplify(read.mesh, simplifyTo, keepGoing);
    if (simple.stopped || simple.problem.fault != meshes::MeshFault::kNone) {
      meshes::MeshOpening refused;
      refused.problem = simple.problem;
      refused.stopped = simple.stopped;
      return refused;
    }
    return meshes::OpenRawMesh(file, simple.mesh, keepGoing);
  });
  while (unfolding.wait_for(std::chrono::milliseconds(20)) != std::future_status::ready) {
    if (progress.CancelRequested()) stop = true;
  }
  opening = unfolding.get();
  opening.warnings = read.warnings;
  // Cancel pressed just as the work ended is still a cancel.
  if (progress.CancelRequested()) opening.stopped = true;
  return opening;
}

// A mesh's pieces come side by side in one row, which on a picture of many pieces is a thin strip:
// shelved instead into rows that fill a picture of this width over height, tallest first.
Piece ShelvedPieces(const meshes::MeshPieces& pieces, long double aspect) {
  struct Box {
    long double left = 0, top = 0, right = 0, bottom = 0;
    bool empty = true;
  };
  std::vector<Box> boxes(static_cast<std::size_t>(std::max(0, pieces.pieceCount)));
  const Piece& net = pieces.piece;
  for (std::size_t f = 0; f < net.faces.size() && f < pieces.pieceOfFace.size(); ++f) {
    const int p = pieces.pieceOfFace[f];
    if (p < 0 || p >= static_cast<int>(boxes.size())) return net;
    Box& box = boxes[p];
    for (const Vec2& c : net.faces[f].corners) {
      if (box.empty) box = {c.x, c.y, c.x, c.y, false};
      box = {std::min(box.left, c.x), std::min(box.top, c.y), std::max(box.right, c.x),
             std::max(box.bottom, c.y), false};
    }
  }
  if (boxes.size() < 2 || !(aspect > 0)) return net;
  long double area = 0, widest = 0;
  for (const Box& box : boxes) {
    area += (box.right - box.left) * (box.bottom - box.top);
    widest = std::max(widest, box.right - box.left);
  }
  const long double gap = 0.03L * std::sqrt(area);
  const long double rowWidth = std::max(widest, std::sqrt(area * aspect) * 1.2L);
  std::vector<int> order(boxes.size());
  for (std::size_t p = 0; p < order.size(); ++p) order[p] = static_cast<int>(p);
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    return boxes[a].bottom - boxes[a].top > boxes[b].bottom - boxes[b].top;
  });
  std::vector<Vec2> shift(boxes.size());
  long double x = 0, y = 0, rowHeight = 0;
  for (int p : order) {
    const Box& box = boxes[p];
    if (x > 0 && x + (box.right - box.left) > rowWidth) {
      x = 0;
      y += rowHeight + gap;
      rowHeight = 0;
    }
    shift[p] = {x - box.left, y - box.top};
    x += box.right - box.left + gap;
    rowHeight = std::max(rowHeight, box.bottom - box.top);
  }
  Piece shelved = net;
  for (std::size_t f = 0; f < shelved.faces.size(); ++f) {
    const Vec2 by = shift[pieces.pieceOfFace[f]];
    for (Vec2& c : shelved.faces[f].corners) c = {c.x + by.x, c.y + by.y};
  }
  return shelved;
}

// The net a solid or mesh shows on a picture of this size.
Piece NetForPicture(const Subject& what, QSize size) {
  if (what.IsSolid()) return FoldedNetOfPolyhedron(what.solidKey())->net;
  const long double aspect =
      size.height() > 0 ? static_cast<long double>(size.width()) / size.height() : 0;
  return ShelvedPieces(what.mesh().pieces, aspect);
}

// A coloured file's net is shown in its colours and pictures; any other net is plain.
FaceLook PictureLook(const Subject& what) {
  return what.HasFileColours() ? what.Look(kit::Colouring::kFile) : FaceLook{};
}

// The locale's decimal separator, as the size text conversion expects it.
char DecimalSeparator() {
  const QString point = QLocale().decimalPoint();
  return point.size() == 1 && point.at(0).unicode() < 0x80 ? point.at(0).toLatin1() : '.';
}

}  // namespace

void InstallFontSubstitutes() {
  QFont::insertSubstitutions("ＭＳ Ｐゴシック", {"IPAPGothic", "IPAGothic", "Noto Sans CJK JP",
                                                 "VL PGothic", "TakaoPGothic"});
}

QFont ProgramFont(int pixelSize) {
  QFont font("ＭＳ Ｐゴシック");
  font.setPixelSize(pixelSize);
  return font;
}

// ---- image -------------------------------------------------------------------------------------

Canvas& ImageView::BeginDrawing() {
  if (size().isEmpty()) {
    coming_ = QImage();
    return empty_;
  }
  if (!canvas_) {
    // What the last drawing left stays under the new one, as it always did on the one image.
    coming_ = picture_.size() == size() ? picture_.copy() : QImage();
    if (coming_->isNull()) {
      coming_ = QImage(size(), QImage::Format_RGB32);
      coming_->fill(Qt::white);
    }
    painter_.begin(&*coming_);
    canvas_.emplace(painter_);
  }
  return *canvas_;
}

void ImageView::EndDrawing() {
  if (!canvas_) return;
  canvas_.reset();
  painter_.end();
}

bool ImageView::ShowDrawing() {
  EndDrawing();
  if (!coming_) return false;
  picture_ = std::move(*coming_);
  coming_.reset();
  update();
  return true;
}

void ImageView::DropDrawing() {
  EndDrawing();
  coming_.reset();
}

void ImageView::ShowPicture(QImage picture) {
  DropDrawing();
  picture_ = std::move(picture);
  update();
}

void ImageView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  emit resized();
}

void ImageView::SetHint(const QString& hint) {
  hint_ = hint;
  update();
}

void ImageView::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.fillRect(event->rect(), palette().window());
  if (!picture_.isNull()) {
    painter.drawImage(0, 0, picture_);
    return;
  }
  // Before the first drawing: where to start, rather than a blank grey field.
  const int margin = std::min(width(), height()) / 8;
  painter.setPen(palette().color(QPalette::WindowText));
  painter.drawText(rect().adjusted(margin, margin, -margin, -margin),
                   Qt::AlignCenter | Qt::TextWordWrap, hint_);
}

// ---- wrapped label -----------------------------------------------------------------------------

QStringList WrappedLabel::LinesAt(int width) const {
  QTextLayout layout(text(), font());
  QTextOption option;
  option.setWrapMode(QTextOption::WordWrap);
  layout.setTextOption(option);
  layout.beginLayout();
  QStringList lines;
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(width);
    lines << text().mid(line.textStart(), line.textLength()).trimmed();
  }
  layout.endLayout();
  return lines;
}

QStringList WrappedLabel::BalancedLines(int width) const {
  constexpr int kFewest = 4;  // characters a last line must hold: 「い。」 and 「せん。」 may not
  for (int w = width; w >= width * 2 / 3; --w) {
    QStringList lines = LinesAt(w);
    if (lines.size() < 2 || lines.back().size() >= kFewest) return lines;
  }
  return LinesAt(width);
}

QStringList WrappedLabel::Lines() const { return BalancedLines(contentsRect().width()); }

int WrappedLabel::heightForWidth(int width) const {
  const QMargins margins = contentsMargins();
  const int lines =
      static_cast<int>(BalancedLines(width - margins.left() - margins.right()).size());
  return lines * fontMetrics().lineSpacing() + margins.top() + margins.bottom();
}

void WrappedLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(
      palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
  const QRect area = contentsRect();
  const QFontMetrics metrics = fontMetrics();
  int y = area.top() + metrics.ascent();
  for (const QString& line : Lines()) {
    painter.drawText(area.left(), y, line);
    y += metrics.lineSpacing();
  }
}

// ---- status line -----------------------------------------------------------------------------

QSize StatusLine::minimumSizeHint() const {
  // Any width will do: the line is cut to what the bar gives it.
  return {0, QLabel::minimumSizeHint().height()};
}

QString StatusLine::ShownText() const {
  return fontMetrics().elidedText(text(), Qt::ElideRight, contentsRect().width());
}

void StatusLine::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  drawFrame(&painter);
  style()->drawItemText(&painter, contentsRect(),
                        QStyle::visualAlignment(layoutDirection(), alignment()), palette(),
                        isEnabled(), ShownText(), foregroundRole());
}

// ---- window ------------------------------------------------------------------------------------

TForm1::TForm1(QWidget* parent) : QMainWindow(parent), state_(InitialDrawingState()) {
  setObjectName("Form1");
  setWindowTitle(tr("準正多面体の展開図"));
  setWindowIcon(QPixmap::fromImage(KorvestaIcon()));
  setFont(ProgramFont(12));
  BuildControls();
  BuildMenu();
  Image1->SetHint(
      tr("メニューから立体を選んでください。名前で探すときは「立体」の「立体を選ぶ...」"
         "(Ctrl+L) へ。"));
  resize(kClientWidth, kClientHeight + menuBar()->sizeHint().height());
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    QRect frame(QPoint(0, 0), size());
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
  }
  printDialog = [this](QPrinter& printer) {
    QPrintDialog dialog(&printer, this);
    return dialog.exec() == QDialog::Accepted;
  };
  showException = [this](const QString& message) {
    QMessageBox::critical(this, windowTitle(), message);
  };
  showInformation = [this](const QString& message) {
    QMessageBox::information(this, windowTitle(), message);
  };
  runKitDialog = [](KitDialog& dialog) { dialog.exec(); };
  runSolidChooser = [](SolidChooser& chooser) { return chooser.exec(); };
  askSavePath = [this](const SaveRequest& request) { return AskSaveFile(this, request); };
  askOpenPath = [this](const OpenRequest& request) { return AskOpenFile(this, request); };
  askSimplifyTo = [this](int faces, int suggested, bool tooMany) {
    const QString question =
        tooMany ? tr("%L1 面あります。紙の模型にできるのは %L2 面までです。"
                     "何枚の三角形に簡略化しますか？")
                      .arg(faces)
                      .arg(meshes::kMostFaces)
                : tr("%L1 面の立体です。何枚の三角形に簡略化しますか？").arg(faces);
    bool ok = false;
    const int target =
        QInputDialog::getInt(this, tr("立体を簡略化"), question, suggested, 4, 1'000'000, 100, &ok);
    return ok ? target : 0;
  };
  askSaveChanges = [this](const QString& name) {
    return QMessageBox::question(
        this, windowTitle(), tr("%1 の展開図の変更を保存しますか？").arg(name),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
  };
  setAcceptDrops(true);
  refitTimer_.setSingleShot(true);
  connect(&refitTimer_, &QTimer::timeout, this, [this] { Guarded([&] { RefitPicture(); }); });
  connect(Image1, &ImageView::resized, this, [this] { refitTimer_.start(refitDelayMs); });
  FormCreate();
  LoadSettings();
}

TForm1::~TForm1() {
  if (!settingsSaved_) SaveSettings();
  // The editor's undo stack tells of its last change as it goes, after this window's own part is
  // gone: it must tell nobody here.
  if (editor_) {
    editor_->undoStack().disconnect(this);
    editor_->disconnect(this);
  }
}

void TForm1::closeEvent(QCloseEvent* event) {
  if (!MaybeSaveProject()) {
    event->ignore();
    return;
  }
  QMainWindow::closeEvent(event);
  // Saved while every window is as the user left it: the quit that follows closes the 3D view's
  // window too, which would otherwise be remembered as closed.
  if (event->isAccepted()) {
    SaveSettings();
    settingsSaved_ = true;
  }
}

void TForm1::LoadSettings() {
  const std::unique_ptr<QSettings> settings = OpenSettings();
  settings->beginGroup("window");
  if (settings->contains("sizeText")) {
    const QString text = settings->value("sizeText").toString();
    Edit1->setText(text == Q(kStandardText) ? StandardWord() : text);
  }
  // Every start draws on the screen: printing is chosen for a print, not kept as a preference,
  // so that picking an item the next day does not open a print dialog.
  RadioButton1->setChecked(true);
  CheckBox1->setChecked(settings->value("normalize").toBool());
  if (settings->contains("geometry")) restoreGeometry(settings->value("geometry").toByteArray());
  settings->endGroup();
  solidView_->LoadSettings(*settings);
  FillRecentProjects();
}

void TForm1::SaveSettings() const {
  const std::unique_ptr<QSettings> settings = OpenSettings();
  settings->beginGroup("window");
  settings->setValue("sizeText", Q(SizeText()));
  settings->remove("printer");  // kept by earlier versions
  settings->setValue("normalize", CheckBox1->isChecked());
  settings->setValue("geometry", saveGeometry());
  settings->endGroup();
  solidView_->SaveSettings(*settings);
}

void TForm1::SetDialogs(TForm2* form2, TForm3* form3) {
  form2_ = form2;
  form3_ = form3;
}

void TForm1::BuildControls() {
  auto* central = new QWidget(this);
  auto* layout = new QHBoxLayout(central);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);

  Panel2 = new QFrame(central);
  Panel2->setObjectName("Panel2");
  Panel2->setFrameStyle(QFrame::Panel | QFrame::Raised);
  Panel2->setLineWidth(kBevel);
  auto* imageLayout = new QHBoxLayout(Panel2);
  imageLayout->setContentsMargins(0, 0, 0, 0);  // the 1-pixel bevel is the only border
  Image1 = new ImageView(Panel2);
  Image1->setObjectName("Image1");
  Image1->setMinimumSize(0, 0);
  imageLayout->addWidget(Image1);

  Panel1 = new QFrame(central);
  Panel1->setObjectName("Panel1");
  Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
  Panel1->setFixedWidth(kPanelWidth);
  Panel1->setMinimumHeight(407);

  auto label = [this](const char* name, const QString& text, QRect geometry, bool wrap) {
    QLabel* l = wrap ? new WrappedLabel(text, Panel1) : new QLabel(text, Panel1);
    l->setObjectName(name);
    l->setGeometry(geometry);
    l->setWordWrap(wrap);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Gothic faces here space lines a little wider than the label's height allows: grow downwards
    // rather than cut off the last line.
    if (wrap) {
      l->resize(geometry.width(), std::max(geometry.height(), l->heightForWidth(geometry.width())));
    }
    return l;
  };
  Label2 = static_cast<WrappedLabel*>(
      label("Label2",
            tr("外接する球面の大きさを一定にするためには下のチェックボックスをチェックして、"
               "サイズを指定して下さい。"),
            {16, 216, 79, 105}, true));
  Label1 = static_cast<WrappedLabel*>(label(
      "Label1", tr("サイズは標準の値より小さな値をセットして下さい。"), {16, 16, 81, 49}, true));
  Label3 = label("Label3", tr("サイズ"), {32, 80, 34, 12}, false);
  Label3->adjustSize();
  Edit1 = new QLineEdit(Panel1);
  Edit1->setObjectName("Edit1");
  Edit1->setGeometry(24, 104, 57, 20);
  Label3->setBuddy(Edit1);
  RadioButton1 = new QRadioButton(tr("画面"), Panel1);
  RadioButton1->setObjectName("RadioButton1");
  RadioButton1->setGeometry(24, 144, 113, 17);
  RadioButton2 = new QRadioButton(tr("プリンタ"), Panel1);
  RadioButton2->setObjectName("RadioButton2");
  RadioButton2->setGeometry(24, 176, 113, 17);
  CheckBox1 = new QCheckBox(tr("規格化"), Panel1);
  CheckBox1->setObjectName("CheckBox1");
  CheckBox1->setGeometry(16, 336, 97, 17);
  Button1 = new QPushButton(tr("再描画"), Panel1);
  Button1->setObjectName("Button1");
  Button1->setGeometry(16, 368, 75, 33);
  connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
  // Enter after typing a size redraws at it; before any drawing there is nothing to redraw.
  connect(Edit1, &QLineEdit::returnPressed, this, [this] {
    if (itemRun_) Button1Click();
  });
  setTabOrder(Edit1, RadioButton1);
  setTabOrder(RadioButton1, RadioButton2);
  setTabOrder(RadioButton2, CheckBox1);
  setTabOrder(CheckBox1, Button1);

  layout->addWidget(Panel2, 1);
  layout->addWidget(Panel1);
  setCentralWidget(central);

  StatusBar1 = new QStatusBar(this);
  StatusBar1->setObjectName("StatusBar1");
  StatusBar1->setFixedHeight(kStatusHeight);
  StatusBar1->setSizeGripEnabled(true);
  // A permanent label rather than a temporary message: menu hovering must not wipe it.
  statusText = new StatusLine(StatusBar1);
  statusText->setObjectName("SimplePanel");
  statusText->setTextFormat(Qt::PlainText);
  StatusBar1->addWidget(statusText, 1);
  setStatusBar(StatusBar1);
}

void TForm1::BuildMenu() {
  QMenuBar* bar = menuBar();
  auto action = [this](QMenu* menu, const char* name, const QString& caption) {
    QAction* a = menu->addAction(caption);
    a->setObjectName(name);
    return a;
  };

  QMenu* file = bar->addMenu(tr("ファイル(&F)"));
  file->setObjectName("File1");
  OpenSolid1 = action(file, "OpenSolid1", tr("立体を開く(&O)..."));
  OpenSolid1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
  connect(OpenSolid1, &QAction::triggered, this, [this] { Guarded([&] { OpenSolid1Click(); }); });
  OpenProject1 = action(file, "OpenProject1", tr("プロジェクトを開く(&J)..."));
  OpenProject1->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O));
  connect(OpenProject1, &QAction::triggered, this,
          [this] { Guarded([&] { OpenProject1Click(); }); });
  RecentProjects1 = file->addMenu(tr("最近使ったプロジェクト(&E)"));
  RecentProjects1->setObjectName("RecentProjects1");
  file->addSeparator();
  SaveProject1 = action(file, "SaveProject1", tr("プロジェクトを保存(&V)"));
  SaveProject1->setEnabled(false);  // nothing edited yet
  connect(SaveProject1, &QAction::triggered, this,
          [this] { Guarded([&] { SaveProject1Click(); }); });
  SaveProjectAs1 = action(file, "SaveProjectAs1", tr("プロジェクトに名前を付けて保存(&A)..."));
  SaveProjectAs1->setEnabled(false);
  connect(SaveProjectAs1, &QAction::triggered, this,
          [this] { Guarded([&] { SaveProjectAs1Click(); }); });
  file->addSeparator();
  Print1 = action(file, "Print1", tr("印刷(&P)..."));
  Print1->setShortcut(QKeySequence::Print);
  Print1->setEnabled(false);  // no picture to copy until the first drawing
  connect(Print1, &QAction::triggered, this, &TForm1::Print1Click);
  SaveAs1 = action(file, "SaveAs1", tr("名前を付けて保存(&S)..."));
  SaveAs1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
  SaveAs1->setEnabled(false);  // nothing to save until the first drawing
  connect(SaveAs1, &QAction::triggered, this, &TForm1::SaveAs1Click);
  Simplify1 = action(file, "Simplify1", tr("立体を簡略化(&I)..."));
  Simplify1->setEnabled(false);  // a mesh file's
  connect(Simplify1, &QAction::triggered, this, [this] { Guarded([&] { Simplify1Click(); }); });
  Kit1 = action(file, "Kit1", tr("キットを作る(&K)..."));
  Kit1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
  connect(Kit1, &QAction::triggered, this, &TForm1::Kit1Click);
  file->addSeparator()->setObjectName("N1");
  QAction* exit = action(file, "Exit1", tr("終了(&X)"));
  exit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
  connect(exit, &QAction::triggered, this, &TForm1::Exit1Click);

  // Editing the net: each step undone and redone on the editor's own stack.
  QMenu* edit = bar->addMenu(tr("編集(&E)"));
  edit->setObjectName("Editing1");
  Undo1 = action(edit, "Undo1", tr("元に戻す(&U)"));
  Undo1->setShortcuts(QKeySequence::Undo);
  connect(Undo1, &QAction::triggered, this, [this] {
    if (editor_ && Editing()) Guarded([&] { editor_->undoStack().undo(); });
  });
  Redo1 = action(edit, "Redo1", tr("やり直す(&R)"));
  // Ctrl+Shift+Z first, as the menu shows it, whatever else the platform adds.
  QList<QKeySequence> redo = QKeySequence::keyBindings(QKeySequence::Redo);
  redo.removeAll(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
  redo.prepend(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
  Redo1->setShortcuts(redo);
  connect(Redo1, &QAction::triggered, this, [this] {
    if (editor_ && Editing()) Guarded([&] { editor_->undoStack().redo(); });
  });
  edit->addSeparator();
  EditNet1 = action(edit, "EditNet1", tr("展開図を編集(&N)"));
  EditNet1->setCheckable(true);
  EditNet1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
  EditNet1->setEnabled(false);  // nothing drawn yet
  connect(EditNet1, &QAction::triggered, this,
          [this](bool on) { Guarded([&] { EditNet1Click(on); }); });
  TurnRight1 = action(edit, "TurnRight1", tr("部品を右に回す(&T)"));
  TurnRight1->setShortcut(QKeySequence(Qt::Key_R));
  connect(TurnRight1, &QAction::triggered, this, [this] {
    if (editor_ && Editing()) Guarded([&] { editor_->TurnSelected(kTurnDegrees); });
  });
  TurnLeft1 = action(edit, "TurnLeft1", tr("部品を左に回す(&L)"));
  TurnLeft1->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_R));
  connect(TurnLeft1, &QAction::triggered, this, [this] {
    if (editor_ && Editing()) Guarded([&] { editor_->TurnSelected(-kTurnDegrees); });
  });
  LayOutAgain1 = action(edit, "LayOutAgain1", tr("自動で並べ直す(&O)"));
  connect(LayOutAgain1, &QAction::triggered, this, [this] {
    if (editor_ && Editing()) Guarded([&] { editor_->LayOutAgain(); });
  });
  ResetNet1 = action(edit, "ResetNet1", tr("自動の展開図に戻す(&M)"));
  connect(ResetNet1, &QAction::triggered, this, [this] {
    if (editor_ && Editing()) Guarded([&] { editor_->ResetNet(); });
  });
  // The same tools above the editor, in short words.
  EditBar1 = new QToolBar(tr("展開図の編集"), this);
  EditBar1->setObjectName("EditBar1");
  EditBar1->setMovable(false);
  EditBar1->setFloatable(false);
  EditBar1->setToolButtonStyle(Qt::ToolButtonTextOnly);
  EditBar1->toggleViewAction()->setVisible(false);
  Undo1->setIconText(tr("元に戻す"));
  Redo1->setIconText(tr("やり直す"));
  TurnLeft1->setIconText(tr("↺ 左に回す"));
  TurnRight1->setIconText(tr("↻ 右に回す"));
  LayOutAgain1->setIconText(tr("並べ直す"));
  ResetNet1->setIconText(tr("自動の展開図"));
  EditNet1->setIconText(tr("編集を終える"));
  Kit1->setIconText(tr("キットを作る"));
  // nullptr: a separator.
  QAction* const tools[] = {Undo1,        Redo1,     nullptr, TurnLeft1, TurnRight1, nullptr,
                            LayOutAgain1, ResetNet1, nullptr, Kit1,      nullptr,    EditNet1};
  for (QAction* tool : tools) {
    if (tool == nullptr) {
      EditBar1->addSeparator();
    } else {
      EditBar1->addAction(tool);
    }
  }
  addToolBar(Qt::TopToolBarArea, EditBar1);
  EditBar1->hide();

  for (const Group& group : kDrawingGroups) {
    QMenu* menu = bar->addMenu(tr(group.caption));
    menu->setObjectName(group.name);
    for (const MenuEntry& entry : Menu()) {
      if (entry.group != group.name) continue;
      if (entry.separatorBefore) menu->addSeparator();
      const Handler handler = kHandlers[entry.type];
      connect(action(menu, std::string(entry.name).c_str(), ItemCaption(entry)),
              &QAction::triggered, this, handler);
    }
  }

  // The catalogue's solids come after the items' menus, which stay as they always were.
  QMenu* solids = AddSolidMenu(
      *bar, [this](const std::string& key) { Guarded([&] { DrawSolid(key); }); },
      [this] { Guarded([&] { ChooseSolidClick(); }); });
  solids->setObjectName("Solids1");
  solids->actions().back()->setObjectName("ChooseSolid1");

  solidView_ = new SolidViewWindow(*this, *bar);
  QMenu* view = solidView_->menu();
  view->addSeparator();
  QAction* redraw = action(view, "Redraw1", tr("再描画(&R)"));
  redraw->setShortcut(QKeySequence(Qt::Key_F5));
  connect(redraw, &QAction::triggered, this, &TForm1::Button1Click);

  QMenu* help = bar->addMenu(tr("ヘルプ(&H)"));
  help->setObjectName("Help1");
  connect(action(help, "N9", tr("説明")), &QAction::triggered, this, &TForm1::N9Click);
  help->addSeparator()->setObjectName("N10");
  connect(action(help, "N11", tr("ヴァージョン情報")), &QAction::triggered, this,
          &TForm1::N11Click);
  help->addSeparator();
  connect(action(help, "KitHelp1", tr("キットと立体表示の使い方(&K)...")), &QAction::triggered,
          this, [this] { ShowHelpPage(this); });
  // Named in both languages, so that either reader finds the way back.
  QMenu* language = help->addMenu("言語 / Language");
  language->setObjectName("Language1");
  auto* languages = new QActionGroup(language);
  for (const auto& [name, caption, code, spoken] :
       {std::tuple{"LanguageJa", "日本語", "ja", Language::kJapanese},
        std::tuple{"LanguageEn", "English", "en", Language::kEnglish}}) {
    QAction* choice = action(language, name, caption);
    choice->setCheckable(true);
    choice->setChecked(CurrentLanguage() == spoken);
    languages->addAction(choice);
    connect(choice, &QAction::triggered, this, [this, code = QString(code)] {
      SetChosenLanguage(code);
      showInformation(
          "言語は次にプログラムを起動したときに切り替わります。\n"
          "The language changes the next time the program starts.");
    });
  }
}

void TForm1::FormCreate() {
  SetStatusText("");
  state_.PiValue = InitialDrawingState().PiValue;
  RadioButton1->setChecked(true);
  CheckBox1->setChecked(false);
  Edit1->setText(StandardWord());
}

// ---- FormView
// ----------------------------------------------------------------------------------

bool TForm1::PrinterChecked() const { return RadioButton2->isChecked(); }
std::string TForm1::SizeText() const {
  // The standard size's word in the window's language stands for the program's own.
  if (Edit1->text() == StandardWord()) return std::string(kStandardText);
  return Edit1->text().toStdString();
}

QString TForm1::StandardWord() { return tr("標準"); }
bool TForm1::NormalizeChecked() const { return CheckBox1->isChecked(); }
int TForm1::ImageWidth() const { return Image1->width(); }
int TForm1::ImageHeight() const { return Image1->height(); }
Canvas& TForm1::ImageCanvas() { return Image1->BeginDrawing(); }
void TForm1::ReleaseImageCanvas() { Image1->EndDrawing(); }
bool TForm1::ShowPrintDialog() { return printDialog(printer_.device()); }
Printer& TForm1::ThePrinter() { return *printerInUse_; }
void TForm1::SetStatusText(std::string_view text) { ShowStatus(Q(text)); }

void TForm1::StatusPieces(std::string_view label, long size) {
  // The Japanese line is the program's own; another language words the line from its pieces.
  if (CurrentLanguage() == Language::kJapanese) return;
  const std::string pattern = std::string(label) + "%1です";
  ShowStatus(QCoreApplication::translate("Status", pattern.c_str()).arg(size));
}

void TForm1::ShowStatus(const QString& text) {
  statusText->setText(text);
  statusText->setToolTip(text);
}
bool TForm1::CancelRequested() { return progress_ && progress_->CancelRequested(); }

// ---- handlers
// ----------------------------------------------------------------------------------

void TForm1::Guarded(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const ConvertError&) {
    // Worded here rather than taken from the core, so that it speaks the window's language.
    // The conversion's own words first, then what to type instead.
    showException(tr("'%1' は浮動小数点数ではありません").arg(Edit1->text()) + "\n" +
                  tr("サイズには 120 のようにピクセル数を入れるか、「%1」のままにしてください。")
                      .arg(StandardWord()));
  } catch (const PrinterError&) {
    showException(tr("印刷を開始できません: %1").arg(Q(printerInUse_->LastError())));
  } catch (const std::exception& e) {
    showException(QString::fromUtf8(e.what()));
  } catch (...) {
    // Nothing may escape into Qt's event loop.
    showException(tr("予期しないエラーが発生しました。"));
  }
}

void TForm1::RunItem(NetType type) {
  // A drawing is under way (its progress dialog handles events): none may start inside it.
  if (progress_) return;
  const DrawingItem* item = FindItem(type);
  if (!item) return;
  lastNet_.reset();
  DrawingProgress progress(this, progressClock);
  progress_ = &progress;
  // The controls as the drawing reads them, for drawing it again into a file.
  std::string sizeText = SizeText();
  // Files are drawn with a decimal point whatever the locale's separator.
  std::replace(sizeText.begin(), sizeText.end(), DecimalSeparator(), '.');
  const bool normalize = NormalizeChecked();
  bool ended = false;
  DrawingOutcome outcome;
  Guarded([&] {
    outcome = RunDrawingJob(*item, *this, state_, DecimalSeparator());
    ended = true;
  });
  progress_ = nullptr;
  itemRun_ = true;
  // A typed size the drawing could not take is said, not silently replaced (a failed
  // normalization says so itself).
  if (ended && outcome.label != LabelKind::kFailed) {
    if (outcome.refused == DrawingOutcome::Refused::kTooLarge) {
      ShowStatus(tr("%1（%2 は大きすぎるので、標準の %3 で描きました）")
                     .arg(statusText->text(), Edit1->text())
                     .arg(outcome.size));
    } else if (outcome.refused == DrawingOutcome::Refused::kTooSmall) {
      ShowStatus(tr("%1（%2 は小さすぎるので、標準の %3 で描きました）")
                     .arg(statusText->text(), Edit1->text())
                     .arg(outcome.size));
    }
  }
  if (ended && progress.Cancelled()) {
    ShowStatus(tr("%1（描画を中止しました）").arg(statusText->text()));
  }
  // Printed, or its print dialog cancelled: the item is still the one the user picked.
  if (ended && PrinterChecked()) Picked(Subject::Item(type));
  // A drawing that failed (a size text that is not a number, a printer that would not start)
  // leaves the picture and everything that follows it as they were.
  if (!ended || !Image1->ShowDrawing()) {
    Image1->DropDrawing();
    return;
  }
  std::optional<RenderRequest> request;
  if (!Image1->picture().isNull()) {
    request = RenderRequest{.item = item,
                            .sizeText = sizeText,
                            .normalize = normalize,
                            .width = Image1->picture().width(),
                            .height = Image1->picture().height()};
  }
  PictureChanged(Subject::Item(type), std::move(request));
}

void TForm1::Picked(const Subject& what) {
  picked_ = what;
  Simplify1->setEnabled(what.IsMeshFile());
  solidView_->Follow(what);
}

void TForm1::PictureChanged(const Subject& what, std::optional<RenderRequest> request) {
  subject_ = what;
  lastJob_ = std::move(request);
  Picked(what);
  // A new drawing is shown, not the editor; an edited net of another subject stays until it is
  // saved or let go, one with nothing to lose goes.
  ShowEditor(false);
  if (editor_ && !(editor_->net().subject() == what) && editor_->undoStack().isClean()) {
    DropEditor();
  }
  EditNet1->setEnabled(project::EditedNet::Of(what).has_value());
  // A hard copy needs a picture: none before the first screen drawing, none on a window shrunk
  // to nothing.
  Print1->setEnabled(!Image1->picture().isNull());
  SaveAs1->setEnabled(!Image1->picture().isNull() && (lastJob_.has_value() || !what.IsItem()));
}

void TForm1::DrawSolid(const std::string& key) {
  if (progress_) return;
  const Solid* solid = FindPolyhedron(key);
  const FoldedNet* net = FoldedNetOfPolyhedron(key);
  if (solid == nullptr || net == nullptr) {
    showException(tr("%1 の展開図が見つかりません。").arg(Q(key)));
    return;
  }
  const Subject what = Subject::Solid(key);
  if (!ShowNet(what, net->net)) return;
  std::size_t corners = 0;
  for (const auto& face : solid->faces) corners += face.size();
  ShowStatus(tr("%1：面 %2、辺 %3、頂点 %4")
                 .arg(SubjectName(what))
                 .arg(solid->faces.size())
                 .arg(corners / 2)
                 .arg(solid->vertices.size()));
  if (!PrinterChecked()) PictureChanged(what, std::nullopt);
}

bool TForm1::ShowNet(const Subject& what, const Piece& net) {
  lastNet_ = what;
  if (PrinterChecked()) {
    bool printed = false;
    Guarded([&] {
      printed = PrintNet(net, *printerInUse_, [&] { return ShowPrintDialog(); }) ==
                HardCopyResult::kPrinted;
    });
    Picked(what);
    return printed;
  }
  QImage picture;
  if (!Image1->size().isEmpty()) {
    picture = QImage(Image1->size(), QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    PaintNet(painter, QRectF(picture.rect()), net, PictureLook(what));
  }
  Image1->ShowPicture(std::move(picture));
  return true;
}

void TForm1::ShowMesh(const Subject& what) {
  const meshes::MeshSubject& mesh = what.mesh();
  if (!ShowNet(what, NetForPicture(what, Image1->size()))) return;
  ShowStatus(tr("%1：面 %2、辺 %3、ピース %n", nullptr, mesh.pieces.pieceCount)
                 .arg(SubjectName(what))
                 .arg(mesh.model.solid.faces.size())
                 .arg(mesh.edges));
  if (!PrinterChecked()) PictureChanged(what, std::nullopt);
}

void TForm1::OpenSolid1Click() {
  if (progress_) return;
  const QString path = askOpenPath({tr("立体を開く"), "mesh", MeshMessages::Filters()});
  if (!path.isEmpty()) OpenMesh(path);
}

void TForm1::OpenMesh(const QString& path, int simplifyTo) {
  if (progress_) return;
  DrawingProgress progress(this, progressClock, tr("立体を開いています…"));
  progress_ = &progress;
  meshes::MeshOpening opening;
  Guarded([&] {
    opening = ReadAndUnfold(QFile::encodeName(path).toStdString(), progress, simplifyTo);
  });
  progress_ = nullptr;
  // Cancelled, or failed: the picture and everything that follows it stay as they were.
  if (opening.stopped) return;
  // Too many faces is no dead end: simplified, the model makes paper.
  if (opening.problem.fault == meshes::MeshFault::kTooManyFaces && simplifyTo == 0) {
    const int faces = static_cast<int>(opening.problem.count);
    if (const int target = askSimplifyTo(faces, kSimplifiedFaces, true); target > 0) {
      OpenMesh(path, target);
    }
    return;
  }
  if (!opening.subject) {
    if (opening.problem.fault != meshes::MeshFault::kNone) {
      showException(MeshMessages::CannotOpen(path, opening.problem));
    }
    return;
  }
  ShowMesh(Subject::MeshFile(opening.subject));
  // What was read in spite of a warning (a material file missing) says so after the counts.
  for (const meshes::MeshProblem& warning : opening.warnings) {
    ShowStatus(statusText->text() + QStringLiteral("  ") + MeshMessages::Problem(warning));
  }
}

void TForm1::dragEnterEvent(QDragEnterEvent* event) {
  if (!DraggedFile(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void TForm1::dragMoveEvent(QDragMoveEvent* event) {
  if (!DraggedFile(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void TForm1::dropEvent(QDropEvent* event) {
  const QString path = DraggedFile(event->mimeData());
  if (path.isEmpty()) return;
  event->acceptProposedAction();
  // Opened once the drop is over: the program the file came from waits for the drop's answer.
  QMetaObject::invokeMethod(
      this,
      [this, path] {
        Guarded([&] {
          if (IsProjectFileName(path)) {
            OpenProjectFile(path);
          } else {
            OpenMesh(path);
          }
        });
      },
      Qt::QueuedConnection);
}

void TForm1::ChooseSolidClick() {
  if (progress_) return;
  SolidChooser chooser(this);
  if (runSolidChooser(chooser) != QDialog::Accepted) return;
  if (const std::string key = chooser.Chosen(); !key.empty()) DrawSolid(key);
}

#define KORVESTA_DEFINE_HANDLER(code, group, name, caption, separator, ...) \
  void TForm1::name##Click() { RunItem(code); }
KORVESTA_MENU(KORVESTA_DEFINE_HANDLER)
#undef KORVESTA_DEFINE_HANDLER

void TForm1::Button1Click() {
  if (lastNet_) {
    const Subject what = *lastNet_;
    if (what.IsSolid()) {
      DrawSolid(what.solidKey());
    } else if (!progress_) {
      ShowMesh(what);
    }
    return;
  }
  // A switch rather than a call through kHandlers: GCC's UBSan misreads the index of a
  // pointer-to-member call on an array element and reports it out of bounds.
  switch (state_.LastNetType) {
#define KORVESTA_REDRAW_CASE(code, group, name, caption, separator, ...) \
  case code:                                                             \
    name##Click();                                                       \
    break;
    KORVESTA_MENU(KORVESTA_REDRAW_CASE)
#undef KORVESTA_REDRAW_CASE
    default:
      break;
  }
}

void TForm1::Simplify1Click() {
  if (progress_ || !picked_ || !picked_->IsMeshFile()) return;
  const int faces = static_cast<int>(picked_->mesh().model.solid.faces.size());
  const int target =
      askSimplifyTo(faces, std::max(4, std::min(kSimplifiedFaces, faces / 2)), false);
  if (target > 0) OpenMesh(QFile::decodeName(picked_->mesh().path.c_str()), target);
}

void TForm1::RefitPicture() {
  if (progress_ || PrinterChecked() || !subject_ || Image1->size().isEmpty() ||
      Image1->picture().size() == Image1->size()) {
    return;
  }
  if (subject_->IsItem()) {
    // A size text that is no number waits for the user's redraw rather than answering a resize
    // with a message box.
    if (const std::string text = SizeText(); text != kStandardText) {
      try {
        TextToFloat(text, DecimalSeparator());
      } catch (const ConvertError&) {
        return;
      }
    }
    RunItem(subject_->item());
  } else if (subject_->IsSolid()) {
    DrawSolid(subject_->solidKey());
  } else {
    ShowMesh(*subject_);
  }
}

void TForm1::Exit1Click() { close(); }

void TForm1::Kit1Click() {
  if (!picked_) {
    showInformation(tr("キットにする立体やパーツを、先にメニューから選んで描いてください。"));
    return;
  }
  // The edited net's kit is the layout the editor shows.
  std::optional<EditedKit> edited;
  if (editor_ && Editing()) edited = EditedKit{editor_->KitSource(), editor_->options()};
  KitDialog dialog(edited ? editor_->net().subject() : *picked_, this, std::move(edited));
  runKitDialog(dialog);
  // The solid view saves at the length the kit was left at.
  if (const std::optional<kit::Kit>& kit = dialog.CurrentKit()) {
    solidView_->view()->edgeMm->setValue(kit->edgeMm);
  }
}

void TForm1::Print1Click() {
  // A drawing is under way: its picture is not finished yet.
  if (progress_) return;
  Guarded(
      [&] { PrintHardCopy(Image1->picture(), *printerInUse_, [&] { return ShowPrintDialog(); }); });
}

void TForm1::SaveAs1Click() {
  if (progress_ || !subject_ || (!lastJob_ && subject_->IsItem()) || Image1->picture().isNull())
    return;
  QStringList filters;
  for (const SaveFormat& format : kSaveFormats) filters << tr(format.filter);
  const QString path =
      askSavePath(SaveRequestFor(tr("名前を付けて保存"), "picture", *subject_, filters));
  if (path.isEmpty()) return;
  const SaveFormat* format = FindSaveFormat(path);
  if (!format) {
    showException(tr("%1 には保存できません。PNG、SVG、PDF のどれかを選んでください。").arg(path));
    return;
  }
  // Both ways write a temporary file and rename it: a failed save leaves the old file as it was.
  std::optional<files::WriteFailure> writeFailure;
  QString error;
  if (format->format == FileFormat::kPng) {
    writeFailure = SavePng(Image1->picture(), path.toStdString());
  } else {
    const QSize size = Image1->picture().size();
    const RenderResult result =
        subject_->IsItem()
            ? RenderToFile(*lastJob_, format->format, path.toStdString())
            : RenderNetToFile(NetForPicture(*subject_, size), PictureLook(*subject_), size.width(),
                              size.height(), format->format, path.toStdString());
    writeFailure = result.writeFailure;
    if (!result.ok && !writeFailure) error = Q(result.error);
  }
  if (writeFailure) showException(WriteFailureText(*writeFailure));
  if (!error.isEmpty()) showException(tr("%1 に保存できません。\n%2").arg(path, error));
}

void TForm1::N9Click() {
  if (form2_) form2_->exec();
}

void TForm1::N11Click() {
  if (form3_) form3_->exec();
}

// ---- the net editor and its projects ----------------------------------------------------------

bool TForm1::Editing() const { return editor_ != nullptr && EditNet1->isChecked(); }

void TForm1::EditNet1Click(bool on) {
  if (!on || progress_) {
    ShowEditor(false);
    return;
  }
  if (!subject_) {
    ShowEditor(false);
    return;
  }
  if (!editor_ || !(editor_->net().subject() == *subject_)) {
    std::optional<project::EditedNet> net = project::EditedNet::Of(*subject_);
    if (!net) {
      ShowStatus(tr("%1 の展開図は編集できません。").arg(SubjectName(*subject_)));
      ShowEditor(false);
      return;
    }
    if (!MaybeSaveProject()) {
      ShowEditor(false);
      return;
    }
    InstallEditor(new NetEditor(std::move(*net), RememberedKitOptions(), Panel2), {});
  }
  ShowEditor(true);
}

void TForm1::InstallEditor(NetEditor* editor, const QString& path) {
  DropEditor();
  editor_ = editor;
  projectPath_ = path;
  editor->hide();
  Panel2->layout()->addWidget(editor);
  connect(editor, &NetEditor::message, this, [this](const QString& text) { ShowStatus(text); });
  connect(editor, &NetEditor::changed, this, [this] {
    if (Editing()) ShowStatus(editor_->Summary());
    // The solid view folds the net as it now is.
    if (Editing() && solidView_->IsOpen()) {
      solidView_->Follow(editor_->net().subject(), editor_->net().Folding());
    }
    FollowEditor();
  });
  connect(editor, &NetEditor::selectionChanged, this, &TForm1::FollowEditor);
  // The stack's index moves after a step is undone or redone, and with it what the menu offers.
  connect(&editor->undoStack(), &QUndoStack::indexChanged, this, &TForm1::FollowEditor);
  connect(&editor->undoStack(), &QUndoStack::cleanChanged, this, &TForm1::FollowEditor);
  FollowEditor();
}

void TForm1::DropEditor() {
  if (!editor_) return;
  NetEditor* gone = std::exchange(editor_, nullptr);
  gone->undoStack().disconnect(this);
  gone->disconnect(this);
  gone->hide();
  gone->deleteLater();
  projectPath_.clear();
  ShowEditor(false);
}

void TForm1::ShowEditor(bool on) {
  const bool shown = on && editor_ != nullptr;
  EditNet1->setChecked(shown);
  if (editor_) editor_->setVisible(shown);
  Image1->setVisible(!shown);
  // The size and the printer choice are the picture's; the editor's tools take their place.
  Panel1->setVisible(!shown);
  EditBar1->setVisible(shown);
  // Ctrl+S saves what is shown: the project while editing, the picture otherwise.
  SaveAs1->setShortcut(shown ? QKeySequence() : QKeySequence(Qt::CTRL | Qt::Key_S));
  SaveProject1->setShortcut(shown ? QKeySequence(Qt::CTRL | Qt::Key_S) : QKeySequence());
  if (shown) {
    editor_->setFocus();
    ShowStatus(editor_->Summary());
  }
  FollowEditor();
}

void TForm1::FollowEditor() {
  const bool on = Editing();
  QUndoStack* stack = editor_ ? &editor_->undoStack() : nullptr;
  Undo1->setEnabled(on && stack->canUndo());
  Redo1->setEnabled(on && stack->canRedo());
  const QString undo = on ? stack->undoText() : QString();
  const QString redo = on ? stack->redoText() : QString();
  Undo1->setText(undo.isEmpty() ? tr("元に戻す(&U)") : tr("元に戻す: %1(&U)").arg(undo));
  Redo1->setText(redo.isEmpty() ? tr("やり直す(&R)") : tr("やり直す: %1(&R)").arg(redo));
  TurnRight1->setEnabled(on && editor_->HasSelection());
  TurnLeft1->setEnabled(on && editor_->HasSelection());
  LayOutAgain1->setEnabled(on && !editor_->net().Places().empty());
  ResetNet1->setEnabled(on && !editor_->net().Unedited());
  SaveProject1->setEnabled(editor_ != nullptr);
  SaveProjectAs1->setEnabled(editor_ != nullptr);
  UpdateTitle();
}

void TForm1::UpdateTitle() {
  const QString title = tr("準正多面体の展開図");
  if (!editor_) {
    setWindowTitle(title);
    return;
  }
  // The file, or the subject of a net not saved yet; a star while edits are unsaved.
  const QString name = projectPath_.isEmpty() ? SubjectName(editor_->net().subject())
                                              : QFileInfo(projectPath_).fileName();
  setWindowTitle(
      QStringLiteral("%1%2 - %3")
          .arg(name, editor_->undoStack().isClean() ? QString() : QStringLiteral("*"), title));
}

bool TForm1::MaybeSaveProject() {
  if (!editor_ || editor_->undoStack().isClean()) return true;
  const QString name = projectPath_.isEmpty() ? SubjectName(editor_->net().subject())
                                              : QFileInfo(projectPath_).fileName();
  switch (askSaveChanges(name)) {
    case QMessageBox::Save:
      return SaveProject1Click();
    case QMessageBox::Discard:
      return true;
    default:
      return false;
  }
}

void TForm1::OpenProject1Click() {
  if (progress_) return;
  const QString path = askOpenPath({tr("プロジェクトを開く"), "project", {ProjectFilter()}});
  if (!path.isEmpty()) OpenProjectFile(path);
}

void TForm1::OpenProjectFile(const QString& path) {
  if (progress_) return;
  const auto refuse = [&](const project::ProjectProblem& problem) {
    const QString text = tr("プロジェクト %1 を開けません: %2")
                             .arg(QFileInfo(path).fileName(), ProjectProblemText(problem));
    ShowStatus(text);
    showException(text);
  };
  const project::ProjectRead read = project::ReadProjectFile(QFile::encodeName(path).toStdString());
  if (!read.project) {
    refuse(read.problem);
    return;
  }
  project::NetOpening opening = project::OpenProject(*read.project);
  if (!opening.net) {
    refuse(opening.problem);
    return;
  }
  if (!MaybeSaveProject()) return;
  DropEditor();
  // The picture follows the project, so that leaving the editor shows its subject.
  ShowSubject(opening.net->subject());
  InstallEditor(new NetEditor(std::move(*opening.net), read.project->kit, Panel2), path);
  ShowEditor(true);
  RememberProject(path);
}

void TForm1::ShowSubject(const Subject& what) {
  // A project opens on the screen, never on paper.
  RadioButton1->setChecked(true);
  if (what.IsItem()) {
    RunItem(what.item());
  } else if (what.IsSolid()) {
    DrawSolid(what.solidKey());
  } else {
    ShowMesh(what);
  }
  if (!subject_ || !(*subject_ == what)) {
    subject_ = what;
    Picked(what);
  }
}

bool TForm1::SaveProject1Click() {
  if (!editor_) return false;
  if (projectPath_.isEmpty()) return SaveProjectAs1Click();
  return WriteProject(projectPath_);
}

bool TForm1::SaveProjectAs1Click() {
  if (!editor_) return false;
  const QString path = askSavePath(SaveRequestFor(tr("プロジェクトを保存"), "project",
                                                  editor_->net().subject(), {ProjectFilter()}));
  return !path.isEmpty() && WriteProject(path);
}

bool TForm1::WriteProject(const QString& path) {
  const std::string text = project::ProjectText(editor_->Data());
  if (const std::optional<files::WriteFailure> failure =
          files::ReplaceFile(QFile::encodeName(path).toStdString(), text)) {
    showException(WriteFailureText(*failure));
    return false;
  }
  projectPath_ = path;
  editor_->undoStack().setClean();
  RememberProject(path);
  ShowStatus(tr("%1 に保存しました。").arg(QFileInfo(path).fileName()));
  FollowEditor();
  return true;
}

void TForm1::RememberProject(const QString& path) {
  const std::unique_ptr<QSettings> settings = OpenSettings();
  QStringList recent = settings->value("projects/recent").toStringList();
  const QString file = QFileInfo(path).absoluteFilePath();
  recent.removeAll(file);
  recent.prepend(file);
  while (recent.size() > kRecentProjects) recent.removeLast();
  settings->setValue("projects/recent", recent);
  FillRecentProjects();
}

void TForm1::FillRecentProjects() {
  RecentProjects1->clear();
  const QStringList recent = OpenSettings()->value("projects/recent").toStringList();
  for (qsizetype i = 0; i < recent.size() && i < kRecentProjects; ++i) {
    const QString path = recent[i];
    QAction* entry = RecentProjects1->addAction(
        QStringLiteral("&%1 %2").arg(i + 1).arg(QFileInfo(path).fileName()));
    entry->setToolTip(path);
    entry->setStatusTip(path);
    connect(entry, &QAction::triggered, this,
            [this, path] { Guarded([&] { OpenProjectFile(path); }); });
  }
  RecentProjects1->setEnabled(!recent.isEmpty());
}

}  // namespace korvesta
