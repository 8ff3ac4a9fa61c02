// Both printing paths through the system's print spooler: a CUPS queue whose cups-pdf backend
// writes each job as a PDF file. tools/test.sh starts cupsd and names the queue and its folder.
#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QtTest>
#include <optional>

#include "app/form1.h"
#include "app/kit_dialog.h"
#include "app/qt_printer.h"
#include "items/menu.h"
#include "render/outputs.h"
#include "tests/kit/kit_pieces.h"
#include "tests/line_match.h"
#include "tests/private_settings.h"

using korvesta::TForm1;
using korvesta::testing::LineMatch;
using korvesta::testing::MatchLines;
using korvesta::testing::RenderPdfPage;

namespace {

// A4 in PostScript points.
constexpr double kA4Short = 595.276;
constexpr double kA4Long = 841.89;
constexpr int kDpi = 144;  // the 10 pt margins are whole pixels
constexpr int kLandscapeTurn = 90;

QString Run(const QString& program, const QStringList& arguments) {
  const QString path =
      QStandardPaths::findExecutable(program, {"/usr/sbin", "/usr/bin", "/sbin", "/bin"});
  QProcess process;
  process.start(path.isEmpty() ? program : path, arguments);
  process.waitForFinished(60000);
  return QString::fromLocal8Bit(process.readAllStandardOutput() + process.readAllStandardError());
}

struct PageInfo {
  double width = 0;  // as shown, after the page's rotation
  double height = 0;
};

PageInfo ReadPageInfo(const QString& pdf) {
  const QString info = Run("pdfinfo", {pdf});
  const auto size = QRegularExpression(R"(Page size:\s+([\d.]+) x ([\d.]+) pts)").match(info);
  const auto rotation = QRegularExpression(R"(Page rot:\s+(\d+))").match(info);
  PageInfo page{size.captured(1).toDouble(), size.captured(2).toDouble()};
  if (rotation.captured(1).toInt() % 180 == 90) std::swap(page.width, page.height);
  return page;
}

}  // namespace

class PrintSystemTest : public QObject {
  Q_OBJECT

  std::optional<korvesta::testing::PrivateSettings> settings_;

 private:
  QString queue_ = qEnvironmentVariable("KORVESTA_PRINT_QUEUE");
  QDir out_{qEnvironmentVariable("KORVESTA_PRINT_OUT")};

  struct Window {
    TForm1 form;
    QStringList errors;
    explicit Window(const QString& queue) {
      form.show();
      form.showException = [this](const QString& message) { errors << message; };
      // The user picks the queue and A4 in the print dialog and confirms.
      form.printDialog = [queue](QPrinter& printer) {
        printer.setPrinterName(queue);
        printer.setPageSize(QPageSize(QPageSize::A4));
        // The queue's lower resolution keeps the pages small enough to compare pixel by pixel.
        printer.setResolution(kDpi);
        return true;
      };
    }
  };

  QStringList Outputs() const { return out_.entryList({"*.pdf"}, QDir::Files, QDir::Name); }

  // Waits until the queue has no job left, then returns the PDFs that were not there before.
  QStringList NewOutputs(const QStringList& before) const {
    QElapsedTimer clock;
    clock.start();
    while (!Run("lpstat", {"-o", queue_}).trimmed().isEmpty() && clock.elapsed() < 60000) {
      QTest::qWait(200);
    }
    QStringList added;
    for (const QString& name : Outputs()) {
      if (!before.contains(name)) added << out_.filePath(name);
    }
    return added;
  }

  // The sheet as printed against the expected picture of the page's printable area. The sheet is
  // A4 portrait either way: a landscape page comes out turned onto it, its top to the sheet's
  // left (CUPS's "landscape", a quarter turn counter-clockwise), so the sheet is turned back.
  static void CheckPage(const QString& pdf, const QPrinter& printer, bool landscape,
                        const QImage& expected) {
    const PageInfo sheet = ReadPageInfo(pdf);
    QVERIFY2(qAbs(sheet.width - kA4Short) < 2 && qAbs(sheet.height - kA4Long) < 2,
             qPrintable(QString("sheet %1 x %2 pt").arg(sheet.width).arg(sheet.height)));
    QImage raster = RenderPdfPage(pdf, printer.resolution());
    QVERIFY(!raster.isNull());
    if (landscape) raster = raster.transformed(QTransform().rotate(kLandscapeTurn));
    const QPoint origin = printer.pageLayout().paintRectPixels(printer.resolution()).topLeft();
    const LineMatch match = MatchLines(raster, expected, 2, origin.x(), origin.y());
    QVERIFY2(match.missing == 0 && match.extra == 0 && match.darkExpected > 1000,
             qPrintable(match.Describe()));
  }

 private slots:
  void init() { settings_.emplace(); }
  void cleanup() { settings_.reset(); }

  void initTestCase() {
    if (queue_.isEmpty()) {
      const QString reason = qEnvironmentVariable("KORVESTA_PRINT_SKIP",
                                                  "no CUPS queue was set up (tools/test.sh does)");
      QSKIP(qPrintable("\n\n*** THE PRINT SYSTEM WAS NOT TESTED: " + reason + " ***\n"));
    }
    QVERIFY2(out_.exists(), qPrintable(out_.path()));
  }

  // The printer target: the net drawn on an A4 landscape page, as the renderer draws that page.
  void printerTargetPrintsALandscapePage() {
    Window window(queue_);
    const QStringList before = Outputs();
    window.form.RadioButton2->setChecked(true);
    window.form.findChild<QAction*>("cube")->trigger();
    QCOMPARE(window.errors, QStringList());
    const QStringList printed = NewOutputs(before);
    QCOMPARE(printed.size(), 1);
    const QPrinter& printer = window.form.printer().device();
    korvesta::RenderRequest request;
    request.item = korvesta::FindItem(1);
    request.printer = true;
    request.width = printer.width();
    request.height = printer.height();
    QVERIFY(request.width > request.height);
    QTemporaryDir dir;
    const std::string reference = dir.filePath("page.png").toStdString();
    QVERIFY(korvesta::RenderToFile(request, korvesta::FileFormat::kPng, reference).ok);
    CheckPage(printed[0], printer, true, QImage(QString::fromStdString(reference)));
  }

  // The hard copy: the window's picture enlarged by a whole number on an A4 portrait page.
  void hardCopyPrintsAPortraitPage() {
    Window window(queue_);
    window.form.findChild<QAction*>("cube")->trigger();
    const QImage picture = window.form.Image1->picture();
    const QStringList before = Outputs();
    window.form.Print1->trigger();
    QCOMPARE(window.errors, QStringList());
    const QStringList printed = NewOutputs(before);
    QCOMPARE(printed.size(), 1);
    const QPrinter& printer = window.form.printer().device();
    const int scale =
        std::min(printer.width() / picture.width(), printer.height() / picture.height());
    QVERIFY(scale >= 2);
    CheckPage(
        printed[0], printer, false,
        picture.scaled(picture.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation));
  }

  // A queue that is stopped or rejects jobs: the error box, nothing printed or left waiting;
  // once the queue is back, the next job prints.
  void failingQueueGivesTheErrorBoxAndTheNextJobWorks_data() {
    QTest::addColumn<QString>("breakQueue");
    QTest::addColumn<QString>("mendQueue");
    QTest::addColumn<QString>("message");
    QTest::newRow("stopped") << "cupsdisable"
                             << "cupsenable"
                             << "は停止しています";
    QTest::newRow("rejecting") << "cupsreject"
                               << "cupsaccept"
                               << "は印刷ジョブを受け付けていません";
  }
  void failingQueueGivesTheErrorBoxAndTheNextJobWorks() {
    QFETCH(QString, breakQueue);
    QFETCH(QString, mendQueue);
    QFETCH(QString, message);
    Window window(queue_);
    window.form.RadioButton2->setChecked(true);
    const QStringList before = Outputs();
    Run(breakQueue, {queue_});
    window.form.findChild<QAction*>("octa")->trigger();
    Run(mendQueue, {queue_});
    QCOMPARE(window.errors.size(), 1);
    QVERIFY2(window.errors[0].contains(queue_ + " " + message), qPrintable(window.errors[0]));
    QCOMPARE(NewOutputs(before), QStringList());
    window.errors.clear();
    window.form.findChild<QAction*>("octa")->trigger();
    QCOMPARE(window.errors, QStringList());
    QCOMPARE(NewOutputs(before).size(), 1);
  }

  // A kit of two pages: one job with both, each page the kit's A4 sheet.
  void kitPrintsEveryPageAsOneJob() {
    korvesta::KitDialog dialog(korvesta::Subject::Item(1));  // the cube
    QStringList errors;
    dialog.showMessage = [&](const QString& text) { errors << text; };
    dialog.printDialog = [this](QPrinter& printer) {
      printer.setPrinterName(queue_);
      printer.setResolution(kDpi);
      return true;
    };
    dialog.EdgeBox->setValue(40);
    dialog.CopiesBox->setValue(3);  // two crosses to a page
    QCOMPARE(dialog.CurrentKit()->sheets.size(), std::size_t(2));
    const QStringList before = Outputs();
    dialog.PrintClick();
    QCOMPARE(errors, QStringList());
    const QStringList printed = NewOutputs(before);
    QCOMPARE(printed.size(), 1);
    QVERIFY2(Run("pdfinfo", {printed[0]}).contains(QRegularExpression(R"(Pages:\s+2\b)")),
             qPrintable(Run("pdfinfo", {printed[0]})));
    const PageInfo sheet = ReadPageInfo(printed[0]);
    QVERIFY(qAbs(sheet.width - kA4Short) < 2 && qAbs(sheet.height - kA4Long) < 2);
  }

  // A kit for a queue that is stopped or rejects jobs: the message names it, nothing is sent.
  void kitForAFailingQueueSendsNothing_data() {
    failingQueueGivesTheErrorBoxAndTheNextJobWorks_data();
  }
  void kitForAFailingQueueSendsNothing() {
    QFETCH(QString, breakQueue);
    QFETCH(QString, mendQueue);
    QFETCH(QString, message);
    korvesta::KitDialog dialog(korvesta::Subject::Item(0));  // the tetrahedron
    QStringList errors;
    dialog.showMessage = [&](const QString& text) { errors << text; };
    dialog.printDialog = [this](QPrinter& printer) {
      printer.setPrinterName(queue_);
      return true;
    };
    const QStringList before = Outputs();
    Run(breakQueue, {queue_});
    dialog.PrintClick();
    Run(mendQueue, {queue_});
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors[0].contains(queue_ + " " + message), qPrintable(errors[0]));
    QCOMPARE(NewOutputs(before), QStringList());
  }

  // A kit whose second page cannot be drawn: the first page is never sent on its own.
  void kitThatFailsHalfWaySendsNothing() {
    const korvesta::kit::PlacedPiece square = korvesta::testing::SquareWithTab();
    const korvesta::kit::Kit kit{
        "Half", 40, {{210, 297, 1, 2, {square}, {}}, {0, 0, 2, 2, {square}, {}}}};
    korvesta::QtPrinter printer;
    printer.device().setPrinterName(queue_);
    const QStringList before = Outputs();
    const QString error = korvesta::PrintKit(printer, kit);
    QVERIFY2(error.contains("2 ページ"), qPrintable(error));
    QCOMPARE(NewOutputs(before), QStringList());
  }

  // A drawing cancelled half way: the queue gets nothing.
  void cancelledDrawingSendsNothing() {
    Window window(queue_);
    window.form.RadioButton2->setChecked(true);
    window.form.Edit1->setText("abc");  // fails after the job began: the job is aborted
    const QStringList before = Outputs();
    window.form.findChild<QAction*>("cube")->trigger();
    QCOMPARE(window.errors.size(), 1);
    QCOMPARE(NewOutputs(before), QStringList());
  }
};

QTEST_MAIN(PrintSystemTest)
#include "print_system_test.moc"
