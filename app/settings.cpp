// The settings file of the window: an INI file in the user's configuration folder.
#include "app/settings.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace korvesta {

namespace {

QString& SettingsPath() {
  static QString path;
  return path;
}

}  // namespace

std::unique_ptr<QSettings> OpenSettings() {
  if (!SettingsPath().isEmpty()) {
    return std::make_unique<QSettings>(SettingsPath(), QSettings::IniFormat);
  }
  // Named here rather than taken from the application, so that every start reads the same file.
  return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, "korvesta",
                                     "korvesta");
}

void UseSettingsFile(const QString& path) { SettingsPath() = path; }

QString LastFolder(const QString& kind) {
  const QString folder = OpenSettings()->value("folders/" + kind).toString();
  if (!folder.isEmpty() && QFileInfo(folder).isDir()) return folder;
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

void RememberFolder(const QString& kind, const QString& chosenFile) {
  OpenSettings()->setValue("folders/" + kind, QFileInfo(chosenFile).absolutePath());
}

}  // namespace korvesta
