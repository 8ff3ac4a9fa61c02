// Whatever the user works on: one of the 42 items, a catalogue solid or a mesh file. The window,
// the kit dialog, the solid view and the renderer ask it what they need instead of telling the
// three apart themselves.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "drawing/net_type.h"
#include "kit/kit.h"
#include "pieces/piece.h"
#include "solids/fold_frame.h"
#include "solids/surface.h"
#include "subject/pieces_folding.h"

namespace korvesta {

namespace meshes {
struct MeshSubject;
class MeshFolding;
}  // namespace meshes
struct StarWhole;
class Subject;

// What the kit's length and the exported solid's size measure.
enum class LengthMeaning {
  kEdge,         // every edge of a net or template
  kLongestEdge,  // the longest edge of a solid whose edges differ
  kOuterRadius,  // a kaleidoscope part's outer radius
  kPartSize,     // a star part's size as its picture takes it
};

// How a subject's kit paints the faces of its piece in one colouring: per face its colour
// (0xRRGGBB, -1 for none) and, for a file's own colouring, its parts of pictures and their files.
// Empty for plain faces.
struct FaceLook {
  std::vector<std::int32_t> colours;
  std::vector<std::vector<FacePicture>> pictures;
  std::vector<std::string> images;
};

// How the solid view shows a subject: a net folding onto its solid, a mesh's pieces folding, a
// star's part folding onto the whole star, or a part or template lying flat.
class SubjectFolding {
 public:
  // Nothing to show.
  SubjectFolding();
  ~SubjectFolding();
  SubjectFolding(SubjectFolding&&) noexcept;
  SubjectFolding& operator=(SubjectFolding&&) noexcept;

  // The faces at fold parameter t (0 flat, 1 closed), the viewer looking along `towardsViewer`.
  void FrameAt(long double t, Vec3 towardsViewer, SolidFrame& frame) const;
  // Whether it folds at all: a flat part only turns.
  bool Folds() const;
  // Colours the faces as the subject's kit would print them in `colouring`, a file's pictures
  // included.
  void Colour(const Subject& what, kit::Colouring colouring);
  // A net with the faces of the subject's kit piece, cut into pieces as the maker cut it: each
  // piece folding by itself, then the whole solid. Nothing to show where the subject's piece is no
  // net of a solid.
  static SubjectFolding OfPieces(const Subject& what, const Piece& net);

 private:
  friend class Subject;
  std::optional<NetFolding> net_;
  std::unique_ptr<meshes::MeshFolding> mesh_;
  std::unique_ptr<PiecesFolding> pieces_;
  const StarWhole* star_ = nullptr;
  SolidFrame flat_;
  FaceLook look_;  // per face of the kit piece
};

class Subject {
 public:
  static Subject Item(NetType type) { return Subject(type); }
  // A solid of the polyhedron catalogue, by its key ("rhombic-dodecahedron").
  static Subject Solid(std::string key) { return Subject(std::move(key)); }
  // A mesh file, read, checked and unfolded.
  static Subject MeshFile(std::shared_ptr<const meshes::MeshSubject> mesh) {
    return Subject(std::move(mesh));
  }

  bool IsItem() const { return std::holds_alternative<NetType>(what_); }
  bool IsSolid() const { return std::holds_alternative<std::string>(what_); }
  bool IsMeshFile() const { return std::holds_alternative<MeshPointer>(what_); }
  // Only for an item / only for a solid / only for a mesh file.
  NetType item() const { return std::get<NetType>(what_); }
  const std::string& solidKey() const { return std::get<std::string>(what_); }
  const meshes::MeshSubject& mesh() const { return *std::get<MeshPointer>(what_); }
  const std::shared_ptr<const meshes::MeshSubject>& meshPointer() const {
    return std::get<MeshPointer>(what_);
  }

  // What the kit's length measures.
  LengthMeaning Length() const;
  // The pieces the kit is made from; empty for an item that makes no kit or an unknown key.
  std::optional<kit::KitSource> KitSource() const;
  // The flat net a picture shows: a catalogue solid's found net, a mesh's pieces side by side;
  // empty for an item, which its drawing job draws, and for an unknown key.
  std::optional<Piece> FlatNet() const;
  // What the solid view shows.
  SubjectFolding Folding() const;
  // How the kit paints its faces in a colouring; empty for none (or no kit).
  FaceLook Look(kit::Colouring colouring) const;
  // Whether the file the subject was read from colours its faces, or shows pictures on them.
  bool HasFileColours() const;
  bool HasPictures() const;
  // The closed solid at `sizeMm` (as Length() measures) for STL and OBJ; empty for what is no
  // solid.
  std::optional<Surface> ClosedSurface(long double sizeMm) const;
  // Which face of its solid each face of the kit piece is; empty where the piece is no net of a
  // solid (an item that is no net, an unknown key).
  std::optional<FacesOnSolid> NetOnSolid() const;
  // The closed model's largest extent (of its bounding box) at length 1, so that a size the maker
  // thinks in ("150 mm tall") becomes a length; empty for what is no solid.
  std::optional<long double> ExtentPerLength() const;

  friend bool operator==(const Subject&, const Subject&) = default;

 private:
  using MeshPointer = std::shared_ptr<const meshes::MeshSubject>;
  explicit Subject(NetType type) : what_(type) {}
  explicit Subject(std::string key) : what_(std::move(key)) {}
  explicit Subject(MeshPointer mesh) : what_(std::move(mesh)) {}
  std::variant<NetType, std::string, MeshPointer> what_;
};

}  // namespace korvesta
