// The photo studio played through the app and its script driver, by taps
// and drags on the real scenes: a pose, a face, a backdrop, three stickers
// moved and made bigger, smaller or turned and one dragged off, a frame and a
// photo. The photo is checked by its pixels: the stickers, the frame and the
// backdrop are in it, the buttons and the shelf are not.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/core/engine.h"
#include "engine/platform/picture.h"
#include "engine/ui/rect.h"
#include "game/content/content.h"
#include "game/dressup/doll_life.h"
#include "game/studio/photo_studio.h"
#include "services/gallery.h"
#include "tests/support/app_fixture.h"

namespace {

using engine::GameObject;
using engine::Vec2;
using engine::platform::Picture;

class StudioPlayTest : public testing_support::AppScriptTest {
 protected:
  GameObject* Find(const std::string& path) {
    auto found = game->engine().FindAll(path, true);
    return found.empty() ? nullptr : found.front();
  }
  // The screen as drawn now, with `hidden` left out for the capture.
  Picture CaptureWithout(const std::string& hidden) {
    GameObject* g = hidden.empty() ? nullptr : Find(hidden);
    if (g) g->SetActive(false);
    game->platform().NewFrame();
    Picture shot = game->platform().Capture();
    if (g) g->SetActive(true);
    return shot;
  }
  // How many of the pixels in a box round a canvas point differ between two pictures.
  static int Differing(const Picture& a, const Picture& b, Vec2 at, int half = 30) {
    const int cx = static_cast<int>(at.x + a.width / 2.0f);
    const int cy = static_cast<int>(a.height / 2.0f - at.y);
    int n = 0;
    for (int y = cy - half; y <= cy + half; y += 3)
      for (int x = cx - half; x <= cx + half; x += 3) {
        if (x < 0 || y < 0 || x >= a.width || y >= a.height) continue;
        const uint8_t *p = a.At(x, y), *q = b.At(x, y);
        n += std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) > 24;
      }
    return n;
  }
  Vec2 CentreOf(const std::string& path) {
    GameObject* g = Find(path);
    return g ? engine::ui::WorldCenter(*g) : Vec2{1e6f, 1e6f};
  }
};

TEST_F(StudioPlayTest, PoseFaceBackdropStickersFrameAndAPhotoWithoutButtons) {
  const size_t rooms = game::Content::Get().catalogue().Items(game::DressUpSelectedItem::bg).size();
  const std::string starryNight = "BackdropButton" + std::to_string(rooms + 2);
  ASSERT_EQ(Play("wait 5.3\n"
                 "tap DesignModeButton\n"
                 "wait 5.3\n"
                 "tap Category_coat\n"
                 "tap Item_coat_1\n"
                 "tap Category_bag\n"
                 "tap Item_bag_1\n"
                 "tap DoneButton\n"
                 "tap StudioButton\n"
                 "wait 0.5\n"
                 "expect StudioPanel shown\n"
                 "expect StickerTools hidden\n"
                 "tap PoseButton3\n"
                 "tap FaceButton1\n"
                 "tap BackdropTab\n"
                 "tap " +
                 starryNight +
                 "\n"
                 "tap StickerTab\n"
                 "tap StickerButton0\n"
                 "expect StickerTools shown\n"
                 "drag StudioPanel/Photo/Stickers/Sticker0 -280 420\n"
                 "tap BiggerButton\n"
                 "tap BiggerButton\n"
                 "tap StickerButton5\n"
                 "drag StudioPanel/Photo/Stickers/Sticker1 330 300\n"
                 "tap TurnButton\n"
                 "tap SmallerButton\n"
                 "tap StickerButton20\n"
                 "drag StudioPanel/Photo/Stickers/Sticker2 250 -150\n"
                 // the flower goes back on the shelf
                 "drag StudioPanel/Photo/Stickers/Sticker1 -300 -1050\n"
                 "tap FrameTab\n"
                 "tap FrameButton2\n"
                 "wait 0.5\n"),
            "");
  auto* studio = Find("PhotoStudio")->GetComponent<game::PhotoStudio>();
  ASSERT_TRUE(studio);
  EXPECT_EQ(studio->pose(), 3);
  EXPECT_EQ(studio->face(), 1);
  EXPECT_EQ(studio->frameShown(), 2);
  EXPECT_EQ(studio->backdropShown(), static_cast<int>(rooms + 2));
  EXPECT_EQ(studio->stickerCount(), 2u);
  EXPECT_FALSE(Find("StudioPanel/Photo/Stickers/Sticker1"));  // gone, not hidden
  GameObject* heart = Find("StudioPanel/Photo/Stickers/Sticker0");
  ASSERT_TRUE(heart);
  EXPECT_NEAR(heart->localScale.x, game::PhotoStudio::kGrowStep * game::PhotoStudio::kGrowStep,
              1e-4);
  // The posed doll is the one shown, holding the chosen face.
  GameObject* up = Find("StudioDoll3");
  ASSERT_TRUE(up && up->activeInHierarchy());
  EXPECT_FALSE(Find("StudioDoll0")->activeSelf());
  EXPECT_EQ(up->GetComponent<game::DollLife>()->held(), game::kChosenExpressions[1]);

  const Vec2 heartAt = CentreOf("StudioPanel/Photo/Stickers/Sticker0");
  const Vec2 sunAt = CentreOf("StudioPanel/Photo/Stickers/Sticker2");
  const Vec2 photoButton = CentreOf("StudioPhotoButton");
  const Vec2 pose = CentreOf("PoseButton0");
  const Vec2 shelf = CentreOf("StudioPanel/Controls/Shelf");
  const Picture withStickers = CaptureWithout("StudioPanel/Controls");
  const Picture noStickers = CaptureWithout("StudioPanel/Photo/Stickers");
  const Picture noFrame = CaptureWithout("StudioPanel/Photo/Frame");

  ASSERT_EQ(Play("tap StudioPhotoButton\n"
                 "wait 0.1\n"
                 "expect StudioPanel/Controls hidden\n"
                 "wait 0.5\n"
                 "expect StudioPanel/Controls shown\n"),
            "");
  auto pictures = Photos();
  ASSERT_EQ(pictures.size(), 1u);
  auto photo = engine::platform::LoadImageFile(pictures[0]);
  ASSERT_TRUE(photo);
  ASSERT_EQ(photo->width, 1080);
  ASSERT_EQ(photo->height, 1920);
  const Picture withButtons = CaptureWithout("");

  // The stickers and the frame are in the photo; the sticker taken off is not.
  EXPECT_GT(Differing(*photo, noStickers, heartAt), 200);
  EXPECT_GT(Differing(*photo, noStickers, sunAt), 200);
  EXPECT_LT(Differing(*photo, withStickers, heartAt), 10);
  EXPECT_LT(Differing(*photo, withStickers, {330, 300}), 10);
  EXPECT_GT(Differing(*photo, noFrame, {-520, 0}, 10), 20);
  // No button and no shelf: where they are on screen, the photo shows the
  // photo's own picture.
  for (Vec2 at : {photoButton, pose, shelf}) {
    EXPECT_GT(Differing(*photo, withButtons, at), 100) << at.x << ", " << at.y;
    EXPECT_LT(Differing(*photo, withStickers, at), 10) << at.x << ", " << at.y;
  }

  // Back: the way back closes the studio onto the picture panel; a second
  // visit finds the stickers and the frame as they were.
  ASSERT_EQ(Play("key Escape\n"
                 "expect StudioPanel hidden\n"
                 "expect PicturePanel shown\n"
                 "tap StudioButton\n"
                 "expect StudioPanel/Photo/Stickers/Sticker0 shown\n"
                 "expect StudioPanel/Photo/Frame shown\n"),
            "");
}

// Without a finger: a sticker is put on, moved, made bigger, turned, and
// taken off with the keys the focus ring gives; a full photo says so.
TEST_F(StudioPlayTest, StickersByButtonsAndAFullPhotoSaysSo) {
  ASSERT_EQ(Play("wait 5.3\n"
                 "tap DesignModeButton\n"
                 "wait 5.3\n"
                 "tap DoneButton\n"
                 "tap StudioButton\n"
                 "tap StickerButton3\n"
                 "tap StickerRightButton\n"
                 "tap StickerUpButton\n"
                 "tap StickerUpButton\n"
                 "tap BiggerButton\n"
                 "tap TurnButton\n"),
            "");
  GameObject* moon = Find("StudioPanel/Photo/Stickers/Sticker0");
  ASSERT_TRUE(moon);
  const Vec2 start{-60 + 24, -60 + 24};  // where a first sticker is put
  EXPECT_FLOAT_EQ(moon->localPosition.x, start.x + game::PhotoStudio::kNudge);
  EXPECT_FLOAT_EQ(moon->localPosition.y, start.y + 2 * game::PhotoStudio::kNudge);
  EXPECT_FLOAT_EQ(moon->localEulerAngles.z, game::PhotoStudio::kTurnDegrees);
  ASSERT_EQ(Play("tap RemoveStickerButton\n"
                 "expect StickerTools hidden\n"),
            "");
  auto* studio = Find("PhotoStudio")->GetComponent<game::PhotoStudio>();
  EXPECT_EQ(studio->stickerCount(), 0u);

  std::string many;
  for (int k = 0; k < game::PhotoStudio::kMaxStickers; ++k) many += "tap StickerButton1\n";
  ASSERT_EQ(Play(many + "expect StickersFullNotice hidden\n"
                        "tap StickerButton1\n"
                        "expect StickersFullNotice shown\n"),
            "");
  EXPECT_EQ(studio->stickerCount(), static_cast<size_t>(game::PhotoStudio::kMaxStickers));
}

}  // namespace
