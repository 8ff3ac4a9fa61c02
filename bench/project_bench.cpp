// The net editor on a mesh of some 5,000 faces: a join and a cut, a tab moved, an edit undone,
// and the project saved and opened again.
#include <benchmark/benchmark.h>

#include "project/commands.h"
#include "project/edited_net.h"
#include "project/project_file.h"
#include "subject/mesh_subject.h"
#include "tests/meshes/mesh_samples.h"

namespace korvesta::project {
namespace {

// A torus of 100 × 50 quads, each two triangles in one plane: 5,000 faces once merged.
const EditedNet& FiveThousandFaces() {
  static const EditedNet net = [] {
    meshes::MeshOpening opening = meshes::OpenRawMesh("torus.off", meshes::samples::Torus(100, 50));
    return *EditedNet::Of(Subject::MeshFile(opening.subject));
  }();
  return net;
}

// The first seam of the automatic net: cut edges between two pieces.
int Seam(const EditedNet& net) {
  for (size_t e = 0; e < net.Edges().size(); ++e) {
    if (net.CanJoin(static_cast<int>(e))) return static_cast<int>(e);
  }
  return -1;
}

// A join that brings a piece over, the joined piece checked for overlapping itself, then the cut
// that parts it again (goal: each under 20 ms).
void BM_JoinAndCut5k(benchmark::State& st) {
  EditedNet net = FiveThousandFaces();
  const int seam = Seam(net);
  for (auto _ : st) {
    if (!net.Join(seam)) st.SkipWithError("refused");
    benchmark::DoNotOptimize(net.SelfOverlap(net.PieceOfFace()[net.Edges()[seam].a.face]));
    if (!net.Cut(seam)) st.SkipWithError("refused");
  }
  st.counters["faces"] = net.Faces();
  st.counters["pieces"] = net.Pieces();
}

// A tab moved and the move undone through the history (goal: under 20 ms).
void BM_TabAndUndo5k(benchmark::State& st) {
  EditedNet net = FiveThousandFaces();
  EditHistory history(net);
  const int seam = Seam(net);
  for (auto _ : st) {
    history.Do(SetTab(seam, net.Edges()[seam].b));
    history.Undo();
  }
}

// A join undone: the pieces it moved put back (goal: under 20 ms).
void BM_JoinUndo5k(benchmark::State& st) {
  EditedNet net = FiveThousandFaces();
  EditHistory history(net);
  const int seam = Seam(net);
  for (auto _ : st) {
    history.Do(JoinEdge(seam));
    history.Undo();
  }
}

// The project's text written (goal: under 200 ms with the file).
void BM_SaveProject5k(benchmark::State& st) {
  const EditedNet& net = FiveThousandFaces();
  size_t bytes = 0;
  for (auto _ : st) bytes = ProjectText(net.ToData({})).size();
  st.counters["bytes"] = static_cast<double>(bytes);
}

// The project read and its mesh built and unfolded again (goal: under 200 ms).
void BM_OpenProject5k(benchmark::State& st) {
  const std::string text = ProjectText(FiveThousandFaces().ToData({}));
  for (auto _ : st) {
    const ProjectRead read = ReadProjectText(text);
    const NetOpening opening = OpenProject(*read.project);
    if (!opening.net) st.SkipWithError("not opened");
  }
}

BENCHMARK(BM_JoinAndCut5k)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TabAndUndo5k)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JoinUndo5k)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveProject5k)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenProject5k)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korvesta::project
