#pragma once
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "game/state/dress_up_selected_item.h"

namespace game {

class Strings;

// One thing a show's judges like to see: an item of a category (sunglasses)
// or an item carrying a tag (anything sparkly).
struct ThemeLike {
  std::optional<DressUpSelectedItem> category;
  std::string tag;  // when it is not a category
};

// A show's theme, from "tables/themes.json": the tag its items carry, the
// keys of its words in the strings table (its name, the hint on its card, and
// the fit judge's praise and tip), and the three things the judges like.
struct Theme {
  std::string tag;
  std::string name, hint, praise, tip;
  std::array<ThemeLike, 3> likes;
};

// Reads the themes; throws TableError naming the file and the field when one
// cannot be used: a field missing, a tag twice, a like that is neither a
// category nor a tag, or a key the strings table lacks.
std::vector<Theme> LoadThemes(const std::filesystem::path& file, const Strings& strings);

}  // namespace game
