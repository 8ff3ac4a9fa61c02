// The catalogue's solids in the window: the menu, the chooser's search, and everything that
// follows a drawn solid (redraw, Save As, the kit dialog, the solid view).
#include "app/solid_chooser.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTemporaryDir>
#include <QtTest>
#include <optional>

#include "app/file_dialog.h"
#include "app/form1.h"
#include "app/kit_dialog.h"
#include "app/solid_view.h"
#include "tests/private_settings.h"

using korvesta::SolidChooser;
using korvesta::TForm1;

class SolidChooserTest : public QObject {
  Q_OBJECT

  std::optional<korvesta::testing::PrivateSettings> settings_;

  // The menu entry of a solid, found by its caption anywhere under "立体(&S)".
  static QAction* SolidAction(TForm1& form, const QString& caption) {
    auto* menu = form.findChild<QMenu*>("Solids1");
    if (menu == nullptr) return nullptr;
    for (QAction* action : menu->findChildren<QAction*>()) {
      if (action->text() == caption) return action;
    }
    return nullptr;
  }
  static QStringList Shown(const SolidChooser& chooser) {
    QStringList keys;
    for (int row = 0; row < chooser.list->count(); ++row) {
      const QListWidgetItem* item = chooser.list->item(row);
      if (!item->isHidden()) keys << item->data(Qt::UserRole).toString();
    }
    return keys;
  }
  static int Inked(const QImage& image) {
    int inked = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) inked += image.pixelColor(x, y).lightness() < 128;
    }
    return inked;
  }

 private slots:
  void init() { settings_.emplace(); }
  void cleanup() { settings_.reset(); }

  void searchMatchesJapaneseEnglishAndKeys() {
    SolidChooser chooser;
    struct Case {
      QString text;
      QString wanted;  // among the solids still shown
      int most;        // at most this many shown
    } cases[] = {
        {"菱形十二", "rhombic-dodecahedron", 1},
        {"RHOMBIC DODECA", "rhombic-dodecahedron", 1},
        {"trapezohedron-5", "trapezohedron-5", 1},
        {"prism-12", "antiprism-12", 2},
        {"J27", "J27", 1},
        {"pentagonal", "prism-5", 200},
    };
    for (const Case& c : cases) {
      chooser.search->setText(c.text);
      const QStringList shown = Shown(chooser);
      QVERIFY2(shown.contains(c.wanted), qPrintable(c.text + ": " + shown.join(' ')));
      QVERIFY2(shown.size() <= c.most, qPrintable(c.text + ": " + shown.join(' ')));
      // The current row is always one the user can see.
      QVERIFY(chooser.list->currentItem() != nullptr && !chooser.list->currentItem()->isHidden());
    }
    QVERIFY(chooser.nothing->isHidden());
    chooser.search->setText("no such solid");
    QVERIFY(Shown(chooser).isEmpty());
    QCOMPARE(chooser.Chosen(), std::string());
    // An empty result says so.
    QVERIFY(!chooser.nothing->isHidden());
    QCOMPARE(chooser.nothing->text(), QString("この名前の立体はありません。"));
    chooser.search->clear();
    QVERIFY(chooser.nothing->isHidden());
  }

  // The dice a maker names find the solids that make them: fair dice have faces all alike.
  void searchFindsDiceAndTheMenusWords() {
    SolidChooser chooser;
    struct Case {
      QString text;
      QStringList wanted;    // all of them shown
      QStringList unwanted;  // none of them shown
    } cases[] = {
        {"d4", {"tetrahedron"}, {"cube"}},
        {"D6", {"cube", "bipyramid-3"}, {"tetrahedron"}},
        {"d8", {"octahedron", "trapezohedron-4"}, {"cube"}},
        {"d10", {"trapezohedron-5", "bipyramid-5"}, {"prism-8"}},
        {"d12", {"dodecahedron", "rhombic-dodecahedron"}, {"disdyakis-triacontahedron"}},
        {"d20", {"icosahedron"}, {"dodecahedron"}},
        {"die", {"cube", "rhombic-triacontahedron", "trapezohedron-7"}, {"prism-5", "J1"}},
        {"サイコロ", {"icosahedron"}, {"truncated-cube"}},
        // The menu's word finds the entries under it, whose names spell it otherwise.
        {"反角柱", {"antiprism-5", "antiprism-20"}, {"prism-5"}},
    };
    for (const Case& c : cases) {
      chooser.search->setText(c.text);
      const QStringList shown = Shown(chooser);
      for (const QString& key : c.wanted) {
        QVERIFY2(shown.contains(key), qPrintable(c.text + " lacks " + key));
      }
      for (const QString& key : c.unwanted) {
        QVERIFY2(!shown.contains(key), qPrintable(c.text + " shows " + key));
      }
    }
  }

  void chooserDrawsTheSolidPicked() {
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.runSolidChooser = [](SolidChooser& chooser) {
      chooser.search->setText("trapezohedron-5");
      chooser.accept();
      return static_cast<int>(QDialog::Accepted);
    };
    form.findChild<QAction*>("ChooseSolid1")->trigger();
    QVERIFY(form.subject() && form.subject()->IsSolid());
    QCOMPARE(form.subject()->solidKey(), std::string("trapezohedron-5"));
    // A d10: ten kites, twenty edges, twelve corners.
    QVERIFY2(form.statusText->text().contains("10") && form.statusText->text().contains("20") &&
                 form.statusText->text().contains("12"),
             qPrintable(form.statusText->text()));
  }

  void menuDrawsANetThatRedrawAndSaveFollow() {
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QAction* action = SolidAction(form, "菱形十二面体");
    QVERIFY(action != nullptr);
    action->trigger();
    const QImage picture = form.Image1->picture();
    QCOMPARE(picture.size(), form.Image1->size());
    QVERIFY(Inked(picture) > 500);
    QCOMPARE(picture.pixelColor(0, 0), QColor(Qt::white));  // fitted with a margin
    QVERIFY2(form.statusText->text().startsWith("菱形十二面体"),
             qPrintable(form.statusText->text()));
    QVERIFY(form.SaveAs1->isEnabled() && form.Print1->isEnabled());

    // "再描画" draws the solid again, not the item of LastNetType.
    form.Button1Click();
    QCOMPARE(form.subject()->solidKey(), std::string("rhombic-dodecahedron"));
    QCOMPARE(form.Image1->picture(), picture);

    // Save As redraws the net into an SVG of the picture's size.
    QTemporaryDir dir;
    const QString svg = dir.filePath("net.svg");
    form.askSavePath = [&](const korvesta::SaveRequest&) { return svg; };
    form.SaveAs1Click();
    QFile file(svg);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    QVERIFY(text.startsWith("<?xml") && text.contains("<svg"));

    // An item drawn after it takes "再描画" back.
    form.findChild<QAction*>("cube")->trigger();
    form.Button1Click();
    QVERIFY(form.subject()->IsItem());
  }

  void kitDialogAndSolidViewFollowTheSolid() {
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QAction* action = SolidAction(form, "三方四面体");
    QVERIFY(action != nullptr);
    action->trigger();
    bool ran = false;
    form.runKitDialog = [&](korvesta::KitDialog& dialog) {
      ran = true;
      // Two edge lengths: the dialog sizes the kit by the longest.
      bool longest = false;
      for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        longest = longest || label->text().contains("最長");
      }
      QVERIFY(longest);
    };
    form.Kit1Click();
    QVERIFY(ran);

    form.findChild<QAction*>("Solid1")->trigger();
    auto* view = form.findChild<korvesta::SolidView*>("SolidView");
    QVERIFY(view != nullptr);
    QVERIFY(view->saveButton->isEnabled());  // a folding solid, not a hint
    view->SetProgress(0.5);
    QVERIFY(Inked(view->picture->grab().toImage()) > 0);
  }
};

QTEST_MAIN(SolidChooserTest)
#include "solid_chooser_test.moc"
