#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "game/state/game_manager.h"
#include "scenes/kit.h"
#include "scenes/scenes.h"

namespace scenes {
namespace {
// Stands in for the consent gate until it exists: asks nothing and moves on
// to the first loading screen in its first frame.
class ConsentPlaceholder : public engine::Component {
 public:
  void Start() override {
    engine::Log("Consent scene placeholder: no consent is asked; loading build 1");
    engine::Engine::Current().LoadScene(1);
  }
};
}  // namespace

void BuildConsent(engine::GameObject& root) {
  root.AddChild("GameManager").AddComponent<game::GameManager>();
  AddSaveNotice(root);
  engine::GameObject& canvas = AddCanvas(root);
  AddBackground(canvas, "Background", {});
  AddTitle(canvas, "Dress-up", 200);
  canvas.AddComponent<ConsentPlaceholder>();
}

}  // namespace scenes
