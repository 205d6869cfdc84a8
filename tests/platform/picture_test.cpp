/*
 * Writes small generated pictures out as PNG and reads them back, checking size, channel count and
 * pixel bytes. One path goes through files (SavePng, then LoadImageFile), another through memory
 * (EncodePng, then DecodePicture). The fitted decode is held against a reference that BlitScaled
 * makes from the whole decode with SDL's own scaler, so the two must agree byte for byte. Failures
 * are expected as empty or false results.
 */
#include "engine/platform/picture.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>

#include "tests/support/test_support.h"

namespace {
using engine::platform::LoadImageFile;
using engine::platform::Picture;
using engine::platform::SavePng;

// Rows are packed with no padding, three bytes a pixel, so the fill can step through the buffer by
// 3 without regard to rows.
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
  // A limit of 0 means full size, and a limit of 500 leaves the 200 x 100 picture as it is rather
  // than enlarging it. With 50 the longer side goes from 200 to 50, a quarter, so the height
  // becomes 25.
  for (Case c : {Case{0, 200, 100}, Case{500, 200, 100}, Case{50, 50, 25}, Case{100, 100, 50}}) {
    auto p = LoadImageFile(file, c.maxSize);
    ASSERT_TRUE(p) << c.maxSize;
    EXPECT_EQ(p->width, c.width) << c.maxSize;
    EXPECT_EQ(p->height, c.height) << c.maxSize;
    // Saved with three channels, it loads with four; the alpha it gains must be opaque, which
    // px[3] checks below.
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
    // The values run 0, 7, 14 and so on, wrapping at 251, so neighbouring pixels and rows differ
    // and a shifted row or swapped channel shows. With four channels the alpha varies too, so
    // colours under low alpha must survive unchanged.
    for (int i = 0; i < p.width * p.height * channels; ++i)
      p.pixels.push_back(static_cast<uint8_t>(i * 7 % 251));
    auto bytes = engine::platform::EncodePng(p);
    ASSERT_TRUE(bytes) << channels;
    auto file = dir.path() / ("encoded" + std::to_string(channels) + ".png");
    // The stream is a temporary, closed at the end of this statement, so the bytes are in the file
    // before it is loaded.
    std::ofstream(file, std::ios::binary)
        .write(bytes->data(), static_cast<std::streamsize>(bytes->size()));
    auto back = LoadImageFile(file);
    ASSERT_TRUE(back) << channels;
    ASSERT_EQ(back->width, 37);
    ASSERT_EQ(back->height, 21);
    for (int y = 0; y < p.height; ++y)
      for (int x = 0; x < p.width; ++x)
        for (int c = 0; c < channels; ++c)
          ASSERT_EQ(back->At(x, y)[c], p.At(x, y)[c]) << x << "," << y;
  }
  EXPECT_FALSE(engine::platform::EncodePng(Picture{}));
}

// What a picture decoded whole and then scaled by SDL's blit shows, as the
// album's pictures were shown before they were scaled while decoded.
Picture BlitScaled(const Picture& rgba, int w, int h) {
  // This surface borrows the picture's pixels without copying them: the picture must have four
  // channels and outlive the surface. The blit reads from it, which is why casting away const does
  // no harm.
  SDL_Surface* from =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba.pixels.data()), rgba.width,
                                         rgba.height, 32, rgba.width * 4, SDL_PIXELFORMAT_RGBA32);
  SDL_Surface* to = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  // A surface with alpha blends by default, which would mix the source into the empty target and
  // change its bytes; with blending off they are replaced.
  SDL_SetSurfaceBlendMode(from, SDL_BLENDMODE_NONE);
  SDL_Rect box{0, 0, w, h};
  SDL_BlitScaled(from, nullptr, to, &box);
  Picture out;
  out.width = w, out.height = h, out.channels = 4;
  out.pixels.resize(static_cast<size_t>(w) * h * 4);
  // SDL may pad a surface's rows, so they are copied singly, from the surface's pitch to packed
  // rows of w * 4 bytes.
  for (int y = 0; y < h; ++y)
    std::memcpy(out.pixels.data() + static_cast<size_t>(y) * w * 4,
                static_cast<const uint8_t*>(to->pixels) + static_cast<size_t>(y) * to->pitch,
                static_cast<size_t>(w) * 4);
  SDL_FreeSurface(from);
  SDL_FreeSurface(to);
  return out;
}

// A photograph decoded row by row into the size it is shown at gives the
// pixels of one decoded whole and scaled afterwards, for every box it is
// fitted into (wider, taller, square, tiny, larger than the picture).
TEST(PictureTest, APictureScaledWhileDecodedEqualsOneScaledAfterwards) {
  Picture shot;
  shot.width = 1080, shot.height = 1920, shot.channels = 3;
  // Noise from the top byte of a product that wraps at 32 bits (0, 158, 60, ...), so sampling a
  // neighbouring pixel or row by mistake changes the result.
  for (int i = 0; i < shot.width * shot.height * 3; ++i)
    shot.pixels.push_back(static_cast<uint8_t>((i * 2654435761u) >> 24));
  const auto bytes = engine::platform::EncodePng(shot);
  ASSERT_TRUE(bytes);
  std::string why;
  const auto whole = engine::platform::DecodePicture(*bytes, 0, why);
  ASSERT_TRUE(whole) << why;
  struct Box {
    int width, height, fittedWidth, fittedHeight;
  };
  // The smaller of the two ratios sets the scale and sides round to nearest: 900 x 300 gives 300 /
  // 1920 * 1080 = 168.75, so 169. The last box is larger than the picture, which keeps its own
  // size.
  for (Box b : {Box{560, 996, 560, 996}, Box{150, 267, 150, 267}, Box{1024, 1024, 576, 1024},
                Box{900, 300, 169, 300}, Box{7, 5000, 7, 12}, Box{2000, 4000, 1080, 1920}}) {
    SCOPED_TRACE(std::to_string(b.width) + " x " + std::to_string(b.height));
    const auto size = engine::platform::FittedSize(1080, 1920, b.width, b.height);
    EXPECT_EQ(size, std::make_pair(b.fittedWidth, b.fittedHeight));
    const auto fitted = engine::platform::DecodePicture(*bytes, b.width, b.height, why);
    ASSERT_TRUE(fitted) << why;
    ASSERT_EQ(fitted->width, b.fittedWidth);
    ASSERT_EQ(fitted->height, b.fittedHeight);
    EXPECT_TRUE(fitted->pixels == BlitScaled(*whole, b.fittedWidth, b.fittedHeight).pixels);
  }
}

TEST(PictureTest, UnreadableFilesGiveNothing) {
  testing_support::TempDataDir dir;
  EXPECT_FALSE(LoadImageFile(dir.path() / "absent.png"));
  EXPECT_FALSE(SavePng(Picture{}, dir.path() / "empty.png"));
  // The picture itself is valid here, so the absent parent folders are what makes the save fail;
  // SavePng is expected not to create them.
  EXPECT_FALSE(SavePng(Solid(2, 2, 0, 0, 0), dir.path() / "no" / "such" / "folder.png"));
}

}  // namespace
