// Program entry: the application, the main window and the two dialogs, then the message loop.
#include <QApplication>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPixmap>
#include <QTranslator>
#include <exception>

#include "app/form1.h"
#include "app/form2.h"
#include "app/form3.h"
#include "app/icon.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("KORVESTA");
  QApplication::setApplicationVersion("1.2");
  // The program speaks Japanese; so do Qt's own dialogs (the print dialog).
  QTranslator qtTranslator;
  if (qtTranslator.load("qtbase_ja", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QApplication::installTranslator(&qtTranslator);
  }
  QApplication::setWindowIcon(QPixmap::fromImage(korvesta::KorvestaIcon()));
  korvesta::InstallFontSubstitutes();
  QApplication::setFont(korvesta::ProgramFont(12));
  try {
    korvesta::TForm1 form1;
    korvesta::TForm2 form2(&form1);
    korvesta::TForm3 form3(&form1);
    form1.SetDialogs(&form2, &form3);
    form1.show();
    return app.exec();
  } catch (const std::exception& e) {
    QMessageBox::critical(nullptr, "KORVESTA", QString::fromUtf8(e.what()));
    return 0;
  }
}
