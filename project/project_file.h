// What the user made, as the project file holds it: the subject, each shared edge's state, where
// pieces lie, and the kit's options; read and written as UTF-8 JSON (docs/project-format.md).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kit/kit.h"

namespace korvesta::project {

inline constexpr std::string_view kFormatName = "korvesta-project";
inline constexpr int kFormatVersion = 1;
inline constexpr std::string_view kProjectExtension = ".korvesta";

// A mesh carried in the file, after welding and merging: faces counter-clockwise from outside.
struct MeshData {
  std::string name;
  std::vector<std::array<double, 3>> vertices;
  std::vector<std::vector<int>> faces;
  // The surface as triangles, outward, on the same vertices: a flat face may be a ring or hold a
  // hole, and the triangles rebuild it exactly. Optional: without them the faces are fanned.
  std::vector<std::array<int, 3>> triangles{};
  // Where the search for the automatic net found it (-1: its greedy run, else the face its winning
  // run grew from), so that opening makes that one run instead of the whole search; -2: search.
  int netSeed = -2;
  std::string extra{};  // the fields of "mesh" the reader does not know, as a JSON object
  friend bool operator==(const MeshData&, const MeshData&) = default;
};

struct SubjectData {
  enum class Kind { kSolid, kItem, kMesh };
  Kind kind = Kind::kSolid;
  std::string solid;  // kSolid: the catalogue key ("cube")
  int item = -1;      // kItem: the menu item's number
  MeshData mesh;      // kMesh
  friend bool operator==(const SubjectData&, const SubjectData&) = default;
};

// One edge two faces share, by its faces (as numbered in the subject's solid).
struct EdgeData {
  std::array<int, 2> faces{-1, -1};
  bool join = false;  // folds, the two faces in one piece; false: cut
  int tab = -1;       // the face whose side of a cut edge carries the tab; -1 (null): a glue strip
  std::string extra{};  // the fields of this entry the reader does not know, as a JSON object
  friend bool operator==(const EdgeData&, const EdgeData&) = default;
};

// Where a piece lies on the kit's pages: the piece that holds face `root`, turned so that the
// root face's first edge points `turnDeg` clockwise from the page's x axis, the root face's first
// corner `at` millimetres from the page's top left corner.
struct PlacementData {
  int root = 0;
  int page = 1;  // 1-based
  std::array<double, 2> at{0, 0};
  double turnDeg = 0;
  std::string extra{};
  friend bool operator==(const PlacementData&, const PlacementData&) = default;
};

struct ProjectData {
  SubjectData subject;
  std::vector<EdgeData> edges;
  std::vector<PlacementData> pieces;
  kit::KitOptions kit;
  // The top-level, "subject" and "kit" fields the reader does not know, as JSON objects, so that
  // saving again keeps what a newer program wrote. Every `extra` is compact JSON as the reader
  // keeps it ({"a":1}), empty when there is none.
  std::string extra;
  std::string subjectExtra;
  std::string kitExtra;
  // Field by field: kit::KitOptions has no comparison of its own.
  friend bool operator==(const ProjectData&, const ProjectData&);
};

enum class ProjectFault {
  kNone,
  kCannotRead,        // the file cannot be opened or read; `number` is errno
  kTooLarge,          // larger than a project can be
  kNotJson,           // not JSON; `number` is the byte offset where it stops making sense
  kNotProject,        // JSON, but no "format": "korvesta-project"
  kNewerVersion,      // "version" `number` is newer than this program reads
  kBadField,          // `field` is missing, of the wrong type or out of range; `text` says what it
                      // should be
  kUnknownSolid,      // no catalogue solid is named `text`
  kNotEditable,       // item `number` has no net to edit
  kBadMesh,           // the mesh cannot be used; `text` says why
  kEdgeNotShared,     // `field` names faces `faces` that share no edge
  kEdgeTwice,         // `field` names an edge an earlier entry names
  kEdgeMissing,       // faces `faces` share an edge the file does not list
  kTabNotOnEdge,      // the tab `field` names face `number`, neither of the edge's `faces`
  kJoinClosesRing,    // `field` joins two faces already in one piece: it would close a ring
  kUnknownRoot,       // `field` names a face the subject does not have
  kPiecePlacedTwice,  // `field` places a piece an earlier entry places
};

struct ProjectProblem {
  ProjectFault fault = ProjectFault::kNone;
  std::string field{};  // where in the file: "edges[3].tab", "kit.edgeMm"
  std::string text{};
  long long number = 0;
  std::array<int, 2> faces{-1, -1};
  explicit operator bool() const { return fault != ProjectFault::kNone; }
};

// One line in English, for the renderer and logs; the window words the codes itself.
std::string Describe(const ProjectProblem& problem);

struct ProjectRead {
  std::optional<ProjectData> project;
  ProjectProblem problem;
};

// Reads a project from its text; only the file's form is checked here (types, ranges, the format
// and version), not whether its edges fit its subject.
ProjectRead ReadProjectText(std::string_view text);
ProjectRead ReadProjectFile(const std::string& path);

// The file's text: known fields in a fixed order, then the unknown ones kept from reading; the
// same data gives the same bytes.
std::string ProjectText(const ProjectData& project);

}  // namespace korvesta::project
