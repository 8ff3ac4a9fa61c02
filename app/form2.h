// The explanation dialog.
#pragma once

#include <QDialog>
#include <QPlainTextEdit>

namespace korvesta {

class TForm2 final : public QDialog {
  Q_OBJECT
 public:
  explicit TForm2(QWidget* parent = nullptr);
  QPlainTextEdit* Memo1 = nullptr;
};

}  // namespace korvesta
