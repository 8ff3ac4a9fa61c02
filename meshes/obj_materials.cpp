// The OBJ reader for files with materials: points, texture points, faces, and the materials'
// colours and pictures.
#include "meshes/obj_materials.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>

#include "meshes/mesh_words.h"

namespace korvesta::meshes {
namespace {

constexpr std::int32_t kNone = -1;
constexpr std::streamsize kMostMaterialBytes = 64 << 20;

struct Material {
  std::int32_t colour = kNone;
  std::string picture;  // the picture's path, empty for none
  // map_Kd's -s and -o: the picture's point for (u, v) is (u * scale + offset).
  float scale[2] = {1, 1};
  float offset[2] = {0, 0};
};

using Materials = std::map<std::string, Material, std::less<>>;

// The rest of a line from `word` on, without the white space that ends it.
std::string RestOf(std::string_view text, std::string_view word) {
  const size_t from = static_cast<size_t>(word.data() - text.data());
  const size_t last = text.find_last_not_of(" \t\r");
  return last == std::string_view::npos || last < from
             ? std::string()
             : std::string(text.substr(from, last + 1 - from));
}

// A file name as an OBJ exporter on any system spells it.
std::filesystem::path PathBeside(const std::filesystem::path& folder, std::string name) {
  std::replace(name.begin(), name.end(), '\\', '/');
  return folder / name;
}

bool Readable(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error) && std::ifstream(path).good();
}

// map_Kd's options come before the file name; the ones that move or scale the picture are
// honoured, the rest skipped with their values, so that the name is what remains.
void ReadPictureLine(std::string_view text, const std::vector<std::string_view>& words,
                     const std::filesystem::path& folder, Material& material) {
  size_t k = 1;
  while (k + 1 < words.size() && words[k].size() > 1 && words[k][0] == '-' && !Number(words[k])) {
    const std::string_view option = words[k++];
    // Options of up to three numbers (-o, -s, -t, -mm, -bm, -boost, -texres) take the numbers
    // that follow; the others (-blendu on, -clamp on, -imfchan r, -type sphere) one word.
    std::vector<double> values;
    while (values.size() < 3 && k + 1 < words.size()) {
      const std::optional<double> value = Number(words[k]);
      if (!value) break;
      values.push_back(*value);
      ++k;
    }
    if (values.empty() && k + 1 < words.size()) ++k;
    if ((option == "-s" || option == "-o") && !values.empty()) {
      float* target = option == "-s" ? material.scale : material.offset;
      target[0] = static_cast<float>(values[0]);
      target[1] = static_cast<float>(values.size() > 1 ? values[1] : values[0]);
    }
  }
  if (k < words.size()) material.picture = PathBeside(folder, RestOf(text, words[k])).string();
}

Materials ReadMaterials(const std::filesystem::path& path, bool& readable) {
  Materials materials;
  std::ifstream in(path, std::ios::binary);
  readable = Readable(path) && in.good();
  if (!readable) return materials;
  // As much as the file holds, up to a bound no material file comes near.
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  std::string bytes(
      error ? 0 : static_cast<size_t>(std::min<std::uintmax_t>(size, kMostMaterialBytes)), '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  bytes.resize(static_cast<size_t>(in.gcount()));
  const std::filesystem::path folder = path.parent_path();
  std::vector<std::string_view> words;
  Material* current = nullptr;
  EachLine(bytes, 0, 1, [&](long long, std::string_view text) {
    text = text.substr(0, text.find('#'));
    SplitWords(text, words);
    if (words.size() >= 2 && words[0] == "newmtl") {
      current = &materials[std::string(words[1])];
    } else if (current != nullptr && words.size() >= 4 && words[0] == "Kd") {
      // Kd is a fraction however it is spelled.
      if (const auto c = ThreeNumbers(words, 1)) current->colour = Rgb(*c, true);
    } else if (current != nullptr && words.size() >= 2 && words[0] == "map_Kd") {
      ReadPictureLine(text, words, folder, *current);
    }
    return false;
  });
  return materials;
}

MeshProblem Warning(MeshFault fault, const std::string& name) {
  MeshProblem warning;
  warning.fault = fault;
  warning.word = name.substr(0, 200);
  return warning;
}

// An index as the file spells it (1-based, or negative counting back from the last read) as an
// index from 0; -1 for none.
int IndexOf(std::string_view word, size_t count) {
  if (word.empty()) return -1;
  const bool back = word.front() == '-';
  if (back) word.remove_prefix(1);
  if (!Digits(word)) return -1;
  const long long value = std::stoll(std::string(word));
  const long long index = back ? static_cast<long long>(count) - value : value - 1;
  return index >= 0 && index < kMostRawItems ? static_cast<int>(index) : -1;
}

class ObjReader {
 public:
  explicit ObjReader(const std::string& objPath)
      : folder_(std::filesystem::path(objPath).parent_path()) {}

  RawRead Read(std::string_view bytes) {
    std::vector<std::string_view> words;
    EachLine(bytes, 0, 1, [&](long long, std::string_view text) {
      text = text.substr(0, text.find('#'));
      SplitWords(text, words);
      if (words.empty()) return false;
      if (words[0] == "v" && words.size() >= 4) {
        Vec3 p;
        p.x = Number(words[1]).value_or(NAN);
        p.y = Number(words[2]).value_or(NAN);
        p.z = Number(words[3]).value_or(NAN);
        read_.mesh.points.push_back(p);
      } else if (words[0] == "vt" && words.size() >= 3) {
        uvs_.push_back({static_cast<float>(Number(words[1]).value_or(0)),
                        static_cast<float>(Number(words[2]).value_or(0))});
      } else if (words[0] == "f") {
        Face(words);
      } else if (words[0] == "mtllib" && words.size() >= 2) {
        Library(text, words);
      } else if (words[0] == "usemtl" && words.size() >= 2) {
        const auto found = materials_.find(words[1]);
        current_ = found == materials_.end() ? nullptr : &found->second;
      }
      return false;
    });
    RawMesh& mesh = read_.mesh;
    if (std::none_of(colours_.begin(), colours_.end(), [](std::int32_t c) { return c != kNone; })) {
      colours_.clear();
    }
    mesh.faceColours = std::move(colours_);
    if (std::any_of(textures_.begin(), textures_.end(),
                    [](const FaceTexture& t) { return t.image >= 0; })) {
      mesh.faceTextures = std::move(textures_);
    }
    return std::move(read_);
  }

 private:
  void Library(std::string_view text, const std::vector<std::string_view>& words) {
    // A name may hold spaces; where the whole rest of the line names no file, each word does.
    const std::string rest = RestOf(text, words[1]);
    std::vector<std::string> names{rest};
    if (!Readable(PathBeside(folder_, rest)) && words.size() > 2) {
      names.assign(words.begin() + 1, words.end());
    }
    for (const std::string& name : names) {
      bool readable = false;
      materials_.merge(ReadMaterials(PathBeside(folder_, name), readable));
      if (!readable) read_.warnings.push_back(Warning(MeshFault::kMissingMaterialFile, name));
    }
  }

  void Face(const std::vector<std::string_view>& words) {
    std::vector<int> corners;
    FaceTexture texture;
    bool mapped = current_ != nullptr && !current_->picture.empty();
    for (size_t k = 1; k < words.size(); ++k) {
      const std::string_view corner = words[k];
      const size_t slash = corner.find('/');
      corners.push_back(IndexOf(corner.substr(0, slash), read_.mesh.points.size()));
      if (!mapped) continue;
      const std::string_view rest =
          slash == std::string_view::npos ? std::string_view() : corner.substr(slash + 1);
      const int uv = IndexOf(rest.substr(0, rest.find('/')), uvs_.size());
      if (uv < 0 || static_cast<size_t>(uv) >= uvs_.size()) {
        mapped = false;
        continue;
      }
      // A point out of the picture is taken at its edge, before map_Kd moves and scales it.
      TexturePoint at = uvs_[uv];
      for (int axis = 0; axis < 2; ++axis) {
        const float read = std::isfinite(at[axis]) ? std::clamp(at[axis], 0.0f, 1.0f) : 0.0f;
        const float mapped = read * current_->scale[axis] + current_->offset[axis];
        at[axis] = std::isfinite(mapped) ? std::clamp(mapped, 0.0f, 1.0f) : 0.0f;
      }
      texture.corners.push_back(at);
    }
    read_.mesh.faces.push_back(std::move(corners));
    colours_.push_back(current_ != nullptr ? current_->colour : kNone);
    if (mapped) texture.image = Image(current_->picture);
    if (texture.image < 0) texture.corners.clear();
    textures_.push_back(std::move(texture));
  }

  // The picture's index among the mesh's, or -1 when it cannot be read (warned once).
  int Image(const std::string& path) {
    const auto [at, added] = imageOf_.emplace(path, -1);
    if (!added) return at->second;
    if (Readable(path)) {
      at->second = static_cast<int>(read_.mesh.images.size());
      read_.mesh.images.push_back(path);
    } else {
      read_.warnings.push_back(
          Warning(MeshFault::kMissingTexture, std::filesystem::path(path).filename().string()));
    }
    return at->second;
  }

  std::filesystem::path folder_;
  RawRead read_;
  Materials materials_;
  const Material* current_ = nullptr;
  std::vector<TexturePoint> uvs_;
  std::vector<std::int32_t> colours_;
  std::vector<FaceTexture> textures_;
  std::map<std::string, int> imageOf_;
};

}  // namespace

std::optional<RawRead> ReadObjWithMaterials(std::string_view bytes, const std::string& objPath) {
  bool named = false;
  std::vector<std::string_view> words;
  EachLine(bytes, 0, 1, [&](long long, std::string_view text) {
    SplitWords(text.substr(0, text.find('#')), words);
    named = !words.empty() && words[0] == "mtllib";
    return named;
  });
  if (!named) return std::nullopt;
  return ObjReader(objPath).Read(bytes);
}

}  // namespace korvesta::meshes
