// The choice of how a kit's faces are coloured, as the kit dialog and the solid view offer it.
#pragma once

#include <QComboBox>

#include "kit/colours.h"
#include "subject/subject.h"

namespace korvesta {

class ColouringBox final : public QComboBox {
  Q_OBJECT
 public:
  explicit ColouringBox(QWidget* parent);
  // Offers the file's colours only where the subject's file has them, and starts there: a maker
  // who brings a coloured model expects to see its colours. Elsewhere `usual` is taken.
  void SetSubject(const Subject& what, kit::Colouring usual);
  kit::Colouring Colouring() const;
  void SetColouring(kit::Colouring colouring);
};

}  // namespace korvesta
