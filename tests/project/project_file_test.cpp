// The project file: what is written reads back the same, the layout a maker sees, and every
// broken file refused with the field at fault.
#include "project/project_file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <string>
#include <vector>

#include "tests/scratch_dir.h"

namespace korvesta::project {
namespace {

using Kind = SubjectData::Kind;

// A cube (faces 0 top, 1 and 4 front and back, 2 and 3 right and left, 5 bottom) cut as a cross
// with its bottom below the back, in the program's own layout, with a field a newer program
// might write at each level.
constexpr std::string_view kCubeText = R"({
  "format": "korvesta-project",
  "version": 1,
  "subject": {
    "solid": "cube",
    "from": "catalogue"
  },
  "edges": [
    {"faces": [0, 1], "join": true},
    {"faces": [0, 2], "join": true},
    {"faces": [0, 3], "join": true},
    {"faces": [0, 4], "join": true},
    {"faces": [4, 5], "join": true, "tab": 5},
    {"faces": [1, 2], "join": false, "tab": 1},
    {"faces": [1, 3], "join": false, "tab": 1},
    {"faces": [2, 4], "join": false, "tab": null, "glue": "strip"},
    {"faces": [3, 4], "join": false, "tab": 4},
    {"faces": [1, 5], "join": false, "tab": 5},
    {"faces": [2, 5], "join": false, "tab": 2},
    {"faces": [3, 5], "join": false, "tab": 3}
  ],
  "pieces": [
    {"root": 0, "page": 1, "at": [90, 100.25], "turn": -22.5, "pinned": true}
  ],
  "kit": {
    "paper": "Letter",
    "landscape": true,
    "edgeMm": 30,
    "tabs": true,
    "tabMm": 6,
    "labels": false,
    "perforate": false,
    "marks": true,
    "copies": 2,
    "colours": "neighbours",
    "colourTabs": true,
    "pictureDpi": 150,
    "cutter": {"blade":0.3}
  },
  "author": "Zoë",
  "history": [1,2.5,{"a":null}]
}
)";

// Each known field lands in its typed member. Unknown keys at every level (subject, edge, piece,
// kit and the top) are kept as compact JSON text in the matching extra string, with the file's
// spacing dropped. ProjectText writes those strings after the known fields, which is how the final
// check can demand kCubeText back byte for byte.
TEST(ProjectFileTest, ReadsEveryFieldOfTheCube) {
  const ProjectRead read = ReadProjectText(kCubeText);
  ASSERT_TRUE(read.project) << Describe(read.problem);
  const ProjectData& project = *read.project;
  EXPECT_EQ(project.subject.kind, Kind::kSolid);
  EXPECT_EQ(project.subject.solid, "cube");
  // Only "from" is unknown inside the subject, so it alone is kept, as a one-key object with no
  // spaces.
  EXPECT_EQ(project.subjectExtra, R"({"from":"catalogue"})");
  ASSERT_EQ(project.edges.size(), 12u);
  EXPECT_EQ(project.edges[0], (EdgeData{.faces = {0, 1}, .join = true}));
  EXPECT_EQ(project.edges[4], (EdgeData{.faces = {4, 5}, .join = true, .tab = 5}));
  EXPECT_EQ(project.edges[5], (EdgeData{.faces = {1, 2}, .join = false, .tab = 1}));
  // A null tab reads as -1. Edge 0 has no tab key and still equals an EdgeData with its default
  // tab, and the round trip below writes a default tab as null. So -1 is what "no tab" reads as.
  EXPECT_EQ(project.edges[7],
            (EdgeData{.faces = {2, 4}, .join = false, .tab = -1, .extra = R"({"glue":"strip"})"}));
  ASSERT_EQ(project.pieces.size(), 1u);
  EXPECT_EQ(project.pieces[0], (PlacementData{.root = 0,
                                              .page = 1,
                                              .at = {90, 100.25},
                                              .turnDeg = -22.5,
                                              .extra = R"({"pinned":true})"}));
  const kit::KitOptions& kit = project.kit;
  EXPECT_EQ(kit.paper, kit::Paper::kLetter);
  EXPECT_TRUE(kit.landscape);
  EXPECT_EQ(kit.edgeMm, 30);
  EXPECT_TRUE(kit.tabs);
  EXPECT_EQ(kit.tabMm, 6);
  EXPECT_FALSE(kit.labels);
  EXPECT_FALSE(kit.perforate);
  EXPECT_TRUE(kit.marks);
  EXPECT_EQ(kit.copies, 2);
  EXPECT_EQ(kit.colours, kit::Colouring::kNeighbours);
  EXPECT_TRUE(kit.colourTabs);
  EXPECT_EQ(kit.pictureDpi, 150);
  EXPECT_EQ(project.kitExtra, R"({"cutter":{"blade":0.3}})");
  // The author's non-ASCII letter stays as its raw UTF-8 bytes, and the nested array with its
  // fraction and null is kept as written.
  EXPECT_EQ(project.extra, "{\"author\":\"Zo\xc3\xab\",\"history\":[1,2.5,{\"a\":null}]}");
  // Written again, the same bytes: the known fields in their order, then the unknown as read.
  EXPECT_EQ(ProjectText(project), kCubeText);
}

// A file holding little more than the required keys. A missing page reads as 1 and a missing turn
// as 0, 1e1 reads as the whole number 10, and a file with no unknown keys leaves extra empty.
TEST(ProjectFileTest, LeavesOutFieldsTheirDefaults) {
  const ProjectRead read = ReadProjectText(
      R"({"format": "korvesta-project", "version": 1, "subject": {"item": 10}, "edges": [],
          "pieces": [{"root": 3, "at": [1e1, -2]}], "kit": {"paper": "A3"}})");
  ASSERT_TRUE(read.project) << Describe(read.problem);
  EXPECT_EQ(read.project->subject.kind, Kind::kItem);
  EXPECT_EQ(read.project->subject.item, 10);
  EXPECT_TRUE(read.project->edges.empty());
  EXPECT_EQ(read.project->pieces,
            (std::vector<PlacementData>{{.root = 3, .page = 1, .at = {10, -2}, .turnDeg = 0}}));
  kit::KitOptions expected;
  expected.paper = kit::Paper::kA3;
  // A copy of what was read, with only its kit replaced by a default KitOptions set to A3. It
  // equals the read project only if every kit field besides paper came back at its default.
  ProjectData defaults = *read.project;
  defaults.kit = expected;
  EXPECT_EQ(*read.project, defaults);
  EXPECT_EQ(read.project->extra, "");
  // A whole number written with a fraction or an exponent is still whole.
  const ProjectRead whole = ReadProjectText(
      R"({"format": "korvesta-project", "version": 1.0, "subject": {"item": 1e1}, "edges": []})");
  // The second text has no "pieces" and no "kit" at all, yet it reads, so those keys are optional.
  // A missing "edges" is refused in the table below.
  ASSERT_TRUE(whole.project) << Describe(whole.problem);
  EXPECT_EQ(whole.project->subject.item, 10);
}

// Every field is set away from its default, so a field the writer dropped or the reader misread
// would break the equality in the round trip. The numbers test the writer's formatting: 1.0 / 3
// and 1.0 / 7 need all their digits, 1e21 needs an exponent, and the extras go three levels deep.
ProjectData FullProject() {
  ProjectData project;
  project.subject.kind = Kind::kMesh;
  // A square pyramid; its name in UTF-8.
  project.subject.mesh = {
      .name =
          "Pyramide \xc3\xa0 base carr\xc3\xa9"
          "e.off",
      .vertices = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0.1, 1.0 / 3, 1e21}},
      .faces = {{0, 3, 2, 1}, {0, 1, 4}, {1, 2, 4}, {2, 3, 4}, {3, 0, 4}},
      .extra = R"({"units":"mm"})"};
  // Vertex 1 gets a z of -2.5e-7, a value whose text needs both a sign and a negative exponent.
  project.subject.mesh.vertices[1][2] = -2.5e-7;
  project.subjectExtra = R"({"source":"pyramid.stl"})";
  project.edges = {
      {.faces = {0, 1}, .join = true},
      {.faces = {0, 2}, .join = true, .tab = 2},
      {.faces = {0, 3}, .join = false, .tab = 0, .extra = R"({"glue":"blue","n":[1,2]})"},
      {.faces = {0, 4}, .join = false},
      {.faces = {1, 2}, .join = false, .tab = 2},
  };
  project.pieces = {
      {.root = 0, .page = 2, .at = {12.5, 1.0 / 7}, .turnDeg = -90, .extra = R"({"pinned":true})"},
      {.root = 4, .page = 1, .at = {0, 300}, .turnDeg = 359.99},
  };
  project.kit = {.edgeMm = 42.5,
                 .paper = kit::Paper::kB5,
                 .landscape = true,
                 .copies = 100,
                 .tabs = false,
                 .tabMm = 7.25,
                 .labels = false,
                 .perforate = true,
                 .marks = true,
                 .colours = kit::Colouring::kFile,
                 .colourTabs = true,
                 .pictureDpi = 600};
  project.kitExtra = R"({"bleedMm":3})";
  // 18446744073709551615 is 2^64 - 1, which a double cannot hold exactly. The round trip's
  // equality shows the unknown text survives unchanged rather than being parsed into a number and
  // printed again.
  project.extra = "{\"note\":\"\xc3\x9f\",\"nested\":[[[]]],\"big\":18446744073709551615}";
  return project;
}

// Three checks: reading the written text gives an equal project, writing that project again gives
// the same text, and the text ends in a newline. Together they show the writer is stable and loses
// nothing. The expected lines show 1.0 / 3 printed with sixteen digits and 1e21 printed as 1e+21.
TEST(ProjectFileTest, WhatIsWrittenReadsBackTheSame) {
  const ProjectData project = FullProject();
  const std::string text = ProjectText(project);
  const ProjectRead read = ReadProjectText(text);
  ASSERT_TRUE(read.project) << Describe(read.problem) << "\n" << text;
  EXPECT_EQ(*read.project, project) << text;
  EXPECT_EQ(ProjectText(*read.project), text);
  EXPECT_EQ(text.back(), '\n');
  // One line per vertex, per face, per edge and per piece.
  EXPECT_NE(text.find("\n        [0.1, 0.3333333333333333, 1e+21]\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\n        [0, 3, 2, 1],\n"), std::string::npos) << text;
  // A cut edge with the default tab still writes its tab key, as null.
  EXPECT_NE(text.find("\n    {\"faces\": [0, 4], \"join\": false, \"tab\": null},\n"),
            std::string::npos)
      << text;
  // The last piece's line has no trailing comma, and page 1 is written even though it is the
  // default.
  EXPECT_NE(text.find("\n    {\"root\": 4, \"page\": 1, \"at\": [0, 300], \"turn\": 359.99}\n"),
            std::string::npos)
      << text;
}

// One refused input: the fault expected and the field path the problem must name, empty where the
// fault names no field.
struct BadText {
  std::string text;
  ProjectFault fault;
  std::string field;
};

// A cube's file with `edges` as its edge list and `more` after it.
std::string CubeWith(const std::string& edges, const std::string& more = "") {
  // `more` is appended straight after the edge list's closing bracket, so it must begin with a
  // comma. With both arguments empty, the text is a valid cube with no edges.
  return R"({"format": "korvesta-project", "version": 1, "subject": {"solid": "cube"},)"
         R"( "edges": [)" +
         edges + "]" + more + "}";
}
// The subject is the given mesh object, and the edge list is present but empty.
std::string MeshWith(const std::string& mesh) {
  return R"({"format": "korvesta-project", "version": 1, "subject": {"mesh": )" + mesh +
         R"(}, "edges": []})";
}
// `depth` empty arrays nested one inside another under an unknown key. The table refuses 100000
// levels as kTooLarge, while the last line reads 60.
std::string Nested(size_t depth) {
  return CubeWith("", R"(, "deep": )" + std::string(depth, '[') + std::string(depth, ']'));
}

TEST(ProjectFileTest, RefusesBrokenFiles) {
  using enum ProjectFault;
  // A cube file in the writer's own layout. Half of it, cut at the middle, cannot be complete
  // JSON.
  const std::string cube = ProjectText(*ReadProjectText(kCubeText).project);
  // The rows run from broken JSON to the wrong format or version, then to bad values field by
  // field. A row's field is a path of keys and indices, such as edges[1].faces. Face indices fail
  // when there are not two of them, when both are the same, or when one is negative, fractional,
  // too large or a string. A number beyond double range (1e400, -1e309) fails with no field named.
  // A tab on a face the edge does not join is kTabNotOnEdge.
  const std::vector<BadText> rows = {
      {"", kNotJson, ""},
      {cube.substr(0, cube.size() / 2), kNotJson, ""},
      {"korvesta", kNotJson, ""},
      {"[]", kNotProject, ""},
      {R"({"format": "korvesta-projects", "version": 1})", kNotProject, ""},
      {R"({"version": 1})", kNotProject, ""},
      {R"({"format": "korvesta-project", "version": 2})", kNewerVersion, ""},
      {R"({"format": "korvesta-project", "version": "1"})", kBadField, "version"},
      {R"({"format": "korvesta-project", "version": 0})", kBadField, "version"},
      {R"({"format": "korvesta-project", "version": 1.5})", kBadField, "version"},
      {R"({"format": "korvesta-project", "version": 1, "edges": []})", kBadField, "subject"},
      {CubeWith("", R"(, "subject": {"solid": "cube", "item": 3})"), kBadField, "subject"},
      {R"({"format": "korvesta-project", "version": 1, "subject": {"solid": "cube"}})", kBadField,
       "edges"},
      {CubeWith(R"({"faces": [0, 1], "join": true}, {"faces": [1], "join": true})"), kBadField,
       "edges[1].faces"},
      {CubeWith(R"({"faces": [2, 2], "join": true})"), kBadField, "edges[0].faces"},
      {CubeWith(R"({"faces": [-1, 2], "join": true})"), kBadField, "edges[0].faces"},
      {CubeWith(R"({"faces": [2.5, 3], "join": true})"), kBadField, "edges[0].faces"},
      {CubeWith(R"({"faces": [1e12, 3], "join": true})"), kBadField, "edges[0].faces"},
      {CubeWith(R"({"faces": ["1", 3], "join": true})"), kBadField, "edges[0].faces"},
      {CubeWith(R"({"faces": [1e400, 3], "join": true})"), kBadField, ""},
      {CubeWith(R"({"faces": [1, 3]})"), kBadField, "edges[0].join"},
      {CubeWith(R"({"faces": [1, 3], "join": 1})"), kBadField, "edges[0].join"},
      {CubeWith(R"({"faces": [1, 3], "join": false, "tab": 2})"), kTabNotOnEdge, "edges[0].tab"},
      {CubeWith(R"({"faces": [1, 3], "join": false, "tab": "1"})"), kBadField, "edges[0].tab"},
      {CubeWith("", R"(, "pieces": [{"root": 0, "page": 1}])"), kBadField, "pieces[0].at"},
      {CubeWith("", R"(, "pieces": [{"at": [0, 0]}])"), kBadField, "pieces[0].root"},
      {CubeWith("", R"(, "pieces": [{"root": 0, "page": 0, "at": [0, 0]}])"), kBadField,
       "pieces[0].page"},
      {CubeWith("", R"(, "pieces": [{"root": 0, "at": [0, -1e309]}])"), kBadField, ""},
      {CubeWith("", R"(, "pieces": [{"root": 0, "at": [0, 0], "turn": null}])"), kBadField,
       "pieces[0].turn"},
      {CubeWith("", R"(, "kit": {"edgeMm": 5000})"), kBadField, "kit.edgeMm"},
      {CubeWith("", R"(, "kit": {"edgeMm": 0.5})"), kBadField, "kit.edgeMm"},
      {CubeWith("", R"(, "kit": {"tabMm": 31})"), kBadField, "kit.tabMm"},
      {CubeWith("", R"(, "kit": {"copies": 101})"), kBadField, "kit.copies"},
      {CubeWith("", R"(, "kit": {"copies": 1.5})"), kBadField, "kit.copies"},
      {CubeWith("", R"(, "kit": {"paper": "A5"})"), kBadField, "kit.paper"},
      {CubeWith("", R"(, "kit": {"colours": "rainbow"})"), kBadField, "kit.colours"},
      {CubeWith("", R"(, "kit": {"pictureDpi": 200})"), kBadField, "kit.pictureDpi"},
      {CubeWith("", R"(, "kit": {"tabs": "yes"})"), kBadField, "kit.tabs"},
      {CubeWith("", R"(, "kit": [])"), kBadField, "kit"},
      {MeshWith(R"({"vertices": [[0, 0, 0], [1, 0, 0], [0, 1, 0]], "faces": [[0, 1, 3]]})"),
       kBadField, "subject.mesh.faces[0]"},
      {MeshWith(R"({"vertices": [[0, 0, 0], [1, 0, 0], [0, 1, 0]], "faces": [[0, 1]]})"), kBadField,
       "subject.mesh.faces[0]"},
      {MeshWith(R"({"vertices": [[0, 0, 0], [1, 0], [0, 1, 0]], "faces": [[0, 1, 2]]})"), kBadField,
       "subject.mesh.vertices[1]"},
      {MeshWith(R"({"vertices": [[0, 0, 0], [1, 0, 0], [0, 1, 0]]})"), kBadField,
       "subject.mesh.faces"},
      {MeshWith(R"({"vertices": [], "faces": []})"), kBadMesh, "subject.mesh"},
      {Nested(100000), kTooLarge, ""},
  };
  // Every row must fail with its fault and field. For kBadField the described line must contain
  // the field, a check that always passes when the row's field is empty.
  for (const BadText& row : rows) {
    const ProjectRead read = ReadProjectText(row.text);
    EXPECT_FALSE(read.project) << row.text;
    EXPECT_EQ(read.problem.fault, row.fault) << row.text << "\n" << Describe(read.problem);
    EXPECT_EQ(read.problem.field, row.field) << row.text << "\n" << Describe(read.problem);
    if (row.fault == kBadField) {
      EXPECT_NE(Describe(read.problem).find(row.field), std::string::npos) << row.text;
    }
  }
  // Nesting a file may keep in an unknown field, up to the limit.
  EXPECT_TRUE(ReadProjectText(Nested(60)).project);
}

// Describe builds one line per fault, filling in the problem's number, field, text and faces as
// that fault needs. For kCannotRead the number is an errno, which becomes the system's message;
// for kNotJson it is a byte offset; for kNewerVersion it is the version found, with the version
// this program reads added.
TEST(ProjectFileTest, DescribesEachFaultInOneLine) {
  using enum ProjectFault;
  const std::vector<std::pair<ProjectProblem, std::string>> rows = {
      {{.fault = kCannotRead, .number = ENOENT}, "cannot read the file: No such file or directory"},
      {{.fault = kNotJson, .number = 17}, "not JSON: it stops making sense at byte 17"},
      {{.fault = kNotProject}, R"(not a project file (no "format": "korvesta-project"))"},
      {{.fault = kNewerVersion, .number = 3}, "version 3 is newer than this program reads (1)"},
      {{.fault = kBadField, .field = "kit.edgeMm", .text = "a length in mm from 1 to 1000, or 0"},
       "kit.edgeMm: a length in mm from 1 to 1000, or 0"},
      {{.fault = kUnknownSolid, .text = "cubee"}, R"(no catalogue solid is called "cubee")"},
      {{.fault = kNotEditable, .number = 30}, "item 30 has no net to edit"},
      {{.fault = kBadMesh, .text = "it has no faces"}, "the mesh cannot be used: it has no faces"},
      {{.fault = kEdgeNotShared, .field = "edges[3]", .faces = {2, 7}},
       "edges[3]: faces 2 and 7 share no edge"},
      {{.fault = kEdgeMissing, .faces = {2, 5}},
       "faces 2 and 5 share an edge the file does not list"},
      {{.fault = kTabNotOnEdge, .field = "edges[0].tab", .number = 9, .faces = {1, 3}},
       "edges[0].tab: face 9 is neither 1 nor 3, the faces of the edge"},
      {{.fault = kJoinClosesRing, .field = "edges[4]", .faces = {1, 3}},
       "edges[4]: joins faces 1 and 3, already in one piece: that would close a ring"},
      {{.fault = kUnknownRoot, .field = "pieces[2]", .number = 99},
       "pieces[2]: face 99 is not a face of the subject"},
      {{.fault = kPiecePlacedTwice, .field = "pieces[2]"},
       "pieces[2]: places a piece an earlier entry places"},
  };
  for (const auto& [problem, line] : rows) EXPECT_EQ(Describe(problem), line);
  // The kit's limits, as the reader words them.
  const ProjectRead edge = ReadProjectText(CubeWith("", R"(, "kit": {"edgeMm": -1})"));
  // Here the reader itself supplies the text after the field, with the same words as the table's
  // hand-made kit.edgeMm problem.
  EXPECT_EQ(Describe(edge.problem), "kit.edgeMm: a length in mm from 1 to 1000, or 0");
}

// A fixture over the scratch directory, which it reaches as dir_.
class ProjectFileOnDiskTest : public testing::ScratchDirTest {};

TEST_F(ProjectFileOnDiskTest, ReadsAFileAndSaysWhyNot) {
  const std::string path = (dir_ / "cube.korvesta").string();
  // Written in binary mode, so the file holds exactly kCubeText's bytes.
  std::ofstream(path, std::ios::binary) << kCubeText;
  const ProjectRead read = ReadProjectFile(path);
  ASSERT_TRUE(read.project) << Describe(read.problem);
  EXPECT_EQ(ProjectText(*read.project), kCubeText);

  const ProjectRead missing = ReadProjectFile((dir_ / "missing.korvesta").string());
  EXPECT_EQ(missing.problem.fault, ProjectFault::kCannotRead);
  EXPECT_EQ(missing.problem.number, ENOENT);
  // A directory opens as a path but cannot be read as a file, so the errno kept is EISDIR.
  const ProjectRead folder = ReadProjectFile(dir_.string());
  EXPECT_EQ(folder.problem.fault, ProjectFault::kCannotRead);
  EXPECT_EQ(folder.problem.number, EISDIR);
}

}  // namespace
}  // namespace korvesta::project
