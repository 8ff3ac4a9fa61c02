// Save and open dialogs that never read the files they list.
#include "app/file_dialog.h"

#include <QDir>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QRegularExpression>

#include "app/settings.h"

namespace korvesta {

namespace {

struct IconProviderHolder final : QObject {
  explicit IconProviderHolder(QObject* parent) : QObject(parent) {}
  ExtensionIconProvider provider;
};

}  // namespace

QIcon ExtensionIconProvider::icon(const QFileInfo& info) const {
  if (info.isDir()) return QFileIconProvider::icon(Folder);
  const QMimeType type = QMimeDatabase().mimeTypeForFile(info, QMimeDatabase::MatchExtension);
  const QIcon themed = QIcon::fromTheme(type.iconName());
  return themed.isNull() ? QFileIconProvider::icon(File) : themed;
}

QString ExtensionIconProvider::type(const QFileInfo& info) const {
  if (!info.isFile()) return QFileIconProvider::type(info);
  const QMimeType type = QMimeDatabase().mimeTypeForFile(info, QMimeDatabase::MatchExtension);
  return type.comment().isEmpty() ? type.name() : type.comment();
}

QString FilterExtension(const QString& filter) {
  static const QRegularExpression pattern(R"(\(\*\.([A-Za-z0-9]+)\))");
  const QRegularExpressionMatch match = pattern.match(filter);
  return match.hasMatch() ? match.captured(1) : QString();
}

SaveRequest SaveRequestFor(const QString& title, const QString& kind, const Subject& what,
                           const QStringList& filters) {
  QString extension = filters.isEmpty() ? QString() : FilterExtension(filters.constFirst());
  const QString last = OpenSettings()->value("types/" + kind).toString();
  for (const QString& filter : filters) {
    if (FilterExtension(filter) == last) extension = last;
  }
  return {title, kind, SubjectFileName(what, extension), filters};
}

std::unique_ptr<QFileDialog> MakeSaveDialog(QWidget* parent, const SaveRequest& request) {
  auto dialog = std::make_unique<QFileDialog>(
      parent, request.title, QDir(LastFolder(request.kind)).filePath(request.suggestedName),
      request.filters.join(";;"));
  // The dialog does not own its provider; a child made after the dialog's file model is deleted
  // after it, so the provider outlives every use.
  auto* holder = new IconProviderHolder(dialog.get());
  dialog->setIconProvider(&holder->provider);
  dialog->setAcceptMode(QFileDialog::AcceptSave);
  dialog->setFileMode(QFileDialog::AnyFile);
  // The type of the suggested name is the one offered first.
  const QString suffix = QFileInfo(request.suggestedName).suffix().toLower();
  for (const QString& filter : request.filters) {
    if (FilterExtension(filter) == suffix) dialog->selectNameFilter(filter);
  }
  dialog->setDefaultSuffix(FilterExtension(dialog->selectedNameFilter()));
  QFileDialog* raw = dialog.get();
  QObject::connect(raw, &QFileDialog::filterSelected, raw, [raw](const QString& filter) {
    raw->setDefaultSuffix(FilterExtension(filter));
  });
  return dialog;
}

QString AskSaveFile(QWidget* parent, const SaveRequest& request) {
  const std::unique_ptr<QFileDialog> dialog = MakeSaveDialog(parent, request);
  if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) return {};
  const QString path = dialog->selectedFiles().constFirst();
  RememberFolder(request.kind, path);
  OpenSettings()->setValue("types/" + request.kind, QFileInfo(path).suffix().toLower());
  return path;
}

std::unique_ptr<QFileDialog> MakeOpenDialog(QWidget* parent, const OpenRequest& request) {
  auto dialog = std::make_unique<QFileDialog>(parent, request.title, LastFolder(request.kind),
                                              request.filters.join(";;"));
  auto* holder = new IconProviderHolder(dialog.get());
  dialog->setIconProvider(&holder->provider);
  dialog->setAcceptMode(QFileDialog::AcceptOpen);
  dialog->setFileMode(QFileDialog::ExistingFile);
  return dialog;
}

QString AskOpenFile(QWidget* parent, const OpenRequest& request) {
  const std::unique_ptr<QFileDialog> dialog = MakeOpenDialog(parent, request);
  if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) return {};
  const QString path = dialog->selectedFiles().constFirst();
  RememberFolder(request.kind, path);
  return path;
}

}  // namespace korvesta
