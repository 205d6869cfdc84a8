/*
 * Reads the show themes and checks each field while reading, so that a mistake in the table stops
 * the load with the field's name. LoadThemes() goes through the list in order and uses the small
 * readers above it for tags, string keys and likes. It needs the finished strings table, because
 * the themes keep keys and not texts.
 */
#include "game/content/themes.h"

#include <set>

#include "game/content/strings.h"
#include "game/content/table.h"

namespace game {

namespace {

// A tag is one lowercase word, the form the catalogue's item tags take.
bool IsTag(const std::string& text) {
  if (text.empty()) return false;
  // Underscores pass too: "off_shoulder" is a tag, while "Sparkly" and "y2k" are not.
  for (char ch : text)
    if (!(ch >= 'a' && ch <= 'z') && ch != '_') return false;
  return true;
}

std::string ReadTag(const TableValue& j) {
  std::string tag = j.String();
  if (!IsTag(tag)) j.Fail("must be a tag of lowercase letters, not \"" + tag + "\"");
  return tag;
}

std::string ReadKey(const TableValue& j, const Strings& strings) {
  std::string key = j.String();
  // Only the fallback language is asked, since Strings::Find() turns to it when another language
  // lacks the key.
  if (!strings.Texts(Strings::kFallback).count(key))
    j.Fail("\"" + key + "\" is not a key of the strings table");
  return key;
}

// {"category": "glasses"} or {"tag": "sparkly"}.
ThemeLike ReadLike(const TableValue& j) {
  ThemeLike like;
  // "category" is looked for first, so a like that has both members counts as a category and its
  // tag is not read.
  if (auto category = j.Find("category")) {
    const std::string name = category->String();
    // The position in kCategoryNames becomes the enum value, so the names must stand in the order
    // of DressUpSelectedItem.
    for (int i = 0; i < kCategoryCount; ++i)
      if (kCategoryNames[i] == name) like.category = static_cast<DressUpSelectedItem>(i);
    if (!like.category) category->Fail("\"" + name + "\" is not a category");
  } else if (auto tag = j.Find("tag")) {
    like.tag = ReadTag(*tag);
  } else {
    j.Fail("must name a \"category\" or a \"tag\"");
  }
  return like;
}

}  // namespace

std::vector<Theme> LoadThemes(const std::filesystem::path& file, const Strings& strings) {
  // root points into json, which has to stay alive for the whole function.
  const nlohmann::json json = ReadTableFile(file);
  const TableValue root(json, file.string(), "");
  std::vector<Theme> themes;
  std::set<std::string> tags;
  for (const TableValue& j : root["themes"].Elements()) {
    // The reference holds only for this pass, as the next emplace_back() may move the themes.
    Theme& theme = themes.emplace_back();
    theme.tag = ReadTag(j["tag"]);
    if (!tags.insert(theme.tag).second) j["tag"].Fail("\"" + theme.tag + "\" has a theme already");
    theme.name = ReadKey(j["name"], strings);
    theme.hint = ReadKey(j["hint"], strings);
    theme.praise = ReadKey(j["praise"], strings);
    theme.tip = ReadKey(j["tip"], strings);
    const TableValue likes = j["likes"];
    const auto elements = likes.Elements();
    // Checked before the loop, which would otherwise write past the fixed array of likes.
    if (elements.size() != theme.likes.size()) likes.Fail("must hold three likes");
    for (size_t k = 0; k < elements.size(); ++k) theme.likes[k] = ReadLike(elements[k]);
  }
  return themes;
}

}  // namespace game
