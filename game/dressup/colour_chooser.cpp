#include "game/dressup/colour_chooser.h"

#include "game/dressup/dress_up.h"

namespace game {

void ColourChooser::Update() {
  Refresh();
}

void ColourChooser::Refresh() {
  DressUp* d = dressup.get();
  const ItemColourRoles* roles = d ? d->WornRoles(d->selectedItem) : nullptr;
  const bool colours = roles && !roles->main.empty();
  engine::GameObject* p = panel.get();
  if (p && p->activeSelf() && !colours) p->SetActive(false);
  const bool open = p && p->activeSelf();
  const bool accent = colours && !roles->accent.empty();
  if (engine::GameObject* b = openButton.get())
    if (b->activeSelf() != (colours && !open)) b->SetActive(colours && !open);
  if (engine::GameObject* a = accentRows.get())
    if (a->activeSelf() != accent) a->SetActive(accent);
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
