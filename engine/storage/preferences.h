#pragma once
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <utility>

#include "engine/storage/store_file.h"

namespace engine::storage {

// The game's small key-value store: case-sensitive keys, each holding a 32-bit
// signed integer or a string, kept in a JSON object file. Every change is
// written to the file at once (crash-safe), so nothing is lost when the game
// is killed. A read of a missing key, or of a key holding the other type,
// gives the default.
class Preferences {
 public:
  // Loads `file` (see StoreFile for what happens to a damaged one); entries
  // of an unusable type are skipped, logged and kept in a copy of the file.
  explicit Preferences(std::filesystem::path file);

  bool HasKey(const std::string& key) const;
  int32_t GetInt(const std::string& key, int32_t def = 0) const;
  void SetInt(const std::string& key, int32_t value);
  // Several at once, written to the file once.
  void SetInts(std::initializer_list<std::pair<const char*, int32_t>> values);
  std::string GetString(const std::string& key, const std::string& def = "") const;
  void SetString(const std::string& key, const std::string& value);
  void DeleteKey(const std::string& key);

  // The game's store, DataFolder()/"prefs.json", opened on first use.
  static Preferences& Shared();
  // Drops the shared store (references to it become invalid) so that the
  // next Shared() opens the file of the current DataFolder().
  static void ResetSharedForTests();

 private:
  // Takes the file's usable entries; false when any had to be skipped.
  bool Take(const Json& loaded);
  // Sets a key and writes the file, unless the file holds that value already.
  void Set(const std::string& key, Json value);
  void Save();

  StoreFile store_;
  LoadOutcome loaded_ = LoadOutcome::Missing;
  bool unsaved_ = false;           // the last change did not reach the file
  Json entries_ = Json::object();  // only int32 and string values
};

}  // namespace engine::storage
