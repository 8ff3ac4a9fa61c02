// What the window remembers between runs, and where: the user's settings file, or a private one.
#pragma once

#include <QSettings>
#include <QString>
#include <memory>

namespace korvesta {

// The settings file: the user's, or the one UseSettingsFile named.
std::unique_ptr<QSettings> OpenSettings();
// Keeps the settings in this file from now on (tests keep theirs private); "" for the user's.
void UseSettingsFile(const QString& path);

// The folder a file dialog of this kind ("picture", "kit", "solid") chose last, else the user's
// documents folder.
QString LastFolder(const QString& kind);
void RememberFolder(const QString& kind, const QString& chosenFile);

}  // namespace korvesta
