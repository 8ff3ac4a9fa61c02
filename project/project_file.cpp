// Reads and writes the project file: nlohmann-json parses, every field is checked here, and the
// text is laid out by hand so that a large mesh stays one line per vertex and per face.
#include "project/project_file.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string>
#include <system_error>
#include <utility>

#include "kit/colours.h"
#include "kit/sheet.h"

namespace korvesta::project {
namespace {

using Json = nlohmann::ordered_json;
using Fault = ProjectFault;

// 256 << 20 is 268,435,456 bytes.
constexpr size_t kLargestFile = size_t{256} << 20;
// nlohmann parses any depth without recursion, but dumping and comparing the unknown fields kept
// from a file recurse; no project needs more than a handful of levels.
constexpr int kDeepest = 64;
// Each list in a file may hold at most this many entries, and the triangles twice as many.
constexpr size_t kMostEntries = 1'000'000;

// The keys each level knows, in the order they are written; anything else is kept as it came.
constexpr std::string_view kTopKeys[] = {"format", "version", "subject", "edges", "pieces", "kit"};
// The same lists tell the writer which kept keys to leave out, so a known key never comes out
// twice.
constexpr std::string_view kSubjectKeys[] = {"solid", "item", "mesh"};
constexpr std::string_view kMeshKeys[] = {"name", "vertices", "faces", "triangles", "netSeed"};
constexpr std::string_view kEdgeKeys[] = {"faces", "join", "tab"};
constexpr std::string_view kPieceKeys[] = {"root", "page", "at", "turn"};
constexpr std::string_view kKitKeys[] = {"paper",  "landscape", "edgeMm",     "tabs",
                                         "tabMm",  "labels",    "perforate",  "marks",
                                         "copies", "colours",   "colourTabs", "pictureDpi"};

// A plain search; the longest key list has twelve names.
bool Known(std::span<const std::string_view> keys, std::string_view key) {
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// The shortest text that reads back as the same double; "-0" reads back as the integer 0, so a
// negative zero is written as 0, and a value no file can hold as 0 too.
std::string NumberText(double value) {
  if (!std::isfinite(value) || value == 0) return "0";
  char buffer[32];
  // With no format given, to_chars gives the shortest text that reads back the same: 0.1 stays
  // "0.1" and 1e21 becomes "1e+21".
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  if (error != std::errc()) return "0";
  return std::string(buffer, end);
}

// Limits of 5 and 200 read "from 5 to 200".
std::string LimitText(const kit::Limit& limit) {
  return "from " + NumberText(limit.least) + " to " + NumberText(limit.most);
}

// A whole number from `least` to `most`: an integer, or a number written with a fraction or an
// exponent whose value is whole (1e2), as other programs may write one.
std::optional<long long> Whole(const Json& value, long long least, long long most) {
  // nlohmann keeps a non-negative integer as unsigned, so one above LLONG_MAX is refused before it
  // is cast.
  if (value.is_number_unsigned()) {
    const std::uint64_t number = value.get<std::uint64_t>();
    if (number > static_cast<std::uint64_t>(LLONG_MAX)) return std::nullopt;
    const auto whole = static_cast<long long>(number);
    if (whole < least || whole > most) return std::nullopt;
    return whole;
  }
  // A negative integer arrives as signed and needs only the range check.
  if (value.is_number_integer()) {
    const long long whole = value.get<std::int64_t>();
    if (whole < least || whole > most) return std::nullopt;
    return whole;
  }
  if (value.is_number_float()) {
    // 3.0 passes as 3, 3.5 fails on floor, and 1e300 fails on the range check below.
    const double number = value.get<double>();
    // Checked as doubles before the cast, which is undefined for values out of range.
    if (!std::isfinite(number) || std::floor(number) != number) return std::nullopt;
    if (number < static_cast<double>(least) || number > static_cast<double>(most)) {
      return std::nullopt;
    }
    // The cast comes only after the value is known to be whole and in range.
    return static_cast<long long>(number);
  }
  return std::nullopt;
}

// A list of `least` to `most` vertex numbers, each from 0 to `last`.
std::optional<std::vector<int>> VertexNumbers(const Json& list, size_t least, size_t most,
                                              long long last) {
  // The first item out of range refuses the whole list.
  if (!list.is_array() || list.size() < least || list.size() > most) return std::nullopt;
  std::vector<int> corners;
  corners.reserve(list.size());
  for (const Json& item : list) {
    const std::optional<long long> corner = Whole(item, 0, last);
    if (!corner) return std::nullopt;
    corners.push_back(static_cast<int>(*corner));
  }
  return corners;
}

std::optional<double> Finite(const Json& value) {
  // Integers pass too, read as doubles.
  if (!value.is_number()) return std::nullopt;
  const double number = value.get<double>();
  if (!std::isfinite(number)) return std::nullopt;
  return number;
}

std::string Dump(const Json& value) {
  // The text is compact, and invalid UTF-8 in a string is replaced rather than thrown on.
  return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// The fields of an object that `keys` does not name, as compact JSON; empty when none.
std::string ExtraOf(const Json& object, std::span<const std::string_view> keys) {
  // ordered_json keeps the unknown keys in the order the file gave them.
  Json extra = Json::object();
  for (const auto& [key, value] : object.items()) {
    if (!Known(keys, key)) extra[key] = value;
  }
  // An object with only known keys gives an empty text, so nothing is kept or written back for it.
  return extra.empty() ? std::string() : Dump(extra);
}

// Where the text first nests deeper than kDeepest, strings aside.
std::optional<size_t> TooDeepAt(std::string_view text) {
  int depth = 0;
  bool inString = false;
  // Brackets count only outside strings. A backslash skips the character after it, so that \" does
  // not end a string. Unbalanced text is left for the parser.
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\') {
        ++i;
      } else if (c == '"') {
        inString = false;
      }
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      // Example: the 65th "[" in a row returns its own index. Closing brackets undo the count, so
      // depth is back to 0 after each closed list or object.
      if (++depth > kDeepest) return i;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return std::nullopt;
}

// Each method returns false after Fail has recorded the fault, and every caller stops at the first
// false. So `problem` holds the first fault met.
class Reader {
 public:
  ProjectProblem problem;

  bool Project(const Json& root, ProjectData& project) {
    if (!root.is_object()) return Fail({.fault = Fault::kNotProject});
    const auto format = root.find("format");
    // The format is checked first, so JSON of any other kind is reported as no project rather than
    // as a bad field.
    if (format == root.end() || !format->is_string() ||
        format->get_ref<const std::string&>() != kFormatName) {
      return Fail({.fault = Fault::kNotProject});
    }
    const auto versionField = root.find("version");
    if (versionField == root.end()) return Bad("version", "a whole number");
    const std::optional<long long> version =
        Whole(*versionField, -(1LL << 53), 1LL << 53);  // what a double holds exactly
    if (!version || *version < 1) return Bad("version", "a whole number from 1");
    // A version above kFormatVersion is refused before the subject is read, so a newer file is
    // reported as newer whatever its fields hold.
    if (*version > kFormatVersion) {
      return Fail({.fault = Fault::kNewerVersion, .number = *version});
    }

    const auto subject = root.find("subject");
    if (subject == root.end()) return Bad("subject", kSubjectText);
    if (!Subject(*subject, project.subject, project.subjectExtra)) return false;

    const auto edges = root.find("edges");
    // Edges are required, though an empty list passes; pieces and kit may be left out.
    if (edges == root.end() || !edges->is_array()) return Bad("edges", "a list of edges");
    if (edges->size() > kMostEntries) return Bad("edges", "at most 1000000 edges");
    project.edges.reserve(edges->size());
    for (size_t i = 0; i < edges->size(); ++i) {
      // Each entry is added before it is read. Its field name carries the index, as in
      // "edges[3].join".
      if (!Edge((*edges)[i], "edges[" + std::to_string(i) + "]", project.edges.emplace_back())) {
        return false;
      }
    }

    // Pieces are read only when present, and an empty list reads the same as none.
    if (const auto pieces = root.find("pieces"); pieces != root.end()) {
      if (!pieces->is_array()) return Bad("pieces", "a list of pieces");
      if (pieces->size() > kMostEntries) return Bad("pieces", "at most 1000000 pieces");
      project.pieces.reserve(pieces->size());
      for (size_t i = 0; i < pieces->size(); ++i) {
        const std::string field = "pieces[" + std::to_string(i) + "]";
        if (!Piece((*pieces)[i], field, project.pieces.emplace_back())) return false;
      }
    }

    if (const auto kit = root.find("kit"); kit != root.end()) {
      // With no "kit", project.kit keeps whatever options it already held.
      if (!Kit(*kit, project.kit, project.kitExtra)) return false;
    }
    // Unknown top-level keys are kept as one compact JSON object, to be written back after the
    // known keys.
    project.extra = ExtraOf(root, kTopKeys);
    return true;
  }

 private:
  static constexpr char kSubjectText[] = "an object with one of \"solid\", \"item\" or \"mesh\"";

  bool Fail(ProjectProblem fault) {
    // This overwrites any earlier problem; the callers' early returns keep a second fault from
    // arriving.
    problem = std::move(fault);
    return false;
  }
  bool Bad(std::string field, std::string text) {
    return Fail({.fault = Fault::kBadField, .field = std::move(field), .text = std::move(text)});
  }

  bool Subject(const Json& json, SubjectData& subject, std::string& extra) {
    if (!json.is_object()) return Bad("subject", std::string(kSubjectText));
    int kinds = 0;
    for (std::string_view key : kSubjectKeys) kinds += json.contains(key) ? 1 : 0;
    // A subject with none of the three keys and one with two are refused alike.
    if (kinds != 1) return Bad("subject", std::string(kSubjectText));
    if (const auto solid = json.find("solid"); solid != json.end()) {
      if (!solid->is_string()) return Bad("subject.solid", "a catalogue solid's name");
      subject.kind = SubjectData::Kind::kSolid;
      subject.solid = solid->get<std::string>();
    } else if (const auto item = json.find("item"); item != json.end()) {
      // A float with a whole value counts, so 2.0 reads as item 2.
      const std::optional<long long> number = Whole(*item, 0, INT_MAX);
      if (!number) return Bad("subject.item", "a menu item's number");
      subject.kind = SubjectData::Kind::kItem;
      subject.item = static_cast<int>(*number);
    } else {
      subject.kind = SubjectData::Kind::kMesh;
      // find cannot miss here: exactly one kind key is present, and it is neither "solid" nor
      // "item".
      if (!Mesh(*json.find("mesh"), subject.mesh)) return false;
    }
    extra = ExtraOf(json, kSubjectKeys);
    return true;
  }

  bool Mesh(const Json& json, MeshData& mesh) {
    if (!json.is_object()) return Bad("subject.mesh", "an object with vertices and faces");
    if (const auto name = json.find("name"); name != json.end()) {
      if (!name->is_string()) return Bad("subject.mesh.name", "a text");
      mesh.name = name->get<std::string>();
    }
    const auto vertices = json.find("vertices");
    if (vertices == json.end() || !vertices->is_array()) {
      return Bad("subject.mesh.vertices", "a list of vertices, each three numbers");
    }
    // The list sizes are checked before any element is read, so a list of a million and one is
    // refused at once.
    if (vertices->size() > kMostEntries) {
      return Bad("subject.mesh.vertices", "at most 1000000 vertices");
    }
    const auto faces = json.find("faces");
    if (faces == json.end() || !faces->is_array()) {
      return Bad("subject.mesh.faces", "a list of faces, each three or more vertex numbers");
    }
    if (faces->size() > kMostEntries) return Bad("subject.mesh.faces", "at most 1000000 faces");
    // Sizes are checked before emptiness, and an empty list is a bad mesh rather than a bad field.
    if (vertices->empty())
      return Fail(
          {.fault = Fault::kBadMesh, .field = "subject.mesh", .text = "it has no vertices"});
    if (faces->empty())
      return Fail({.fault = Fault::kBadMesh, .field = "subject.mesh", .text = "it has no faces"});

    mesh.vertices.reserve(vertices->size());
    for (size_t i = 0; i < vertices->size(); ++i) {
      const Json& vertex = (*vertices)[i];
      // The vertex is added before it is checked. A failure returns at once and leaves the mesh
      // unfinished.
      std::array<double, 3>& xyz = mesh.vertices.emplace_back();
      bool good = vertex.is_array() && vertex.size() == 3;
      for (size_t k = 0; good && k < 3; ++k) {
        // Each coordinate must be a finite number, so [1, 2] or [1, "2", 3] fails for the whole
        // vertex.
        const std::optional<double> number = Finite(vertex[k]);
        good = number.has_value();
        if (good) xyz[k] = *number;
      }
      if (!good) {
        return Bad("subject.mesh.vertices[" + std::to_string(i) + "]", "three finite numbers");
      }
    }
    // 8 vertices give vertex numbers 0 to 7. last is never negative, since the list is not empty.
    const long long last = static_cast<long long>(vertices->size()) - 1;
    mesh.faces.reserve(faces->size());
    for (size_t i = 0; i < faces->size(); ++i) {
      // A face may have any number of corners from three up.
      std::optional<std::vector<int>> corners = VertexNumbers((*faces)[i], 3, SIZE_MAX, last);
      if (!corners) {
        return Bad("subject.mesh.faces[" + std::to_string(i) + "]",
                   "three or more vertex numbers from 0 to " + std::to_string(last));
      }
      mesh.faces.push_back(std::move(*corners));
    }
    if (const auto triangles = json.find("triangles"); triangles != json.end()) {
      // Up to 2,000,000 triangles may be listed.
      if (!triangles->is_array() || triangles->size() > 2 * kMostEntries) {
        return Bad("subject.mesh.triangles", "a list of triangles, each three vertex numbers");
      }
      mesh.triangles.reserve(triangles->size());
      for (size_t i = 0; i < triangles->size(); ++i) {
        const std::optional<std::vector<int>> corners = VertexNumbers((*triangles)[i], 3, 3, last);
        if (!corners) {
          return Bad("subject.mesh.triangles[" + std::to_string(i) + "]",
                     "three vertex numbers from 0 to " + std::to_string(last));
        }
        mesh.triangles.push_back({(*corners)[0], (*corners)[1], (*corners)[2]});
      }
    }
    // Accepted from -1 to 1,000,000. When the key is left out, mesh.netSeed keeps what it held.
    if (const auto seed = json.find("netSeed"); seed != json.end()) {
      const std::optional<long long> number =
          Whole(*seed, -1, static_cast<long long>(kMostEntries));
      if (!number) return Bad("subject.mesh.netSeed", "a run number, or -1");
      mesh.netSeed = static_cast<int>(*number);
    }
    mesh.extra = ExtraOf(json, kMeshKeys);
    return true;
  }

  bool Edge(const Json& json, const std::string& field, EdgeData& edge) {
    if (!json.is_object()) return Bad(field, "an object with \"faces\" and \"join\"");
    const auto faces = json.find("faces");
    bool good = faces != json.end() && faces->is_array() && faces->size() == 2;
    for (size_t k = 0; good && k < 2; ++k) {
      const std::optional<long long> face = Whole((*faces)[k], 0, INT_MAX);
      good = face.has_value();
      if (good) edge.faces[k] = static_cast<int>(*face);
    }
    if (!good) return Bad(field + ".faces", "two face numbers");
    // A face cannot share an edge with itself, so [4, 4] is refused.
    if (edge.faces[0] == edge.faces[1]) return Bad(field + ".faces", "two different face numbers");
    const auto join = json.find("join");
    if (join == json.end() || !join->is_boolean()) return Bad(field + ".join", "true or false");
    edge.join = join->get<bool>();
    // A "tab" of null reads as if it were absent.
    if (const auto tab = json.find("tab"); tab != json.end() && !tab->is_null()) {
      const std::optional<long long> face = Whole(*tab, 0, INT_MAX);
      if (!face) return Bad(field + ".tab", "a face number or null");
      edge.tab = static_cast<int>(*face);
      // Faces [2, 5] with tab 3 fail as kTabNotOnEdge, carrying 3 and both faces for the message.
      if (edge.tab != edge.faces[0] && edge.tab != edge.faces[1]) {
        return Fail({.fault = Fault::kTabNotOnEdge,
                     .field = field + ".tab",
                     .number = edge.tab,
                     .faces = edge.faces});
      }
    }
    // Unknown keys of each edge are kept with that edge, in its own extra.
    edge.extra = ExtraOf(json, kEdgeKeys);
    return true;
  }

  bool Piece(const Json& json, const std::string& field, PlacementData& piece) {
    if (!json.is_object()) return Bad(field, "an object with \"root\" and \"at\"");
    const auto root = json.find("root");
    // A missing root and a bad one give the same fault.
    const std::optional<long long> face =
        root == json.end() ? std::nullopt : Whole(*root, 0, INT_MAX);
    if (!face) return Bad(field + ".root", "a face number");
    piece.root = static_cast<int>(*face);
    // page and turn are optional and keep whatever piece already holds when absent.
    if (const auto page = json.find("page"); page != json.end()) {
      const std::optional<long long> number = Whole(*page, 1, INT_MAX);
      if (!number) return Bad(field + ".page", "a page number from 1");
      piece.page = static_cast<int>(*number);
    }
    const auto at = json.find("at");
    bool good = at != json.end() && at->is_array() && at->size() == 2;
    for (size_t k = 0; good && k < 2; ++k) {
      const std::optional<double> mm = Finite((*at)[k]);
      good = mm.has_value();
      if (good) piece.at[k] = *mm;
    }
    if (!good) return Bad(field + ".at", "two numbers, millimetres right and down on the page");
    if (const auto turn = json.find("turn"); turn != json.end()) {
      const std::optional<double> degrees = Finite(*turn);
      if (!degrees) return Bad(field + ".turn", "an angle in degrees");
      // The turn is kept in degrees as written, with no conversion here.
      piece.turnDeg = *degrees;
    }
    piece.extra = ExtraOf(json, kPieceKeys);
    return true;
  }

  bool Flag(const Json& json, const char* key, bool& flag) {
    const auto value = json.find(key);
    // An absent flag leaves the option as it was.
    if (value == json.end()) return true;
    if (!value->is_boolean()) return Bad(std::string("kit.") + key, "true or false");
    flag = value->get<bool>();
    return true;
  }

  bool Kit(const Json& json, kit::KitOptions& options, std::string& extra) {
    if (!json.is_object()) return Bad("kit", "an object");
    if (const auto paper = json.find("paper"); paper != json.end()) {
      // A paper that is not a string fails the same way as an unknown name.
      const std::optional<kit::Paper> named =
          paper->is_string() ? kit::PaperNamed(paper->get<std::string>()) : std::nullopt;
      if (!named) return Bad("kit.paper", "A4, A3, B4, B5 or Letter");
      options.paper = *named;
    }
    if (!Flag(json, "landscape", options.landscape)) return false;
    if (const auto edge = json.find("edgeMm"); edge != json.end()) {
      const std::optional<double> mm = Finite(*edge);
      // 0 is accepted, though it lies outside the limit.
      if (!mm || (*mm != 0 && !kit::kEdgeLimit.Holds(*mm))) {
        return Bad("kit.edgeMm", "a length in mm " + LimitText(kit::kEdgeLimit) + ", or 0");
      }
      options.edgeMm = *mm;
    }
    if (!Flag(json, "tabs", options.tabs)) return false;
    if (const auto depth = json.find("tabMm"); depth != json.end()) {
      const std::optional<double> mm = Finite(*depth);
      if (!mm || !kit::kTabDepthLimit.Holds(*mm)) {
        return Bad("kit.tabMm", "a depth in mm " + LimitText(kit::kTabDepthLimit));
      }
      options.tabMm = *mm;
    }
    if (!Flag(json, "labels", options.labels) || !Flag(json, "perforate", options.perforate) ||
        !Flag(json, "marks", options.marks)) {
      return false;
    }
    if (const auto copies = json.find("copies"); copies != json.end()) {
      const std::optional<long long> number = Whole(*copies, 0, INT_MAX);
      // 0 copies is accepted outside the limit too, as for edgeMm.
      if (!number || (*number != 0 && !kit::kModelsLimit.Holds(static_cast<double>(*number)))) {
        return Bad("kit.copies", "a number of models " + LimitText(kit::kModelsLimit) + ", or 0");
      }
      options.copies = static_cast<int>(*number);
    }
    if (const auto colours = json.find("colours"); colours != json.end()) {
      const std::optional<kit::Colouring> named =
          colours->is_string() ? kit::ColouringNamed(colours->get<std::string>()) : std::nullopt;
      if (!named) return Bad("kit.colours", "none, file, kinds or neighbours");
      options.colours = *named;
    }
    if (!Flag(json, "colourTabs", options.colourTabs)) return false;
    if (const auto dpi = json.find("pictureDpi"); dpi != json.end()) {
      const std::optional<long long> number = Whole(*dpi, 0, INT_MAX);
      // Only these three resolutions are read, so 72 is refused.
      if (!number || (*number != 150 && *number != 300 && *number != 600)) {
        return Bad("kit.pictureDpi", "150, 300 or 600");
      }
      options.pictureDpi = static_cast<int>(*number);
    }
    extra = ExtraOf(json, kKitKeys);
    return true;
  }
};

// Writes the text: objects a key a line, lists of entries an entry a line, each entry compact.
class Writer {
 public:
  std::string text;

  // Keys go out in kTopKeys order. The version is always kFormatVersion, pieces are written only
  // when there are any, and the kit is always written in full.
  void Project(const ProjectData& project) {
    Open();
    Key(1, "format");
    String(kFormatName);
    Key(1, "version");
    text += std::to_string(kFormatVersion);
    Key(1, "subject");
    Subject(project.subject, project.subjectExtra);
    Key(1, "edges");
    // Edges are always written, as "[]" when there are none, since reading requires the key.
    Entries(1, project.edges, [this](const EdgeData& edge) { Edge(edge); });
    if (!project.pieces.empty()) {
      Key(1, "pieces");
      Entries(1, project.pieces, [this](const PlacementData& piece) { Piece(piece); });
    }
    Key(1, "kit");
    Kit(project.kit, project.kitExtra);
    Extras(1, project.extra, kTopKeys);
    // The file ends with a newline after the closing brace.
    text += "\n}\n";
  }

 private:
  // One flag serves every nested object: Open sets it and Close clears it, so the key after a
  // nested object gets its comma.
  bool first_ = true;  // no comma before the first key of an object

  // Two spaces a level, so depth 3 indents six.
  void Indent(int depth) { text.append(2 * static_cast<size_t>(depth), ' '); }
  void Open() {
    text += '{';
    first_ = true;
  }
  void Close(int depth) {
    text += '\n';
    Indent(depth);
    text += '}';
    first_ = false;
  }
  // A key of an object laid out a key a line.
  void Key(int depth, std::string_view key) {
    // Every key starts a new line, with a comma before all but the first key of its object.
    text += first_ ? "\n" : ",\n";
    first_ = false;
    Indent(depth);
    String(key);
    text += ": ";
  }
  // A key of an object on one line.
  void InlineKey(bool& first, std::string_view key) {
    // Keys on one line take their own flag from the caller, which leaves first_ to the object
    // around them.
    if (!first) text += ", ";
    first = false;
    String(key);
    text += ": ";
  }
  // Quotes and backslashes come out escaped through nlohmann, so a"b is written "a\"b".
  void String(std::string_view value) { text += Dump(Json(std::string(value))); }
  void Number(double value) { text += NumberText(value); }
  void Bool(bool value) { text += value ? "true" : "false"; }

  template <typename Entry, typename WriteEntry>
  void Entries(int depth, const std::vector<Entry>& entries, WriteEntry write) {
    // Two entries at depth 1 come out as "[", then each entry on its own line indented four
    // spaces, then "]" indented two.
    if (entries.empty()) {
      text += "[]";
      return;
    }
    text += '[';
    for (size_t i = 0; i < entries.size(); ++i) {
      text += i == 0 ? "\n" : ",\n";
      Indent(depth + 1);
      write(entries[i]);
    }
    text += '\n';
    Indent(depth);
    text += ']';
  }

  // The unknown fields kept in `extra`, after the known ones: a key a line at `depth`, or on the
  // entry's own line when `depth` is 0. A key this program knows is left out, or reading would
  // take it for the known one.
  template <typename AddKey>
  void ExtraFields(const std::string& extra, std::span<const std::string_view> keys,
                   AddKey addKey) {
    if (extra.empty()) return;
    // This parse throws nothing: text that is not JSON, or not an object, writes no extra field.
    const Json fields = Json::parse(extra, nullptr, false);
    if (!fields.is_object()) return;
    for (const auto& [key, value] : fields.items()) {
      if (Known(keys, key)) continue;
      // addKey writes the comma, the line break or spacing and the key; the value follows as
      // compact JSON.
      addKey(key);
      text += Dump(value);
    }
  }
  void Extras(int depth, const std::string& extra, std::span<const std::string_view> keys) {
    ExtraFields(extra, keys, [&](std::string_view key) { Key(depth, key); });
  }
  void InlineExtras(bool& first, const std::string& extra, std::span<const std::string_view> keys) {
    ExtraFields(extra, keys, [&](std::string_view key) { InlineKey(first, key); });
  }

  void Subject(const SubjectData& subject, const std::string& extra) {
    Open();
    // Only the key the kind names is written, so reading it back finds exactly one.
    switch (subject.kind) {
      case SubjectData::Kind::kSolid:
        Key(2, "solid");
        String(subject.solid);
        break;
      case SubjectData::Kind::kItem:
        Key(2, "item");
        text += std::to_string(subject.item);
        break;
      case SubjectData::Kind::kMesh:
        Key(2, "mesh");
        Mesh(subject.mesh);
        break;
    }
    // The subject's kept extras come after its kind key, each on a line of its own.
    Extras(2, extra, kSubjectKeys);
    Close(1);
  }

  void Mesh(const MeshData& mesh) {
    Open();
    // The name is written even when empty.
    Key(3, "name");
    String(mesh.name);
    Key(3, "vertices");
    Entries(3, mesh.vertices, [this](const std::array<double, 3>& xyz) {
      text += '[';
      for (size_t k = 0; k < 3; ++k) {
        if (k > 0) text += ", ";
        Number(xyz[k]);
      }
      text += ']';
    });
    // One lambda writes faces and triangles alike, so [0, 1, 2] comes out as "[0, 1, 2]".
    const auto corners = [this](const auto& loop) {
      text += '[';
      for (size_t k = 0; k < loop.size(); ++k) {
        if (k > 0) text += ", ";
        text += std::to_string(loop[k]);
      }
      text += ']';
    };
    Key(3, "faces");
    Entries(3, mesh.faces, corners);
    // Triangles are written only when there are any, as reading lets them be absent.
    if (!mesh.triangles.empty()) {
      Key(3, "triangles");
      Entries(3, mesh.triangles, corners);
    }
    // Values below -1 are left out of the file.
    if (mesh.netSeed >= -1) {
      Key(3, "netSeed");
      text += std::to_string(mesh.netSeed);
    }
    Extras(3, mesh.extra, kMeshKeys);
    Close(2);
  }

  void Edge(const EdgeData& edge) {
    bool first = true;
    text += '{';
    InlineKey(first, "faces");
    text += '[' + std::to_string(edge.faces[0]) + ", " + std::to_string(edge.faces[1]) + ']';
    InlineKey(first, "join");
    Bool(edge.join);
    // A cut edge always says where its tab goes; a joined one only when it remembers a side
    // for when it is cut again.
    if (!edge.join || edge.tab >= 0) {
      InlineKey(first, "tab");
      text += edge.tab >= 0 ? std::to_string(edge.tab) : "null";
    }
    // An edge's kept extras follow on the same line, after its known keys.
    InlineExtras(first, edge.extra, kEdgeKeys);
    text += '}';
  }

  void Piece(const PlacementData& piece) {
    bool first = true;
    text += '{';
    // page and turn are always written, though reading lets them be absent.
    InlineKey(first, "root");
    text += std::to_string(piece.root);
    InlineKey(first, "page");
    text += std::to_string(piece.page);
    InlineKey(first, "at");
    text += '[';
    // Positions go through NumberText, so -0 and non-finite values become 0.
    Number(piece.at[0]);
    text += ", ";
    Number(piece.at[1]);
    text += ']';
    InlineKey(first, "turn");
    Number(piece.turnDeg);
    InlineExtras(first, piece.extra, kPieceKeys);
    text += '}';
  }

  void Kit(const kit::KitOptions& options, const std::string& extra) {
    Open();
    Key(2, "paper");
    String(kit::NameOf(options.paper));
    Key(2, "landscape");
    Bool(options.landscape);
    Key(2, "edgeMm");
    Number(options.edgeMm);
    Key(2, "tabs");
    Bool(options.tabs);
    Key(2, "tabMm");
    Number(options.tabMm);
    Key(2, "labels");
    Bool(options.labels);
    Key(2, "perforate");
    Bool(options.perforate);
    Key(2, "marks");
    Bool(options.marks);
    Key(2, "copies");
    text += std::to_string(options.copies);
    Key(2, "colours");
    String(kit::NameOf(options.colours));
    Key(2, "colourTabs");
    Bool(options.colourTabs);
    Key(2, "pictureDpi");
    text += std::to_string(options.pictureDpi);
    Extras(2, extra, kKitKeys);
    Close(1);
  }
};

std::string FacePair(const std::array<int, 2>& faces) {
  // {3, 7} gives "faces 3 and 7".
  return "faces " + std::to_string(faces[0]) + " and " + std::to_string(faces[1]);
}

// The project is left empty whenever a problem is set.
ProjectRead Failure(ProjectProblem problem) { return {.project = {}, .problem = problem}; }

}  // namespace

bool operator==(const ProjectData& a, const ProjectData& b) {
  const kit::KitOptions& p = a.kit;
  const kit::KitOptions& q = b.kit;
  // Two projects are equal when their subjects, edges, pieces and kept extras are equal and each
  // of the listed kit options matches.
  return a.subject == b.subject && a.edges == b.edges && a.pieces == b.pieces &&
         a.extra == b.extra && a.subjectExtra == b.subjectExtra && a.kitExtra == b.kitExtra &&
         p.edgeMm == q.edgeMm && p.paper == q.paper && p.landscape == q.landscape &&
         p.copies == q.copies && p.tabs == q.tabs && p.tabMm == q.tabMm && p.labels == q.labels &&
         p.perforate == q.perforate && p.marks == q.marks && p.colours == q.colours &&
         p.colourTabs == q.colourTabs && p.pictureDpi == q.pictureDpi;
}

std::string Describe(const ProjectProblem& problem) {
  // A field name, when there is one, leads the message, as in "edges[3].join: true or false".
  const std::string at = problem.field.empty() ? std::string() : problem.field + ": ";
  switch (problem.fault) {
    case Fault::kNone:
      return "no problem";
    case Fault::kCannotRead:
      // number 0 means no system error code came with the fault.
      return problem.number == 0
                 ? std::string("cannot read the file")
                 : "cannot read the file: " +
                       std::generic_category().message(static_cast<int>(problem.number));
    case Fault::kTooLarge:
      return "larger than a project can be: " + problem.text;
    case Fault::kNotJson:
      // The byte here is counted from 0, after the conversion in ReadProjectText.
      return "not JSON: it stops making sense at byte " + std::to_string(problem.number);
    case Fault::kNotProject:
      return "not a project file (no \"format\": \"" + std::string(kFormatName) + "\")";
    case Fault::kNewerVersion:
      return "version " + std::to_string(problem.number) + " is newer than this program reads (" +
             std::to_string(kFormatVersion) + ")";
    case Fault::kBadField:
      return at + problem.text;
    case Fault::kUnknownSolid:
      return "no catalogue solid is called \"" + problem.text + "\"";
    case Fault::kNotEditable:
      return "item " + std::to_string(problem.number) + " has no net to edit";
    case Fault::kBadMesh:
      return "the mesh cannot be used: " + problem.text;
    case Fault::kEdgeNotShared:
      return at + FacePair(problem.faces) + " share no edge";
    case Fault::kEdgeTwice:
      return at + FacePair(problem.faces) + " share an edge an earlier entry lists";
    case Fault::kEdgeMissing:
      // This message carries no field prefix.
      return FacePair(problem.faces) + " share an edge the file does not list";
    case Fault::kTabNotOnEdge:
      return at + "face " + std::to_string(problem.number) + " is neither " +
             std::to_string(problem.faces[0]) + " nor " + std::to_string(problem.faces[1]) +
             ", the faces of the edge";
    case Fault::kJoinClosesRing:
      return at + "joins " + FacePair(problem.faces) +
             ", already in one piece: that would close a ring";
    case Fault::kUnknownRoot:
      return at + "face " + std::to_string(problem.number) + " is not a face of the subject";
    case Fault::kPiecePlacedTwice:
      return at + "places a piece an earlier entry places";
  }
  // Reached only for a fault value outside the enumeration.
  return "unknown problem";
}

ProjectRead ReadProjectText(std::string_view text) {
  if (text.size() > kLargestFile) {
    // The limit is checked on the text's length before any scan.
    return Failure(
        {.fault = Fault::kTooLarge,
         .text = std::to_string(text.size()) + " bytes, at most " + std::to_string(kLargestFile),
         .number = static_cast<long long>(text.size())});
  }
  // The depth scan runs before the parser, so a text nested too deep never reaches it.
  if (const std::optional<size_t> deep = TooDeepAt(text)) {
    return Failure({.fault = Fault::kTooLarge,
                    .text = "nested more than " + std::to_string(kDeepest) + " deep",
                    .number = static_cast<long long>(*deep)});
  }
  Json root;
  try {
    // Both the parser's own error and any other nlohmann exception end in a failed read rather
    // than escaping.
    root = Json::parse(text);
  } catch (const Json::parse_error& error) {
    // nlohmann counts the byte it stopped at from 1.
    return Failure({.fault = Fault::kNotJson,
                    .number = static_cast<long long>(error.byte > 0 ? error.byte - 1 : 0)});
  } catch (const Json::exception&) {
    // A number beyond a double's range (1e400): JSON, but no field can hold it.
    return Failure({.fault = Fault::kBadField, .text = "a number is larger than any field holds"});
  }
  ProjectRead read;
  Reader reader;
  ProjectData project;
  // A failed read drops the partly filled project.
  if (!reader.Project(root, project)) return Failure(std::move(reader.problem));
  read.project = std::move(project);
  return read;
}

ProjectRead ReadProjectFile(const std::string& path) {
  // The file closes through fclose on every return.
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"),
                                                             std::fclose);
  // errno holds what fopen set on failure.
  if (!file) return Failure({.fault = Fault::kCannotRead, .number = errno});
  std::string text;
  char buffer[1 << 16];
  // Read in pieces rather than by the size the system reports, which a pipe or a special file
  // does not have; one byte past the limit is enough to refuse.
  while (text.size() <= kLargestFile) {
    // errno is cleared so that an error below is not reported with an older value.
    errno = 0;
    const size_t count = std::fread(buffer, 1, sizeof buffer, file.get());
    // The text may grow past the limit by at most one buffer before the loop stops, and
    // ReadProjectText then refuses it by size.
    text.append(buffer, count);
    // A short read is either the end of the file or an error, and ferror tells them apart. EIO is
    // reported when no code was set.
    if (count < sizeof buffer) {
      if (std::ferror(file.get())) {
        return Failure({.fault = Fault::kCannotRead, .number = errno != 0 ? errno : EIO});
      }
      break;
    }
  }
  // The whole text, whether read to its end or stopped past the limit, is checked by
  // ReadProjectText.
  return ReadProjectText(text);
}

std::string ProjectText(const ProjectData& project) {
  Writer writer;
  writer.Project(project);
  return std::move(writer.text);
}

}  // namespace korvesta::project
