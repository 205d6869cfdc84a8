#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/platform/picture_load.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/media/thumbnail_cache.h"

namespace game {

// The album of the pictures taken: all of them as thumbnails, or one at a
// time with next and previous. It lists the folder of the last picture saved
// ("OldPath"), which is the gallery album, and only its PNG files, by name.
// Pictures are decoded beside the frames, at the size their image shows them
// (its rect's size on the canvas), and their place shows the stand-in colour
// until they come. Every picture has its thumbnail in the list, but only
// those in or near the view hold their pixels: they are asked for a few at a
// time as they come into view, kept in a cache bounded in memory, and let go
// as they leave it, so the album takes the same memory with 400 pictures as
// with 10.
class AlbumImages : public engine::Component {
 public:
  // The thumbnails kept once out of view, in bytes of pixels (about two dozen).
  static constexpr size_t kThumbnailCacheBytes = size_t{4} << 20;
  // The thumbnails being decoded at a time.
  static constexpr int kMostThumbnailLoads = 4;

  std::vector<std::string> files;
  bool isOneByOne = false;
  engine::Ref<engine::ui::Image> ScreenImg;
  engine::Ref<engine::GameObject> ImgCreatePrefeb;  // one thumbnail; carries an image
  engine::Ref<engine::GameObject> Parent;
  int32_t a = 0;
  // Shown while the album has no picture (a "no pictures yet" notice).
  engine::Ref<engine::GameObject> emptyNotice;
  // The previous and next arrows: faded while there is nothing to page to.
  std::vector<engine::Ref<engine::ui::Button>> pagers;
  // The one-at-a-time album a tapped thumbnail opens at its picture.
  engine::Ref<AlbumImages> oneByOneView;
  // The window the thumbnails scroll in (the scroll view's object): those
  // within half a window of it hold their pixels. Unset: Parent's parent.
  engine::Ref<engine::GameObject> viewport;
  // What a picture's place shows while it is decoded.
  engine::Color standIn{0.93f, 0.89f, 0.95f, 1};

  void OnEnable() override;
  void Update() override;
  void Next();
  void previous();
  void GetPictureAndShowIt();
  void GetPictureAndShowItOnebyOne(int index);

  // The pixels of the thumbnails kept in the cache, in bytes.
  size_t cachedBytes() const { return cache_.bytes(); }

 private:
  // Lists the album into `files` and keeps `a` within it.
  void FindPictures();
  // Shows the album as it is on the disk now.
  void Show();
  void AddThumbnail(int index);
  // Whether the thumbnail is within half a window of the view.
  bool NearView(const engine::GameObject& thumbnail) const;
  // Gives each thumbnail in or near the view its picture, asking for those
  // not in the cache.
  void FillThumbnails();
  // Shows the one-at-a-time picture once it is decoded.
  void TakeInShown();

  ThumbnailCache cache_{kThumbnailCacheBytes};
  // The thumbnail of each file of the list shown, by index; empty once a
  // picture would not load (its thumbnail is taken out).
  std::vector<engine::Ref<engine::GameObject>> thumbnails_;
  std::vector<std::string> listed_;  // the files of those thumbnails
  // Each thumbnail's picture being decoded, by index.
  std::vector<std::shared_ptr<engine::platform::PictureLoad>> loads_;
  // The one-at-a-time picture being decoded, and the file it shows.
  std::shared_ptr<engine::platform::PictureLoad> shownLoad_;
  std::string shownFile_;
  // The gallery's count of saved pictures when the album was listed: a
  // photograph written beside the frames since then is shown when it lands.
  int listedAtSave_ = 0;
};

}  // namespace game
