#include "drawing/sin_cos_memo.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace korvesta {

SinCosMemo::Key SinCosMemo::KeyOf(long double angle) {
  static_assert(std::numeric_limits<long double>::digits == 64, "x87 extended precision");
  Key key{};
  std::memcpy(&key.mantissa, &angle, sizeof key.mantissa);
  std::memcpy(&key.signAndExponent, reinterpret_cast<const char*>(&angle) + sizeof key.mantissa,
              sizeof key.signAndExponent);
  return key;
}

std::size_t& SinCosMemo::SlotOf(const Key& key) {
  const std::size_t mask = slots_.size() - 1;
  std::size_t i = (key.mantissa ^ (key.mantissa >> 29) ^ key.signAndExponent) * 0x9E3779B97F4A7C15u;
  for (i &= mask;; i = (i + 1) & mask) {
    std::size_t& slot = slots_[i];
    if (slot == 0 || entries_[slot - 1].key == key) return slot;
  }
}

void SinCosMemo::Grow() {
  slots_.assign(slots_.empty() ? 512 : slots_.size() * 2, 0);
  for (std::size_t e = 0; e < entries_.size(); ++e) SlotOf(entries_[e].key) = e + 1;
}

SinCosMemo::Value SinCosMemo::operator()(long double angle) {
  const Key key = KeyOf(angle);
  // A later part or tile asks in the same order: the next entry is nearly always the one.
  if (next_ < entries_.size() && entries_[next_].key == key) {
    return entries_[next_++].value;
  }
  if (slots_.empty()) Grow();
  std::size_t& slot = SlotOf(key);
  if (slot != 0) {
    next_ = slot;
    return entries_[slot - 1].value;
  }
  const Value value = CosSinOf(nullptr, angle);
  if (entries_.size() < kMaxEntries) {
    entries_.push_back({key, value});
    slot = entries_.size();
    next_ = entries_.size();
    if (2 * entries_.size() > slots_.size()) Grow();  // at most half full: probes stay short
  }
  return value;
}

SinCosMemo::Value CosSinOf(SinCosMemo* memo, long double angle) {
  if (memo) return (*memo)(angle);
  return {std::cos(angle), std::sin(angle)};
}

}  // namespace korvesta
