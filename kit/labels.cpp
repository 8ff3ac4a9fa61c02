// Placing a piece's numbers: each glued edge's number inside its face, the piece number where it
// stays clear of them whichever way the piece is turned; none over another or over a line.
#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <string_view>

#include "geometry/polygon.h"
#include "kit/layout.h"
#include "kit/style.h"

namespace korvesta::kit::layout {
namespace {

constexpr double kPieceLabelMm = 4;  // largest piece number's digit height
constexpr double kShrinkStep = 0.85;

using Box = std::array<Mm, 4>;

// The distance between two segments that do not cross.
double SegmentsDistance(Mm a, Mm b, Mm c, Mm d) {
  if (SegmentsCross(a, b, c, d)) return 0;
  return std::min({SegmentDistance(a, c, d), SegmentDistance(b, c, d), SegmentDistance(c, a, b),
                   SegmentDistance(d, a, b)});
}

// Whether the box lies inside the polygon at least `clear` from every one of its edges.
bool Inside(const Box& box, std::span<const Mm> polygon, double clear) {
  for (Mm corner : box) {
    if (!Contains(polygon, corner)) return false;
  }
  for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    for (size_t k = 0; k < 4; ++k) {
      if (SegmentsDistance(box[k], box[(k + 1) % 4], polygon[j], polygon[i]) < clear) return false;
    }
  }
  return true;
}

bool Near(const Box& box, std::span<const Mm> line, double clear) {
  for (size_t i = 1; i < line.size(); ++i) {
    if (Contains(box, line[i])) return true;
    for (size_t k = 0; k < 4; ++k) {
      if (SegmentsDistance(box[k], box[(k + 1) % 4], line[i - 1], line[i]) < clear) return true;
    }
  }
  return !line.empty() && Contains(box, line.front());
}

// Separating axes between two boxes: apart by at least `clear`.
bool Apart(const Box& a, const Box& b, double clear) {
  for (const Box* box : {&a, &b}) {
    for (size_t k = 0; k < 2; ++k) {
      const Mm edge = (*box)[k + 1] - (*box)[k];
      const Mm axis = (1 / Length(edge)) * Mm{-edge.y, edge.x};
      auto span = [&](const Box& p) {
        double lo = std::numeric_limits<double>::infinity(), hi = -lo;
        for (Mm q : p) {
          lo = std::min(lo, Dot(q, axis));
          hi = std::max(hi, Dot(q, axis));
        }
        return std::pair{lo, hi};
      };
      const auto [alo, ahi] = span(a);
      const auto [blo, bhi] = span(b);
      if (ahi + clear <= blo || bhi + clear <= alo) return true;
    }
  }
  return false;
}

double BoxDistance(const Box& box, Mm p) {
  if (Contains(box, p)) return 0;
  return std::min({SegmentDistance(p, box[0], box[1]), SegmentDistance(p, box[1], box[2]),
                   SegmentDistance(p, box[2], box[3]), SegmentDistance(p, box[3], box[0])});
}

// The radius of the circle a piece number of this many characters and digit height needs
// whichever way it is turned.
double PieceNumberRadius(int characters, double height) {
  const double width = characters * kDigitAdvanceEm * height / kDigitHeightEm;
  return std::hypot(width, height) / 2;
}

// A number running along the face's edge `edge`, its top towards the face, centred `inward`
// from the edge at the fraction `along` of it.
Label AlongEdge(std::span<const Mm> face, int edge, double along, double inward, double height,
                std::string text) {
  const Mm from = face[edge], to = face[(edge + 1) % face.size()];
  const Mm u = (1 / Length(to - from)) * (to - from);
  const Mm in = SignedArea(face) >= 0 ? Mm{-u.y, u.x} : Mm{u.y, -u.x};
  return {std::move(text), from + along * (to - from) + inward * in, height,
          std::atan2(-in.x, -in.y) * 180 / std::numbers::pi};
}

}  // namespace

std::array<Mm, 4> TextBox(const Label& label) {
  const double a = label.angleDeg * std::numbers::pi / 180;
  const Mm along{std::cos(a), -std::sin(a)};
  const Mm up{-std::sin(a), -std::cos(a)};
  const Mm w = (TextWidthMm(label) / 2) * along;
  const Mm h = (label.heightMm / 2) * up;
  return {label.at - w - h, label.at + w - h, label.at + w + h, label.at - w + h};
}

std::string NumberText(int number, int largest) {
  std::string text = std::to_string(number), turned;
  for (auto digit = text.rbegin(); digit != text.rend(); ++digit) {
    static constexpr std::string_view kFrom = "01689", kTo = "01986";
    size_t at = kFrom.find(*digit);
    if (at == std::string_view::npos) return text;
    turned += kTo[at];
  }
  const bool another = turned != text && turned.front() != '0' && std::stoi(turned) <= largest;
  return another ? text + "." : text;
}

namespace {

// Numbers in one face share it: middle first, or all pushed the same way round the face (which
// leaves a small triangle room for three).
constexpr double kMiddleFirst[] = {0.5, 0.38, 0.62, 0.27, 0.73, 0.17, 0.83};
constexpr double kTowardsStart[] = {0.4, 0.35, 0.45, 0.3, 0.5, 0.25, 0.2};
constexpr double kTowardsEnd[] = {0.6, 0.65, 0.55, 0.7, 0.5, 0.75, 0.8};

// One piece's numbers, placed one after another so that none covers one placed before it.
class LabelPlacer {
 public:
  LabelPlacer(std::span<const std::vector<Mm>> faces, std::span<const std::vector<Mm>> lines,
              std::span<const EdgeLabelRequest> requests)
      : faces_(faces), lines_(lines), requests_(requests) {}

  PieceLabels Place(int pieceNumberCharacters) {
    PlacePieceNumber(pieceNumberCharacters);
    numberRadius_ =
        PieceNumberRadius(pieceNumberCharacters, result_.pieceNumber.heightMm) + kLabelClearMm;
    placed_.resize(requests_.size());
    for (size_t f = 0; f < faces_.size(); ++f) PlaceFace(f);
    for (size_t i = 0; i < requests_.size(); ++i) {
      if (placed_[i]) {
        result_.labels.push_back(std::move(*placed_[i]));
      } else {
        result_.unplaced.push_back(requests_[i].text);
      }
    }
    return std::move(result_);
  }

 private:
  // A glued edge's number: a quarter of its edge high, within the least and the largest size.
  double LabelHeight(const EdgeLabelRequest& r) const {
    const auto& face = faces_[r.face];
    const double length = Length(face[(r.edge + 1) % face.size()] - face[r.edge]);
    return std::max(kLeastDigitHeightMm, std::min(kGlueLabelMm, length / 4));
  }

  // The piece number goes where most room is left once the edges' numbers take their strips.
  void PlacePieceNumber(int characters) {
    double bestHeight = -1;
    for (size_t f = 0; f < faces_.size(); ++f) {
      const auto& face = faces_[f];
      const Mm centre = LabelPoint(face);
      if (!Contains(face, centre)) continue;
      double room = std::numeric_limits<double>::infinity();
      for (size_t i = 0; i < face.size(); ++i) {
        double taken = 0;
        for (const EdgeLabelRequest& r : requests_) {
          if (r.face == static_cast<int>(f) && r.edge == static_cast<int>(i)) {
            taken = 1.3 * LabelHeight(r) + kLabelClearMm;
          }
        }
        room =
            std::min(room, SegmentDistance(centre, face[i], face[(i + 1) % face.size()]) - taken);
      }
      for (const auto& line : lines_) {
        for (size_t i = 1; i < line.size(); ++i) {
          room = std::min(room, SegmentDistance(centre, line[i - 1], line[i]));
        }
      }
      room -= kLabelClearMm;
      double height = kPieceLabelMm;
      while (height > kLeastDigitHeightMm && PieceNumberRadius(characters, height) > room) {
        height = std::max(kLeastDigitHeightMm, height * kShrinkStep);
      }
      if (height > bestHeight + 1e-9) {
        bestHeight = height;
        result_.pieceNumber = {"", centre, height, 0};
      }
    }
    if (bestHeight < 0) {
      result_.pieceNumber = {"", LabelPoint(faces_.front()), kLeastDigitHeightMm, 0};
    }
  }

  // Whether a number's box fits in the region, clear of the piece number, the lines and the
  // numbers placed so far.
  bool Free(const Box& box, std::span<const Mm> region) const {
    if (!Inside(box, region, kLabelClearMm)) return false;
    if (BoxDistance(box, result_.pieceNumber.at) < numberRadius_) return false;
    for (const auto& line : lines_) {
      if (Near(box, line, kLabelClearMm)) return false;
    }
    return std::all_of(taken_.begin(), taken_.end(),
                       [&](const Box& other) { return Apart(box, other, kLabelClearMm); });
  }

  // The number as large as it fits, from the first place of `along` on; nothing when even the
  // smallest does not. `onTab` sets it on the edge's tab.
  std::optional<Label> TryPlace(const EdgeLabelRequest& r, std::span<const double> along,
                                std::span<const Mm> region, bool onTab, bool smallest) const {
    const auto& face = faces_[r.face];
    const double largest = onTab || smallest ? kLeastDigitHeightMm : LabelHeight(r);
    for (double height = largest;; height *= kShrinkStep) {
      height = std::max(height, kLeastDigitHeightMm);
      const double depth =
          onTab
              ? -Length(Centroid(region) - 0.5 * (face[r.edge] + face[(r.edge + 1) % face.size()]))
              : 0;
      const std::vector<double> inwards =
          onTab ? std::vector<double>{depth, 0.8 * depth, 1.2 * depth}
                : std::vector<double>{0.8 * height, 1.3 * height, 1.8 * height};
      for (double inward : inwards) {
        for (double at : along) {
          Label label = AlongEdge(face, r.edge, at, inward, height, r.text);
          if (Free(TextBox(label), region)) return label;
        }
      }
      if (height <= kLeastDigitHeightMm) return std::nullopt;
    }
  }

  // The numbers of one face, with each way of sharing it tried, as large as each fits or all at
  // the smallest size, whichever places more.
  void PlaceFace(size_t f) {
    std::vector<size_t> here;
    for (size_t i = 0; i < requests_.size(); ++i) {
      if (requests_[i].face == static_cast<int>(f)) here.push_back(i);
    }
    if (here.empty()) return;
    const size_t before = taken_.size();
    std::vector<std::optional<Label>> best;
    int bestMissing = std::numeric_limits<int>::max();
    for (int strategy = 0; strategy < 6 && bestMissing > 0; ++strategy) {
      const std::span<const double> along = strategy % 3 == 0   ? std::span(kMiddleFirst)
                                            : strategy % 3 == 1 ? std::span(kTowardsStart)
                                                                : std::span(kTowardsEnd);
      const bool smallest = strategy >= 3;
      taken_.resize(before);
      std::vector<std::optional<Label>> placed;
      int missing = 0;
      for (size_t i : here) {
        placed.push_back(TryPlace(requests_[i], along, faces_[f], false, smallest));
        if (placed.back()) {
          taken_.push_back(TextBox(*placed.back()));
        } else {
          ++missing;
        }
      }
      if (missing < bestMissing) {
        bestMissing = missing;
        best = std::move(placed);
      }
    }
    taken_.resize(before);
    for (const auto& label : best) {
      if (label) taken_.push_back(TextBox(*label));
    }
    for (size_t k = 0; k < here.size(); ++k) {
      const EdgeLabelRequest& r = requests_[here[k]];
      // No room on the face even for the smallest number: on the edge's tab, else nowhere, since a
      // number over a line or another number helps nobody.
      if (!best[k] && !r.tab.empty()) best[k] = TryPlace(r, kMiddleFirst, r.tab, true, true);
      if (!best[k]) continue;
      taken_.push_back(TextBox(*best[k]));
      placed_[here[k]] = std::move(best[k]);
    }
  }

  std::span<const std::vector<Mm>> faces_;
  std::span<const std::vector<Mm>> lines_;
  std::span<const EdgeLabelRequest> requests_;
  PieceLabels result_;
  double numberRadius_ = 0;                   // the piece number's room, clearance included
  std::vector<Box> taken_;                    // the numbers placed so far
  std::vector<std::optional<Label>> placed_;  // per request
};

}  // namespace

PieceLabels PlaceLabels(std::span<const std::vector<Mm>> faces,
                        std::span<const std::vector<Mm>> lines,
                        std::span<const EdgeLabelRequest> requests, int pieceNumberCharacters) {
  return LabelPlacer(faces, lines, requests).Place(pieceNumberCharacters);
}

}  // namespace korvesta::kit::layout
