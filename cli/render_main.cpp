// korvesta-render: draws any item headlessly to a trace, PNG, SVG or PDF.
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "drawing/convert.h"
#include "items/catalog.h"
#include "render/outputs.h"
#include "render/trace_canvas.h"

namespace {

using namespace korvesta;

constexpr int kExitBadSize = 1;
constexpr int kExitUsage = 2;

constexpr const char* kUsage =
    "usage: korvesta-render --item ITEM [--size TEXT] [--normalize] [--target WxH] [--printer]\n"
    "                       [--format trace|png|svg|pdf] [-o FILE]\n"
    "       korvesta-render --list\n";

struct Options {
  bool list = false;
  std::optional<std::string> item;
  std::string size = "標準";
  bool normalize = false;
  bool printer = false;
  int width = 530;
  int height = 405;
  std::string format;
  std::string output;
};

[[noreturn]] void UsageError(const std::string& message) {
  std::cerr << "korvesta-render: " << message << '\n';
  std::exit(kExitUsage);
}

// A target "WxH" of two whole numbers from 0 up; anything else is a usage error.
void ParseTarget(const std::string& text, Options& options) {
  const auto x = text.find('x');
  auto number = [&](const std::string& part) {
    if (part.empty() || part.size() > 6 || part.find_first_not_of("0123456789") != std::string::npos) {
      UsageError("bad --target '" + text + "' (expected WxH, e.g. 530x405, each up to 999999)");
    }
    return std::stoi(part);
  };
  if (x == std::string::npos) number("");
  options.width = number(text.substr(0, x));
  options.height = number(text.substr(x + 1));
}

Options ParseArgs(int argc, char** argv) {
  Options options;
  std::vector<std::string> args(argv + 1, argv + argc);
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // An option's value is the next argument whatever it starts with ("--size -3").
    auto value = [&]() -> std::string {
      if (i + 1 >= args.size()) UsageError("missing value after " + arg);
      return args[++i];
    };
    if (arg == "--list") {
      options.list = true;
    } else if (arg == "--item") {
      options.item = value();
    } else if (arg == "--size") {
      options.size = value();
    } else if (arg == "--normalize") {
      options.normalize = true;
    } else if (arg == "--printer") {
      options.printer = true;
    } else if (arg == "--target") {
      ParseTarget(value(), options);
    } else if (arg == "--format") {
      options.format = value();
      if (options.format != "trace" && options.format != "png" && options.format != "svg" &&
          options.format != "pdf") {
        UsageError("bad --format '" + options.format + "' (trace, png, svg or pdf)");
      }
    } else if (arg == "-o" || arg == "--output") {
      options.output = value();
      if (options.output.empty()) UsageError("empty output file name");
    } else if (arg == "-h" || arg == "--help") {
      std::cout << kUsage;
      std::exit(0);
    } else {
      UsageError("unknown argument '" + arg + "'");
    }
  }
  if (!options.list && !options.item) UsageError("missing --item (or --list)");
  if (options.format.empty()) {
    const auto dot = options.output.rfind('.');
    const std::string ext = dot == std::string::npos ? "" : options.output.substr(dot + 1);
    options.format = (ext == "png" || ext == "svg" || ext == "pdf") ? ext : "trace";
  }
  return options;
}

// The renderer's view of the window: the status line joins the trace in call order.
class TraceForm final : public PlainForm {
 public:
  TraceForm(TraceCanvas& trace, int width, int height, Printer& printer)
      : PlainForm(trace, width, height, printer), trace_(trace) {}
  void SetStatusText(std::string_view text) override {
    PlainForm::SetStatusText(text);
    trace_.Status(text);
  }

 private:
  TraceCanvas& trace_;
};

int RenderTrace(const Options& options, const DrawingItem& item) {
  std::ostringstream out;
  TraceCanvas trace(out);
  CanvasPrinter printer(trace, options.width, options.height);
  TraceForm form(trace, options.width, options.height, printer);
  form.printerChecked = options.printer;
  form.sizeText = options.size;
  form.normalizeChecked = options.normalize;
  DrawingState state = InitialDrawingState();
  int status = 0;
  try {
    RunDrawingJob(item, form, state);
  } catch (const ConvertError& e) {
    std::cerr << e.what() << '\n';
    status = kExitBadSize;
  }
  if (options.output.empty()) {
    std::cout << out.str() << std::flush;
    return status;
  }
  // Write beside the target, then rename, so a failure never leaves a partial file.
  const std::string temp = options.output + ".tmp";
  {
    std::ofstream file(temp, std::ios::binary);
    file << out.str();
    file.close();
    if (!file) {
      std::remove(temp.c_str());
      std::cerr << "korvesta-render: cannot write " << options.output << '\n';
      return status ? status : 3;
    }
  }
  if (std::rename(temp.c_str(), options.output.c_str()) != 0) {
    std::remove(temp.c_str());
    std::cerr << "korvesta-render: cannot write " << options.output << '\n';
    return status ? status : 3;
  }
  return status;
}

int RenderFile(const Options& options, const DrawingItem& item, int argc, char** argv) {
  if (options.output.empty()) UsageError("--format " + options.format + " needs -o FILE");
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  RenderRequest request;
  request.item = &item;
  request.sizeText = options.size;
  request.normalize = options.normalize;
  request.printer = options.printer;
  request.width = options.width;
  request.height = options.height;
  const FileFormat format = options.format == "png"   ? FileFormat::kPng
                            : options.format == "svg" ? FileFormat::kSvg
                                                      : FileFormat::kPdf;
  const RenderResult result = RenderToFile(request, format, options.output);
  if (!result.ok) {
    std::cerr << (result.badSizeText ? "" : "korvesta-render: ") << result.error << '\n';
    return result.badSizeText ? kExitBadSize : 3;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const Options options = ParseArgs(argc, argv);
  if (options.list) {
    for (const CatalogEntry& entry : Catalog()) {
      if (!FindItem(entry.type)) continue;
      std::cout << static_cast<int>(entry.type) << '\t' << entry.handler << '\t' << entry.caption
                << '\n';
    }
    return 0;
  }
  const int type = ParseItem(*options.item);
  if (type < 0) UsageError("unknown item '" + *options.item + "'");
  const DrawingItem* item = FindItem(type);
  if (!item) UsageError("item '" + *options.item + "' is not built yet");
  if (options.format == "trace") return RenderTrace(options, *item);
  return RenderFile(options, *item, argc, argv);
}
