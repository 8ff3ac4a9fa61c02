// The window's language: Japanese, or English on a desktop in any other language, unless the
// user chose one under "ヘルプ > 言語 / Language".
#pragma once

#include <QLocale>
#include <QString>
#include <QTranslator>

namespace korvesta {

enum class Language { kJapanese, kEnglish };

// The language for a choice from the settings ("ja", "en", or "" for the desktop's) on a desktop
// with this locale: Japanese for Japanese and for the C and POSIX locales, else English.
Language ChooseLanguage(const QString& chosen, const QLocale& desktop);

// The user's choice as the settings hold it ("" when none), and setting it for the next start.
QString ChosenLanguage();
void SetChosenLanguage(const QString& chosen);

// The program's and Qt's translations for one language, installed while this lives.
class Translations {
 public:
  Translations() = default;
  Translations(const Translations&) = delete;
  Translations& operator=(const Translations&) = delete;
  ~Translations() { Remove(); }
  // False when the program's translation could not be loaded (the window then stays Japanese).
  bool Install(Language language);
  void Remove();
  Language language() const { return language_; }

 private:
  QTranslator program_;
  QTranslator qt_;
  bool installed_ = false;
  Language language_ = Language::kJapanese;
};

// The language the window speaks now.
Language CurrentLanguage();

}  // namespace korvesta
