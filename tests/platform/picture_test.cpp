#include "engine/platform/picture.h"

#include <gtest/gtest.h>

#include "tests/support/test_support.h"

namespace {
using engine::platform::LoadImageFile;
using engine::platform::Picture;
using engine::platform::SavePng;

Picture Solid(int w, int h, uint8_t r, uint8_t g, uint8_t b) {
  Picture p;
  p.width = w, p.height = h, p.channels = 3;
  p.pixels.resize(static_cast<size_t>(w) * h * 3);
  for (size_t i = 0; i < p.pixels.size(); i += 3) p.pixels[i] = r, p.pixels[i + 1] = g, p.pixels[i + 2] = b;
  return p;
}

TEST(PictureTest, SavedPngReadsBackScaledToItsLongerSideLimit) {
  testing_support::TempDataDir dir;
  auto file = dir.path() / "shot.png";
  ASSERT_TRUE(SavePng(Solid(200, 100, 250, 20, 30), file));
  struct Case {
    int maxSize, width, height;
  };
  for (Case c : {Case{0, 200, 100}, Case{500, 200, 100}, Case{50, 50, 25}, Case{100, 100, 50}}) {
    auto p = LoadImageFile(file, c.maxSize);
    ASSERT_TRUE(p) << c.maxSize;
    EXPECT_EQ(p->width, c.width) << c.maxSize;
    EXPECT_EQ(p->height, c.height) << c.maxSize;
    EXPECT_EQ(p->channels, 4);
    const uint8_t* px = p->At(p->width / 2, p->height / 2);
    EXPECT_EQ(px[0], 250);
    EXPECT_EQ(px[1], 20);
    EXPECT_EQ(px[3], 255);
  }
}

TEST(PictureTest, UnreadableFilesGiveNothing) {
  testing_support::TempDataDir dir;
  EXPECT_FALSE(LoadImageFile(dir.path() / "absent.png"));
  EXPECT_FALSE(SavePng(Picture{}, dir.path() / "empty.png"));
  EXPECT_FALSE(SavePng(Solid(2, 2, 0, 0, 0), dir.path() / "no" / "such" / "folder.png"));
}

}  // namespace
