#pragma once
#include <cstdint>
#include <limits>

namespace game {

// Balances and counters are 32-bit: an addition that would overflow stops at
// the limit instead (signed overflow is undefined in C++).
inline int32_t SaturatingAdd(int32_t a, int32_t b) {
  int64_t sum = static_cast<int64_t>(a) + b;
  if (sum > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (sum < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(sum);
}

}  // namespace game
