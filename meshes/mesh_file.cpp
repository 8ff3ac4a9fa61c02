// Reading polygon meshes through OpenMesh's readers, each run in a child process with a deadline.
#include "meshes/mesh_file.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <OpenMesh/Core/IO/IOManager.hh>
#include <OpenMesh/Core/IO/importer/BaseImporter.hh>
#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>

#include "meshes/colour_files.h"
#include "meshes/mesh_words.h"
#include "meshes/obj_materials.h"

namespace korvesta::meshes {
namespace {

using namespace OpenMesh;

// Thrown by RawImporter when a reader adds past its limit; ChildRead catches it and ends the read.
struct TooMany {};

// Collects points and faces exactly as the reader reports them; OpenMesh's own mesh would drop
// faces it cannot join, hiding the faults that have to be named.
class RawImporter final : public IO::BaseImporter {
 public:
  // Every point and face takes at least a byte of the file: a reader adding more runs on past
  // its end (a header announcing billions), and is stopped.
  explicit RawImporter(size_t most) : most_(std::min<size_t>(most, kMostRawItems)) {}

  // Holds points and faces in the order the reader added them. Face indices are kept unchecked.
  RawMesh mesh;
  // The total of corners over all faces. It is sent to the parent so the report's size can be
  // checked.
  size_t corners = 0;

  VertexHandle add_vertex(const Vec3f& p) override { return Add(p[0], p[1], p[2]); }
  VertexHandle add_vertex(const Vec3d& p) override { return Add(p[0], p[1], p[2]); }
  VertexHandle add_vertex() override { return Add(0, 0, 0); }
  HalfedgeHandle add_edge(VertexHandle, VertexHandle) override { return HalfedgeHandle(); }
  // At most most_ faces and 4 * most_ corners are allowed. A 1000-byte file gives most_ = 1016, so
  // the 1017th face, or a face bringing the total past 4064 corners, throws.
  FaceHandle add_face(const VHandles& handles) override {
    corners += handles.size();
    if (mesh.faces.size() >= most_ || corners > 4 * most_) throw TooMany{};
    std::vector<int> face;
    face.reserve(handles.size());
    for (VertexHandle h : handles) face.push_back(h.idx());
    mesh.faces.push_back(std::move(face));
    return FaceHandle(static_cast<int>(mesh.faces.size()) - 1);
  }
  // This and every callback after it, apart from set_point and the counts, does nothing. Normals,
  // colours, texture data and halfedges play no part in the raw mesh.
  FaceHandle add_face(HalfedgeHandle) override { return FaceHandle(); }
  void add_face_texcoords(FaceHandle, VertexHandle, const std::vector<Vec2f>&) override {}
  void add_face_texcoords(FaceHandle, VertexHandle, const std::vector<Vec3f>&) override {}
  void set_face_texindex(FaceHandle, int) override {}
  // Handles outside the points collected so far are ignored.
  void set_point(VertexHandle v, const Vec3f& p) override {
    if (v.idx() >= 0 && static_cast<size_t>(v.idx()) < mesh.points.size())
      mesh.points[v.idx()] = {p[0], p[1], p[2]};
  }
  void set_halfedge(VertexHandle, HalfedgeHandle) override {}
  void set_normal(VertexHandle, const Vec3f&) override {}
  void set_normal(VertexHandle, const Vec3d&) override {}
  void set_color(VertexHandle, const Vec3uc&) override {}
  void set_color(VertexHandle, const Vec4uc&) override {}
  void set_color(VertexHandle, const Vec3f&) override {}
  void set_color(VertexHandle, const Vec4f&) override {}
  void set_texcoord(VertexHandle, const Vec2f&) override {}
  void set_status(VertexHandle, const Attributes::StatusInfo&) override {}
  void set_next(HalfedgeHandle, HalfedgeHandle) override {}
  void set_face(HalfedgeHandle, FaceHandle) override {}
  void request_face_texcoords2D() override {}
  void set_texcoord(HalfedgeHandle, const Vec2f&) override {}
  void set_texcoord(VertexHandle, const Vec3f&) override {}
  void set_texcoord(HalfedgeHandle, const Vec3f&) override {}
  void set_status(HalfedgeHandle, const Attributes::StatusInfo&) override {}
  void set_color(EdgeHandle, const Vec3uc&) override {}
  void set_color(EdgeHandle, const Vec4uc&) override {}
  void set_color(EdgeHandle, const Vec3f&) override {}
  void set_color(EdgeHandle, const Vec4f&) override {}
  void set_status(EdgeHandle, const Attributes::StatusInfo&) override {}
  void set_normal(FaceHandle, const Vec3f&) override {}
  void set_normal(FaceHandle, const Vec3d&) override {}
  void set_color(FaceHandle, const Vec3uc&) override {}
  void set_color(FaceHandle, const Vec4uc&) override {}
  void set_color(FaceHandle, const Vec3f&) override {}
  void set_color(FaceHandle, const Vec4f&) override {}
  void set_status(FaceHandle, const Attributes::StatusInfo&) override {}
  void add_texture_information(int, std::string) override {}
  // The reader is told the collected sizes. No edges are kept.
  size_t n_vertices() const override { return mesh.points.size(); }
  size_t n_faces() const override { return mesh.faces.size(); }
  size_t n_edges() const override { return 0; }

 private:
  // Points share the most_ limit that faces use. The returned handle is the point's index.
  VertexHandle Add(double x, double y, double z) {
    if (mesh.points.size() >= most_) throw TooMany{};
    mesh.points.push_back({x, y, z});
    return VertexHandle(static_cast<int>(mesh.points.size()) - 1);
  }

  size_t most_;
};

// What the child reports before the mesh itself.
enum class ChildStatus : std::uint8_t { kRead, kRefused, kTooMany, kEnded, kFailed };

// Sent as raw bytes. The parent and its forked child run the same program, so both sides see the
// same layout.
struct ChildHeader {
  // A header that is never filled in reads as a failure.
  ChildStatus status = ChildStatus::kFailed;
  std::uint64_t points = 0;
  std::uint64_t faces = 0;
  std::uint64_t corners = 0;
};

void Append(std::string& out, const void* data, size_t size) {
  out.append(static_cast<const char*>(data), size);
}

// Layout: the header, then 3 doubles per point, then each face's corner count as a uint32, then
// all corners as ints, face after face. One triangle on three points adds 72 + 4 + 12 bytes. Any
// status but kRead sends the header alone, with its counts left at 0.
std::string Serialise(ChildStatus status, const RawImporter& importer) {
  ChildHeader header;
  header.status = status;
  std::string out;
  if (status == ChildStatus::kRead) {
    header.points = importer.mesh.points.size();
    header.faces = importer.mesh.faces.size();
    header.corners = importer.corners;
  }
  Append(out, &header, sizeof header);
  if (status != ChildStatus::kRead) return out;
  for (const Vec3& p : importer.mesh.points) {
    const double xyz[3] = {static_cast<double>(p.x), static_cast<double>(p.y),
                           static_cast<double>(p.z)};
    Append(out, xyz, sizeof xyz);
  }
  for (const auto& face : importer.mesh.faces) {
    const auto size = static_cast<std::uint32_t>(face.size());
    Append(out, &size, sizeof size);
  }
  for (const auto& face : importer.mesh.faces) Append(out, face.data(), face.size() * sizeof(int));
  return out;
}

// OpenMesh's IOManager picks its reader by this extension.
const char* Extension(MeshFormat format) {
  switch (format) {
    case MeshFormat::kObj:
      return ".obj";
    case MeshFormat::kOff:
      return ".off";
    case MeshFormat::kStl:
      return ".stl";
    case MeshFormat::kPly:
      return ".ply";
  }
  return "";
}

// Runs in the child: the reader, then the result down the pipe.
[[noreturn]] void ChildRead(std::string_view bytes, MeshFormat format, bool binary, int fd) {
  // Anything the reader prints goes to /dev/null rather than to the output the child shares with
  // the parent.
  if (int null = open("/dev/null", O_WRONLY); null >= 0) {
    dup2(null, STDOUT_FILENO);
    dup2(null, STDERR_FILENO);
  }
  // The limit is the file's size plus 16. ReadRawMesh uses the same sum to tell a short file from
  // a large one.
  RawImporter importer(bytes.size() + 16);
  ChildStatus status = ChildStatus::kFailed;
  std::istringstream in{std::string(bytes)};
  try {
    // The OFF reader keeps a count from the header when a later read fails and loops over it
    // (billions of corners for a short file): a failed read ends it instead. It never reads past
    // the end of a whole file, so whole files are unaffected.
    if (format == MeshFormat::kOff) in.exceptions(std::ios::failbit | std::ios::badbit);
    IO::Options options;
    if (binary) options += IO::Options::Binary;
    // A false result from the reader gives kRefused. Exceptions are handled below.
    status = IO::IOManager().read(in, Extension(format), importer, options) ? ChildStatus::kRead
                                                                            : ChildStatus::kRefused;
  } catch (const TooMany&) {
    status = ChildStatus::kTooMany;
  } catch (const std::ios_base::failure&) {
    // A stream failure at the end of the input gives kEnded, reported as cut short. A failure
    // anywhere else gives kFailed.
    status = in.eof() ? ChildStatus::kEnded : ChildStatus::kFailed;
  } catch (...) {
    status = ChildStatus::kFailed;
  }
  // The report is written whatever the status, so a successful write always gives the parent at
  // least a header.
  const std::string out = Serialise(status, importer);
  for (size_t done = 0; done < out.size();) {
    ssize_t n = write(fd, out.data() + done, out.size() - done);
    // A failed write exits with 1, which Drain turns into kFailed.
    if (n <= 0) _exit(1);
    done += static_cast<size_t>(n);
  }
  // _exit runs no atexit handlers or destructors and flushes no stdio buffers, all of which the
  // child holds as copies of the parent's.
  _exit(0);
}

MeshProblem Problem(MeshFault fault, long long count = 0, long long other = 0) {
  MeshProblem problem;
  problem.fault = fault;
  problem.count = count;
  problem.other = other;
  return problem;
}

RawRead Failed(MeshProblem problem) {
  RawRead read;
  read.problem = problem;
  return read;
}

// kDone means the child closed the pipe and exited with 0. kStopped means keepGoing answered no.
// kFailed covers everything else, including the deadline.
enum class Drained { kDone, kFailed, kStopped };

// Reads the child's whole output within the deadline, asking `keepGoing` between waits.
Drained Drain(int fd, pid_t child, int timeoutMs, const std::function<bool()>& keepGoing,
              std::string& out) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  // The largest report a child within the limits can send: the header, 24 bytes per point, 4 bytes
  // per face and 4 ints of corners per item.
  const size_t most = sizeof(ChildHeader) + 3 * sizeof(double) * kMostRawItems +
                      sizeof(std::uint32_t) * kMostRawItems + 4 * sizeof(int) * kMostRawItems;
  // Short waits when someone is waiting to be asked, so that a window stays responsive.
  const long long longestWait = keepGoing ? 20 : 1000;
  // Stays kFailed when the deadline passes, when poll fails, or when the output grows too large.
  Drained result = Drained::kFailed;
  char buffer[1 << 16];
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                          deadline - std::chrono::steady_clock::now())
                          .count();
    // The time left is taken before each wait, so poll never waits past the deadline.
    if (left <= 0) break;
    // Asked before each wait. Without keepGoing, only the deadline, the pipe or the size cap ends
    // the loop.
    if (keepGoing && !keepGoing()) {
      result = Drained::kStopped;
      break;
    }
    pollfd p{fd, POLLIN, 0};
    int ready = poll(&p, 1, static_cast<int>(std::min<long long>(left, longestWait)));
    if (ready < 0 && errno == EINTR) continue;
    if (ready < 0) break;
    // poll timed out, so loop back and check the deadline and keepGoing again.
    if (ready == 0) continue;
    ssize_t n = read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    // End of pipe or a read error. The child is reaped, and its exit status alone decides whether
    // this is kDone.
    if (n <= 0) {
      int status = 0;
      while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
      }
      return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? Drained::kDone : Drained::kFailed;
    }
    // Output past the largest valid report stops the read, and the child is killed below.
    if (out.size() + static_cast<size_t>(n) > most) break;
    out.append(buffer, static_cast<size_t>(n));
  }
  // Every break out of the loop kills and reaps the child, so none is left running or as a zombie.
  kill(child, SIGKILL);
  while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
  }
  return result;
}

// Checks the status, each count against its limit, and the exact total size before copying.
// Because of these checks, no copy below reads past `out`.
RawRead Decode(std::string_view out) {
  ChildHeader header;
  if (out.size() < sizeof header) return Failed(Problem(MeshFault::kUnreadable));
  std::memcpy(&header, out.data(), sizeof header);
  // Carries kMostRawItems as its count. ReadRawMesh may turn this into kTruncated.
  if (header.status == ChildStatus::kTooMany) {
    return Failed(Problem(MeshFault::kTooLarge, kMostRawItems));
  }
  if (header.status == ChildStatus::kEnded) return Failed(Problem(MeshFault::kTruncated));
  if (header.status != ChildStatus::kRead) return Failed(Problem(MeshFault::kUnreadable));
  // For 3 points and one face of 3 corners, need is the header plus 72 + 4 + 12 bytes.
  const std::uint64_t need = sizeof header + header.points * 3 * sizeof(double) +
                             header.faces * sizeof(std::uint32_t) + header.corners * sizeof(int);
  if (header.points > kMostRawItems || header.faces > kMostRawItems ||
      header.corners > 4 * kMostRawItems || out.size() != need) {
    return Failed(Problem(MeshFault::kUnreadable));
  }
  RawRead read;
  const char* at = out.data() + sizeof header;
  read.mesh.points.resize(header.points);
  for (Vec3& p : read.mesh.points) {
    double xyz[3];
    std::memcpy(xyz, at, sizeof xyz);
    at += sizeof xyz;
    p = {xyz[0], xyz[1], xyz[2]};
  }
  read.mesh.faces.resize(header.faces);
  // The running total is checked after each size word. No face is resized past the announced
  // corners, even when one size word is huge.
  std::uint64_t total = 0;
  for (auto& face : read.mesh.faces) {
    std::uint32_t size = 0;
    std::memcpy(&size, at, sizeof size);
    at += sizeof size;
    total += size;
    if (total > header.corners) return Failed(Problem(MeshFault::kUnreadable));
    face.resize(size);
  }
  // The faces' sizes must add up exactly to the corner count the header announced.
  if (total != header.corners) return Failed(Problem(MeshFault::kUnreadable));
  for (auto& face : read.mesh.faces) {
    // A face of no corners has no storage to copy into; the checks after reading refuse it.
    if (face.empty()) continue;
    std::memcpy(face.data(), at, face.size() * sizeof(int));
    at += face.size() * sizeof(int);
  }
  return read;
}

// Matches without regard to case after leading whitespace, and `word` must be lower case. There is
// no word boundary, so "solidify" starts with "solid".
bool StartsWithWord(std::string_view bytes, std::string_view word) {
  size_t i = 0;
  while (i < bytes.size() && std::isspace(static_cast<unsigned char>(bytes[i]))) ++i;
  if (bytes.size() - i < word.size()) return false;
  for (size_t k = 0; k < word.size(); ++k) {
    if (std::tolower(static_cast<unsigned char>(bytes[i + k])) != word[k]) return false;
  }
  return true;
}

// The last word of the bytes, lower case.
std::string LastWord(std::string_view bytes) {
  // Trailing whitespace is skipped, and the word runs back to the whitespace before it.
  // All-whitespace input gives an empty word.
  size_t end = bytes.size();
  while (end > 0 && std::isspace(static_cast<unsigned char>(bytes[end - 1]))) --end;
  size_t start = end;
  while (start > 0 && !std::isspace(static_cast<unsigned char>(bytes[start - 1]))) --start;
  std::string word(bytes.substr(start, end - start));
  for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return word;
}

// The quoted word is cut to 40 bytes, so a long line cannot flood the message.
MeshProblem BadNumber(MeshFault fault, long long where, std::string_view word) {
  MeshProblem problem = Problem(fault, where);
  problem.word = std::string(word.substr(0, 40));
  return problem;
}

// The first line of a PLY header that is none of the header's lines, or whose element count is
// more than the file could hold. OpenMesh's PLY reader trusts its header: a count spelled with
// stray bytes or in the billions sends it running or crashing before a single element is read.
std::optional<MeshProblem> BadPlyHeader(std::string_view bytes) {
  // The scalar type names a header may use; any other name is refused.
  static constexpr std::string_view kTypes[] = {
      "char", "uchar", "short", "ushort", "int",   "uint",   "float",   "double",
      "int8", "uint8", "int16", "uint16", "int32", "uint32", "float32", "float64"};
  auto isType = [](std::string_view word) {
    return std::find(std::begin(kTypes), std::end(kTypes), word) != std::end(kTypes);
  };
  // A count must be whole digits and no more than the file's byte count. "element vertex 12abc"
  // and "element vertex 4000000000" in a small file both fail.
  auto isCount = [&bytes](std::string_view word) {
    return Digits(word) && std::stoull(std::string(word)) <= bytes.size();
  };
  std::optional<MeshProblem> bad;
  std::vector<std::string_view> words;
  // Lines are numbered from 1. The first line that fits none of the forms below stops the scan.
  EachLine(bytes, 0, 1, [&](long long line, std::string_view text) {
    SplitWords(text, words);
    const std::string_view first = words.empty() ? std::string_view() : words[0];
    // The scan ends at end_header, so body lines are never checked here.
    if (first == "end_header") return true;
    const bool good = (line == 1 && words.size() == 1 && first == "ply") ||
                      (line > 1 && (first == "comment" || first == "obj_info")) ||
                      (line > 1 && first == "format" && words.size() == 3 && words[2] == "1.0" &&
                       (words[1] == "ascii" || words[1] == "binary_little_endian" ||
                        words[1] == "binary_big_endian")) ||
                      (line > 1 && first == "element" && words.size() == 3 && isCount(words[2])) ||
                      (line > 1 && first == "property" && words.size() == 3 && isType(words[1])) ||
                      (line > 1 && first == "property" && words.size() == 5 && words[1] == "list" &&
                       isType(words[2]) && isType(words[3]));
    if (!good) bad = BadNumber(MeshFault::kBadPlyHeader, line, text);
    return bad.has_value();
  });
  return bad;
}

// The first corner of an OBJ face that is not "v", "v/vt", "v//vn" or "v/vt/vn" with whole
// numbers, v not 0 and counting back no further than the points so far. OpenMesh's OBJ reader
// stops the program on such a corner instead of refusing the file.
std::optional<MeshProblem> BadObjCorner(std::string_view bytes) {
  // An index is digits with an optional leading '-', not starting with 0, so "0" and "01" are
  // refused. An empty part passes only for the texture and normal parts.
  auto isIndex = [](std::string_view text, bool optional) {
    if (text.empty()) return optional;
    if (text.front() == '-') text.remove_prefix(1);
    return Digits(text) && text.front() != '0';
  };
  long long points = 0;
  std::optional<MeshProblem> bad;
  std::vector<std::string_view> words;
  EachLine(bytes, 0, 1, [&](long long line, std::string_view text) {
    SplitWords(text, words);
    if (words.empty()) return false;
    // Points are counted as the lines go, so a face is checked against the points that come before
    // it.
    if (words[0] == "v") ++points;
    if (words[0] != "f") return false;
    for (std::size_t k = 1; k < words.size() && !bad; ++k) {
      const std::string_view corner = words[k];
      const std::size_t slash = corner.find('/');
      // "3" gives vertex "3" and no rest. "3//7" gives rest "/7", whose empty first part passes
      // and whose "7" is checked. "3/5/7" checks 5 and 7.
      const std::string_view vertex = corner.substr(0, slash);
      const std::string_view rest =
          slash == std::string_view::npos ? std::string_view() : corner.substr(slash + 1);
      const std::size_t second = rest.find('/');
      bool good = isIndex(vertex, false) && isIndex(rest.substr(0, second), true) &&
                  (second == std::string_view::npos || isIndex(rest.substr(second + 1), true));
      // After two "v" lines, -2 is allowed and -3 is refused. Positive indices are not compared to
      // the point count.
      if (good && vertex.front() == '-') good = std::stoll(std::string(vertex.substr(1))) <= points;
      if (!good) bad = BadNumber(MeshFault::kBadFaceCorner, line, corner);
    }
    return bad.has_value();
  });
  return bad;
}

// Whether a token is a number, but no finite one: "nan", "-inf", "1e999".
bool NonFiniteToken(std::string_view token) {
  // Empty tokens, and tokens longer than 64 bytes, are never reported.
  if (token.empty() || token.size() > 64) return false;
  const std::string text(token);
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  // The whole token must parse. "nan" and "1e999", which parses to infinity, are reported; "12" is
  // finite and "abc" is no number.
  return end == text.c_str() + text.size() && !std::isfinite(value);
}

// The first coordinate a file spells as no finite number. Found here rather than after reading:
// some readers take "nan" for 0 or drop its face, and the fault would surface far from its cause
// ("no face with any area").
std::optional<MeshProblem> FirstBadNumber(std::string_view bytes, MeshFormat format, bool binary) {
  if (binary) {
    // A binary STL's triangles: a normal, three corners, two bytes of attributes.
    const std::size_t count = (bytes.size() - 84) / 50;
    for (std::size_t t = 0; t < count; ++t) {
      // Floats 3 to 11 of each 50-byte triangle are its three corners; the normal's floats 0 to 2
      // are skipped. Triangles are counted from 1.
      for (int k = 3; k < 12; ++k) {
        float value = 0;
        std::memcpy(&value, bytes.data() + 84 + 50 * t + 4 * k, sizeof value);
        if (!std::isfinite(value)) {
          return BadNumber(MeshFault::kBadNumberInTriangle, static_cast<long long>(t) + 1,
                           std::isnan(value) ? "nan" : (value > 0 ? "inf" : "-inf"));
        }
      }
    }
    return std::nullopt;
  }
  // The lines whose every word after the first is a coordinate (OBJ "v", STL "vertex"), or, in
  // OFF and in an ASCII PLY's body, every word of every line.
  const bool wordsAfterKey = format == MeshFormat::kObj || format == MeshFormat::kStl;
  std::size_t from = 0;
  long long line = 1;
  if (format == MeshFormat::kPly) {
    const std::size_t header = bytes.find("end_header");
    if (header == std::string_view::npos ||
        bytes.substr(0, header).find("format ascii") == std::string_view::npos) {
      return std::nullopt;  // binary bodies are the reader's to check
    }
    line += std::count(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(header), '\n');
    from = bytes.find('\n', header);
    if (from == std::string_view::npos) return std::nullopt;
    ++from;
    ++line;
  }
  std::optional<MeshProblem> bad;
  std::vector<std::string_view> words;
  EachLine(bytes, from, line, [&](long long number, std::string_view text) {
    // Text after '#' is dropped in every format.
    SplitWords(text.substr(0, text.find('#')), words);
    const bool coordinates =
        !wordsAfterKey || (!words.empty() && (words[0] == "v" || words[0] == "vertex"));
    for (std::size_t k = wordsAfterKey ? 1 : 0; k < words.size() && coordinates && !bad; ++k) {
      if (NonFiniteToken(words[k])) bad = BadNumber(MeshFault::kBadNumberOnLine, number, words[k]);
    }
    return bad.has_value();
  });
  return bad;
}

}  // namespace

// The extension is what follows the last dot, and only when no '/' comes after it. "a.PLY" is PLY,
// and "dir.v2/model" is nothing.
std::optional<MeshFormat> FormatOfPath(std::string_view path) {
  const size_t dot = path.rfind('.');
  if (dot == std::string_view::npos || path.find('/', dot) != std::string_view::npos) {
    return std::nullopt;
  }
  std::string ext(path.substr(dot + 1));
  for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (ext == "obj") return MeshFormat::kObj;
  if (ext == "off") return MeshFormat::kOff;
  if (ext == "stl") return MeshFormat::kStl;
  if (ext == "ply") return MeshFormat::kPly;
  return std::nullopt;
}

namespace {

// What can be told of the bytes before a reader runs: a fault, or nothing (and whether an STL is
// binary).
std::optional<MeshProblem> BeforeReading(std::string_view bytes, MeshFormat format, bool& binary) {
  // The size cap is checked before anything else reads the bytes.
  if (static_cast<long long>(bytes.size()) > kMostFileBytes) {
    return Problem(MeshFault::kTooLarge, kMostFileBytes);
  }
  // The readers take a short file for a whole one; what the formats say of their own length is
  // checked first. A binary STL is 84 bytes of header and count, then 50 bytes per triangle.
  binary = false;
  if (format == MeshFormat::kStl) {
    // Bytes 80 to 83 hold a binary STL's triangle count, copied in the machine's byte order.
    std::uint32_t count = 0;
    if (bytes.size() >= 84) std::memcpy(&count, bytes.data() + 80, sizeof count);
    const long long room =
        bytes.size() >= 84 ? (static_cast<long long>(bytes.size()) - 84) / 50 : 0;
    const bool fullBinary = bytes.size() >= 84 && room >= count;
    // A file beginning "solid" is ASCII unless its size is exactly a binary STL's for its count.
    // An ASCII file must end in a word starting "endsolid", or hold "endsolid" in its last 200
    // bytes.
    if (StartsWithWord(bytes, "solid") && !(fullBinary && bytes.size() == 84 + 50ull * count)) {
      if (LastWord(bytes).rfind("endsolid", 0) != 0 &&
          bytes.substr(bytes.size() - std::min<size_t>(bytes.size(), 200)).find("endsolid") ==
              std::string_view::npos) {
        return Problem(MeshFault::kTruncated);
      }
    } else {
      // A count of 100 with room for only 40 triangles is reported as cut short with both numbers.
      // Extra bytes after the last triangle are allowed.
      if (!fullBinary) return Problem(MeshFault::kTruncated, count, room);
      binary = true;
    }
  }
  // A PLY must begin with the word ply and contain end_header before its header is checked line by
  // line.
  if (format == MeshFormat::kPly && !StartsWithWord(bytes, "ply")) {
    return Problem(MeshFault::kNotPly);
  }
  if (format == MeshFormat::kPly && bytes.find("end_header") == std::string_view::npos) {
    return Problem(MeshFault::kTruncated);
  }
  if (format == MeshFormat::kPly) {
    if (std::optional<MeshProblem> bad = BadPlyHeader(bytes)) return bad;
  }
  if (format == MeshFormat::kObj) {
    if (std::optional<MeshProblem> bad = BadObjCorner(bytes)) return bad;
  }
  // The last check, run for every format: coordinates spelled as no finite number.
  return FirstBadNumber(bytes, format, binary);
}

}  // namespace

// Runs in order: checks on the bytes, then the coloured reader, then, only if that reader returns
// nothing, OpenMesh's reader in a child process that is killed at the deadline.
RawRead ReadRawMesh(std::string_view bytes, MeshFormat format, int timeoutMs,
                    const std::function<bool()>& keepGoing) {
  bool binary = false;
  if (std::optional<MeshProblem> refused = BeforeReading(bytes, format, binary)) {
    return Failed(*refused);
  }
  // A coloured read, or a fault the coloured reader names, is returned as it is.
  if (std::optional<RawRead> coloured = ReadColouredMesh(bytes, format)) return *coloured;
  int fds[2];
  if (pipe(fds) != 0) return Failed(Problem(MeshFault::kUnreadable));
  // Output still buffered at fork would otherwise exist in both processes.
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child < 0) {
    close(fds[0]);
    close(fds[1]);
    return Failed(Problem(MeshFault::kUnreadable));
  }
  // The child never returns from ChildRead.
  if (child == 0) {
    close(fds[0]);
    ChildRead(bytes, format, binary, fds[1]);
  }
  // The parent closes its copy of the write end, so the pipe ends once the child does.
  close(fds[1]);
  std::string out;
  const Drained drained = Drain(fds[0], child, timeoutMs, keepGoing, out);
  close(fds[0]);
  // A stopped read carries no fault and no mesh.
  if (drained == Drained::kStopped) {
    RawRead read;
    read.stopped = true;
    return read;
  }
  // A killed, timed-out or failed child gives kUnreadable.
  if (drained != Drained::kDone) return Failed(Problem(MeshFault::kUnreadable));
  RawRead read = Decode(out);
  // A reader stopped for adding more than the file could hold ran past a short file's end.
  if (read.problem.fault == MeshFault::kTooLarge && bytes.size() + 16 < kMostRawItems) {
    read.problem = Problem(MeshFault::kTruncated);
  }
  return read;
}

// Only the fault is kept; the binary flag is discarded.
std::optional<MeshProblem> FaultBeforeReading(std::string_view bytes, MeshFormat format) {
  bool binary = false;
  return BeforeReading(bytes, format, binary);
}

RawRead DecodeReaderReport(std::string_view report) { return Decode(report); }

RawRead ReadRawMeshFile(const std::string& path, int timeoutMs,
                        const std::function<bool()>& keepGoing) {
  // The format comes from the file's name before any byte is read.
  const auto format = FormatOfPath(path);
  if (!format) return Failed(Problem(MeshFault::kUnknownFormat));
  std::ifstream in(path, std::ios::binary);
  if (!in) return Failed(Problem(MeshFault::kUnreadable));
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  if (size < 0) return Failed(Problem(MeshFault::kUnreadable));
  // The size is checked before the buffer is allocated.
  if (size > kMostFileBytes) return Failed(Problem(MeshFault::kTooLarge, kMostFileBytes));
  in.seekg(0);
  std::string bytes(static_cast<size_t>(size), '\0');
  if (!in.read(bytes.data(), size)) return Failed(Problem(MeshFault::kUnreadable));
  // Materials live in files beside the OBJ: only a reader given its path finds them.
  if (*format == MeshFormat::kObj) {
    // OBJ files get the checks before the material reader. If that reader returns nothing,
    // ReadRawMesh checks the bytes again and reads them without materials.
    if (std::optional<MeshProblem> refused = FaultBeforeReading(bytes, *format)) {
      return Failed(*refused);
    }
    if (std::optional<RawRead> read = ReadObjWithMaterials(bytes, path)) return *read;
  }
  return ReadRawMesh(bytes, *format, timeoutMs, keepGoing);
}

// Gives one sentence per fault, filling in count, other, word and the edge's points as each fault
// needs.
std::string Describe(const MeshProblem& problem) {
  // Prints six significant digits, so 0.1234567 prints as 0.123457.
  auto number = [](long double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.6Lg", v);
    return std::string(text);
  };
  auto point = [&](Vec3 p) {
    std::string text(1, '(');
    text.append(number(p.x)).append(", ").append(number(p.y)).append(", ");
    return text.append(number(p.z)).append(")");
  };
  // Built for every fault, though only the edge faults use it.
  const std::string edge = "the edge from " + point(problem.from) + " to " + point(problem.to);
  const std::string count = std::to_string(problem.count);
  const std::string other = std::to_string(problem.other);
  switch (problem.fault) {
    case MeshFault::kNone:
      return "";
    case MeshFault::kUnknownFormat:
      return "not a mesh file: the name must end in .obj, .off, .stl or .ply";
    case MeshFault::kUnreadable:
      return "the file cannot be read as a mesh";
    case MeshFault::kTooLarge:
      // The count is given as bytes only when it equals the file-size cap; any other count is
      // items.
      return "the file is too large: more than " + count +
             (problem.count == kMostFileBytes ? " bytes" : " items");
    case MeshFault::kTruncated:
      // In this file, a count above 0 is set only from a binary STL's triangle count.
      return problem.count > 0 ? "the file is cut short: it announces " + count +
                                     " triangles but holds only " + other
                               : "the file is cut short";
    case MeshFault::kBadIndex:
      return "face " + count + " names vertex " + other + ", which the file does not have";
    case MeshFault::kNonFinite:
      return "vertex " + count + " has a coordinate that is not a finite number";
    case MeshFault::kAbsurd:
      return "vertex " + count + " lies farther out than 1e9 units";
    case MeshFault::kEmpty:
      return "the mesh has no face with any area";
    case MeshFault::kNonManifoldEdge:
      return edge + " belongs to " + count + " faces; paper joins at most two";
    case MeshFault::kOrientation:
      return "faces " + count + " and " + other + " disagree on their orientation at " + edge;
    case MeshFault::kTooManyFaces:
      return "the mesh has " + count + " faces after merging; at most " + other +
             " make a paper model";
    case MeshFault::kNotPly:
      return "not a PLY file: it does not begin with the line \"ply\"";
    case MeshFault::kBadNumberOnLine:
      return "line " + count + ": \"" + problem.word + "\" is not a finite number";
    case MeshFault::kBadNumberInTriangle:
      return "triangle " + count + " has a coordinate " + problem.word + ", not a finite number";
    case MeshFault::kBadFaceCorner:
      return "line " + count + ": \"" + problem.word + "\" is no face corner";
    case MeshFault::kMissingMaterialFile:
      return "the material file \"" + problem.word + "\" cannot be read: the faces stay plain";
    case MeshFault::kMissingTexture:
      return "the picture \"" + problem.word + "\" cannot be read: its faces stay plain";
    case MeshFault::kBadPlyHeader:
      return "line " + count + " of the PLY header is not understood: \"" + problem.word + "\"";
  }
  // Reached only for a value outside the enum's named values.
  return "";
}

}  // namespace korvesta::meshes
