/*
 * Simulates a burst of particles in the object's local space. Play replaces particles_ with a new
 * random set, Update ages and moves them and drops those whose life is over, and Draw maps them
 * through the object's world matrix, so a running burst follows its object.
 */
#include "engine/ui/particle_effect.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"

namespace engine::ui {
namespace {
uint32_t g_nextSeed = 1;
}

ParticleEffect::ParticleEffect() : rng_(g_nextSeed++) {}

void ParticleEffect::Play() {
  std::uniform_real_distribution<float> unit(0.0f, 1.0f);
  particles_.clear();
  for (int i = 0; i < count; ++i) {
    // Each particle starts within the first 0.8 of its own slice of the circle, which keeps the
    // burst even: with count 4, the second lies between 90 and 162 degrees.
    float a = (i + unit(rng_) * 0.8f) / std::max(count, 1) * 6.2831853f;
    float v = speed * (0.45f + 0.55f * unit(rng_));
    particles_.push_back({{0, 0},
                          {std::cos(a) * v, std::sin(a) * v},
                          0,
                          lifetime * (0.6f + 0.4f * unit(rng_)),
                          unit(rng_) * 90.0f,
                          (unit(rng_) - 0.5f) * 720.0f,
                          i % 3 == 0});
  }
}

void ParticleEffect::Update() {
  float dt = Engine::Current().clock().deltaTime;
  for (Particle& p : particles_) {
    p.age += dt;
    p.position = p.position + p.velocity * dt;
    // The clamp keeps a step longer than 0.4 seconds from reversing the velocity.
    p.velocity = p.velocity * std::max(0.0f, 1.0f - 2.5f * dt);  // the burst slows down
    p.angle += p.spin * dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
}

void ParticleEffect::Draw(platform::Graphics& g) {
  if (particles_.empty()) return;
  Affine m = gameObject().WorldMatrix();
  Color base = drawnColor();
  for (const Particle& p : particles_) {
    // Halfway through its life t is 0.5, which leaves 0.7 of the size and 0.75 of the alpha.
    float t = p.age / p.life;
    float half = size * 0.5f * (1.0f - 0.6f * t);
    Color c = p.white ? Color{1, 1, 1, base.a} : base;
    c.a *= 1.0f - t * t;
    float rad = p.angle * kDegToRad;
    platform::Quad q;
    for (int k = 0; k < 4; ++k) {  // a diamond: four points around the centre
      float a = rad + k * 1.5707963f;
      Vec3 local{p.position.x + std::cos(a) * half, p.position.y + std::sin(a) * half, 0};
      Vec3 w = m.Apply(local);
      q.p[k] = {w.x, w.y};
    }
    if (!sprite.empty() && !sprite.path.empty())
      g.DrawPicture(sprite.path, q, {}, c);
    else
      g.FillQuad(q, c);
  }
}

}  // namespace engine::ui
