// The kit dialog driven offscreen: asked for before any drawing, opened for the item drawn last,
// a live preview that follows every control, and saving in the three formats.
#include "app/kit_dialog.h"

#include <QAction>
#include <QApplication>
#include <QTemporaryDir>
#include <QtTest>
#include <filesystem>
#include <optional>

#include "app/form1.h"
#include "tests/private_settings.h"

using korvesta::KitDialog;
using korvesta::TForm1;

class KitDialogTest : public QObject {
  Q_OBJECT

  std::optional<korvesta::testing::PrivateSettings> settings_;

 private slots:
  void init() { settings_.emplace(); }
  void cleanup() { settings_.reset(); }

  void asksForAnItemBeforeAnyDrawing() {
    TForm1 form;
    QString told;
    int opened = 0;
    form.showInformation = [&](const QString& text) { told = text; };
    form.runKitDialog = [&](KitDialog&) { ++opened; };
    form.findChild<QAction*>("Kit1")->trigger();
    QVERIFY(told.contains("選んで"));
    QCOMPARE(opened, 0);
    form.findChild<QAction*>("cube")->trigger();
    NetTypeSeen = -1;
    form.runKitDialog = [&](KitDialog& dialog) {
      ++opened;
      NetTypeSeen = dialog.windowTitle().contains("立方体") ? 1 : 0;
    };
    form.findChild<QAction*>("Kit1")->trigger();
    QCOMPARE(opened, 1);
    QCOMPARE(NetTypeSeen, 1);
  }

  void previewFollowsTheControls() {
    KitDialog dialog(korvesta::Drawn::Item(1));  // the cube
    QVERIFY(dialog.CurrentKit().has_value());
    // The cube's cross is four edges high: on A4 portrait the default edge is a whole number
    // of millimetres that leaves room for it and its tabs.
    const double edge = dialog.EdgeBox->value();
    QVERIFY(edge >= 50 && edge <= 70);
    QCOMPARE(dialog.CurrentKit()->sheets.size(), std::size_t(1));
    QCOMPARE(dialog.CurrentKit()->sheets[0].widthMm, 210.0);
    QVERIFY(!dialog.Preview->pixmap().isNull());

    dialog.OrientationBox->setCurrentIndex(1);
    QCOMPARE(dialog.CurrentKit()->sheets[0].widthMm, 297.0);
    dialog.PaperBox->setCurrentIndex(1);  // A3
    QCOMPARE(dialog.CurrentKit()->sheets[0].widthMm, 420.0);
    dialog.CopiesBox->setValue(3);
    std::size_t pieces = 0;
    for (const auto& sheet : dialog.CurrentKit()->sheets) pieces += sheet.pieces.size();
    QCOMPARE(pieces, std::size_t(3));
    dialog.TabsBox->setChecked(false);
    QVERIFY(!dialog.TabDepthBox->isEnabled());
    for (const auto& piece : dialog.CurrentKit()->sheets[0].pieces) QVERIFY(piece.tabs.empty());

    // A face larger than the paper: no kit, the buttons off, the largest length named.
    dialog.EdgeBox->setValue(1500);
    QVERIFY(!dialog.CurrentKit().has_value());
    QVERIFY(!dialog.SaveButton->isEnabled());
    QVERIFY(!dialog.PrintButton->isEnabled());
    QVERIFY(dialog.PreviewText().contains("mm"));
    dialog.EdgeBox->setValue(40);
    QVERIFY(dialog.CurrentKit().has_value());
    QVERIFY(dialog.SaveButton->isEnabled());
  }

  void savesEachFormatAndReportsFailures() {
    QTemporaryDir dir;
    KitDialog dialog(korvesta::Drawn::Item(0));  // the tetrahedron
    QString message;
    dialog.showMessage = [&](const QString& text) { message = text; };
    for (const char* name : {"tetra.svg", "tetra.pdf", "tetra.dxf"}) {
      const QString path = dir.filePath(name);
      dialog.askSavePath = [&](const korvesta::SaveRequest&) { return path; };
      dialog.SaveButton->click();
      QVERIFY2(message.isEmpty(), qPrintable(message));
      QVERIFY(QFileInfo(path).size() > 0);
    }
    dialog.askSavePath = [&](const korvesta::SaveRequest&) {
      return dir.filePath("no/such/folder/tetra.svg");
    };
    dialog.SaveButton->click();
    QVERIFY(message.startsWith("保存できませんでした"));
    message.clear();
    dialog.askSavePath = [&](const korvesta::SaveRequest&) { return dir.filePath("tetra.txt"); };
    dialog.SaveButton->click();
    QVERIFY(!message.isEmpty());
    // Cancelling the file dialog saves nothing and says nothing.
    message.clear();
    dialog.askSavePath = [](const korvesta::SaveRequest&) { return QString(); };
    dialog.SaveButton->click();
    QVERIFY(message.isEmpty());
  }

 private:
  int NetTypeSeen = -1;
};

QTEST_MAIN(KitDialogTest)
#include "kit_dialog_test.moc"
