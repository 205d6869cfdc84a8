#include "game/state/splash.h"

#include "engine/ui/builders.h"
#include "game/content/content.h"
#include "scenes/advert_facade.h"
#include "scenes/doll.h"
#include "scenes/kit.h"
#include "scenes/scenes.h"

namespace scenes {

namespace ui = engine::ui;

namespace {
// The doll stands on the stage: her soles on the middle of its top. She has
// the main menu's size, so that the menu finds her pictures drawn already.
constexpr engine::Vec2 kStageAt{0, -530};
constexpr engine::Vec2 kDollAt{0, kStageAt.y + 10 + game::kSolesBelowCentre* kMenuDollScale};
}  // namespace

void BuildSplash(engine::GameObject& root) {
  engine::GameObject& canvas = AddCanvas(root);
  AddBackdrop(canvas, "Background", Art("splash_back"));
  AddLogo(canvas, 600);
  ui::AddImage(canvas, "Stage", kStageAt, {760, 220}, Art("splash_stage")).acceptsTaps = false;
  BuildDoll(canvas, "Doll", game::Content::Get().catalogue(), kDollAt, kMenuDollScale, true);
  canvas.AddComponent<game::splash>().Bar = &AddProgressBar(canvas, -720);
  AddAdvertFacade(root);
  AddGrownUpCheck(root);
}

}  // namespace scenes
