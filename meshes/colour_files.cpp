// Readers for the colours of mesh files, each bounded by the bytes it is given.
#include "meshes/colour_files.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#include "meshes/mesh_words.h"

namespace korvesta::meshes {
namespace {

// Marks a point or face with no colour. Packed colours keep red, green and blue in the low 24
// bits, as FaceColours reads them by shifting 16, 8 and 0, so a real colour is never negative.
constexpr std::int32_t kNone = -1;

// Three colour words: whole numbers from 0 to 255, or fractions from 0 to 1 where any has a point
// or an exponent, or all are 0 or 1 (a writer spells the fraction 1.0 as "1", and "1 0 0" means
// red far more often than nearly black); out of range clamped.
std::optional<std::int32_t> ColourOfWords(const std::vector<std::string_view>& words, size_t from) {
  const std::optional<std::array<double, 3>> c = ThreeNumbers(words, from);
  if (!c) return std::nullopt;
  // "255 128 0" is neither all 0 or 1 nor has a point, so it is whole numbers. "1 0 0" is all 0 or
  // 1, so it is red given as fractions. "0.5 200 3" has a point, so all three words are read as
  // fractions.
  bool unit = std::all_of(c->begin(), c->end(), [](double v) { return v == 0 || v == 1; });
  for (size_t k = 0; k < 3; ++k) {
    unit = unit || words[from + k].find_first_of(".eE") != std::string_view::npos;
  }
  return Rgb(*c, unit);
}

// Per face: its own colour, else the mean of its corners' where every corner has one.
std::vector<std::int32_t> FaceColours(const RawMesh& mesh, const std::vector<std::int32_t>& own,
                                      const std::vector<std::int32_t>& points) {
  std::vector<std::int32_t> colours(mesh.faces.size(), kNone);
  for (size_t f = 0; f < mesh.faces.size(); ++f) {
    // A face's own colour wins over its corners' colours. `own` may be shorter than the face list.
    if (f < own.size() && own[f] != kNone) {
      colours[f] = own[f];
      continue;
    }
    // Sums are kept per channel and divided once at the end. Red (255,0,0), green (0,255,0) and
    // blue (0,0,255) corners sum to 255 in each channel and give 85 each, 0x555555.
    int sum[3] = {0, 0, 0};
    size_t count = 0;
    for (int v : mesh.faces[f]) {
      // The first corner that is out of range or uncoloured ends the loop, leaving count short of
      // the face's size. An empty `points`, as in an OFF file without vertex colours, stops at the
      // first corner.
      if (v < 0 || static_cast<size_t>(v) >= points.size() || points[v] == kNone) break;
      // c = 0 takes bits 16 to 23 (red), c = 1 bits 8 to 15, c = 2 bits 0 to 7.
      for (int c = 0; c < 3; ++c) sum[c] += (points[v] >> (16 - 8 * c)) & 0xff;
      ++count;
    }
    // A face of no corners would divide by zero, and a face with any uncoloured corner gets no
    // mean. Both stay kNone.
    if (count == 0 || count != mesh.faces[f].size()) continue;
    const int n = static_cast<int>(count);
    colours[f] = (sum[0] / n) << 16 | (sum[1] / n) << 8 | (sum[2] / n);
  }
  return colours;
}

// The mesh stays empty and only the fault is set. Unlike std::nullopt, this result is returned by
// ReadRawMesh as it is, so OpenMesh is not tried.
RawRead Refused(MeshFault fault) {
  RawRead read;
  read.problem.fault = fault;
  return read;
}

// ---- OFF: "[C][N]OFF", counts, vertex lines (x y z [normal] [colour]), face lines (n corners
// [colour]).

std::optional<RawRead> ReadOff(std::string_view bytes) {
  // Holds each line's words, with text after '#' removed. Blank lines are dropped, so indices
  // below count only lines that have words.
  std::vector<std::vector<std::string_view>> lines;
  std::vector<std::string_view> words;
  size_t needed = 1;  // the header, then the counts, then one line per vertex and face
  bool counted = false;
  // The callback returns true to stop the scan. It does so on malformed counts, on counts
  // announcing more lines than the file has bytes, or once every announced line has been kept.
  EachLine(bytes, 0, 1, [&](long long, std::string_view text) {
    SplitWords(text.substr(0, text.find('#')), words);
    if (words.empty()) return false;
    lines.push_back(words);
    // A header such as "OFF 8 6 12" also holds the counts. It becomes the line "OFF" followed by
    // the line "8 6 12". "OFF 8 6" has only three words and is not split.
    if (lines.size() == 1 && words.size() >= 4) {
      // Counts on the header's line.
      lines.push_back({words.begin() + 1, words.end()});
      lines.front().resize(1);
    }
    if (!counted && lines.size() >= 2) {
      counted = true;
      const auto& counts = lines[1];
      // Counts that are not whole numbers stop the scan. The same test below then returns nothing.
      if (counts.size() < 2 || !Digits(counts[0]) || !Digits(counts[1])) return true;
      // "8 6 12" needs 2 + 8 + 6 = 16 lines; the third count is not used.
      needed = 2 + std::stoull(std::string(counts[0])) + std::stoull(std::string(counts[1]));
      // Each line takes at least one byte, so this count cannot be met. Stopping here leaves too
      // few lines, which becomes kTruncated below.
      if (needed > bytes.size()) return true;
    }
    return counted && lines.size() >= needed;
  });
  // Nothing means the file is not this reader's, and OpenMesh is tried next.
  if (lines.size() < 2 || !counted) return std::nullopt;
  const std::string_view header = lines[0][0];
  // Only these four headers are taken, compared case-sensitively. A 'C' means vertex colours
  // follow, and an 'N' puts three normal words before a vertex's colour.
  const bool colourVertices = header == "COFF" || header == "CNOFF";
  if (!colourVertices && header != "OFF" && header != "NOFF") return std::nullopt;
  const size_t normals = header.find('N') != std::string_view::npos ? 3 : 0;
  if (lines[1].size() < 2 || !Digits(lines[1][0]) || !Digits(lines[1][1])) return std::nullopt;
  const size_t points = std::stoull(std::string(lines[1][0]));
  const size_t faces = std::stoull(std::string(lines[1][1]));
  // For example, 8 points and 6 faces with only 12 kept lines, where 16 are needed, is refused as
  // cut short.
  if (lines.size() < 2 + points + faces) return Refused(MeshFault::kTruncated);
  RawRead read;
  // `own` is sized to the face count. pointColours grows only for COFF and CNOFF.
  std::vector<std::int32_t> pointColours, own(faces, kNone);
  for (size_t v = 0; v < points; ++v) {
    const auto& line = lines[2 + v];
    double xyz[3];
    for (int k = 0; k < 3; ++k) {
      // Fewer than three words, or a word that is no number, hands the whole file to OpenMesh.
      const std::optional<double> c =
          k < static_cast<int>(line.size()) ? Number(line[k]) : std::nullopt;
      if (!c) return std::nullopt;
      xyz[k] = *c;
    }
    read.mesh.points.push_back({xyz[0], xyz[1], xyz[2]});
    // A vertex whose colour words are missing or bad is kNone. So is every face that uses it and
    // has no colour of its own.
    if (colourVertices) pointColours.push_back(ColourOfWords(line, 3 + normals).value_or(kNone));
  }
  bool coloured = colourVertices;
  for (size_t f = 0; f < faces; ++f) {
    const auto& line = lines[2 + points + f];
    if (!Digits(line[0])) return std::nullopt;
    const size_t n = std::stoull(std::string(line[0]));
    // "4 0 1 2" has fewer corner words than its count, so the file goes to OpenMesh.
    if (line.size() < 1 + n) return std::nullopt;
    std::vector<int> face;
    for (size_t k = 1; k <= n; ++k) {
      if (!Digits(line[k])) return std::nullopt;
      const unsigned long long i = std::stoull(std::string(line[k]));
      // Indices are capped but not compared to the point count here. An index past the points only
      // leaves the face without a mean colour.
      if (i > static_cast<unsigned long long>(kMostRawItems)) return std::nullopt;
      face.push_back(static_cast<int>(i));
    }
    read.mesh.faces.push_back(std::move(face));
    // Words after the corners are the face's colour, so "3 0 1 2 255 0 0" is a red triangle.
    if (const auto colour = ColourOfWords(line, 1 + n)) {
      own[f] = *colour;
      coloured = true;
    }
  }
  // A plain OFF file, with no vertex or face colour, is left to OpenMesh.
  if (!coloured) return std::nullopt;
  read.mesh.faceColours = FaceColours(read.mesh, own, pointColours);
  return read;
}

// ---- PLY: a header of elements and their properties, then the elements as text or binary.

struct PlyProperty {
  std::string_view name;
  // For a list this is each item's type; otherwise it is the value's type.
  std::string_view type;
  std::string_view countType;  // a list's count, else empty
};

// One `element` header line, with its properties in header order. The body holds `count` records,
// each giving the values of its properties in that order.
struct PlyElement {
  std::string_view name;
  size_t count = 0;
  std::vector<PlyProperty> properties;
};

// Bytes per binary value. int, uint, float, their 32-bit names and any unlisted name take 4.
size_t SizeOf(std::string_view type) {
  if (type == "char" || type == "uchar" || type == "int8" || type == "uint8") return 1;
  if (type == "short" || type == "ushort" || type == "int16" || type == "uint16") return 2;
  if (type == "double" || type == "float64") return 8;
  return 4;
}

bool IsFloat(std::string_view type) {
  return type == "float" || type == "float32" || type == "double" || type == "float64";
}

// The body's values one at a time, as text words or as binary numbers of either byte order.
class PlyValues {
 public:
  // Holds views only, so the file's bytes must outlive this object. Reading starts at the body's
  // first byte.
  PlyValues(std::string_view body, std::string_view format) : body_(body), format_(format) {}

  // ASCII ignores the type and takes the next word. Binary takes SizeOf(type) bytes and gives
  // nothing once fewer than that remain.
  std::optional<double> Next(std::string_view type) {
    if (format_ == "ascii") return NextWord();
    const size_t size = SizeOf(type);
    if (body_.size() - at_ < size) return std::nullopt;
    unsigned char raw[8];
    std::memcpy(raw, body_.data() + at_, size);
    at_ += size;
    // The bytes are swapped when the file's order differs from the machine's. That is a big-endian
    // file on a little-endian machine, or any other binary format on a big-endian one.
    if ((format_ == "binary_big_endian") == (std::endian::native == std::endian::little)) {
      std::reverse(raw, raw + size);
    }
    return Decode(raw, type);
  }

 private:
  std::optional<double> NextWord() {
    while (at_ < body_.size() && std::isspace(static_cast<unsigned char>(body_[at_]))) ++at_;
    const size_t start = at_;
    while (at_ < body_.size() && !std::isspace(static_cast<unsigned char>(body_[at_]))) ++at_;
    if (at_ == start) return std::nullopt;
    return Number(body_.substr(start, at_ - start));
  }

  // Reads the bytes, already in the machine's order, as the named type. memcpy avoids reading
  // through a misaligned pointer.
  static double Decode(const unsigned char* raw, std::string_view type) {
    auto as = [raw]<typename T>(T) {
      T value;
      std::memcpy(&value, raw, sizeof value);
      return static_cast<double>(value);
    };
    if (type == "char" || type == "int8") return as(std::int8_t{});
    if (type == "uchar" || type == "uint8") return as(std::uint8_t{});
    if (type == "short" || type == "int16") return as(std::int16_t{});
    if (type == "ushort" || type == "uint16") return as(std::uint16_t{});
    if (type == "int" || type == "int32") return as(std::int32_t{});
    if (type == "uint" || type == "uint32") return as(std::uint32_t{});
    if (type == "float" || type == "float32") return as(float{});
    return as(double{});
  }

  std::string_view body_;
  std::string_view format_;
  size_t at_ = 0;
};

bool IsColourName(std::string_view name) {
  return name == "red" || name == "green" || name == "blue" || name == "diffuse_red" ||
         name == "diffuse_green" || name == "diffuse_blue";
}

// Chooses the channel by the name's ending, so "diffuse_red" and "red" both give 0.
int ChannelOf(std::string_view name) {
  if (name.ends_with("red")) return 0;
  if (name.ends_with("green")) return 1;
  if (name.ends_with("blue")) return 2;
  return -1;
}

std::optional<RawRead> ReadPly(std::string_view bytes) {
  const size_t end = bytes.find("end_header");
  if (end == std::string_view::npos) return std::nullopt;
  // The body starts after the newline that ends the end_header line.
  const size_t bodyAt = bytes.find('\n', end);
  if (bodyAt == std::string_view::npos) return std::nullopt;
  std::string_view format;
  std::vector<PlyElement> elements;
  std::vector<std::string_view> words;
  bool bad = false;
  EachLine(bytes.substr(0, end), 0, 1, [&](long long, std::string_view text) {
    SplitWords(text, words);
    if (words.size() == 3 && words[0] == "format") format = words[1];
    if (words.size() == 3 && words[0] == "element") {
      // A count that is not whole digits makes the whole file bad and is stored as 0. Once set,
      // bad stays set.
      bad = bad || !Digits(words[2]);
      elements.push_back({words[1], bad ? 0 : std::stoull(std::string(words[2])), {}});
    }
    // A property that appears before any element line is dropped.
    if (words.size() >= 3 && words[0] == "property" && !elements.empty()) {
      // "property list uchar int vertex_indices" gives name vertex_indices, type int and countType
      // uchar. "property uchar red" gives name red and type uchar.
      elements.back().properties.push_back(words[1] == "list" && words.size() == 5
                                               ? PlyProperty{words[4], words[3], words[2]}
                                               : PlyProperty{words[2], words[1], {}});
    }
    return false;
  });
  const bool anyColour = std::any_of(elements.begin(), elements.end(), [](const PlyElement& e) {
    return (e.name == "vertex" || e.name == "face") &&
           std::any_of(e.properties.begin(), e.properties.end(),
                       [](const PlyProperty& p) { return IsColourName(p.name); });
  });
  // A bad count, or no colour on vertices or faces, hands the file to OpenMesh.
  if (bad || !anyColour) return std::nullopt;
  PlyValues values(bytes.substr(bodyAt + 1), format);
  RawRead read;
  std::vector<std::int32_t> pointColours, own;
  // Elements of every name are read, so each later element's values start where the earlier ones
  // ended.
  for (const PlyElement& element : elements) {
    const bool vertex = element.name == "vertex", face = element.name == "face";
    for (size_t i = 0; i < element.count; ++i) {
      double xyz[3] = {0, 0, 0};
      // -1 marks a channel the record did not give.
      std::array<double, 3> colour = {-1, -1, -1};
      bool unit = false;
      std::vector<int> corners;
      for (const PlyProperty& property : element.properties) {
        const bool list = !property.countType.empty();
        // For a list, the first value is its item count, read with the count's type.
        const std::optional<double> first = values.Next(list ? property.countType : property.type);
        if (!first) return Refused(MeshFault::kTruncated);
        if (!list) {
          if (property.name == "x" || property.name == "y" || property.name == "z") {
            // Subtracting 'x' maps x, y and z to 0, 1 and 2.
            xyz[property.name[0] - 'x'] = *first;
          } else if (IsColourName(property.name)) {
            colour[ChannelOf(property.name)] = *first;
            // Any float channel makes all three channels fractions.
            unit = unit || IsFloat(property.type);
          }
          continue;
        }
        // A count that is negative, NaN, above a million or above the file's size is refused. NaN
        // fails every comparison, so it is caught too.
        if (!(*first >= 0 && *first <= 1e6 && *first <= double(bytes.size()))) {
          return Refused(MeshFault::kUnreadable);
        }
        const bool isCorners = property.name == "vertex_indices" || property.name == "vertex_index";
        for (int k = 0; k < static_cast<int>(*first); ++k) {
          const std::optional<double> index = values.Next(property.type);
          if (!index) return Refused(MeshFault::kTruncated);
          if (isCorners) {
            // An index that is negative or not below kMostRawItems is kept as -1. The face keeps
            // its corner count, but FaceColours gives it no mean.
            corners.push_back(*index >= 0 && *index < kMostRawItems ? static_cast<int>(*index)
                                                                    : -1);
          }
        }
      }
      // All three channels are needed, so a record with red and green only is uncoloured.
      const bool hasColour = colour[0] >= 0 && colour[1] >= 0 && colour[2] >= 0;
      if (vertex) {
        read.mesh.points.push_back({xyz[0], xyz[1], xyz[2]});
        pointColours.push_back(hasColour ? Rgb(colour, unit) : kNone);
      } else if (face) {
        read.mesh.faces.push_back(std::move(corners));
        own.push_back(hasColour ? Rgb(colour, unit) : kNone);
      }
    }
  }
  // A read is returned even when no record gave all three channels.
  read.mesh.faceColours = FaceColours(read.mesh, own, pointColours);
  return read;
}

}  // namespace

// Only OFF and PLY have a reader here; every other format gives nothing.
std::optional<RawRead> ReadColouredMesh(std::string_view bytes, MeshFormat format) {
  if (format == MeshFormat::kOff) return ReadOff(bytes);
  if (format == MeshFormat::kPly) return ReadPly(bytes);
  return std::nullopt;
}

}  // namespace korvesta::meshes
