// korvesta-startup: starts like the program, quits once the main window has painted, and prints
// the steady clock then (nanoseconds) and the peak resident memory (KiB) for BM_Startup.
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QTranslator>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

#include "app/program.h"

namespace {

// This process's own peak: a spawning parent's wait4 would also count the parent's pages, since
// Linux folds the peak of the address space replaced by exec into the child's ru_maxrss.
long long PeakResidentKib() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmHWM:", 0) == 0) return std::stoll(line.substr(6));
  }
  return -1;
}

// Quits the application right after the watched window's first paint has finished.
class FirstPaint final : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !seen_) {
      seen_ = true;
      // A zero timer runs after the current paint pass, so the window is on the screen by then.
      QTimer::singleShot(0, [] {
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        std::printf("%lld %lld\n",
                    static_cast<long long>(
                        std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()),
                    PeakResidentKib());
        std::fflush(stdout);
        QApplication::quit();
      });
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  bool seen_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  // The same start as the program's main().
  QApplication app(argc, argv);
  korvesta::Translations translations;
  korvesta::PrepareApplication(translations);
  korvesta::ProgramWindows windows;
  korvesta::TForm1& form1 = windows.form1;
  FirstPaint probe;
  form1.installEventFilter(&probe);
  QTimer::singleShot(10000, [] { QApplication::exit(1); });  // never painted: report failure
  form1.show();
  return app.exec();
}
