// The program's start, shared by main() and the start-up probe: the application's name, Qt's
// dialogs in Japanese, the icon and the font; then the main window with its two dialogs.
#pragma once

#include "app/form1.h"
#include "app/form2.h"
#include "app/form3.h"
#include "app/language.h"

namespace korvesta {

// Call once the QApplication exists, before any window is made: installs the language the
// settings or the desktop ask for.
void PrepareApplication(Translations& translations);

// The windows FormCreate expects at start-up: the main window and its dialogs, created together.
struct ProgramWindows {
  TForm1 form1;
  TForm2 form2{&form1};
  TForm3 form3{&form1};
  ProgramWindows() { form1.SetDialogs(&form2, &form3); }
};

}  // namespace korvesta
