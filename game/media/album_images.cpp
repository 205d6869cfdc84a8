/*
 * Shows the saved pictures either as a grid of thumbnails or one at a time, as isOneByOne says.
 * Show lists the folder again, and pictures are then decoded by loads that Update polls each
 * frame, with a plain colour standing in until they are done. In the grid, listed_, thumbnails_
 * and loads_ share one index and must stay in step. Decoded thumbnails live in cache_, and those
 * far from view give up their sprite and take it from there again.
 */
#include "game/media/album_images.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/storage/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "game/state/pref_keys.h"
#include "services/gallery.h"

namespace game {

namespace {
// A failed decode becomes an empty sprite, which the callers below read as failure.
engine::ui::Sprite SpriteOf(std::optional<engine::platform::Picture> picture) {
  if (!picture) return {};
  return engine::ui::Sprite::FromPicture(
      std::make_shared<engine::platform::Picture>(std::move(*picture)));
}

// Decodes a picture at the size the image shows it: its rect on the canvas.
std::shared_ptr<engine::platform::PictureLoad> LoadFor(const engine::ui::Image& image,
                                                       const std::string& file) {
  const auto* rect = image.gameObject().GetComponent<engine::ui::Rect>();
  const engine::Vec2 box = rect ? rect->size : engine::Vec2{};
  return services::Gallery::LoadImageBesideFrame(file, static_cast<int>(std::lround(box.x)),
                                                 static_cast<int>(std::lround(box.y)));
}

void ShowStandIn(engine::ui::Image& image, engine::Color standIn) {
  image.sprite = {};
  image.colorBox = true;
  image.color = standIn;
}

// The colour must go back to white, since ShowStandIn may have left its own on the image.
void ShowPicture(engine::ui::Image& image, engine::ui::Sprite sprite) {
  image.sprite = std::move(sprite);
  image.colorBox = false;
  image.color = engine::Color::White();
}
}  // namespace

void AlbumImages::OnEnable() {
  Show();
}

void AlbumImages::Show() {
  // Noted before the folder is listed, so a picture saved during the listing still makes Update
  // list again.
  listedAtSave_ = services::Gallery::PicturesSaved();
  if (isOneByOne)
    GetPictureAndShowItOnebyOne(a);
  else
    GetPictureAndShowIt();
}

void AlbumImages::FindPictures() {
  const std::string path = engine::storage::Preferences::Shared().GetString(PrefKeys::OldPath);
  engine::Log(path);
  files.clear();
  // The stored path names a file; the album is the folder around it.
  if (!path.empty())
    for (const auto& file :
         services::Gallery::ListPictures(std::filesystem::path(path).parent_path()))
      files.push_back(file.string());
  const int count = static_cast<int>(files.size());
  // The list may have shrunk since the index was set: index 5 with three files left becomes 2.
  // Zero files need their own case, as clamp may not be given an upper bound below the lower one.
  a = count == 0 ? 0 : std::clamp(a, 0, count - 1);
  if (engine::GameObject* notice = emptyNotice.get()) notice->SetActive(count == 0);
  for (const auto& pager : pagers)
    if (engine::ui::Button* b = pager.get()) b->SetEnabled(count > 1);
}

void AlbumImages::Next() {
  ++a;
  if (a >= static_cast<int>(files.size())) a = 0;
  GetPictureAndShowItOnebyOne(a);
}

void AlbumImages::previous() {
  --a;
  engine::Log(std::to_string(a));
  if (a < 0) {
    // With no files this gives -1, which FindPictures turns into 0 before it is used.
    a = static_cast<int>(files.size()) - 1;
    engine::Log(std::to_string(a));
  }
  GetPictureAndShowItOnebyOne(a);
}

void AlbumImages::GetPictureAndShowIt() {
  FindPictures();
  if (files.empty()) {
    engine::Log("Length is 0");
    return;
  }
  engine::GameObject* parent = Parent.get();
  if (!parent || !ImgCreatePrefeb) return;
  for (size_t i = 0; i < parent->childCount(); ++i)
    engine::Engine::Current().Destroy(*parent->child(i));
  thumbnails_.clear();
  // A separate copy, because FindPictures rebuilds `files`, while the thumbnails must keep the
  // names they were made for.
  listed_ = files;
  loads_.assign(listed_.size(), nullptr);
  for (size_t i = 0; i < listed_.size(); ++i) AddThumbnail(static_cast<int>(i));
}

void AlbumImages::Update() {
  // Comes first, so that the two steps after it work on the new listing. Show notes the new count,
  // so this happens once per change.
  if (services::Gallery::PicturesSaved() != listedAtSave_) Show();
  TakeInShown();
  FillThumbnails();
}

// The first pass moves finished loads into the cache and counts those still running; the second
// gives each thumbnail near the view its picture, or starts a load for it.
void AlbumImages::FillThumbnails() {
  int loading = 0;
  for (size_t i = 0; i < loads_.size(); ++i) {
    std::shared_ptr<engine::platform::PictureLoad>& load = loads_[i];
    if (load && load->done()) {
      // Failures are stored too, as empty sprites. The second pass then removes the thumbnail
      // instead of loading the file again and again.
      cache_.Insert(listed_[i], SpriteOf(load->Take()));
      load = nullptr;
    }
    loading += load != nullptr;
  }
  for (size_t i = 0; i < thumbnails_.size(); ++i) {
    engine::GameObject* thumb = thumbnails_[i].get();
    if (!thumb) continue;
    auto* image = thumb->GetComponent<engine::ui::Image>();
    if (!image) continue;
    if (!NearView(*thumb)) {
      image->sprite = {};  // its pixels stay in the cache while there is room
      continue;
    }
    if (!image->sprite.empty()) continue;
    const std::string& file = listed_[i];
    const engine::ui::Sprite* kept = cache_.Find(file);
    // Also reached when the cache has dropped a picture that was shown before: it is simply loaded
    // again.
    if (!kept) {
      // A few at a time, so that the first in view come first.
      if (!loads_[i] && loading < kMostThumbnailLoads) {
        loads_[i] = LoadFor(*image, file);
        ++loading;
      }
      ShowStandIn(*image, standIn);
      continue;
    }
    if (kept->empty()) {
      engine::Log("Couldn't load texture from " + file + "; left out of the album");
      engine::Engine::Current().Destroy(*thumb);
      // The slot is emptied, not erased, so the later thumbnails keep their index into listed_ and
      // loads_.
      thumbnails_[i] = nullptr;
      continue;
    }
    ShowPicture(*image, *kept);
  }
}

// Near means within half a window's size beyond its edges, on both axes. A window from 0 to 800
// has a margin of 400, so a thumbnail counts while it touches -400 to 1200. With no window to
// measure against, every thumbnail counts as near.
bool AlbumImages::NearView(const engine::GameObject& thumbnail) const {
  const engine::GameObject* window = viewport.get();
  if (!window && Parent) window = Parent->parent();
  if (!window) return true;
  // Takes the lowest and highest of the corners, so the order in which the quad lists them does
  // not matter.
  auto range = [](const engine::platform::Quad& q, float engine::Vec2::*axis) {
    float low = q.p[0].*axis, high = low;
    for (const engine::Vec2& p : q.p) low = std::min(low, p.*axis), high = std::max(high, p.*axis);
    return std::pair<float, float>(low, high);
  };
  const engine::platform::Quad view = engine::ui::WorldQuad(*window);
  const engine::platform::Quad thumb = engine::ui::WorldQuad(thumbnail);
  for (float engine::Vec2::*axis : {&engine::Vec2::x, &engine::Vec2::y}) {
    auto [low, high] = range(view, axis);
    const float margin = (high - low) / 2;
    auto [from, to] = range(thumb, axis);
    if (to < low - margin || from > high + margin) return false;
  }
  return true;
}

void AlbumImages::AddThumbnail(int index) {
  engine::GameObject* parent = Parent.get();
  engine::GameObject* prefab = ImgCreatePrefeb.get();
  if (!parent || !prefab) return;
  engine::GameObject& thumb = engine::Engine::Current().Instantiate(*prefab, *parent);
  thumb.SetName("Thumbnail" + std::to_string(index));
  thumb.SetActive(true);
  thumb.localScale = {1, 1, 1};
  // FillThumbnails passes over an image that already has a sprite, so one that came with the
  // prefab must go.
  if (auto* image = thumb.GetComponent<engine::ui::Image>()) image->sprite = {};
  if (auto* button = thumb.GetComponent<engine::ui::Button>()) {
    engine::Ref<AlbumImages> view = oneByOneView;
    button->RemoveAllListeners();
    // The index is used on the viewer's own fresh listing, where FindPictures clamps it.
    button->AddListener([view, index] {
      if (AlbumImages* v = view.get()) v->GetPictureAndShowItOnebyOne(index);
    });
  }
  thumbnails_.emplace_back(&thumb);
}

void AlbumImages::GetPictureAndShowItOnebyOne(int index) {
  // Set before FindPictures, which clamps it to the new list; that makes files[a] below valid.
  a = index;
  FindPictures();
  engine::ui::Image* shown = ScreenImg.get();
  if (files.empty()) {
    engine::Log("Length is 0");
    // Dropped so that a load still running cannot put its picture into the emptied album.
    shownLoad_ = nullptr;
    shownFile_.clear();
    if (shown) ShowPicture(*shown, {});  // an emptied album shows no old picture
    return;
  }
  for (size_t i = 0; i < files.size(); ++i) engine::Log(std::to_string(i) + "   " + files[i]);
  const std::string& file = files[a];
  if (!shown) return;
  // The album listed again (a photograph landed) keeps the picture it shows.
  if (file == shownFile_ && (shownLoad_ || shown->sprite.picture)) return;
  shownFile_ = file;
  // Replacing the load lets go of the one before, so turning pages quickly cannot bring a late
  // picture over the newer one.
  shownLoad_ = LoadFor(*shown, file);
  ShowStandIn(*shown, standIn);
}

void AlbumImages::TakeInShown() {
  if (!shownLoad_ || !shownLoad_->done()) return;
  engine::ui::Sprite sprite = SpriteOf(shownLoad_->Take());
  shownLoad_ = nullptr;
  engine::ui::Image* shown = ScreenImg.get();
  if (sprite.empty()) {
    engine::Log("Couldn't load texture from " + shownFile_);
    if (shown) ShowPicture(*shown, {});
    return;
  }
  engine::Log("load texture from " + shownFile_);
  if (shown) ShowPicture(*shown, std::move(sprite));
}

}  // namespace game
