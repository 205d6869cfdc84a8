#include "game/media/take_screenshot.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "engine/core/log.h"
#include "engine/platform/platform.h"
#include "engine/storage/preferences.h"
#include "engine/ui/rect.h"
#include "game/state/pref_keys.h"
#include "services/ads_views.h"
#include "services/gallery.h"

namespace game {

using engine::storage::Preferences;

std::string PictureFileName(const std::string& prefix, const std::tm& t) {
  char stamp[96];  // room for any int the fields may hold
  // tm_year counts from 1900 and tm_mon from 0, so a year of 126 and a month of 2 print as
  // 2026-03.
  std::snprintf(stamp, sizeof stamp, "%04d-%02d-%02d_%02d-%02d-%02d", t.tm_year + 1900,
                t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec);
  return prefix + stamp + ".png";
}

engine::Routine ObjectActivation(float seconds, engine::Ref<engine::GameObject> object, bool show) {
  co_await engine::Wait(seconds);
  Show(object, show);
}

namespace {

// The part of a capture of the whole canvas under an object's rect.
engine::platform::Picture Cut(const engine::platform::Picture& shot,
                              const engine::GameObject& part) {
  const engine::platform::Quad q = engine::ui::WorldQuad(part);
  float l = q.p[0].x, r = l, b = q.p[0].y, t = b;
  for (const engine::Vec2& p : q.p)
    l = std::min(l, p.x), r = std::max(r, p.x), b = std::min(b, p.y), t = std::max(t, p.y);
  const int x0 = std::clamp(static_cast<int>(l + shot.width / 2.0f), 0, shot.width);
  const int x1 = std::clamp(static_cast<int>(r + shot.width / 2.0f), 0, shot.width);
  const int y0 = std::clamp(static_cast<int>(shot.height / 2.0f - t), 0, shot.height);
  const int y1 = std::clamp(static_cast<int>(shot.height / 2.0f - b), 0, shot.height);
  engine::platform::Picture out;
  if (x1 <= x0 || y1 <= y0) return out;
  out.width = x1 - x0;
  out.height = y1 - y0;
  out.channels = shot.channels;
  for (int y = y0; y < y1; ++y) {
    const uint8_t* row = shot.At(x0, y);
    out.pixels.insert(out.pixels.end(), row, row + static_cast<size_t>(out.width) * shot.channels);
  }
  return out;
}

}  // namespace

void TakeScreenshot::TakeAShot() {
  StartCoroutine(CaptureIt());
}

void TakeScreenshot::TakeAShotOf(engine::Ref<engine::GameObject> part,
                                 engine::Ref<engine::GameObject> saved) {
  StartCoroutine(CaptureIt(std::move(part), std::move(saved)));
}

engine::Routine TakeScreenshot::CaptureIt(engine::Ref<engine::GameObject> part,
                                          engine::Ref<engine::GameObject> savedNotice) {
  engine::platform::Picture shot;
  {
    services::ads::AdvertsLeftOut noAdverts;  // the picture is of the game, not of its adverts
    co_await engine::EndOfFrame();            // everything of this frame has been drawn
    if (engine::platform::Platform::Exists())
      shot = engine::platform::Platform::Current().Capture();
    if (engine::GameObject* only = part.get(); only && !shot.empty()) shot = Cut(shot, *only);
    if (shot.empty()) engine::Log("TakeAShot: no screen to capture");
  }
  std::time_t now = wallClock();
  std::tm local{};
  localtime_r(&now, &local);
  const std::string fileName = PictureFileName(ScreenShotName, local);
  Preferences& prefs = Preferences::Shared();
  prefs.SetString(PrefKeys::ImageName, ScreenShotName);
  // Encoded and written beside the frames; the flash does not wait for it.
  std::shared_ptr<const services::Gallery::SavedPicture> saving;
  if (!shot.empty())
    saving = services::Gallery::SaveImageToGallery(std::move(shot), GameName, fileName);
  // The album lists the folder of the last picture: it names the album as
  // soon as a picture is on its way, so that one the game's close waited for
  // is in the album next time.
  if (saving && !saving->done())
    prefs.SetString(PrefKeys::OldPath,
                    (services::Gallery::AlbumFolder(GameName) / fileName).string());
  co_await engine::EndOfFrame();  // the end of the next frame
  if (engine::GameObject* flash = blink.get()) flash->SetActive(true);
  co_await engine::EndOfFrame();
  if (engine::GameObject* flash = blink.get()) flash->SetActive(false);
  engine::Log(fileName);
  while (saving && !saving->done()) co_await engine::NextFrame();
  const services::Gallery::Saved saved = saving ? saving->saved() : services::Gallery::Saved{};
  const bool kept = saved.file.has_value();
  if (kept) prefs.SetString(PrefKeys::OldPath, saved.file->string());
  if (kept && savedNotice) {
    savedNotice->SetActive(true);
    StartCoroutine(ObjectActivation(kSavedSeconds, savedNotice, false));
  }
  if (!kept && notSavedNotice) {
    // A full disk is no matter of permission: the notice says which it is.
    Show(askText, !saved.noRoom);
    Show(noRoomText, saved.noRoom);
    notSavedNotice->SetActive(true);
    StartCoroutine(ObjectActivation(kNoticeSeconds, notSavedNotice, false));
  }
}

void TakeScreenshot::GetFromGaller() {
  // The callback holds a Ref rather than this, so an answer that arrives after the component is
  // gone is dropped.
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
  if (engine::GameObject* view = pickedView.get()) view->SetActive(true);
}

}  // namespace game
