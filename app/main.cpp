// Program entry: the application, the main window and the two dialogs, then the message loop.
#include <QApplication>
#include <QMessageBox>
#include <QTranslator>
#include <cstdio>
#include <exception>
#include <string_view>

#include "app/program.h"

int main(int argc, char** argv) {
  // Answered before Qt starts: these need no display.
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--version") {
      std::printf("korvesta %s\n", KORVESTA_VERSION);
      return 0;
    }
    if (arg == "--help") {
      std::printf(
          "usage: korvesta [--version] [--help] [Qt options]\n"
          "Draws cut-out patterns for paper models of polyhedra in a window; see korvesta(1).\n");
      return 0;
    }
  }
  QApplication app(argc, argv);
  korvesta::Translations translations;
  korvesta::PrepareApplication(translations);
  try {
    korvesta::ProgramWindows windows;
    windows.form1.show();
    return app.exec();
  } catch (const std::exception& e) {
    QMessageBox::critical(nullptr, "KORVESTA", QString::fromUtf8(e.what()));
    // The window never opened: callers and session managers must see a failure.
    return 1;
  }
}
