// The kit dialog: every change lays the kit out again and shows its first page at once.
#include "app/kit_dialog.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QVBoxLayout>
#include <filesystem>

#include "app/settings.h"
#include "app/text.h"
#include "items/catalog.h"
#include "items/model.h"
#include "kit/dxf.h"
#include "kit/replace_file.h"
#include "kit/source.h"
#include "kit/svg.h"
#include "render/kit_paint.h"

namespace korvesta {

namespace {

constexpr int kPreviewWidth = 300;

struct PaperChoice {
  const char* caption;
  kit::Paper paper;
};
constexpr PaperChoice kPapers[] = {{"A4", kit::Paper::kA4},
                                   {"A3", kit::Paper::kA3},
                                   {"B4 (JIS)", kit::Paper::kB4},
                                   {"B5 (JIS)", kit::Paper::kB5},
                                   {"レター", kit::Paper::kLetter}};

// What the length box measures: a net's or template's edge, a kaleidoscope part's outer radius,
// a star part's size as the picture takes it.
QString LengthCaption(const Drawn& what) {
  const int type = what.IsItem() ? what.item() : -1;
  if (type >= 19 && type <= 21) return KitDialog::tr("外側の半径(&L):");
  if (type >= 22 && type <= 26) return KitDialog::tr("パーツの大きさ(&L):");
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

std::string SaveKit(const kit::Kit& kit, const std::string& path) {
  const std::string extension = std::filesystem::path(path).extension().string();
  if (extension == ".svg") return kit::WriteKitSvg(kit, path);
  if (extension == ".pdf") return WriteKitPdf(kit, path);
  if (extension == ".dxf") return kit::WriteKitDxf(kit, path);
  return "ファイルの種類は .svg、.pdf、.dxf のどれかにしてください";
}

KitDialog::KitDialog(const Drawn& what, QWidget* parent) : QDialog(parent), what_(what) {
  // The catalogue's solids bring their own kit source with their nets.
  if (what.IsItem()) source_ = kit::KitSourceOf(what.item());
  setObjectName("KitDialog");
  setWindowTitle(tr("%1 のキット").arg(what.Name()));

  EdgeBox = new QDoubleSpinBox(this);
  EdgeBox->setObjectName("EdgeBox");
  EdgeBox->setRange(1, 2000);
  EdgeBox->setDecimals(1);
  EdgeBox->setSuffix(" mm");
  PaperBox = new QComboBox(this);
  PaperBox->setObjectName("PaperBox");
  for (const PaperChoice& choice : kPapers) PaperBox->addItem(choice.caption);
  OrientationBox = new QComboBox(this);
  OrientationBox->setObjectName("OrientationBox");
  OrientationBox->addItems({"縦", "横"});
  CopiesBox = new QSpinBox(this);
  CopiesBox->setObjectName("CopiesBox");
  CopiesBox->setRange(1, 999);
  CopiesBox->setValue(source_ ? source_->copiesNeeded : 1);
  TabsBox = new QCheckBox("のりしろを付ける(&T)", this);
  TabsBox->setObjectName("TabsBox");
  TabsBox->setChecked(true);
  TabDepthBox = new QDoubleSpinBox(this);
  TabDepthBox->setObjectName("TabDepthBox");
  TabDepthBox->setRange(1, 30);
  TabDepthBox->setDecimals(1);
  TabDepthBox->setSuffix(" mm");
  TabDepthBox->setValue(kit::KitOptions{}.tabMm);
  LabelsBox = new QCheckBox("貼り合わせる辺に番号を付ける(&N)", this);
  LabelsBox->setObjectName("LabelsBox");
  LabelsBox->setChecked(true);
  PerforateBox = new QCheckBox("折り線をミシン目にする(&M)", this);
  PerforateBox->setObjectName("PerforateBox");

  auto* form = new QFormLayout;
  form->addRow(LengthCaption(what), EdgeBox);
  form->addRow("用紙(&P):", PaperBox);
  form->addRow("向き(&O):", OrientationBox);
  form->addRow("部数(&C):", CopiesBox);
  form->addRow(TabsBox);
  form->addRow("のりしろの幅(&D):", TabDepthBox);
  form->addRow(LabelsBox);
  form->addRow(PerforateBox);

  Preview = new QLabel(this);
  Preview->setObjectName("Preview");
  Preview->setFixedSize(kPreviewWidth, kPreviewWidth * 297 / 210 + 2);
  Preview->setAlignment(Qt::AlignCenter);
  Preview->setFrameShape(QFrame::StyledPanel);
  info_ = new QLabel(this);
  info_->setObjectName("Info");
  info_->setWordWrap(true);
  info_->setMaximumWidth(kPreviewWidth);

  PrintButton = new QPushButton("印刷(&R)...", this);
  PrintButton->setObjectName("PrintButton");
  SaveButton = new QPushButton("保存(&S)...", this);
  SaveButton->setObjectName("SaveButton");
  auto* close = new QPushButton("閉じる", this);
  close->setObjectName("CloseButton");
  connect(PrintButton, &QPushButton::clicked, this, &KitDialog::PrintClick);
  connect(SaveButton, &QPushButton::clicked, this, &KitDialog::SaveClick);
  connect(close, &QPushButton::clicked, this, &QDialog::accept);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(PrintButton);
  buttons->addWidget(SaveButton);
  buttons->addWidget(close);
  auto* left = new QVBoxLayout;
  left->addLayout(form);
  left->addStretch();
  auto* right = new QVBoxLayout;
  right->addWidget(Preview);
  right->addWidget(info_);
  auto* top = new QHBoxLayout;
  top->addLayout(left);
  top->addLayout(right);
  auto* all = new QVBoxLayout(this);
  all->addLayout(top);
  all->addLayout(buttons);

  askSavePath = [this](const SaveRequest& request) { return AskSaveFile(this, request); };
  printDialog = [this](QPrinter& printer) {
    QPrintDialog dialog(&printer, this);
    return dialog.exec() == QDialog::Accepted;
  };
  showMessage = [this](const QString& text) { QMessageBox::warning(this, windowTitle(), text); };
  showInformation = [this](const QString& text) {
    QMessageBox::information(this, windowTitle(), text);
  };

  LoadSettings();
  // The default length: the largest whole millimetre at which the piece fits the paper whole, or
  // at which all the copies of a part share one sheet.
  if (source_) {
    const int largest = kit::DefaultEdgeMm(*source_, Options());
    EdgeBox->setValue(largest > 0 ? largest : 1);
  }
  for (QComboBox* box : {PaperBox, OrientationBox}) {
    connect(box, &QComboBox::currentIndexChanged, this, &KitDialog::Update);
  }
  for (QDoubleSpinBox* box : {EdgeBox, TabDepthBox}) {
    connect(box, &QDoubleSpinBox::valueChanged, this, &KitDialog::Update);
  }
  connect(CopiesBox, &QSpinBox::valueChanged, this, &KitDialog::Update);
  for (QCheckBox* box : {TabsBox, LabelsBox, PerforateBox}) {
    connect(box, &QCheckBox::toggled, this, &KitDialog::Update);
  }
  connect(TabsBox, &QCheckBox::toggled, TabDepthBox, &QWidget::setEnabled);
  building_ = false;
  Update();
}

KitDialog::~KitDialog() {
  const std::unique_ptr<QSettings> settings = OpenSettings();
  settings->beginGroup("kit");
  settings->setValue("paper", PaperBox->currentIndex());
  settings->setValue("landscape", OrientationBox->currentIndex() == 1);
  settings->setValue("tabs", TabsBox->isChecked());
  settings->setValue("tabMm", TabDepthBox->value());
  settings->setValue("labels", LabelsBox->isChecked());
  settings->setValue("perforate", PerforateBox->isChecked());
  settings->endGroup();
}

void KitDialog::LoadSettings() {
  const std::unique_ptr<QSettings> settings = OpenSettings();
  settings->beginGroup("kit");
  const int paper = settings->value("paper", 0).toInt();
  if (paper >= 0 && paper < PaperBox->count()) PaperBox->setCurrentIndex(paper);
  OrientationBox->setCurrentIndex(settings->value("landscape", false).toBool() ? 1 : 0);
  TabsBox->setChecked(settings->value("tabs", true).toBool());
  TabDepthBox->setEnabled(TabsBox->isChecked());
  if (settings->contains("tabMm")) TabDepthBox->setValue(settings->value("tabMm").toDouble());
  LabelsBox->setChecked(settings->value("labels", true).toBool());
  PerforateBox->setChecked(settings->value("perforate", false).toBool());
  settings->endGroup();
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
  return options;
}

void KitDialog::Update() {
  if (building_) return;
  kit_.reset();
  if (!source_) {
    info_->setText("この品目のキットは作れません。");
  } else {
    kit::KitResult result = kit::LayOutKit(*source_, Options());
    if (result.ok && !result.kit.sheets.empty()) {
      kit_ = std::move(result.kit);
      info_->setText(QString("全 %1 ページ (1 ページ目を表示しています)").arg(kit_->sheets.size()));
    } else {
      const int largest = kit::LargestWholeEdgeMm(source_->piece, Options());
      info_->setText(
          largest > 0
              ? QString("大きすぎて用紙に収まらない面があります。%1 mm 以下にしてください。")
                    .arg(largest)
              : QString("この用紙にはキットを置けません。"));
    }
  }
  const QImage page = kit_ ? SheetPreview(kit_->sheets.front(), kPreviewWidth) : QImage();
  Preview->setPixmap(page.isNull() ? QPixmap() : QPixmap::fromImage(page));
  PrintButton->setEnabled(kit_.has_value());
  SaveButton->setEnabled(kit_.has_value());
}

void KitDialog::PrintClick() {
  if (!kit_) return;
  QPrinter printer(QPrinter::HighResolution);
  const kit::KitOptions options = Options();
  printer.setPageSize(PageSizeOf(options.paper));
  printer.setPageOrientation(options.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
  printer.setFullPage(true);
  if (!printDialog(printer)) return;
  const std::string error = PrintKit(printer, *kit_);
  if (!error.empty()) showMessage("印刷できませんでした: " + Q(error));
}

void KitDialog::SaveClick() {
  if (!kit_) return;
  const QString path = askSavePath(SaveRequestFor(
      tr("キットを保存"), "kit", what_, {tr("SVG (*.svg)"), tr("PDF (*.pdf)"), tr("DXF (*.dxf)")}));
  if (path.isEmpty()) return;
  const std::string error = SaveKit(*kit_, path.toStdString());
  if (!error.empty()) {
    showMessage(tr("保存できませんでした: %1").arg(Q(error)));
    return;
  }
  // An SVG file holds one page: a kit of several pages went to as many files.
  if (kit_->sheets.size() > 1 && QFileInfo(path).suffix().toLower() == "svg") {
    QStringList names;
    for (std::size_t i = 0; i < kit_->sheets.size(); ++i) {
      names << QFileInfo(Q(kit::NumberedPath(path.toStdString(), static_cast<int>(i) + 1)))
                   .fileName();
    }
    showInformation(tr("キットは %1 ページあるので、ページごとに次のファイルに保存しました:\n%2")
                        .arg(kit_->sheets.size())
                        .arg(names.join("\n")));
  }
}

}  // namespace korvesta
