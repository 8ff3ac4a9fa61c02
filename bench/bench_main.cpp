// korvesta-bench: the cost of every drawing item, from its geometry alone to pixels and PDF bytes.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QBuffer>
#include <QByteArray>
#include <QGuiApplication>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "drawing/headless.h"
#include "drawing/state.h"
#include "items/menu.h"
#include "render/qt_canvas.h"

extern char** environ;

namespace korvesta {
namespace {

// One drawing's inputs: the window's image as the window opens with the standard size, or a
// dense printer page (A4 landscape at 600 dpi) with a small size, drawn on the printer path.
struct Setup {
  int width;
  int height;
  bool printer;
  const char* sizeText;
};
constexpr Setup kScreen{kOpeningImage.W, kOpeningImage.H, false, kStandardText.data()};
constexpr Setup kPage{7016, 4961, true, "20"};

// Runs one drawing job on `canvas` as the renderer does: the canvas is the image and the page.
void RunJob(const DrawingItem& item, const Setup& setup, Canvas& canvas, DrawingState& state) {
  CanvasPrinter printer(canvas, setup.width, setup.height);
  PlainForm form(canvas, setup.width, setup.height, printer);
  form.printerChecked = setup.printer;
  form.sizeText = setup.sizeText;
  RunDrawingJob(item, form, state);
}

// Counts the calls and reads every point, so the geometry is paid for but nothing is drawn.
class CountingCanvas final : public Canvas {
 public:
  void SetBrush(BrushColor, BrushStyle) override {}
  void Rectangle(int x1, int y1, int x2, int y2) override {
    ++calls;
    sum += x1 + y1 + x2 + y2;
  }
  void Polygon(std::span<const Point> points) override {
    ++calls;
    for (const Point& p : points) sum += p.x + p.y;
  }
  void MoveTo(int x, int y) override {
    ++calls;
    sum += x + y;
  }
  void LineTo(int x, int y) override {
    ++calls;
    sum += x + y;
  }

  std::int64_t calls = 0;
  std::int64_t sum = 0;
};

std::int64_t CountCalls(const DrawingItem& item, const Setup& setup) {
  CountingCanvas canvas;
  DrawingState state = InitialDrawingState();
  RunJob(item, setup, canvas, state);
  return canvas.calls;
}

// The painter state QPainterCanvas sets up, for the floor's bare painter.
void SetUpPainter(QPainter& painter) {
  QPen pen(Qt::black);
  pen.setWidth(0);
  painter.setPen(pen);
  painter.setBrush(QBrush(Qt::white, Qt::SolidPattern));
  painter.setRenderHint(QPainter::Antialiasing, false);
}

// One drawing's calls, recorded once: in QPainter's own terms for the floor, and as canvas calls
// to measure the QPainter canvas alone (no job, no geometry).
class Recording final : public Canvas {
 public:
  void SetBrush(BrushColor, BrushStyle) override {}
  void Rectangle(int x1, int y1, int x2, int y2) override {
    calls_.push_back({Kind::kRect, x1, y1, x2, y2});
    if (x2 <= x1 || y2 <= y1) return;
    ops_.push_back({Kind::kRect, x1, y1, x2 - x1 - 1, y2 - y1 - 1});
  }
  void Polygon(std::span<const Point> points) override {
    const int first = static_cast<int>(points_.size());
    const int count = static_cast<int>(points.size());
    calls_.push_back({Kind::kPolygon, first, count, 0, 0});
    ops_.push_back({Kind::kPolygon, first, count, 0, 0});
    for (const Point& p : points) {
      points_.emplace_back(p.x, p.y);
      canvasPoints_.push_back(p);
    }
  }
  void MoveTo(int x, int y) override {
    calls_.push_back({Kind::kMove, x, y, 0, 0});
    pen_ = QPoint(x, y);
  }
  void LineTo(int x, int y) override {
    calls_.push_back({Kind::kLine, x, y, 0, 0});
    ops_.push_back({Kind::kLine, pen_.x(), pen_.y(), x, y});
    pen_ = QPoint(x, y);
  }

  std::int64_t calls() const { return static_cast<std::int64_t>(calls_.size()); }

  // Straight into the painter: what any adapter has to pay at the least.
  void Replay(QPainter& painter) const {
    for (const Op& op : ops_) {
      switch (op.kind) {
        case Kind::kRect:
          painter.drawRect(op.a, op.b, op.c, op.d);
          break;
        case Kind::kPolygon:
          painter.drawPolygon(points_.data() + op.a, op.b);
          break;
        case Kind::kLine:
          painter.drawLine(op.a, op.b, op.c, op.d);
          break;
        case Kind::kMove:
          break;
      }
    }
  }

  // The same calls through a canvas, as the job made them.
  void Replay(Canvas& canvas) const {
    canvas.SetBrush(BrushColor::kWhite, BrushStyle::kSolid);
    const std::span<const Point> points(canvasPoints_);
    for (const Op& op : calls_) {
      switch (op.kind) {
        case Kind::kRect:
          canvas.Rectangle(op.a, op.b, op.c, op.d);
          break;
        case Kind::kPolygon:
          canvas.Polygon(points.subspan(op.a, op.b));
          break;
        case Kind::kMove:
          canvas.MoveTo(op.a, op.b);
          break;
        case Kind::kLine:
          canvas.LineTo(op.a, op.b);
          break;
      }
    }
  }

 private:
  enum class Kind : std::uint8_t { kRect, kPolygon, kMove, kLine };
  struct Op {
    Kind kind;
    int a, b, c, d;  // by kind: x1 y1 x2 y2 / x y w h; first point, count; x y; x1 y1 x2 y2
  };
  std::vector<Op> ops_;
  std::vector<Op> calls_;
  std::vector<QPoint> points_;
  std::vector<Point> canvasPoints_;
  QPoint pen_;
};

QImage WhiteImage(const Setup& setup) {
  QImage image(setup.width, setup.height, QImage::Format_RGB32);
  image.fill(Qt::white);
  return image;
}

// The screen path as the window takes it: a painter opened on the image for each drawing.
void DrawScreen(const DrawingItem& item, const Setup& setup, QImage& image, DrawingState& state) {
  QPainter painter(&image);
  QPainterCanvas canvas(painter);
  RunJob(item, setup, canvas, state);
}

void DrawFloor(const Recording& recording, QImage& image) {
  QPainter painter(&image);
  SetUpPainter(painter);
  recording.Replay(painter);
}

void BM_Geometry(benchmark::State& st, const DrawingItem* item, Setup setup) {
  CountingCanvas canvas;
  DrawingState state = InitialDrawingState();
  for (auto _ : st) {
    canvas.calls = 0;
    RunJob(*item, setup, canvas, state);
  }
  benchmark::DoNotOptimize(canvas.sum);
  st.counters["calls"] = static_cast<double>(canvas.calls);
}

void BM_Screen(benchmark::State& st, const DrawingItem* item, Setup setup) {
  QImage image = WhiteImage(setup);
  if (image.isNull()) return st.SkipWithError("cannot allocate the image");
  DrawingState state = InitialDrawingState();
  for (auto _ : st) DrawScreen(*item, setup, image, state);
  st.counters["calls"] = static_cast<double>(CountCalls(*item, setup));
}

void BM_Floor(benchmark::State& st, const DrawingItem* item, Setup setup) {
  Recording recording;
  DrawingState state = InitialDrawingState();
  RunJob(*item, setup, recording, state);
  QImage image = WhiteImage(setup);
  if (image.isNull()) return st.SkipWithError("cannot allocate the image");
  {
    // The floor must draw exactly the screen path's pixels, or the ratio means nothing.
    QImage screen = WhiteImage(setup);
    DrawScreen(*item, setup, screen, state);
    DrawFloor(recording, image);
    if (image != screen) return st.SkipWithError("the floor's pixels differ from the screen's");
  }
  for (auto _ : st) DrawFloor(recording, image);
  st.counters["calls"] = static_cast<double>(recording.calls());
}

// The QPainter canvas alone: the recorded calls through it; minus the floor, the adapter's cost.
void BM_Canvas(benchmark::State& st, const DrawingItem* item, Setup setup) {
  Recording recording;
  DrawingState state = InitialDrawingState();
  RunJob(*item, setup, recording, state);
  QImage image = WhiteImage(setup);
  if (image.isNull()) return st.SkipWithError("cannot allocate the image");
  for (auto _ : st) {
    QPainter painter(&image);
    QPainterCanvas canvas(painter);
    recording.Replay(canvas);
  }
  st.counters["calls"] = static_cast<double>(recording.calls());
}

// The renderer's PDF set-up (one device pixel per point), into memory to keep the disk out.
void BM_PdfPage(benchmark::State& st, const DrawingItem* item) {
  DrawingState state = InitialDrawingState();
  qint64 bytes = 0;
  for (auto _ : st) {
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    {
      QPdfWriter pdf(&buffer);
      pdf.setResolution(72);
      pdf.setPageSize(QPageSize(QSizeF(kPage.width, kPage.height), QPageSize::Point));
      pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
      pdf.setCreator("KORVESTA");
      QPainter painter(&pdf);
      QPainterCanvas canvas(painter);
      RunJob(*item, kPage, canvas, state);
    }
    bytes = data.size();
  }
  const auto calls = static_cast<double>(CountCalls(*item, kPage));
  st.counters["calls"] = calls;
  st.counters["bytes"] = static_cast<double>(bytes);
  st.counters["bytes_per_call"] = calls > 0 ? static_cast<double>(bytes) / calls : 0.0;
}

std::int64_t NowNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// Process start to the main window shown: korvesta-startup (beside this program) is spawned and
// reports the steady clock when its window has painted, and its own peak resident memory.
void BM_Startup(benchmark::State& st) {
  const std::string probe =
      (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "korvesta-startup").string();
  double peakMb = 0;
  for (auto _ : st) {
    int fds[2];
    if (pipe(fds) != 0) return st.SkipWithError("pipe failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addclose(&actions, fds[1]);
    std::string arg0 = probe;
    char* argv[] = {arg0.data(), nullptr};
    pid_t pid = 0;
    const std::int64_t start = NowNs();
    const int spawned = posix_spawn(&pid, probe.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    std::string out;
    char buf[256];
    for (ssize_t n; spawned == 0 && (n = read(fds[0], buf, sizeof buf)) > 0;) out.append(buf, n);
    close(fds[0]);
    if (spawned != 0) return st.SkipWithError("cannot start korvesta-startup");
    int status = 0;
    waitpid(pid, &status, 0);
    long long shown = 0;
    long long peakKib = 0;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
        std::sscanf(out.c_str(), "%lld %lld", &shown, &peakKib) != 2 || shown <= start) {
      return st.SkipWithError("korvesta-startup did not report its window");
    }
    st.SetIterationTime(static_cast<double>(shown - start) * 1e-9);
    peakMb = std::max(peakMb, static_cast<double>(peakKib) / 1024.0);
  }
  st.counters["peak_rss_MiB"] = peakMb;
}

void RegisterAll() {
  using benchmark::kMicrosecond;
  using benchmark::kMillisecond;
  std::vector<const DrawingItem*> items;
  for (int n = 0; n < kItemCount; ++n) {
    if (const DrawingItem* item = FindItem(n)) items.push_back(item);
  }
  const auto name = [](const char* kind, const DrawingItem* item) {
    return std::string(kind) + "/" + std::to_string(item->Type());
  };
  for (const DrawingItem* item : items) {
    benchmark::RegisterBenchmark(name("BM_Geometry", item).c_str(), BM_Geometry, item, kScreen)
        ->Unit(kMicrosecond);
    benchmark::RegisterBenchmark(name("BM_Screen", item).c_str(), BM_Screen, item, kScreen)
        ->Unit(kMicrosecond);
    benchmark::RegisterBenchmark(name("BM_Floor", item).c_str(), BM_Floor, item, kScreen)
        ->Unit(kMicrosecond);
    benchmark::RegisterBenchmark(name("BM_Canvas", item).c_str(), BM_Canvas, item, kScreen)
        ->Unit(kMicrosecond);
  }
  for (const DrawingItem* item : items) {
    benchmark::RegisterBenchmark(name("BM_GeometryPage", item).c_str(), BM_Geometry, item, kPage)
        ->Unit(kMillisecond);
    benchmark::RegisterBenchmark(name("BM_ScreenPage", item).c_str(), BM_Screen, item, kPage)
        ->Unit(kMillisecond);
    benchmark::RegisterBenchmark(name("BM_FloorPage", item).c_str(), BM_Floor, item, kPage)
        ->Unit(kMillisecond);
    benchmark::RegisterBenchmark(name("BM_CanvasPage", item).c_str(), BM_Canvas, item, kPage)
        ->Unit(kMillisecond);
    benchmark::RegisterBenchmark(name("BM_PdfPage", item).c_str(), BM_PdfPage, item)
        ->Unit(kMillisecond);
  }
  benchmark::RegisterBenchmark("BM_Startup", BM_Startup)
      ->UseManualTime()
      ->Iterations(3)
      ->Unit(kMillisecond);
}

}  // namespace
}  // namespace korvesta

int main(int argc, char** argv) {
  // No display is needed; the start-up probe inherits this too.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  int qtArgc = 1;
  QGuiApplication app(qtArgc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  korvesta::RegisterAll();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
