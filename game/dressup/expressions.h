#pragma once
// The doll's expressions: face-part swaps over the worn eyes and mouth. An
// expression changes only the parts that make it and keeps the worn ones
// where it can (a wink shuts one eye and keeps the other as worn; a smile
// keeps a worn mouth that smiles already); it never changes what is worn or
// saved.
#include <array>

#include "engine/ui/sprite.h"
#include "game/content/catalogue.h"

namespace game {

enum class Expression { rest, smile, laugh, wink, surprised, shy, sleepy, brave };

// The expressions a child picks from, in the order of their buttons.
inline constexpr std::array<Expression, 6> kChosenExpressions = {
    Expression::smile,     Expression::laugh, Expression::wink,
    Expression::surprised, Expression::shy,   Expression::sleepy};

// What a face shows. The worn eyes and mouth are drawn cut to their `Shown`
// part (1 whole, 0 hidden, in between the left part of the picture); the
// expression's own parts go over them; the head leans by `tilt` degrees
// (positive: anticlockwise as the viewer sees her).
struct FaceLook {
  float eyesShown = 1, mouthShown = 1;
  engine::ui::Sprite eyes, mouth, cheeks;
  float tilt = 0;
  bool eyesClosed = false;  // a blink has nothing to shut
};

// The face of an expression over the worn eyes and mouth pictures.
FaceLook LookOf(Expression e, const FaceParts& parts, const engine::ui::Sprite& wornEyes,
                const engine::ui::Sprite& wornMouth, float frameWidth);
// The same face with both eyes shut (a blink), unless they are shut already.
FaceLook Blinking(FaceLook look, const FaceParts& parts);

}  // namespace game
