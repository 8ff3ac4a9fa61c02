// The drawing's sine and cosine memo: whatever the order of the angles, the values of cosl/sinl.
#include "drawing/sin_cos_memo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <numbers>
#include <vector>

namespace korvesta {
namespace {

// Bit for bit: the memo must never hand out a neighbour's value.
bool Same(long double a, long double b) { return std::memcmp(&a, &b, 10) == 0; }

void ExpectExact(SinCosMemo& memo, long double angle) {
  const SinCosMemo::Value v = memo(angle);
  EXPECT_TRUE(Same(v.c, std::cos(angle))) << "cos of " << static_cast<double>(angle);
  EXPECT_TRUE(Same(v.s, std::sin(angle))) << "sin of " << static_cast<double>(angle);
}

TEST(SinCosMemoTest, GivesTheFunctionsValuesInAnyOrder) {
  const long double pi = std::numbers::pi_v<long double>;
  std::vector<long double> angles;
  for (int k = 0; k <= 200; ++k) angles.push_back(pi * 0.01L * k);
  // Neighbours one unit in the last place apart, and both zeros (sin keeps the sign).
  angles.push_back(std::nextafter(pi * 0.5L, 0.0L));
  angles.push_back(pi * 0.5L);
  angles.push_back(0.0L);
  angles.push_back(-0.0L);
  SinCosMemo memo;
  // In order, again in order (a second part), backwards, and interleaved with new angles.
  for (long double a : angles) ExpectExact(memo, a);
  for (long double a : angles) ExpectExact(memo, a);
  for (auto it = angles.rbegin(); it != angles.rend(); ++it) ExpectExact(memo, *it);
  for (long double a : angles) {
    ExpectExact(memo, a);
    ExpectExact(memo, a + 1e-9L);
  }
}

TEST(SinCosMemoTest, StaysExactBeyondItsCapacity) {
  SinCosMemo memo;
  for (int round = 0; round < 2; ++round) {
    for (int k = 0; k < 10000; ++k) ExpectExact(memo, 0.001L * k);
  }
  EXPECT_TRUE(Same(CosSinOf(nullptr, 2.5L).c, std::cos(2.5L)));
}

}  // namespace
}  // namespace korvesta
