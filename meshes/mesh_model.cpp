// A mesh made ready for paper: welding, cleaning, merging coplanar faces and the checks.
#include "meshes/mesh_model.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <unordered_map>

#include "geometry/face_graph.h"

namespace korvesta::meshes {
namespace {

MeshLoad Refuse(MeshFault fault, long long count = 0, long long other = 0, Vec3 from = {},
                Vec3 to = {}) {
  MeshLoad load;
  load.problem = {fault, count, other, from, to, {}};
  return load;
}

// Points closer than `tolerance` become one: a grid of cells that size, each point compared with
// the points already kept in its cell and the 26 around it.
std::vector<int> Weld(const std::vector<Vec3>& points, const std::vector<char>& used,
                      long double tolerance, std::vector<Vec3>& kept) {
  struct CellHash {
    size_t operator()(const std::array<long long, 3>& c) const {
      return static_cast<size_t>(c[0] * 73856093LL ^ c[1] * 19349663LL ^ c[2] * 83492791LL);
    }
  };
  std::unordered_map<std::array<long long, 3>, std::vector<int>, CellHash> cells;
  std::vector<int> index(points.size(), -1);
  auto cellOf = [&](Vec3 p) {
    return std::array<long long, 3>{std::llround(std::floor(p.x / tolerance)),
                                    std::llround(std::floor(p.y / tolerance)),
                                    std::llround(std::floor(p.z / tolerance))};
  };
  for (size_t i = 0; i < points.size(); ++i) {
    if (!used[i]) continue;
    const Vec3 p = points[i];
    const auto c = cellOf(p);
    int found = -1;
    for (long long dx = -1; dx <= 1 && found < 0; ++dx) {
      for (long long dy = -1; dy <= 1 && found < 0; ++dy) {
        for (long long dz = -1; dz <= 1 && found < 0; ++dz) {
          auto it = cells.find({c[0] + dx, c[1] + dy, c[2] + dz});
          if (it == cells.end()) continue;
          for (int k : it->second) {
            if (Norm(kept[k] - p) <= tolerance) {
              found = k;
              break;
            }
          }
        }
      }
    }
    if (found < 0) {
      found = static_cast<int>(kept.size());
      kept.push_back(p);
      cells[c].push_back(found);
    }
    index[i] = found;
  }
  return index;
}

Vec3 Unit(Vec3 v) {
  const long double n = Norm(v);
  return n > 0 ? (1 / n) * v : Vec3{};
}

// The normal of a polygon by Newell's method: right for non-convex faces too.
Vec3 PolygonNormal(const std::vector<Vec3>& points, const std::vector<int>& loop) {
  Vec3 sum;
  for (size_t k = 0; k < loop.size(); ++k) {
    sum = sum + Cross(points[loop[k]], points[loop[(k + 1) % loop.size()]]);
  }
  return Unit(sum);
}

struct EdgeUse {
  int count = 0;
  int triangle[2] = {-1, -1};
  int from[2] = {-1, -1};  // the vertex the triangle's edge starts at
};

// The steps from the points and faces read to the model, each on the state the ones before left.
class ModelBuilder {
 public:
  ModelBuilder(const RawMesh& raw, int mostFaces) : raw_(raw), mostFaces_(mostFaces) {}

  MeshLoad Build() {
    if (std::optional<MeshLoad> refused = Measure()) return *refused;
    const std::vector<int> weld = Weld(raw_.points, used_, weldTolerance_, points_);
    Fan(weld);
    if (triangles_.empty()) return Refuse(MeshFault::kEmpty);
    if (std::optional<MeshLoad> refused = CheckEdges()) return *refused;
    OrientParts();
    MergePlanes();
    DropStraightCorners();
    if (faces_.size() > static_cast<size_t>(mostFaces_)) {
      return Refuse(MeshFault::kTooManyFaces, static_cast<long long>(faces_.size()), mostFaces_);
    }
    MeshLoad load;
    load.model = Finish();
    return load;
  }

 private:
  // Indices in range and coordinates finite and sane; the model's size and the tolerances that
  // follow from it.
  std::optional<MeshLoad> Measure() {
    const auto pointCount = static_cast<long long>(raw_.points.size());
    for (size_t f = 0; f < raw_.faces.size(); ++f) {
      for (int i : raw_.faces[f]) {
        if (i < 0 || i >= pointCount) {
          return Refuse(MeshFault::kBadIndex, static_cast<long long>(f) + 1,
                        static_cast<long long>(i) + 1);
        }
      }
    }
    used_.assign(raw_.points.size(), 0);
    for (const auto& face : raw_.faces) {
      for (int i : face) used_[i] = 1;
    }
    Vec3 low{INFINITY, INFINITY, INFINITY}, high{-INFINITY, -INFINITY, -INFINITY};
    long double farthest = 0;
    for (size_t v = 0; v < raw_.points.size(); ++v) {
      const Vec3 p = raw_.points[v];
      for (long double c : {p.x, p.y, p.z}) {
        if (!std::isfinite(c)) return Refuse(MeshFault::kNonFinite, static_cast<long long>(v) + 1);
        if (std::abs(c) > 1e9L) return Refuse(MeshFault::kAbsurd, static_cast<long long>(v) + 1);
        farthest = std::max(farthest, std::abs(c));
      }
      if (!used_[v]) continue;
      low = {std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z)};
      high = {std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z)};
    }
    size_ = raw_.faces.empty() ? 0 : std::max({high.x - low.x, high.y - low.y, high.z - low.z});
    // Coordinates read as floats carry a relative rounding of some 6e-8 of their magnitude.
    if (!(size_ > 0) || size_ < 1e-6L * farthest) return Refuse(MeshFault::kEmpty);
    weldTolerance_ = std::max(1e-6L * size_, 2e-7L * farthest);
    planeTolerance_ = std::max(1e-5L * size_, 1e-6L * farthest);
    return std::nullopt;
  }

  // Every face fanned into triangles, each remembering the face it came from; a fan over a face
  // that is not convex overlaps itself, but its edges inside cancel again when the face's
  // triangles are merged below.
  void Fan(const std::vector<int>& weld) {
    for (size_t f = 0; f < raw_.faces.size(); ++f) {
      std::vector<int> loop, corner;  // welded points, and the face's corner each comes from
      for (size_t k = 0; k < raw_.faces[f].size(); ++k) {
        const int v = weld[raw_.faces[f][k]];
        if (loop.empty() || loop.back() != v) {
          loop.push_back(v);
          corner.push_back(static_cast<int>(k));
        }
      }
      while (loop.size() > 1 && loop.front() == loop.back()) {
        loop.pop_back();
        corner.pop_back();
      }
      for (size_t k = 1; k + 1 < loop.size(); ++k) {
        const std::array<int, 3> t{loop[0], loop[k], loop[k + 1]};
        if (t[0] == t[1] || t[1] == t[2] || t[0] == t[2]) continue;
        const Vec3 a = points_[t[0]], b = points_[t[1]], c = points_[t[2]];
        const long double twiceArea = Norm(Cross(b - a, c - a));
        const long double longest = std::max({Norm(b - a), Norm(c - b), Norm(a - c)});
        if (twiceArea <= weldTolerance_ * longest) continue;  // a sliver narrower than the weld
        triangles_.push_back(t);
        sourceFace_.push_back(static_cast<int>(f));
        textureOf_.push_back(Texture(f, {corner[0], corner[k], corner[k + 1]}, t));
      }
    }
  }

  // No edge of more than two triangles, none that two triangles run along the same way.
  std::optional<MeshLoad> CheckEdges() const {
    std::unordered_map<std::uint64_t, EdgeUse> edges;
    edges.reserve(triangles_.size() * 2);
    for (size_t t = 0; t < triangles_.size(); ++t) {
      for (int k = 0; k < 3; ++k) {
        const int a = triangles_[t][k], b = triangles_[t][(k + 1) % 3];
        EdgeUse& use = edges[UndirectedEdgeKey(a, b)];
        if (use.count < 2) {
          use.triangle[use.count] = static_cast<int>(t);
          use.from[use.count] = a;
        }
        ++use.count;
      }
    }
    // Faults are reported in a fixed order (by the edge's first triangle) so the same file always
    // names the same place.
    const EdgeUse* worst = nullptr;
    for (const auto& [key, use] : edges) {
      const bool bad = use.count > 2 || (use.count == 2 && use.from[0] == use.from[1]);
      if (!bad) continue;
      // Edges of more than two faces first, then the earliest in the file.
      const auto rank = [](const EdgeUse& u) { return std::pair(u.count <= 2, u.triangle[0]); };
      if (worst == nullptr || rank(use) < rank(*worst)) worst = &use;
    }
    if (worst == nullptr) return std::nullopt;
    const auto& t = triangles_[worst->triangle[0]];
    const int at = static_cast<int>(std::find(t.begin(), t.end(), worst->from[0]) - t.begin());
    const Vec3 from = points_[t[at]], to = points_[t[(at + 1) % 3]];
    if (worst->count > 2) return Refuse(MeshFault::kNonManifoldEdge, worst->count, 0, from, to);
    return Refuse(MeshFault::kOrientation, sourceFace_[worst->triangle[0]] + 1,
                  sourceFace_[worst->triangle[1]] + 1, from, to);
  }

  // Which triangles meet across which edges, as the triangles now run.
  void Join() { graph_ = FaceGraph::OfTriangles(triangles_, static_cast<int>(points_.size())); }

  // The triangle across edge k of triangle t; -1 on a border.
  int Across(int t, int k) const { return graph_.Across({t, k}).face; }

  // Connected parts; a closed part the file has inside out is turned outward.
  void OrientParts() {
    Join();
    const int count = static_cast<int>(triangles_.size());
    partOf_.assign(count, -1);
    SpanningTree forest = BreadthFirstTree(graph_, -1);
    bool turned = false;
    for (int seed = 0; seed < count; ++seed) {
      if (forest.Reached(seed)) continue;
      const size_t first = forest.order.size();
      GrowTree(graph_, seed, forest);
      const int part = static_cast<int>(closed_.size());
      bool isClosed = true;
      long double volume = 0;
      for (size_t q = first; q < forest.order.size(); ++q) {
        const int t = forest.order[q];
        const auto& tri = triangles_[t];
        volume += Dot(points_[tri[0]], Cross(points_[tri[1]], points_[tri[2]]));
        partOf_[t] = part;
        for (int k = 0; k < 3; ++k) isClosed = isClosed && Across(t, k) >= 0;
      }
      if (isClosed && volume < 0) {
        turned = true;
        for (size_t q = first; q < forest.order.size(); ++q) {
          auto& tri = triangles_[forest.order[q]];
          std::swap(tri[1], tri[2]);
        }
      }
      closed_.push_back(isClosed);
    }
    // A turned triangle's edges are numbered the other way round.
    if (turned) Join();
  }

  // The outline of a set of triangles (those whose `label` is `id`) when it is one simple loop,
  // start -> end around it; empty otherwise.
  std::vector<int> OutlineLoop(const std::vector<int>& members, const std::vector<int>& label,
                               int id) const {
    std::unordered_map<int, int> nextOf;
    size_t outlineEdges = 0;
    for (int t : members) {
      for (int k = 0; k < 3; ++k) {
        const int other = Across(t, k);
        if (other >= 0 && label[other] == id) continue;
        ++outlineEdges;
        if (!nextOf.emplace(triangles_[t][k], triangles_[t][(k + 1) % 3]).second) return {};
      }
    }
    std::vector<int> loop;
    if (nextOf.empty()) return loop;
    const int start = nextOf.begin()->first;
    int v = start;
    do {
      loop.push_back(v);
      auto it = nextOf.find(v);
      if (it == nextOf.end() || loop.size() > outlineEdges) return {};
      v = it->second;
    } while (v != start);
    if (loop.size() != outlineEdges) loop.clear();
    return loop;
  }

  // The part of a picture the triangle of face f with these corners shows; image -1 for none.
  TexturedTriangle Texture(size_t f, std::array<int, 3> corners, std::array<int, 3> t) const {
    TexturedTriangle texture;
    if (f >= raw_.faceTextures.size()) return texture;
    const FaceTexture& face = raw_.faceTextures[f];
    if (face.image < 0 || face.corners.size() != raw_.faces[f].size()) return texture;
    texture.image = face.image;
    for (int k = 0; k < 3; ++k) {
      texture.at[k] = points_[t[k]];
      texture.picture[k] = face.corners[corners[k]];
    }
    return texture;
  }

  // The colour of the face read that the triangle comes from; -1 for none.
  std::int32_t ColourOf(int t) const {
    const size_t source = static_cast<size_t>(sourceFace_[t]);
    return source < raw_.faceColours.size() ? raw_.faceColours[source] : -1;
  }

  // Triangles merge into one face only where they look alike: the same colour, the same picture.
  bool LookAlike(int t, int u) const {
    return ColourOf(t) == ColourOf(u) && textureOf_[t].image == textureOf_[u].image;
  }

  // A face of the model: its outline, and what the triangles it is made of show.
  void AddFace(std::vector<int> loop, const std::vector<int>& triangles) {
    faces_.push_back(std::move(loop));
    facePart_.push_back(partOf_[triangles.front()]);
    faceColour_.push_back(ColourOf(triangles.front()));
    std::vector<TexturedTriangle> textures;
    for (int t : triangles) {
      if (textureOf_[t].image >= 0) textures.push_back(textureOf_[t]);
    }
    faceTextures_.push_back(std::move(textures));
  }

  void AddTriangles(const std::vector<int>& list) {
    for (int t : list) AddFace({triangles_[t][0], triangles_[t][1], triangles_[t][2]}, {t});
  }

  // Regions of triangles in one plane, grown from a seed so that they cannot drift along a
  // gently curved surface; each becomes one polygon when its outline is a single simple loop.
  void MergePlanes() {
    const int count = static_cast<int>(triangles_.size());
    normal_.resize(count);
    long double meanArea = 0;
    for (int t = 0; t < count; ++t) {
      const auto& tri = triangles_[t];
      const Vec3 cross =
          Cross(points_[tri[1]] - points_[tri[0]], points_[tri[2]] - points_[tri[0]]);
      normal_[t] = Unit(cross);
      meanArea += Norm(cross) / 2;
    }
    meanArea /= std::max(1, count);
    discReach_ = kDiscReach * std::sqrt(meanArea);
    regionOf_.assign(count, -1);
    groupOf_.assign(count, -1);
    cornerOf_.assign(points_.size(), -1);
    for (int seed = 0; seed < count; ++seed) {
      if (regionOf_[seed] >= 0) continue;
      const std::vector<int> members = GrowRegion(seed);
      if (members.size() == 1) {
        AddTriangles(members);
      } else if (std::vector<int> loop = OutlineLoop(members, regionOf_, seed); !loop.empty()) {
        AddFace(std::move(loop), members);
      } else {
        SplitIntoDiscs(members, seed);
      }
    }
  }

  // The triangles in the seed's plane that can be reached from it across edges.
  std::vector<int> GrowRegion(int seed) {
    const Vec3 n = normal_[seed];
    const long double offset = Dot(n, points_[triangles_[seed][0]]);
    std::vector<int> members{seed};
    regionOf_[seed] = seed;
    for (size_t q = 0; q < members.size(); ++q) {
      for (int k = 0; k < 3; ++k) {
        const int next = Across(members[q], k);
        if (next < 0 || regionOf_[next] >= 0 || Dot(normal_[next], n) < 0.5L) continue;
        // Faces of different colours or pictures stay apart, each printed in its own.
        if (!LookAlike(next, seed)) continue;
        bool flat = true;
        for (int v : triangles_[next]) {
          flat = flat && std::abs(Dot(n, points_[v]) - offset) <= planeTolerance_;
        }
        if (!flat) continue;
        regionOf_[next] = seed;
        members.push_back(next);
      }
    }
    return members;
  }

  // A region round a hole (a block's top with a letter cut in) or pinched at a corner takes
  // few simple polygons instead of all its triangles, so that no fold is drawn across flat
  // paper: each grows while it stays one disc, taking a triangle that shares two of its edges,
  // or one edge when the far corner is new to it. Each spans at most kDiscReach times the
  // mesh's typical triangle, so that a long flat band (round the top of a finely divided torus)
  // does not become one face larger than the pages the model's face count makes it for.
  void SplitIntoDiscs(const std::vector<int>& members, int region) {
    for (int start : members) {
      if (groupOf_[start] >= 0) continue;
      const std::vector<int> disc = GrowDisc(start, region);
      std::vector<int> loop =
          disc.size() > 1 ? OutlineLoop(disc, groupOf_, start) : std::vector<int>{};
      if (loop.empty()) {
        AddTriangles(disc);
      } else {
        AddFace(std::move(loop), disc);
      }
    }
  }

  std::vector<int> GrowDisc(int start, int region) {
    const int group = start;
    std::vector<int> disc{start};
    groupOf_[start] = group;
    Vec3 low = points_[triangles_[start][0]], high = low;
    auto grown = [&](int t, Vec3& lo, Vec3& hi) {
      for (int v : triangles_[t]) {
        const Vec3 p = points_[v];
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
      }
      return std::max({hi.x - lo.x, hi.y - lo.y, hi.z - lo.z}) <= discReach_;
    };
    grown(start, low, high);
    for (int v : triangles_[start]) cornerOf_[v] = group;
    for (size_t q = 0; q < disc.size(); ++q) {
      for (int k = 0; k < 3; ++k) {
        const int next = Across(disc[q], k);
        if (next < 0 || regionOf_[next] != region || groupOf_[next] >= 0) continue;
        int shared = 0, far = -1;
        for (int j = 0; j < 3; ++j) {
          const int other = Across(next, j);
          if (other >= 0 && groupOf_[other] == group) ++shared;
          if (other == disc[q]) far = triangles_[next][(j + 2) % 3];
        }
        if (shared == 1 && far >= 0 && cornerOf_[far] == group) continue;
        Vec3 lo = low, hi = high;
        if (!grown(next, lo, hi)) continue;
        low = lo;
        high = hi;
        groupOf_[next] = group;
        for (int v : triangles_[next]) cornerOf_[v] = group;
        disc.push_back(next);
      }
    }
    return disc;
  }

  // A corner where a face runs straight on, in every face it belongs to (at most two), is no
  // corner: merged faces drop the points of the triangles' fans along their sides.
  void DropStraightCorners() {
    std::vector<int> facesAt(points_.size(), 0), straightAt(points_.size(), 0);
    auto straight = [&](const std::vector<int>& face, size_t k) {
      const Vec3 prev = points_[face[(k + face.size() - 1) % face.size()]];
      const Vec3 next = points_[face[(k + 1) % face.size()]];
      const Vec3 at = points_[face[k]];
      const long double base = Norm(next - prev);
      return base > 0 && Dot(at - prev, next - at) > 0 &&
             Norm(Cross(at - prev, next - prev)) <= weldTolerance_ * base;
    };
    for (const auto& face : faces_) {
      for (size_t k = 0; k < face.size(); ++k) {
        ++facesAt[face[k]];
        straightAt[face[k]] += straight(face, k) ? 1 : 0;
      }
    }
    for (auto& face : faces_) {
      std::vector<int> kept;
      for (int v : face) {
        if (!(facesAt[v] <= 2 && straightAt[v] == facesAt[v])) kept.push_back(v);
      }
      if (kept.size() >= 3) face = std::move(kept);
    }
  }

  // Only the vertices the faces use, in order of first use.
  MeshModel Finish() {
    std::vector<int> renumber(points_.size(), -1);
    MeshModel model;
    for (auto& face : faces_) {
      for (int& v : face) {
        if (renumber[v] < 0) {
          renumber[v] = static_cast<int>(model.solid.vertices.size());
          model.solid.vertices.push_back(points_[v]);
        }
        v = renumber[v];
      }
    }
    // A point inside a merged face, or one dropped from its outline as a straight corner, is on
    // no face but still carries triangles of the surface that STL and OBJ export: it follows the
    // faces' vertices.
    for (auto t : triangles_) {
      for (int& v : t) {
        if (renumber[v] < 0) {
          renumber[v] = static_cast<int>(model.solid.vertices.size());
          model.solid.vertices.push_back(points_[v]);
        }
        v = renumber[v];
      }
      model.triangles.push_back(t);
    }
    model.solid.name = "mesh";
    model.solid.faces = std::move(faces_);
    model.partOfFace = std::move(facePart_);
    if (std::any_of(faceColour_.begin(), faceColour_.end(),
                    [](std::int32_t c) { return c >= 0; })) {
      model.faceColours = std::move(faceColour_);
    }
    if (std::any_of(faceTextures_.begin(), faceTextures_.end(),
                    [](const auto& textures) { return !textures.empty(); })) {
      model.faceTextures = std::move(faceTextures_);
      model.images = raw_.images;
    }
    model.closedPart = std::move(closed_);
    model.facesRead = static_cast<long long>(raw_.faces.size());
    model.size = size_;
    return model;
  }

  static constexpr long double kDiscReach = 8;

  const RawMesh& raw_;
  int mostFaces_;
  std::vector<char> used_;  // per point read: whether a face uses it
  long double size_ = 0, weldTolerance_ = 0, planeTolerance_ = 0, discReach_ = 0;
  std::vector<Vec3> points_;  // welded
  std::vector<std::array<int, 3>> triangles_;
  std::vector<int> sourceFace_;  // per triangle: the face read it comes from
  FaceGraph graph_;
  std::vector<int> partOf_;              // per triangle
  std::vector<bool> closed_;             // per part
  std::vector<Vec3> normal_;             // per triangle
  std::vector<int> regionOf_, groupOf_;  // per triangle: its plane's seed, its disc's start
  std::vector<int> cornerOf_;            // per point: the disc that last took it
  std::vector<std::vector<int>> faces_;
  std::vector<int> facePart_;
  std::vector<std::int32_t> faceColour_;
  std::vector<TexturedTriangle> textureOf_;  // per triangle
  std::vector<std::vector<TexturedTriangle>> faceTextures_;
};

}  // namespace

MeshLoad BuildModel(const RawMesh& raw, int mostFaces) {
  return ModelBuilder(raw, mostFaces).Build();
}

MeshLoad LoadMesh(const std::string& path, int timeoutMs) {
  RawRead read = ReadRawMeshFile(path, timeoutMs);
  if (read.problem.fault != MeshFault::kNone) {
    MeshLoad load;
    load.problem = read.problem;
    return load;
  }
  return BuildModel(read.mesh);
}

bool IsConvexPart(const MeshModel& model, int part) {
  if (part < 0 || part >= static_cast<int>(model.closedPart.size()) || !model.closedPart[part]) {
    return false;
  }
  const Solid& solid = model.solid;
  const long double tolerance = 1e-9L;
  const FaceGraph graph = FaceGraph::OfLoops(solid.faces, static_cast<int>(solid.vertices.size()));
  for (size_t f = 0; f < solid.faces.size(); ++f) {
    if (model.partOfFace[f] != part) continue;
    const auto& face = solid.faces[f];
    const Vec3 n = PolygonNormal(solid.vertices, face);
    for (size_t k = 0; k < face.size(); ++k) {
      const int from = face[k], to = face[(k + 1) % face.size()];
      const int g = graph.Dart(to, from).face;
      if (g < 0) return false;
      const Vec3 m = PolygonNormal(solid.vertices, solid.faces[g]);
      const Vec3 d = Unit(solid.vertices[to] - solid.vertices[from]);
      if (Dot(Cross(n, m), d) < -tolerance) return false;
    }
    // A face that is not convex itself makes a dent too.
    for (size_t k = 0; k < face.size(); ++k) {
      const Vec3 a = solid.vertices[face[k]];
      const Vec3 b = solid.vertices[face[(k + 1) % face.size()]];
      const Vec3 c = solid.vertices[face[(k + 2) % face.size()]];
      if (Dot(Cross(b - a, c - b), n) < -tolerance * model.size * model.size) return false;
    }
  }
  return true;
}

}  // namespace korvesta::meshes
