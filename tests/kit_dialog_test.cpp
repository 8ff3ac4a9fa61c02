// The kit dialog driven offscreen: asked for before any drawing, opened for the item drawn last,
// a live preview that follows every control, and saving in the three formats.
#include "app/kit_dialog.h"

#include <QAction>
#include <QApplication>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>

#include "app/form1.h"
#include "app/problem_text.h"
#include "subject/mesh_subject.h"
#include "tests/private_settings.h"

using korvesta::KitDialog;
using korvesta::TForm1;

namespace {

// "" for well-formed XML whose root is an SVG element with a size in millimetres, else the fault.
QString SvgFault(const QByteArray& bytes) {
  QXmlStreamReader xml(bytes);
  QString fault;
  bool root = true;
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement || !root) continue;
    root = false;
    if (xml.name() != QLatin1String("svg") ||
        xml.namespaceUri() != QLatin1String("http://www.w3.org/2000/svg")) {
      fault = "the root is " + xml.qualifiedName().toString();
    } else if (!xml.attributes().value("width").endsWith(QLatin1String("mm"))) {
      fault = "the width is not in millimetres";
    }
  }
  if (xml.hasError()) return xml.errorString();
  if (root) return "no element";
  return fault;
}

// "" for a PDF's header and end-of-file marker, else the fault.
QString PdfFault(const QByteArray& bytes) {
  if (!bytes.startsWith("%PDF-1.")) return "no %PDF-1.x header";
  if (!bytes.trimmed().endsWith("%%EOF")) return "no %%EOF at the end";
  return {};
}

// "" for a DXF of group code and value lines (comments aside) in sections that all close, an
// ENTITIES section among them and EOF last, else the fault.
QString DxfFault(const QByteArray& bytes) {
  const QList<QByteArray> lines = bytes.split('\n');
  QList<QPair<int, QByteArray>> pairs;
  for (qsizetype i = 0; i + 1 < lines.size(); i += 2) {
    bool number = false;
    const int code = lines[i].trimmed().toInt(&number);
    if (!number) return "line " + QString::number(i + 1) + " is no group code";
    if (code != 999) pairs.append({code, lines[i + 1].trimmed()});  // 999: a comment
  }
  if (pairs.isEmpty() || pairs.first() != QPair<int, QByteArray>(0, "SECTION")) {
    return "it does not open a section";
  }
  if (pairs.last() != QPair<int, QByteArray>(0, "EOF")) return "it does not end in EOF";
  int open = 0;
  bool entities = false;
  for (qsizetype i = 0; i < pairs.size(); ++i) {
    if (pairs[i] == QPair<int, QByteArray>(0, "SECTION")) {
      if (open++ != 0) return "a section opens inside another";
      if (i + 1 < pairs.size() && pairs[i + 1] == QPair<int, QByteArray>(2, "ENTITIES")) {
        entities = true;
      }
    } else if (pairs[i] == QPair<int, QByteArray>(0, "ENDSEC")) {
      if (--open != 0) return "a section closes that never opened";
    }
  }
  if (open != 0) return "a section is left open";
  if (!entities) return "no ENTITIES section";
  return {};
}

}  // namespace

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

  // Colours fill the faces and never move them; the file's own colours are offered only where a
  // file has them, and are where a coloured file's kit starts.
  void coloursFillTheFacesWithoutMovingThem() {
    using korvesta::kit::Colouring;
    auto faces = [](const korvesta::kit::Kit& kit) {
      std::vector<std::vector<korvesta::kit::Mm>> all;
      for (const auto& sheet : kit.sheets) {
        for (const auto& piece : sheet.pieces)
          all.insert(all.end(), piece.faces.begin(), piece.faces.end());
      }
      return all;
    };
    {
      KitDialog dialog(korvesta::Subject::Solid("icosahedron"));
      QCOMPARE(dialog.ColoursBox->Colouring(), Colouring::kNone);
      QVERIFY(!dialog.ColourTabsBox->isEnabled());
      const korvesta::kit::Kit plain = *dialog.CurrentKit();
      dialog.ColoursBox->SetColouring(Colouring::kNeighbours);
      QVERIFY(dialog.ColourTabsBox->isEnabled());
      const korvesta::kit::Kit& coloured = *dialog.CurrentKit();
      QVERIFY(faces(coloured) == faces(plain));
      for (const auto& piece : coloured.sheets[0].pieces) {
        if (piece.faces.empty()) continue;
        QCOMPARE(piece.faceColours.size(), piece.faces.size());
      }
      // The file's colours are no choice for a solid of the catalogue.
      const auto* choices = qobject_cast<QStandardItemModel*>(dialog.ColoursBox->model());
      QVERIFY(choices && !choices->item(1)->isEnabled());
    }
    // The choice is remembered for the next kit.
    KitDialog next(korvesta::Subject::Solid("cube"));
    QCOMPARE(next.ColoursBox->Colouring(), Colouring::kNeighbours);

    QTemporaryDir dir;
    const std::string path = (dir.path() + "/coloured.off").toStdString();
    std::ofstream(path) << "OFF\n4 4 0\n0 0 0\n1 0 0\n0 1 0\n0 0 1\n"
                           "3 0 2 1 255 0 0\n3 0 1 3 0 255 0\n3 0 3 2 0 0 255\n3 1 2 3 255 255 0\n";
    const korvesta::meshes::MeshOpening opening = korvesta::meshes::OpenMeshFile(path);
    QVERIFY(opening.subject);
    KitDialog mesh(korvesta::Subject::MeshFile(opening.subject));
    QCOMPARE(mesh.ColoursBox->Colouring(), Colouring::kFile);
    std::set<korvesta::kit::Rgb> printed;
    for (const auto& piece : mesh.CurrentKit()->sheets[0].pieces) {
      printed.insert(piece.faceColours.begin(), piece.faceColours.end());
    }
    QVERIFY(printed == (std::set<korvesta::kit::Rgb>{0xff0000, 0x00ff00, 0x0000ff, 0xffff00}));
  }

  void previewFollowsTheControls() {
    KitDialog dialog(korvesta::Subject::Item(1));  // the cube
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
    KitDialog dialog(korvesta::Subject::Item(0));  // the tetrahedron
    QString message;
    dialog.showMessage = [&](const QString& text) { message = text; };
    // Each file is what its extension says: checked by its own grammar, not by its size.
    const struct {
      const char* name;
      QString (*fault)(const QByteArray&);
    } formats[] = {{"tetra.svg", SvgFault}, {"tetra.pdf", PdfFault}, {"tetra.dxf", DxfFault}};
    for (const auto& format : formats) {
      const QString path = dir.filePath(format.name);
      dialog.askSavePath = [&](const korvesta::SaveRequest&) { return path; };
      dialog.SaveButton->click();
      QVERIFY2(message.isEmpty(), qPrintable(message));
      QFile file(path);
      QVERIFY2(file.open(QIODevice::ReadOnly), format.name);
      const QString fault = format.fault(file.readAll());
      QVERIFY2(fault.isEmpty(), qPrintable(QString(format.name) + ": " + fault));
    }
    dialog.askSavePath = [&](const korvesta::SaveRequest&) {
      return dir.filePath("no/such/folder/tetra.svg");
    };
    dialog.SaveButton->click();
    // One language: the reason is worded by the window, not the core's English.
    QCOMPARE(message,
             QString("保存できませんでした: %1 に書き込めません（そのフォルダはありません）。")
                 .arg(dir.filePath("no/such/folder/tetra.svg")));
    message.clear();
    dialog.askSavePath = [&](const korvesta::SaveRequest&) { return dir.filePath("tetra.txt"); };
    dialog.SaveButton->click();
    QVERIFY2(message.contains(".svg、.pdf、.dxf"), qPrintable(message));
    // Cancelling the file dialog saves nothing and says nothing.
    message.clear();
    dialog.askSavePath = [](const korvesta::SaveRequest&) { return QString(); };
    dialog.SaveButton->click();
    QVERIFY(message.isEmpty());
  }

  // Every problem code the core reports has the window's own words: Japanese, no English left.
  void everyKitProblemHasItsOwnWords() {
    using korvesta::kit::KitFault;
    QSet<QString> seen;
    for (int f = static_cast<int>(KitFault::kNoFaces);
         f <= static_cast<int>(KitFault::kCannotWrite); ++f) {
      const QString text = korvesta::KitProblemText(
          {.fault = static_cast<KitFault>(f), .least = 1, .most = 30, .path = "k"});
      QVERIFY2(!text.isEmpty(), qPrintable(QString::number(f)));
      QString words = text;
      words.remove(QRegularExpression("\\.(svg|pdf|dxf)|\\bmm\\b"));
      QVERIFY2(!words.contains(QRegularExpression("[A-Za-z]{2,}")), qPrintable(text));
      seen.insert(text);
    }
    QCOMPARE(seen.size(), static_cast<int>(KitFault::kCannotWrite));
    QCOMPARE(korvesta::KitProblemText({}), QString());
  }

  // Enter in any field finishes the field and nothing else: no print, no save, the dialog stays.
  void enterInAFieldNeitherPrintsNorSaves() {
    KitDialog dialog(korvesta::Subject::Item(1));
    int printed = 0;
    int saved = 0;
    dialog.printDialog = [&](QPrinter&) {
      ++printed;
      return false;
    };
    dialog.askSavePath = [&](const korvesta::SaveRequest&) {
      ++saved;
      return QString();
    };
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    for (QWidget* field :
         std::initializer_list<QWidget*>{dialog.EdgeBox, dialog.CopiesBox, dialog.TabDepthBox,
                                         dialog.PaperBox, dialog.ZoomBox}) {
      field->setFocus();
      QTest::keyClick(field, Qt::Key_Return);
      QTest::keyClick(field, Qt::Key_Enter, Qt::KeypadModifier);
    }
    dialog.EdgeBox->setFocus();
    dialog.EdgeBox->selectAll();
    QTest::keyClicks(dialog.EdgeBox, "45");
    QTest::keyClick(dialog.EdgeBox, Qt::Key_Return);
    QCOMPARE(dialog.EdgeBox->value(), 45.0);
    QCOMPARE(printed, 0);
    QCOMPARE(saved, 0);
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.result(), 0);
  }

  // The preview pages through the kit, "3 / 6", and zooms.
  void previewPagesAndZooms() {
    KitDialog dialog(korvesta::Subject::Item(1));  // the cube
    dialog.EdgeBox->setValue(60);
    dialog.CopiesBox->setValue(6);
    const int pages = dialog.PageCount();
    QVERIFY2(pages >= 3, qPrintable(QString::number(pages)));
    QCOMPARE(dialog.Page(), 0);
    QCOMPARE(dialog.PageLabel->text(), QString("1 / %1").arg(pages));
    QVERIFY(!dialog.PreviousButton->isEnabled());
    const QImage first = dialog.Preview->pixmap().toImage();
    dialog.NextButton->click();
    dialog.NextButton->click();
    QCOMPARE(dialog.Page(), 2);
    QCOMPARE(dialog.PageLabel->text(), QString("3 / %1").arg(pages));
    QVERIFY(dialog.Preview->pixmap().toImage() != first);
    for (int i = 0; i < pages; ++i) dialog.NextButton->click();
    QCOMPARE(dialog.Page(), pages - 1);
    QVERIFY(!dialog.NextButton->isEnabled());
    dialog.PreviousButton->click();
    QCOMPARE(dialog.Page(), pages - 2);
    // Twice the zoom, twice the picture.
    const int width = dialog.Preview->pixmap().width();
    dialog.ZoomBox->setValue(200);
    QCOMPARE(dialog.Preview->pixmap().width(), 2 * width);
    QCOMPARE(dialog.Page(), pages - 2);
    // Fewer pages: the preview stays on a page that exists.
    dialog.CopiesBox->setValue(1);
    QCOMPARE(dialog.Page(), dialog.PageCount() - 1);
  }

  // Until a length is typed, the length follows the paper; once typed, it stays.
  void lengthRefitsToThePaperUntilTyped() {
    KitDialog dialog(korvesta::Subject::Item(0));  // the tetrahedron
    const double a4 = dialog.EdgeBox->value();
    dialog.PaperBox->setCurrentIndex(1);  // A3: √2 times the size
    const double a3 = dialog.EdgeBox->value();
    QVERIFY2(a3 > 1.3 * a4 && a3 < 1.5 * a4, qPrintable(QString("%1 %2").arg(a4).arg(a3)));
    QCOMPARE(dialog.CurrentKit()->sheets.size(), std::size_t(1));
    dialog.PaperBox->setCurrentIndex(0);
    QCOMPARE(dialog.EdgeBox->value(), a4);
    dialog.EdgeBox->setValue(50);
    dialog.PaperBox->setCurrentIndex(1);
    dialog.OrientationBox->setCurrentIndex(1);
    QCOMPARE(dialog.EdgeBox->value(), 50.0);
  }

  // Typing a length lays the kit out once the typing pauses, not for each keystroke on the way:
  // "120" is never a 1 mm or 12 mm kit first.
  void typedLengthIsTakenWhenTheTypingPauses() {
    KitDialog dialog(korvesta::Subject::Item(1));  // the cube
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const double fitted = dialog.CurrentKit()->edgeMm;
    QList<double> laidOut;
    QObject::connect(dialog.EdgeBox, &QDoubleSpinBox::valueChanged, &dialog,
                     [&](double mm) { laidOut << mm; });
    dialog.EdgeBox->setFocus();
    dialog.EdgeBox->selectAll();
    QTest::keyClicks(dialog.EdgeBox, "45");
    QCOMPARE(dialog.CurrentKit()->edgeMm, fitted);
    QTRY_COMPARE(dialog.CurrentKit()->edgeMm, 45.0);
    QCOMPARE(laidOut, QList<double>{45.0});
  }

  // A maker may give the model's size instead of its edge: the octahedron stands √2 times its edge
  // from tip to tip. A size typed is a length typed; what is no solid has no size.
  void modelSizeAndLengthFollowEachOther() {
    KitDialog dialog(korvesta::Subject::Item(2));  // the octahedron
    QVERIFY(dialog.SizeBox->isVisibleTo(&dialog));
    dialog.EdgeBox->setValue(50);
    QCOMPARE(dialog.SizeBox->value(), 70.7);
    dialog.SizeBox->setValue(141.4);
    QVERIFY2(std::abs(dialog.EdgeBox->value() - 100) < 0.05,
             qPrintable(QString::number(dialog.EdgeBox->value())));
    QCOMPARE(dialog.CurrentKit()->edgeMm, dialog.EdgeBox->value());
    dialog.PaperBox->setCurrentIndex(1);  // typed: the length no longer follows the paper
    QVERIFY(std::abs(dialog.EdgeBox->value() - 100) < 0.05);
    KitDialog flat(korvesta::Subject::Item(35));  // a hexagon's template
    QVERIFY(!flat.SizeBox->isVisibleTo(&flat));
  }

  // Deeper tabs take room from the paper: the length follows them until one is typed, and
  // "自動" brings the length that fits back.
  void tabsRefitTheLengthAndAutoBringsItBack() {
    KitDialog dialog(korvesta::Subject::Item(1));  // the cube
    dialog.TabDepthBox->setValue(5);
    const double fitted = dialog.EdgeBox->value();
    dialog.TabDepthBox->setValue(15);
    const double deeper = dialog.EdgeBox->value();
    QVERIFY2(deeper < fitted, qPrintable(QString("%1 %2").arg(fitted).arg(deeper)));
    QCOMPARE(dialog.CurrentKit()->sheets.size(), std::size_t(1));
    dialog.TabsBox->setChecked(false);
    QVERIFY(dialog.EdgeBox->value() > deeper);
    dialog.TabsBox->setChecked(true);
    QCOMPARE(dialog.EdgeBox->value(), deeper);
    dialog.EdgeBox->setValue(30);
    dialog.TabDepthBox->setValue(5);
    QCOMPARE(dialog.EdgeBox->value(), 30.0);
    dialog.AutoLengthButton->click();
    QCOMPARE(dialog.EdgeBox->value(), fitted);
    dialog.PaperBox->setCurrentIndex(1);  // A3: following the paper again
    QVERIFY(dialog.EdgeBox->value() > fitted);
  }

  // The page grows with the dialog, and the zoom keeps working on the larger page.
  void previewGrowsWithTheDialog() {
    KitDialog dialog(korvesta::Subject::Item(1));
    dialog.resize(700, 560);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const int small = dialog.Preview->pixmap().width();
    dialog.resize(1100, 900);
    QTRY_VERIFY(dialog.Preview->pixmap().width() > small * 5 / 4);
    const int large = dialog.Preview->pixmap().width();
    dialog.ZoomBox->setValue(200);
    QCOMPARE(dialog.Preview->pixmap().width(), 2 * large);
  }

  // "部数" counts models: one model of the 20-faced kaleidoscope is its 120 parts.
  void copiesCountModels() {
    KitDialog dialog(korvesta::Subject::Item(21));
    QCOMPARE(dialog.CopiesBox->value(), 1);
    auto pieces = [&] {
      std::size_t count = 0;
      for (const auto& sheet : dialog.CurrentKit()->sheets) count += sheet.pieces.size();
      return count;
    };
    QVERIFY(dialog.CurrentKit().has_value());
    QCOMPARE(pieces(), std::size_t(120));
    dialog.EdgeBox->setValue(20);
    dialog.CopiesBox->setValue(2);
    QCOMPARE(pieces(), std::size_t(240));
    KitDialog net(korvesta::Subject::Item(1));
    QCOMPARE(net.CopiesBox->value(), 1);
  }

  void helpIsOneClickAway() {
    KitDialog dialog(korvesta::Subject::Item(1));
    int shown = 0;
    dialog.showHelp = [&] { ++shown; };
    dialog.HelpButton->click();
    QCOMPARE(shown, 1);
  }

 private:
  int NetTypeSeen = -1;
};

QTEST_MAIN(KitDialogTest)
#include "kit_dialog_test.moc"
