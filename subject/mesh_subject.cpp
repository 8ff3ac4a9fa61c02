// A mesh file made into what the kit, the solid view and the exports take.
#include "subject/mesh_subject.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>

#include "meshes/simplify.h"

namespace korvesta::meshes {

MeshOpening OpenMeshFile(const std::string& path, std::function<bool()> keepGoing, int simplifyTo) {
  const RawRead read = ReadRawMeshFile(path, 20000, keepGoing);
  if (read.stopped || read.problem.fault != MeshFault::kNone) {
    MeshOpening opening;
    opening.problem = read.problem;
    opening.stopped = read.stopped;
    return opening;
  }
  MeshOpening opening;
  if (simplifyTo > 0) {
    Simplified simple = Simplify(read.mesh, simplifyTo, keepGoing);
    if (simple.stopped || simple.problem.fault != MeshFault::kNone) {
      opening.problem = simple.problem;
      opening.stopped = simple.stopped;
      return opening;
    }
    opening = OpenRawMesh(path, simple.mesh, std::move(keepGoing));
  } else {
    opening = OpenRawMesh(path, read.mesh, std::move(keepGoing));
  }
  opening.warnings = read.warnings;
  return opening;
}

MeshOpening OpenRawMesh(const std::string& path, const RawMesh& raw,
                        std::function<bool()> keepGoing) {
  MeshLoad load = BuildModel(raw);
  if (!load.model) {
    MeshOpening opening;
    opening.problem = load.problem;
    return opening;
  }
  return OpenModel(path, std::move(*load.model), std::move(keepGoing));
}

MeshOpening OpenModel(const std::string& path, MeshModel model, std::function<bool()> keepGoing,
                      int run) {
  MeshOpening opening;
  auto subject = std::make_shared<MeshSubject>();
  subject->path = path;
  const size_t slash = path.find_last_of('/');
  subject->title = slash == std::string::npos ? path : path.substr(slash + 1);
  subject->model = std::move(model);
  UnfoldOptions options;
  options.keepGoing = std::move(keepGoing);
  options.onlyRun = run;
  subject->pieces = UnfoldMesh(subject->model, options);
  const Solid& solid = subject->model.solid;
  for (const auto& loop : solid.faces) {
    for (size_t k = 0; k < loop.size(); ++k) {
      subject->longestEdge =
          std::max(subject->longestEdge,
                   Norm(solid.vertices[loop[(k + 1) % loop.size()]] - solid.vertices[loop[k]]));
    }
  }
  opening.stopped = subject->pieces.stopped;
  // Every edge of a closed surface has two faces; a border edge only one.
  int border = 0;
  for (const auto& loop : subject->model.solid.faces) border += static_cast<int>(loop.size());
  border -=
      2 * static_cast<int>(subject->pieces.piece.folds.size() + subject->pieces.piece.glues.size());
  subject->edges =
      static_cast<int>(subject->pieces.piece.folds.size() + subject->pieces.piece.glues.size()) +
      border;
  opening.subject = std::move(subject);
  return opening;
}

// The model's longest edge at unit = its largest extent, as the pieces are laid out.
long double EdgePerExtent(const MeshSubject& subject) {
  const long double size = subject.model.size;
  return size > 0 && subject.longestEdge > 0 ? subject.longestEdge / size : 1;
}

namespace {

// The parts of pictures a model's face shows, each triangle as weights of three of the face's
// corners: the first, the farthest from it, and the farthest off the line through both.
std::vector<FacePicture> PicturesOnFace(const MeshModel& model, int modelFace) {
  std::vector<FacePicture> pictures;
  if (modelFace < 0 || static_cast<size_t>(modelFace) >= model.faceTextures.size()) return pictures;
  const std::vector<int>& loop = model.solid.faces[modelFace];
  if (loop.size() < 3) return pictures;
  const auto at = [&](size_t k) { return model.solid.vertices[loop[k]]; };
  size_t far = 1, off = 2;
  for (size_t k = 1; k < loop.size(); ++k) {
    if (Norm(at(k) - at(0)) > Norm(at(far) - at(0))) far = k;
  }
  for (size_t k = 1; k < loop.size(); ++k) {
    if (Norm(Cross(at(far) - at(0), at(k) - at(0))) >
        Norm(Cross(at(far) - at(0), at(off) - at(0)))) {
      off = k;
    }
  }
  const Vec3 e1 = at(far) - at(0), e2 = at(off) - at(0);
  const long double g11 = Dot(e1, e1), g12 = Dot(e1, e2), g22 = Dot(e2, e2);
  const long double det = g11 * g22 - g12 * g12;
  if (!(det > 0)) return pictures;
  for (const TexturedTriangle& triangle : model.faceTextures[modelFace]) {
    FacePicture picture;
    picture.image = triangle.image;
    picture.corners = {0, static_cast<int>(far), static_cast<int>(off)};
    picture.picture = triangle.picture;
    for (int k = 0; k < 3; ++k) {
      const Vec3 d = triangle.at[k] - at(0);
      const long double s = (Dot(d, e1) * g22 - Dot(d, e2) * g12) / det;
      const long double t = (Dot(d, e2) * g11 - Dot(d, e1) * g12) / det;
      picture.weights[k] = {static_cast<float>(1 - s - t), static_cast<float>(s),
                            static_cast<float>(t)};
    }
    pictures.push_back(picture);
  }
  return pictures;
}

}  // namespace

kit::KitSource MeshKitSource(const MeshSubject& subject) {
  kit::KitSource source;
  source.title = subject.title;
  source.piece = subject.pieces.piece;
  source.nestShapes = true;
  const long double scale = 1 / EdgePerExtent(subject);
  for (ModelFace& face : source.piece.faces) {
    for (Vec2& corner : face.corners) corner = scale * corner;
  }
  for (Stroke& stroke : source.piece.strokes) {
    for (Vec2& point : stroke.points) point = scale * point;
  }
  source.preferredEdgeMm =
      PreferredModelMm(subject.model, {}) * static_cast<double>(EdgePerExtent(subject));
  if (const auto& colours = subject.model.faceColours; !colours.empty()) {
    for (int face : subject.pieces.modelFace) {
      source.fileColours.push_back(
          face >= 0 && static_cast<size_t>(face) < colours.size() ? colours[face] : kit::kNoColour);
    }
  }
  if (!subject.model.faceTextures.empty()) {
    for (int face : subject.pieces.modelFace) {
      source.facePictures.push_back(PicturesOnFace(subject.model, face));
    }
    source.images = subject.model.images;
  }
  return source;
}

Surface SurfaceOfMesh(const MeshSubject& subject, long double edgeMm) {
  Surface mesh;
  const MeshModel& model = subject.model;
  const long double scale = subject.longestEdge > 0 ? edgeMm / subject.longestEdge : 1;
  const Bounds3 box = BoundsOf(model.solid.vertices);
  const Vec3 middle = 0.5L * (box.low + box.high);
  for (const Vec3& v : model.solid.vertices) mesh.vertices.push_back(scale * (v - middle));
  mesh.triangles = model.triangles;
  return mesh;
}

namespace {

// The middle length of the model's face edges, in the file's units.
long double MedianEdge(const MeshModel& model) {
  std::vector<long double> lengths;
  const Solid& solid = model.solid;
  for (const auto& loop : solid.faces) {
    for (std::size_t k = 0; k < loop.size(); ++k) {
      lengths.push_back(
          Norm(solid.vertices[loop[(k + 1) % loop.size()]] - solid.vertices[loop[k]]));
    }
  }
  if (lengths.empty()) return 0;
  std::nth_element(lengths.begin(),
                   lengths.begin() + static_cast<std::ptrdiff_t>(lengths.size() / 2),
                   lengths.end());
  return lengths[lengths.size() / 2];
}

}  // namespace

PiecesFolding FoldingOfPieces(const MeshModel& model, const Piece& net, const FacesOnSolid& on) {
  const long double size = model.size > 0 ? model.size : 1;
  // Marks a tenth of a typical edge wide, in the frames' units, as wide as a catalogue solid's at
  // most (0.04 of the model's size): on a model of many small faces the glued edges stay lines
  // rather than bands that bury the faces.
  const long double glueWidth =
      std::min(0.04L * (size / on.unit), MedianEdge(model) / on.unit / 10);
  const bool closed =
      std::all_of(model.closedPart.begin(), model.closedPart.end(), [](bool part) { return part; });
  return PiecesFolding(net, on, closed, glueWidth);
}

MeshFolding::MeshFolding(std::shared_ptr<const MeshSubject> subject) {
  const MeshModel& model = subject->model;
  folding_ = FoldingOfPieces(
      model, subject->pieces.piece,
      {model.solid, subject->pieces.modelFace, {}, false, model.size > 0 ? model.size : 1});
}

SolidFrame MeshFolding::FrameAt(long double t, std::span<const std::int32_t> colours,
                                std::span<const std::vector<FacePicture>> pictures) const {
  return folding_.FrameAt(t, colours, pictures);
}

}  // namespace korvesta::meshes
