// The model's size beside its length, each set from the other.
#include "app/model_size_box.h"

#include <algorithm>

namespace korvesta {

ModelSizeBox::ModelSizeBox(QDoubleSpinBox& length, QWidget* parent)
    : QDoubleSpinBox(parent), length_(length) {
  setRange(1, 10000);
  setDecimals(1);
  setSuffix(" mm");
  setToolTip(tr("模型のいちばん大きな寸法"));
  setEnabled(false);
  connect(&length_, &QDoubleSpinBox::valueChanged, this, [this] { FollowLength(); });
  connect(this, &QDoubleSpinBox::valueChanged, this, [this](double size) {
    if (following_ || !(extent_ > 0)) return;
    length_.setValue(std::clamp(size / extent_, length_.minimum(), length_.maximum()));
  });
}

void ModelSizeBox::SetExtentPerLength(double extent) {
  extent_ = extent;
  setEnabled(extent_ > 0);
  FollowLength();
}

void ModelSizeBox::FollowLength() {
  if (!(extent_ > 0)) return;
  following_ = true;
  setValue(length_.value() * extent_);
  following_ = false;
}

}  // namespace korvesta
