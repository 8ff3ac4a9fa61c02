// The version dialog.
#pragma once

#include <QDialog>

namespace korvesta {

class TForm3 final : public QDialog {
  Q_OBJECT
 public:
  explicit TForm3(QWidget* parent = nullptr);
};

}  // namespace korvesta
