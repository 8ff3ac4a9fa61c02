// What the window remembers between runs, with a private settings file: the side panel, the
// window's place, the solid view, the kit dialog and the file dialogs' folders; and the names the
// save dialogs suggest.
#include "app/settings.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QScreen>
#include <QTimer>
#include <QtTest>
#include <optional>

#include "app/file_dialog.h"
#include "app/form1.h"
#include "app/kit_dialog.h"
#include "app/solid_view.h"
#include "tests/private_settings.h"

using korvesta::KitDialog;
using korvesta::SaveRequest;
using korvesta::Subject;
using korvesta::TForm1;

class SettingsTest : public QObject {
  Q_OBJECT

  std::optional<korvesta::testing::PrivateSettings> settings_;

 private slots:
  void init() { settings_.emplace(); }
  void cleanup() { settings_.reset(); }

  void sidePanelWindowAndSolidViewSurviveARestart() {
    QRect geometry;
    {
      TForm1 form;
      form.show();
      QVERIFY(QTest::qWaitForWindowExposed(&form));
      form.Edit1->setText("80");
      form.RadioButton2->setChecked(true);
      form.CheckBox1->setChecked(true);
      form.setGeometry(QRect(40, 50, 760, 520));
      QTRY_COMPARE(form.width(), 760);
      form.solidView().SetOpen(true);
      geometry = form.geometry();
    }
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.Edit1->text(), QString("80"));
    // The printer is chosen for one print: a new start draws on the screen again.
    QVERIFY(form.RadioButton1->isChecked());
    QVERIFY(form.CheckBox1->isChecked());
    QCOMPARE(form.geometry(), geometry);
    QVERIFY(form.solidView().IsOpen());
    QVERIFY(form.findChild<QAction*>("Solid1")->isChecked());
  }

  void theSolidViewStaysOpenAfterQuitting() {
    {
      TForm1 form;
      form.show();
      QVERIFY(QTest::qWaitForWindowExposed(&form));
      form.solidView().SetOpen(true);
      // Ctrl+Q closes the window; the quit that follows closes the 3D view's window as well.
      form.findChild<QAction*>("Exit1")->trigger();
      form.findChild<QWidget*>("SolidWindow")->close();
    }
    TForm1 form;
    QVERIFY(form.solidView().IsOpen());
    QVERIFY(form.findChild<QAction*>("Solid1")->isChecked());
  }

  void aFirstRunStartsAsTheProgramAlwaysDid() {
    TForm1 form;
    QCOMPARE(form.Edit1->text(), QString("標準"));
    QVERIFY(form.RadioButton1->isChecked());
    QVERIFY(!form.CheckBox1->isChecked());
    QVERIFY(!form.solidView().IsOpen());
  }

  void theKitDialogRemembersItsChoices() {
    {
      KitDialog dialog(Subject::Item(1));
      dialog.PaperBox->setCurrentIndex(1);  // A3
      dialog.OrientationBox->setCurrentIndex(1);
      dialog.TabDepthBox->setValue(7);
      dialog.LabelsBox->setChecked(false);
      dialog.PerforateBox->setChecked(true);
      dialog.MarksBox->setChecked(true);
    }
    KitDialog dialog(Subject::Item(0));
    QCOMPARE(dialog.PaperBox->currentIndex(), 1);
    QCOMPARE(dialog.OrientationBox->currentIndex(), 1);
    QCOMPARE(dialog.TabDepthBox->value(), 7.0);
    QVERIFY(!dialog.LabelsBox->isChecked());
    QVERIFY(dialog.PerforateBox->isChecked());
    QVERIFY(dialog.MarksBox->isChecked());
    // The kit it lays out is on that paper: A3 landscape is 420 mm wide.
    QVERIFY(dialog.CurrentKit().has_value());
    QCOMPARE(dialog.CurrentKit()->sheets[0].widthMm, 420.0);
  }

  // Each save dialog suggests the name of what is drawn, in the type chosen last for its kind.
  void saveDialogsSuggestTheDrawingsName() {
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    SaveRequest asked;
    form.askSavePath = [&](const SaveRequest& request) {
      asked = request;
      return QString();
    };
    form.findChild<QAction*>("N5661")->trigger();
    form.SaveAs1->trigger();
    QCOMPARE(asked.suggestedName, QString("切頭二十面体.png"));
    QCOMPARE(asked.kind, QString("picture"));
    korvesta::OpenSettings()->setValue("types/picture", "svg");
    form.SaveAs1->trigger();
    QCOMPARE(asked.suggestedName, QString("切頭二十面体.svg"));

    KitDialog kit(Subject::Item(10));
    kit.askSavePath = [&](const SaveRequest& request) {
      asked = request;
      return QString();
    };
    kit.SaveButton->click();
    QCOMPARE(asked.suggestedName, QString("切頭二十面体.svg"));

    form.solidView().SetOpen(true);
    form.solidView().view()->chooseSaveFile = [&](const SaveRequest& request) {
      asked = request;
      return QString();
    };
    form.solidView().view()->saveButton->click();
    QCOMPARE(asked.suggestedName, QString("切頭二十面体.stl"));
  }

  // The dialog opens where the last file of its kind went; each kind keeps its own folder.
  void fileDialogsRememberTheirFolders() {
    QDir base(settings_->Folder());
    QVERIFY(base.mkpath("kits") && base.mkpath("pictures"));
    const SaveRequest kit{"kit", "kit", "立方体.svg", {"SVG (*.svg)", "PDF (*.pdf)"}};
    const SaveRequest picture{"picture", "picture", "立方体.png", {"PNG (*.png)"}};
    // The dialog chooses a file the way a user would: typed into its name field and accepted.
    auto choose = [](const QString& path) {
      QTimer::singleShot(0, [path] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        dialog->selectFile(path);
        static_cast<QDialog*>(dialog)->accept();
      });
    };
    choose(base.filePath("kits/box.svg"));
    QCOMPARE(korvesta::AskSaveFile(nullptr, kit), base.filePath("kits/box.svg"));
    choose(base.filePath("pictures/box.png"));
    QCOMPARE(korvesta::AskSaveFile(nullptr, picture), base.filePath("pictures/box.png"));
    QCOMPARE(korvesta::MakeSaveDialog(nullptr, kit)->directory().absolutePath(),
             base.filePath("kits"));
    QCOMPARE(korvesta::MakeSaveDialog(nullptr, picture)->directory().absolutePath(),
             base.filePath("pictures"));
    // A name typed without an extension takes the chosen type's.
    choose(base.filePath("kits/plain"));
    QCOMPARE(korvesta::AskSaveFile(nullptr, kit), base.filePath("kits/plain.svg"));
  }

  // File types come from the names alone: a file is never opened to guess its type (reading
  // /proc/kmsg, say, would block for good).
  void fileTypesComeFromExtensionsOnly() {
    QDir base(settings_->Folder());
    auto write = [&](const QString& name, const QByteArray& bytes) {
      QFile file(base.filePath(name));
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(bytes);
    };
    const QByteArray pdf = "%PDF-1.4\n%\xe2\xe3\xcf\xd3\n1 0 obj\n<<>>\nendobj\n";
    write("drawing.svg", pdf);
    write("noextension", pdf);
    const korvesta::ExtensionIconProvider provider;
    const QString svgType = provider.type(QFileInfo(base.filePath("drawing.svg")));
    const QString bareType = provider.type(QFileInfo(base.filePath("noextension")));
    QVERIFY2(svgType.contains("SVG"), qPrintable(svgType));
    QVERIFY2(!bareType.contains("PDF"), qPrintable(bareType));
    // Qt's own provider reads the content, which is what the program must not do.
    const QString sniffed = QFileIconProvider().type(QFileInfo(base.filePath("noextension")));
    QVERIFY2(sniffed.contains("PDF"), qPrintable(sniffed));
    // Every save dialog of the program uses the provider.
    const auto dialog = korvesta::MakeSaveDialog(nullptr, {"t", "kit", "a.svg", {"SVG (*.svg)"}});
    QVERIFY(dynamic_cast<const korvesta::ExtensionIconProvider*>(dialog->iconProvider()));
  }

  // A kit of several pages saved as SVG tells the names of the files it wrote.
  void aKitOfSeveralPagesNamesItsFiles() {
    KitDialog dialog(Subject::Item(0));
    dialog.CopiesBox->setValue(12);
    dialog.EdgeBox->setValue(80);
    QVERIFY(dialog.CurrentKit().has_value());
    const std::size_t pages = dialog.CurrentKit()->sheets.size();
    QVERIFY(pages > 1);
    QDir base(settings_->Folder());
    dialog.askSavePath = [&](const SaveRequest&) { return base.filePath("tetra.svg"); };
    QString told;
    dialog.showInformation = [&](const QString& text) { told = text; };
    dialog.showMessage = [&](const QString& text) { QFAIL(qPrintable(text)); };
    dialog.SaveButton->click();
    for (std::size_t i = 1; i <= pages; ++i) {
      const QString name = QString("tetra-%1.svg").arg(i);
      QVERIFY2(told.contains(name), qPrintable(told));
      QVERIFY(QFile::exists(base.filePath(name)));
    }
  }
};

QTEST_MAIN(SettingsTest)
#include "settings_test.moc"
