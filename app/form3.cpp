// The version dialog: name and version of the program under its icon.
#include "app/form3.h"

#include <QPixmap>
#include <QShowEvent>
#include <QStyle>

#include "app/form1.h"
#include "app/form2.h"
#include "app/icon.h"

namespace korvesta {

namespace {

constexpr int kClientWidth = 379;
constexpr int kClientHeight = 206;
constexpr QRgb kNavy = 0xff000080;

QLabel* TextLabel(QWidget* parent, const char* name, const QString& text, QPoint at,
                  int pixelSize) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setFont(ProgramFont(pixelSize));
  label->move(at);
  label->adjustSize();
  return label;
}

}  // namespace

TForm3::TForm3(QWidget* parent) : QDialog(parent) {
  setObjectName("Form3");
  setWindowTitle("KORVESTA Version " KORVESTA_VERSION);
  setFont(ProgramFont(12));
  setFixedSize(kClientWidth, kClientHeight);
  setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);

  Panel1 = new QFrame(this);
  Panel1->setObjectName("Panel1");
  Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
  Panel1->setGeometry(24, 16, 329, 137);

  Image1 = new QLabel(Panel1);
  Image1->setObjectName("Image1");
  Image1->setGeometry(24, 24, 32, 32);
  Image1->setPixmap(QPixmap::fromImage(KorvestaIcon()));

  Label1 = TextLabel(Panel1, "Label1", "KORVESTA", {80, 24}, 37);
  QPalette navy = Label1->palette();
  navy.setColor(QPalette::WindowText, QColor::fromRgb(kNavy));
  Label1->setPalette(navy);
  Label2 = TextLabel(Panel1, "Label2", "Version " KORVESTA_VERSION, {104, 72}, 21);
  Label3 = TextLabel(Panel1, "Label3", tr("多面体の展開図を描く無料ソフトです"), {16, 104}, 16);

  BitBtn1 = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), "OK", this);
  BitBtn1->setObjectName("BitBtn1");
  BitBtn1->setGeometry(272, 168, 75, 25);
  BitBtn1->setDefault(true);
  connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
}

void TForm3::showEvent(QShowEvent* event) {
  CentreOnScreen(*this);
  BitBtn1->setFocus();
  QDialog::showEvent(event);
}

}  // namespace korvesta
