#pragma once
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <utility>

#include "engine/storage/store_file.h"
#include "engine/storage/store_writer.h"

namespace engine::storage {

// The game's small key-value store: case-sensitive keys, each holding a 32-bit
// signed integer or a string, kept in a JSON object file. A change is seen
// by every later read at once and written to the file beside the frame, by a
// writer of its own (crash-safe: a write cut short leaves the last whole
// file): no frame waits for the disk. Writes land in the order asked, and a
// change asked for while an older one still waits takes its place, so the
// file ends with the newest values. A read of a missing key, or of a key
// holding the other type, gives the default.
class Preferences {
 public:
  // Loads `file` (see StoreFile for what happens to a damaged one); entries
  // of an unusable type are skipped, logged and kept in a copy of the file.
  // Without `thread` (the browser build) the writes run at RunPendingWrites.
  explicit Preferences(std::filesystem::path file, bool thread = StoreWriter::kThreads);
  ~Preferences();  // finishes the writes asked for
  Preferences(const Preferences&) = delete;
  Preferences& operator=(const Preferences&) = delete;

  bool HasKey(const std::string& key) const;
  int32_t GetInt(const std::string& key, int32_t def = 0) const;
  void SetInt(const std::string& key, int32_t value);
  // Several at once, written to the file once.
  void SetInts(std::initializer_list<std::pair<const char*, int32_t>> values);
  std::string GetString(const std::string& key, const std::string& def = "") const;
  void SetString(const std::string& key, const std::string& value);
  void DeleteKey(const std::string& key);

  // Returns once every change asked for has been written, or failed to be.
  void WaitForWrites() { writer_.Wait(); }
  // Without a writer thread: writes the newest change asked for, if any.
  void RunPendingWrites() { writer_.RunPending({}); }

  // The game's store, DataFolder()/"prefs.json", opened on first use.
  static Preferences& Shared();
  // Drops the shared store (references to it become invalid) so that the
  // next Shared() opens the file of the current DataFolder().
  static void ResetSharedForTests();
  // The shared store's WaitForWrites and RunPendingWrites, and whether a
  // write of it waits or runs, when it is open (none of them opens it).
  static void WaitForSharedWrites();
  static void RunPendingSharedWrites();
  static bool SharedWritesBusy();

 private:
  // Takes the file's usable entries; false when any had to be skipped.
  bool Take(const Json& loaded);
  // Sets a key and writes the file, unless the file holds that value already.
  void Set(const std::string& key, Json value);
  // Hands the entries' text to the writer.
  void Save();

  StoreFile store_;  // the writer's while it writes; the frame's only while it is idle
  LoadOutcome loaded_ = LoadOutcome::Missing;
  std::atomic<bool> unsaved_ = false;  // the last write did not reach the file
  Json entries_ = Json::object();      // only int32 and string values
  StoreWriter writer_;                 // last: it finishes its writes before the rest goes
};

}  // namespace engine::storage
