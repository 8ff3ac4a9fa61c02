// korvesta-render: draws any item headlessly to a trace, PNG, SVG or PDF.
#include <stdlib.h>

#include <QGuiApplication>
#include <QImage>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "drawing/convert.h"
#include "drawing/headless.h"
#include "files/replace_file.h"
#include "items/menu.h"
#include "items/model.h"
#include "kit/kit.h"
#include "project/edited_net.h"
#include "project/project_file.h"
#include "render/kit_writer.h"
#include "render/outputs.h"
#include "render/solid_paint.h"
#include "render/surface_files.h"
#include "render/trace_canvas.h"
#include "solids/fold_frame.h"
#include "solids/polyhedra.h"
#include "solids/star_whole.h"
#include "solids/surface.h"
#include "solids/unfold.h"
#include "subject/kit_source.h"
#include "subject/mesh_subject.h"
#include "subject/subject.h"

namespace {

using namespace korvesta;

constexpr int kExitBadSize = 1;
constexpr int kExitUsage = 2;

constexpr const char* kUsage =
    "usage: korvesta-render --item ITEM [--size TEXT] [--normalize] [--target WxH] [--printer]\n"
    "                       [--format trace|png|svg|pdf] [-o FILE]\n"
    "       korvesta-render --item ITEM --kit [--edge-mm L | --size-mm S]\n"
    "                       [--paper A4|A3|B4|B5|Letter]\n"
    "                       [--landscape] [--copies N] [--no-tabs] [--tab-mm D] [--no-labels]\n"
    "                       [--perforate] [--marks] [--colours none|file|kinds|neighbours]\n"
    "                       [--colour-tabs] [--picture-dpi 150|300|600] -o FILE[.svg|.pdf|.dxf]\n"
    "       korvesta-render --item ITEM --solid [--fold T] [--turn DEG] [--target WxH]\n"
    "                       [--edge-mm L | --size-mm S] -o FILE.png|FILE.stl|FILE.obj\n"
    "       korvesta-render --polyhedron KEY [--target WxH] -o FILE.png|FILE.svg|FILE.pdf\n"
    "       korvesta-render --polyhedron KEY --kit ... | --solid ...\n"
    "       korvesta-render --polyhedron MESH.obj|.off|.stl|.ply [--simplify N] ... (as with a "
    "KEY)\n"
    "       korvesta-render --project P.korvesta [--kit ... | --solid ... | -o NET.png|.svg|.pdf]\n"
    "       korvesta-render --item ITEM | --polyhedron KEY|MESH | --project P.korvesta\n"
    "                       [kit options] --save-project Q.korvesta\n"
    "       korvesta-render --list | --list-solids\n"
    "L is the longest edge in mm (a kaleidoscope's part: its outer radius; a star's part: its\n"
    "size), S the model's largest extent in mm.\n"
    "--colours colours the faces (a kit, a --polyhedron picture, a --solid PNG): file is a mesh\n"
    "file's own colours and pictures (its default where it has them), kinds one colour per kind\n"
    "of face, neighbours no two faces that meet alike. Pictures print at --picture-dpi (300).\n";

struct Options {
  bool list = false;
  bool listSolids = false;
  std::optional<std::string> item;
  std::optional<std::string> polyhedron;  // a catalogue key or a mesh file
  std::optional<std::string> project;     // a project file, its net as the maker edited it
  std::string saveProject;                // where to write the subject's net as a project
  // The kit options as given, in order, to lay over a project's own.
  std::vector<std::pair<std::string, std::string>> kitArgs;
  std::string size{kStandardText};
  bool normalize = false;
  bool printer = false;
  int width = kOpeningImage.W;
  int height = kOpeningImage.H;
  std::string format;
  std::string output;
  bool kit = false;
  kit::KitOptions kitOptions;
  double sizeMm = 0;          // --size-mm: the model's largest extent, which sets the length
  int simplify = 0;           // --simplify: a mesh file's triangles at most, 0 for as read
  bool coloursGiven = false;  // else a mesh file's own colours, where it has them
  std::string kitOnlyArg;     // the first kit option given, which needs --kit
  std::string pixelArg;       // the first picture option given, which --kit has no use for
  bool solid = false;
  double fold = 1;  // from 0 (flat) to 1 (closed)
  double turnDegrees = 0;
  std::string solidOnlyArg;    // the first of --fold and --turn, which need --solid
  std::string notForSolidArg;  // the first option --solid has no use for
};

// A model's largest extent --size-mm takes, in millimetres.
constexpr kit::Limit kSizeLimit{1, 10000};
// The triangles --simplify leaves at most.
constexpr kit::Limit kSimplifyLimit{4, 1'000'000};

// An output that cannot be written is a bad -o FILE: a usage error whose message names it.
constexpr int kExitWriteFailed = kExitUsage;

// Control characters from the command line shown as \xHH, so that a message stays one line.
std::string Printable(std::string_view text) {
  std::string out;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte != 0x7f) {
      out += c;
      continue;
    }
    constexpr char kHex[] = "0123456789abcdef";
    out.append("\\x").append(1, kHex[byte >> 4]).append(1, kHex[byte & 15]);
  }
  return out;
}

[[noreturn]] void UsageError(const std::string& message) {
  std::cerr << "korvesta-render: " << Printable(message) << '\n';
  std::exit(kExitUsage);
}

// A target "WxH" of two whole numbers from 0 up; anything else is a usage error.
void ParseTarget(const std::string& text, Options& options) {
  const auto x = text.find('x');
  auto number = [&](const std::string& part) {
    if (part.empty() || part.size() > 6 ||
        part.find_first_not_of("0123456789") != std::string::npos) {
      UsageError("bad --target '" + text + "' (expected WxH, e.g. 530x405, each up to 999999)");
    }
    return std::stoi(part);
  };
  if (x == std::string::npos) number("");
  options.width = number(text.substr(0, x));
  options.height = number(text.substr(x + 1));
}

std::string LimitText(const kit::Limit& limit) {
  return std::to_string(static_cast<int>(limit.least)) + " to " +
         std::to_string(static_cast<int>(limit.most));
}

// A length in millimetres within the kit's limit; anything else is a usage error naming the
// option.
double ParseMm(const std::string& option, const std::string& text, const kit::Limit& limit) {
  double mm = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), mm);
  if (text.empty() || error != std::errc() || end != text.data() + text.size() ||
      !std::isfinite(mm) || !limit.Holds(mm)) {
    UsageError("bad " + option + " '" + text + "' (a length in mm from " + LimitText(limit) + ")");
  }
  return mm;
}

// A whole number of `what` within the limit; anything else is a usage error naming the option.
int ParseWhole(const std::string& option, const std::string& text, const kit::Limit& limit,
               const std::string& what) {
  int count = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
  if (text.empty() || error != std::errc() || end != text.data() + text.size() ||
      !limit.Holds(count)) {
    UsageError("bad " + option + " '" + text + "' (a whole number of " + what + " from " +
               LimitText(limit) + ")");
  }
  return count;
}

kit::Paper ParsePaper(const std::string& text) {
  if (const std::optional<kit::Paper> paper = kit::PaperNamed(text)) return *paper;
  UsageError("bad --paper '" + text + "' (A4, A3, B4, B5 or Letter)");
}

// A number for the solid view's --fold (0 to 1) or --turn (any angle in degrees).
double ParseSolidNumber(const std::string& option, const std::string& text) {
  double number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  const bool fold = option == "--fold";
  if (text.empty() || error != std::errc() || end != text.data() + text.size() ||
      !std::isfinite(number) || (fold && (number < 0 || number > 1)) || std::fabs(number) > 1e6) {
    UsageError("bad " + option + " '" + text + "' (" +
               (fold ? "from 0 = flat to 1 = closed" : "an angle in degrees") + ")");
  }
  return number;
}

// What a mode writes, from the output's extension, which must be one of `extensions`.
std::string OutputFormat(const std::string& mode, const std::string& output,
                         std::initializer_list<std::string_view> extensions) {
  std::string names;
  for (std::string_view e : extensions) {
    names += names.empty() ? "." : e == *(extensions.end() - 1) ? " or ." : ", .";
    names += e;
  }
  if (output.empty()) UsageError(mode + " needs -o FILE (" + names + ")");
  const auto dot = output.rfind('.');
  const std::string ext = dot == std::string::npos ? "" : output.substr(dot + 1);
  if (std::find(extensions.begin(), extensions.end(), ext) == extensions.end()) {
    UsageError(mode + " writes " + names + ", not '" + output + "'");
  }
  return ext;
}

// The kit's options; false when `arg` is none of them.
bool ParseKitArg(const std::string& arg, const std::function<std::string()>& value,
                 kit::KitOptions& kit) {
  if (arg == "--edge-mm") {
    kit.edgeMm = ParseMm(arg, value(), kit::kEdgeLimit);
  } else if (arg == "--paper") {
    kit.paper = ParsePaper(value());
  } else if (arg == "--landscape") {
    kit.landscape = true;
  } else if (arg == "--copies") {
    // Whole models, each with every piece it needs.
    kit.copies = ParseWhole(arg, value(), kit::kModelsLimit, "models");
  } else if (arg == "--no-tabs") {
    kit.tabs = false;
  } else if (arg == "--tab-mm") {
    kit.tabMm = ParseMm(arg, value(), kit::kTabDepthLimit);
  } else if (arg == "--no-labels") {
    kit.labels = false;
  } else if (arg == "--perforate") {
    kit.perforate = true;
  } else if (arg == "--marks") {
    kit.marks = true;
  } else if (arg == "--colours") {
    const std::string name = value();
    const std::optional<kit::Colouring> colouring = kit::ColouringNamed(name);
    if (!colouring) UsageError("bad --colours '" + name + "' (none, file, kinds or neighbours)");
    kit.colours = *colouring;
  } else if (arg == "--colour-tabs") {
    kit.colourTabs = true;
  } else if (arg == "--picture-dpi") {
    const std::string dpi = value();
    if (dpi != "150" && dpi != "300" && dpi != "600") {
      UsageError("bad --picture-dpi '" + dpi + "' (150, 300 or 600)");
    }
    kit.pictureDpi = std::stoi(dpi);
  } else {
    return false;
  }
  return true;
}

// Remembers the first option given that some modes have no use for, for their messages.
void NoteModeArg(const std::string& arg, bool kitArg, Options& options) {
  const bool pixelArg = arg == "--size" || arg == "--normalize" || arg == "--printer" ||
                        arg == "--target" || arg == "--format";
  if (pixelArg && options.pixelArg.empty()) options.pixelArg = arg;
  if (pixelArg && arg != "--target" && options.notForSolidArg.empty()) {
    options.notForSolidArg = arg;
  }
  // Colours go to a kit, a net's picture and the solid view alike.
  if (arg == "--colours") return;
  if (kitArg && options.kitOnlyArg.empty()) options.kitOnlyArg = arg;
  // The solid's files take the kit's edge length and nothing else of it.
  if (kitArg && arg != "--edge-mm" && options.notForSolidArg.empty()) {
    options.notForSolidArg = arg;
  }
}

// The picture's and the modes' options; false when `arg` is none of them.
bool ParsePictureArg(const std::string& arg, const std::function<std::string()>& value,
                     Options& options) {
  if (arg == "--list") {
    options.list = true;
  } else if (arg == "--list-solids") {
    options.listSolids = true;
  } else if (arg == "--polyhedron") {
    options.polyhedron = value();
  } else if (arg == "--project") {
    options.project = value();
  } else if (arg == "--save-project") {
    options.saveProject = value();
    if (options.saveProject.empty()) UsageError("empty --save-project file name");
  } else if (arg == "--kit") {
    options.kit = true;
  } else if (arg == "--solid") {
    options.solid = true;
  } else if (arg == "--fold" || arg == "--turn") {
    (arg == "--fold" ? options.fold : options.turnDegrees) = ParseSolidNumber(arg, value());
    if (options.solidOnlyArg.empty()) options.solidOnlyArg = arg;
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
  } else {
    return false;
  }
  return true;
}

// --solid: a picture of the solid view, or the closed solid as STL or OBJ.
void CheckSolidMode(Options& options) {
  if (options.kit) UsageError("--solid does not apply to --kit");
  if (!options.notForSolidArg.empty()) {
    UsageError(options.notForSolidArg + " does not apply to --solid");
  }
  options.format = OutputFormat("--solid", options.output, {"png", "stl", "obj"});
  if (options.coloursGiven && options.format != "png") {
    UsageError("--colours does not apply to ." + options.format +
               " (a PNG of the solid shows them)");
  }
}

// --kit: the kit as SVG, PDF or DXF.
void CheckKitMode(Options& options) {
  if (!options.pixelArg.empty()) UsageError(options.pixelArg + " does not apply to --kit");
  if (options.output.empty()) UsageError("--kit needs -o FILE (.svg, .pdf or .dxf)");
  const std::optional<kit::KitFileName> name =
      kit::KitFileNameOf(options.output, kit::KitFormat::kSvg);
  if (!name) UsageError("--kit writes .svg, .pdf or .dxf, not '" + options.output + "'");
  options.format = kit::ExtensionOf(name->format);
}

// --polyhedron alone: a found net is a picture fitted to the target; the item's size rules do not
// apply.
void CheckNetMode(Options& options) {
  if (!options.pixelArg.empty() && options.pixelArg != "--target" &&
      options.pixelArg != "--format") {
    UsageError(options.pixelArg + " does not apply to --polyhedron");
  }
  const std::string format = OutputFormat("--polyhedron", options.output, {"png", "svg", "pdf"});
  if (!options.format.empty() && options.format != format) {
    UsageError("--format " + options.format + " does not match '" + options.output + "'");
  }
  options.format = format;
}

// Which options go together, and the format each mode writes.
void CheckMode(Options& options) {
  if (options.list || options.listSolids) return;
  if (options.item && options.polyhedron) UsageError("--item and --polyhedron exclude each other");
  if (options.project && (options.item || options.polyhedron)) {
    UsageError("--project excludes --item and --polyhedron");
  }
  if (!options.item && !options.polyhedron && !options.project)
    UsageError("missing --item, --polyhedron or --project (or --list)");
  // Saving a project alone writes nothing else.
  if (!options.saveProject.empty() && !options.kit && !options.solid && options.output.empty()) {
    if (!options.pixelArg.empty())
      UsageError(options.pixelArg + " does not apply to --save-project");
    return;
  }
  if (options.solid) return CheckSolidMode(options);
  if (!options.solidOnlyArg.empty()) UsageError(options.solidOnlyArg + " needs --solid");
  if (!options.kit && !options.kitOnlyArg.empty()) UsageError(options.kitOnlyArg + " needs --kit");
  if (options.kit) return CheckKitMode(options);
  if (options.polyhedron || options.project) return CheckNetMode(options);
  // An item's drawing is its own; its kit and its solid take colours.
  if (options.coloursGiven) UsageError("--colours needs --kit or --solid with --item");
  if (options.format.empty()) {
    const auto dot = options.output.rfind('.');
    const std::string ext = dot == std::string::npos ? "" : options.output.substr(dot + 1);
    options.format = (ext == "png" || ext == "svg" || ext == "pdf") ? ext : "trace";
  }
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
    if (arg == "-h" || arg == "--help") {
      std::cout << kUsage;
      std::exit(0);
    }
    if (arg == "--simplify") {
      options.simplify = ParseWhole(arg, value(), kSimplifyLimit, "triangles");
      continue;
    }
    if (arg == "--size-mm") {
      options.sizeMm = ParseMm(arg, value(), kSizeLimit);
      NoteModeArg("--edge-mm", true, options);
      continue;
    }
    if (arg == "--colours") options.coloursGiven = true;
    std::string taken;
    const auto keep = [&]() { return taken = value(); };
    const bool kitArg = ParseKitArg(arg, keep, options.kitOptions);
    if (kitArg) options.kitArgs.emplace_back(arg, taken);
    if (!kitArg && !ParsePictureArg(arg, value, options)) {
      UsageError("unknown argument '" + arg + "'");
    }
    NoteModeArg(arg, kitArg, options);
  }
  CheckMode(options);
  if (options.simplify > 0 && !(options.polyhedron && meshes::FormatOfPath(*options.polyhedron))) {
    UsageError("--simplify needs --polyhedron with a mesh file");
  }
  if (options.sizeMm > 0 && options.kitOptions.edgeMm > 0) {
    UsageError("--size-mm and --edge-mm exclude each other");
  }
  return options;
}

// Runs the job into a trace on `out` as it draws: a small size on a large page makes millions
// of lines, which must not be held in memory first.
int WriteTrace(const Options& options, const DrawingItem& item, std::ostream& out) {
  TraceCanvas trace(out);
  CanvasPrinter printer(trace, options.width, options.height);
  TraceForm form(trace, options.width, options.height, printer);
  form.printerChecked = options.printer;
  form.sizeText = options.size;
  form.normalizeChecked = options.normalize;
  DrawingState state = InitialDrawingState();
  try {
    RunDrawingJob(item, form, state);
  } catch (const ConvertError& e) {
    out.flush();
    std::cerr << e.what() << '\n';
    return kExitBadSize;
  }
  return 0;
}

int RenderTrace(const Options& options, const DrawingItem& item) {
  if (options.output.empty()) {
    const int status = WriteTrace(options, item, std::cout);
    std::cout.flush();
    return status;
  }
  // Through the one safe replacement, so that a failure never leaves a partial file.
  int status = 0;
  const std::optional<files::WriteFailure> failure =
      files::ReplaceFiles({options.output}, [&](std::size_t, const std::string& temporary) {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        status = WriteTrace(options, item, file);
        file.close();
        return static_cast<bool>(file);
      });
  if (failure) {
    std::cerr << "korvesta-render: " << Printable(files::Describe(*failure)) << '\n';
    return kExitWriteFailed;
  }
  return status;
}

// Qt warns on standard error when XDG_RUNTIME_DIR is unset; a private directory for the run
// leaves standard error to real messages.
class RuntimeDir {
 public:
  RuntimeDir() {
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) return;
    std::error_code error;
    std::string dir =
        (std::filesystem::temp_directory_path(error) / "korvesta-runtime-XXXXXX").string();
    if (error || !::mkdtemp(dir.data())) return;
    path_ = dir;
    qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(path_));
  }
  RuntimeDir(const RuntimeDir&) = delete;
  RuntimeDir& operator=(const RuntimeDir&) = delete;
  ~RuntimeDir() {
    if (path_.empty()) return;
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }

 private:
  std::string path_;
};

// What painting needs: the offscreen platform unless another is set, a runtime folder, and the
// application with its fonts, made in that order.
class PaintingApp {
 public:
  PaintingApp(int& argc, char** argv) : offscreen_(UseOffscreen()), app_(argc, argv) {}

 private:
  static bool UseOffscreen() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    return true;
  }
  [[maybe_unused]] bool offscreen_;  // set before the application is made
  RuntimeDir runtimeDir_;
  QGuiApplication app_;
};

FileFormat PictureFormat(const std::string& extension) {
  return extension == "png"   ? FileFormat::kPng
         : extension == "svg" ? FileFormat::kSvg
                              : FileFormat::kPdf;
}

int RenderFile(const Options& options, const DrawingItem& item, int argc, char** argv) {
  if (options.output.empty()) UsageError("--format " + options.format + " needs -o FILE");
  const PaintingApp app(argc, argv);
  RenderRequest request;
  request.item = &item;
  request.sizeText = options.size;
  request.normalize = options.normalize;
  request.printer = options.printer;
  request.width = options.width;
  request.height = options.height;
  const FileFormat format = PictureFormat(options.format);
  const RenderResult result = RenderToFile(request, format, options.output);
  if (!result.ok) {
    std::cerr << (result.badSizeText ? "" : "korvesta-render: ") << result.error << '\n';
    return result.badSizeText ? kExitBadSize : kExitWriteFailed;
  }
  return 0;
}

// What the command line names, and how messages name it.
struct Named {
  Subject subject;
  std::string given;
  std::optional<project::EditedNet> net = {};  // a project's net as the maker edited it
  kit::KitOptions projectKit = {};             // and the kit options the project holds
};

// "" is success; else the message on standard error and the exit status of a bad -o FILE.
int Finish(const std::string& error) {
  if (error.empty()) return 0;
  std::cerr << "korvesta-render: " << Printable(error) << '\n';
  return kExitWriteFailed;
}

// Lays out a kit (one that cannot be laid out is a usage error) and writes it in the output's
// format (SVG where the name has no extension); "" or the writer's one-line message.
std::string WriteKitFile(const Options& options, const kit::KitSource& source, int argc,
                         char** argv, const project::EditedNet* laidByHand = nullptr) {
  const kit::KitResult laidOut = kit::LayOutKit(source, options.kitOptions);
  if (!laidOut.ok) UsageError(kit::Describe(laidOut.problem));
  // A net the maker edited is printed as they made it, or not at all.
  if (laidByHand) {
    const double margin = options.kitOptions.marks ? kit::kMarkedMarginMm : kit::kMarginMm;
    const std::vector<project::Clash> clashes = project::FindClashes(laidOut.kit, margin);
    if (!clashes.empty()) UsageError(project::Describe(clashes.front(), *laidByHand));
  }
  // Only PDF paints, and painting text needs the application's fonts.
  std::optional<PaintingApp> app;
  if (options.format == "pdf") app.emplace(argc, argv);
  return kit::Describe(WriteKit(laidOut.kit, options.output, kit::KitFormat::kSvg).problem);
}

// The colouring asked for: by default a coloured file's own colours, else none.
kit::Colouring ColouringOf(const Options& options, const Named& named) {
  const bool fileColours = named.subject.HasFileColours();
  if (!options.coloursGiven) return fileColours ? kit::Colouring::kFile : kit::Colouring::kNone;
  if (options.kitOptions.colours == kit::Colouring::kFile && !fileColours) {
    UsageError("--colours file: " + named.given +
               " has no colours of its own (kinds or neighbours colour any solid)");
  }
  return options.kitOptions.colours;
}

// Lays out the subject's kit and writes it; a kit that cannot be laid out is a usage error.
int RenderKit(const Options& given, const Named& named, int argc, char** argv) {
  const std::optional<kit::KitSource> source =
      named.net ? named.net->KitSource() : named.subject.KitSource();
  if (!source) UsageError(named.given + " has no kit");
  Options options = given;
  options.kitOptions.colours = ColouringOf(options, named);
  return Finish(WriteKitFile(options, *source, argc, argv, named.net ? &*named.net : nullptr));
}

// The closed solid as STL or OBJ: a net's solid at an edge of 30 mm, a mesh at its kit's length,
// unless --edge-mm or --size-mm says otherwise.
int RenderSurface(const Options& options, const Named& named) {
  double size = options.kitOptions.edgeMm;
  if (!(size > 0)) {
    const std::optional<kit::KitSource> source = named.subject.KitSource();
    size = named.subject.IsMeshFile() && source ? kit::DefaultEdgeMm(*source, {}) : 30;
  }
  const std::optional<Surface> mesh = named.subject.ClosedSurface(size);
  if (!mesh) UsageError(named.given + " is no net of a solid: no ." + options.format);
  const std::optional<files::WriteFailure> failure =
      options.format == "stl" ? WriteStl(*mesh, options.output) : WriteObj(*mesh, options.output);
  return Finish(failure ? files::Describe(*failure) : "");
}

// The solid view as a picture, or the closed solid as STL or OBJ.
int RenderSolid(const Options& options, const Named& named, int argc, char** argv) {
  if (options.format != "png") return RenderSurface(options, named);
  if (options.width < 1 || options.height < 1)
    UsageError("--solid needs a --target of 1x1 or more");
  const PaintingApp app(argc, argv);
  QImage image(options.width, options.height, QImage::Format_RGB32);
  if (image.isNull()) UsageError("--target too large for a picture");
  SolidViewParams params;
  params.turn = StartingTurn(options.turnDegrees);
  // A part or template says what it builds (a net has nothing to say).
  if (named.subject.IsItem())
    params.caption = QString::fromStdString(PieceCaption(named.subject.item()));
  SolidFrame frame;
  SubjectFolding folding = named.net ? named.net->Folding() : named.subject.Folding();
  folding.Colour(named.subject, ColouringOf(options, named));
  folding.FrameAt(options.fold, TowardsViewer(params.turn), frame);
  QPainter painter(&image);
  PaintSolidView(painter, image.rect(), frame, params);
  painter.end();
  const std::optional<files::WriteFailure> failure = SavePng(image, options.output);
  return Finish(failure ? files::Describe(*failure) : "");
}

// The net of a catalogue solid or a mesh file's pieces, fitted to the target, as PNG, SVG or PDF.
int RenderNet(const Options& options, const Named& named, int argc, char** argv) {
  const std::optional<Piece> net =
      named.net ? std::optional<Piece>(named.net->NetPiece()) : named.subject.FlatNet();
  if (!net) UsageError(named.given + " has no net");
  const PaintingApp app(argc, argv);
  const FileFormat format = PictureFormat(options.format);
  const RenderResult result =
      RenderNetToFile(*net, named.subject.Look(ColouringOf(options, named)), options.width,
                      options.height, format, options.output);
  return Finish(result.ok ? "" : result.error);
}

// A catalogue key, or a usage error naming the keys nearest to it.
Named PolyhedronSubject(const std::string& key) {
  if (FindPolyhedron(key) == nullptr) {
    std::string nearest;
    for (const std::string& near : ClosestKeys(key))
      nearest += (nearest.empty() ? "" : ", ") + near;
    UsageError("unknown polyhedron '" + key + "'" +
               (nearest.empty() ? "" : " (did you mean " + nearest + "?)"));
  }
  return {Subject::Solid(key), "polyhedron '" + key + "'"};
}

// A mesh file: read, checked and unfolded, or a usage error naming what is wrong with it.
Named MeshSubjectOrExit(const std::string& path, int simplify) {
  if (!meshes::FormatOfPath(path)) {
    UsageError("--polyhedron '" + path + "' is no mesh file (.obj, .off, .stl or .ply)");
  }
  const meshes::MeshOpening opening = meshes::OpenMeshFile(path, {}, simplify);
  if (!opening.subject) UsageError(path + ": " + meshes::Describe(opening.problem));
  for (const meshes::MeshProblem& warning : opening.warnings) {
    std::cerr << "korvesta-render: " << Printable(path + ": " + meshes::Describe(warning)) << '\n';
  }
  return {Subject::MeshFile(opening.subject), "mesh file '" + path + "'"};
}

// A project file: read and checked against its subject, or a usage error naming the file and
// what is wrong with it.
Named ProjectSubject(const std::string& path) {
  project::ProjectRead read = project::ReadProjectFile(path);
  if (!read.project) UsageError(path + ": " + project::Describe(read.problem));
  project::NetOpening opening = project::OpenProject(*read.project);
  if (!opening.net) UsageError(path + ": " + project::Describe(opening.problem));
  Subject subject = opening.net->subject();
  return {std::move(subject), "project '" + path + "'", std::move(opening.net), read.project->kit};
}

// The project's kit options, with those the command line gives laid over them.
Options ProjectOptions(const Options& given, const Named& project) {
  Options options = given;
  options.kitOptions = project.projectKit;
  for (const auto& [arg, value] : given.kitArgs) {
    ParseKitArg(
        arg, [&value]() { return value; }, options.kitOptions);
  }
  // The project's colours stand unless the command line names others.
  options.coloursGiven = true;
  return options;
}

// The length that gives the model the largest extent --size-mm asks for.
double LengthForSize(const Named& named, double sizeMm) {
  const std::optional<long double> extent = named.subject.ExtentPerLength();
  if (!extent) UsageError(named.given + " is no solid: --size-mm has nothing to measure");
  const double length = sizeMm / static_cast<double>(*extent);
  if (!kit::kEdgeLimit.Holds(length)) {
    char text[96];
    std::snprintf(text, sizeof text, "--size-mm %g makes a length of %.3g mm, outside %g..%g",
                  sizeMm, length, kit::kEdgeLimit.least, kit::kEdgeLimit.most);
    UsageError(text);
  }
  return length;
}

// Writes the subject's net, as the project edits it or else the automatic one, as a project
// whose kit takes the options given; its tabs where the kit puts them.
void SaveProject(const Options& options, const Named& named) {
  std::optional<project::EditedNet> fresh;
  if (!named.net) fresh = project::EditedNet::Of(named.subject);
  const project::EditedNet* net = named.net ? &*named.net : fresh ? &*fresh : nullptr;
  if (net == nullptr) UsageError(named.given + " has no net to edit: no project");
  const kit::KitResult laidOut = kit::LayOutKit(net->KitSource(), options.kitOptions);
  const project::ProjectData data = net->ToData(options.kitOptions, &laidOut);
  const std::optional<files::WriteFailure> failure =
      files::ReplaceFile(options.saveProject, project::ProjectText(data));
  if (failure) {
    std::cerr << "korvesta-render: " << Printable(files::Describe(*failure)) << '\n';
    std::exit(kExitWriteFailed);
  }
}

// Writes what the options ask of a subject other than an item's picture.
int Render(const Options& given, const Named& named, int argc, char** argv) {
  Options options = given;
  if (options.sizeMm > 0) options.kitOptions.edgeMm = LengthForSize(named, options.sizeMm);
  if (!options.saveProject.empty()) {
    SaveProject(options, named);
    if (!options.kit && !options.solid && options.output.empty()) return 0;
  }
  if (options.kit) return RenderKit(options, named, argc, argv);
  if (options.solid) return RenderSolid(options, named, argc, argv);
  return RenderNet(options, named, argc, argv);
}

}  // namespace

int main(int argc, char** argv) {
  const Options options = ParseArgs(argc, argv);
  if (options.list) {
    for (const MenuEntry& entry : Menu()) {
      if (!FindItem(entry.type)) continue;
      std::cout << static_cast<int>(entry.type) << '\t' << entry.handler << '\t' << entry.caption
                << '\n';
    }
    return 0;
  }
  if (options.listSolids) {
    for (const PolyhedronInfo& info : Polyhedra()) {
      const Solid* solid = FindPolyhedron(info.key);
      if (solid == nullptr) continue;
      std::size_t edges = 0;
      for (const auto& face : solid->faces) edges += face.size();
      std::cout << info.key << '\t' << info.nameJa << '\t' << info.nameEn << '\t'
                << solid->faces.size() << '\t' << edges / 2 << '\t' << solid->vertices.size()
                << '\n';
    }
    return 0;
  }
  if (options.project) {
    const Named project = ProjectSubject(*options.project);
    return Render(ProjectOptions(options, project), project, argc, argv);
  }
  if (options.polyhedron) {
    const bool mesh = meshes::FormatOfPath(*options.polyhedron).has_value();
    return Render(options,
                  mesh ? MeshSubjectOrExit(*options.polyhedron, options.simplify)
                       : PolyhedronSubject(*options.polyhedron),
                  argc, argv);
  }
  const int type = ParseItem(*options.item);
  if (type < 0) UsageError("unknown item '" + *options.item + "'");
  const DrawingItem* item = FindItem(type);
  if (!item) UsageError("item '" + *options.item + "' is not built yet");
  const Named named{Subject::Item(static_cast<NetType>(type)), "item '" + *options.item + "'"};
  if (options.kit || options.solid || !options.saveProject.empty()) {
    return Render(options, named, argc, argv);
  }
  if (options.format == "trace") return RenderTrace(options, *item);
  return RenderFile(options, *item, argc, argv);
}
