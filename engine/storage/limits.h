#pragma once
#include <cstddef>

namespace engine::storage {

// The largest save or preferences file read. A real save holds a few
// kilobytes per archived character; this leaves room for thousands of them
// and for long names, while a damaged or hostile file (an endless device, a
// runaway writer) is refused instead of filling the memory.
inline constexpr size_t kMaxStoreFileBytes = size_t{64} << 20;

// The deepest nesting of arrays and objects a store file may have. The save
// file nests four levels; anything past this is damage, and refusing it
// keeps every recursive walk of the parsed value within the stack.
inline constexpr int kMaxJsonDepth = 64;

// The most JSON values (each scalar, array and object) a store file may
// hold. A parsed value costs about a hundred bytes, so with the file's own
// bytes a load stays near 256 MB at worst, whatever the file; a save of
// 10 000 looks holds about 460 000 values.
inline constexpr size_t kMaxJsonValues = size_t{1} << 20;

// The largest picture file read from the pictures folder: far more than a
// photo of the largest size decoded (see engine/platform/picture.h).
inline constexpr size_t kMaxPictureFileBytes = size_t{64} << 20;

// The log and the analytics events file grow to this, then the file is kept
// as "<name>.1" (replacing an older one) and a fresh one started.
inline constexpr size_t kMaxAppendedFileBytes = size_t{1} << 20;

}  // namespace engine::storage
