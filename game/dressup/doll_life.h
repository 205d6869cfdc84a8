#pragma once
// A doll that is alive: she blinks every few seconds, breathes (her head
// rises and falls by a pixel or two), pulls faces and reacts to what the
// child does. Only the doll's inner parts move (the children of her root);
// the root's own transform is the gameplay screen's, which walks and flips
// her. Faces are swaps of what is drawn: the worn eyes and mouth stay worn,
// and nothing saved changes.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "game/content/catalogue.h"
#include "game/dressup/expressions.h"

namespace game {

class DollLife : public engine::Component {
 public:
  enum class Reaction {
    itemOn,      // a smile and a little hop
    lookStored,  // a twirl, once no cover hides her
    win,         // a cheer: laughing, two hops
    loss,        // a brave smile
  };

  // How long a passing face lasts, and the motions.
  static constexpr float kFaceSeconds = 1.2f;
  static constexpr float kVerdictFaceSeconds = 3.0f;
  static constexpr float kHopSeconds = 0.4f;
  static constexpr float kTwirlSeconds = 0.8f;
  static constexpr float kBlinkSeconds = 0.14f;
  static constexpr float kBreathSeconds = 4.0f;

  // Set by the scene (scenes/parts/doll_life.cpp).
  engine::Ref<engine::GameObject> doll;        // her root: only its children move
  engine::Ref<engine::ui::Image> eyes, mouth;  // the worn slots: only their fill changes
  engine::Ref<engine::ui::Image> faceEyes, faceMouth, faceCheeks;  // the faces' own parts
  std::vector<engine::Ref<engine::GameObject>> head;  // what leans and breathes with the head
  // The panels that shade her: while one is shown she holds her breath (the
  // screen under a shade stays as it was drawn) and a twirl waits.
  std::vector<engine::Ref<engine::GameObject>> covers;
  FaceParts parts;
  float frameWidth = 800;  // the doll frame's width, whose middle splits the eyes
  engine::Vec2 neck;       // where the head leans about, in the root's units

  // What the child did; each reaction starts afresh and takes nothing away
  // from the taps (no button waits for it).
  void React(Reaction reaction);
  // A face for `seconds`, then back to the held one. (A reaction's face keeps
  // her head upright; a face shown or held leans it as the face asks.)
  void Show(Expression e, float seconds = kFaceSeconds);
  // A face kept until another is held (a pose for a photo); rest ends it.
  void Hold(Expression e);
  Expression held() const { return held_; }
  // At rest at once, for a photograph: standing still with her eyes open,
  // in the held face, no item's sparkles about her; the motion goes on from
  // the next frame.
  void Rest();

  // The face shown now, and whether she is in the middle of a hop or twirl.
  FaceLook Face() const;
  bool Moving() const;

  // Reads the grown-ups' motion setting (game/state/doll_motion.h).
  void Start() override;
  void Update() override;

 private:
  void Apply();
  float HopHeight() const;
  float TwirlWidth() const;
  float Breath() const;
  float RootScale() const;
  float WholeCanvasUnits(float height) const;
  bool Covered() const;

  bool motion_ = true;
  Expression held_ = Expression::rest;
  Expression passing_ = Expression::rest;
  float passingLeft_ = 0;
  bool passingLeans_ = true;  // whether the passing face leans her head as it would held
  float blinkClock_ = 0;
  int blinkStep_ = 0;
  float breathClock_ = 0;
  float hopClock_ = -1, hopLength_ = 0, hopHeight_ = 0;
  int hopsLeft_ = 0;
  float twirlClock_ = -1;
  bool twirlWaiting_ = false;
  float tilt_ = 0;
};

}  // namespace game
