// Names of what the picture shows, for the window's texts and for file names.
#include "app/subject_name.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include "app/solid_chooser.h"
#include "app/text.h"
#include "items/menu.h"
#include "solids/polyhedra.h"
#include "subject/mesh_subject.h"

namespace korvesta {

QString ItemCaption(const MenuEntry& entry) {
  return QCoreApplication::translate("Catalog", std::string(entry.caption).c_str());
}

QString SubjectName(const Subject& subject) {
  if (subject.IsMeshFile())
    return QFile::decodeName(QByteArray::fromStdString(subject.mesh().title));
  if (subject.IsItem()) {
    const MenuEntry* row = MenuRow(subject.item());
    return row != nullptr ? ItemCaption(*row) : QString();
  }
  const PolyhedronInfo* info = PolyhedronInfoOf(subject.solidKey());
  return info != nullptr ? SolidName(*info) : Q(subject.solidKey());
}

QString SubjectFileName(const Subject& subject, const QString& extension) {
  QString name = subject.IsMeshFile() ? QFileInfo(SubjectName(subject)).completeBaseName()
                                      : SubjectName(subject);
  // Characters no file system takes in a name, and leading dots that would hide the file.
  for (QChar& c : name) {
    if (QStringView(u"/\\:*?\"<>|").contains(c) || c.unicode() < 0x20) c = u'_';
  }
  while (name.startsWith(u'.')) name.remove(0, 1);
  if (name.isEmpty()) name = "korvesta";
  return name + "." + extension;
}

}  // namespace korvesta
