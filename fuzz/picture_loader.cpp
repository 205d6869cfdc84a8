// The picture loader, entered as the album and the picker enter it: any bytes
// at all, as a file of the pictures folder, decoded at the thumbnail size and
// at the full size. Nothing may crash, hang or take memory without bound, and
// a picture it gives must be whole and within the size asked for.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/platform/picture.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  for (int maxSize : {256, 0}) {
    std::string why;
    auto picture = engine::platform::DecodePicture(bytes, maxSize, why);
    if (!picture) {
      if (why.empty()) fuzz::Fail("a picture was refused without a reason");
      continue;
    }
    if (picture->empty() || picture->channels != 4 ||
        picture->pixels.size() != static_cast<size_t>(picture->width) * picture->height * 4)
      fuzz::Fail("a decoded picture is not whole");
    if (maxSize > 0 && (picture->width > maxSize || picture->height > maxSize))
      fuzz::Fail("a decoded picture is larger than asked for");
    if (picture->width > engine::platform::kMaxDecodedSide ||
        picture->height > engine::platform::kMaxDecodedSide)
      fuzz::Fail("a decoded picture is past the size limit");
  }
  return 0;
}
