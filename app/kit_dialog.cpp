// The kit dialog: every change lays the kit out again and shows its first page; a large kit is
// laid out on a worker thread so that the dialog never freezes.
#include "app/kit_dialog.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollArea>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "app/help.h"
#include "app/problem_text.h"
#include "app/progress.h"
#include "app/qt_printer.h"
#include "app/settings.h"
#include "app/text.h"
#include "drawing/job.h"
#include "items/menu.h"
#include "items/model.h"
#include "project/edited_net.h"
#include "render/kit_paint.h"
#include "render/kit_writer.h"
#include "solids/polyhedra.h"
#include "subject/kit_source.h"
#include "subject/mesh_subject.h"

namespace korvesta {

namespace {

constexpr int kPreviewWidth = 300;

// A kit of this many faces or more is laid out on the worker thread: a mesh's takes seconds, a
// solid's or an item's a few milliseconds, and is shown at once.
constexpr std::size_t kLayOutAsideFaces = 300;

// A long kit written or printed shows how many pages are done, with Cancel.
PageProgress PagesShownBy(DrawingProgress& shown) {
  return [&shown](int done, int total) {
    shown.Advance(done, total);
    return !shown.CancelRequested();
  };
}

// How long typing in a number box may pause before the number is taken.
constexpr int kTypingPauseMs = 300;

// A number being typed is taken once the typing pauses, not at every keystroke: a large kit is
// laid out once for "120" rather than for 1, 12 and 120 on the way.
void TakeTypingWhenItPauses(QAbstractSpinBox& box) {
  box.setKeyboardTracking(false);
  auto* pause = new QTimer(&box);
  pause->setSingleShot(true);
  pause->setInterval(kTypingPauseMs);
  QObject::connect(box.findChild<QLineEdit*>(), &QLineEdit::textEdited, pause,
                   qOverload<>(&QTimer::start));
  QObject::connect(pause, &QTimer::timeout, &box, &QAbstractSpinBox::interpretText);
}

constexpr int kPictureDpis[] = {150, 300, 600};

struct PaperChoice {
  const char* caption;
  kit::Paper paper;
};
constexpr PaperChoice kPapers[] = {
    {"A4", kit::Paper::kA4},
    {"A3", kit::Paper::kA3},
    {"B4 (JIS)", kit::Paper::kB4},
    {"B5 (JIS)", kit::Paper::kB5},
    {QT_TRANSLATE_NOOP("korvesta::KitDialog", "レター"), kit::Paper::kLetter}};

// What the length box measures: a net's or template's edge, a kaleidoscope part's outer radius,
// a star part's size as the picture takes it.
QString LengthCaption(const Subject& what) {
  switch (what.Length()) {
    case LengthMeaning::kLongestEdge:
      return KitDialog::tr("最長の辺の長さ(&L):");
    case LengthMeaning::kOuterRadius:
      return KitDialog::tr("外側の半径(&L):");
    case LengthMeaning::kPartSize:
      return KitDialog::tr("パーツの大きさ(&L):");
    case LengthMeaning::kEdge:
      break;
  }
  return KitDialog::tr("辺の長さ(&L):");
}

QPageSize PageSizeOf(kit::Paper paper) {
  switch (paper) {
    case kit::Paper::kA3:
      return QPageSize(QPageSize::A3);
    case kit::Paper::kB4:
      return QPageSize(QPageSize::JisB4);
    case kit::Paper::kB5:
      return QPageSize(QPageSize::JisB5);
    case kit::Paper::kLetter:
      return QPageSize(QPageSize::Letter);
    case kit::Paper::kA4:
      break;
  }
  return QPageSize(QPageSize::A4);
}

}  // namespace

QString PrintKit(QtPrinter& printer, const kit::Kit& kit, const PageProgress& progress) {
  if (kit::KitProblem problem = SetUpKitPrinter(printer.device(), kit)) {
    return KitProblemText(problem);
  }
  // A stopped or rejecting queue is refused here, before anything is drawn.
  if (!printer.BeginDoc()) return QString::fromStdString(printer.LastError());
  if (kit::KitProblem problem = PaintKitPages(printer.painter(), printer.device(), kit, progress)) {
    printer.Abort();  // half a job is never sent
    return problem.fault == kit::KitFault::kCancelled ? QString() : KitProblemText(problem);
  }
  try {
    printer.EndDoc();
  } catch (const PrinterError&) {
    return QString::fromStdString(printer.LastError());
  }
  return {};
}

KitDialog::KitDialog(const Subject& what, QWidget* parent, std::optional<EditedKit> edited)
    : QDialog(parent), what_(what) {
  std::optional<kit::KitSource> source =
      edited ? std::optional(std::move(edited->source)) : what.KitSource();
  if (edited) editedOptions_ = edited->options;
  if (source) {
    // The files' titles in the window's language, as the window names the subject.
    source->title = SubjectName(what).toStdString();
    source_ = std::make_shared<const kit::KitSource>(std::move(*source));
  }
  setObjectName("KitDialog");
  setWindowTitle(tr("%1のキット").arg(SubjectName(what)));
  QFormLayout* options = BuildOptions();
  QVBoxLayout* preview = BuildPreview();
  QHBoxLayout* buttons = BuildButtons();
  Arrange(options, preview, buttons);
  UseStandardDialogs();
  LoadSettings();
  if (!lengthTyped_) FitLength();
  FollowOptions();
  building_ = false;
  Update();
}

// The kit's options beside their captions.
QFormLayout* KitDialog::BuildOptions() {
  EdgeBox = new QDoubleSpinBox(this);
  EdgeBox->setObjectName("EdgeBox");
  EdgeBox->setRange(kit::kEdgeLimit.least, kit::kEdgeLimit.most);
  EdgeBox->setDecimals(1);
  EdgeBox->setSuffix(" mm");
  // Back to the length that fits the paper, once one was typed.
  AutoLengthButton = new QPushButton(tr("自動(&A)"), this);
  AutoLengthButton->setObjectName("AutoLengthButton");
  AutoLengthButton->setToolTip(tr("用紙に合う長さに戻します"));
  AutoLengthButton->setAutoDefault(false);
  connect(AutoLengthButton, &QPushButton::clicked, this, [this] {
    lengthTyped_ = false;
    FitLength();
    Update();
  });
  SizeBox = new ModelSizeBox(*EdgeBox, this);
  SizeBox->setObjectName("SizeBox");
  PaperBox = new QComboBox(this);
  PaperBox->setObjectName("PaperBox");
  for (const PaperChoice& choice : kPapers) PaperBox->addItem(tr(choice.caption));
  OrientationBox = new QComboBox(this);
  OrientationBox->setObjectName("OrientationBox");
  OrientationBox->addItems({tr("縦"), tr("横")});
  CopiesBox = new QSpinBox(this);
  CopiesBox->setObjectName("CopiesBox");
  // Whole models: a part's copies come with each.
  CopiesBox->setRange(static_cast<int>(kit::kModelsLimit.least),
                      static_cast<int>(kit::kModelsLimit.most));
  CopiesBox->setValue(1);
  TabsBox = new QCheckBox(tr("のりしろを付ける(&T)"), this);
  TabsBox->setObjectName("TabsBox");
  TabsBox->setChecked(true);
  TabDepthBox = new QDoubleSpinBox(this);
  TabDepthBox->setObjectName("TabDepthBox");
  TabDepthBox->setRange(kit::kTabDepthLimit.least, kit::kTabDepthLimit.most);
  TabDepthBox->setDecimals(1);
  TabDepthBox->setSuffix(" mm");
  TabDepthBox->setValue(kit::KitOptions{}.tabMm);
  LabelsBox = new QCheckBox(tr("貼り合わせる辺に番号を付ける(&N)"), this);
  LabelsBox->setObjectName("LabelsBox");
  LabelsBox->setChecked(true);
  PerforateBox = new QCheckBox(tr("折り線をミシン目にする(&M)"), this);
  PerforateBox->setObjectName("PerforateBox");
  // Registration marks (トンボ) for cutting machines that find the printed sheet by them.
  MarksBox = new QCheckBox(tr("カッター用のトンボを付ける(&K)"), this);
  MarksBox->setObjectName("MarksBox");
  ColoursBox = new ColouringBox(this);
  ColoursBox->setObjectName("ColoursBox");
  ColourTabsBox = new QCheckBox(tr("のりしろも面の色にする(&B)"), this);
  ColourTabsBox->setObjectName("ColourTabsBox");
  PictureDpiBox = new QComboBox(this);
  PictureDpiBox->setObjectName("PictureDpiBox");
  for (const int dpi : kPictureDpis) PictureDpiBox->addItem(QStringLiteral("%1 dpi").arg(dpi));
  PictureDpiBox->setCurrentIndex(1);

  auto* form = new QFormLayout;
  auto* length = new QHBoxLayout;
  length->addWidget(EdgeBox, 1);
  length->addWidget(AutoLengthButton);
  // A row of a field and a button needs its label told which field Alt+L goes to.
  auto* lengthLabel = new QLabel(LengthCaption(what_), this);
  lengthLabel->setBuddy(EdgeBox);
  form->addRow(lengthLabel, length);
  // What is no solid (a template, a kaleidoscope's part) has no size beyond its length.
  if (const std::optional<long double> extent = what_.ExtentPerLength()) {
    SizeBox->SetExtentPerLength(static_cast<double>(*extent));
    form->addRow(tr("模型の大きさ(&Z):"), SizeBox);
  } else {
    SizeBox->hide();
  }
  form->addRow(tr("用紙(&P):"), PaperBox);
  form->addRow(tr("向き(&O):"), OrientationBox);
  form->addRow(tr("部数(&C):"), CopiesBox);
  form->addRow(TabsBox);
  form->addRow(tr("のりしろの幅(&D):"), TabDepthBox);
  form->addRow(LabelsBox);
  form->addRow(PerforateBox);
  form->addRow(MarksBox);
  form->addRow(tr("面の色(&F):"), ColoursBox);
  form->addRow(ColourTabsBox);
  // Only a file's pictures have a resolution to choose.
  if (what_.HasPictures()) {
    form->addRow(tr("絵の解像度(&I):"), PictureDpiBox);
  } else {
    PictureDpiBox->hide();
  }
  return form;
}

// The page preview with its paging and zoom, and the line under it.
QVBoxLayout* KitDialog::BuildPreview() {
  Preview = new QLabel;
  Preview->setObjectName("Preview");
  Preview->setAlignment(Qt::AlignCenter);
  auto* scroll = new QScrollArea(this);
  scroll->setObjectName("PreviewScroll");
  scroll->setWidget(Preview);
  scroll->setWidgetResizable(true);
  scroll->setAlignment(Qt::AlignCenter);
  scroll->setMinimumSize(kPreviewWidth + 2 * scroll->frameWidth() + 16,
                         kPreviewWidth * 297 / 210 + 2 * scroll->frameWidth() + 16);
  scroll->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  // A larger dialog shows a larger page.
  scroll->viewport()->installEventFilter(this);
  previewArea_ = scroll->viewport();
  PreviousButton = new QPushButton(tr("◀ 前へ"), this);
  PreviousButton->setObjectName("PreviousButton");
  NextButton = new QPushButton(tr("次へ ▶"), this);
  NextButton->setObjectName("NextButton");
  PageLabel = new QLabel(this);
  PageLabel->setObjectName("PageLabel");
  PageLabel->setAlignment(Qt::AlignCenter);
  ZoomBox = new QSpinBox(this);
  ZoomBox->setObjectName("ZoomBox");
  ZoomBox->setRange(100, 400);
  ZoomBox->setSingleStep(50);
  ZoomBox->setSuffix(" %");
  ZoomBox->setToolTip(tr("プレビューの拡大率"));
  connect(PreviousButton, &QPushButton::clicked, this, [this] { ShowPage(page_ - 1); });
  connect(NextButton, &QPushButton::clicked, this, [this] { ShowPage(page_ + 1); });
  connect(ZoomBox, &QSpinBox::valueChanged, this, [this] { ShowPage(page_); });
  info_ = new QLabel(this);
  info_->setObjectName("Info");
  info_->setWordWrap(true);
  info_->setMaximumWidth(kPreviewWidth);
  auto* paging = new QHBoxLayout;
  paging->addWidget(PreviousButton);
  paging->addWidget(PageLabel, 1);
  paging->addWidget(NextButton);
  paging->addWidget(ZoomBox);
  auto* right = new QVBoxLayout;
  right->addWidget(scroll);
  right->addLayout(paging);
  right->addWidget(info_);
  return right;
}

QHBoxLayout* KitDialog::BuildButtons() {
  PrintButton = new QPushButton(tr("印刷(&R)..."), this);
  PrintButton->setObjectName("PrintButton");
  SaveButton = new QPushButton(tr("保存(&S)..."), this);
  SaveButton->setObjectName("SaveButton");
  auto* close = new QPushButton(tr("閉じる"), this);
  close->setObjectName("CloseButton");
  HelpButton = new QPushButton(tr("ヘルプ(&H)"), this);
  HelpButton->setObjectName("HelpButton");
  connect(HelpButton, &QPushButton::clicked, this, [this] { showHelp(); });
  // Enter in a field only finishes the field: no button is the default, so nothing prints or
  // saves unless its button is pressed.
  for (QPushButton* button :
       {PrintButton, SaveButton, close, HelpButton, PreviousButton, NextButton}) {
    button->setAutoDefault(false);
    button->setDefault(false);
  }
  connect(PrintButton, &QPushButton::clicked, this, &KitDialog::PrintClick);
  connect(SaveButton, &QPushButton::clicked, this, &KitDialog::SaveClick);
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(HelpButton);
  buttons->addStretch();
  buttons->addWidget(PrintButton);
  buttons->addWidget(SaveButton);
  buttons->addWidget(close);
  return buttons;
}

// The options on the left, the preview on the right, the buttons below.
void KitDialog::Arrange(QFormLayout* options, QVBoxLayout* preview, QHBoxLayout* buttons) {
  auto* left = new QVBoxLayout;
  left->addLayout(options);
  left->addStretch();
  auto* top = new QHBoxLayout;
  top->addLayout(left);
  top->addLayout(preview, 1);
  auto* all = new QVBoxLayout(this);
  all->addLayout(top, 1);
  all->addLayout(buttons);
}

// The dialogs the dialog opens; tests replace them.
void KitDialog::UseStandardDialogs() {
  askSavePath = [this](const SaveRequest& request) { return AskSaveFile(this, request); };
  printDialog = [this](QPrinter& printer) {
    QPrintDialog dialog(&printer, this);
    return dialog.exec() == QDialog::Accepted;
  };
  showMessage = [this](const QString& text) { QMessageBox::warning(this, windowTitle(), text); };
  showHelp = [this] { ShowHelpPage(this); };
  showInformation = [this](const QString& text) {
    QMessageBox::information(this, windowTitle(), text);
  };
}

// Every change of an option lays the kit out again.
void KitDialog::FollowOptions() {
  for (QAbstractSpinBox* box :
       std::initializer_list<QAbstractSpinBox*>{EdgeBox, SizeBox, TabDepthBox, CopiesBox}) {
    TakeTypingWhenItPauses(*box);
  }
  // A length the user typed stays; until then the length follows the paper.
  connect(EdgeBox, &QDoubleSpinBox::valueChanged, this, [this] {
    if (!fittingLength_) lengthTyped_ = true;
  });
  // What changes the room on the paper fits the length again, as long as it follows the paper.
  const auto refit = [this] {
    if (!lengthTyped_) FitLength();
    Update();
  };
  for (QComboBox* box : {PaperBox, OrientationBox}) {
    connect(box, &QComboBox::currentIndexChanged, this, refit);
  }
  connect(TabDepthBox, &QDoubleSpinBox::valueChanged, this, refit);
  connect(TabsBox, &QCheckBox::toggled, this, refit);
  connect(EdgeBox, &QDoubleSpinBox::valueChanged, this, &KitDialog::Update);
  connect(CopiesBox, &QSpinBox::valueChanged, this, &KitDialog::Update);
  for (QCheckBox* box : {LabelsBox, PerforateBox, MarksBox, ColourTabsBox}) {
    connect(box, &QCheckBox::toggled, this, &KitDialog::Update);
  }
  connect(ColoursBox, &QComboBox::currentIndexChanged, this, &KitDialog::Update);
  connect(PictureDpiBox, &QComboBox::currentIndexChanged, this, &KitDialog::Update);
  connect(TabsBox, &QCheckBox::toggled, TabDepthBox, &QWidget::setEnabled);
  // Tabs take a colour only where the faces have one.
  const auto colourTabsOn = [this] {
    ColourTabsBox->setEnabled(TabsBox->isChecked() &&
                              ColoursBox->Colouring() != kit::Colouring::kNone);
  };
  connect(TabsBox, &QCheckBox::toggled, this, colourTabsOn);
  connect(ColoursBox, &QComboBox::currentIndexChanged, this, colourTabsOn);
  colourTabsOn();
}

KitDialog::~KitDialog() {
  if (worker_) {
    worker_->disconnect(this);
    worker_->wait();
    delete worker_;
  }
  const std::unique_ptr<QSettings> settings = OpenSettings();
  settings->beginGroup("kit");
  settings->setValue("paper", PaperBox->currentIndex());
  settings->setValue("landscape", OrientationBox->currentIndex() == 1);
  settings->setValue("tabs", TabsBox->isChecked());
  settings->setValue("tabMm", TabDepthBox->value());
  settings->setValue("labels", LabelsBox->isChecked());
  settings->setValue("perforate", PerforateBox->isChecked());
  settings->setValue("marks", MarksBox->isChecked());
  // A file's own colours belong to that file; the next subject starts from the choice before.
  if (ColoursBox->Colouring() != kit::Colouring::kFile) {
    settings->setValue("colours", QString::fromUtf8(kit::NameOf(ColoursBox->Colouring())));
  }
  settings->setValue("colourTabs", ColourTabsBox->isChecked());
  settings->setValue("pictureDpi", Options().pictureDpi);
  settings->endGroup();
}

kit::KitOptions RememberedKitOptions() {
  const std::unique_ptr<QSettings> settings = OpenSettings();
  settings->beginGroup("kit");
  kit::KitOptions options;
  const int paper = settings->value("paper", 0).toInt();
  if (paper >= 0 && paper < static_cast<int>(std::size(kPapers)))
    options.paper = kPapers[paper].paper;
  options.landscape = settings->value("landscape", false).toBool();
  options.tabs = settings->value("tabs", true).toBool();
  if (settings->contains("tabMm")) {
    options.tabMm = std::clamp(settings->value("tabMm").toDouble(), kit::kTabDepthLimit.least,
                               kit::kTabDepthLimit.most);
  }
  options.labels = settings->value("labels", true).toBool();
  options.perforate = settings->value("perforate", false).toBool();
  options.marks = settings->value("marks", false).toBool();
  options.colours = kit::ColouringNamed(settings->value("colours").toString().toStdString())
                        .value_or(kit::Colouring::kNone);
  options.colourTabs = settings->value("colourTabs", false).toBool();
  const int dpi = settings->value("pictureDpi", options.pictureDpi).toInt();
  if (std::find(std::begin(kPictureDpis), std::end(kPictureDpis), dpi) != std::end(kPictureDpis)) {
    options.pictureDpi = dpi;
  }
  settings->endGroup();
  return options;
}

double KitLengthMm(const Subject& what) {
  const std::optional<kit::KitSource> source = what.KitSource();
  return source ? kit::DefaultEdgeMm(*source, RememberedKitOptions()) : 0;
}

void KitDialog::LoadSettings() {
  const kit::KitOptions options = editedOptions_.value_or(RememberedKitOptions());
  for (int i = 0; i < static_cast<int>(std::size(kPapers)); ++i) {
    if (kPapers[i].paper == options.paper) PaperBox->setCurrentIndex(i);
  }
  OrientationBox->setCurrentIndex(options.landscape ? 1 : 0);
  TabsBox->setChecked(options.tabs);
  TabDepthBox->setEnabled(options.tabs);
  TabDepthBox->setValue(options.tabMm);
  LabelsBox->setChecked(options.labels);
  PerforateBox->setChecked(options.perforate);
  MarksBox->setChecked(options.marks);
  ColoursBox->SetSubject(what_, options.colours);
  ColourTabsBox->setChecked(options.colourTabs);
  for (int i = 0; i < static_cast<int>(std::size(kPictureDpis)); ++i) {
    if (kPictureDpis[i] == options.pictureDpi) PictureDpiBox->setCurrentIndex(i);
  }
  // An edited net's places hold at the length they were made for: it stays, as if typed.
  if (editedOptions_) CopiesBox->setValue(std::max(1, options.copies));
  if (editedOptions_ && editedOptions_->edgeMm > 0) {
    EdgeBox->setValue(options.edgeMm);
    lengthTyped_ = true;
  }
}

int KitDialog::PiecesPerModel() const { return source_ ? std::max(1, source_->copiesNeeded) : 1; }

void KitDialog::FitLength() {
  // The largest whole millimetre at which the piece fits the paper whole and the whole kit (the
  // copies of a part, the glue strips) shares one sheet.
  if (!source_) return;
  const int largest = kit::DefaultEdgeMm(*source_, Options());
  fittingLength_ = true;
  EdgeBox->setValue(largest > 0 ? largest : 1);
  fittingLength_ = false;
}

kit::KitOptions KitDialog::Options() const {
  kit::KitOptions options;
  options.edgeMm = EdgeBox->value();
  options.paper = kPapers[std::max(0, PaperBox->currentIndex())].paper;
  options.landscape = OrientationBox->currentIndex() == 1;
  options.copies = CopiesBox->value();
  options.tabs = TabsBox->isChecked();
  options.tabMm = TabDepthBox->value();
  options.labels = LabelsBox->isChecked();
  options.perforate = PerforateBox->isChecked();
  options.marks = MarksBox->isChecked();
  options.colours = ColoursBox->Colouring();
  options.colourTabs = ColourTabsBox->isChecked();
  options.pictureDpi = kPictureDpis[std::clamp(PictureDpiBox->currentIndex(), 0, 2)];
  return options;
}

void KitDialog::Update() {
  if (building_) return;
  if (!source_) {
    kit_.reset();
    info_->setText(tr("この品目のキットは作れません。"));
    PrintButton->setEnabled(false);
    SaveButton->setEnabled(false);
    ShowPage(page_);
  } else if (source_->piece.faces.size() < kLayOutAsideFaces) {
    ShowLayout(kit::LayOutKit(*source_, Options()));
  } else if (worker_) {
    layOutAgain_ = true;
  } else {
    StartLayout();
  }
}

void KitDialog::StartLayout() {
  layOutAgain_ = false;
  auto result = std::make_shared<kit::KitResult>();
  worker_ = QThread::create([source = source_, options = Options(), result] {
    *result = kit::LayOutKit(*source, options);
  });
  connect(worker_, &QThread::finished, this, [this, result] {
    worker_->deleteLater();
    worker_ = nullptr;
    if (layOutAgain_) {
      StartLayout();
    } else {
      ShowLayout(std::move(*result));
    }
  });
  // The last kit stays in the preview meanwhile, but it no longer follows the options.
  info_->setText(tr("キットを組んでいます…"));
  PrintButton->setEnabled(false);
  SaveButton->setEnabled(false);
  worker_->start();
}

void KitDialog::WaitForLayout() {
  while (worker_) {
    worker_->wait();
    QCoreApplication::processEvents();
  }
}

void KitDialog::ShowLayout(kit::KitResult result) {
  kit_.reset();
  // Pieces the maker laid over each other or off the paper would print as they lie: shown, but
  // neither printed nor saved.
  QString clash;
  if (result.ok && editedOptions_) {
    const kit::KitOptions options = Options();
    clash = ClashText(
        project::FindClashes(result.kit, options.marks ? kit::kMarkedMarginMm : kit::kMarginMm));
  }
  clashing_ = !clash.isEmpty();
  if (clashing_) {
    kit_ = std::move(result.kit);
    info_->setText(clash + " " + tr("展開図の編集で部品を動かしてから印刷してください。"));
  } else if (result.ok && !result.kit.sheets.empty()) {
    kit_ = std::move(result.kit);
    QString text = tr("全 %n ページ", nullptr, static_cast<int>(kit_->sheets.size()));
    if (PiecesPerModel() > 1) {
      text += tr("（1 部はパーツ %1 個、全部でパーツ %2 個）")
                  .arg(PiecesPerModel())
                  .arg(CopiesBox->value() * PiecesPerModel());
    }
    info_->setText(text);
  } else {
    info_->setText(KitProblemText(result.problem));
  }
  PrintButton->setEnabled(kit_.has_value() && !clashing_);
  SaveButton->setEnabled(kit_.has_value() && !clashing_);
  ShowPage(page_);
}

int KitDialog::PageCount() const { return kit_ ? static_cast<int>(kit_->sheets.size()) : 0; }

int KitDialog::PreviewWidth() const {
  if (!kit_ || previewArea_ == nullptr) return kPreviewWidth;
  // The whole sheet in the area, a little paper round it.
  constexpr int kRoom = 12;
  const kit::Sheet& sheet = kit_->sheets[page_];
  const int width = previewArea_->width() - kRoom;
  const int height = previewArea_->height() - kRoom;
  if (width <= 0 || height <= 0 || !(sheet.heightMm > 0)) return kPreviewWidth;
  const int fitted = std::min(width, static_cast<int>(height * sheet.widthMm / sheet.heightMm));
  return std::max(kPreviewWidth / 2, fitted);
}

bool KitDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == previewArea_ && event->type() == QEvent::Resize && !building_) ShowPage(page_);
  return QDialog::eventFilter(watched, event);
}

void KitDialog::ShowPage(int page) {
  page_ = std::clamp(page, 0, std::max(0, PageCount() - 1));
  const QImage image =
      kit_ ? SheetPreview(kit_->sheets[page_], PreviewWidth() * ZoomBox->value() / 100) : QImage();
  Preview->setPixmap(image.isNull() ? QPixmap() : QPixmap::fromImage(image));
  PageLabel->setText(kit_ ? QString("%1 / %2").arg(page_ + 1).arg(PageCount()) : QString());
  PreviousButton->setEnabled(page_ > 0);
  NextButton->setEnabled(page_ + 1 < PageCount());
}

void KitDialog::PrintClick() {
  if (!kit_ || worker_ || clashing_) return;
  // The kit shown when the button was pressed: the dialogs and the progress let timers run,
  // which may lay the kit out again meanwhile.
  const kit::Kit kit = *kit_;
  QtPrinter printer;
  const kit::KitOptions options = Options();
  printer.device().setPageSize(PageSizeOf(options.paper));
  printer.device().setPageOrientation(options.landscape ? QPageLayout::Landscape
                                                        : QPageLayout::Portrait);
  printer.device().setFullPage(true);
  if (!printDialog(printer.device())) return;
  QString error;
  {
    DrawingProgress shown(this, {}, tr("キットを印刷しています…"));
    error = PrintKit(printer, kit, PagesShownBy(shown));
  }
  if (!error.isEmpty()) showMessage(tr("印刷できませんでした: %1").arg(error));
}

void KitDialog::SaveClick() {
  if (!kit_ || worker_ || clashing_) return;
  const kit::Kit kit = *kit_;  // as when printing
  const QString path = askSavePath(SaveRequestFor(
      tr("キットを保存"), "kit", what_, {tr("SVG (*.svg)"), tr("PDF (*.pdf)"), tr("DXF (*.dxf)")}));
  if (path.isEmpty()) return;
  // The file dialog gives the chosen type's extension to a name typed without one.
  KitWriteResult written;
  {
    DrawingProgress shown(this, {}, tr("キットを保存しています…"));
    written = WriteKit(kit, path.toStdString(), kit::KitFormat::kSvg, PagesShownBy(shown));
  }
  if (written.problem.fault == kit::KitFault::kCancelled) return;
  if (written.problem) {
    showMessage(tr("保存できませんでした: %1").arg(KitProblemText(written.problem)));
    return;
  }
  // An SVG file holds one page: a kit of several pages went to as many files.
  if (written.files.size() > 1) {
    QStringList names;
    for (const std::string& file : written.files) names << QFileInfo(Q(file)).fileName();
    showInformation(tr("キットは %1 ページあるので、ページごとに次のファイルに保存しました:\n%2")
                        .arg(written.files.size())
                        .arg(names.join("\n")));
  }
}

}  // namespace korvesta
