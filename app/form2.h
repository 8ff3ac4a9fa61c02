// The explanation dialog: a text box with the program's explanation and an OK button.
#pragma once

#include <QDialog>
#include <QFrame>
#include <QPushButton>
#include <QTextEdit>

namespace korvesta {

class TForm2 final : public QDialog {
  Q_OBJECT
 public:
  explicit TForm2(QWidget* parent = nullptr);
  QTextEdit* Memo1 = nullptr;
  QFrame* Panel1 = nullptr;
  QPushButton* BitBtn1 = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;
};

// Moves a window so that it stands in the middle of its screen, whatever its parent.
void CentreOnScreen(QWidget& window);

}  // namespace korvesta
