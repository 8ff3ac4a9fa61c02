// The program's icon: a yellow cube net on black with a coloured disc in each corner.
#pragma once

#include <QColor>
#include <QImage>

namespace korvesta {

// 32 × 32 pixels, indexed into the 16-colour palette below.
QImage KorvestaIcon();

// The classic 16-colour palette the icon is drawn from.
enum class IconColor : int {
  kBlack,
  kMaroon,
  kGreen,
  kOlive,
  kNavy,
  kPurple,
  kTeal,
  kSilver,
  kGray,
  kRed,
  kLime,
  kYellow,
  kBlue,
  kFuchsia,
  kAqua,
  kWhite,
};
QColor IconPaletteColor(IconColor color);

}  // namespace korvesta
