/*
 * Loads the stored ribbons into a map when the object is built, and writes the whole map back each
 * time a ribbon beats the one it holds. Loading and keeping put tags through the same test, so a
 * tag that was written is accepted when read again. Lookups use the map alone.
 */
#include "game/shows/show_ribbons.h"

#include "engine/core/log.h"
#include "engine/storage/data_folder.h"

namespace game {

namespace {

using engine::storage::Json;

constexpr size_t kLongestTag = 32;

// A theme's tag: a short word of lowercase letters, as the themes table has them.
bool IsThemeTag(const std::string& text) {
  if (text.empty() || text.size() > kLongestTag) return false;
  for (char ch : text)
    if (!(ch >= 'a' && ch <= 'z') && ch != '_') return false;
  return true;
}

}  // namespace

ShowRibbons ShowRibbons::Load() {
  return ShowRibbons(engine::storage::DataFolder() / kFileName);
}

ShowRibbons::ShowRibbons(std::filesystem::path file) : file_(std::move(file)) {
  file_.Load([this](const Json& j) { return Take(j); });
}

bool ShowRibbons::Take(const Json& j) {
  auto ribbons = j.find("ribbons");
  if (ribbons == j.end() || !ribbons->is_object()) return false;
  bool clean = true;
  for (auto it = ribbons->begin(); it != ribbons->end(); ++it) {
    // A value that is not a string becomes none, so it is skipped just as a bad tag is.
    const ShowRibbon ribbon =
        it->is_string() ? RibbonNamed(it->get_ref<const std::string&>()) : ShowRibbon::none;
    if (!IsThemeTag(it.key()) || ribbon == ShowRibbon::none) {
      // Only the first bad entry is logged, and the usable ones are still taken.
      if (clean) engine::Log("ShowRibbons.json: an entry cannot be used and was skipped");
      clean = false;
      continue;
    }
    best_[it.key()] = ribbon;
  }
  return clean;
}

ShowRibbon ShowRibbons::Best(const std::string& theme) const {
  auto it = best_.find(theme);
  return it == best_.end() ? ShowRibbon::none : it->second;
}

bool ShowRibbons::Keep(const std::string& theme, ShowRibbon ribbon) {
  // An equal ribbon is refused too, as is none for a theme without a ribbon, so neither causes a
  // write.
  if (!IsThemeTag(theme) || ribbon <= Best(theme)) return false;
  best_[theme] = ribbon;
  Json ribbons = Json::object();
  for (const auto& [tag, best] : best_) ribbons[tag] = std::string(RibbonName(best));
  // After a failed save the ribbon stays in the map, so the next one kept writes both.
  if (!file_.Save(Json{{"ribbons", ribbons}}.dump(2) + "\n"))
    engine::Log("ShowRibbons.json was not updated; the ribbon is kept for this run only");
  return true;
}

}  // namespace game
