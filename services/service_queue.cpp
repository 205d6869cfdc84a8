/*
 * Keeps posted actions with their due time and posting frame, and runs the due ones from a
 * BeforeUpdate hook. The state is made per engine on first use, and its constructor registers that
 * hook.
 */
#include "services/service_queue.h"

#include <vector>

#include "engine/core/engine.h"
#include "services/per_engine.h"

namespace services {
namespace {

struct Pending {
  double dueAt;
  int64_t postedInFrame;
  std::function<void()> fn;
};

struct QueueState {
  QueueState() {
    engine::Engine::Current().AddHook(engine::FramePhase::BeforeUpdate,
                                      [] { PerEngine<QueueState>().RunDue(); });
  }
  void RunDue() {
    engine::Clock& clock = engine::Engine::Current().clock();
    std::vector<Pending> due;
    std::vector<Pending> later;
    for (auto& p : pending) {
      // Both tests are needed: a zero delay is due at once, and only the frame comparison holds it
      // back until the next frame.
      if (p.postedInFrame < clock.frameCount && p.dueAt <= clock.unscaledTime)
        due.push_back(std::move(p));
      else
        later.push_back(std::move(p));
    }
    // The list is replaced before anything runs, because an action may post and so change pending.
    pending = std::move(later);
    // What these actions post runs from a later frame.
    for (auto& p : due) p.fn();
  }
  std::vector<Pending> pending;
};

}  // namespace

void ServiceQueue::Post(std::function<void()> fn) {
  PostAfter(0, std::move(fn));
}

void ServiceQueue::PostAfter(float seconds, std::function<void()> fn) {
  QueueState& s = PerEngine<QueueState>();
  engine::Clock& clock = engine::Engine::Current().clock();
  s.pending.push_back({clock.unscaledTime + seconds, clock.frameCount, std::move(fn)});
}

double ServiceQueue::Now() {
  return engine::Engine::Current().clock().unscaledTime;
}

}  // namespace services
