#pragma once
#include "engine/core/game_object.h"

namespace scenes {

// The advert facade "AdsManager" with its pacing screen "InterAd_Calling"
// (overlay "Loading", fake loading screen "FakeLoading") and the analytics
// check, on one object that moves to the persistent area when it is created.
void AddAdvertFacade(engine::GameObject& root);

}  // namespace scenes
