// Choosing and installing the window's language; the English words live in a Qt Linguist file.
#include "app/language.h"

#include <QApplication>
#include <QLibraryInfo>

#include "app/settings.h"

namespace korvesta {

namespace {

Language& Current() {
  static Language language = Language::kJapanese;
  return language;
}

}  // namespace

Language ChooseLanguage(const QString& chosen, const QLocale& desktop) {
  if (chosen == "ja") return Language::kJapanese;
  if (chosen == "en") return Language::kEnglish;
  // The C locale is where tests and build machines run: they see the program's own texts.
  const QLocale::Language language = desktop.language();
  return language == QLocale::Japanese || language == QLocale::C ? Language::kJapanese
                                                                 : Language::kEnglish;
}

QString ChosenLanguage() { return OpenSettings()->value("language").toString(); }

void SetChosenLanguage(const QString& chosen) { OpenSettings()->setValue("language", chosen); }

Language CurrentLanguage() { return Current(); }

bool Translations::Install(Language language) {
  Remove();
  language_ = language;
  const bool english = language == Language::kEnglish;
  // The program's texts are Japanese in the source: only English needs a translation.
  if (english && !program_.load(":/i18n/korvesta_en.qm")) {
    language_ = Language::kJapanese;
  } else if (english) {
    QApplication::installTranslator(&program_);
  }
  // Qt's own dialogs (the print dialog, the file dialogs) in the same language.
  const QString qt = language_ == Language::kEnglish ? "qtbase_en" : "qtbase_ja";
  if (qt_.load(qt, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QApplication::installTranslator(&qt_);
  }
  installed_ = true;
  Current() = language_;
  return language_ == language;
}

void Translations::Remove() {
  if (!installed_) return;
  QApplication::removeTranslator(&program_);
  QApplication::removeTranslator(&qt_);
  installed_ = false;
  Current() = Language::kJapanese;
}

}  // namespace korvesta
