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

// The most JSON values (each scalar, array and object) a store file may hold
// to be parsed whole. A parsed value costs 80 to 200 bytes, so with the
// file's own bytes a load stays under about 256 MB whatever the file
// (bench/hostile_load_bench.cpp). A save of 10 000 looks holds about 460 000
// values; a save in the game's own layout is read without them (its own
// reader), so this bounds only files laid out otherwise or damaged.
inline constexpr size_t kMaxJsonValues = size_t{640} << 10;

// The most records a store takes from one list of its file (the save's
// archive of looks): each costs far more taken than parsed, and an empty
// record costs three bytes of the file. Past it the rest is left out, with a
// copy of the file kept.
inline constexpr size_t kMaxListRecords = 20000;

// The most entries the preferences take from their file (the game uses a few
// dozen); past it the rest is left out, with a copy of the file kept.
inline constexpr size_t kMaxPreferenceEntries = 4096;

// The largest picture file read from the pictures folder: far more than a
// photo of the largest size decoded (see engine/platform/picture.h).
inline constexpr size_t kMaxPictureFileBytes = size_t{64} << 20;

// The log and the analytics events file grow to this, then the file is kept
// as "<name>.1" (replacing an older one) and a fresh one started.
inline constexpr size_t kMaxAppendedFileBytes = size_t{1} << 20;

}  // namespace engine::storage
