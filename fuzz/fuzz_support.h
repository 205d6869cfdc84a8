#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

// What every harness shares: the libFuzzer entry point, and a scratch folder
// that stands in for the game's data folder.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace fuzz {

// A folder of its own for this process (DRESSUP_DATA_DIR points at it), made
// on first use and removed at exit. Emptied by ClearScratchFolder().
const std::filesystem::path& ScratchFolder();
void ClearScratchFolder();

// Writes `bytes` to `file` as they are (no crash-safe dance: this is the
// input, standing where the game would find it).
void WriteInput(const std::filesystem::path& file, std::string_view bytes);

// Stops the process with a message when a harness's own check fails, so the
// fuzzer keeps the input as a crash.
[[noreturn]] void Fail(std::string_view what);

}  // namespace fuzz
