#pragma once
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace game {

// Marks the background music object ("BgSound"), of which one exists at a
// time: the first copy persists across scene loads and plays on; a copy that
// a reloaded scene brings destroys itself on creation.
class BGMusicScript : public engine::Component {
 public:
  static BGMusicScript* Instance() { return instance.get(); }
  // The music's audio source: the surviving copy's, never the one about to
  // destroy itself.
  static engine::audio::AudioSource* Source();

  void Awake() override;
  void Start() override;

 private:
  static inline engine::Ref<BGMusicScript> instance;
};

}  // namespace game
