// The application shell offscreen: hard copy, help dialogs, icon, menu, keyboard and layout.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QStyle>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QtTest>
#include <optional>
#include <vector>

#include "app/form1.h"
#include "app/form2.h"
#include "app/form3.h"
#include "app/hard_copy.h"
#include "app/icon.h"
#include "app/kit_dialog.h"
#include "render/net_paint.h"
#include "tests/menu_checks.h"
#include "tests/private_settings.h"

using korvesta::HardCopyLayout;
using korvesta::IconColor;
using korvesta::Orientation;
using korvesta::TForm1;
using korvesta::TForm2;
using korvesta::TForm3;

namespace {

// A printer that logs its calls; with keepPage it also paints the page into an image.
class FakePrinter final : public korvesta::PicturePrinter {
 public:
  FakePrinter(QSize pageSize, bool keepPage) : size_(pageSize), keepPage_(keepPage) {}

  void SetOrientation(Orientation orientation) override {
    log << (orientation == Orientation::kPortrait ? "portrait" : "landscape");
  }
  int PageWidth() const override { return size_.width(); }
  int PageHeight() const override { return size_.height(); }
  bool BeginDoc() override {
    log << "begin";
    if (!canStart) return false;
    if (keepPage_) {
      page = QImage(size_, QImage::Format_RGB32);
      page.fill(Qt::white);
    }
    return true;
  }
  korvesta::Canvas& PageCanvas() override { return canvas_; }
  void EndDoc() override { log << "end"; }
  void Abort() override { log << "abort"; }
  std::string LastError() const override { return "紙詰まり"; }
  void StretchDraw(const QRect& target, const QImage& picture) override {
    log << QString("stretch %1 %2 %3 %4")
               .arg(target.x())
               .arg(target.y())
               .arg(target.width())
               .arg(target.height());
    drawn = picture;
    if (!page.isNull()) {
      QPainter painter(&page);
      korvesta::StretchDrawSharp(painter, target, picture);
    }
  }

  void DrawNet(const QRect& target, const korvesta::Piece& net) override {
    log << QString("net %1 faces").arg(net.faces.size());
    if (!page.isNull()) {
      QPainter painter(&page);
      korvesta::PaintNet(painter, QRectF(target), net);
    }
  }

  QStringList log;
  QImage page;
  QImage drawn;
  bool canStart = true;

 private:
  QSize size_;
  bool keepPage_;
  korvesta::NullCanvas canvas_;  // the hard copy never draws through the page canvas
};

QAction* Item(TForm1& form, const char* name) { return form.findChild<QAction*>(name); }

// The explanation's first twelve lines, each one line of the box.
const char* const kGivenLines[] = {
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
};

// The menu bar as the user reads it; "-" is a separator line.
struct MenuEntry {
  const char* name;
  const char* caption;
};
struct MenuGroup {
  const char* name;
  const char* title;
  std::vector<MenuEntry> entries;
};
const MenuEntry kSeparator{"-", ""};

std::vector<MenuGroup> ExpectedMenu() {
  return {
      {"File1",
       "ファイル(&F)",
       {{"OpenSolid1", "立体を開く(&O)..."},
        {"OpenProject1", "プロジェクトを開く(&J)..."},
        {"", "最近使ったプロジェクト(&E)"},
        kSeparator,
        {"SaveProject1", "プロジェクトを保存(&V)"},
        {"SaveProjectAs1", "プロジェクトに名前を付けて保存(&A)..."},
        kSeparator,
        {"Print1", "印刷(&P)..."},
        {"SaveAs1", "名前を付けて保存(&S)..."},
        {"Simplify1", "立体を簡略化(&I)..."},
        {"Kit1", "キットを作る(&K)..."},
        kSeparator,
        {"Exit1", "終了(&X)"}}},
      {"Editing1",
       "編集(&E)",
       {{"Undo1", "元に戻す(&U)"},
        {"Redo1", "やり直す(&R)"},
        kSeparator,
        {"EditNet1", "展開図を編集(&N)"},
        {"TurnRight1", "部品を右に回す(&T)"},
        {"TurnLeft1", "部品を左に回す(&L)"},
        {"LayOutAgain1", "自動で並べ直す(&O)"},
        {"ResetNet1", "自動の展開図に戻す(&M)"}}},
      {"N3",
       "正多面体(&R)",
       {{"tetra", "正四面体"},
        {"cube", "立方体"},
        {"octa", "正八面体"},
        {"dodeca", "正十二面体"},
        {"N5", "正二十面体"},
        {"N29", "正二十面体Ⅱ"}}},
      {"N4",
       "準正多面体(&M)",
       {{"q3661", "切頭四面体"},
        {"q3881", "切頭六面体"},
        {"N4661", "切頭八面体"},
        {"N310101", "切頭十二面体"},
        {"N5661", "切頭二十面体"},
        kSeparator,
        {"N34341", "立方八面体"},
        {"N35351", "二十面十二面体"},
        kSeparator,
        {"N4681", "大菱形立方八面体"},
        {"N46101", "大菱形二十面十二面体"},
        kSeparator,
        {"N34441", "小菱形立方八面体"},
        {"N34541", "小菱形二十面十二面体"},
        kSeparator,
        {"N33341", "変形立方体"},
        {"N333351", "変形十二面体"}}},
      {"N12",
       "多面角万華鏡(&K)",
       {{"N13", "４面角万華鏡"}, {"N14", "８面角万華鏡"}, {"N15", "２０面角万華鏡"}}},
      {"N16",
       "星形正多面体(&T)",
       {{"N17", "星形８面体"},
        {"N18", "小星形１２面体"},
        {"N19", "大１２面体"},
        {"N20", "大星形１２面体"},
        {"N21", "大２０面体"}}},
      {"N22",
       "デルタ多面体(&D)",
       {{"N23", "デルタ六面体"},
        {"N24", "デルタ十面体"},
        {"N25", "デルタ十二面体"},
        {"N26", "デルタ十四面体"},
        {"N27", "デルタ十六面体"},
        kSeparator,
        {"N28", "正三角形の型紙"},
        {"N30", "正方形の型紙"},
        {"N31", "正五角形の型紙"},
        {"N32", "正六角形の型紙"},
        {"N33", "正七角形の型紙"},
        {"N34", "正八角形の型紙"},
        {"N35", "正九角形の型紙"},
        {"N36", "正十角形の型紙"},
        {"N37", "正十一角形の型紙"},
        {"N38", "正十二角形の型紙"}}},
      // The catalogue's solids: their own tests go through its submenus.
      {"Solids1", "立体(&S)", {}},
      {"View1", "表示(&V)", {{"Solid1", "立体表示(&3)"}, kSeparator, {"Redraw1", "再描画(&R)"}}},
      {"Help1",
       "ヘルプ(&H)",
       {{"N9", "説明"},
        kSeparator,
        {"N11", "ヴァージョン情報"},
        kSeparator,
        {"KitHelp1", "キットと立体表示の使い方(&K)..."},
        {"", "言語 / Language"}}},
  };
}

// Every character of text has a glyph in the face the widget's font resolves to.
bool HasAllGlyphs(const QWidget& widget, const QString& text, QString* missing) {
  const QFontMetrics metrics(widget.font());
  for (const QChar c : text) {
    if (c != '&' && !c.isSpace() && !metrics.inFont(c)) {
      *missing = QString("%1 in \"%2\"").arg(c).arg(text);
      return false;
    }
  }
  return true;
}

}  // namespace

class ShellTest : public QObject {
  Q_OBJECT

  std::optional<korvesta::testing::PrivateSettings> settings_;

 private:
  struct Window {
    TForm1 form;
    TForm2 form2{&form};
    TForm3 form3{&form};
    Window() {
      form.SetDialogs(&form2, &form3);
      form.show();
    }
  };

  // Runs action while the modal dialog it opens is up: inspect, then close it with close.
  static QWidget* RunModal(const std::function<void()>& action,
                           const std::function<void(QDialog&)>& close) {
    QWidget* seen = nullptr;
    QTimer::singleShot(0, [&] {
      seen = QApplication::activeModalWidget();
      if (auto* dialog = qobject_cast<QDialog*>(seen)) close(*dialog);
    });
    action();
    return seen;
  }

 private slots:
  void init() { settings_.emplace(); }
  void cleanup() { settings_.reset(); }

  // ---- hard copy -----------------------------------------------------------------------------

  void hardCopyLayout_data() {
    QTest::addColumn<QSize>("page");
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<int>("scale");
    QTest::addColumn<QRect>("target");
    // 4960 / 530 = 9.4, 7014 / 405 = 17.3: the width decides.
    QTest::newRow("A4 portrait") << QSize(4960, 7014) << QSize(530, 405) << 9
                                 << QRect(0, 0, 4770, 3645);
    // 4960 / 530 = 9.4, 3000 / 405 = 7.4: the height decides.
    QTest::newRow("short page") << QSize(4960, 3000) << QSize(530, 405) << 7
                                << QRect(0, 0, 3710, 2835);
    QTest::newRow("exactly twice")
        << QSize(1060, 810) << QSize(530, 405) << 2 << QRect(0, 0, 1060, 810);
    QTest::newRow("one short of twice")
        << QSize(1059, 810) << QSize(530, 405) << 1 << QRect(0, 0, 530, 405);
    QTest::newRow("narrower than the picture")
        << QSize(500, 7014) << QSize(530, 405) << 0 << QRect();
    QTest::newRow("no picture") << QSize(4960, 7014) << QSize(0, 0) << 0 << QRect();
  }

  void hardCopyLayout() {
    QFETCH(QSize, page);
    QFETCH(QSize, picture);
    QFETCH(int, scale);
    QFETCH(QRect, target);
    const HardCopyLayout layout = korvesta::LayOutHardCopy(page, picture);
    QCOMPARE(layout.scale, scale);
    QCOMPARE(layout.target.width(), target.width());
    QCOMPARE(layout.target.height(), target.height());
    if (!target.isEmpty()) QCOMPARE(layout.target.topLeft(), QPoint(0, 0));
  }

  void hardCopyPixelsAreSharpBlocks_data() {
    QTest::addColumn<QSize>("page");
    QTest::addColumn<int>("scale");
    // The picture is 3 × 2: 13 / 3 = 4, 20 / 2 = 10; 40 / 3 = 13, 5 / 2 = 2; 2 / 3 = 0.
    QTest::newRow("four times") << QSize(13, 20) << 4;
    QTest::newRow("twice, held by the height") << QSize(40, 5) << 2;
    QTest::newRow("blank page") << QSize(2, 20) << 0;
  }

  void hardCopyPixelsAreSharpBlocks() {
    QFETCH(QSize, page);
    QFETCH(int, scale);
    QImage picture(3, 2, QImage::Format_RGB32);
    const QRgb colours[2][3] = {{qRgb(0, 0, 0), qRgb(255, 0, 0), qRgb(0, 128, 0)},
                                {qRgb(0, 0, 255), qRgb(128, 128, 128), qRgb(255, 255, 0)}};
    for (int y = 0; y < 2; ++y) {
      for (int x = 0; x < 3; ++x) picture.setPixel(x, y, colours[y][x]);
    }
    FakePrinter printer(page, true);
    QCOMPARE(korvesta::PrintHardCopy(picture, printer, [] { return true; }),
             korvesta::HardCopyResult::kPrinted);
    for (int y = 0; y < page.height(); ++y) {
      for (int x = 0; x < page.width(); ++x) {
        const bool inside = x < 3 * scale && y < 2 * scale;
        const QRgb expected = inside ? colours[y / scale][x / scale] : qRgb(255, 255, 255);
        if (printer.page.pixel(x, y) != expected) {
          QFAIL(qPrintable(QString("page pixel (%1, %2) is %3, expected %4")
                               .arg(x)
                               .arg(y)
                               .arg(printer.page.pixel(x, y), 8, 16)
                               .arg(expected, 8, 16)));
        }
      }
    }
  }

  void hardCopyFromTheMenu_data() {
    QTest::addColumn<QSize>("page");
    QTest::addColumn<bool>("confirmed");
    QTest::addColumn<QStringList>("calls");
    QTest::newRow("A4 portrait") << QSize(4960, 7014) << true
                                 << QStringList{"portrait", "dialog", "begin",
                                                "stretch 0 0 4770 3645", "end"};
    QTest::newRow("page narrower than the picture")
        << QSize(500, 7014) << true
        << QStringList{"portrait", "dialog", "begin", "stretch 0 0 0 0", "end"};
    QTest::newRow("dialog cancelled")
        << QSize(4960, 7014) << false << QStringList{"portrait", "dialog"};
  }

  void hardCopyFromTheMenu() {
    QFETCH(QSize, page);
    QFETCH(bool, confirmed);
    QFETCH(QStringList, calls);
    Window window;
    TForm1& form = window.form;
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    FakePrinter printer(page, false);
    form.UsePrinter(printer);
    form.printDialog = [&](QPrinter&) {
      printer.log << "dialog";
      return confirmed;
    };
    Item(form, "octa")->trigger();
    const QString status = form.statusText->text();
    const QImage before = form.Image1->picture();
    Item(form, "Print1")->trigger();
    QCOMPARE(printer.log, calls);
    if (confirmed) QCOMPARE(printer.drawn, before);
    // The hard copy leaves the drawing state, the status line and the picture alone.
    QCOMPARE(form.state().LastNetType, 2);
    QCOMPARE(form.statusText->text(), status);
    QCOMPARE(form.Image1->picture(), before);
  }

  void hardCopyIsOfferedOnlyWithAPicture() {
    Window window;
    TForm1& form = window.form;
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    FakePrinter printer({4960, 7014}, false);
    form.UsePrinter(printer);
    form.printDialog = [&](QPrinter&) {
      printer.log << "dialog";
      return true;
    };
    QVERIFY(!form.Print1->isEnabled());
    form.Print1->trigger();
    QCOMPARE(printer.log, QStringList{});
    // Subject straight onto paper: still no picture on the screen.
    form.RadioButton2->setChecked(true);
    Item(form, "cube")->trigger();
    QVERIFY(!printer.log.isEmpty());
    QVERIFY(!form.Print1->isEnabled());
    form.RadioButton1->setChecked(true);
    Item(form, "cube")->trigger();
    QVERIFY(form.Print1->isEnabled());
  }

  // The printer target prints whatever is picked, from the menus or the chooser; the picture stays,
  // and the kit is of what was picked even when its print dialog was cancelled.
  void printerTargetTreatsEverySubjectAlike() {
    Window window;
    TForm1& form = window.form;
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    FakePrinter printer({4960, 7014}, true);
    form.UsePrinter(printer);
    bool confirm = true;
    form.printDialog = [&](QPrinter&) {
      printer.log << "dialog";
      return confirm;
    };
    std::optional<korvesta::Subject> kitOf;
    form.runKitDialog = [&](korvesta::KitDialog& dialog) { kitOf = dialog.subject(); };
    form.RadioButton2->setChecked(true);
    form.DrawSolid("cube");
    QCOMPARE(printer.log, (QStringList{"portrait", "dialog", "begin", "net 6 faces", "end"}));
    QVERIFY(form.Image1->picture().isNull());
    QVERIFY(form.picked() == korvesta::Subject::Solid("cube"));
    QImage blank(printer.page.size(), printer.page.format());
    blank.fill(Qt::white);
    QVERIFY(printer.page != blank);

    confirm = false;
    printer.log.clear();
    Item(form, "octa")->trigger();
    QCOMPARE(printer.log, (QStringList{"landscape", "dialog"}));
    form.Kit1->trigger();
    QVERIFY(kitOf == korvesta::Subject::Item(2));
  }

  void hardCopyThatCannotStartSaysSo() {
    Window window;
    TForm1& form = window.form;
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    FakePrinter printer({4960, 7014}, false);
    printer.canStart = false;
    form.UsePrinter(printer);
    form.printDialog = [](QPrinter&) { return true; };
    QStringList shown;
    form.showException = [&](const QString& message) { shown << message; };
    Item(form, "cube")->trigger();
    Item(form, "Print1")->trigger();
    QCOMPARE(shown, QStringList{"印刷を開始できません: 紙詰まり"});
    QCOMPARE(printer.log, (QStringList{"portrait", "begin"}));
  }

  void hardCopyToPdf_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("written");
    QTest::newRow("writable") << "hard-copy.pdf" << true;
    QTest::newRow("folder missing") << "missing/hard-copy.pdf" << false;
  }

  void hardCopyToPdf() {
    QFETCH(QString, file);
    QFETCH(bool, written);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(file);
    Window window;
    TForm1& form = window.form;
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.printDialog = [&](QPrinter& printer) {
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(path);
      return true;
    };
    QStringList shown;
    form.showException = [&](const QString& message) { shown << message; };
    Item(form, "cube")->trigger();
    Item(form, "Print1")->trigger();
    QCOMPARE(form.printer().device().pageLayout().orientation(), QPageLayout::Portrait);
    QFile pdf(path);
    if (written) {
      QCOMPARE(shown, QStringList{});
      QVERIFY(pdf.open(QIODevice::ReadOnly));
      const QByteArray content = pdf.readAll();
      QVERIFY(content.startsWith("%PDF-"));
      // Stored losslessly: JPEG would grey the paper around the outlines.
      QVERIFY(content.contains("/Subtype /Image"));
      QVERIFY(!content.contains("/DCTDecode"));
    } else {
      QCOMPARE(shown.size(), 1);
      QVERIFY2(shown[0].startsWith("印刷を開始できません: ") && shown[0].contains(path),
               qPrintable(shown[0]));
      // The window goes on working.
      Item(form, "tetra")->trigger();
      QCOMPARE(form.state().LastNetType, 0);
    }
  }

  // ---- dialogs -------------------------------------------------------------------------------

  void explanationDialogLayoutAndText() {
    TForm2 form2;
    QCOMPARE(form2.windowTitle(), QString("KORVESTAについて"));
    QCOMPARE(form2.minimumSize(), QSize(549, 428));
    QCOMPARE(form2.maximumSize(), QSize(549, 428));
    QCOMPARE(form2.Memo1->geometry(), QRect(0, 0, 549, 379));
    QCOMPARE(form2.Panel1->geometry(), QRect(0, 379, 549, 49));
    QCOMPARE(form2.BitBtn1->geometry(), QRect(320, 16, 75, 25));
    QCOMPARE(form2.BitBtn1->text(), QString("OK"));
    QVERIFY(!form2.BitBtn1->icon().isNull());
    QVERIFY(form2.BitBtn1->isDefault());
    QCOMPARE(form2.font().pixelSize(), 12);
    QCOMPARE(form2.Memo1->font().pixelSize(), 16);
    QVERIFY(!form2.Memo1->isReadOnly());
    QCOMPARE(form2.Memo1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(form2.Memo1->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(form2.Memo1->lineWrapMode(), QTextEdit::WidgetWidth);

    const QStringList lines = form2.Memo1->toPlainText().split('\n');
    QCOMPARE(lines.size(), 22);
    for (int i = 0; i < 12; ++i) QCOMPARE(lines[i], QString(kGivenLines[i]));
    // Our four paragraphs: books, free use, no liability, where to report faults.
    const QString paragraph = "　　";
    for (int i = 12; i < 22; ++i) {
      QVERIFY2(!lines[i].isEmpty(), qPrintable(QString("line %1").arg(i + 1)));
      const bool starts = i == 12 || i == 15 || i == 16 || i == 19;
      QVERIFY2(lines[i].startsWith(paragraph) == starts, qPrintable(lines[i]));
    }
    for (const char* book : {"Coxeter", "Regular Polytopes", "Dover", "Wenninger",
                             "Polyhedron Models", "Cambridge University Press"}) {
      QVERIFY2(lines.mid(12, 3).join("").contains(book), book);
    }
    QVERIFY(lines[15].contains("無料"));
    QVERIFY(lines.mid(16, 3).join("").contains("責任を負いません"));
    QVERIFY(lines.mid(19, 3).join("").contains("イシュートラッカー"));
    QVERIFY(!lines.join("").contains('@'));
  }

  void explanationShowsEveryLineWhole() {
    TForm2 form2;
    form2.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form2));
    QTextEdit& memo = *form2.Memo1;
    for (QTextBlock block = memo.document()->begin(); block.isValid(); block = block.next()) {
      QVERIFY(block.layout());
      QVERIFY2(block.layout()->lineCount() == 1,
               qPrintable(QString("line %1 takes %2 lines of the box")
                              .arg(block.blockNumber() + 1)
                              .arg(block.layout()->lineCount())));
    }
    // No scroll bars: the last line must be in view from the start.
    QTextCursor end(memo.document());
    end.movePosition(QTextCursor::End);
    QVERIFY2(memo.cursorRect(end).bottom() < memo.viewport()->height(),
             qPrintable(QString("last line ends at %1 of %2")
                            .arg(memo.cursorRect(end).bottom())
                            .arg(memo.viewport()->height())));
  }

  void versionDialogLayoutAndText() {
    TForm3 form3;
    QCOMPARE(form3.windowTitle(), QString("KORVESTA Version 1.2"));
    QCOMPARE(form3.minimumSize(), QSize(379, 206));
    QCOMPARE(form3.maximumSize(), QSize(379, 206));
    QCOMPARE(form3.Panel1->geometry(), QRect(24, 16, 329, 137));
    QCOMPARE(form3.Panel1->frameShadow(), QFrame::Raised);
    QCOMPARE(form3.Image1->geometry(), QRect(24, 24, 32, 32));
    QCOMPARE(form3.Image1->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
             korvesta::KorvestaIcon().convertToFormat(QImage::Format_RGB32));
    QCOMPARE(form3.Label1->text(), QString("KORVESTA"));
    QCOMPARE(form3.Label1->pos(), QPoint(80, 24));
    QCOMPARE(form3.Label1->font().pixelSize(), 37);
    QCOMPARE(form3.Label1->palette().color(QPalette::WindowText), QColor(0, 0, 128));
    QCOMPARE(form3.Label2->text(), QString("Version 1.2"));
    QCOMPARE(form3.Label2->pos(), QPoint(104, 72));
    QCOMPARE(form3.Label2->font().pixelSize(), 21);
    QCOMPARE(form3.Label3->pos(), QPoint(16, 104));
    QCOMPARE(form3.Label3->font().pixelSize(), 16);
    QVERIFY(!form3.Label3->text().isEmpty());
    QVERIFY(!form3.Label3->text().contains('\n'));
    QCOMPARE(form3.BitBtn1->geometry(), QRect(272, 168, 75, 25));
    QVERIFY(form3.BitBtn1->isDefault());
    // Every label shows whole inside the panel.
    for (QLabel* label : {form3.Label1, form3.Label2, form3.Label3}) {
      QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->text()));
      QVERIFY2(form3.Panel1->contentsRect().contains(label->geometry()), qPrintable(label->text()));
    }
  }

  void dialogsAreModalAndClose_data() {
    QTest::addColumn<QString>("menuItem");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("closeBy");
    QTest::addColumn<int>("result");
    for (const auto& [item, dialog] : {std::pair{"N9", "Form2"}, std::pair{"N11", "Form3"}}) {
      QTest::addRow("%s by OK", dialog) << item << dialog << "OK" << int(QDialog::Accepted);
      QTest::addRow("%s by Enter", dialog) << item << dialog << "Enter" << int(QDialog::Accepted);
      QTest::addRow("%s by close box", dialog)
          << item << dialog << "close box" << int(QDialog::Rejected);
    }
  }

  void dialogsAreModalAndClose() {
    QFETCH(QString, menuItem);
    QFETCH(QString, dialog);
    QFETCH(QString, closeBy);
    QFETCH(int, result);
    Window window;
    QVERIFY(QTest::qWaitForWindowExposed(&window.form));
    QVERIFY(!window.form2.isVisible());
    QVERIFY(!window.form3.isVisible());
    bool wasModal = false;
    bool closed = false;
    QString focused;
    QWidget* seen =
        RunModal([&] { Item(window.form, qPrintable(menuItem))->trigger(); },
                 [&](QDialog& shown) {
                   wasModal = shown.isModal();
                   shown.activateWindow();
                   if (!QTest::qWaitForWindowActive(&shown)) return shown.reject();
                   QWidget* focus = shown.focusWidget();
                   focused = focus ? focus->objectName() : "";
                   if (closeBy == "OK") {
                     QTest::mouseClick(shown.findChild<QPushButton*>("BitBtn1"), Qt::LeftButton);
                   } else if (closeBy == "Enter") {
                     QTest::keyClick(focus ? focus : &shown, Qt::Key_Return);
                   } else {
                     shown.close();
                   }
                   closed = !shown.isVisible();
                   // A dialog that failed to close must not hang the test.
                   if (!closed) shown.reject();
                 });
    QVERIFY(seen);
    QCOMPARE(seen->objectName(), dialog);
    QVERIFY(wasModal);
    // The OK button has the focus on opening, so Enter closes at once.
    QCOMPARE(focused, QString("BitBtn1"));
    QVERIFY2(closed, "the dialog stayed open");
    QCOMPARE(static_cast<QDialog*>(seen)->result(), result);
    // Hidden, not destroyed: the same dialog shows next time.
    QCOMPARE(seen->parent(), &window.form);
  }

  void explanationKeepsWhatWasTyped() {
    Window window;
    QVERIFY(QTest::qWaitForWindowExposed(&window.form));
    RunModal([&] { window.form.N9Click(); },
             [&](QDialog&) {
               window.form2.Memo1->moveCursor(QTextCursor::End);
               QTest::keyClicks(window.form2.Memo1, "memo");
               window.form2.BitBtn1->click();
             });
    QString reopened;
    RunModal([&] { window.form.N9Click(); },
             [&](QDialog& shown) {
               reopened = window.form2.Memo1->toPlainText();
               shown.accept();
             });
    QVERIFY2(reopened.endsWith("memo"), qPrintable(reopened.right(40)));
    QVERIFY(reopened.startsWith(kGivenLines[0]));
  }

  // ---- icon ----------------------------------------------------------------------------------

  void iconIsACubeNetWithFourDiscs() {
    const QImage icon = korvesta::KorvestaIcon();
    QCOMPARE(icon.size(), QSize(32, 32));
    QCOMPARE(icon.format(), QImage::Format_Indexed8);
    QCOMPARE(icon.colorCount(), 16);
    auto colour = [](IconColor c) { return korvesta::IconPaletteColor(c).rgb(); };
    QCOMPARE(colour(IconColor::kBlack), qRgb(0, 0, 0));
    QCOMPARE(colour(IconColor::kYellow), qRgb(255, 255, 0));
    QCOMPARE(colour(IconColor::kAqua), qRgb(0, 255, 255));

    // A disc in each corner: white, cyan, blue, red.
    const struct {
      QPoint at;
      QRgb rgb;
    } kCorners[] = {{{4, 4}, qRgb(255, 255, 255)},
                    {{27, 4}, qRgb(0, 255, 255)},
                    {{4, 27}, qRgb(0, 0, 255)},
                    {{27, 27}, qRgb(255, 0, 0)}};
    for (const auto& corner : kCorners) QCOMPARE(icon.pixel(corner.at), corner.rgb);
    // The very corners stay black: the discs are round.
    for (QPoint p : {QPoint(0, 0), QPoint(31, 0), QPoint(0, 31), QPoint(31, 31)}) {
      QCOMPARE(icon.pixel(p), qRgb(0, 0, 0));
    }

    // The net: a column of four squares with arms on the second, on a 3 × 4 grid of 6-pixel
    // squares centred on the icon (left 7, top 4); its cells are yellow, the rest black.
    const char* const kNet[] = {".#.", "###", ".#.", ".#."};
    for (int row = 0; row < 4; ++row) {
      for (int column = 0; column < 3; ++column) {
        const QPoint centre(7 + 6 * column + 3, 4 + 6 * row + 3);
        const QRgb expected = kNet[row][column] == '#' ? qRgb(255, 255, 0) : qRgb(0, 0, 0);
        QVERIFY2(icon.pixel(centre) == expected,
                 qPrintable(QString("cell %1,%2").arg(column).arg(row)));
      }
    }
  }

  void iconIsTheWindowsIcon() {
    Window window;
    QVERIFY(!window.form.windowIcon().isNull());
    QCOMPARE(
        window.form.windowIcon().pixmap(32, 32).toImage().convertToFormat(QImage::Format_RGB32),
        korvesta::KorvestaIcon().convertToFormat(QImage::Format_RGB32));
  }

  // ---- the main window -----------------------------------------------------------------------

  // A newcomer sees where to start rather than a blank field, and reaches every menu by its own
  // Alt letter.
  void firstStartShowsTheWayAndEveryMenuHasAnAltLetter() {
    Window window;
    TForm1& form = window.form;
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QImage empty = form.Image1->grab().toImage();
    QImage blank(empty.size(), empty.format());
    blank.fill(form.Image1->palette().color(QPalette::Window));
    QVERIFY2(empty != blank, "the hint is painted");
    QVERIFY(form.Image1->hint().contains("Ctrl+L"));
    QCOMPARE(form.findChild<QAction*>("ChooseSolid1")->shortcut(),
             QKeySequence(Qt::CTRL | Qt::Key_L));
    QVERIFY(korvesta::testing::AltLettersAreDistinct(*form.menuBar()));
    Item(form, "cube")->trigger();
    // The drawing covers the hint.
    const QImage drawn = form.Image1->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(drawn.copy(form.Image1->picture().rect()), form.Image1->picture());
  }

  void menuFollowsTheNetTypeTable() {
    Window window;
    TForm1& form = window.form;
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const std::vector<MenuGroup> expected = ExpectedMenu();
    const QList<QAction*> bar = form.menuBar()->actions();
    QCOMPARE(bar.size(), qsizetype(expected.size()));
    int code = 0;
    for (std::size_t g = 0; g < expected.size(); ++g) {
      QMenu* menu = bar[g]->menu();
      QVERIFY(menu);
      QCOMPARE(menu->objectName(), QString(expected[g].name));
      QCOMPARE(menu->title(), QString(expected[g].title));
      if (expected[g].entries.empty()) continue;
      const QList<QAction*> actions = menu->actions();
      QCOMPARE(actions.size(), qsizetype(expected[g].entries.size()));
      // Not the file and edit menus, nor the solids, view and help menus.
      const bool drawing = g > 1 && g + 3 < expected.size();
      for (qsizetype i = 0; i < actions.size(); ++i) {
        const MenuEntry& entry = expected[g].entries[static_cast<std::size_t>(i)];
        const QString where = QString("%1 #%2").arg(expected[g].title).arg(i);
        QVERIFY2(actions[i]->isSeparator() == (QString(entry.name) == "-"), qPrintable(where));
        if (actions[i]->isSeparator()) continue;
        QCOMPARE(actions[i]->objectName(), QString(entry.name));
        QCOMPARE(actions[i]->text(), QString(entry.caption));
        if (drawing) {
          // The codes number the drawing items in menu order; a redraw repeats the last. Each
          // item draws, so it reports its size.
          form.state().LastNetType = 255;
          form.SetStatusText("");
          actions[i]->trigger();
          QVERIFY2(form.state().LastNetType == code, qPrintable(where));
          QVERIFY2(form.statusText->text().contains("サイズは"), qPrintable(where));
          ++code;
        }
      }
    }
    QCOMPARE(code, 42);
  }

  void acceleratorsReachTheFileMenu() {
    Window window;
    TForm1& form = window.form;
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    int dialogs = 0;
    form.printDialog = [&](QPrinter&) {
      ++dialogs;
      return false;
    };
    Item(form, "cube")->trigger();
    QMenu* file = form.findChild<QMenu*>("File1");
    QCOMPARE(QKeySequence::mnemonic(file->title()), QKeySequence(Qt::ALT | Qt::Key_F));

    QTest::keyClick(&form, Qt::Key_F, Qt::AltModifier);
    QTRY_VERIFY(file->isVisible());
    QTest::keyClick(file, Qt::Key_P);
    QCOMPARE(dialogs, 1);

    QTest::keyClick(&form, Qt::Key_F, Qt::AltModifier);
    QTRY_VERIFY(file->isVisible());
    QTest::keyClick(file, Qt::Key_X);
    QTRY_VERIFY(!form.isVisible());
  }

  void tabVisitsTheSidePanelInOrder_data() {
    QTest::addColumn<bool>("printer");
    QTest::addColumn<QStringList>("visited");
    // Of the two radio buttons, Tab stops only at the one picked; the arrow keys move between.
    QTest::newRow("画面 checked") << false
                                  << QStringList{"RadioButton1", "CheckBox1", "Button1", "Edit1"};
    QTest::newRow("プリンタ checked")
        << true << QStringList{"RadioButton2", "CheckBox1", "Button1", "Edit1"};
  }

  void tabVisitsTheSidePanelInOrder() {
    QFETCH(bool, printer);
    QFETCH(QStringList, visited);
    Window window;
    TForm1& form = window.form;
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QStringList chain;
    for (QWidget* w = form.Edit1; chain.size() < 5; w = w->nextInFocusChain()) {
      if (w->focusPolicy() & Qt::TabFocus) chain << w->objectName();
    }
    QCOMPARE(chain, (QStringList{"Edit1", "RadioButton1", "RadioButton2", "CheckBox1", "Button1"}));

    // Picked with the mouse, as the user does: the picked button becomes the group's tab stop.
    QRadioButton* picked = printer ? form.RadioButton2 : form.RadioButton1;
    QTest::mouseClick(picked, Qt::LeftButton);
    QVERIFY(picked->isChecked());
    form.Edit1->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), form.Edit1);
    QStringList tabbed;
    for (int i = 0; i < visited.size(); ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      tabbed << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(tabbed, visited);
  }

  void sidePanelShowsEverythingWhole() {
    Window window;
    TForm1& form = window.form;
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.Image1->size(), QSize(530, 405));
    QCOMPARE(form.Panel1->width(), 112);
    const QRect inside = form.Panel1->contentsRect();
    for (QLabel* label : std::initializer_list<QLabel*>{form.Label1, form.Label2, form.Label3}) {
      const int needed =
          label->wordWrap() ? label->heightForWidth(label->width()) : label->sizeHint().height();
      QVERIFY2(needed <= label->height(), qPrintable(QString("%1 needs %2 of %3")
                                                         .arg(label->objectName())
                                                         .arg(needed)
                                                         .arg(label->height())));
      if (!label->wordWrap()) QVERIFY(label->sizeHint().width() <= label->width());
      QVERIFY(inside.contains(label->geometry()));
    }
    // Japanese lines: none starts with 。 or 、, and none of a line's last few characters is left
    // alone on the line below (「い。」).
    for (const korvesta::WrappedLabel* label : {form.Label1, form.Label2}) {
      const QStringList lines = label->Lines();
      QCOMPARE(lines.join(""), label->text());
      QVERIFY2(lines.size() > 1 && lines.back().size() >= 4, qPrintable(lines.join('|')));
      for (const QString& line : lines) {
        QVERIFY2(!line.startsWith(u'。') && !line.startsWith(u'、'), qPrintable(lines.join('|')));
      }
    }
    // Labels and controls do not overlap one another.
    const QList<QWidget*> controls = {form.Label1,       form.Label3,       form.Edit1,
                                      form.RadioButton1, form.RadioButton2, form.Label2,
                                      form.CheckBox1,    form.Button1};
    for (int i = 0; i + 1 < controls.size(); ++i) {
      QVERIFY2(controls[i]->geometry().bottom() < controls[i + 1]->geometry().top(),
               qPrintable(controls[i]->objectName()));
    }
    // Captions fit in what the panel shows of their controls (the radio buttons run past it); a
    // push button's own size hint has a floor of the style's, so its text is measured instead.
    for (QAbstractButton* button : std::initializer_list<QAbstractButton*>{
             form.RadioButton1, form.RadioButton2, form.CheckBox1, form.Button1}) {
      const int visible = std::min(button->width(), inside.right() + 1 - button->x());
      const int needed = button == form.Button1
                             ? button->fontMetrics().horizontalAdvance(button->text()) +
                                   2 * button->style()->pixelMetric(QStyle::PM_ButtonMargin)
                             : button->sizeHint().width();
      QVERIFY2(
          needed <= visible,
          qPrintable(QString("%1 needs %2 of %3").arg(button->text()).arg(needed).arg(visible)));
    }
  }

  void japaneseHasGlyphsEverywhere() {
    Window window;
    TForm1& form = window.form;
    QString missing;
    for (const QMenu* menu : form.findChildren<QMenu*>()) {
      QVERIFY2(HasAllGlyphs(*menu, menu->title(), &missing), qPrintable(missing));
      for (const QAction* action : menu->actions()) {
        QVERIFY2(HasAllGlyphs(*menu, action->text(), &missing), qPrintable(missing));
      }
    }
    for (const QLabel* label : form.findChildren<QLabel*>()) {
      QVERIFY2(HasAllGlyphs(*label, label->text(), &missing), qPrintable(missing));
    }
    for (const QAbstractButton* button : form.findChildren<QAbstractButton*>()) {
      QVERIFY2(HasAllGlyphs(*button, button->text(), &missing), qPrintable(missing));
    }
    QVERIFY2(HasAllGlyphs(*form.Edit1, form.Edit1->text(), &missing), qPrintable(missing));
    QVERIFY2(HasAllGlyphs(*window.form2.Memo1, window.form2.Memo1->toPlainText(), &missing),
             qPrintable(missing));
    QVERIFY2(HasAllGlyphs(*window.form3.Label3, window.form3.Label3->text(), &missing),
             qPrintable(missing));
  }

  void imageFollowsTheWindowSize_data() {
    QTest::addColumn<QSize>("change");
    QTest::newRow("larger") << QSize(100, 50);
    QTest::newRow("narrower") << QSize(-100, 0);
  }

  void imageFollowsTheWindowSize() {
    QFETCH(QSize, change);
    Window window;
    TForm1& form = window.form;
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    Item(form, "cube")->trigger();
    QCOMPARE(form.Image1->picture().size(), QSize(530, 405));
    form.resize(form.size() + change);
    // The side panel and the status bar keep their size; the image takes the change.
    const QSize expected = QSize(530, 405) + change;
    QTRY_COMPARE(form.Image1->size(), expected);
    Item(form, "cube")->trigger();
    QCOMPARE(form.Image1->picture().size(), expected);
    QCOMPARE(form.ImageWidth(), expected.width());
    QCOMPARE(form.ImageHeight(), expected.height());
  }

  // The keys of the everyday commands, shown in the menus beside their captions.
  void shortcutsReachTheCommands_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QKeySequence>("keys");
    QTest::newRow("print") << "Print1" << QKeySequence(Qt::CTRL | Qt::Key_P);
    QTest::newRow("save") << "SaveAs1" << QKeySequence(Qt::CTRL | Qt::Key_S);
    QTest::newRow("kit") << "Kit1" << QKeySequence(Qt::CTRL | Qt::Key_K);
    QTest::newRow("redraw") << "Redraw1" << QKeySequence(Qt::Key_F5);
    QTest::newRow("quit") << "Exit1" << QKeySequence(Qt::CTRL | Qt::Key_Q);
  }

  void shortcutsReachTheCommands() {
    QFETCH(QString, action);
    QFETCH(QKeySequence, keys);
    Window window;
    TForm1& form = window.form;
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QAction* command = form.findChild<QAction*>(action);
    QVERIFY(command);
    QCOMPARE(command->shortcut(), keys);
    Item(form, "cube")->trigger();
    int triggered = 0;
    connect(command, &QAction::triggered, this, [&] { ++triggered; });
    form.printDialog = [](QPrinter&) { return false; };
    form.askSavePath = [](const korvesta::SaveRequest&) { return QString(); };
    form.runKitDialog = [](korvesta::KitDialog&) {};
    QTest::keySequence(&form, keys);
    QCOMPARE(triggered, 1);
  }

  // F5 redraws like "再描画": the last item with the panel's settings of the moment.
  void f5Redraws() {
    Window window;
    TForm1& form = window.form;
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    Item(form, "octa")->trigger();
    form.Edit1->setText("50");
    QTest::keyClick(&form, Qt::Key_F5);
    QCOMPARE(form.statusText->text(), QString("正八面体(The octahedron)です。サイズは50です"));
  }

  // However small the window is made, the side panel stays whole and the picture stays inside
  // the image panel's bevel.
  void sidePanelStaysWholeAndThePictureInsideItsFrame_data() {
    QTest::addColumn<QSize>("size");
    QTest::newRow("nothing") << QSize(0, 0);
    QTest::newRow("narrow") << QSize(200, 300);
    QTest::newRow("opening") << QSize(644, 446);
    QTest::newRow("odd and large") << QSize(901, 677);
  }

  void sidePanelStaysWholeAndThePictureInsideItsFrame() {
    QFETCH(QSize, size);
    Window window;
    TForm1& form = window.form;
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.resize(size);
    QApplication::processEvents();
    QVERIFY(form.width() >= form.minimumWidth() && form.height() >= form.minimumHeight());
    QCOMPARE(form.Panel1->width(), 112);
    QVERIFY2(form.Panel1->height() >= 407, qPrintable(QString::number(form.Panel1->height())));
    const QRect central = form.centralWidget()->rect();
    QVERIFY(central.contains(form.Panel1->geometry()));
    // Every control shows whole from top to bottom (the radio buttons and the check box are a
    // pixel wider than the panel by design, their captions short enough to show whole).
    for (const QWidget* child : form.Panel1->findChildren<QWidget*>()) {
      QVERIFY2(child->geometry().top() >= 0 && child->geometry().bottom() < form.Panel1->height(),
               qPrintable(child->objectName()));
    }
    QVERIFY(form.Panel2->contentsRect().contains(form.Image1->geometry()));
    QVERIFY(form.Panel2->geometry().bottom() < form.StatusBar1->mapTo(&form, QPoint(0, 0)).y());
    if (form.Image1->width() == 0) return;
    // The picture's last row and column are its own, and the bevel shows below and right of them.
    Item(form, "cube")->trigger();
    const QImage shown = form.Panel2->grab().toImage();
    const QRect image = form.Image1->geometry();
    const QColor bevel = shown.pixelColor(image.right() + 1, image.center().y());
    QCOMPARE(shown.pixelColor(image.center().x(), image.bottom() + 1), bevel);
    QVERIFY(bevel != QColor(Qt::white) && bevel != QColor(Qt::black));
  }
};

int main(int argc, char** argv) {
  // Headless by default: CI has no display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  korvesta::InstallFontSubstitutes();
  QApplication::setFont(korvesta::ProgramFont(12));
  ShellTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "shell_test.moc"
