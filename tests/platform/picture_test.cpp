/*
 * Writes pictures as PNG files, reads them back and compares sizes and pixels, both for files
 * saved directly and for bytes encoded in memory. Pictures with no pixels and paths that cannot be
 * read or written must give an empty result or false.
 */
#include "engine/platform/picture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tests/support/test_support.h"

namespace {
using engine::platform::LoadImageFile;
using engine::platform::Picture;
using engine::platform::SavePng;

// Builds an RGB picture with no alpha, three bytes to a pixel.
Picture Solid(int w, int h, uint8_t r, uint8_t g, uint8_t b) {
  Picture p;
  p.width = w, p.height = h, p.channels = 3;
  p.pixels.resize(static_cast<size_t>(w) * h * 3);
  for (size_t i = 0; i < p.pixels.size(); i += 3)
    p.pixels[i] = r, p.pixels[i + 1] = g, p.pixels[i + 2] = b;
  return p;
}

TEST(PictureTest, SavedPngReadsBackScaledToItsLongerSideLimit) {
  testing_support::TempDataDir dir;
  auto file = dir.path() / "shot.png";
  ASSERT_TRUE(SavePng(Solid(200, 100, 250, 20, 30), file));
  struct Case {
    int maxSize, width, height;
  };
  // A limit of 0 means none, and 500 does not enlarge a smaller picture. At 50 the longer side
  // shrinks from 200 to 50 and the other follows, from 100 to 25.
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

TEST(PictureTest, EncodedPngBytesReadBackPixelForPixel) {
  testing_support::TempDataDir dir;
  for (int channels : {3, 4}) {
    Picture p;
    p.width = 37, p.height = 21, p.channels = channels;
    // The pattern repeats every 251 bytes, which is not a multiple of the row length, so shifted
    // rows or swapped channels would show.
    for (int i = 0; i < p.width * p.height * channels; ++i)
      p.pixels.push_back(static_cast<uint8_t>(i * 7 % 251));
    auto bytes = engine::platform::EncodePng(p);
    ASSERT_TRUE(bytes) << channels;
    auto file = dir.path() / ("encoded" + std::to_string(channels) + ".png");
    std::ofstream(file, std::ios::binary)
        .write(bytes->data(), static_cast<std::streamsize>(bytes->size()));
    auto back = LoadImageFile(file);
    ASSERT_TRUE(back) << channels;
    ASSERT_EQ(back->width, 37);
    ASSERT_EQ(back->height, 21);
    // The pixels are compared over the channels that went in, since loading gives four even for an
    // RGB file.
    for (int y = 0; y < p.height; ++y)
      for (int x = 0; x < p.width; ++x)
        for (int c = 0; c < channels; ++c)
          ASSERT_EQ(back->At(x, y)[c], p.At(x, y)[c]) << x << "," << y;
  }
  EXPECT_FALSE(engine::platform::EncodePng(Picture{}));
}

TEST(PictureTest, UnreadableFilesGiveNothing) {
  testing_support::TempDataDir dir;
  EXPECT_FALSE(LoadImageFile(dir.path() / "absent.png"));
  EXPECT_FALSE(SavePng(Picture{}, dir.path() / "empty.png"));
  // Missing folders are not created on saving.
  EXPECT_FALSE(SavePng(Solid(2, 2, 0, 0, 0), dir.path() / "no" / "such" / "folder.png"));
}

}  // namespace
