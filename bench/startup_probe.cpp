// korvesta-startup: starts like the program, quits once the main window has painted, and prints
// the steady clock then (nanoseconds) and the peak resident memory (KiB) for BM_Startup.
#include <QApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QTimer>
#include <QTranslator>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

#include "app/form1.h"
#include "app/form2.h"
#include "app/form3.h"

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
  // The same start as the program's main(), then the window and its dialogs.
  QApplication app(argc, argv);
  QApplication::setApplicationName("KORVESTA");
  QApplication::setApplicationVersion("1.2");
  QTranslator qtTranslator;
  if (qtTranslator.load("qtbase_ja", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QApplication::installTranslator(&qtTranslator);
  }
  korvesta::InstallFontSubstitutes();
  QApplication::setFont(korvesta::ProgramFont(12));
  korvesta::TForm1 form1;
  korvesta::TForm2 form2(&form1);
  korvesta::TForm3 form3(&form1);
  form1.SetDialogs(&form2, &form3);
  FirstPaint probe;
  form1.installEventFilter(&probe);
  QTimer::singleShot(10000, [] { QApplication::exit(1); });  // never painted: report failure
  form1.show();
  return app.exec();
}
