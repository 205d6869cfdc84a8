// The content tables: the first byte picks the table, the rest is its text;
// the other tables are minimal valid ones. Any text either loads or is
// refused with a TableError that names the file, never a crash.
#include <string>
#include <string_view>

#include "fuzz/fuzz_support.h"
#include "game/content/content.h"
#include "game/content/table.h"

namespace {

struct Stub {
  const char* name;
  const char* text;
};
constexpr Stub kTables[] = {
    {"catalogue.json", R"({"categories": []})"},
    {"ui.json", "{}"},
    {"sounds.json", "{}"},
    {"avatars.json", R"({"avatars": []})"},
    {"strings.json", R"({"en": {}})"},
    {"themes.json", R"({"themes": []})"},
};
constexpr size_t kTableCount = sizeof(kTables) / sizeof(kTables[0]);

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::filesystem::path assets = fuzz::ScratchFolder();
  const std::filesystem::path tables = assets / "tables";
  std::filesystem::create_directories(tables);
  const size_t chosen = data[0] % kTableCount;
  for (size_t i = 0; i < kTableCount; ++i)
    fuzz::WriteInput(tables / kTables[i].name,
                     i == chosen
                         ? std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1)
                         : std::string_view(kTables[i].text));
  try {
    game::Content content(assets);
  } catch (const game::TableError& e) {
    const std::string named = (tables / kTables[chosen].name).string() + ": ";
    if (std::string_view(e.what()).substr(0, named.size()) != named)
      fuzz::Fail(std::string("the message names another file: ") + e.what());
  }
  return 0;
}
