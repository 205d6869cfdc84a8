#include "game/state/loading.h"

#include <string>

#include "engine/ui/builders.h"
#include "game/ads/ads_manager.h"
#include "game/motion/small_motions.h"
#include "scenes/kit.h"
#include "scenes/scenes.h"

namespace scenes {

namespace ui = engine::ui;

void BuildLoading(engine::GameObject& root) {
  AddGrownUpCheck(root);
  engine::GameObject& canvas = AddCanvas(root);
  AddBackdrop(canvas, "Background", Art("splash_back"));
  AddLabel(canvas, "LoadingText", {0, 600}, {900, 120}, Say("game.loading"), 72);
  // A dress, shoes and a bag that breathe one after another while the
  // wardrobe opens; the middle of the screen is the medium advert's.
  const char* clothes[] = {"category_frock_selected", "category_shoes_selected",
                           "category_bag_selected"};
  for (int i = 0; i < 3; ++i) {
    ui::Image& picture = ui::AddImage(canvas, "Clothes" + std::to_string(i),
                                      {-240.0f + 240 * i, 330}, {190, 190}, Art(clothes[i]));
    picture.acceptsTaps = false;
    auto& breathe = picture.gameObject().AddComponent<game::ScalePingPong>();
    breathe.MoveSpeed = 0.4f;
    breathe.canWait = true;
    breathe.waitTime = 0.3f + 0.25f * i;
  }
  auto& loading = canvas.AddComponent<game::Loading>();
  loading.Bar = &AddProgressBar(canvas, -560);
  loading.adverts = game::AdsManager::Instance.get();  // the facade of the whole run
}

}  // namespace scenes
