// Surface files: reading and merging a large binary STL (refused above 10,000 faces), simplifying
// it, opening meshes of 5,800 and 9,800 triangles and laying out a kit, the pieces of non-convex
// meshes of 1,000 and 5,000 faces, the solid view of those pieces folding, and a ten-page kit
// of pictures saved as PDF.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QImage>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>

#include "geometry/polygon.h"
#include "meshes/mesh_model.h"
#include "meshes/mesh_unfold.h"
#include "meshes/simplify.h"
#include "render/kit_paint.h"
#include "subject/mesh_subject.h"
#include "tests/meshes/mesh_samples.h"

namespace korvesta::meshes {
namespace {

// A sphere of 8 · 112² = 100,352 triangles as a binary STL, read from memory and merged; it has
// more faces than paper takes, so it ends in that message.
void BM_ReadMergeStl100k(benchmark::State& st) {
  const std::string stl = samples::StlBinary(samples::Ball(112));
  for (auto _ : st) {
    const RawRead read = ReadRawMesh(stl, MeshFormat::kStl);
    const MeshLoad load = BuildModel(read.mesh);
    if (load.problem.fault != MeshFault::kTooManyFaces) st.SkipWithError("not refused");
    benchmark::DoNotOptimize(load.problem.count);
  }
  st.counters["triangles"] = 8 * 112 * 112;
}

// The same sphere of 100,352 triangles simplified to 2,000: the way a model of too many faces
// becomes paper (goal: under 3 s).
void BM_Simplify100kTo2k(benchmark::State& st) {
  const RawMesh ball = samples::Ball(112);
  for (auto _ : st) {
    const Simplified simple = Simplify(ball, 2000);
    if (simple.facesOut > 2000) st.SkipWithError("not simplified to 2,000");
    benchmark::DoNotOptimize(simple.mesh.faces.data());
  }
}
BENCHMARK(BM_Simplify100kTo2k)->Unit(benchmark::kMillisecond)->Iterations(1);

// Unfolds a mesh: how long it takes, and how many pieces it comes out in.
void UnfoldAndCount(benchmark::State& st, const RawMesh& mesh) {
  const MeshLoad load = BuildModel(mesh);
  if (!load.model) {
    st.SkipWithError("no model");
    return;
  }
  int pieces = 0;
  for (auto _ : st) {
    const MeshPieces unfolded = UnfoldMesh(*load.model);
    pieces = unfolded.pieceCount;
    benchmark::DoNotOptimize(unfolded.piece.faces.data());
  }
  st.counters["faces"] = static_cast<double>(load.model->solid.faces.size());
  st.counters["pieces"] = pieces;
}

// A torus of around × tube quads: every edge a fold or a seam, pieces joined best edge first.
void BM_UnfoldTorus(benchmark::State& st) {
  UnfoldAndCount(st, samples::Torus(static_cast<int>(st.range(0)), static_cast<int>(st.range(1))));
}

// The test meshes: how many pieces each comes out in.
void BM_UnfoldSample(benchmark::State& st, RawMesh (*make)()) { UnfoldAndCount(st, make()); }

// The solid view of a torus's pieces, as the window builds it on its own thread when the mesh is
// shown (range 2 = 0), and one frame of it half folded (range 2 = 1).
void BM_MeshFoldingTorus(benchmark::State& st) {
  const MeshOpening opening = OpenRawMesh(
      "torus.off", samples::Torus(static_cast<int>(st.range(0)), static_cast<int>(st.range(1))));
  if (!opening.subject) return st.SkipWithError("no model");
  std::optional<MeshFolding> folding;
  if (st.range(2) == 1) folding.emplace(opening.subject);
  for (auto _ : st) {
    if (st.range(2) == 0) {
      MeshFolding built(opening.subject);
      benchmark::DoNotOptimize(&built);
    } else {
      const SolidFrame frame = folding->FrameAt(0.5L);
      benchmark::DoNotOptimize(frame.faces.data());
    }
  }
  st.counters["faces"] = static_cast<double>(opening.subject->model.solid.faces.size());
  st.counters["pieces"] = opening.subject->pieces.pieceCount;
}

// A sphere of 8 · 27² = 5,832 triangles (about the size of a cow scanned for paper), opened from
// memory: read, merged and unfolded, as the window does before it draws (goal for 10,000 faces:
// under 2 s).
void BM_OpenMesh(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  const std::string stl = samples::StlBinary(samples::Ball(n));
  int pieces = 0;
  for (auto _ : st) {
    const RawRead read = ReadRawMesh(stl, MeshFormat::kStl);
    const MeshOpening opening = OpenRawMesh("ball.stl", read.mesh);
    if (!opening.subject) return st.SkipWithError("no model");
    pieces = opening.subject->pieces.pieceCount;
  }
  st.counters["triangles"] = 8 * n * n;
  st.counters["pieces"] = pieces;
}

// That sphere's kit laid out at its default size on A4, as the kit dialog does when it opens
// (goal: under 1 s), with its sheets and how many of its seams carry numbers.
void BM_MeshKit(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  const MeshOpening opening = OpenRawMesh("ball.stl", samples::Ball(n));
  if (!opening.subject) return st.SkipWithError("no model");
  const kit::KitSource source = MeshKitSource(*opening.subject);
  int sheets = 0, numbers = 0;
  for (auto _ : st) {
    const kit::KitResult laid = kit::LayOutKit(source, {});
    if (!laid.ok) return st.SkipWithError("no kit");
    sheets = static_cast<int>(laid.kit.sheets.size());
    numbers = 0;
    for (const kit::Sheet& sheet : laid.kit.sheets) {
      for (const kit::PlacedPiece& piece : sheet.pieces) {
        if (piece.number == 0) continue;  // a glue strip repeats its seam's number
        for (const kit::Label& label : piece.labels) numbers += label.text.front() != 'P';
      }
    }
  }
  st.counters["faces"] = static_cast<double>(opening.subject->model.solid.faces.size());
  st.counters["sheets"] = sheets;
  // Seams, and the numbers that mark them (two per run of seams glued as one).
  st.counters["seams"] = static_cast<double>(source.piece.glues.size());
  st.counters["numbered"] = numbers / 2;
}

// A ball of 8 · 20² triangles wrapped in a 2048² picture, its kit grown to ten sheets and saved
// as PDF with the pictures at 300 dpi (goal: under 20 s, under 50 MB).
void BM_PictureKitPdf(benchmark::State& st) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("korvesta-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  QImage picture(2048, 2048, QImage::Format_RGB32);
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      picture.setPixel(x, y, qRgb(x / 8, y / 8, (x ^ y) & 255));
    }
  }
  const std::string image = (dir / "picture.png").string();
  picture.save(QString::fromStdString(image));
  RawMesh ball = samples::Ball(20);
  ball.images = {image};
  for (const auto& face : ball.faces) {
    FaceTexture texture{0, {}};
    for (int v : face) {
      const Vec3 p = ball.points[v];
      texture.corners.push_back(
          {static_cast<float>(std::atan2(p.y, p.x) / (2 * kPi) + 0.5),
           static_cast<float>(std::asin(std::clamp(p.z, -1.0L, 1.0L)) / kPi + 0.5)});
    }
    ball.faceTextures.push_back(std::move(texture));
  }
  const MeshOpening opening = OpenRawMesh("ball.obj", ball);
  if (!opening.subject) return st.SkipWithError("no model");
  const kit::KitSource source = MeshKitSource(*opening.subject);
  kit::KitOptions options;
  options.colours = kit::Colouring::kFile;
  for (options.edgeMm = 10; options.edgeMm < 200; options.edgeMm += 2) {
    const kit::KitResult laid = kit::LayOutKit(source, options);
    if (laid.ok && laid.kit.sheets.size() >= 10) break;
  }
  const std::string pdf = (dir / "kit.pdf").string();
  std::size_t sheets = 0;
  for (auto _ : st) {
    const kit::KitResult laid = kit::LayOutKit(source, options);
    if (!laid.ok || !WritePdf(laid.kit, pdf)) return st.SkipWithError("no kit");
    sheets = laid.kit.sheets.size();
  }
  st.counters["sheets"] = static_cast<double>(sheets);
  st.counters["MB"] = static_cast<double>(std::filesystem::file_size(pdf)) / (1 << 20);
  std::filesystem::remove_all(dir);
}

// The kits of everyday shapes, each at a 200 mm bounding-box diagonal on A4: their pieces, their
// sheets, and how full the emptiest sheet of a kit of several is (range 0: the shape; -1 all).
struct KitFigures {
  int pieces = 0;
  int strips = 0;  // glue strips, where a seam had no room for a tab
  int sheets = 0;
  double leastUsed = 1;
};

KitFigures MeasureKit(const RawMesh& mesh) {
  KitFigures figures;
  const MeshOpening opening = OpenRawMesh("shape.obj", mesh);
  if (!opening.subject) return figures;
  const MeshSubject& subject = *opening.subject;
  const Bounds3 box = BoundsOf(subject.model.solid.vertices);
  kit::KitOptions options;
  options.edgeMm = static_cast<double>(200 * subject.longestEdge / Norm(box.high - box.low));
  const kit::KitResult laid = kit::LayOutKit(MeshKitSource(subject), options);
  if (!laid.ok) return figures;
  const kit::PaperSize paper = kit::SizeOf(options.paper);
  const double printable =
      (paper.widthMm - 2 * kit::kMarginMm) * (paper.heightMm - 2 * kit::kMarginMm);
  figures.sheets = static_cast<int>(laid.kit.sheets.size());
  for (const kit::Sheet& sheet : laid.kit.sheets) {
    double used = 0;
    for (const kit::PlacedPiece& piece : sheet.pieces) {
      figures.pieces += piece.number > 0;
      figures.strips += piece.number == 0;
      used += std::abs(SignedArea(piece.outline));
    }
    if (figures.sheets > 1) figures.leastUsed = std::min(figures.leastUsed, used / printable);
  }
  return figures;
}

void BM_EverydayKits(benchmark::State& st) {
  const std::vector<samples::NamedMesh> shapes = samples::EverydayShapes();
  const int only = static_cast<int>(st.range(0));
  KitFigures total;
  for (auto _ : st) {
    total = {};
    for (int i = 0; i < static_cast<int>(shapes.size()); ++i) {
      if (only >= 0 && i != only) continue;
      const KitFigures figures = MeasureKit(shapes[i].mesh);
      total.pieces += figures.pieces;
      total.strips += figures.strips;
      total.sheets += figures.sheets;
      total.leastUsed = std::min(total.leastUsed, figures.leastUsed);
    }
  }
  if (only >= 0) st.SetLabel(shapes[only].name);
  st.counters["pieces"] = total.pieces;
  st.counters["strips"] = total.strips;
  st.counters["sheets"] = total.sheets;
  st.counters["least_used_%"] = 100 * total.leastUsed;
}

BENCHMARK(BM_EverydayKits)->DenseRange(-1, 9)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PictureKitPdf)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_OpenMesh)->Arg(27)->Arg(35)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MeshKit)->Arg(27)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_UnfoldSample, l_block, samples::LBlockTriangles)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_UnfoldSample, open_box, samples::OpenBox)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_UnfoldSample, torus_12x8, [] {
  return samples::Torus(12, 8);
})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_UnfoldSample, ball_128, [] {
  return samples::Ball(4);
})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_UnfoldSample, wavy_sheet_6, [] {
  return samples::WavySheet(6);
})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadMergeStl100k)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UnfoldTorus)->Args({40, 25})->Args({100, 50})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MeshFoldingTorus)
    ->Args({40, 25, 0})
    ->Args({40, 25, 1})
    ->Args({100, 50, 0})
    ->Args({100, 50, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korvesta::meshes
