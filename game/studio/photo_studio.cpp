/*
 * Runs a photo screen where a dressed doll is posed and given a face, set before a backdrop,
 * decorated with stickers and a frame, and photographed. Opening it reads the look once and builds
 * the chosen pose at once, the others over later frames. The choices are kept as indices, which
 * later dolls and the rows of buttons follow. One sticker at a time may be chosen, and the tools
 * for size, turning, moving and removal act on that one. Taking a photo clears the choice and
 * hides the controls first, then brings the controls back after a delay.
 */
#include "game/studio/photo_studio.h"

#include <algorithm>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/graphics.h"
#include "engine/platform/host.h"
#include "engine/platform/platform.h"
#include "engine/storage/preferences.h"
#include "engine/ui/builders.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/rect.h"
#include "game/dressup/doll_life.h"
#include "game/state/pref_keys.h"
#include "game/studio/studio_sticker.h"

namespace game {

using engine::GameObject;
using engine::Vec2;
namespace ui = engine::ui;

namespace {

constexpr float kStickerSide = 200;  // a sticker's first size, in canvas units

bool Inside(const GameObject& object, Vec2 p) {
  return object.activeInHierarchy() && ui::Contains(object, p);
}

}  // namespace

// A chosen of -1 matches no button and so clears the whole row, as when no face is picked. Buttons
// that are gone or have no "Selected" child are passed over.
void MarkChosen(const std::vector<engine::Ref<GameObject>>& buttons, int chosen) {
  for (size_t k = 0; k < buttons.size(); ++k)
    if (GameObject* button = buttons[k].get())
      if (GameObject* mark = button->Find("Selected"))
        mark->SetActive(static_cast<int>(k) == chosen);
}

namespace {

// The panel is held as a Ref and tested after the wait, since it may be gone by then.
engine::Routine PrepareLater(float seconds, engine::Ref<GameObject> panel) {
  co_await engine::WaitRealtime(seconds);
  if (panel && engine::platform::Platform::Exists())
    ui::PreparePictures(*panel, engine::platform::Platform::Current().graphics(), true);
}

}  // namespace

void PhotoStudio::Start() {
  StartCoroutine(PrepareLater(kPrepareAfterSeconds, panel));
}

void PhotoStudio::Open() {
  GameObject* stand = dollStand.get();
  if (!stand || !buildDoll || !look) return;
  for (const auto& doll : dolls_)
    if (GameObject* d = doll.get()) {
      d->SetActive(false);  // gone at the end of the frame
      engine::Engine::Current().Destroy(*d);
    }
  dolls_.clear();
  look_ = look();
  // An empty slot means "not built yet" to BuildDoll and BuildOtherPoses, so the list must have
  // its full size before either runs.
  dolls_.assign(poseCount, {});
  BuildDoll(static_cast<size_t>(pose_));
  // backdrop_ is -1 until a backdrop has been shown, so the room sets it on the first visit and
  // later visits keep the child's choice.
  if (backdrop_ < 0) ChooseBackdrop(look_.bgTrue ? look_.bgIndex : 0);
  ShowPose();
  ShowFace();
  Choose(nullptr);
  if (GameObject* p = panel.get()) p->SetActive(true);
  StartCoroutine(BuildOtherPoses());
}

// Does nothing for a pose already built, so ChoosePose and BuildOtherPoses can both ask for the
// same one. The new doll takes the current face and is shown only if its pose is the chosen one.
void PhotoStudio::BuildDoll(size_t pose) {
  GameObject* stand = dollStand.get();
  if (!stand || pose >= dolls_.size() || dolls_[pose]) return;
  GameObject* doll = buildDoll(*stand, pose, look_);
  dolls_[pose] = doll;
  const Expression e =
      face_ < 0 ? Expression::rest : kChosenExpressions[static_cast<size_t>(face_)];
  if (auto* life = doll ? doll->GetComponent<DollLife>() : nullptr) life->Hold(e);
  if (doll) doll->SetActive(static_cast<int>(pose) == pose_);
}

engine::Routine PhotoStudio::BuildOtherPoses() {
  // One doll a frame, each made ready beside the frames, so that a pose
  // shows at once when it is chosen and no frame builds them all.
  for (size_t p = 0; p < dolls_.size(); ++p) {
    co_await engine::NextFrame();
    if (dolls_[p]) continue;
    BuildDoll(p);
    if (GameObject* d = dolls_[p].get(); d && engine::platform::Platform::Exists())
      ui::PreparePictures(*d, engine::platform::Platform::Current().graphics(), true);
  }
}

void PhotoStudio::Close() {
  Choose(nullptr);
  if (GameObject* p = panel.get()) p->SetActive(false);
}

void PhotoStudio::ShowPose() {
  for (size_t p = 0; p < dolls_.size(); ++p)
    if (GameObject* d = dolls_[p].get()) d->SetActive(static_cast<int>(p) == pose_);
  MarkChosen(poseButtons, pose_);
}

void PhotoStudio::ChoosePose(int pose) {
  if (pose < 0 || static_cast<size_t>(pose) >= poseCount) return;
  pose_ = pose;
  BuildDoll(static_cast<size_t>(pose));  // when chosen before its turn came
  ShowPose();
}

void PhotoStudio::ChooseFace(int i) {
  if (i < 0 || static_cast<size_t>(i) >= kChosenExpressions.size()) return;
  // Tapping face 2 while face_ is 2 gives -1, and ShowFace then holds the rest expression.
  face_ = i == face_ ? -1 : i;
  ShowFace();
}

void PhotoStudio::ShowFace() {
  const Expression e =
      face_ < 0 ? Expression::rest : kChosenExpressions[static_cast<size_t>(face_)];
  // Hidden dolls get the face too, so that it stays the same when the pose changes; dolls built
  // later take it from face_ in BuildDoll.
  for (const auto& doll : dolls_)
    if (GameObject* d = doll.get())
      if (auto* life = d->GetComponent<DollLife>()) life->Hold(e);
  MarkChosen(faceButtons, face_);
}

void PhotoStudio::ChooseBackdrop(int i) {
  ui::Image* image = backdrop.get();
  if (!image || i < 0 || static_cast<size_t>(i) >= backdrops.size()) return;
  backdrop_ = i;
  image->sprite = backdrops[static_cast<size_t>(i)];
  MarkChosen(backdropButtons, i);
}

void PhotoStudio::ChooseFrame(int i) {
  GameObject* shown = frame.get();
  if (!shown || i < 0 || static_cast<size_t>(i) >= frames.size()) return;
  frame_ = i;
  const auto& strips = frames[static_cast<size_t>(i)];
  for (size_t k = 0; k < strips.size(); ++k)
    if (ui::Image* strip = frameStrips[k].get()) strip->sprite = strips[k];
  // An empty top strip marks the choice without a frame, and hides the whole frame object.
  shown->SetActive(!strips[0].empty());
  MarkChosen(frameButtons, i);
}

StudioSticker* PhotoStudio::chosen() const {
  return chosen_.get();
}

// Counts the layer's children, so whatever is put in the layer counts toward kMaxStickers; the
// rings do not, being children of their stickers.
size_t PhotoStudio::stickerCount() const {
  GameObject* layer = stickerLayer.get();
  return layer ? layer->childCount() : 0;
}

void PhotoStudio::AddSticker(int i) {
  GameObject* layer = stickerLayer.get();
  if (!layer || i < 0 || static_cast<size_t>(i) >= stickers.size()) return;
  if (stickerCount() >= kMaxStickers) {
    if (GameObject* notice = fullNotice.get()) {
      notice->SetActive(true);
      StartCoroutine(ObjectActivation(TakeScreenshot::kNoticeSeconds, notice, false));
    }
    return;
  }
  ui::Image& image = ui::AddImage(*layer, "Sticker" + std::to_string(layer->childCount()), {0, 0},
                                  {kStickerSide, kStickerSide}, stickers[static_cast<size_t>(i)]);
  image.preserveAspect = true;
  GameObject& object = image.gameObject();
  auto& sticker = object.AddComponent<StudioSticker>();
  sticker.studio = this;
  sticker.sticker = i;
  ui::Image& ring =
      ui::AddImage(object, "Ring", {0, 0}, {kStickerSide + 24, kStickerSide + 24}, ringArt);
  ring.acceptsTaps = false;
  sticker.ring = &ring.gameObject();
  // Each new sticker starts a little off the last, so that none hides another.
  const float step = static_cast<float>(layer->childCount() % 6) * 24;
  // The count already includes the new sticker: the first lands at -36, the second at -12, the
  // fifth at 60, the sixth at -60, and then the places repeat.
  object.localPosition = {step - 60, step - 60, 0};
  Choose(&sticker);
}

void PhotoStudio::Choose(StudioSticker* sticker) {
  // The old ring goes off before the new one comes on, so choosing the same sticker again leaves
  // its ring shown.
  if (StudioSticker* old = chosen_.get())
    if (GameObject* ring = old->ring.get()) ring->SetActive(false);
  chosen_ = sticker;
  if (sticker)
    if (GameObject* ring = sticker->ring.get()) ring->SetActive(true);
  if (GameObject* tools = stickerTools.get()) tools->SetActive(sticker != nullptr);
}

void PhotoStudio::Grow(int steps) {
  StudioSticker* s = chosen_.get();
  if (!s) return;
  float scale = s->scale;
  for (int k = 0; k < std::abs(steps); ++k) scale *= steps > 0 ? kGrowStep : 1 / kGrowStep;
  // From 1, four steps up would give about 2.44 and are held at 2.4; three steps down would give
  // 0.512 and are held at 0.6. The next step starts from the held value.
  s->scale = std::clamp(scale, kSmallest, kLargest);
  s->gameObject().localScale = {s->scale, s->scale, 1};
}

void PhotoStudio::Turn() {
  if (StudioSticker* s = chosen_.get()) {
    float& angle = s->gameObject().localEulerAngles.z;
    // fmod keeps the sign, so from 0 the angle runs down to -330 and the twelfth tap brings it
    // back to zero.
    angle = std::fmod(angle + kTurnDegrees, 360.0f);
  }
}

void PhotoStudio::Nudge(Vec2 by) {
  if (StudioSticker* s = chosen_.get()) MoveBy(*s, by);
}

void PhotoStudio::MoveBy(StudioSticker& sticker, Vec2 by) {
  engine::Vec3& at = sticker.gameObject().localPosition;
  const Vec2 half = engine::platform::kCanvasSize * 0.5f;
  // The limit is on the sticker's middle, so its edges may reach past the canvas.
  at.x = std::clamp(at.x + by.x, -half.x, half.x);
  at.y = std::clamp(at.y + by.y, -half.y, half.y);
}

void PhotoStudio::ChooseNext() {
  GameObject* layer = stickerLayer.get();
  if (!layer || layer->childCount() == 0) return;
  // Starts with the first sticker when none is chosen, and goes round after the last: of three, k
  // = 2 leads to (2 + 1) % 3 = 0.
  size_t next = 0;
  if (StudioSticker* s = chosen_.get())
    for (size_t k = 0; k < layer->childCount(); ++k)
      if (layer->child(k) == &s->gameObject()) next = (k + 1) % layer->childCount();
  Choose(layer->child(next)->GetComponent<StudioSticker>());
}

void PhotoStudio::RemoveChosen() {
  if (StudioSticker* s = chosen_.get()) Remove(*s);
}

void PhotoStudio::Remove(StudioSticker& sticker) {
  if (chosen_.get() == &sticker) Choose(nullptr);
  // Out of the layer at once, so that the count and the next choice skip it.
  GameObject& object = sticker.gameObject();
  // Destroy takes effect at the end of the frame, so without this move a sticker added in the same
  // frame could still be refused at the limit.
  if (GameObject* p = panel.get()) object.SetParent(*p);
  object.SetActive(false);
  engine::Engine::Current().Destroy(object);
}

// The point let go decides whether the sticker comes off. OnDrag has already moved it without
// limits, so the move by zero at the end is there for its clamping.
void PhotoStudio::Dropped(StudioSticker& sticker, Vec2 at) {
  const Vec2 half = engine::platform::kCanvasSize * 0.5f;
  const bool offCanvas = std::abs(at.x) > half.x || std::abs(at.y) > half.y;
  GameObject* tray = shelf.get();
  if (offCanvas || (tray && Inside(*tray, at))) {
    Remove(sticker);
    return;
  }
  MoveBy(sticker, {0, 0});  // keeps its middle on the canvas
}

void PhotoStudio::TakePhoto() {
  TakeScreenshot* c = camera.get();
  GameObject* buttons = controls.get();
  if (!c || !buttons) return;
  // Clears the choice so that the ring is not in the picture; the buttons must be hidden before
  // the shot for the same reason.
  Choose(nullptr);
  buttons->SetActive(false);
  // She stands still for it, eyes open, in the face chosen.
  if (static_cast<size_t>(pose_) < dolls_.size())
    if (GameObject* d = dolls_[static_cast<size_t>(pose_)].get())
      if (auto* life = d->GetComponent<DollLife>()) life->Rest();
  auto& prefs = engine::storage::Preferences::Shared();
  // Read before the shot, so that the delayed step can tell a newly kept photo from an earlier
  // one.
  const std::string lastKept = prefs.GetString(PrefKeys::OldPath, "");
  Show(saveToDevice, false);
  c->TakeAShot();
  engine::Ref<GameObject> back(buttons);
  engine::Ref<GameObject> save = saveToDevice;
  Invoke(
      [back, save, lastKept] {
        if (back) back->SetActive(true);
        // A photo kept gives the browser's player a way to keep it outside the game.
        const std::string kept =
            engine::storage::Preferences::Shared().GetString(PrefKeys::OldPath, "");
        // If the stored path is empty or unchanged by now, no new photo counts as kept and the
        // button stays hidden.
        Show(save, engine::platform::InBrowser() && !kept.empty() && kept != lastKept);
      },
      kControlsHideSeconds);
}

void PhotoStudio::SaveToDevice() {
  const std::string kept = engine::storage::Preferences::Shared().GetString(PrefKeys::OldPath, "");
  if (kept.empty()) return;
  // The download is named by the part after the last slash, as "a/b.png" gives "b.png"; a path
  // without a slash is used whole.
  const size_t slash = kept.find_last_of('/');
  if (!engine::platform::OfferDownload(kept,
                                       slash == std::string::npos ? kept : kept.substr(slash + 1)))
    engine::Log("SaveToDevice: the browser took no download of " + kept);
}

}  // namespace game
