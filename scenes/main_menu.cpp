#include "engine/ui/builders.h"
#include "game/content/content.h"
#include "game/state/loading.h"
#include "scenes/doll.h"
#include "scenes/kit.h"
#include "scenes/scenes.h"

namespace scenes {

void BuildMainMenu(engine::GameObject& root) {
  engine::GameObject& canvas = AddCanvas(root);
  AddTitle(canvas, "Dress-up", 760);
  BuildDoll(canvas, "Doll", game::Content::Get().catalogue(), {0, 60}, 0.5f, true);
  engine::ui::Button& play =
      engine::ui::AddButton(canvas, "ContestModeButton", {0, -700}, {620, 160}, palette::kButton, "Contest");
  play.AddListener([] { game::Loading::LoadingScene("GamePlay"); });
}

}  // namespace scenes
