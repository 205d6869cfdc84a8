#include "engine/storage/preferences.h"

#include <memory>
#include <utility>

#include "engine/core/log.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/json_fields.h"
#include "engine/storage/limits.h"

namespace engine::storage {
namespace {

std::unique_ptr<Preferences>& SharedSlot() {
  static std::unique_ptr<Preferences> shared;
  return shared;
}

const char* TypeName(const Json& value) {
  return value.type_name();
}

}  // namespace

Preferences::Preferences(std::filesystem::path file, bool thread)
    : store_(std::move(file)), writer_(thread) {
  loaded_ = store_.Load([this](const Json& j) { return Take(j); });
}

Preferences::~Preferences() {
  writer_.Wait();
}

bool Preferences::Take(const Json& loaded) {
  bool clean = true;
  for (const auto& [key, value] : loaded.items()) {
    if (entries_.size() >= kMaxPreferenceEntries) {
      Log("Preferences: entries past the first " + std::to_string(kMaxPreferenceEntries) +
          " were skipped");
      return false;
    }
    if (value.is_string() || AsInt32(value)) {
      entries_[key] = value;
    } else {
      // The value itself is not written out: it may be huge or deeply nested.
      Log("Preferences: skipped \"" + key + "\", which holds a " + TypeName(value) +
          " rather than a string or a 32-bit integer");
      clean = false;
    }
  }
  return clean;
}

void Preferences::Save() {
  if (loaded_ == LoadOutcome::Failed) {
    // The file could not be read at start, so what is in memory grew from
    // the defaults. Read it again; once it can be read, its values win over
    // the changes made meanwhile, which may rest on a default read in place
    // of a stored value.
    writer_.Wait();  // the file is the frame's again
    Json unread = std::move(entries_);
    entries_ = Json::object();
    loaded_ = store_.Load([this](const Json& j) { return Take(j); });
    if (loaded_ == LoadOutcome::Loaded) {
      Log("Preferences: " + store_.file().string() +
          " can be read again; the changes made while it could not be read are dropped");
      return;
    }
    entries_ = std::move(unread);
  }
  // Invalid UTF-8 in a key or value is written as U+FFFD rather than failing
  // the whole store.
  std::string text = entries_.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
  writer_.Submit([this, text = std::move(text)] {
    const bool saved = store_.Save(text);
    unsaved_ = !saved;
    if (!saved)
      Log("Preferences: the change stays in memory only; " + store_.file().string() +
          " was not updated");
  });
}

void Preferences::Set(const std::string& key, Json value) {
  // A value set again as it is (a screen storing its defaults each time it
  // opens) costs no write.
  auto it = entries_.find(key);
  if (it != entries_.end() && *it == value && !unsaved_ && loaded_ != LoadOutcome::Failed) return;
  entries_[key] = std::move(value);
  Save();
}

bool Preferences::HasKey(const std::string& key) const {
  return entries_.contains(key);
}

int32_t Preferences::GetInt(const std::string& key, int32_t def) const {
  auto it = entries_.find(key);
  if (it == entries_.end()) return def;
  return AsInt32(*it).value_or(def);
}

void Preferences::SetInt(const std::string& key, int32_t value) {
  Set(key, value);
}

void Preferences::SetInts(std::initializer_list<std::pair<const char*, int32_t>> values) {
  for (const auto& [key, value] : values) entries_[key] = value;
  Save();
}

std::string Preferences::GetString(const std::string& key, const std::string& def) const {
  auto it = entries_.find(key);
  return it != entries_.end() && it->is_string() ? it->get<std::string>() : def;
}

void Preferences::SetString(const std::string& key, const std::string& value) {
  Set(key, value);
}

void Preferences::DeleteKey(const std::string& key) {
  if (entries_.erase(key) > 0) Save();
}

Preferences& Preferences::Shared() {
  std::unique_ptr<Preferences>& shared = SharedSlot();
  if (!shared) shared = std::make_unique<Preferences>(DataFolder() / "prefs.json");
  return *shared;
}

void Preferences::ResetSharedForTests() {
  SharedSlot().reset();
}

void Preferences::WaitForSharedWrites() {
  if (const std::unique_ptr<Preferences>& shared = SharedSlot()) shared->WaitForWrites();
}

void Preferences::RunPendingSharedWrites() {
  if (const std::unique_ptr<Preferences>& shared = SharedSlot()) shared->RunPendingWrites();
}

bool Preferences::SharedWritesBusy() {
  const std::unique_ptr<Preferences>& shared = SharedSlot();
  return shared && shared->writer_.Busy();
}

}  // namespace engine::storage
