// The progress dialog of long drawings: shown late, modal, polled between tiles.
#include "app/progress.h"

#include <QCoreApplication>
#include <chrono>

namespace korvesta {

DrawingProgress::DrawingProgress(QWidget* parent, Clock clock, QString label)
    : parent_(parent), clock_(std::move(clock)), label_(std::move(label)) {}

DrawingProgress::~DrawingProgress() { delete dialog_.data(); }

std::int64_t DrawingProgress::Now() const {
  if (clock_) return clock_();
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void DrawingProgress::Advance(int done, int total) {
  done_ = done;
  total_ = total;
  if (dialog_) {
    dialog_->setRange(0, total);
    dialog_->setValue(done);
  }
}

bool DrawingProgress::CancelRequested() {
  if (cancelled_) return true;
  const std::int64_t now = Now();
  if (!started_) {
    started_ = now;
    lastEvents_ = now;
    return false;
  }
  if (now - lastEvents_ < kEventsEveryMs) return false;
  lastEvents_ = now;
  if (!dialog_ && now - *started_ >= kShowAfterMs) {
    dialog_ = new QProgressDialog(
        label_.isEmpty()
            ? QCoreApplication::translate("korvesta::DrawingProgress", "描画しています…")
            : label_,
        QCoreApplication::translate("korvesta::DrawingProgress", "キャンセル"), 0, 0, parent_);
    dialog_->setWindowTitle(parent_ ? parent_->windowTitle() : QString());
    // Modal like the drawing it stands for: no other command can start meanwhile.
    dialog_->setWindowModality(Qt::ApplicationModal);
    dialog_->setAutoClose(false);
    dialog_->setAutoReset(false);
    dialog_->setMinimumDuration(0);
    Advance(done_, total_);
    dialog_->show();
  }
  // Until the modal dialog blocks the window, a click must not start a second drawing inside
  // this one; it waits in the queue instead.
  QCoreApplication::processEvents(dialog_ ? QEventLoop::AllEvents
                                          : QEventLoop::ExcludeUserInputEvents);
  cancelled_ = dialog_ && dialog_->wasCanceled();
  return cancelled_;
}

}  // namespace korvesta
