// The blend loops' vector instructions give the same pixels as the loops a
// pixel at a time, bit for bit, for every alpha and odd lengths too.
#include "engine/platform/pixel_loops.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {
using namespace engine::platform;

// Pixels of every kind: random words, and the edges of each channel.
std::vector<uint32_t> Pixels(std::mt19937& random, int count) {
  // Alpha is the top byte. A row shorter than seven pixels holds just the first of these, so a
  // one-pixel row is the single value 0.
  const uint32_t edges[] = {0x00000000u, 0xFFFFFFFFu, 0xFF000000u, 0x00FFFFFFu,
                            0x80808080u, 0x01FF00FEu, 0xFE00FF01u};
  std::vector<uint32_t> out(count);
  for (int i = 0; i < count; ++i)
    out[i] = i < static_cast<int>(std::size(edges)) ? edges[i] : static_cast<uint32_t>(random());
  return out;
}

// The scalar loop is the reference. The fixed seed gives the same pixels on each run, so a
// mismatch can be reproduced.
TEST(PixelLoopsTest, VectorAndScalarBlendedCopiesAgreeBitForBit) {
  if (!VectorLoops()) GTEST_SKIP() << "this build has no vector loops";
  std::mt19937 random(5);
  // Short and odd counts leave pixels over after the vector groups: at four a group, 7 is one
  // group and three left.
  for (int count : {1, 2, 3, 7, 64, 1081}) {
    const std::vector<uint32_t> source = Pixels(random, count), under = Pixels(random, count);
    for (uint32_t alpha = 0; alpha <= 255; ++alpha) {
      // Blending writes over the destination row, so both loops need their own copy of the same
      // starting pixels.
      std::vector<uint32_t> vector = under, scalar = under;
      BlendRow(vector.data(), source.data(), count, alpha);
      BlendRowScalar(scalar.data(), source.data(), count, alpha);
      ASSERT_EQ(vector, scalar) << count << " pixels, alpha " << alpha;
    }
  }
}

TEST(PixelLoopsTest, VectorAndScalarUnmodulatedCopiesAgreeBitForBit) {
  if (!VectorLoops()) GTEST_SKIP() << "this build has no vector loops";
  std::mt19937 random(7);
  for (int count : {1, 2, 3, 7, 1081}) {
    std::vector<uint32_t> source = Pixels(random, count);
    const std::vector<uint32_t> under = Pixels(random, count);
    for (uint32_t alpha = 0; alpha <= 255; ++alpha) {  // every source alpha, the edges included
      // The second half of the row takes the alpha under test and keeps its colours; the first
      // half keeps its own mixed alphas. With 7 pixels, indices 3 to 6 change; with 1, count / 2
      // is 0 and the lone pixel changes. Masking the old alpha out first lets the row be reused
      // from one pass to the next.
      for (int i = count / 2; i < count; ++i) source[i] = (source[i] & 0x00FFFFFFu) | (alpha << 24);
      std::vector<uint32_t> vector = under, scalar = under;
      CopyBlendRow(vector.data(), source.data(), count);
      CopyBlendRowScalar(scalar.data(), source.data(), count);
      ASSERT_EQ(vector, scalar) << count << " pixels, alpha " << alpha;
    }
  }
}

TEST(PixelLoopsTest, VectorAndScalarBlendedFillsAgreeBitForBit) {
  if (!VectorLoops()) GTEST_SKIP() << "this build has no vector loops";
  std::mt19937 random(6);
  const std::vector<uint32_t> under = Pixels(random, 1081);
  for (int a = 0; a <= 255; ++a) {
    // Braces evaluate left to right, so the three random draws go to red, green and blue in a
    // fixed order. The casts keep the low byte.
    const SDL_Color c{static_cast<Uint8>(random()), static_cast<Uint8>(random()),
                      static_cast<Uint8>(random()), static_cast<Uint8>(a)};
    for (int count : {1, 2, 5, 1081}) {
      // Both rows start as the same first count pixels of the shared background; scalar is copied
      // before FillRow changes vector.
      std::vector<uint32_t> vector(under.begin(), under.begin() + count), scalar = vector;
      FillRow(vector.data(), count, c);
      FillRowScalar(scalar.data(), count, c);
      ASSERT_EQ(vector, scalar) << count << " pixels, alpha " << a;
    }
  }
}

}  // namespace
