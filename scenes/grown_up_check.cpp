/*
 * Adds two components that outlive a single scene, the usage log and the grown-up check, and
 * builds the check's popup with a message, a question and a row to answer in. The component is
 * handed pointers to these parts, and its Check and Close run from the confirm and close buttons.
 */
#include "game/grownups/grown_up_check.h"

#include "engine/ui/builders.h"
#include "game/grownups/usage_log.h"
#include "scenes/kit.h"
#include "scenes/parts/text_field.h"
#include "scenes/scenes.h"

namespace scenes {

using engine::GameObject;
using engine::Ref;

void AddGrownUpCheck(GameObject& root) {
  // The log is tested on its own and before the early return below, so a scene that finds a check
  // but no log still gets the log.
  if (!game::UsageLog::Instance) root.AddChild("UsageLog").AddComponent<game::UsageLog>();
  if (game::GrownUpCheck::Instance) return;  // the one of an earlier scene serves
  GameObject& holder = root.AddChild("GrownUpCheck");
  auto& check = holder.AddComponent<game::GrownUpCheck>();
  Ref<game::GrownUpCheck> c(&check);
  GameObject& panel =
      AddPopup(holder, "GrownUpCheckPanel", Say("grownup.title"), {900, 980}, "popup");
  check.panel = &panel;
  check.messageTxt =
      &AddLabel(panel, "GrownUpMessageText", {0, 220}, {760, 150}, "", 42, look::kInk, false);
  check.messageTxt->wrap = true;
  check.questionTxt = &AddLabel(panel, "GrownUpQuestionText", {0, 70}, {780, 110}, "", 60);
  // The field and the confirm button are both children of this row, so hiding the row hides them
  // together and leaves the message and the close button.
  GameObject& row = engine::ui::AddRectObject(panel, "AnswerRow", {0, -170}, {760, 320});
  check.answerRow = &row;
  auto& field = AddTextField(row, "GrownUpAnswerField", {0, 80}, {400, 120}, Say("grownup.answer"));
  field.characterLimit = 4;
  check.answerField = &field;
  AddArtButton(
      row, "GrownUpConfirmButton", {0, -80}, {400, 140}, "button_wide_green", Say("common.ok"),
      [c] {
        if (c) c->Check();
      },
      engine::Color::White());
  AddCloseButton(panel, [c] {
    if (c) c->Close();
  });
}

}  // namespace scenes
