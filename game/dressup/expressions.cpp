/*
 * Turns an expression into a FaceLook. LookOf starts from the worn face and changes only what the
 * expression needs, and Blinking can then shut the eyes of any look it returns. Missing art is
 * allowed for throughout: an empty part picture leaves the worn part showing.
 */
#include "game/dressup/expressions.h"

#include <algorithm>

namespace game {

using engine::ui::Sprite;

namespace {

// The part of the worn eyes' picture that lies left of the face's middle:
// the doll's right eye.
float RightEyeShare(const Sprite& eyes, float frameWidth) {
  // Without a usable width the division below has no meaning, so the picture is cut in half.
  if (!eyes.placement || eyes.placement->w <= 0) return 0.5f;
  const auto& p = *eyes.placement;
  // In a frame 400 wide, eyes placed at x 120 with width 100 give (200 - 120) / 100 = 0.8; the
  // clamp covers pictures lying wholly to one side of the middle.
  return std::clamp((frameWidth / 2 - p.x) / p.w, 0.0f, 1.0f);
}

bool SmilesAlready(const Sprite& mouth, const FaceParts& parts) {
  const auto& kept = parts.mouthsKeptBySmile;
  return std::find(kept.begin(), kept.end(), mouth.path) != kept.end();
}

// Shows `part` over the worn eyes (or mouth) in place of them; an empty
// part leaves the worn one.
void Swap(float& shown, Sprite& over, const Sprite& part) {
  if (part.empty()) return;
  shown = 0;
  over = part;
}

}  // namespace

FaceLook LookOf(Expression e, const FaceParts& parts, const Sprite& wornEyes,
                const Sprite& wornMouth, float frameWidth) {
  FaceLook look;
  switch (e) {
    case Expression::rest:
      break;
    case Expression::smile:
      if (!SmilesAlready(wornMouth, parts)) Swap(look.mouthShown, look.mouth, parts.mouthSmile);
      look.tilt = 3;
      break;
    case Expression::laugh:
      Swap(look.eyesShown, look.eyes, parts.eyesHappy);
      Swap(look.mouthShown, look.mouth, parts.mouthLaugh);
      // Closed only if the happy eyes were really swapped in; otherwise the worn eyes still show
      // and can blink.
      look.eyesClosed = !parts.eyesHappy.empty();
      break;
    case Expression::wink:
      if (!parts.eyeWink.empty()) {
        // Swap would hide the worn eyes completely, so the wink sets the share itself.
        look.eyesShown = RightEyeShare(wornEyes, frameWidth);
        look.eyes = parts.eyeWink;
      }
      look.tilt = 5;
      break;
    case Expression::surprised:
      Swap(look.mouthShown, look.mouth, parts.mouthSurprised);
      look.tilt = -2;
      break;
    case Expression::shy:
      Swap(look.eyesShown, look.eyes, parts.eyesShy);
      Swap(look.mouthShown, look.mouth, parts.mouthShy);
      look.cheeks = parts.cheeksShy;
      look.eyesClosed = !parts.eyesShy.empty();
      look.tilt = 7;
      break;
    case Expression::sleepy:
      // eyesClosed stays false here, so a blink still replaces the sleepy eyes.
      Swap(look.eyesShown, look.eyes, parts.eyesSleepy);
      look.tilt = 6;
      break;
    case Expression::brave:
      Swap(look.mouthShown, look.mouth, parts.mouthBrave);
      look.tilt = 4;
      break;
  }
  return look;
}

FaceLook Blinking(FaceLook look, const FaceParts& parts) {
  if (look.eyesClosed || parts.eyesClosed.empty()) return look;
  // Hides the eye a wink left showing too; mouth, cheeks and tilt carry over from the given look.
  look.eyesShown = 0;
  look.eyes = parts.eyesClosed;
  look.eyesClosed = true;
  return look;
}

}  // namespace game
