/*
 * Runs an endless tween on its object while enabled; killing older tweens first keeps two from
 * moving the object at once.
 */
#include "game/motion/sweep.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"

namespace game {

void Sweep::OnEnable() {
  auto& tweens = engine::Engine::Current().tweens();
  tweens.Kill(gameObject());
  gameObject().localPosition = from;
  tweens.LocalMove(gameObject(), to, duration)
      .SetEase(engine::Ease::InOutQuad)
      .SetLoops(-1, engine::LoopType::Yoyo);
}

void Sweep::OnDisable() {
  engine::Engine::Current().tweens().Kill(gameObject());
}

}  // namespace game
