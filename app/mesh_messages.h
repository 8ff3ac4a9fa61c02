// The window's words for mesh files: the open dialog's file types and why a file cannot be used.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include "meshes/mesh_file.h"

namespace korvesta {

class MeshMessages {
  Q_DECLARE_TR_FUNCTIONS(korvesta::MeshProblem)

 public:
  // The open dialog's file types: every mesh format in one, matched in any letter case.
  static QStringList Filters();
  // The fault and where it is, in the window's language.
  static QString Problem(const meshes::MeshProblem& problem);
  // The message box's text: which file, and why it cannot be used.
  static QString CannotOpen(const QString& path, const meshes::MeshProblem& problem);
};

// Whether a file's name says it is a mesh the program reads (.obj .off .stl .ply, any case).
bool IsMeshFileName(const QString& path);

}  // namespace korvesta
