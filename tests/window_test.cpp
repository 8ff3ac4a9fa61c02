// The main window driven offscreen: start-up state, drawing from the menu, redraw, errors.
#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QtTest>
#include <optional>

#include "app/form1.h"
#include "app/kit_dialog.h"
#include "app/solid_view.h"
#include "tests/private_settings.h"

using korvesta::TForm1;

class WindowTest : public QObject {
  Q_OBJECT

  std::optional<korvesta::testing::PrivateSettings> settings_;

 private:
  static QAction* Item(TForm1& form, const char* name) { return form.findChild<QAction*>(name); }

 private slots:
  void init() { settings_.emplace(); }
  void cleanup() { settings_.reset(); }

  void startsWithTheDefaults() {
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.windowTitle(), QString("準正多面体の展開図"));
    QCOMPARE(form.Edit1->text(), QString("標準"));
    QVERIFY(form.RadioButton1->isChecked());
    QVERIFY(!form.RadioButton2->isChecked());
    QVERIFY(!form.CheckBox1->isChecked());
    QVERIFY(form.statusText->text().isEmpty());
    QVERIFY(form.Image1->picture().isNull());
    QCOMPARE(form.state().LastNetType, 0);
    // The image fills the left panel: 530 × 405 in the window of its start-up size.
    QCOMPARE(form.Image1->size(), QSize(530, 405));
  }

  void menuItemDrawsAndReports() {
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    Item(form, "cube")->trigger();
    QCOMPARE(form.statusText->text(), QString("立方体(The hexahedron(cube))です。サイズは115です"));
    QCOMPARE(form.state().LastNetType, 1);
    const QImage& picture = form.Image1->picture();
    QCOMPARE(picture.size(), QSize(530, 405));
    // The first face runs from (143, 28) to (258, 143): black edge, white inside.
    QCOMPARE(picture.pixelColor(200, 28), QColor(Qt::black));
    QCOMPARE(picture.pixelColor(200, 86), QColor(Qt::white));
  }

  void redrawBeforeAnyDrawingDrawsTheTetrahedron() {
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    QCOMPARE(form.statusText->text(), QString("正四面体(The tetrahedron)です。サイズは183です"));
  }

  void redrawUsesTheSizeTextOfTheMoment() {
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    Item(form, "octa")->trigger();
    form.Edit1->setText("50");
    form.Button1Click();
    QCOMPARE(form.statusText->text(), QString("正八面体(The octahedron)です。サイズは50です"));
  }

  void enterInTheSizeBoxRedrawsTheLastItem() {
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.Edit1->setText("50");
    QTest::keyClick(form.Edit1, Qt::Key_Return);
    // Nothing was drawn yet, so there is nothing to redraw.
    QVERIFY(form.statusText->text().isEmpty());
    QVERIFY(form.Image1->picture().isNull());
    Item(form, "octa")->trigger();
    QCOMPARE(form.statusText->text(), QString("正八面体(The octahedron)です。サイズは50です"));
    form.Edit1->setText("60");
    QTest::keyClick(form.Edit1, Qt::Key_Return);
    QCOMPARE(form.statusText->text(), QString("正八面体(The octahedron)です。サイズは60です"));
    form.Edit1->setText("70");
    QTest::keyClick(form.Edit1, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(form.statusText->text(), QString("正八面体(The octahedron)です。サイズは70です"));
  }

  void cancelledPrintDialogDrawsNothingButRedrawRepeatsTheItem() {
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    int dialogs = 0;
    form.printDialog = [&](QPrinter&) {
      ++dialogs;
      return false;
    };
    form.RadioButton2->setChecked(true);
    Item(form, "octa")->trigger();
    QCOMPARE(dialogs, 1);
    QVERIFY(form.statusText->text().isEmpty());
    QVERIFY(form.Image1->picture().isNull());
    QCOMPARE(form.state().LastNetType, 2);
    form.RadioButton1->setChecked(true);
    form.Button1Click();
    QCOMPARE(form.statusText->text(), QString("正八面体(The octahedron)です。サイズは132です"));
  }

  // The longest status line, the normalised great rhombicosidodecahedron's, on a narrow window:
  // the window keeps its width and can still shrink; the line is cut short, whole in the tool tip.
  void longStatusLineNeverWidensTheWindow() {
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.resize(400, form.height());
    QTRY_COMPARE(form.width(), 400);
    form.CheckBox1->setChecked(true);
    Item(form, "N46101")->trigger();
    QApplication::processEvents();
    const QString status = form.statusText->text();
    QVERIFY2(
        status.startsWith("大菱形二十面十二面体(The rhombitruncated icosidodecahedron)です。") &&
            status.endsWith("です"),
        qPrintable(status));
    QCOMPARE(form.statusText->toolTip(), status);
    // Wider than the bar: the line shown is cut short and fits.
    const QFontMetrics metrics = form.statusText->fontMetrics();
    QVERIFY(metrics.horizontalAdvance(status) > form.statusText->width());
    const QString shown = form.statusText->ShownText();
    QVERIFY2(shown.endsWith(QChar(0x2026)) && status.startsWith(shown.chopped(1)),
             qPrintable(shown));
    QVERIFY(metrics.horizontalAdvance(shown) <= form.statusText->contentsRect().width());
    QCOMPARE(form.width(), 400);
    QVERIFY2(form.minimumSizeHint().width() <= 400,
             qPrintable(QString::number(form.minimumSizeHint().width())));
    form.resize(300, form.height());
    QTRY_COMPARE(form.width(), 300);
  }

  // A typed size the drawing cannot take is drawn at the standard size, and the status line says
  // why; one it takes is not remarked on.
  void refusedSizeIsSaid_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("remark");
    QTest::newRow("too large") << "1500"
                               << "（1500 は大きすぎるので、標準の %1 で描きました）";
    QTest::newRow("too small") << "0.5"
                               << "（0.5 は小さすぎるので、標準の %1 で描きました）";
    QTest::newRow("taken") << "40"
                           << "";
    QTest::newRow("standard") << "標準"
                              << "";
  }

  void refusedSizeIsSaid() {
    QFETCH(QString, text);
    QFETCH(QString, remark);
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.Edit1->setText("標準");
    Item(form, "cube")->trigger();
    const QString standardLine = form.statusText->text();
    const QString standard = standardLine.mid(standardLine.lastIndexOf("は") + 1).chopped(2);
    form.Edit1->setText(text);
    Item(form, "cube")->trigger();
    const QString expected = text == "40" ? "立方体(The hexahedron(cube))です。サイズは40です"
                                          : standardLine + remark.arg(standard);
    QCOMPARE(form.statusText->text(), expected);
  }

  // When a resize ends the picture is drawn again at its new size, as F5 would; never on the
  // printer target, where a redraw prints.
  void resizeRefitsThePicture() {
    TForm1 form;
    form.refitDelayMs = 0;
    form.resize(700, 500);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    Item(form, "cube")->trigger();
    const QSize before = form.Image1->picture().size();
    form.resize(900, 650);
    QTRY_COMPARE(form.Image1->picture().size(), form.Image1->size());
    QVERIFY(form.Image1->picture().size() != before);
    QCOMPARE(form.subject(), korvesta::Subject::Item(1));
    form.DrawSolid("snub-cube");
    form.resize(800, 600);
    QTRY_COMPARE(form.Image1->picture().size(), form.Image1->size());
    QCOMPARE(form.subject(), korvesta::Subject::Solid("snub-cube"));

    int dialogs = 0;
    form.printDialog = [&](QPrinter&) { return ++dialogs, false; };
    form.RadioButton2->setChecked(true);
    const QSize printed = form.Image1->picture().size();
    form.resize(700, 500);
    QTest::qWait(20);
    QCOMPARE(dialogs, 0);
    QCOMPARE(form.Image1->picture().size(), printed);
  }

  void badSizeTextShowsTheErrorAndKeepsTheStatus() {
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QStringList shown;
    form.showException = [&](const QString& message) { shown << message; };
    Item(form, "tetra")->trigger();
    const QString before = form.statusText->text();
    const QImage tetrahedron = form.Image1->picture();
    form.Edit1->setText("abc");
    Item(form, "cube")->trigger();
    QCOMPARE(shown,
             QStringList{"'abc' は浮動小数点数ではありません\n"
                         "サイズには 120 のようにピクセル数を入れるか、「標準」のままにしてく"
                         "ださい。"});
    QCOMPARE(form.statusText->text(), before);
    // The picture, and all that follows it, still show the tetrahedron: what the status line says.
    QCOMPARE(form.Image1->picture(), tetrahedron);
    QCOMPARE(form.subject(), korvesta::Subject::Item(0));
    QVERIFY(form.SaveAs1->isEnabled());
    // The window goes on working.
    form.Edit1->setText("40");
    form.Button1Click();
    QCOMPARE(form.statusText->text(), QString("立方体(The hexahedron(cube))です。サイズは40です"));
    QCOMPARE(form.subject(), korvesta::Subject::Item(1));
    QVERIFY(form.Image1->picture() != tetrahedron);
  }

  // A cancelled print dialog leaves the picture and "名前を付けて保存" with the drawing on the
  // screen, while the kit dialog and the solid view follow the item the user picked: Ctrl+K right
  // after the cancel makes a kit of it.
  void cancelledPrintDialogKeepsThePictureAndThePick() {
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    Item(form, "tetra")->trigger();
    const QImage tetrahedron = form.Image1->picture();
    Item(form, "Solid1")->trigger();
    auto* view = form.findChild<korvesta::SolidView*>("SolidView");
    QVERIFY(view);
    QCOMPARE(view->picture->frame.faces.size(), size_t(4));
    form.printDialog = [](QPrinter&) { return false; };
    form.RadioButton2->setChecked(true);
    Item(form, "cube")->trigger();
    QCOMPARE(form.state().LastNetType, 1);
    QCOMPARE(form.subject(), korvesta::Subject::Item(0));
    QCOMPARE(form.Image1->picture(), tetrahedron);
    QCOMPARE(view->picture->frame.faces.size(), size_t(6));
    QString kitTitle;
    form.runKitDialog = [&](korvesta::KitDialog& dialog) { kitTitle = dialog.windowTitle(); };
    form.Kit1->trigger();
    QVERIFY2(kitTitle.startsWith("立方体"), qPrintable(kitTitle));
    // A redraw on the screen repeats the cube, and the picture follows it.
    form.RadioButton1->setChecked(true);
    form.Button1Click();
    QCOMPARE(form.subject(), korvesta::Subject::Item(1));
    QVERIFY(form.Image1->picture() != tetrahedron);
  }
};

int main(int argc, char** argv) {
  // Headless by default: CI has no display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  korvesta::InstallFontSubstitutes();
  WindowTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "window_test.moc"
