// The window's language: English on an English desktop, Japanese on a Japanese one and under the
// C locale, the user's choice remembered; every item's caption and status line worded in English.
#include "app/language.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>
#include <algorithm>
#include <map>
#include <optional>

#include "app/form1.h"
#include "app/form2.h"
#include "app/form3.h"
#include "app/help.h"
#include "app/kit_dialog.h"
#include "app/solid_chooser.h"
#include "app/solid_view.h"
#include "drawing/job.h"
#include "items/menu.h"
#include "tests/menu_checks.h"
#include "tests/private_settings.h"

using korvesta::ChooseLanguage;
using korvesta::Language;
using korvesta::TForm1;

Q_DECLARE_METATYPE(Language)

class LanguageTest : public QObject {
  Q_OBJECT

  std::optional<korvesta::testing::PrivateSettings> settings_;
  static QAction* Item(TForm1& form, const char* name) { return form.findChild<QAction*>(name); }
  // Whether a kana or kanji is left in a text.
  static bool HasJapanese(const QString& text) {
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c.unicode() >= 0x3040 && c.unicode() <= 0x9fff; });
  }

 private slots:
  void init() { settings_.emplace(); }
  void cleanup() { settings_.reset(); }

  void languageFollowsTheDesktopUnlessChosen_data() {
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<Language>("expected");
    QTest::newRow("English desktop") << ""
                                     << "en_US" << Language::kEnglish;
    QTest::newRow("German desktop") << ""
                                    << "de_DE" << Language::kEnglish;
    QTest::newRow("Japanese desktop") << ""
                                      << "ja_JP" << Language::kJapanese;
    QTest::newRow("C locale") << ""
                              << "C" << Language::kJapanese;
    QTest::newRow("POSIX locale") << ""
                                  << "POSIX" << Language::kJapanese;
    QTest::newRow("Japanese chosen") << "ja"
                                     << "en_US" << Language::kJapanese;
    QTest::newRow("English chosen") << "en"
                                    << "ja_JP" << Language::kEnglish;
    QTest::newRow("C with English chosen") << "en"
                                           << "C" << Language::kEnglish;
  }

  void languageFollowsTheDesktopUnlessChosen() {
    QFETCH(QString, chosen);
    QFETCH(QString, locale);
    QFETCH(Language, expected);
    QCOMPARE(ChooseLanguage(chosen, QLocale(locale)), expected);
  }

  void anEnglishDesktopGetsAnEnglishWindow() {
    QImage japanese;
    {
      TForm1 form;
      form.show();
      Item(form, "cube")->trigger();
      japanese = form.Image1->picture();
    }
    korvesta::Translations translations;
    QVERIFY(translations.Install(ChooseLanguage("", QLocale("en_US"))));
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.windowTitle(), QString("KORVESTA Polyhedron Nets"));
    QCOMPARE(form.findChild<QMenu*>("File1")->title(), QString("&File"));
    QVERIFY(korvesta::testing::AltLettersAreDistinct(*form.menuBar()));
    QVERIFY(form.Image1->hint().startsWith("Pick a solid"));
    QCOMPARE(Item(form, "cube")->text(), QString("Cube"));
    QCOMPARE(form.Button1->text(), QString("Redraw"));
    QCOMPARE(form.Edit1->text(), QString("Standard"));
    Item(form, "cube")->trigger();
    QCOMPARE(form.statusText->text(), QString("Net of the hexahedron (cube). Size 115."));
    // The drawing itself is the same, pixel for pixel.
    QCOMPARE(form.Image1->picture(), japanese);
    QStringList shown;
    form.showException = [&](const QString& message) { shown << message; };
    form.Edit1->setText("abc");
    form.Button1Click();
    QCOMPARE(shown, QStringList{"'abc' is not a valid floating point value\n"
                                "Type a size in pixels, e.g. 120, or leave it at Standard."});
    form.Edit1->setText("1500");
    Item(form, "cube")->trigger();
    QCOMPARE(form.statusText->text(),
             QString("Net of the hexahedron (cube). Size 115. (1500 is too large: drawn at the "
                     "standard 115)"));
    form.Edit1->setText("40");
    form.CheckBox1->setChecked(true);
    Item(form, "N17")->trigger();
    QCOMPARE(form.statusText->text(),
             QString("Part of Kepler's stellated octahedron; 8 needed. Size 40."));
    // The catalogue's solids speak English too: menu, names and status line.
    QCOMPARE(form.findChild<QMenu*>("Solids1")->title(), QString("&Solids"));
    form.DrawSolid("rhombic-dodecahedron");
    QCOMPARE(form.statusText->text(),
             QString("Rhombic dodecahedron: 12 faces, 24 edges, 14 vertices"));
  }

  // The kit's window and the files it writes carry the subject's name in the window's language.
  void theKitIsTitledInTheWindowsLanguage() {
    {
      korvesta::KitDialog dialog(korvesta::Subject::Solid("rhombic-dodecahedron"));
      QCOMPARE(dialog.windowTitle(), QString("菱形十二面体のキット"));
      QCOMPARE(dialog.CurrentKit()->title, std::string("菱形十二面体"));
    }
    korvesta::Translations translations;
    QVERIFY(translations.Install(Language::kEnglish));
    korvesta::KitDialog dialog(korvesta::Subject::Solid("rhombic-dodecahedron"));
    QCOMPARE(dialog.windowTitle(), QString("Kit of Rhombic dodecahedron"));
    QCOMPARE(dialog.CurrentKit()->title, std::string("Rhombic dodecahedron"));
  }

  // The chooser's search in English: the menu's English word finds its solids, and an empty
  // result says so in English.
  void theChooserSearchesAndAnswersInEnglish() {
    korvesta::Translations translations;
    QVERIFY(translations.Install(Language::kEnglish));
    korvesta::SolidChooser chooser;
    chooser.search->setText("antiprisms");
    QCOMPARE(chooser.list->currentItem()->data(Qt::UserRole).toString(), QString("antiprism-3"));
    chooser.search->setText("no such solid");
    QVERIFY(!chooser.nothing->isHidden());
    QCOMPARE(chooser.nothing->text(), QString("No solid by that name."));
  }

  void theCLocaleKeepsTheProgramsOwnTexts() {
    korvesta::Translations translations;
    translations.Install(ChooseLanguage("", QLocale::c()));
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.windowTitle(), QString("準正多面体の展開図"));
    QCOMPARE(form.Edit1->text(), QString("標準"));
    Item(form, "cube")->trigger();
    QCOMPARE(form.statusText->text(), QString("立方体(The hexahedron(cube))です。サイズは115です"));
  }

  // Every caption and every status label an item can show has its English, and so has the line
  // the solid view shows under a part or a template, which stays the program's own in Japanese.
  void everyItemSpeaksEnglish() {
    std::map<korvesta::NetType, QString> japaneseCaptions;
    for (const korvesta::MenuEntry& entry : korvesta::Menu()) {
      japaneseCaptions[entry.type] = korvesta::PieceCaptionText(entry.type);
      QCOMPARE(japaneseCaptions[entry.type],
               QString::fromStdString(korvesta::PieceCaption(entry.type)));
    }
    korvesta::Translations translations;
    QVERIFY(translations.Install(Language::kEnglish));
    for (const korvesta::MenuEntry& entry : korvesta::Menu()) {
      const QString viewCaption = korvesta::PieceCaptionText(entry.type);
      QVERIFY2(!HasJapanese(viewCaption), qPrintable(viewCaption));
      QCOMPARE(viewCaption.isEmpty(), japaneseCaptions[entry.type].isEmpty());
      const std::string caption(entry.caption);
      QVERIFY2(QCoreApplication::translate("Catalog", caption.c_str()) !=
                   QString::fromStdString(caption),
               caption.c_str());
      const korvesta::DrawingItem* item = korvesta::FindItem(entry.type);
      QVERIFY(item);
      for (const korvesta::LabelKind kind :
           {korvesta::LabelKind::kValid, korvesta::LabelKind::kPlain,
            korvesta::LabelKind::kFailed}) {
        for (const char* sizeText : {"標準", "50"}) {
          if (item->Rule() == korvesta::SizeRule::kPart && kind != korvesta::LabelKind::kPlain) {
            continue;
          }
          const std::string pattern = item->StatusPrefix(kind, sizeText) + "%1です";
          const QString english = QCoreApplication::translate("Status", pattern.c_str());
          QVERIFY2(english != QString::fromStdString(pattern) && english.contains("%1"),
                   pattern.c_str());
        }
      }
    }
  }

  // The help menu's two dialogs on an English desktop: the explanation in English words, the
  // version's line whole inside its panel.
  void theHelpMenusDialogsSpeakEnglish() {
    korvesta::Translations translations;
    QVERIFY(translations.Install(Language::kEnglish));
    korvesta::TForm2 explanation;
    QCOMPARE(explanation.windowTitle(), QString("About KORVESTA"));
    const QString text = explanation.Memo1->toPlainText();
    QVERIFY(text.startsWith("This program draws the nets"));
    QVERIFY(text.contains("Polyhedron Models"));
    QVERIFY2(!HasJapanese(text), qPrintable(text));
    korvesta::TForm3 version;
    QVERIFY(!HasJapanese(version.Label3->text()));
    QVERIFY2(version.Label3->geometry().right() < version.Panel1->contentsRect().right(),
             qPrintable(QString::number(version.Label3->geometry().right())));
  }

  // The kit's help page is wholly English on an English desktop, opened meshes included; its
  // Japanese tells how a mesh file becomes a kit too.
  void theHelpPageSpeaksTheWindowsLanguage() {
    const QString japanese = korvesta::HelpText();
    QVERIFY(japanese.contains("「ファイル &gt; 立体を開く」で開いたメッシュのファイル"));
    QVERIFY(japanese.contains("谷折り"));
    // The glue strips and the dot after a 6 or a 9 are explained.
    QVERIFY(japanese.contains("帯ののりしろ"));
    QVERIFY(japanese.contains("点のある側が下"));
    korvesta::Translations translations;
    QVERIFY(translations.Install(Language::kEnglish));
    const QString english = korvesta::HelpText();
    QVERIFY(english.startsWith("<h2>The kit</h2>"));
    QVERIFY(english.contains("A mesh file opened with \"File &gt; Open Solid\" becomes a kit"));
    QVERIFY(english.contains("a glue strip"));
    QVERIFY(english.contains("the dot marks its bottom"));
    // No kana or kanji is left over from the Japanese page.
    QVERIFY(!HasJapanese(english));
  }

  // "ヘルプ > 言語 / Language" remembers the choice for the next start.
  void theChoiceIsRemembered() {
    TForm1 form;
    QStringList told;
    form.showInformation = [&](const QString& text) { told << text; };
    QAction* english = Item(form, "LanguageEn");
    QVERIFY(english);
    QVERIFY(Item(form, "LanguageJa")->isChecked());
    english->trigger();
    QCOMPARE(korvesta::ChosenLanguage(), QString("en"));
    QCOMPARE(told.size(), 1);
    QCOMPARE(ChooseLanguage(korvesta::ChosenLanguage(), QLocale("ja_JP")), Language::kEnglish);
    Item(form, "LanguageJa")->trigger();
    QCOMPARE(korvesta::ChosenLanguage(), QString("ja"));
  }
};

QTEST_MAIN(LanguageTest)
#include "language_test.moc"
