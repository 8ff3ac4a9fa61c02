// Gives each window test a settings file of its own, so that no test sees what another left and
// none touches the user's.
#pragma once

#include <QStandardPaths>
#include <QTemporaryDir>

#include "app/settings.h"

namespace korvesta::testing {

class PrivateSettings {
 public:
  PrivateSettings() {
    QStandardPaths::setTestModeEnabled(true);
    UseSettingsFile(dir_.filePath("settings.ini"));
  }
  ~PrivateSettings() { UseSettingsFile({}); }
  PrivateSettings(const PrivateSettings&) = delete;
  PrivateSettings& operator=(const PrivateSettings&) = delete;
  QString Folder() const { return dir_.path(); }

 private:
  QTemporaryDir dir_;
};

}  // namespace korvesta::testing
