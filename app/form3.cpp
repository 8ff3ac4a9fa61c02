// The version dialog: name and version of the program.
#include "app/form3.h"

namespace korvesta {

TForm3::TForm3(QWidget* parent) : QDialog(parent) {
  setObjectName("Form3");
  setWindowTitle("KORVESTA Version 1.2");
}

}  // namespace korvesta
