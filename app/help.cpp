// The help page: one text, worded in the window's language.
#include "app/help.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace korvesta {

QString HelpText() {
  return HelpPage::tr(
      "<h2>キット</h2>"
      "<p>「ファイル &gt; キットを作る」は、いま描いてある展開図やパーツを、実寸で印刷して"
      "切って折って貼れるキットにします。</p>"
      "<p>「ファイル &gt; 立体を開く」で開いたメッシュのファイルも、ほかの立体と同じように"
      "キットになります（長さは模型の最大寸法）。重なり合わないピースに展開し、貼り合わせる辺の"
      "組ごとにのりしろを一つ付け、へこんだ辺は谷折りにします。</p>"
      "<ul>"
      "<li><b>辺の長さ</b>: 展開図と型紙では面の辺、万華鏡のパーツでは外側の半径、"
      "星形のパーツでは絵と同じ大きさの単位を、ミリメートルで指定します。はじめは、"
      "用紙に一枚で収まる最大の整数の長さです。自分で長さを入れるまでは、用紙や向きを"
      "変えるとその用紙に合わせて長さも変わります。</li>"
      "<li><b>用紙</b>と<b>向き</b>: A4、A3、B4、B5、レター、縦か横。余白は 10 mm です。"
      "用紙に収まらない展開図は、折り線に沿っていくつかに分けられます。</li>"
      "<li><b>部数</b>: 作る模型の数です。パーツを組み合わせる立体では、1 部は"
      "ステイタスバーに書かれた数のパーツです。</li>"
      "<li><b>のりしろ</b>: 貼り合わせる辺の組ごとに一つ、台形ののりしろを付けます。"
      "<b>のりしろの幅</b>はその深さです（辺の長さの 3 分の 1 まで）。</li>"
      "<li><b>番号</b>: 貼り合わせる二つの辺に同じ番号を付けます。</li>"
      "<li><b>ミシン目</b>: 折り線を点線の切れ目にして、カッティングマシンで切るときに"
      "折りやすくします。</li>"
      "</ul>"
      "<p>プレビューは「前へ」「次へ」でページをめくり、拡大率で大きく見られます。"
      "「印刷」は実寸で印刷し（40 mm の辺は紙の上で 40 mm）、「保存」は SVG、PDF、DXF に"
      "書き出します。SVG は 1 ページ 1 ファイルなので、何ページもあるキットは"
      "「名前-1.svg」「名前-2.svg」…に分けて保存します。</p>"
      "<h2>線の意味</h2>"
      "<ul>"
      "<li>実線: 切る線。</li>"
      "<li>一点鎖線: 山折り（印刷した面が外側になるように折る）。凸な立体の折り線はすべて"
      "山折りです。</li>"
      "<li>破線: 谷折り。</li>"
      "<li>灰色の台形: のりしろ。</li>"
      "<li>数字: 同じ数字の辺どうしを貼り合わせます。</li>"
      "</ul>"
      "<p>カッティングマシン用の SVG と DXF では、切る線は黒、山折りは赤、谷折りは青です。</p>"
      "<h2>作り方</h2>"
      "<ol>"
      "<li>実線に沿って切り抜きます。のりしろも一緒に切り抜きます。</li>"
      "<li>定規とへらや空のボールペンで折り線に筋を付けてから、すべての折り線を折ります。</li>"
      "<li>同じ番号の辺を合わせ、のりしろに糊を付けて裏側から貼ります。最後の面は"
      "内側から押さえられないので、のりしろを先に全部折っておいてから閉じます。</li>"
      "</ol>"
      "<h2>立体表示</h2>"
      "<p>「表示 &gt; 立体表示」は、いま描いてある展開図を立体にして別のウィンドウに"
      "表示します。スライダーか「再生」で、平らな展開図から閉じた立体まで折れていく様子が"
      "見られます。ドラッグで回し、ホイールで拡大縮小し、ダブルクリックで元に戻します。"
      "貼り合わせる辺の組は、折っている間同じ色で表示されます。「保存」は閉じた立体を"
      "指定した辺の長さで STL か OBJ に書き出します。パーツと型紙は平らなまま回ります。</p>");
}

HelpPage::HelpPage(QWidget* parent) : QDialog(parent) {
  setObjectName("HelpPage");
  setWindowTitle(tr("キットと立体表示の使い方"));
  text_ = new QTextBrowser(this);
  text_->setObjectName("HelpText");
  text_->setHtml(HelpText());
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(text_);
  layout->addWidget(buttons);
  resize(560, 600);
}

void ShowHelpPage(QWidget* parent) {
  HelpPage page(parent);
  page.exec();
}

}  // namespace korvesta
