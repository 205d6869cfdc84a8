#include "game/media/take_screenshot.h"

#include <cstdio>
#include <memory>

#include "engine/core/log.h"
#include "engine/platform/platform.h"
#include "engine/storage/preferences.h"
#include "game/state/pref_keys.h"
#include "services/ads_views.h"
#include "services/gallery.h"

namespace game {

using engine::storage::Preferences;

std::string PictureFileName(const std::string& prefix, const std::tm& t) {
  char stamp[96];  // room for any int the fields may hold
  std::snprintf(stamp, sizeof stamp, "%04d-%02d-%02d_%02d-%02d-%02d", t.tm_year + 1900,
                t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec);
  return prefix + stamp + ".png";
}

engine::Routine ObjectActivation(float seconds, engine::Ref<engine::GameObject> object, bool show) {
  co_await engine::Wait(seconds);
  Show(object, show);
}

void TakeScreenshot::TakeAShot() {
  StartCoroutine(CaptureIt());
}

engine::Routine TakeScreenshot::CaptureIt() {
  engine::platform::Picture shot;
  {
    services::ads::AdvertsLeftOut noAdverts;  // the picture is of the game, not of its adverts
    co_await engine::EndOfFrame();            // everything of this frame has been drawn
    if (engine::platform::Platform::Exists())
      shot = engine::platform::Platform::Current().Capture();
    else
      engine::Log("TakeAShot: no screen to capture");
  }
  std::time_t now = wallClock();
  std::tm local{};
  localtime_r(&now, &local);
  const std::string fileName = PictureFileName(ScreenShotName, local);
  Preferences& prefs = Preferences::Shared();
  prefs.SetString(PrefKeys::ImageName, ScreenShotName);
  services::Gallery::Saved saved;
  if (!shot.empty()) saved = services::Gallery::SaveImageToGallery(shot, GameName, fileName);
  const bool kept = saved.file.has_value();
  if (kept) prefs.SetString(PrefKeys::OldPath, saved.file->string());
  co_await engine::EndOfFrame();  // the end of the next frame
  if (engine::GameObject* flash = blink.get()) flash->SetActive(true);
  co_await engine::EndOfFrame();
  if (engine::GameObject* flash = blink.get()) flash->SetActive(false);
  engine::Log(fileName);
  if (!kept && notSavedNotice) {
    // A full disk is no matter of permission: the notice says which it is.
    Show(askText, !saved.noRoom);
    Show(noRoomText, saved.noRoom);
    notSavedNotice->SetActive(true);
    StartCoroutine(ObjectActivation(kNoticeSeconds, notSavedNotice, false));
  }
}

void TakeScreenshot::GetFromGaller() {
  engine::Ref<TakeScreenshot> self(this);
  services::Gallery::GetImageFromGallery(
      [self](std::optional<std::string> path) {
        if (TakeScreenshot* s = self.get()) s->OnPicked(path);
      },
      "", "image/*");
}

void TakeScreenshot::OnPicked(const std::optional<std::string>& path) {
  engine::Log("Image path: " + path.value_or(""));
  if (!path) return;
  auto picture = services::Gallery::LoadImageAtPath(*path, kPickedSize);
  if (!picture) {
    engine::Log("Couldn't load texture from " + *path);
    return;
  }
  engine::ui::Image* image = ScreenImg.get();
  if (!image) return;
  image->sprite = engine::ui::Sprite::FromPicture(
      std::make_shared<engine::platform::Picture>(std::move(*picture)));
  image->gameObject().SetActive(true);
  StartCoroutine(ObjectActivation(1, &image->gameObject(), false));
}

}  // namespace game
