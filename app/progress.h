// A cancellable progress dialog for drawings that run long; polled between tiles.
#pragma once

#include <QPointer>
#include <QProgressDialog>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>

namespace korvesta {

class DrawingProgress {
 public:
  // Milliseconds from any fixed start; the steady clock unless a test supplies its own.
  using Clock = std::function<std::int64_t()>;

  static constexpr std::int64_t kShowAfterMs = 500;
  static constexpr std::int64_t kEventsEveryMs = 50;

  // `label` says what runs; "描画しています…" when empty.
  explicit DrawingProgress(QWidget* parent, Clock clock = {}, QString label = {});
  DrawingProgress(const DrawingProgress&) = delete;
  DrawingProgress& operator=(const DrawingProgress&) = delete;
  ~DrawingProgress();

  // True once the user pressed Cancel (or closed the dialog). Keeps the window responsive: the
  // dialog appears once the drawing has run kShowAfterMs, and events are handled every
  // kEventsEveryMs; before the dialog blocks the window, user input waits until the drawing ends.
  bool CancelRequested();
  // How far the work is, `done` of `total` steps; the dialog shows it once it appears.
  void Advance(int done, int total);
  // Whether the user cancelled, without polling again.
  bool Cancelled() const { return cancelled_; }

  // The dialog while it is shown; nullptr before.
  QProgressDialog* dialog() const { return dialog_; }

 private:
  std::int64_t Now() const;

  QWidget* parent_;
  Clock clock_;
  QString label_;
  std::optional<std::int64_t> started_;  // the first poll: the print dialog's time is not counted
  std::int64_t lastEvents_ = 0;
  QPointer<QProgressDialog> dialog_;
  bool cancelled_ = false;
  int done_ = 0;
  int total_ = 0;  // 0: no count, the dialog only shows that the work goes on
};

}  // namespace korvesta
