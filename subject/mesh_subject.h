// A mesh file made into what the kit, the solid view and the exports take.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "kit/kit.h"
#include "meshes/mesh_unfold.h"
#include "solids/fold_frame.h"
#include "solids/surface.h"
#include "subject/pieces_folding.h"

namespace korvesta::meshes {

struct MeshSubject {
  std::string path;
  std::string title;  // the file's name without its folders
  MeshModel model;
  MeshPieces pieces;
  int edges = 0;                // of the merged model
  long double longestEdge = 0;  // of the merged model's faces, in the file's units
};

struct MeshOpening {
  std::shared_ptr<const MeshSubject> subject;  // null when the file cannot be used
  MeshProblem problem;
  bool stopped = false;               // the unfolding was stopped by `keepGoing`
  std::vector<MeshProblem> warnings;  // what the file was opened in spite of
};

// Unfolds a model already built from `path`'s points and faces; `run` as UnfoldOptions::onlyRun,
// where an earlier search found the pieces.
MeshOpening OpenModel(const std::string& path, MeshModel model,
                      std::function<bool()> keepGoing = {}, int run = UnfoldOptions::kSearch);

// Reads, checks and unfolds a mesh file, simplified first to at most `simplifyTo` triangles when
// that is above 0; `keepGoing` is asked while reading, simplifying and unfolding.
MeshOpening OpenMeshFile(const std::string& path, std::function<bool()> keepGoing = {},
                         int simplifyTo = 0);

// What OpenMeshFile does after reading: checks and unfolds the points and faces read from
// `path`. A window reads on its own thread (the reader forks) and unfolds on another.
MeshOpening OpenRawMesh(const std::string& path, const RawMesh& raw,
                        std::function<bool()> keepGoing = {});

// The kit: every piece at unit length = the model's longest edge (the kit's length measures it,
// as it does a catalogue solid's), seams glued across pieces; by default at a size that fills a
// few sheets.
kit::KitSource MeshKitSource(const MeshSubject& subject);

// The merged model as triangles, outward, its longest edge `edgeMm`, for STL and OBJ.
Surface SurfaceOfMesh(const MeshSubject& subject, long double edgeMm);

// A net of the model's faces (`on` says which face each is) folding piece by piece: the mesh's own
// pieces, or a net of them the maker cut and joined.
PiecesFolding FoldingOfPieces(const MeshModel& model, const Piece& net, const FacesOnSolid& on);

// The solid view of a mesh: every piece folding from its own root face, side by side; at t = 1
// the whole model, each seam coloured as its glued pair.
class MeshFolding {
 public:
  explicit MeshFolding(std::shared_ptr<const MeshSubject> subject);
  // `colours`: per face of the kit piece, as the kit prints them; empty for none.
  // `pictures` likewise, the parts of pictures each face shows.
  SolidFrame FrameAt(long double t, std::span<const std::int32_t> colours = {},
                     std::span<const std::vector<FacePicture>> pictures = {}) const;

 private:
  PiecesFolding folding_;
};

}  // namespace korvesta::meshes
