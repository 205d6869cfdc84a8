#pragma once
// The best ribbon the child has won on each show theme, kept in
// "ShowRibbons.json" in the data folder under the store rules: written
// crash-safely, an unusable file moved aside and a damaged entry dropped
// (with a copy of the file kept), and nothing written over a file that could
// not be read. The theme card shows it, and so can any screen that reads it.
#include <filesystem>
#include <map>
#include <string>

#include "engine/storage/store_file.h"
#include "game/shows/podium.h"

namespace game {

class ShowRibbons {
 public:
  static constexpr const char* kFileName = "ShowRibbons.json";

  // Reads the data folder's ribbons (none when there is no file yet).
  static ShowRibbons Load();
  // Reads the ribbons of a file.
  explicit ShowRibbons(std::filesystem::path file);

  // The best ribbon of a theme, by its tag; none when none was won.
  ShowRibbon Best(const std::string& theme) const;
  // Every theme's best ribbon, by tag.
  const std::map<std::string, ShowRibbon>& all() const { return best_; }
  // Keeps a ribbon just won when it beats the theme's best and writes the
  // file; true when it was kept.
  bool Keep(const std::string& theme, ShowRibbon ribbon);

 private:
  bool Take(const engine::storage::Json& j);
  engine::storage::StoreFile file_;
  std::map<std::string, ShowRibbon> best_;
};

}  // namespace game
