#include "engine/storage/preferences.h"

#include <memory>
#include <system_error>
#include <utility>

#include "engine/core/log.h"
#include "engine/storage/atomic_file.h"
#include "engine/storage/data_folder.h"

namespace engine::storage {
namespace {

std::unique_ptr<Preferences>& SharedSlot() {
  static std::unique_ptr<Preferences> shared;
  return shared;
}

}  // namespace

Preferences::Preferences(std::filesystem::path file) : file_(std::move(file)) {
  Load();
}

void Preferences::Load() {
  std::error_code ec;
  if (!std::filesystem::exists(std::filesystem::symlink_status(file_, ec))) return;  // first start

  std::optional<std::string> text = ReadWholeFile(file_);
  OrderedJson loaded = text ? OrderedJson::parse(*text, nullptr, /*allow_exceptions=*/false)
                            : OrderedJson(OrderedJson::value_t::discarded);
  if (!loaded.is_object()) {
    Log("Preferences file " + file_.string() + " cannot be read as a JSON object; starting empty");
    if (MoveAside(file_, "corrupt").empty())
      Log("The damaged preferences file stays in place and is replaced by the next change");
    return;
  }
  for (const auto& [key, value] : loaded.items()) {
    if (value.is_string() || AsInt32(value))
      entries_[key] = value;
    else
      Log("Preferences: skipped \"" + key +
          "\", which is neither a string nor a 32-bit integer: " + value.dump());
  }
}

void Preferences::Save() const {
  // Invalid UTF-8 in a key or value is written as U+FFFD rather than failing
  // the whole store.
  std::string text = entries_.dump(2, ' ', false, OrderedJson::error_handler_t::replace) + "\n";
  if (!WriteFileAtomically(file_, text))
    Log("Preferences: the change stays in memory only; " + file_.string() + " was not updated");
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
  entries_[key] = value;
  Save();
}

std::string Preferences::GetString(const std::string& key, const std::string& def) const {
  auto it = entries_.find(key);
  return it != entries_.end() && it->is_string() ? it->get<std::string>() : def;
}

void Preferences::SetString(const std::string& key, const std::string& value) {
  entries_[key] = value;
  Save();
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

}  // namespace engine::storage
