/*
 * Builds the hidden notice about saving and gives the component that runs it a pointer to its
 * panel.
 */
#include "game/state/save_notice.h"

#include "engine/ui/builders.h"
#include "scenes/kit.h"
#include "scenes/scenes.h"

namespace scenes {

void AddSaveNotice(engine::GameObject& root) {
  engine::GameObject& holder = root.AddChild("SaveNotice");
  // Low on the screen, above the small banners in the bottom corners.
  engine::GameObject& note =
      engine::ui::AddRectObject(holder, "SaveNoticePanel", {0, -830}, {940, 120});
  engine::Color box = look::kInk;
  box.a = 0.92f;
  engine::ui::AddBox(note, "Box", {0, 0}, {940, 120}, box).acceptsTaps = false;
  AddPicture(note, "Picture", {-405, 0}, 90, "glyph_save");
  AddLabel(note, "SaveNoticeText", {50, 0}, {800, 100}, Say("notice.save"), 46,
           engine::Color::White(), true);
  note.SetActive(false);
  // The component sits on the holder and not on the panel, so hiding the panel leaves the
  // component itself active.
  holder.AddComponent<game::SaveNotice>().panel = &note;
}

}  // namespace scenes
