// Reading polygon meshes (OBJ, OFF, STL, PLY) into a plain list of points and faces, safely.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "solids/solid.h"

namespace korvesta::meshes {

enum class MeshFormat { kObj, kOff, kStl, kPly };

// The format a file name's extension names (any letter case), if it names one.
std::optional<MeshFormat> FormatOfPath(std::string_view path);

// Why a file gives no model. Each fault comes with the numbers that say where it is.
enum class MeshFault {
  kNone,
  kUnknownFormat,    // the extension is none of .obj .off .stl .ply
  kUnreadable,       // the file cannot be opened, or its reader refuses it
  kTooLarge,         // the file is larger than `count` bytes, or holds more than `count` items
  kTruncated,        // the file ends early: `count` items announced, room for `other`
  kBadIndex,         // face `count` (1-based, in file order) names vertex `other`, which is absent
  kNonFinite,        // vertex `count` (1-based) has a coordinate that is not a finite number
  kAbsurd,           // vertex `count` (1-based) lies farther than 1e9 units out
  kEmpty,            // no face with any area
  kNonManifoldEdge,  // the edge from `from` to `to` belongs to `count` faces
  kOrientation,      // faces `count` and `other` (1-based) run the same way along `from`-`to`
  kTooManyFaces,     // `count` faces after merging, more than `other`
  kNotPly,           // a .ply file that does not begin with the line "ply"
  kBadNumberOnLine,  // line `count` spells a coordinate, `word`, that is no finite number
  kBadNumberInTriangle,  // triangle `count` (1-based) of a binary STL has the coordinate `word`
  kBadPlyHeader,         // line `count` of a PLY header, `word`, is no header line
  kBadFaceCorner,        // line `count` of an OBJ file names a face corner `word` that is none
  kMissingMaterialFile,  // a warning: the material file `word` cannot be read; faces stay plain
  kMissingTexture,       // a warning: the picture `word` cannot be read; its faces stay plain
};

struct MeshProblem {
  MeshFault fault = MeshFault::kNone;
  long long count = 0;
  long long other = 0;
  Vec3 from;  // an edge's ends, in the file's units
  Vec3 to;
  std::string word;  // a bad number as the file spells it
};

// One line in English naming the fault and where it is, for the renderer and logs.
std::string Describe(const MeshProblem& problem);

// Where a picture lies on a face: per corner, the point of the picture (u to the right, v up,
// each from 0 to 1) that the corner shows.
using TexturePoint = std::array<float, 2>;
struct FaceTexture {
  int image = -1;  // index into RawMesh::images; -1 for none
  std::vector<TexturePoint> corners;
};

// What a reader delivers: points and faces as the file lists them, nothing checked yet.
struct RawMesh {
  std::vector<Vec3> points;
  std::vector<std::vector<int>> faces;
  // Per face, 0xRRGGBB or -1 for none: the file's face colour, else the mean of its vertices'
  // colours; empty when the file colours nothing.
  std::vector<std::int32_t> faceColours;
  // Per face, its part of a picture; empty when no face has one.
  std::vector<FaceTexture> faceTextures;
  std::vector<std::string> images;  // the pictures' files, as paths that can be opened
};

struct RawRead {
  RawMesh mesh;
  MeshProblem problem;
  bool stopped = false;               // `keepGoing` said no while the reader ran: nothing was read
  std::vector<MeshProblem> warnings;  // what was read in spite of them (a missing material file)
};

// Reads the bytes of a file in the given format. The reader runs in a child process that is given
// `timeoutMs` and whose output is discarded: a reader that loops, crashes or floods the terminal
// on a broken file costs the program nothing but this message. While it runs, `keepGoing` is
// asked every few milliseconds on the calling thread (a window handles its events there);
// false ends the child at once.
RawRead ReadRawMesh(std::string_view bytes, MeshFormat format, int timeoutMs = 20000,
                    const std::function<bool()>& keepGoing = {});
// What ReadRawMesh tells of the bytes before a reader runs: a file cut short, no PLY, a PLY header
// or an OBJ face corner that is none, a coordinate that is no finite number. OpenMesh's readers
// crash, loop or stop the program on some of these; nothing when a reader may go on.
std::optional<MeshProblem> FaultBeforeReading(std::string_view bytes, MeshFormat format);
// The points and faces of a reader's report as ReadRawMesh decodes the child's, or a fault: a
// report comes through a pipe from a process that may have died halfway.
RawRead DecodeReaderReport(std::string_view report);
RawRead ReadRawMeshFile(const std::string& path, int timeoutMs = 20000,
                        const std::function<bool()>& keepGoing = {});

inline constexpr long long kMostFileBytes = 1LL << 30;
inline constexpr long long kMostRawItems = 20'000'000;  // points, faces or corners

}  // namespace korvesta::meshes
