// What the picture shows now: one drawing item or a catalogue solid, the one thing the status
// line, "名前を付けて保存", the kit dialog and the solid view all follow.
#pragma once

#include <QString>
#include <string>
#include <variant>

#include "drawing/state.h"

namespace korvesta {

struct CatalogEntry;

// An item's menu caption in the window's language.
QString ItemCaption(const CatalogEntry& entry);

class Drawn {
 public:
  static Drawn Item(NetType type) { return Drawn(type); }
  // A solid of the polyhedron catalogue, by its key ("rhombic-dodecahedron").
  static Drawn Solid(std::string key) { return Drawn(std::move(key)); }

  bool IsItem() const { return std::holds_alternative<NetType>(what_); }
  bool IsSolid() const { return !IsItem(); }
  // Only for an item / only for a solid.
  NetType item() const { return std::get<NetType>(what_); }
  const std::string& solidKey() const { return std::get<std::string>(what_); }

  // The name a person knows it by, in the window's language: the item's menu caption
  // ("切頭二十面体") or the solid's name.
  QString Name() const;
  // Name() made safe as a file name, with the extension: "切頭二十面体.svg".
  QString FileName(const QString& extension) const;

  friend bool operator==(const Drawn&, const Drawn&) = default;

 private:
  explicit Drawn(NetType type) : what_(type) {}
  explicit Drawn(std::string key) : what_(std::move(key)) {}
  std::variant<NetType, std::string> what_;
};

}  // namespace korvesta
