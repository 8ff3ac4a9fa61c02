// Paints the program's icon pixel by pixel, so it needs no image file and stays in 16 colours.
#include "app/icon.h"

#include <array>

namespace korvesta {

namespace {

constexpr int kIconSize = 32;

constexpr std::array<QRgb, 16> kPalette{
    0xff000000, 0xff800000, 0xff008000, 0xff808000, 0xff000080, 0xff800080, 0xff008080, 0xffc0c0c0,
    0xff808080, 0xffff0000, 0xff00ff00, 0xffffff00, 0xff0000ff, 0xffff00ff, 0xff00ffff, 0xffffffff,
};

// The cross-shaped net of a cube: a column of four squares with one square on either side of the
// second, each square kCell pixels, the whole centred on the icon.
constexpr int kCell = 6;
constexpr int kNetLeft = (kIconSize - 3 * kCell) / 2;
constexpr int kNetTop = (kIconSize - 4 * kCell) / 2;
struct Cell {
  int column;
  int row;
};
constexpr Cell kNetCells[] = {{1, 0}, {0, 1}, {1, 1}, {2, 1}, {1, 2}, {1, 3}};

// A disc in each corner, clear of the net: kDisc pixels across, one pixel in from the edges.
constexpr int kDisc = 8;
struct Disc {
  int left;
  int top;
  IconColor color;
};
constexpr int kFar = kIconSize - 1 - kDisc;
constexpr Disc kDiscs[] = {{1, 1, IconColor::kWhite},
                           {kFar, 1, IconColor::kAqua},
                           {1, kFar, IconColor::kBlue},
                           {kFar, kFar, IconColor::kRed}};

void Set(QImage& image, int x, int y, IconColor color) {
  image.setPixel(x, y, static_cast<uint>(color));
}

}  // namespace

QColor IconPaletteColor(IconColor color) {
  return QColor::fromRgb(kPalette[static_cast<std::size_t>(color)]);
}

QImage KorvestaIcon() {
  QImage image(kIconSize, kIconSize, QImage::Format_Indexed8);
  image.setColorTable(QList<QRgb>(kPalette.begin(), kPalette.end()));
  image.fill(static_cast<uint>(IconColor::kBlack));

  auto inNet = [](int column, int row) {
    for (const Cell& cell : kNetCells) {
      if (cell.column == column && cell.row == row) return true;
    }
    return false;
  };
  for (const Cell& cell : kNetCells) {
    const int left = kNetLeft + cell.column * kCell;
    const int top = kNetTop + cell.row * kCell;
    // A fold shared with the square above or to the left is drawn darker, so the six faces show.
    const bool foldAbove = inNet(cell.column, cell.row - 1);
    const bool foldLeft = inNet(cell.column - 1, cell.row);
    for (int y = top; y < top + kCell; ++y) {
      for (int x = left; x < left + kCell; ++x) {
        const bool fold = (foldAbove && y == top) || (foldLeft && x == left);
        Set(image, x, y, fold ? IconColor::kOlive : IconColor::kYellow);
      }
    }
  }

  for (const Disc& disc : kDiscs) {
    // Measured from pixel centres, so the disc is symmetric within its square.
    const double centre = kDisc / 2.0;
    for (int y = 0; y < kDisc; ++y) {
      for (int x = 0; x < kDisc; ++x) {
        const double dx = x + 0.5 - centre;
        const double dy = y + 0.5 - centre;
        if (dx * dx + dy * dy <= centre * centre)
          Set(image, disc.left + x, disc.top + y, disc.color);
      }
    }
  }
  return image;
}

}  // namespace korvesta
