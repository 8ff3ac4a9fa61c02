// What each kind of subject answers: its names, its kit, its folding and its closed solid.
#include "subject/subject.h"

#include "items/menu.h"
#include "items/model.h"
#include "solids/polyhedra.h"
#include "solids/star_whole.h"
#include "solids/unfold.h"
#include "subject/kit_source.h"
#include "subject/mesh_subject.h"

namespace korvesta {

// These members are defaulted here rather than in the header: `mesh_` is a unique_ptr to
// meshes::MeshFolding, which the header only declares, so destroying or moving it needs the
// complete type.
SubjectFolding::SubjectFolding() = default;
SubjectFolding::~SubjectFolding() = default;
SubjectFolding::SubjectFolding(SubjectFolding&&) noexcept = default;
SubjectFolding& SubjectFolding::operator=(SubjectFolding&&) noexcept = default;

void SubjectFolding::Colour(const Subject& what, kit::Colouring colouring) {
  // The look is kept and applied on every FrameAt; calling this again replaces it.
  look_ = what.Look(colouring);
}

SubjectFolding SubjectFolding::OfPieces(const Subject& what, const Piece& net) {
  SubjectFolding folding;
  const std::optional<FacesOnSolid> on = what.NetOnSolid();
  // With no face mapping, or one whose face count differs from the net's, the folding stays empty,
  // and Folds() says false.
  if (!on || on->solidFace.size() != net.faces.size()) return folding;
  // A mesh file builds its folding through meshes::FoldingOfPieces. Any other solid is treated as
  // closed, with glue width 0.
  folding.pieces_ = std::make_unique<PiecesFolding>(
      what.IsMeshFile() ? meshes::FoldingOfPieces(what.mesh().model, net, *on)
                        : PiecesFolding(net, *on, true, 0));
  return folding;
}

// The checks run in order: cut pieces, then the mesh, then a net, a star and finally a flat part.
// Pieces and mesh frames take the look's colours, pictures and images per net face directly.
void SubjectFolding::FrameAt(long double t, Vec3 towardsViewer, SolidFrame& frame) const {
  if (pieces_) {
    frame = pieces_->FrameAt(t, look_.colours, look_.pictures);
    frame.images = look_.images;
    return;
  }
  if (mesh_) {
    frame = mesh_->FrameAt(t, look_.colours, look_.pictures);
    frame.images = look_.images;
    return;
  }
  if (net_) {
    net_->FrameAt(t, frame);
  } else if (star_ != nullptr) {
    frame = StarFrameAt(*star_, t, towardsViewer);
  } else {
    frame = flat_;
  }
  // A net's and a flat part's faces are the kit piece's, one for one; a star's are not.
  const bool coloured = star_ == nullptr && look_.colours.size() == frame.faces.size();
  for (size_t f = 0; f < frame.faces.size(); ++f) {
    frame.faces[f].colour = coloured ? look_.colours[f] : -1;
  }
}

bool SubjectFolding::Folds() const { return net_ || mesh_ || pieces_ || star_ != nullptr; }

LengthMeaning Subject::Length() const {
  // A catalogue solid measures its longest edge only when its edges differ. An unknown key, with
  // no polyhedron found, measures an edge.
  if (IsMeshFile()) return LengthMeaning::kLongestEdge;
  if (IsSolid()) {
    const korvesta::Solid* solid = FindPolyhedron(solidKey());
    return solid != nullptr && !EdgesEqual(*solid) ? LengthMeaning::kLongestEdge
                                                   : LengthMeaning::kEdge;
  }
  const MenuEntry* row = MenuRow(item());
  if (row != nullptr && row->family == ItemFamily::kKaleidoscopePart) {
    return LengthMeaning::kOuterRadius;
  }
  if (row != nullptr && row->family == ItemFamily::kStarPart) return LengthMeaning::kPartSize;
  return LengthMeaning::kEdge;
}

std::optional<kit::KitSource> Subject::KitSource() const {
  // Whatever is neither an item nor a solid is a mesh file.
  if (IsItem()) return kit::KitSourceOf(item());
  if (IsSolid()) return kit::KitSourceOfPolyhedron(solidKey());
  return meshes::MeshKitSource(mesh());
}

std::optional<Piece> Subject::FlatNet() const {
  if (IsMeshFile()) return mesh().pieces.piece;
  if (IsSolid()) {
    // A catalogue solid without a found net, or an item, has no flat net.
    if (const FoldedNet* folded = FoldedNetOfPolyhedron(solidKey())) return folded->net;
  }
  return std::nullopt;
}

SubjectFolding Subject::Folding() const {
  SubjectFolding folding;
  if (IsMeshFile()) {
    folding.mesh_ = std::make_unique<meshes::MeshFolding>(meshPointer());
  } else if (IsSolid()) {
    folding.net_ = NetFoldingOfPolyhedron(solidKey());
  } else if ((folding.net_ = NetFoldingOf(item())); !folding.net_) {
    // A star's part shows the whole star, one copy folding onto its place.
    folding.star_ = StarWholeOf(item());
    if (const std::optional<Piece> piece = DescribeItem(item()); piece && !folding.star_) {
      folding.flat_ = FlatFrame(*piece);
    }
  }
  return folding;
}

FaceLook Subject::Look(kit::Colouring colouring) const {
  FaceLook look;
  const std::optional<kit::KitSource> source = KitSource();
  if (!source) return look;
  // With no kit source, the look stays empty. Colours are computed per face of the kit's piece.
  look.colours = kit::FaceColours(source->piece, colouring, source->fileColours);
  // A file's pictures come with its colours.
  if (colouring == kit::Colouring::kFile) {
    look.pictures = source->facePictures;
    look.images = source->images;
  }
  return look;
}

// Pictures need face textures. File colours count either face colours or face textures.
bool Subject::HasPictures() const { return IsMeshFile() && !mesh().model.faceTextures.empty(); }

bool Subject::HasFileColours() const {
  return IsMeshFile() && (!mesh().model.faceColours.empty() || !mesh().model.faceTextures.empty());
}

std::optional<Surface> Subject::ClosedSurface(long double sizeMm) const {
  if (IsMeshFile()) return meshes::SurfaceOfMesh(mesh(), sizeMm);
  if (IsSolid()) return PolyhedronSurface(solidKey(), sizeMm);
  // An item's closed surface is its net's solid if it has one, otherwise its star's.
  if (std::optional<Surface> net = NetSurface(item(), sizeMm)) return net;
  return StarSurfaceOf(item(), sizeMm);
}

std::optional<FacesOnSolid> Subject::NetOnSolid() const {
  if (IsMeshFile()) {
    const meshes::MeshSubject& subject = mesh();
    // A mesh's faces map with no turns and no mirroring, one net unit being the longest edge. A
    // longest edge of 0 or less falls back to 1.
    return FacesOnSolid{subject.model.solid,
                        subject.pieces.modelFace,
                        {},
                        false,
                        subject.longestEdge > 0 ? subject.longestEdge : 1};
  }
  const FoldedNet* folded = nullptr;
  const korvesta::Solid* solid = nullptr;
  if (IsSolid()) {
    folded = FoldedNetOfPolyhedron(solidKey());
    solid = FindPolyhedron(solidKey());
  } else if (IsNet(item())) {
    folded = FoldedNetOf(item());
    solid = SolidOf(item());
  }
  // A net whose fold failed gives no mapping, just like a missing net or solid.
  if (folded == nullptr || solid == nullptr || !folded->fold.ok) return std::nullopt;
  const FoldResult& fold = folded->fold;
  // A mirrored fold is paired with the mirror image of the solid, so the corners match their
  // vertices.
  return FacesOnSolid{fold.mirrored ? MirrorImage(*solid) : *solid, fold.solidFace, fold.solidTurn,
                      fold.mirrored, 1};
}

std::optional<long double> Subject::ExtentPerLength() const {
  // Built at length 1, the extent is per unit of length. An extent of 2.5, for example, turns "150
  // mm tall" into a length of 60.
  const std::optional<Surface> surface = ClosedSurface(1);
  if (!surface || surface->vertices.empty()) return std::nullopt;
  const auto [low, high] = BoundsOf(surface->vertices);
  const long double extent = std::max({high.x - low.x, high.y - low.y, high.z - low.z});
  // The negated test refuses zero, negative and NaN extents alike.
  if (!(extent > 0)) return std::nullopt;
  return extent;
}

}  // namespace korvesta
