// Checks of the menu bar that hold in every language.
#pragma once

#include <QAction>
#include <QKeySequence>
#include <QMenuBar>
#include <QSet>
#include <QtTest>

namespace korvesta::testing {

// Every menu of the bar has an Alt letter, and no two share one.
inline bool AltLettersAreDistinct(const QMenuBar& bar) {
  QSet<int> letters;
  for (const QAction* menu : bar.actions()) {
    const QKeySequence letter = QKeySequence::mnemonic(menu->text());
    if (letter.isEmpty()) {
      qWarning() << "no Alt letter:" << menu->text();
      return false;
    }
    if (letters.contains(letter[0].toCombined())) {
      qWarning() << "Alt letter taken twice:" << menu->text();
      return false;
    }
    letters.insert(letter[0].toCombined());
  }
  return true;
}

}  // namespace korvesta::testing
