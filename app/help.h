// The help page of the kit and the solid view: what each option does, how to cut, fold and glue,
// and what the lines mean.
#pragma once

#include <QDialog>
#include <QString>

class QTextBrowser;

namespace korvesta {

class HelpPage final : public QDialog {
  Q_OBJECT
 public:
  explicit HelpPage(QWidget* parent = nullptr);
  QTextBrowser* text() const { return text_; }

 private:
  QTextBrowser* text_;
};

// The page's text, in the window's language.
QString HelpText();

// Shows the page over parent and returns when it is closed.
void ShowHelpPage(QWidget* parent);

}  // namespace korvesta
