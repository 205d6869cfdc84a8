#include "game/content/content.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/platform/assets.h"
#include "engine/storage/atomic_file.h"

namespace game {

using nlohmann::json;

namespace {
json ReadTable(const std::string& name) {
  auto file = engine::platform::AssetPath("tables/" + name);
  auto text = engine::storage::ReadWholeFile(file);
  json j = text ? json::parse(*text, nullptr, false) : json();
  if (j.is_discarded() || j.is_null()) {
    engine::Log("The content table " + file.string() + " could not be read");
    return json::object();
  }
  return j;
}

// Every string value of an object, by key (nested objects are walked, their
// keys joined with '/').
void Flatten(const json& j, const std::string& prefix, std::map<std::string, std::string>& out) {
  if (!j.is_object()) return;
  for (auto it = j.begin(); it != j.end(); ++it) {
    if (it->is_string())
      out[prefix + it.key()] = it->get<std::string>();
    else if (it->is_object())
      Flatten(*it, prefix + it.key() + "/", out);
  }
}
}  // namespace

const Content& Content::Get() {
  static const Content content;
  return content;
}

Content::Content() {
  if (auto c = LoadCatalogue(engine::platform::AssetPath("tables/catalogue.json"))) catalogue_ = std::move(*c);
  Flatten(ReadTable("ui.json"), "", ui_);
  json sounds = ReadTable("sounds.json");
  Flatten(sounds.value("clips", json::object()), "", sounds_);
  if (sounds.contains("music") && sounds["music"].is_string()) sounds_["music"] = sounds["music"].get<std::string>();
  if (sounds.contains("arrayOfCheerUps") && sounds["arrayOfCheerUps"].is_array())
    for (const json& c : sounds["arrayOfCheerUps"])
      if (c.is_string()) cheers_.emplace_back(c.get<std::string>());
  json avatars = ReadTable("avatars.json");
  const json& list = avatars.is_array() ? avatars : avatars.value("avatars", json::array());
  for (const json& a : list) {
    if (a.is_string())
      avatars_.emplace_back(a.get<std::string>());
    else if (a.is_object() && a.contains("file") && a["file"].is_string())
      avatars_.emplace_back(a["file"].get<std::string>());
  }
}

engine::ui::Sprite Content::Ui(const std::string& name) const {
  auto it = ui_.find(name);
  return it == ui_.end() ? engine::ui::Sprite() : engine::ui::Sprite(it->second);
}

engine::audio::AudioClip Content::Sound(const std::string& name) const {
  auto it = sounds_.find(name);
  return it == sounds_.end() ? engine::audio::AudioClip() : engine::audio::AudioClip(it->second);
}

}  // namespace game
