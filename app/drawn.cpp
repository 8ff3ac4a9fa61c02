// Names of what the picture shows, for the window's texts and for file names.
#include "app/drawn.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include "app/solid_chooser.h"
#include "app/text.h"
#include "items/catalog.h"
#include "meshes/mesh_subject.h"
#include "solids/polyhedra.h"

namespace korvesta {

QString ItemCaption(const CatalogEntry& entry) {
  return QCoreApplication::translate("Catalog", std::string(entry.caption).c_str());
}

QString Drawn::Name() const {
  if (IsMeshFile()) return QFile::decodeName(QByteArray::fromStdString(mesh().title));
  if (IsSolid()) {
    for (const PolyhedronInfo& info : Polyhedra()) {
      if (info.key == solidKey()) return SolidName(info);
    }
    return Q(solidKey());
  }
  const std::span<const CatalogEntry> catalog = Catalog();
  if (item() >= catalog.size()) return {};
  return ItemCaption(catalog[item()]);
}

QString Drawn::FileName(const QString& extension) const {
  QString name = IsMeshFile() ? QFileInfo(Name()).completeBaseName() : Name();
  // Characters no file system takes in a name, and leading dots that would hide the file.
  for (QChar& c : name) {
    if (QStringView(u"/\\:*?\"<>|").contains(c) || c.unicode() < 0x20) c = u'_';
  }
  while (name.startsWith(u'.')) name.remove(0, 1);
  if (name.isEmpty()) name = "korvesta";
  return name + "." + extension;
}

}  // namespace korvesta
