#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/storage/json_fields.h"

namespace engine::storage {

// The game's small key-value store: case-sensitive keys, each holding a 32-bit
// signed integer or a string, kept in a JSON object file. Every change is
// written to the file at once (crash-safe), so nothing is lost when the game
// is killed. A read of a missing key, or of a key holding the other type,
// gives the default.
class Preferences {
 public:
  // Loads `file`. A file that cannot be read or parsed is moved aside and the
  // store starts empty; entries of an unusable type are skipped.
  explicit Preferences(std::filesystem::path file);

  bool HasKey(const std::string& key) const;
  int32_t GetInt(const std::string& key, int32_t def = 0) const;
  void SetInt(const std::string& key, int32_t value);
  std::string GetString(const std::string& key, const std::string& def = "") const;
  void SetString(const std::string& key, const std::string& value);
  void DeleteKey(const std::string& key);

  // The game's store, DataFolder()/"prefs.json", opened on first use.
  static Preferences& Shared();
  // Drops the shared store (references to it become invalid) so that the
  // next Shared() opens the file of the current DataFolder().
  static void ResetSharedForTests();

 private:
  void Load();
  void Save() const;

  std::filesystem::path file_;
  OrderedJson entries_ = OrderedJson::object();  // only int32 and string values
};

}  // namespace engine::storage
