// Extended-precision sines and cosines, and the memo that keeps them through one drawing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace korvesta {

// Sines and cosines already worked out during one drawing. Every part or tile asks for the same
// angles in the same order, and the extended-precision functions cost more than all the rest of
// its geometry.
class SinCosMemo {
 public:
  struct Value {
    long double c;
    long double s;
  };
  Value operator()(long double angle);

 private:
  static constexpr std::size_t kMaxEntries = 4096;  // a drawing needs a few hundred
  // The angle's bits: equal keys give the same sine and cosine (+0 and -0 differ).
  struct Key {
    std::uint64_t mantissa;
    std::uint16_t signAndExponent;
    bool operator==(const Key&) const = default;
  };
  struct Entry {
    Key key;
    Value value;
  };
  static Key KeyOf(long double angle);
  // Open addressing over entries_: each slot holds an entry's index + 1, or 0 when free.
  std::size_t& SlotOf(const Key& key);
  void Grow();
  std::vector<Entry> entries_;
  std::vector<std::size_t> slots_;
  std::size_t next_ = 0;  // where the entry for the next angle usually is
};

// cos and sin of `angle`, through the memo when there is one.
SinCosMemo::Value CosSinOf(SinCosMemo* memo, long double angle);
SinCosMemo::Value CosSinOf(SinCosMemo* memo, double angle) = delete;  // a different computation

}  // namespace korvesta
