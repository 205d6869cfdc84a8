/*
 * Gives the harnesses their scratch folder, input writing and a failing exit. The first
 * ScratchFolder() call creates the folder and sets DRESSUP_DATA_DIR, so code that reads the
 * variable must run after it.
 */
#include "fuzz/fuzz_support.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace fuzz {
namespace {

void RemoveScratchFolder() {
  std::error_code ec;
  std::filesystem::remove_all(ScratchFolder(), ec);
}

std::filesystem::path MakeScratchFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "dressup-fuzz-XXXXXX").string();
  // mkdtemp replaces the X's in place, so pattern holds the real path from here on.
  if (!mkdtemp(pattern.data())) Fail("cannot make a scratch folder in " + pattern);
  setenv("DRESSUP_DATA_DIR", pattern.c_str(), 1);
  return pattern;
}

}  // namespace

const std::filesystem::path& ScratchFolder() {
  static const std::filesystem::path folder = [] {
    auto made = MakeScratchFolder();
    std::atexit(RemoveScratchFolder);
    return made;
  }();
  return folder;
}

void ClearScratchFolder() {
  std::error_code ec;
  // The folder itself stays, so its path and DRESSUP_DATA_DIR remain valid.
  for (const auto& entry : std::filesystem::directory_iterator(ScratchFolder(), ec))
    std::filesystem::remove_all(entry.path(), ec);
}

void WriteInput(const std::filesystem::path& file, std::string_view bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // A failed open shows up here too, since writing to an unopened stream also fails.
  if (!out) Fail("cannot write the input to " + file.string());
}

void Fail(std::string_view what) {
  // A string_view need not end in a null, hence the explicit length.
  std::fprintf(stderr, "fuzz check failed: %.*s\n", static_cast<int>(what.size()), what.data());
  std::fflush(stderr);
  std::abort();
}

}  // namespace fuzz
