/*
 * Reads the JSON tables of an asset folder into one Content object and hands that object out for
 * the rest of the run. Load() and Get() both go through LoadOnce(), so whichever is called first
 * does the reading and the other sees the same outcome: Load() returns the problem, Get() logs it
 * and exits. Lookups by name then use maps that were filled in the constructor, where the strings
 * have to be read before the themes.
 */
#include "game/content/content.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "engine/core/log.h"
#include "engine/platform/assets.h"
#include "game/content/table.h"

namespace game {

namespace {

// Every text of an object, by key (nested objects are walked, their keys
// joined with '/'); any other kind of value is refused.
void Flatten(const TableValue& object, const std::string& prefix,
             std::map<std::string, std::string>& out) {
  // With an empty prefix, {"menu": {"play": "a.png"}} recurses with "menu/" and stores "a.png"
  // under "menu/play".
  for (const auto& [key, value] : object.Members()) {
    if (value.IsObject())
      Flatten(value, prefix + key + "/", out);
    else
      out[prefix + key] = value.String();
  }
}

// root keeps a pointer into json, so json must stay declared first, and a Table must not be copied
// or moved: the new root would still point into the old json.
struct Table {
  nlohmann::json json;
  TableValue root;
  Table(const std::filesystem::path& assetsDir, const char* name)
      : json(ReadTableFile(assetsDir / "tables" / name)),
        root(json, (assetsDir / "tables" / name).string(), "") {}
};

// The game's tables once read, or what was wrong with them.
struct Loaded {
  std::unique_ptr<Content> content;
  std::string problem;
};

const Loaded& LoadOnce() {
  // The static runs this once and keeps a failure as well as a success, so a broken table is not
  // read again. Nothing called from Content's constructor may use Get() or Load(), since entering
  // this initialisation again from inside itself is undefined.
  static const Loaded loaded = [] {
    Loaded l;
    try {
      l.content = std::make_unique<Content>(engine::platform::AssetsDir());
    } catch (const TableError& e) {
      l.problem = e.what();
    }
    return l;
  }();
  return loaded;
}

}  // namespace

Content::Content(const std::filesystem::path& assetsDir)
    : catalogue_(LoadCatalogue(assetsDir / "tables" / "catalogue.json")) {
  // The unnamed Table lives until the end of this statement, long enough for Flatten to copy the
  // texts out.
  Flatten(Table(assetsDir, "ui.json").root, "", ui_);

  Table sounds(assetsDir, "sounds.json");
  if (auto clips = sounds.root.Find("clips")) Flatten(*clips, "", sounds_);
  // Stored after the clips, so it replaces a clip that is itself called "music".
  if (auto music = sounds.root.Find("music")) sounds_["music"] = music->String();
  if (auto cheers = sounds.root.Find("arrayOfCheerUps"))
    for (const TableValue& c : cheers->Elements()) cheers_.emplace_back(c.String());

  strings_ = Strings(Table(assetsDir, "strings.json").root);
  // Needs strings_ filled already: each theme's keys are checked against it.
  themes_ = LoadThemes(assetsDir / "tables" / "themes.json", strings_);

  Table avatars(assetsDir, "avatars.json");
  // An avatar is either a plain string or an object whose "file" holds the string.
  for (const TableValue& a : avatars.root["avatars"].Elements())
    avatars_.emplace_back(a.IsString() ? a.String() : a["file"].String());
}

std::optional<std::string> Content::Load() {
  const Loaded& loaded = LoadOnce();
  if (loaded.content) return std::nullopt;
  return loaded.problem;
}

const Content& Content::Get() {
  const Loaded& loaded = LoadOnce();
  if (!loaded.content) {
    engine::Log("The game's content tables cannot be used: " + loaded.problem);
    std::exit(kBrokenTablesExitCode);
  }
  return *loaded.content;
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
