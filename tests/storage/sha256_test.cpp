/*
 * Checks SHA-256 digests against known values, and that feeding the input in parts gives the same
 * digest as hashing it whole.
 */
#include "engine/storage/sha256.h"

#include <gtest/gtest.h>

#include <string>

using engine::storage::Sha256Hex;

namespace {

TEST(Sha256Test, KnownVectors) {
  struct Case {
    std::string input, digest;
  };
  // The 56-byte text leaves no room in its block for the padding's length field, so a second block
  // is needed; the million bytes fill 15625 blocks exactly.
  const Case cases[] = {
      {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
      {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
      {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
       "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
      {std::string(1000000, 'a'),
       "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Sha256Hex(c.input), c.digest) << "input of " << c.input.size() << " bytes";
}

TEST(Sha256Test, BytesAddedInPartsDigestAsTheWhole) {
  // 260 bytes in all; the explicit length keeps the zero byte, where a plain literal would be cut
  // off.
  const std::string text = "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq" +
                           std::string(200, 'z') + std::string("\0end", 4);
  // Cuts inside and across the digest's 64-byte blocks, and empty parts.
  for (size_t cut : {size_t{0}, size_t{1}, size_t{55}, size_t{64}, size_t{65}, text.size()}) {
    engine::storage::Sha256 digest;
    digest.Add(std::string_view(text).substr(0, cut));
    digest.Add("");
    digest.Add(std::string_view(text).substr(cut));
    EXPECT_EQ(digest.Hex(), Sha256Hex(text)) << "cut at " << cut;
  }
}

TEST(Sha256Test, HashesEveryByteIncludingZeros) {
  // The strings differ only after the zero, so a hash that stopped there would give equal digests.
  EXPECT_NE(Sha256Hex(std::string("a\0b", 3)), Sha256Hex(std::string("a\0c", 3)));
}

}  // namespace
