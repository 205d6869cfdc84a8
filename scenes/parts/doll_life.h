#pragma once
#include "game/content/catalogue.h"
#include "game/dressup/doll_life.h"
#include "scenes/doll.h"

namespace scenes {

// Brings a built doll to life: the faces' own parts ("FaceCheeks",
// "FaceEyes", "FaceMouth", hidden until a face shows them) drawn just over
// her blush, eyes and mouth, their pictures made ahead ("FacePictures"), and
// a DollLife on her root that moves her inner parts and swaps her faces.
game::DollLife& AddDollLife(const BuiltDoll& doll, const game::Catalogue& catalogue);
// Every popup and panel on the canvas whose shade darkens the screen covers
// the doll of `life` while it is shown.
void CoverWithShadedPopups(game::DollLife& life, const engine::GameObject& canvas);

}  // namespace scenes
