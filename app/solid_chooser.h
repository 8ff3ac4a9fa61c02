// The "立体(&S)" menu of the catalogue's solids by family, and the chooser with its search field.
#pragma once

#include <QDialog>
#include <QIcon>
#include <functional>
#include <string>

class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QMenuBar;

namespace korvesta {

struct PolyhedronInfo;

// A solid's name in the window's language.
QString SolidName(const PolyhedronInfo& info);

// Adds the menu to the bar: one submenu per family (the Johnson solids in groups), then
// "立体を選ぶ(&C)...". `chosen` gets the key of the solid picked from a submenu; `openChooser`
// runs for the last entry.
QMenu* AddSolidMenu(QMenuBar& bar, const std::function<void(const std::string&)>& chosen,
                    const std::function<void()>& openChooser);

// A small picture of the closed solid, as the solid view shows it.
QIcon SolidIcon(const std::string& key, int sizePx);

// Every solid with its picture and names; typing narrows the list to the solids whose Japanese
// or English name or key holds the text (case-insensitive). Enter or a double click takes the
// selected one.
class SolidChooser final : public QDialog {
  Q_OBJECT
 public:
  explicit SolidChooser(QWidget* parent = nullptr);
  // The key of the solid taken, empty until one is.
  std::string Chosen() const;

  QLineEdit* search = nullptr;
  QListWidget* list = nullptr;
  QLabel* nothing = nullptr;  // says so when the search matches no solid

 private:
  void Filter(const QString& text);
};

}  // namespace korvesta
