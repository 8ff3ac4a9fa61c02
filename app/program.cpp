// The program's start: its name, its language, its icon and its font.
#include "app/program.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QPixmap>

#include "app/icon.h"

namespace korvesta {

void PrepareApplication(Translations& translations) {
  QApplication::setApplicationName("KORVESTA");
  QApplication::setApplicationVersion(KORVESTA_VERSION);
  translations.Install(ChooseLanguage(ChosenLanguage(), QLocale::system()));
  QApplication::setWindowIcon(QPixmap::fromImage(KorvestaIcon()));
  InstallFontSubstitutes();
  QApplication::setFont(ProgramFont(12));
}

}  // namespace korvesta
