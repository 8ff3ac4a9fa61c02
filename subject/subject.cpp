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

SubjectFolding::SubjectFolding() = default;
SubjectFolding::~SubjectFolding() = default;
SubjectFolding::SubjectFolding(SubjectFolding&&) noexcept = default;
SubjectFolding& SubjectFolding::operator=(SubjectFolding&&) noexcept = default;

namespace {

// A face's pictures as weights of three of its corners: the first, the farthest from it, and the
// farthest off the line through both.
std::vector<FramePicture> FramePictures(const ModelFace& face,
                                        const std::vector<kit::FacePicture>& pictures) {
  std::vector<FramePicture> out;
  const auto& p = face.corners;
  if (p.size() < 3) return out;
  size_t far = 1, off = 2;
  for (size_t k = 1; k < p.size(); ++k) {
    if (Length(p[k] - p[0]) > Length(p[far] - p[0])) far = k;
  }
  for (size_t k = 1; k < p.size(); ++k) {
    if (std::abs(Cross(p[far] - p[0], p[k] - p[0])) >
        std::abs(Cross(p[far] - p[0], p[off] - p[0]))) {
      off = k;
    }
  }
  const Vec2 e1 = p[far] - p[0], e2 = p[off] - p[0];
  const long double det = Cross(e1, e2);
  if (!(std::abs(det) > 0)) return out;
  for (const kit::FacePicture& picture : pictures) {
    FramePicture frame;
    frame.image = picture.image;
    frame.corners = {0, static_cast<int>(far), static_cast<int>(off)};
    frame.picture = picture.picture;
    for (int k = 0; k < 3; ++k) {
      const Vec2 d = picture.at[k] - p[0];
      const long double s = Cross(d, e2) / det, u = Cross(e1, d) / det;
      frame.weights[k] = {static_cast<float>(1 - s - u), static_cast<float>(s),
                          static_cast<float>(u)};
    }
    out.push_back(frame);
  }
  return out;
}

}  // namespace

void SubjectFolding::Colour(const Subject& what, kit::Colouring colouring) {
  colours_ = what.FaceColours(colouring);
  pictures_ = colouring == kit::Colouring::kFile ? what.Pictures() : FacePictures{};
}

void SubjectFolding::FrameAt(long double t, Vec3 towardsViewer, SolidFrame& frame) const {
  if (mesh_) {
    frame = mesh_->FrameAt(t, colours_, pictures_.faces);
    frame.images = pictures_.images;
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
  const bool coloured = star_ == nullptr && colours_.size() == frame.faces.size();
  for (size_t f = 0; f < frame.faces.size(); ++f) {
    frame.faces[f].colour = coloured ? colours_[f] : -1;
  }
}

bool SubjectFolding::Folds() const { return net_ || mesh_ || star_ != nullptr; }

LengthMeaning Subject::Length() const {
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
  if (IsItem()) return kit::KitSourceOf(item());
  if (IsSolid()) return kit::KitSourceOfPolyhedron(solidKey());
  return meshes::MeshKitSource(mesh());
}

std::optional<Piece> Subject::FlatNet() const {
  if (IsMeshFile()) return mesh().pieces.piece;
  if (IsSolid()) {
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

std::vector<std::int32_t> Subject::FaceColours(kit::Colouring colouring) const {
  const std::optional<kit::KitSource> source = KitSource();
  if (!source) return {};
  return kit::FaceColours(source->piece, colouring, source->fileColours);
}

FacePictures Subject::Pictures() const {
  FacePictures pictures;
  if (!HasPictures()) return pictures;
  const std::optional<kit::KitSource> source = KitSource();
  if (!source || source->facePictures.size() != source->piece.faces.size()) return pictures;
  for (size_t f = 0; f < source->piece.faces.size(); ++f) {
    pictures.faces.push_back(FramePictures(source->piece.faces[f], source->facePictures[f]));
  }
  pictures.images = source->images;
  return pictures;
}

bool Subject::HasPictures() const { return IsMeshFile() && !mesh().model.faceTextures.empty(); }

bool Subject::HasFileColours() const {
  return IsMeshFile() && (!mesh().model.faceColours.empty() || !mesh().model.faceTextures.empty());
}

std::optional<Surface> Subject::ClosedSurface(long double sizeMm) const {
  if (IsMeshFile()) return meshes::SurfaceOfMesh(mesh(), sizeMm);
  if (IsSolid()) return PolyhedronSurface(solidKey(), sizeMm);
  if (std::optional<Surface> net = NetSurface(item(), sizeMm)) return net;
  return StarSurfaceOf(item(), sizeMm);
}

std::optional<long double> Subject::ExtentPerLength() const {
  const std::optional<Surface> surface = ClosedSurface(1);
  if (!surface || surface->vertices.empty()) return std::nullopt;
  Vec3 low = surface->vertices.front(), high = low;
  for (const Vec3& v : surface->vertices) {
    low = {std::min(low.x, v.x), std::min(low.y, v.y), std::min(low.z, v.z)};
    high = {std::max(high.x, v.x), std::max(high.y, v.y), std::max(high.z, v.z)};
  }
  const long double extent = std::max({high.x - low.x, high.y - low.y, high.z - low.z});
  if (!(extent > 0)) return std::nullopt;
  return extent;
}

}  // namespace korvesta
