// Test support: a laid-out kit keeps to its margins and no face or tab lies over another; its
// pieces counted.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "geometry/polygon.h"
#include "kit/layout.h"
#include "kit/sheet.h"

namespace korvesta::kit {

// Separating axes: convex polygons overlap only if no edge direction parts them by more than a
// hair (shared edges and corners are fine). The hair is a thousandth of a millimetre, the clearance
// the kit gives its tabs: far below anything paper or a cutter shows.
inline bool ConvexOverlap(const std::vector<Mm>& a, const std::vector<Mm>& b) {
  for (const auto* polygon : {&a, &b}) {
    for (size_t i = 0, j = polygon->size() - 1; i < polygon->size(); j = i++) {
      Mm axis{(*polygon)[j].y - (*polygon)[i].y, (*polygon)[i].x - (*polygon)[j].x};
      double length = std::hypot(axis.x, axis.y);
      auto span = [&](const std::vector<Mm>& p) {
        double lo = 1e300, hi = -1e300;
        for (Mm q : p) {
          double d = (q.x * axis.x + q.y * axis.y) / length;
          lo = std::min(lo, d);
          hi = std::max(hi, d);
        }
        return std::pair{lo, hi};
      };
      auto [alo, ahi] = span(a);
      auto [blo, bhi] = span(b);
      constexpr double kHairMm = 1e-3;
      if (ahi <= blo + kHairMm || bhi <= alo + kHairMm) return false;
    }
  }
  return true;
}

// Pieces of the item's piece over all sheets, glue strips not counted.
// Whether a polygon turns the same way at every corner.
inline bool IsConvex(const std::vector<Mm>& p) {
  int sense = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    const double turn =
        Cross(p[(i + 1) % p.size()] - p[i], p[(i + 2) % p.size()] - p[(i + 1) % p.size()]);
    if (std::abs(turn) < 1e-12) continue;
    const int s = turn > 0 ? 1 : -1;
    if (sense != 0 && s != sense) return false;
    sense = s;
  }
  return true;
}

// Faces and tabs overlap: by separating axes where both are convex; a mesh's flat region may not
// be, and is tried as any simple polygon, each pulled in by the same hair first.
inline bool ShapesOverlap(const std::vector<Mm>& a, const std::vector<Mm>& b) {
  if (IsConvex(a) && IsConvex(b)) return ConvexOverlap(a, b);
  constexpr double kHairMm = 1e-3;
  return Overlap(Shrunk(a, kHairMm), Shrunk(b, kHairMm));
}

inline int NumberedPieces(const Kit& kit) {
  int pieces = 0;
  for (const Sheet& sheet : kit.sheets) {
    for (const PlacedPiece& piece : sheet.pieces) pieces += piece.number > 0;
  }
  return pieces;
}

// Every point of a sheet inside its margins, and no face or tab over another.
// Pieces are numbered 1, 2, ... in page order: every number on a sheet is above those before.
inline void ExpectNumberedInPageOrder(const Kit& kit) {
  int numbered = 0;
  for (const Sheet& sheet : kit.sheets) {
    int highest = numbered;
    for (const PlacedPiece& piece : sheet.pieces) {
      if (piece.number == 0) continue;
      EXPECT_GT(piece.number, numbered) << "P" << piece.number << " on sheet " << sheet.number;
      highest = std::max(highest, piece.number);
    }
    numbered = highest;
  }
}

// A tab as convex parts: a single tab is one; a long tab along a run of k seams (out along its
// outer side and back along the seams, 2k + 2 corners) is one quadrilateral per seam.
inline std::vector<std::vector<Mm>> TabParts(const std::vector<Mm>& tab) {
  const size_t n = tab.size();
  if (n <= 4 || n % 2 != 0) return {tab};
  const size_t k = n / 2 - 1;
  auto seamCorner = [&](size_t j) { return j == 0 ? tab[0] : j == k ? tab[k + 2] : tab[n - j]; };
  std::vector<std::vector<Mm>> parts;
  for (size_t i = 0; i < k; ++i) {
    parts.push_back({seamCorner(i), tab[1 + i], tab[2 + i], seamCorner(i + 1)});
  }
  return parts;
}

inline void ExpectClean(const Kit& kit) {
  ExpectNumberedInPageOrder(kit);
  for (const Sheet& sheet : kit.sheets) {
    auto inside = [&](Mm p) {
      return p.x >= kMarginMm - 1e-6 && p.y >= kMarginMm - 1e-6 &&
             p.x <= sheet.widthMm - kMarginMm + 1e-6 && p.y <= sheet.heightMm - kMarginMm + 1e-6;
    };
    struct Shape {
      const std::vector<Mm>* points;
      size_t piece;
      bool tab;
    };
    std::vector<Shape> shapes;
    std::deque<std::vector<Mm>> parts;  // a long tab's parts, kept where the shapes point
    for (size_t i = 0; i < sheet.pieces.size(); ++i) {
      const PlacedPiece& piece = sheet.pieces[i];
      for (Mm p : piece.outline) EXPECT_TRUE(inside(p)) << p.x << ", " << p.y;
      for (const auto& face : piece.faces) {
        for (Mm p : face) EXPECT_TRUE(inside(p)) << p.x << ", " << p.y;
        shapes.push_back({&face, i, false});
      }
      for (const auto& tab : piece.tabs) {
        for (auto& part : TabParts(tab)) shapes.push_back({&parts.emplace_back(part), i, true});
      }
    }
    for (size_t i = 0; i < shapes.size(); ++i) {
      for (size_t j = i + 1; j < shapes.size(); ++j) {
        bool sameFaces = shapes[i].piece == shapes[j].piece && !shapes[i].tab && !shapes[j].tab;
        if (sameFaces) continue;
        EXPECT_FALSE(ShapesOverlap(*shapes[i].points, *shapes[j].points))
            << "sheet " << sheet.number << ": " << (shapes[i].tab ? "a tab" : "a face")
            << " of piece " << sheet.pieces[shapes[i].piece].number << " and "
            << (shapes[j].tab ? "a tab" : "a face") << " of piece "
            << sheet.pieces[shapes[j].piece].number << " near " << (*shapes[i].points)[0].x << ", "
            << (*shapes[i].points)[0].y;
      }
    }
  }
}

// How far apart two outlines lie: 0 where they cross or one holds the other.
inline double OutlineDistance(const std::vector<Mm>& a, const std::vector<Mm>& b) {
  if (a.empty() || b.empty()) return 1e300;
  if (Contains(a, b[0]) || Contains(b, a[0])) return 0;
  double least = 1e300;
  for (size_t i = 0; i < a.size(); ++i) {
    const Mm a0 = a[i], a1 = a[(i + 1) % a.size()];
    for (size_t j = 0; j < b.size(); ++j) {
      const Mm b0 = b[j], b1 = b[(j + 1) % b.size()];
      if (SegmentsCross(a0, a1, b0, b1)) return 0;
      least = std::min({least, SegmentDistance(a0, b0, b1), SegmentDistance(b0, a0, a1)});
    }
  }
  return least;
}

// Every two pieces on a sheet lie at least `gapMm` apart, outline to outline, however they nest.
inline void ExpectApart(const Kit& kit, double gapMm) {
  for (const Sheet& sheet : kit.sheets) {
    std::vector<std::array<double, 4>> boxes;  // left, top, right, bottom
    for (const PlacedPiece& piece : sheet.pieces) {
      std::array<double, 4> box{1e300, 1e300, -1e300, -1e300};
      for (Mm p : piece.outline) {
        box = {std::min(box[0], p.x), std::min(box[1], p.y), std::max(box[2], p.x),
               std::max(box[3], p.y)};
      }
      boxes.push_back(box);
    }
    for (size_t i = 0; i < sheet.pieces.size(); ++i) {
      for (size_t j = i + 1; j < sheet.pieces.size(); ++j) {
        const auto &a = boxes[i], &b = boxes[j];
        if (a[2] + gapMm < b[0] || b[2] + gapMm < a[0] || a[3] + gapMm < b[1] ||
            b[3] + gapMm < a[1]) {
          continue;
        }
        EXPECT_GE(OutlineDistance(sheet.pieces[i].outline, sheet.pieces[j].outline), gapMm - 1e-6)
            << "sheet " << sheet.number << ": pieces " << sheet.pieces[i].number << " and "
            << sheet.pieces[j].number;
      }
    }
  }
}

// Numbers that run into another number or across a line of their piece (a face's edge, a tab's,
// a fold, a cut), one line each; nothing for a kit whose every number stands clear.
inline std::vector<std::string> LabelClashes(const Kit& kit) {
  std::vector<std::string> clashes;
  for (const Sheet& sheet : kit.sheets) {
    for (const PlacedPiece& piece : sheet.pieces) {
      std::vector<std::vector<Mm>> lines;
      for (const auto* group : {&piece.faces, &piece.tabs}) {
        for (const auto& polygon : *group) {
          lines.push_back(polygon);
          lines.back().push_back(polygon.front());
        }
      }
      for (const auto* group : {&piece.mountain, &piece.valley, &piece.cuts}) {
        lines.insert(lines.end(), group->begin(), group->end());
      }
      std::vector<std::vector<Mm>> boxes;
      for (const Label& label : piece.labels) {
        const std::array<Mm, 4> box = layout::TextBox(label);
        boxes.emplace_back(box.begin(), box.end());
      }
      auto where = [&](size_t i) {
        return "sheet " + std::to_string(sheet.number) + ", piece " + std::to_string(piece.number) +
               ": \"" + piece.labels[i].text + "\"";
      };
      for (size_t i = 0; i < boxes.size(); ++i) {
        for (size_t j = i + 1; j < boxes.size(); ++j) {
          if (ConvexOverlap(boxes[i], boxes[j])) {
            clashes.push_back(where(i) + " over \"" + piece.labels[j].text + "\"");
          }
        }
        const std::vector<Mm>& b = boxes[i];
        bool crossed = false;
        for (const auto& line : lines) {
          for (size_t k = 1; k < line.size() && !crossed; ++k) {
            crossed = Contains(b, line[k]);
            for (size_t c = 0; c < 4 && !crossed; ++c) {
              crossed = SegmentsCross(b[c], b[(c + 1) % 4], line[k - 1], line[k]);
            }
          }
        }
        if (crossed) clashes.push_back(where(i) + " across a line");
      }
    }
  }
  return clashes;
}

}  // namespace korvesta::kit
