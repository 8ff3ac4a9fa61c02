// Program entry: the application, the main window and the two dialogs, then the message loop.
#include <QApplication>
#include <QMessageBox>
#include <QTranslator>
#include <exception>

#include "app/program.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QTranslator qtTranslator;
  korvesta::PrepareApplication(qtTranslator);
  try {
    korvesta::ProgramWindows windows;
    windows.form1.show();
    return app.exec();
  } catch (const std::exception& e) {
    QMessageBox::critical(nullptr, "KORVESTA", QString::fromUtf8(e.what()));
    return 0;
  }
}
