// The window under stress, offscreen: printers that fail, long drawings cancelled, tiny windows.
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QProgressDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <cstdint>
#include <optional>

#include "app/form1.h"
#include "app/progress.h"
#include "items/menu.h"
#include "tests/private_settings.h"
#include "tests/progress_fixtures.h"

using korvesta::DrawingProgress;
using korvesta::TForm1;

namespace {

using korvesta::testing::CancelPresser;
using korvesta::testing::SteppingClock;

int BlackPixels(const QImage& image, const QRect& area) {
  int black = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) black += image.pixelColor(x, y) == Qt::black;
  }
  return black;
}

}  // namespace

class RobustnessTest : public QObject {
  Q_OBJECT

  std::optional<korvesta::testing::PrivateSettings> settings_;

 private slots:
  void init() { settings_.emplace(); }
  void cleanup() { settings_.reset(); }

  void progressDialogAppearsOnlyForLongDrawings_data() {
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("polls");
    QTest::addColumn<bool>("shown");
    QTest::newRow("quick drawing") << 1 << 400 << false;
    QTest::newRow("just under half a second") << 10 << 50 << false;
    QTest::newRow("half a second") << 10 << 51 << true;
    QTest::newRow("long drawing") << 100 << 20 << true;
  }

  void progressDialogAppearsOnlyForLongDrawings() {
    QFETCH(int, step);
    QFETCH(int, polls);
    QFETCH(bool, shown);
    QWidget window;
    DrawingProgress progress(&window, SteppingClock{step});
    for (int i = 0; i < polls; ++i) QVERIFY(!progress.CancelRequested());
    QCOMPARE(progress.dialog() != nullptr, shown);
    if (!shown) return;
    QVERIFY(progress.dialog()->isVisible());
    QCOMPARE(progress.dialog()->windowModality(), Qt::ApplicationModal);
    // Cancel is seen at the next poll that handles events, and the answer stays yes.
    progress.dialog()->cancel();
    bool cancelled = false;
    for (int i = 0; i < 10 && !cancelled; ++i) cancelled = progress.CancelRequested();
    QVERIFY(cancelled);
    QVERIFY(progress.CancelRequested());
  }

  void unwritablePdfShowsTheErrorAndTheNextDrawingWorks() {
    QTemporaryDir dir;
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QStringList shown;
    form.showException = [&](const QString& message) { shown << message; };
    form.printDialog = [](QPrinter&) { return true; };
    form.findChild<QAction*>("tetra")->trigger();
    const QString before = form.statusText->text();
    const QImage picture = form.Image1->picture();

    const QString unwritable = dir.filePath("no-such-dir/net.pdf");
    form.printer().device().setOutputFormat(QPrinter::PdfFormat);
    form.printer().device().setOutputFileName(unwritable);
    form.RadioButton2->setChecked(true);
    form.findChild<QAction*>("cube")->trigger();
    QCOMPARE(shown.size(), 1);
    QVERIFY2(shown[0].contains(unwritable) && shown[0].contains("書き込めません"),
             qPrintable(shown[0]));
    QCOMPARE(form.statusText->text(), before);
    QCOMPARE(form.Image1->picture(), picture);

    // The same printer with a writable file, then the screen: both work.
    const QString writable = dir.filePath("net.pdf");
    form.printer().device().setOutputFileName(writable);
    form.Button1Click();
    QCOMPARE(shown.size(), 1);
    QVERIFY(form.statusText->text().startsWith("立方体(The hexahedron(cube))です。サイズは"));
    QFile pdf(writable);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    QVERIFY(pdf.read(4) == "%PDF");
    form.RadioButton1->setChecked(true);
    form.Button1Click();
    QCOMPARE(form.statusText->text(), QString("立方体(The hexahedron(cube))です。サイズは115です"));
  }

  void cancelOnTheScreenKeepsWhatIsDrawn() {
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.progressClock = SteppingClock{100};
    auto* presser = new CancelPresser(&form);
    form.Edit1->setText("5");
    form.findChild<QAction*>("cube")->trigger();
    QVERIFY(presser->pressed);
    QVERIFY(presser->modal);
    // The status line says what was asked for, and that it was cut short.
    QCOMPARE(form.statusText->text(),
             QString("立方体(The hexahedron(cube))です。サイズは5です（描画を中止しました）"));
    // Columns are drawn left to right: the first ones are there, the last ones never came.
    const QImage& picture = form.Image1->picture();
    QVERIFY(BlackPixels(picture, {2, 2, 40, 100}) > 0);
    QCOMPARE(BlackPixels(picture, {400, 2, 120, 390}), 0);
    // The window goes on: a quick drawing afterwards runs to its end.
    form.progressClock = SteppingClock{0};
    form.Edit1->setText("標準");
    form.Button1Click();
    QCOMPARE(form.statusText->text(), QString("立方体(The hexahedron(cube))です。サイズは115です"));
  }

  void cancelOnThePrinterPrintsNothing() {
    QTemporaryDir dir;
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.printDialog = [](QPrinter&) { return true; };
    QStringList shown;
    form.showException = [&](const QString& message) { shown << message; };
    form.progressClock = SteppingClock{100};
    auto* presser = new CancelPresser(&form);
    const QString path = dir.filePath("cancelled.pdf");
    form.printer().device().setOutputFormat(QPrinter::PdfFormat);
    form.printer().device().setOutputFileName(path);
    form.RadioButton2->setChecked(true);
    form.Edit1->setText("5");
    form.findChild<QAction*>("cube")->trigger();
    QVERIFY(presser->pressed);
    QVERIFY(shown.isEmpty());
    QCOMPARE(form.statusText->text(),
             QString("立方体(The hexahedron(cube))です。サイズは5です（描画を中止しました）"));
    QVERIFY(!QFile::exists(path));
    QVERIFY(form.Image1->picture().isNull());
  }

  void windowShrunkToNothingDrawsNothing() {
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QStringList shown;
    form.showException = [&](const QString& message) { shown << message; };
    form.findChild<QAction*>("tetra")->trigger();
    QVERIFY(form.Print1->isEnabled());
    form.resize(0, 0);
    QApplication::processEvents();
    QCOMPARE(form.Image1->width(), 0);
    for (const korvesta::MenuEntry& entry : korvesta::Menu()) {
      form.statusText->clear();
      form.findChild<QAction*>(QString::fromUtf8(entry.name.data(), entry.name.size()))->trigger();
      QVERIFY2(form.statusText->text().endsWith("サイズは0です"),
               qPrintable(form.statusText->text()));
    }
    QVERIFY(shown.isEmpty());
    // No picture left to copy.
    QVERIFY(!form.Print1->isEnabled());
    form.resize(644, 446);
    QApplication::processEvents();
    form.findChild<QAction*>("tetra")->trigger();
    QVERIFY(form.statusText->text().startsWith("正四面体"));
    QCOMPARE(form.Image1->picture().size(), form.Image1->size());
    QVERIFY(form.Print1->isEnabled());
  }
};

int main(int argc, char** argv) {
  // Headless by default: CI has no display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  korvesta::InstallFontSubstitutes();
  RobustnessTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "robustness_test.moc"
