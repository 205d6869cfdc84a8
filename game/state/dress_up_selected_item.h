#pragma once
#include <array>
#include <cstdint>
#include <string_view>

namespace game {

// The 18 dress-up categories; the value is the category's index everywhere
// (lock lists, outfit records, category buttons).
enum class DressUpSelectedItem : int32_t {
  skin = 0,
  blushon = 1,
  eyes = 2,
  mouth = 3,
  hair = 4,
  frock = 5,
  shirt = 6,
  pant = 7,
  coat = 8,
  socks = 9,
  shoes = 10,
  bag = 11,
  glasses = 12,
  hairband = 13,
  puppet = 14,
  wings = 15,
  tail = 16,
  bg = 17,
};

inline constexpr int kCategoryCount = 18;
// The categories a contest scores: every one but the background.
inline constexpr int kScoredCategoryCount = kCategoryCount - 1;

inline constexpr std::array<std::string_view, kCategoryCount> kCategoryNames = {
    "skin",  "blushon", "eyes", "mouth",   "hair",     "frock",  "shirt", "pant", "coat",
    "socks", "shoes",   "bag",  "glasses", "hairband", "puppet", "wings", "tail", "bg"};

inline bool IsCategory(int value) {
  return value >= 0 && value < kCategoryCount;
}

}  // namespace game
