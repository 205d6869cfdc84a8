#include "scenes/parts/doll_life.h"

#include <string_view>

#include "engine/ui/builders.h"
#include "engine/ui/prepared_pictures.h"
#include "engine/ui/rect.h"

namespace scenes {

using engine::GameObject;
namespace ui = engine::ui;

namespace {

// What leans and breathes with the head: the head itself, the face and what
// sits on it, and the hair.
constexpr std::string_view kHeadParts[] = {"head",  "blushon",   "FaceCheeks", "eyes", "FaceEyes",
                                           "mouth", "FaceMouth", "glasses",    "hair", "hairband"};

// A hidden face part over the whole doll frame, drawn just after the slot `over`.
ui::Image& AddFacePart(GameObject& root, const char* name, std::string_view over,
                       engine::Vec2 frame) {
  ui::Image& part = ui::AddImage(root, name, {0, 0}, frame, {});
  part.acceptsTaps = false;
  GameObject& object = part.gameObject();
  if (const GameObject* slot = root.Find(over)) object.SetSiblingIndex(slot->siblingIndex() + 1);
  object.SetActive(false);
  return part;
}

}  // namespace

game::DollLife& AddDollLife(const BuiltDoll& doll, const game::Catalogue& c) {
  GameObject& root = *doll.root;
  auto& life = root.AddComponent<game::DollLife>();
  life.doll = &root;
  life.eyes = doll.slots.eyes;
  life.mouth = doll.slots.mouth;
  life.faceCheeks = &AddFacePart(root, "FaceCheeks", "blushon", c.dollSize);
  life.faceEyes = &AddFacePart(root, "FaceEyes", "eyes", c.dollSize);
  life.faceMouth = &AddFacePart(root, "FaceMouth", "mouth", c.dollSize);
  for (std::string_view name : kHeadParts)
    if (GameObject* part = root.Find(name)) life.head.emplace_back(part);
  life.parts = c.faces;
  // The faces' pictures are made ahead, at the size she shows them, so that a
  // first blink or smile finds them ready (no frame without eyes or mouth).
  GameObject& ahead = ui::AddRectObject(root, "FacePictures", {0, 0}, c.dollSize);
  ahead.SetSiblingIndex(0);
  auto& pictures = ahead.AddComponent<ui::PreparedPictures>();
  pictures.preserveAspect = false;
  pictures.pictures = c.faces.Pictures();
  life.frameWidth = c.dollSize.x;
  // The pivot from the frame (y down from its top-left) to the root's units.
  life.neck = {c.faces.headPivot.x - c.dollSize.x / 2, c.dollSize.y / 2 - c.faces.headPivot.y};
  return life;
}

void CoverWithShadedPopups(game::DollLife& life, const GameObject& canvas) {
  for (size_t i = 0; i < canvas.childCount(); ++i) {
    GameObject& popup = *canvas.child(i);
    const GameObject* shade = popup.Find("Shade");
    const auto* image = shade ? shade->GetComponent<ui::Image>() : nullptr;
    if (image && image->color.a > 0) life.covers.emplace_back(&popup);
  }
}

}  // namespace scenes
