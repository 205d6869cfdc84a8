#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/ui/sprite.h"
#include "game/content/catalogue.h"
#include "game/content/strings.h"
#include "game/content/themes.h"

namespace game {

// The game's content tables: the item catalogue, the interface pictures by
// name, the sound clips by name, the player's texts by key and the shows'
// themes.
class Content {
 public:
  // The exit code of a game whose content tables cannot be used.
  static constexpr int kBrokenTablesExitCode = 3;

  // Reads the tables of an asset folder; throws TableError naming the file
  // and the field of the first problem.
  explicit Content(const std::filesystem::path& assetsDir);

  // Reads the game's tables (from the asset folder) now, once: the problem,
  // as "FILE: FIELD: what is wrong", when they cannot be used. The app asks
  // this at start and stops with kBrokenTablesExitCode.
  static std::optional<std::string> Load();
  // The game's tables, read on first use; tables that cannot be used are
  // reported and end the program with kBrokenTablesExitCode.
  static const Content& Get();

  const Catalogue& catalogue() const { return catalogue_; }
  const Strings& strings() const { return strings_; }
  const std::vector<Theme>& themes() const { return themes_; }
  // An interface picture by its name in "tables/ui.json"; empty when unknown.
  engine::ui::Sprite Ui(const std::string& name) const;
  // A clip by its name in "tables/sounds.json"; empty when unknown.
  engine::audio::AudioClip Sound(const std::string& name) const;
  const std::vector<engine::audio::AudioClip>& cheers() const { return cheers_; }
  const std::vector<engine::ui::Sprite>& avatars() const { return avatars_; }

 private:
  Catalogue catalogue_;
  Strings strings_;
  std::vector<Theme> themes_;
  std::map<std::string, std::string> ui_, sounds_;
  std::vector<engine::audio::AudioClip> cheers_;
  std::vector<engine::ui::Sprite> avatars_;
};

}  // namespace game
