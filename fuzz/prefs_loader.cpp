// The preferences loader, entered as the game enters it: the input is the
// data folder's "prefs.json", opened as the game's shared store, read and
// changed. Nothing may crash, and what the store wrote must read back as
// itself.
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "engine/storage/preferences.h"
#include "fuzz/fuzz_support.h"

namespace {

using engine::storage::Preferences;

constexpr const char* kCheckKey = "FuzzCheck";
constexpr int32_t kCheckValue = 7;

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Opens the store anew from its file, as a start of the game does.
Preferences& Reopen() {
  Preferences::ResetSharedForTests();
  return Preferences::Shared();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::filesystem::path file = fuzz::ScratchFolder() / "prefs.json";
  fuzz::ClearScratchFolder();
  fuzz::WriteInput(file, std::string_view(reinterpret_cast<const char*>(data), size));

  Preferences& prefs = Reopen();
  // Reads of both kinds, of keys that may hold the other kind.
  prefs.GetInt("ProfileName");
  prefs.GetString("Coins");
  prefs.HasKey("");
  prefs.SetInt(kCheckKey, kCheckValue);
  prefs.WaitForWrites();  // written beside the caller
  std::optional<std::string> first = ReadFile(file);
  if (!first) return 0;  // the store kept off a file it could not move aside

  Preferences& again = Reopen();
  if (again.GetInt(kCheckKey) != kCheckValue) fuzz::Fail("a stored value did not load back");
  again.SetInt(kCheckKey, kCheckValue);
  again.WaitForWrites();
  if (ReadFile(file) != first) fuzz::Fail("a file the store wrote did not load back as itself");
  Preferences::ResetSharedForTests();
  return 0;
}
