// The names of what the picture shows, in the window's language: for its texts and file names.
#pragma once

#include <QString>

#include "subject/subject.h"

namespace korvesta {

struct MenuEntry;

// An item's menu caption in the window's language.
QString ItemCaption(const MenuEntry& entry);

// The name a person knows it by, in the window's language: the item's menu caption
// ("切頭二十面体"), the solid's name or the mesh file's name ("torus.stl").
QString SubjectName(const Subject& subject);

// The name made safe as a file name, with the extension: "切頭二十面体.svg"; a mesh file's name
// loses its own extension ("torus.svg").
QString SubjectFileName(const Subject& subject, const QString& extension);

}  // namespace korvesta
