// The explanation dialog: how to use the program, where its ideas come from, and the terms of use.
#include "app/form2.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QScreen>
#include <QShowEvent>
#include <QStyle>
#include <QTextBlockFormat>
#include <QTextCursor>

#include "app/form1.h"

namespace korvesta {

namespace {

constexpr int kClientWidth = 549;
constexpr int kClientHeight = 428;
constexpr int kPanelHeight = 49;

// One entry per line of the box; a paragraph starts with two full-width spaces and runs on over
// the following lines.
constexpr const char* kExplanation[] = {
    "　　このソフトは正多面体と準正多面体の展開図と多面角万華鏡（正多面体の対",
    "称面と外接球面とで作られる図形）と星形正多面体とデルタ多面体を作るための",
    "パーツを表示してくれるものです。",
    "　　画面への表示とプリンタへの直接出力をラジオボタンで選択します。デフォルト",
    "は画面への表示です。ファイルメニューの印刷で画面のハードコピーが取れます",
    "。ハードコピーの時は用紙は縦に、直接印刷の時は用紙は横にセットして下さい。",
    "　　展開図のサイズを指定するときは標準の大きさ（ステイタスバーに表示され",
    "ます）より小さい値を指定して下さい。その他は標準の大きさの２倍まで指定でき",
    "ます。",
    "　　規格化のチェックボックスは組み立てたときに外接する球面の大きさが一定に",
    "なるように展開図のサイズを調整します。すべて同じ大きさを指定して下さい。規",
    "格化に失敗したときは、ステイタスバーにそのことが表示されます。",
    "　　参考文献：H. S. M. Coxeter 著「Regular Polytopes」（Dover",
    "Publications）、Magnus J. Wenninger 著「Polyhedron Models」",
    "（Cambridge University Press）。どちらも英語の原書です。",
    "　　このソフトは無料です。どなたでも自由にお使い下さい。",
    "　　このソフトを使用したことによって生じたいかなる損害についても、開発",
    "者は責任を負いません。印刷の前には用紙の向きとプリンタの設定をお確かめの",
    "上、ご自身の責任でお使い下さい。",
    "　　不具合を見つけたときや、ご感想・ご意見がありましたら、開発者個人",
    "宛てではなく、KORVESTA プロジェクトの課題管理（イシュートラッカー）に",
    "お寄せ下さい。いただいた報告は、次の版を作るときの参考にします。",
};

}  // namespace

TForm2::TForm2(QWidget* parent) : QDialog(parent) {
  setObjectName("Form2");
  setWindowTitle(tr("KORVESTAについて"));
  setFont(ProgramFont(12));
  setFixedSize(kClientWidth, kClientHeight);
  setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
  setSizeGripEnabled(false);

  Memo1 = new QTextEdit(this);
  Memo1->setObjectName("Memo1");
  Memo1->setGeometry(0, 0, kClientWidth, kClientHeight - kPanelHeight);
  Memo1->setAcceptRichText(false);
  // The lines were broken for a slightly narrower face than the gothic faces found here; spacing
  // the characters 2% tighter keeps each on one line.
  QFont memoFont = ProgramFont(16);
  memoFont.setLetterSpacing(QFont::PercentageSpacing, 98);
  Memo1->setFont(memoFont);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo1->setLineWrapMode(QTextEdit::WidgetWidth);
  Memo1->setTabChangesFocus(true);
  QStringList text;
  for (const char* line : kExplanation) text << QString::fromUtf8(line);
  const QString ownText = text.join('\n');
  // Another language has the explanation in its own words, a paragraph a line wrapped by the box,
  // with a scroll bar should its words run longer than the box.
  const QString shown = QCoreApplication::translate("Explanation", ownText.toUtf8().constData());
  Memo1->setPlainText(shown);
  if (shown != ownText) Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // There are no scroll bars, so all the lines must be in view: a thin margin, and lines spaced by
  // the face's whole-pixel line spacing, which the layout would otherwise round up.
  Memo1->document()->setDocumentMargin(1);
  QTextBlockFormat spacing;
  spacing.setLineHeight(QFontMetrics(memoFont).lineSpacing(), QTextBlockFormat::FixedHeight);
  if (shown != ownText) spacing.setBottomMargin(4);  // a line is a paragraph: set them apart
  QTextCursor all(Memo1->document());
  all.select(QTextCursor::Document);
  all.mergeBlockFormat(spacing);

  Panel1 = new QFrame(this);
  Panel1->setObjectName("Panel1");
  Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
  Panel1->setGeometry(0, kClientHeight - kPanelHeight, kClientWidth, kPanelHeight);

  BitBtn1 = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), "OK", Panel1);
  BitBtn1->setObjectName("BitBtn1");
  BitBtn1->setGeometry(320, 16, 75, 25);
  BitBtn1->setDefault(true);
  connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
  setTabOrder(Memo1, BitBtn1);
}

void TForm2::showEvent(QShowEvent* event) {
  CentreOnScreen(*this);
  // Enter closes the dialog at once; a click into the memo lets the reader type notes.
  BitBtn1->setFocus();
  QDialog::showEvent(event);
}

void CentreOnScreen(QWidget& window) {
  const QScreen* screen = window.screen();
  if (!screen) return;
  QRect frame(QPoint(0, 0), window.frameGeometry().size());
  frame.moveCenter(screen->availableGeometry().center());
  window.move(frame.topLeft());
}

}  // namespace korvesta
