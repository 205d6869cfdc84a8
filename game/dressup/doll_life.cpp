#include "game/dressup/doll_life.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/ui/particle_effect.h"
#include "game/state/doll_motion.h"

namespace game {

using engine::GameObject;
using engine::Vec3;

namespace {

// The gaps between blinks, in turn: a few seconds, never quite regular. (No
// draw from the game's random numbers: the contest's draws stay as seeded.)
constexpr float kBlinkGaps[] = {3.1f, 4.4f, 2.6f, 5.2f, 3.7f};
constexpr int kBlinkGapCount = sizeof(kBlinkGaps) / sizeof(kBlinkGaps[0]);
constexpr float kBreathRise = 2;  // canvas units at the top of a breath
constexpr float kHopHeight = 40;  // the doll's own units: under the tint slider
constexpr float kCheerHeight = 90;
constexpr float kCheerHopSeconds = 0.25f;  // two within the walk to the reward's place
constexpr float kTiltSpeed = 30;           // degrees a second
constexpr float kThinnest = 0.02f;         // a twirl's narrowest width, never a zero scale
constexpr float kPi = 3.14159265358979f;

float SmoothStep(float u) {
  u = std::clamp(u, 0.0f, 1.0f);
  return u * u * (3 - 2 * u);
}

void ShowPart(engine::ui::Image* image, const engine::ui::Sprite& part) {
  if (!image) return;
  if (!(image->sprite == part)) image->sprite = part;
  image->gameObject().SetActive(!part.empty());
}

}  // namespace

void DollLife::Start() {
  motion_ = DollMotionOn();
}

void DollLife::React(Reaction reaction) {
  auto hop = [this](int hops, float seconds, float height) {
    if (!motion_) return;
    hopClock_ = 0;
    hopsLeft_ = hops;
    hopLength_ = seconds;
    hopHeight_ = height;
  };
  switch (reaction) {
    case Reaction::itemOn:
      Show(Expression::smile);
      hop(1, kHopSeconds, kHopHeight);
      break;
    case Reaction::lookStored:
      twirlWaiting_ = true;
      break;
    case Reaction::win:
      Show(Expression::laugh, kVerdictFaceSeconds);
      hop(2, kCheerHopSeconds, kCheerHeight);
      break;
    case Reaction::loss:
      Show(Expression::brave, kVerdictFaceSeconds);
      break;
  }
  // A reaction's face keeps her head upright: a leaning head is drawn
  // turned, which costs milliseconds a frame while she moves.
  passingLeans_ = false;
}

void DollLife::Show(Expression e, float seconds) {
  passing_ = e;
  passingLeft_ = seconds;
  passingLeans_ = true;
}

void DollLife::Hold(Expression e) {
  held_ = e;
  passingLeft_ = 0;
}

void DollLife::Rest() {
  passingLeft_ = 0;
  hopClock_ = twirlClock_ = -1;
  hopsLeft_ = 0;
  blinkClock_ = 0;  // her breath goes on: a pixel of it is no pose
  tilt_ = motion_ ? Face().tilt : 0;
  // Nor the sparkles of an item just put on: the photograph is of her.
  if (engine::GameObject* root = doll.get())
    root->Walk([](engine::GameObject& g) {
      if (auto* sparkles = g.GetComponent<engine::ui::ParticleEffect>()) sparkles->Stop();
    });
  Apply();
}

FaceLook DollLife::Face() const {
  const engine::ui::Image* worn = eyes.get();
  const engine::ui::Image* lips = mouth.get();
  FaceLook look =
      LookOf(passingLeft_ > 0 ? passing_ : held_, parts, worn ? worn->sprite : engine::ui::Sprite(),
             lips ? lips->sprite : engine::ui::Sprite(), frameWidth);
  return blinkClock_ >= kBlinkGaps[blinkStep_] ? Blinking(look, parts) : look;
}

bool DollLife::Moving() const {
  return hopClock_ >= 0 || twirlClock_ >= 0;
}

void DollLife::Update() {
  const float dt = engine::Engine::Current().clock().deltaTime;
  if (passingLeft_ > 0) passingLeft_ -= dt;
  blinkClock_ += dt;
  if (blinkClock_ >= kBlinkGaps[blinkStep_] + kBlinkSeconds) {
    blinkClock_ = 0;
    blinkStep_ = (blinkStep_ + 1) % kBlinkGapCount;
  }
  breathClock_ = std::fmod(breathClock_ + dt, kBreathSeconds);
  if (hopClock_ >= 0 && (hopClock_ += dt) >= hopLength_) hopClock_ = --hopsLeft_ > 0 ? 0 : -1;
  if (twirlClock_ >= 0 && (twirlClock_ += dt) >= kTwirlSeconds) twirlClock_ = -1;
  if (twirlWaiting_ && !Covered()) {
    twirlWaiting_ = false;
    if (motion_) twirlClock_ = 0;
    Show(Expression::smile, kTwirlSeconds + kFaceSeconds / 2);
    passingLeans_ = false;
  }
  const bool leans = motion_ && twirlClock_ < 0 && (passingLeft_ <= 0 || passingLeans_);
  const float target = leans ? Face().tilt : 0;
  const float step = kTiltSpeed * dt;
  tilt_ = std::clamp(target, tilt_ - step, tilt_ + step);
  Apply();
}

float DollLife::HopHeight() const {
  if (hopClock_ < 0 || hopLength_ <= 0) return 0;
  const float u = hopClock_ / hopLength_;
  return WholeCanvasUnits(hopHeight_ * 4 * u * (1 - u));
}

float DollLife::TwirlWidth() const {
  if (twirlClock_ < 0) return 1;
  const float width = std::cos(2 * kPi * SmoothStep(twirlClock_ / kTwirlSeconds));
  return std::abs(width) < kThinnest ? std::copysign(kThinnest, width) : width;
}

// The rise of a breath, so that a frame changes only when she has risen or
// sunk by a whole canvas unit: a few times a breath, not every frame.
float DollLife::Breath() const {
  const float scale = RootScale();
  if (!motion_ || Covered() || scale <= 0) return 0;
  const float rise = kBreathRise * (1 - std::cos(2 * kPi * breathClock_ / kBreathSeconds)) / 2;
  return WholeCanvasUnits(rise / scale);
}

float DollLife::RootScale() const {
  const GameObject* root = doll.get();
  return root ? std::abs(root->localScale.y) : 0;
}

// A height in the root's units moved to the nearest whole canvas unit: her
// pictures then land on whole pixels and keep their drawn sizes (and their
// rasters) as she moves.
float DollLife::WholeCanvasUnits(float height) const {
  const float scale = RootScale();
  return scale > 0 ? std::round(height * scale) / scale : 0;
}

bool DollLife::Covered() const {
  return std::any_of(covers.begin(), covers.end(), [](const engine::Ref<GameObject>& c) {
    const GameObject* cover = c.get();
    return cover && cover->activeInHierarchy();
  });
}

void DollLife::Apply() {
  GameObject* root = doll.get();
  if (!root) return;
  const float hop = HopHeight(), width = TwirlWidth(), rise = Breath();
  for (size_t i = 0; i < root->childCount(); ++i) {
    GameObject& part = *root->child(i);
    part.localPosition = {0, hop, 0};
    part.localScale.x = width;
    part.localEulerAngles = {};
  }
  // The head turns about the neck: the neck's point stays where it is.
  const float c = std::cos(tilt_ * engine::kDegToRad), s = std::sin(tilt_ * engine::kDegToRad);
  const Vec3 lean{neck.x - (c * neck.x - s * neck.y), neck.y - (s * neck.x + c * neck.y) + rise, 0};
  for (const auto& ref : head)
    if (GameObject* part = ref.get(); part && part->parent() == root) {
      part->localPosition = part->localPosition + lean;
      part->localEulerAngles.z = tilt_;
    }

  const FaceLook look = Face();
  if (engine::ui::Image* worn = eyes.get()) worn->fillAmount = look.eyesShown;
  if (engine::ui::Image* lips = mouth.get()) lips->fillAmount = look.mouthShown;
  ShowPart(faceEyes.get(), look.eyes);
  ShowPart(faceMouth.get(), look.mouth);
  ShowPart(faceCheeks.get(), look.cheeks);
}

}  // namespace game
