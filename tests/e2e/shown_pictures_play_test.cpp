// Pictures that take long to make are made beside the frames and shown once
// they come, played on the real scenes: the album's photographs.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/engine.h"
#include "engine/ui/image.h"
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

}  // namespace
