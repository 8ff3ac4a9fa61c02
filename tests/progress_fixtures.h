// Test support for long jobs in the window: a clock the test steps, and a hand on Cancel.
#pragma once

#include <QApplication>
#include <QObject>
#include <QProgressDialog>
#include <QTimer>
#include <cstdint>

namespace korvesta::testing {

// A clock that moves on by a fixed step each time it is read.
struct SteppingClock {
  std::int64_t step;
  std::int64_t now = 0;
  std::int64_t operator()() { return now += step; }
};

// Presses Cancel on the progress dialog as soon as one is shown; runs inside the job's polls.
class CancelPresser : public QObject {
 public:
  explicit CancelPresser(QObject* parent) : QObject(parent) {
    connect(&timer_, &QTimer::timeout, this, &CancelPresser::Press);
    timer_.start(0);
  }
  bool pressed = false;
  bool modal = false;  // whether the dialog it pressed was modal

 private:
  void Press() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      auto* dialog = qobject_cast<QProgressDialog*>(widget);
      if (!dialog || !dialog->isVisible() || pressed) continue;
      modal = dialog->isModal();
      pressed = true;
      dialog->cancel();
    }
  }
  QTimer timer_;
};

}  // namespace korvesta::testing
