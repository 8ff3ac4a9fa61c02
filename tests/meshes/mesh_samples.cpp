// Small meshes made for the tests and benchmarks, and writers for each file format.
#include "tests/meshes/mesh_samples.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>
#include <sstream>

namespace korvesta::meshes::samples {
namespace {

// A box's six sides as outward quads over corners numbered x + 2y + 4z.
void AddBox(RawMesh& mesh, Vec3 low, Vec3 high) {
  // Indices in the new faces are offset by the point count before this call, so a second box in
  // one mesh refers to its own corners: in TwoCubes the second box's corners are 8 to 15.
  const int base = static_cast<int>(mesh.points.size());
  for (int i = 0; i < 8; ++i) {
    // Bit 0 of i picks x, bit 1 picks y and bit 2 picks z; for example i = 6 (binary 110) gives
    // (low.x, high.y, high.z).
    mesh.points.push_back({i & 1 ? high.x : low.x, i & 2 ? high.y : low.y, i & 4 ? high.z : low.z});
  }
  // The order of the quads fixes face numbers that later code relies on: faces 0–1 are the bottom
  // (z low), 2–3 the top, 4–5 the side at y low, then y high, x low and x high. For the bottom,
  // 0→2→3 gives a normal pointing down, out of the box.
  const int quads[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4},
                           {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
  for (const auto& q : quads) {
    // Each quad is cut along its diagonal q[0]–q[2], and both halves keep the quad's winding.
    mesh.faces.push_back({base + q[0], base + q[1], base + q[2]});
    mesh.faces.push_back({base + q[0], base + q[2], base + q[3]});
  }
}

// Coordinates are narrowed to double, so text output carries at most double precision; 17
// significant digits let a double read back to the same value.
std::string Number(long double v) {
  std::ostringstream out;
  out.precision(17);
  out << static_cast<double>(v);
  return out.str();
}

std::string Xyz(const Vec3& p) {
  std::string text = Number(p.x);
  return text.append(" ").append(Number(p.y)).append(" ").append(Number(p.z));
}

// Appends the value's bytes as they lie in memory, sizeof value of them: 4 for a float or
// std::uint32_t, 2 for a std::uint16_t and 1 for a std::uint8_t.
template <typename T>
void Put(std::string& out, T value) {
  char bytes[sizeof value];
  std::memcpy(bytes, &value, sizeof value);
  out.append(bytes, sizeof value);
}

}  // namespace

RawMesh CubeTriangles() {
  RawMesh mesh;
  AddBox(mesh, {0, 0, 0}, {1, 1, 1});
  return mesh;
}

RawMesh LBlockTriangles() {
  // The L as a profile in x-y, extruded along z: corners counter-clockwise seen from +z.
  const double profile[6][2] = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
  RawMesh mesh;
  // Points 0 to 5 are the profile at z = 0 and points 6 to 11 the same profile at z = 1, so corner
  // k of the top is k + 6.
  for (int z = 0; z < 2; ++z) {
    for (const auto& p : profile) mesh.points.push_back({p[0], p[1], static_cast<double>(z)});
  }
  // Top (z = 1) and bottom as fans from the reflex-free corner 0 ... split into convex pieces.
  const int topTriangles[4][3] = {{0, 1, 2}, {0, 2, 3}, {0, 3, 4}, {0, 4, 5}};
  // The top keeps the profile's counter-clockwise order, so its normal points to +z; the bottom
  // swaps the last two corners to face -z.
  for (const auto& t : topTriangles) {
    mesh.faces.push_back({6 + t[0], 6 + t[1], 6 + t[2]});
    mesh.faces.push_back({t[0], t[2], t[1]});
  }
  // Each profile edge a→b becomes a wall quad a, b, b+6, a+6 made of two triangles, and b wraps to
  // 0 for the last edge. For the edge (0,0)→(2,0) the normal points along -y, away from the block.
  for (int k = 0; k < 6; ++k) {
    const int a = k, b = (k + 1) % 6;
    mesh.faces.push_back({a, b, 6 + b});
    mesh.faces.push_back({a, 6 + b, 6 + a});
  }
  return mesh;
}

RawMesh CrossPrism() {
  // The twelve corners run counter-clockwise seen from +z; points 0–11 are at z = 0 and points
  // 12–23 at z = 1.
  const double profile[12][2] = {{1, 0}, {2, 0}, {2, 1}, {3, 1}, {3, 2}, {2, 2},
                                 {2, 3}, {1, 3}, {1, 2}, {0, 2}, {0, 1}, {1, 1}};
  RawMesh mesh;
  for (int z = 0; z < 2; ++z) {
    for (const auto& p : profile) mesh.points.push_back({p[0], p[1], static_cast<double>(z)});
  }
  mesh.points.push_back({1.5, 1.5, 0});  // 24: the bottom's centre
  mesh.points.push_back({1.5, 1.5, 1});  // 25: the top's
  // Every edge of the plus shape is visible from the centre (1.5, 1.5), so fanning from it covers
  // each cap without overlap although the cap is not convex. The bottom triangles are wound the
  // other way so they face -z.
  for (int k = 0; k < 12; ++k) {
    const int a = k, b = (k + 1) % 12;
    mesh.faces.push_back({25, 12 + a, 12 + b});
    mesh.faces.push_back({24, b, a});
    mesh.faces.push_back({a, b, 12 + b});
    mesh.faces.push_back({a, 12 + b, 12 + a});
  }
  return mesh;
}

RawMesh Torus(int around, int tube) {
  RawMesh mesh;
  constexpr double kBig = 2, kSmall = 0.75;
  for (int i = 0; i < around; ++i) {
    // u runs around the z axis and v around the tube; point (i, j) is stored at index i * tube +
    // j.
    const double u = 2 * std::numbers::pi * i / around;
    for (int j = 0; j < tube; ++j) {
      const double v = 2 * std::numbers::pi * j / tube;
      // r is the distance from the z axis, between 2 - 0.75 = 1.25 and 2 + 0.75 = 2.75.
      const double r = kBig + kSmall * std::cos(v);
      mesh.points.push_back({r * std::cos(u), r * std::sin(u), kSmall * std::sin(v)});
    }
  }
  // The modulo wraps ring `around` back to ring 0 and step `tube` back to step 0, which closes the
  // surface; i and j are at most one past the last index.
  auto at = [&](int i, int j) { return (i % around) * tube + (j % tube); };
  for (int i = 0; i < around; ++i) {
    for (int j = 0; j < tube; ++j) {
      // Torus(12, 8) gives 96 points and 192 triangles, and a zero count leaves the mesh empty.
      mesh.faces.push_back({at(i, j), at(i + 1, j), at(i + 1, j + 1)});
      mesh.faces.push_back({at(i, j), at(i + 1, j + 1), at(i, j + 1)});
    }
  }
  return mesh;
}

RawMesh OpenBox() {
  RawMesh mesh = CubeTriangles();
  // Faces 2 and 3 are the two halves of AddBox's top quad. The points stay, because the walls
  // still use the top corners.
  mesh.faces.erase(mesh.faces.begin() + 2, mesh.faces.begin() + 4);  // the top, z = 1
  return mesh;
}

RawMesh CubeWithFin() {
  RawMesh mesh = CubeTriangles();
  mesh.points.push_back({0.5, -1, 2});
  // The new point is index 8. The fin stands on edge 4–5, from (0,0,1) to (1,0,1), so that edge is
  // shared by three triangles.
  mesh.faces.push_back({4, 5, static_cast<int>(mesh.points.size()) - 1});
  return mesh;
}

RawMesh CubeWithFlippedTriangle() {
  RawMesh mesh = CubeTriangles();
  // Face 5 is {0, 5, 4}, the second half of the y = 0 side; swapping its last two corners reverses
  // only that triangle.
  std::swap(mesh.faces[5][1], mesh.faces[5][2]);
  return mesh;
}

RawMesh TwoCubes() {
  RawMesh mesh;
  AddBox(mesh, {0, 0, 0}, {1, 1, 1});
  // The second box spans x 3 to 4, y 0 to 2 and z 0 to 1, and the two boxes share no point.
  AddBox(mesh, {3, 0, 0}, {4, 2, 1});
  return mesh;
}

RawMesh WavySheet(int n) {
  RawMesh mesh;
  // This makes (n + 1)² points on the integer grid with heights within ±0.3, point (i, j) at index
  // i * (n + 1) + j. The sheet gets 2n² triangles, and none for n = 0.
  for (int i = 0; i <= n; ++i) {
    for (int j = 0; j <= n; ++j) {
      mesh.points.push_back(
          {static_cast<double>(i), static_cast<double>(j), 0.3 * std::sin(1.3 * i + 0.7 * j * j)});
    }
  }
  auto at = [&](int i, int j) { return i * (n + 1) + j; };
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) {
      mesh.faces.push_back({at(i, j), at(i + 1, j), at(i + 1, j + 1)});
      mesh.faces.push_back({at(i, j), at(i + 1, j + 1), at(i, j + 1)});
    }
  }
  return mesh;
}

RawMesh Ball(int subdivisions) {
  RawMesh mesh;
  const Vec3 axes[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
  const int n = subdivisions;
  // Each octant's face split into n² small triangles, corners pushed onto the sphere; points
  // on shared sides repeat, as in an STL file.
  for (int sx : {0, 1}) {
    for (int sy : {2, 3}) {
      for (int sz : {4, 5}) {
        Vec3 a = axes[sx], b = axes[sy], c = axes[sz];
        // b and c are swapped where needed so that (b - a) × (c - a) points along a + b + c, away
        // from the origin, which makes every octant wind outward.
        if (Dot(Cross(b - a, c - a), a + b + c) < 0) std::swap(b, c);
        auto point = [&](int i, int j) {
          // u and v are barycentric weights: a, b and c get 1 - u - v, u and v, so i = j = 0 gives
          // a itself.
          const long double u = static_cast<long double>(i) / n,
                            v = static_cast<long double>(j) / n;
          Vec3 p = (1 - u - v) * a + u * b + v * c;
          // p mixes orthogonal unit axes with nonnegative weights summing to 1, so its length is
          // at least 1/√3 and the division is defined.
          const long double len = Norm(p);
          mesh.points.push_back((1 / len) * p);
          return static_cast<int>(mesh.points.size()) - 1;
        };
        // Row i holds n - i upright triangles and n - i - 1 inverted ones, n² per octant, so
        // Ball(n) has 8n² triangles and 24n² points; Ball(8) has 512 triangles.
        for (int i = 0; i < n; ++i) {
          for (int j = 0; i + j < n; ++j) {
            mesh.faces.push_back({point(i, j), point(i + 1, j), point(i, j + 1)});
            if (i + j + 1 < n) {
              mesh.faces.push_back({point(i + 1, j), point(i + 1, j + 1), point(i, j + 1)});
            }
          }
        }
      }
    }
  }
  return mesh;
}

RawMesh Shaped(RawMesh mesh, const std::function<Vec3(Vec3)>& shape) {
  // The mesh is taken by value and returned with its points moved; faces and their windings are
  // unchanged.
  for (Vec3& p : mesh.points) p = shape(p);
  return mesh;
}

RawMesh Gear(int teeth) {
  RawMesh mesh;
  const int n = 4 * teeth;
  for (int z = 0; z < 2; ++z) {
    for (int k = 0; k < n; ++k) {
      // Root, flank up, tip, flank down: each tooth narrower at its tip.
      const double angle = 2 * std::numbers::pi *
                           (k / 4 + (k % 4 == 2 ? 0.6 : 0.25 * (k % 4)) - (k % 4 == 3 ? 0.05 : 0)) /
                           teeth;
      // k / 4 is the tooth and k % 4 the step within it, at 0, 0.25, 0.6 and 0.7 of a tooth's
      // angle. Steps 1 and 2 sit at radius 1.0 and steps 0 and 3 at 0.8; with 24 teeth, k = 6 lies
      // at angle 2π · 1.6 / 24.
      const double r = k % 4 == 1 || k % 4 == 2 ? 1.0 : 0.8;
      mesh.points.push_back({r * std::cos(angle), r * std::sin(angle), 0.3 * z});
    }
  }
  mesh.points.push_back({0, 0, 0});
  mesh.points.push_back({0, 0, 0.3});
  // Points 0 to n - 1 are the profile at z = 0 and points n to 2n - 1 the profile at z = 0.3,
  // followed by the two cap centres; Gear(24) has 194 points and 384 triangles.
  const int bottom = 2 * n, top = 2 * n + 1;
  for (int k = 0; k < n; ++k) {
    const int a = k, b = (k + 1) % n;
    mesh.faces.push_back({top, n + a, n + b});
    mesh.faces.push_back({bottom, b, a});
    mesh.faces.push_back({a, b, n + b});
    mesh.faces.push_back({a, n + b, n + a});
  }
  return mesh;
}

std::vector<NamedMesh> EverydayShapes() {
  using std::cos, std::sin, std::exp, std::pow;
  std::vector<NamedMesh> set;
  // Callers look shapes up by these names. Ball(16) has 2,048 triangles.
  set.push_back({"sphere", Ball(16)});
  set.push_back({"ellipsoid", Shaped(Ball(14), [](Vec3 p) {
                   return Vec3{1.6L * p.x, p.y, 0.7L * p.z};
                 })});
  set.push_back({"blob", Shaped(Ball(16), [](Vec3 p) {
                   const long double r =
                       1 + 0.18L * sin(3 * p.x + 1) * sin(2 * p.y + 0.5L) + 0.12L * cos(4 * p.z);
                   return r * p;
                 })});
  set.push_back({"knob", Shaped(Ball(14), [](Vec3 p) {
                   // s is 0.35 at the bottom pole (z = -1) and 1 at the top, so the shape narrows
                   // downward while it is stretched 1.3 times in height.
                   const long double s = 0.35L + 0.65L * std::sqrt((1 + p.z) / 2);
                   return Vec3{s * p.x, s * p.y, 1.3L * p.z};
                 })});
  set.push_back({"peanut", Shaped(Ball(16), [](Vec3 p) {
                   // s is 0.55 at x = 0 and close to 1 at x = ±1 (1 - 0.45e^-9), which pinches a
                   // waist between two lobes.
                   const long double s = 1 - 0.45L * exp(-9 * p.x * p.x);
                   return Vec3{1.8L * p.x, s * p.y, s * p.z};
                 })});
  set.push_back({"starfish", Shaped(Ball(18), [](Vec3 p) {
                   long double r = 1;
                   for (int k = 0; k < 5; ++k) {
                     const long double a = 2 * std::numbers::pi_v<long double> * k / 5;
                     // d is the point's component along arm k's direction in the x-y plane.
                     // Because d^10 falls off quickly away from that direction, a point on an
                     // arm's axis gets r of about 1.9.
                     const long double d = cos(a) * p.x + sin(a) * p.y;
                     if (d > 0) r += 0.9L * pow(d, 10);
                   }
                   return Vec3{r * p.x, r * p.y, 0.6L * r * p.z};
                 })});
  set.push_back({"torus", Torus(40, 14)});
  set.push_back({"wavy ring", Shaped(Torus(48, 16), [](Vec3 p) {
                   // u is the angle around the z axis, so the ring rises and falls three times on
                   // the way round, by up to 0.5.
                   const long double u = std::atan2(p.y, p.x);
                   return Vec3{p.x, p.y, p.z + 0.5L * sin(3 * u)};
                 })});
  set.push_back({"uneven sphere", Shaped(Ball(16), [](Vec3 p) {
                   const Vec3 q{p.x + 0.09L * sin(17 * p.x + 3 * p.y),
                                p.y + 0.09L * sin(13 * p.y + 5 * p.z),
                                p.z + 0.09L * sin(11 * p.z + 7 * p.x)};
                   // After the displacement each point is put back on the unit sphere, so the
                   // surface stays round but its triangles differ in size.
                   return (1 / Norm(q)) * q;
                 })});
  set.push_back({"gear", Gear(24)});
  return set;
}

std::string ObjText(const RawMesh& mesh) {
  std::string out = "# test mesh\n";
  for (const Vec3& p : mesh.points) {
    out.append("v ").append(Xyz(p)).append("\n");
  }
  for (const auto& f : mesh.faces) {
    out += "f";
    // OBJ counts vertices from 1, hence i + 1.
    for (int i : f) out.append(" ").append(std::to_string(i + 1));
    out += "\n";
  }
  return out;
}

namespace {
// The points, then each face as its corner count and zero-based indices: the body OFF and ASCII
// PLY share.
std::string CountedFaces(const RawMesh& mesh) {
  std::string out;
  for (const Vec3& p : mesh.points) out.append(Xyz(p)).append("\n");
  for (const auto& f : mesh.faces) {
    out += std::to_string(f.size());
    for (int i : f) out.append(" ").append(std::to_string(i));
    out += "\n";
  }
  return out;
}
}  // namespace

std::string OffText(const RawMesh& mesh) {
  std::ostringstream head;
  // The third count, for edges, is written as 0.
  head << "OFF\n" << mesh.points.size() << " " << mesh.faces.size() << " 0\n";
  return head.str() + CountedFaces(mesh);
}

std::string StlAscii(const RawMesh& mesh) {
  std::string out = "solid test\n";
  for (const auto& f : mesh.faces) {
    // The facet normal is written as zeros, and each face writes its corners in full rather than
    // sharing them by index.
    out += "facet normal 0 0 0\nouter loop\n";
    for (int i : f) {
      const Vec3& p = mesh.points[i];
      out.append("vertex ").append(Xyz(p)).append("\n");
    }
    out += "endloop\nendfacet\n";
  }
  return out + "endsolid test\n";
}

std::string StlBinary(const RawMesh& mesh) {
  std::string out(80, ' ');
  out.replace(0, 11, "binary test");
  // The facet count follows as 32 bits. Each facet is 12 floats and a 2-byte attribute word, 50
  // bytes for a triangle, so a cube of 12 triangles gives 80 + 4 + 600 = 684 bytes.
  Put(out, static_cast<std::uint32_t>(mesh.faces.size()));
  for (const auto& f : mesh.faces) {
    for (int k = 0; k < 3; ++k) Put(out, 0.0f);
    for (int i : f) {
      const Vec3& p = mesh.points[i];
      Put(out, static_cast<float>(p.x));
      Put(out, static_cast<float>(p.y));
      Put(out, static_cast<float>(p.z));
    }
    Put(out, std::uint16_t{0});
  }
  return out;
}

namespace {
std::string PlyHeader(const RawMesh& mesh, const char* format) {
  std::ostringstream head;
  head << "ply\nformat " << format << " 1.0\nelement vertex " << mesh.points.size()
       << "\nproperty float x\nproperty float y\nproperty float z\nelement face "
       << mesh.faces.size() << "\nproperty list uchar int vertex_indices\nend_header\n";
  return head.str();
}
}  // namespace

// The ASCII PLY body is the same as OFF's: the points, then the counted faces.
std::string PlyAscii(const RawMesh& mesh) { return PlyHeader(mesh, "ascii") + CountedFaces(mesh); }

std::string PlyBinary(const RawMesh& mesh) {
  std::string out = PlyHeader(mesh, "binary_little_endian");
  for (const Vec3& p : mesh.points) {
    Put(out, static_cast<float>(p.x));
    Put(out, static_cast<float>(p.y));
    Put(out, static_cast<float>(p.z));
  }
  for (const auto& f : mesh.faces) {
    // Each face is one byte of corner count followed by 32-bit indices, as the header's "list
    // uchar int" declares.
    Put(out, static_cast<std::uint8_t>(f.size()));
    for (int i : f) Put(out, static_cast<std::int32_t>(i));
  }
  return out;
}

}  // namespace korvesta::meshes::samples
