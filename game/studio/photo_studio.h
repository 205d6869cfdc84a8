#pragma once
#include <array>
#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "game/media/take_screenshot.h"
#include "game/state/character_elements.h"

namespace game {

class StudioSticker;

// The photo studio of design mode: the look being dressed, in an arm pose
// the child chooses, before a backdrop, with stickers placed, made bigger or
// smaller and turned, and a frame; its photograph is the doll, the backdrop,
// the stickers and the frame alone, kept in the album as any photograph is.
class PhotoStudio : public engine::Component {
 public:
  static constexpr int kMaxStickers = 30;
  static constexpr float kGrowStep = 1.25f;  // each tap of bigger or smaller
  static constexpr float kSmallest = 0.6f, kLargest = 2.4f;
  static constexpr float kTurnDegrees = -30;  // each tap of turn: clockwise
  static constexpr float kNudge = 40;         // each tap of a move button, in canvas units
  // The studio's buttons step out of the picture until the flash is over.
  static constexpr float kControlsHideSeconds = 0.4f;

  // Set by the scene.
  engine::Ref<engine::GameObject> panel;      // the studio, over the gameplay screen
  engine::Ref<engine::GameObject> controls;   // every button: hidden while the photo is taken
  engine::Ref<engine::GameObject> dollStand;  // the look's doll, one in each pose
  engine::Ref<engine::ui::Image> backdrop;
  // The frame is drawn as four strips round the canvas (its clear middle is
  // never blended): top, bottom, left, right, under `frame`.
  engine::Ref<engine::GameObject> frame;
  std::array<engine::Ref<engine::ui::Image>, 4> frameStrips;
  engine::Ref<engine::GameObject> stickerLayer;  // the stickers placed
  engine::Ref<engine::GameObject> stickerTools;  // shown while a sticker is chosen
  engine::Ref<engine::GameObject> shelf;         // a sticker dropped on it comes off
  engine::Ref<engine::GameObject> fullNotice;    // says why no more stickers go on
  engine::Ref<TakeScreenshot> camera;
  // In the browser, shown once a photo is kept: hands it to the browser.
  engine::Ref<engine::GameObject> saveToDevice;
  std::vector<engine::ui::Sprite> backdrops, stickers;
  std::vector<std::array<engine::ui::Sprite, 4>> frames;  // by strip; frames[0]: none
  engine::ui::Sprite ringArt;                             // round the chosen sticker
  // The buttons of each choice, each with a "Selected" child shown on the one chosen.
  std::vector<engine::Ref<engine::GameObject>> poseButtons, faceButtons, backdropButtons,
      frameButtons;
  // Builds the look's doll in arm pose `pose` under `parent` (hidden) and
  // returns it: the scene's doll builder.
  std::function<engine::GameObject*(engine::GameObject& parent, size_t pose,
                                    const CharacterElements& look)>
      buildDoll;
  size_t poseCount = 1;
  // The room the look was dressed in, as the backdrop shown first (an index
  // of `backdrops`), and the look; read when the studio opens.
  std::function<CharacterElements()> look;

  // Opens the studio on the look as it is now: its doll in every pose (the
  // chosen one shown, the others made ready beside the frames), its room as
  // the backdrop the first time. The stickers and the frame stay from the
  // last visit.
  void Open();
  // A while after the screen opens, the studio's pictures are made beside
  // the frames, so that its first frame finds them (its panel sits where the
  // loading screen does not look, to leave the screen's own first frame be).
  void Start() override;
  static constexpr float kPrepareAfterSeconds = 1.5f;
  void Close();
  void ChoosePose(int pose);
  // The face of kChosenExpressions[i] on the doll in every pose; the face
  // chosen already, tapped again, goes back to her own.
  void ChooseFace(int i);
  void ChooseBackdrop(int i);
  void ChooseFrame(int i);
  // Puts sticker i in the middle of the photo, chosen, unless the photo has
  // kMaxStickers already (the notice says so).
  void AddSticker(int i);
  void Choose(StudioSticker* sticker);
  void Grow(int steps);
  void Turn();
  void Nudge(engine::Vec2 by);
  // Chooses the sticker after the chosen one (keyboard and gamepad).
  void ChooseNext();
  void RemoveChosen();
  // A sticker let go at a canvas point: over the shelf or off the canvas it
  // comes off; elsewhere it stays, kept on the canvas.
  void Dropped(StudioSticker& sticker, engine::Vec2 at);
  void TakePhoto();
  // The last photo kept, as a download of the browser.
  void SaveToDevice();

  int pose() const { return pose_; }
  int face() const { return face_; }  // -1: her own
  int backdropShown() const { return backdrop_; }
  int frameShown() const { return frame_; }
  StudioSticker* chosen() const;
  size_t stickerCount() const;

 private:
  void Remove(StudioSticker& sticker);
  void MoveBy(StudioSticker& sticker, engine::Vec2 by);
  void ShowPose();
  void ShowFace();
  void BuildDoll(size_t pose);
  engine::Routine BuildOtherPoses();
  CharacterElements look_;
  int pose_ = 0, face_ = -1, backdrop_ = -1, frame_ = 0;
  std::vector<engine::Ref<engine::GameObject>> dolls_;
  engine::Ref<StudioSticker> chosen_;
};

// Shows the "Selected" child of the chosen button of a row and hides the others'.
void MarkChosen(const std::vector<engine::Ref<engine::GameObject>>& buttons, int chosen);

}  // namespace game
