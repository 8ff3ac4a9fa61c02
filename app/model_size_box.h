// A box for the model's size (its largest extent, in mm) kept in step with a length box, so that a
// maker may think in either: "150 mm tall" or "edges of 20 mm".
#pragma once

#include <QDoubleSpinBox>

namespace korvesta {

class ModelSizeBox final : public QDoubleSpinBox {
  Q_OBJECT
 public:
  ModelSizeBox(QDoubleSpinBox& length, QWidget* parent);
  // The subject's largest extent at length 1; 0 for what is no solid, when the box is off.
  void SetExtentPerLength(double extent);

 private:
  void FollowLength();
  QDoubleSpinBox& length_;
  double extent_ = 0;
  bool following_ = false;  // setting the size from the length, not the other way round
};

}  // namespace korvesta
