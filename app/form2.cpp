// The explanation dialog: how to use the program.
#include "app/form2.h"

#include <QVBoxLayout>

namespace korvesta {

TForm2::TForm2(QWidget* parent) : QDialog(parent) {
  setObjectName("Form2");
  setWindowTitle("KORVESTAについて");
  auto* layout = new QVBoxLayout(this);
  Memo1 = new QPlainTextEdit(this);
  layout->addWidget(Memo1);
}

}  // namespace korvesta
