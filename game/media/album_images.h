#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace game {

// The album of the pictures taken: all of them as thumbnails, or one at a
// time with next and previous. It lists the folder of the last picture saved
// ("OldPath"), which is the gallery album, and only its PNG files, by name.
// Thumbnails appear one a frame the first time their picture is read.
class AlbumImages : public engine::Component {
 public:
  // Thumbnails and the one-at-a-time view read pictures at most this large.
  static constexpr int kThumbnailSize = 360;
  static constexpr int kShownSize = 1024;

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

  void OnEnable() override;
  void Next();
  void previous();
  void GetPictureAndShowIt();
  void GetPictureAndShowItOnebyOne(int index);

 private:
  // Lists the album into `files` and keeps `a` within it.
  void FindPictures();
  // Adds the thumbnails in order, reading at most one picture a frame.
  engine::Routine AddThumbnails(std::vector<std::string> pictures);
  void AddThumbnail(int index, const engine::ui::Sprite& sprite);

  // Thumbnails read so far, by file, kept while the album lives (a file that
  // would not load keeps an empty sprite).
  std::map<std::string, engine::ui::Sprite> thumbnails_;
  engine::RoutineHandle filling_;
};

}  // namespace game
