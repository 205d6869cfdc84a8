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

}  // namespace engine::storage
