/*
 * Keeps the colour panel in step with the selected category. Refresh runs on each Update and again
 * right after Open and Close, working from the colour roles of the worn item.
 */
#include "game/dressup/colour_chooser.h"

#include <string>

#include "game/content/content.h"
#include "game/dressup/dress_up.h"
#include "game/state/dress_up_selected_item.h"

namespace game {

void ColourChooser::Update() {
  Refresh();
}

void ColourChooser::Refresh() {
  DressUp* d = dressup.get();
  const ItemColourRoles* roles = d ? d->WornRoles(d->selectedItem) : nullptr;
  const bool colours = roles && !roles->main.empty();
  engine::GameObject* p = panel.get();
  // Closing comes before open is read, so the button below sees the new state; an open panel then
  // also implies that d is not null for the tab.
  if (p && p->activeSelf() && !colours) p->SetActive(false);
  const bool open = p && p->activeSelf();
  const bool accent = colours && !roles->accent.empty();
  // Update comes through here each frame, so SetActive is called only on a change.
  if (engine::GameObject* b = openButton.get())
    if (b->activeSelf() != (colours && !open)) b->SetActive(colours && !open);
  if (engine::GameObject* a = accentRows.get())
    if (a->activeSelf() != accent) a->SetActive(accent);
  if (engine::ui::Image* tab = mainPicture.get(); tab && open) {
    const std::string_view name = kCategoryNames[static_cast<size_t>(d->selectedItem)];
    tab->sprite = Content::Get().Ui("category_" + std::string(name));
  }
}

void ColourChooser::Open() {
  if (engine::GameObject* p = panel.get()) p->SetActive(true);
  Refresh();
}

void ColourChooser::Close() {
  if (engine::GameObject* p = panel.get()) p->SetActive(false);
  Refresh();
}

void ColourChooser::Pick(int k, bool accent) {
  if (DressUp* d = dressup.get()) d->Recolour(k, accent);
}

}  // namespace game
