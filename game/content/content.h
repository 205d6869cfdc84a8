#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/ui/sprite.h"
#include "game/content/catalogue.h"

namespace game {

// The game's content tables, read once from the asset folder: the item
// catalogue, the interface pictures by name and the sound clips by name.
class Content {
 public:
  static const Content& Get();

  const Catalogue& catalogue() const { return catalogue_; }
  // An interface picture by its name in "tables/ui.json"; empty when unknown.
  engine::ui::Sprite Ui(const std::string& name) const;
  // A clip by its name in "tables/sounds.json"; empty when unknown.
  engine::audio::AudioClip Sound(const std::string& name) const;
  const std::vector<engine::audio::AudioClip>& cheers() const { return cheers_; }
  const std::vector<engine::ui::Sprite>& avatars() const { return avatars_; }

 private:
  Content();
  Catalogue catalogue_;
  std::map<std::string, std::string> ui_, sounds_;
  std::vector<engine::audio::AudioClip> cheers_;
  std::vector<engine::ui::Sprite> avatars_;
};

}  // namespace game
