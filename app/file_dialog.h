// The program's file dialogs: file types named from their extensions only, and each kind of file
// opened in the folder chosen for it last time.
#pragma once

#include <QFileDialog>
#include <QFileIconProvider>
#include <QString>
#include <QStringList>
#include <memory>

#include "app/subject_name.h"

namespace korvesta {

// Icons and type names from a file's name alone. Qt's own provider reads the first bytes of every
// file it lists to guess its type, which blocks for good on files such as /proc/kmsg.
class ExtensionIconProvider final : public QFileIconProvider {
 public:
  QIcon icon(const QFileInfo& info) const override;
  QString type(const QFileInfo& info) const override;
  using QFileIconProvider::icon;
};

struct SaveRequest {
  QString title;
  QString kind;           // the settings' name for the folder: "picture", "kit", "solid"
  QString suggestedName;  // "切頭二十面体.svg"
  // One filter per type, "SVG 画像 (*.svg)", each naming one extension.
  QStringList filters;
};

// The dialog as AskSaveFile shows it, for tests to look at.
std::unique_ptr<QFileDialog> MakeSaveDialog(QWidget* parent, const SaveRequest& request);

// The file the user chose, "" when cancelled. A name typed without an extension takes the chosen
// type's; the folder is remembered for the next dialog of the same kind.
QString AskSaveFile(QWidget* parent, const SaveRequest& request);

// A request named after what is drawn, in the type of this kind chosen last (else the first).
SaveRequest SaveRequestFor(const QString& title, const QString& kind, const Subject& what,
                           const QStringList& filters);

struct OpenRequest {
  QString title;
  QString kind;  // the settings' name for the folder: "mesh"
  QStringList filters;
};

// The dialog as AskOpenFile shows it, for tests to look at.
std::unique_ptr<QFileDialog> MakeOpenDialog(QWidget* parent, const OpenRequest& request);

// The existing file the user chose, "" when cancelled; the folder is remembered for the next
// dialog of the same kind.
QString AskOpenFile(QWidget* parent, const OpenRequest& request);

// The extension a filter names ("svg" for "SVG 画像 (*.svg)"), "" when none.
QString FilterExtension(const QString& filter);

}  // namespace korvesta
