#include "app/colouring_box.h"

#include <QStandardItemModel>
#include <array>

namespace korvesta {

namespace {

struct ColouringChoice {
  const char* caption;
  kit::Colouring colouring;
};
constexpr std::array<ColouringChoice, 4> kChoices = {{
    {QT_TRANSLATE_NOOP("korvesta::ColouringBox", "色なし"), kit::Colouring::kNone},
    {QT_TRANSLATE_NOOP("korvesta::ColouringBox", "ファイルの色"), kit::Colouring::kFile},
    {QT_TRANSLATE_NOOP("korvesta::ColouringBox", "面の形ごとに色分け"), kit::Colouring::kKinds},
    {QT_TRANSLATE_NOOP("korvesta::ColouringBox", "隣り合う面を色分け"),
     kit::Colouring::kNeighbours},
}};

}  // namespace

ColouringBox::ColouringBox(QWidget* parent) : QComboBox(parent) {
  for (const ColouringChoice& choice : kChoices) addItem(tr(choice.caption));
}

void ColouringBox::SetSubject(const Subject& what, kit::Colouring usual) {
  const bool fromFile = what.HasFileColours();
  if (auto* items = qobject_cast<QStandardItemModel*>(model())) {
    items->item(1)->setEnabled(fromFile);
  }
  if (fromFile) {
    SetColouring(kit::Colouring::kFile);
  } else {
    SetColouring(usual == kit::Colouring::kFile ? kit::Colouring::kNone : usual);
  }
}

kit::Colouring ColouringBox::Colouring() const {
  const int at = currentIndex();
  return at >= 0 && at < static_cast<int>(kChoices.size()) ? kChoices[at].colouring
                                                           : kit::Colouring::kNone;
}

void ColouringBox::SetColouring(kit::Colouring colouring) {
  for (int i = 0; i < static_cast<int>(kChoices.size()); ++i) {
    if (kChoices[i].colouring == colouring) setCurrentIndex(i);
  }
}

}  // namespace korvesta
