// Quadric edge collapse through OpenMesh's decimater.
#include "meshes/simplify.h"

#include <OpenMesh/Core/Mesh/TriMesh_ArrayKernelT.hh>
#include <OpenMesh/Tools/Decimater/DecimaterT.hh>
#include <OpenMesh/Tools/Decimater/ModAspectRatioT.hh>
#include <OpenMesh/Tools/Decimater/ModNormalDeviationT.hh>
#include <OpenMesh/Tools/Decimater/ModQuadricT.hh>
#include <algorithm>
#include <limits>

#include "meshes/mesh_model.h"

namespace korvesta::meshes {

namespace {

struct Traits : OpenMesh::DefaultTraits {
  using Point = OpenMesh::Vec3d;
  using Normal = OpenMesh::Vec3d;
};
using TriMesh = OpenMesh::TriMesh_ArrayKernelT<Traits>;

constexpr float kMostNormalTurnDeg = 60;
constexpr float kMostAspectRatio = 10;

// The model's triangles in OpenMesh: welded, every edge of at most two faces, each part turned
// one way, as the model's checks left them.
TriMesh ToTriMesh(const MeshModel& model) {
  TriMesh mesh;
  std::vector<TriMesh::VertexHandle> handle;
  for (const Vec3& p : model.solid.vertices) {
    handle.push_back(mesh.add_vertex(TriMesh::Point(
        static_cast<double>(p.x), static_cast<double>(p.y), static_cast<double>(p.z))));
  }
  for (const auto& t : model.triangles) mesh.add_face(handle[t[0]], handle[t[1]], handle[t[2]]);
  return mesh;
}

RawMesh ToRaw(const TriMesh& mesh) {
  RawMesh raw;
  for (const auto v : mesh.vertices()) {
    const TriMesh::Point p = mesh.point(v);
    raw.points.push_back({p[0], p[1], p[2]});
  }
  for (const auto f : mesh.faces()) {
    std::vector<int> loop;
    for (const auto v : mesh.fv_range(f)) loop.push_back(v.idx());
    raw.faces.push_back(std::move(loop));
  }
  return raw;
}

}  // namespace

Simplified Simplify(const RawMesh& raw, int targetFaces, const std::function<bool()>& keepGoing) {
  Simplified result;
  result.mesh = raw;
  for (const auto& face : raw.faces) {
    result.facesIn += std::max(0, static_cast<int>(face.size()) - 2);
  }
  result.facesOut = result.facesIn;
  // Welded, checked and turned outward first, with no bound on the faces: that is the point.
  const MeshLoad load = BuildModel(raw, std::numeric_limits<int>::max());
  if (!load.model) {
    result.problem = load.problem;
    return result;
  }
  TriMesh mesh = ToTriMesh(*load.model);
  mesh.request_vertex_status();
  mesh.request_edge_status();
  mesh.request_face_status();
  mesh.request_face_normals();
  mesh.update_face_normals();

  OpenMesh::Decimater::DecimaterT<TriMesh> decimater(mesh);
  OpenMesh::Decimater::ModQuadricT<TriMesh>::Handle quadric;
  OpenMesh::Decimater::ModNormalDeviationT<TriMesh>::Handle normals;
  OpenMesh::Decimater::ModAspectRatioT<TriMesh>::Handle aspect;
  decimater.add(quadric);
  decimater.add(normals);
  decimater.add(aspect);
  decimater.module(quadric).unset_max_err();
  decimater.module(normals).set_normal_deviation(kMostNormalTurnDeg);
  decimater.module(aspect).set_aspect_ratio(kMostAspectRatio);
  decimater.initialize();
  // In rounds, so that a window can stop it between them.
  const std::size_t target = static_cast<std::size_t>(std::max(4, targetFaces));
  const auto live = [&mesh] {
    std::size_t n = 0;
    for ([[maybe_unused]] const auto f : mesh.faces()) ++n;  // the deleted ones are skipped
    return n;
  };
  for (std::size_t faces = live(); faces > target;) {
    if (keepGoing && !keepGoing()) {
      result.stopped = true;
      return result;
    }
    const std::size_t step = std::max(target, faces / 2);  // halving: few rebuilds of the heap
    // The decimater counts the faces deleted in earlier rounds among the mesh's faces.
    const std::size_t deleted = mesh.n_faces() - faces;
    if (decimater.decimate_to_faces(0, step + deleted) == 0) break;  // the bounds allow no more
    faces = live();
  }
  mesh.garbage_collection();
  result.mesh = ToRaw(mesh);
  result.facesOut = static_cast<int>(result.mesh.faces.size());
  return result;
}

}  // namespace korvesta::meshes
