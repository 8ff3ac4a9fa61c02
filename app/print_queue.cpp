// Asks CUPS about a queue and submits jobs to it, with CUPS's own words when something fails.
#include "app/print_queue.h"

#include <cups/cups.h>

#include <QCoreApplication>
#include <memory>

namespace korvesta {

namespace {

struct DestFree {
  void operator()(cups_dest_t* dest) const { cupsFreeDests(1, dest); }
};

// A message in the window's language with the queue's name and CUPS's words put in.
std::string Words(const char* text, const std::string& first, const std::string& second = {}) {
  QString words = QCoreApplication::translate("korvesta::PrintQueue", text);
  words = second.empty() ? words.arg(QString::fromStdString(first))
                         : words.arg(QString::fromStdString(first), QString::fromStdString(second));
  return words.toStdString();
}

std::string LastCupsError() {
  const char* text = cupsLastErrorString();
  return text && *text
             ? text
             : QCoreApplication::translate("korvesta::PrintQueue", "CUPS からの応答がありません")
                   .toStdString();
}

}  // namespace

std::string QueueProblem(const std::string& queue) {
  const std::unique_ptr<cups_dest_t, DestFree> dest(
      cupsGetNamedDest(CUPS_HTTP_DEFAULT, queue.c_str(), nullptr));
  if (!dest)
    return Words(QT_TRANSLATE_NOOP("korvesta::PrintQueue", "プリンタ %1 が見つかりません (%2)。"),
                 queue, LastCupsError());
  auto option = [&](const char* name) {
    const char* value = cupsGetOption(name, dest->num_options, dest->options);
    return std::string(value ? value : "");
  };
  // IPP printer-state 5 is "stopped": CUPS would hold the job until someone starts the queue.
  if (option("printer-state") == "5")
    return Words(QT_TRANSLATE_NOOP("korvesta::PrintQueue", "プリンタ %1 は停止しています。"),
                 queue);
  if (option("printer-is-accepting-jobs") == "false") {
    return Words(
        QT_TRANSLATE_NOOP("korvesta::PrintQueue", "プリンタ %1 は印刷ジョブを受け付けていません。"),
        queue);
  }
  return {};
}

std::string SubmitPdf(const std::string& queue, const std::string& file, const std::string& title,
                      const PrintOptions& options) {
  int count = 0;
  cups_option_t* cupsOptions = nullptr;
  for (const auto& [name, value] : options) {
    count = cupsAddOption(name.c_str(), value.c_str(), count, &cupsOptions);
  }
  const int job = cupsPrintFile(queue.c_str(), file.c_str(), title.c_str(), count, cupsOptions);
  cupsFreeOptions(count, cupsOptions);
  if (job == 0)
    return Words(QT_TRANSLATE_NOOP("korvesta::PrintQueue", "プリンタ %1 に送れません (%2)。"),
                 queue, LastCupsError());
  return {};
}

}  // namespace korvesta
