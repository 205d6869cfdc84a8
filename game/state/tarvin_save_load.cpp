#include "game/state/tarvin_save_load.h"

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <utility>

#include "engine/core/log.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/file_calls.h"
#include "engine/storage/sha256.h"
#include "engine/storage/store_file.h"
#include "engine/storage/store_writer.h"
#include "game/state/save_data.h"
#include "game/state/save_file.h"
#include "game/state/save_reader.h"
#include "game/state/save_text.h"

namespace game {

void Tarvin_SaveLoad::OnEnable() {
  filePath = (engine::storage::DataFolder() / kFileName).string();
}

std::string Tarvin_SaveLoad::HashGenerator(const std::string& saveContent) {
  return engine::storage::Sha256Hex(saveContent);
}

namespace {

// The save file's disk state outlives the per-scene components: a file that
// could not be read stays protected from writes across scene loads, and the
// newest state written, asked to be written or read is kept, so that a
// reload copies it instead of parsing the file again while the file is
// unchanged since (or being written with it), and so that a read error later
// in the run does not send the player back to the defaults.
struct SaveDisk {
  explicit SaveDisk(const std::string& path) : store(path) {}
  // Used by the storage writer while it writes, by the frame only while the
  // writer is idle (saves are asked for only by the frame).
  engine::storage::StoreFile store;
  std::mutex lock;                  // guards the two below, and the digest of `state`
  std::shared_ptr<SaveData> state;  // never changed once handed to the writer, but for its digest
  bool known = false;               // `state` is what the file holds, or will once written

  // The states handed to the writer, in the order of their saves, held by the
  // frame until the writer is past them: no state is freed on the writer's
  // thread, where freeing the frame's memory would contend with the frame's
  // own allocations.
  std::deque<std::pair<uint64_t, std::shared_ptr<SaveData>>> handedOver;  // the frame's only
  uint64_t saves = 0;                                                     // the frame's only
  std::atomic<uint64_t> written = 0;  // the last save the writer is done with
  // A read made ahead on the writer's thread, with the state it read, until
  // the first reload takes it (guarded by `lock`).
  struct Ahead {
    std::shared_ptr<SaveData> state = std::make_shared<SaveData>();
    // A copy of `state` made on the writer's thread too, for the first
    // reload to take whole: a large archive is then not copied in its frame.
    std::shared_ptr<SaveData> copy = std::make_shared<SaveData>();
    engine::storage::StoreFile::ReadAhead read;
  };
  std::shared_ptr<Ahead> ahead;
  bool readingAhead = false;  // the frame's only
  std::string text;           // the writer's buffer, kept from save to save
  void LetGoOfWritten() {
    while (!handedOver.empty() && handedOver.front().first <= written) handedOver.pop_front();
  }
};

std::unique_ptr<SaveDisk>& DiskSlot() {
  static std::unique_ptr<SaveDisk> disk;
  return disk;
}

SaveDisk& Disk() {
  std::unique_ptr<SaveDisk>& disk = DiskSlot();
  if (!disk || disk->store.file() != Tarvin_SaveLoad::filePath) {
    engine::storage::BackgroundWriter().Wait();  // the writer may still use the old one
    disk = std::make_unique<SaveDisk>(Tarvin_SaveLoad::filePath);
  }
  return *disk;
}

}  // namespace

std::string SignedSaveText(SaveData& data) {
  const std::string sections = SharedSectionsText(data);
  const SaveData digestRecord;
  data.hashOfSaveData = Tarvin_SaveLoad::HashGenerator(SaveDataText(digestRecord, sections));
  return SaveDataText(data, sections);
}

namespace {

// The writer's part of a save: lays the state out, digests it and writes
// it, in parts where there is no writer thread. The text is laid out into a
// buffer kept from save to save (saves run one at a time): a large archive's
// save then allocates no memory, whose mapping and unmapping would hold up
// the frame's own page faults. Nothing reaches the file before the last
// part, which writes it whole: a save cut short (a closed tab) leaves the
// file as the last complete save wrote it.
bool WriteState(SaveDisk& disk, SaveData& state, SaveLayout& layout,
                SaveLayout::Clock::time_point until) {
  if (!layout.Continue(until)) return false;
  {
    std::lock_guard lock(disk.lock);
    state.hashOfSaveData = layout.digest();
  }
  if (disk.store.Save(layout.text())) return true;
  std::lock_guard lock(disk.lock);
  if (disk.state.get() == &state) disk.known = false;  // the file keeps what it had
  return true;
}

}  // namespace

void Tarvin_SaveLoad::LoadProgress() {
  SaveData* data = SaveData::Instance.get();
  if (!data) {
    engine::Log("LoadProgress: this scene has no SaveData");
    return;
  }
  if (filePath.empty()) OnEnable();  // asked before any save component was enabled
  SaveDisk& disk = Disk();
  disk.LetGoOfWritten();
  {
    std::lock_guard lock(disk.lock);
    if (disk.known && (engine::storage::BackgroundWriter().Busy() || disk.store.Unchanged())) {
      data->TakeSavedState(*disk.state);
      return;
    }
    disk.known = false;
  }
  // A write that failed: read what the file holds (the preferences' writes
  // are not waited for).
  engine::storage::BackgroundWriter().Wait();
  std::shared_ptr<SaveDisk::Ahead> ahead;
  {
    std::lock_guard lock(disk.lock);
    ahead = std::exchange(disk.ahead, nullptr);
  }
  if (ahead && disk.store.TakeReadAhead(ahead->read)) {
    data->TakeSavedState(std::move(*ahead->copy));
    std::lock_guard lock(disk.lock);
    disk.state = std::move(ahead->state);
    disk.known = true;
    return;
  }
  bool fast = false;
  using engine::storage::LoadOutcome;
  LoadOutcome outcome = disk.store.Load(
      [data](const nlohmann::json& json) { return SaveDataFromJson(json, *data); },
      [data, &fast](std::string_view text) { return fast = ReadSavedLayout(text, *data); });
  if (outcome == LoadOutcome::Loaded) {
    auto state = std::make_shared<SaveData>();
    state->TakeSavedState(*data);
    std::lock_guard lock(disk.lock);
    disk.state = std::move(state);
    disk.known = fast;  // the general reader may have dropped or repaired parts
  } else if (outcome == LoadOutcome::Failed) {
    // The file could not be read: the run goes on with the newest state it
    // read or asked to save, rather than the defaults on every screen.
    std::lock_guard lock(disk.lock);
    if (disk.state) {
      data->TakeSavedState(*disk.state);
      engine::Log("The game goes on with its progress as last read or saved in this run");
    }
  }
  // A missing file is created from the live values, and so is a fresh file in
  // place of one moved aside.
  if (outcome == LoadOutcome::Missing || outcome == LoadOutcome::MovedAside) SaveProgress(false);
}

void Tarvin_SaveLoad::SaveProgress(bool savecharac) {
  SaveData* data = SaveData::Instance.get();
  if (!data) {
    engine::Log("SaveProgress: this scene has no SaveData");
    return;
  }
  if (filePath.empty()) OnEnable();
  data->SetData(char_loaded, savecharac);
  // The frame only takes a copy; the storage writer writes it beside the
  // frame, and a newer save asked before it starts takes its place. The
  // records that did not change since the last state are shared with it:
  // neither is ever changed.
  SaveDisk& disk = Disk();
  std::shared_ptr<const SaveData> earlier;
  {
    std::lock_guard lock(disk.lock);
    earlier = disk.state;
  }
  auto state = std::make_shared<SaveData>();
  state->TakeSnapshot(*data, earlier.get());
  {
    std::lock_guard lock(disk.lock);
    disk.state = state;
    disk.known = true;
    disk.ahead = nullptr;  // older than this save
  }
  disk.LetGoOfWritten();
  const uint64_t save = ++disk.saves;
  disk.handedOver.emplace_back(save, state);
  auto layout = std::make_shared<SaveLayout>(*state, disk.text);
  const bool replaced = engine::storage::BackgroundWriter().SubmitInParts(
      [&disk, save, written = state.get(), layout](SaveLayout::Clock::time_point until) {
        if (!WriteState(disk, *written, *layout, until)) return false;
        disk.written = save;
        return true;
      });
  // The save before this one was still waiting and will never be written: its
  // state goes now, so that a save lets go of two states at the most.
  if (replaced && disk.handedOver.size() >= 2) disk.handedOver.erase(disk.handedOver.end() - 2);
}

void Tarvin_SaveLoad::ReadAhead() {
  if (filePath.empty()) filePath = (engine::storage::DataFolder() / kFileName).string();
  SaveDisk& disk = Disk();
  if (disk.readingAhead || disk.saves > 0) return;
  {
    std::lock_guard lock(disk.lock);
    if (disk.known) return;
  }
  disk.readingAhead = true;
  auto ahead = std::make_shared<SaveDisk::Ahead>();  // made here: a component of the frame's
  engine::storage::BackgroundWriter().Submit([&disk, ahead] {
    SaveData& state = *ahead->state;
    ahead->read = disk.store.ReadFirst(
        [&state](std::string_view text) { return ReadSavedLayout(text, state); });
    if (ahead->read.taken) ahead->copy->TakeSavedState(state);
    std::lock_guard lock(disk.lock);
    disk.ahead = ahead;
  });
}

void SaveGame() {
  if (auto* saver = Tarvin_SaveLoad::Instance.get()) saver->SaveProgress(false);
}

void ReloadGame() {
  if (auto* saver = Tarvin_SaveLoad::Instance.get()) saver->LoadProgress();
}

void Tarvin_SaveLoad::StartNewRunForTests() {
  engine::storage::WaitForStoreWrites();
  DiskSlot().reset();
}

void Tarvin_SaveLoad::DeleteProgress() {
  engine::storage::WaitForStoreWrites();
  if (engine::storage::Files().Unlink(filePath.c_str()) != 0 && errno != ENOENT)
    engine::Log("Could not delete " + filePath + ": " + std::strerror(errno));
}

}  // namespace game
