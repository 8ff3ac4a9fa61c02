// What the picture shows now: one drawing item, a catalogue solid or a mesh file, the one thing
// the status line, "名前を付けて保存", the kit dialog and the solid view all follow.
#pragma once

#include <QString>
#include <memory>
#include <string>
#include <variant>

#include "drawing/state.h"

namespace korvesta {

struct CatalogEntry;
namespace meshes {
struct MeshSubject;
}

// An item's menu caption in the window's language.
QString ItemCaption(const CatalogEntry& entry);

class Drawn {
 public:
  static Drawn Item(NetType type) { return Drawn(type); }
  // A solid of the polyhedron catalogue, by its key ("rhombic-dodecahedron").
  static Drawn Solid(std::string key) { return Drawn(std::move(key)); }
  // A mesh file, read, checked and unfolded.
  static Drawn MeshFile(std::shared_ptr<const meshes::MeshSubject> subject) {
    return Drawn(std::move(subject));
  }

  bool IsItem() const { return std::holds_alternative<NetType>(what_); }
  bool IsSolid() const { return std::holds_alternative<std::string>(what_); }
  bool IsMeshFile() const { return std::holds_alternative<MeshPointer>(what_); }
  // Only for an item / only for a solid / only for a mesh file.
  NetType item() const { return std::get<NetType>(what_); }
  const std::string& solidKey() const { return std::get<std::string>(what_); }
  const meshes::MeshSubject& mesh() const { return *std::get<MeshPointer>(what_); }
  const std::shared_ptr<const meshes::MeshSubject>& meshPointer() const {
    return std::get<MeshPointer>(what_);
  }

  // The name a person knows it by, in the window's language: the item's menu caption
  // ("切頭二十面体"), the solid's name or the mesh file's name ("torus.stl").
  QString Name() const;
  // Name() made safe as a file name, with the extension: "切頭二十面体.svg"; a mesh file's name
  // loses its own extension ("torus.svg").
  QString FileName(const QString& extension) const;

  friend bool operator==(const Drawn&, const Drawn&) = default;

 private:
  explicit Drawn(NetType type) : what_(type) {}
  using MeshPointer = std::shared_ptr<const meshes::MeshSubject>;
  explicit Drawn(std::string key) : what_(std::move(key)) {}
  explicit Drawn(MeshPointer subject) : what_(std::move(subject)) {}
  std::variant<NetType, std::string, MeshPointer> what_;
};

}  // namespace korvesta
