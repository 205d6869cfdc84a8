#pragma once
#include <cstdint>
#include <random>
#include <vector>

#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"

namespace engine::ui {

// A short sparkle burst around its object: Play() throws out `count` small
// diamonds (or copies of `sprite`) that fly outwards, spin, shrink and fade
// over `lifetime` seconds of scaled time. It plays each time its object is
// shown, unless playOnEnable is off. Its randomness is its own, so sparkles
// never change the game's random draws.
class ParticleEffect : public Graphic {
 public:
  ParticleEffect();
  int count = 14;
  float lifetime = 0.7f;  // seconds
  float speed = 380;      // canvas units a second
  float size = 22;        // canvas units
  bool playOnEnable = true;
  Sprite sprite;

  void Play();
  void Stop() { particles_.clear(); }
  bool isPlaying() const { return !particles_.empty(); }
  size_t liveParticles() const { return particles_.size(); }

  void OnEnable() override {
    if (playOnEnable) Play();
  }
  void Update() override;
  void Draw(platform::Graphics& g) override;

 private:
  struct Particle {
    Vec2 position, velocity;
    float age, life, angle, spin;
    bool white;
  };
  std::vector<Particle> particles_;
  std::minstd_rand rng_;
};

}  // namespace engine::ui
