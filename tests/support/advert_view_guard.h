#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/routine.h"
#include "services/ads_views.h"

namespace testing_support {

// Watches a play-through frame by frame, after each frame is drawn: a child
// never sees two advert views at once. It keeps the most it saw; the
// fixture fails the test when that is more than one.
class AdvertViewGuard : public engine::Component {
 public:
  static inline int mostOverAllPlayThroughs = 0;
  int most = 0;
  std::string firstTwo;  // the scene where two were first seen

  void Start() override { StartCoroutine(Watch()); }

 private:
  engine::Routine Watch() {
    for (;;) {
      co_await engine::EndOfFrame();
      const int n = services::ads::VisibleAdvertViews();
      if (n > 1 && firstTwo.empty())
        if (const auto* scene = engine::Engine::Current().activeScene()) firstTwo = scene->name;
      most = std::max(most, n);
      mostOverAllPlayThroughs = std::max(mostOverAllPlayThroughs, n);
    }
  }
};

}  // namespace testing_support
