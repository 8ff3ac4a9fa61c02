// Test support: measures of solids and meshes that only the checks need.
#pragma once

#include <cstddef>

#include "solids/solid.h"
#include "solids/surface.h"

namespace korvesta {

// Enclosed volume (divergence theorem over the outward faces).
inline long double Volume(const Solid& solid) {
  long double sum = 0;
  for (const auto& face : solid.faces) {
    const Vec3 a = solid.vertices[face[0]];
    for (std::size_t k = 1; k + 1 < face.size(); ++k) {
      sum += Dot(a, Cross(solid.vertices[face[k]], solid.vertices[face[k + 1]]));
    }
  }
  return sum / 6;
}

// The face across the edge that runs from vertex `from` to vertex `to` inside one face, i.e. the
// face whose loop runs from `to` to `from`; -1 when there is none.
inline int FaceAcross(const Solid& solid, int from, int to) {
  for (std::size_t f = 0; f < solid.faces.size(); ++f) {
    const auto& loop = solid.faces[f];
    for (std::size_t k = 0; k < loop.size(); ++k) {
      if (loop[k] == to && loop[(k + 1) % loop.size()] == from) return static_cast<int>(f);
    }
  }
  return -1;
}

// Enclosed volume (divergence theorem over the triangles).
inline long double MeshVolume(const Surface& mesh) {
  long double volume = 0;
  for (const auto& t : mesh.triangles) {
    volume += Dot(mesh.vertices[t[0]], Cross(mesh.vertices[t[1]], mesh.vertices[t[2]])) / 6;
  }
  return volume;
}

}  // namespace korvesta
