// Pictures that take long to make are made beside the frames and shown once
// they come, and a long list's still entries are drawn once and then copied,
// played on the real scenes: the album's photographs, an archive of 300 looks.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/ui/image.h"
#include "game/state/save_data.h"
#include "game/state/save_text.h"
#include "services/gallery.h"
#include "tests/support/app_fixture.h"

namespace {

namespace fs = std::filesystem;

class ShownPicturesPlayTest : public testing_support::AppScriptTest {
 protected:
  engine::ui::Image& ImageAt(const std::string& path) {
    auto found = game->engine().FindAll(path);
    EXPECT_EQ(found.size(), 1u) << path;
    return *found.front()->GetComponent<engine::ui::Image>();
  }
  // The image shows the photograph, not its stand-in, pixel for pixel as
  // the file read at once at that size.
  void ExpectShows(const std::string& path, const fs::path& photo, int width, int height) {
    SCOPED_TRACE(path);
    const engine::ui::Image& image = ImageAt(path);
    ASSERT_TRUE(image.sprite.picture);
    EXPECT_FALSE(image.colorBox);
    const auto atOnce = services::Gallery::LoadImageAtPath(photo, width, height);
    ASSERT_TRUE(atOnce);
    EXPECT_EQ(image.sprite.picture->width, atOnce->width);
    EXPECT_EQ(image.sprite.picture->height, atOnce->height);
    EXPECT_TRUE(image.sprite.picture->pixels == atOnce->pixels);
  }
};

// Two photographs of two looks: the album opens on the first, its strip
// shows both, and the next arrow pages to the second, each picture decoded
// beside the frames at the size its place shows it.
TEST_F(ShownPicturesPlayTest, TheAlbumShowsItsPhotographsAsReadAtOnceAtTheSizeShown) {
  ASSERT_EQ(Play("wait 5.3\n"
                 "tap DesignModeButton\n"
                 "wait 5.3\n"
                 "tap DoneButton\n"
                 "tap TakePictureButton\n"
                 "wait 1.5\n"
                 "tap PicturePanel/CloseButton\n"
                 "tap Category_hair\n"
                 "tap Item_hair_2\n"
                 "tap DoneButton\n"
                 "tap TakePictureButton\n"
                 "wait 1.5\n"
                 "tap PicturePanel/AlbumButton\n"
                 "wait 0.3\n"
                 "expect Thumbnail1 shown\n"),
            "");
  const auto photos = Photos();
  ASSERT_EQ(photos.size(), 2u);
  const std::string big = "AlbumPanel/AlbumView/AlbumPicture";
  ExpectShows(big, photos[0], 560, 996);
  for (int i = 0; i < 2; ++i)
    ExpectShows("AlbumThumbnails/Thumbnails/Thumbnail" + std::to_string(i), photos[i], 150, 267);
  ASSERT_EQ(Play("tap AlbumPanel/NextButton\n"
                 "expect AlbumPicture shown\n"),
            "");
  ExpectShows(big, photos[1], 560, 996);
  EXPECT_FALSE(ImageAt(big).sprite.picture->pixels ==
               services::Gallery::LoadImageAtPath(photos[0], 560, 996)->pixels);
}

class LongArchiveFramesPlayTest : public ShownPicturesPlayTest {
 protected:
  void SetUp() override {
    game::SaveData saved;
    saved.isCharacterAvailable = true;
    for (int k = 0; k < 300; ++k) {
      auto look = std::make_shared<game::CharacterElements>();
      look->hairTrue = true;
      look->hairIndex = k % 4;
      look->shirtTrue = k % 3 == 0;
      look->shirtIndex = k % 5;
      saved.Characters.push_back(std::move(look));
    }
    std::ofstream(data.path() / "SavedGame.json") << game::SaveDataText(saved);
    ShownPicturesPlayTest::SetUp();
  }
};

// The archive opens on its first looks and, after the frames it takes, shows
// every doll whole (no stand-in); while the list stands still its entries are
// copied from their kept pixels, and what the player sees is what a whole
// redraw shows, there and after a scroll to a look far down.
TEST_F(LongArchiveFramesPlayTest, TheArchiveShowsItsLooksWholeAndCopiesTheStillOnes) {
  engine::platform::Platform& platform = game->platform();
  engine::platform::Graphics& graphics = platform.graphics();
  platform.SetDrawEveryFrame(true);
  ASSERT_EQ(Play("wait 5.3\n"
                 "tap DesignModeButton\n"
                 "wait 5.3\n"
                 "tap ArchiveButton\n"
                 "wait 1\n"),
            "");
  for (const char* where : {"its first looks", "a look far down"}) {
    SCOPED_TRACE(where);
    for (int i = 0; i < 3 || (graphics.rastersPending() > 0 && i < 240); ++i) FrameWithItsRasters();
    ASSERT_EQ(graphics.rastersPending(), 0u);
    EXPECT_EQ(graphics.standInsInFrame(), 0);
    // Something over the list moves: the entries under it are copied.
    engine::GameObject& moving = *game->engine().FindAll("ArchivePanel/CloseButton").front();
    const engine::Vec3 at = moving.localPosition;
    const int copied = graphics.keptDrawingsCopied();
    for (int i = 1; i <= 4; ++i) {
      moving.localPosition = {at.x + 3.0f * i, at.y, at.z};
      FrameWithItsRasters();
    }
    EXPECT_GE(graphics.keptDrawingsCopied() - copied, 4 * 9);
    const engine::platform::Picture shown = platform.Capture();
    graphics.Invalidate();
    platform.NewFrame();
    EXPECT_TRUE(shown.pixels == platform.Capture().pixels);
    moving.localPosition = at;
    ASSERT_EQ(Play("tap ArchiveEntry240\n"
                   "tap EditPopup/CloseButton\n"
                   "wait 0.5\n"),
              "");
  }
}

}  // namespace
