/*
 * Exercises saving and loading against files in the fixture's data directory, comparing what lands
 * on disk or comes back into memory with expected values. A test changes data(), calls
 * SaveProgress and reads the JSON back, or writes a text by hand and then calls LoadProgress.
 * SaveProgress(true) also puts the working character record into the archive, while
 * SaveProgress(false) writes the data as they stand. Digest checks recompute the hash from the
 * saved file itself through ExpectedDigest.
 */
#include <algorithm>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/storage/atomic_file.h"
#include "engine/storage/faulty_files.h"
#include "engine/storage/sha256.h"
#include "engine/storage/store_writer.h"
#include "game/state/save_text.h"
#include "tests/state/save_fixture.h"

using nlohmann::ordered_json;

namespace {

// Order counts here: the list is compared as a whole vector with the keys in file order, so moving
// a field in the save breaks the comparison even when its value is right.
const std::vector<std::string> kTopKeys = {
    "playingMode",          "WinMatches",      "PlayMatches", "ProfileName",
    "OpponentName",         "SelectedAvatar",  "Coins",       "Gems",
    "isCharacterAvailable", "DressUpElements", "Characters",  "hashOfSaveData"};
// Serves twice: as the keys of the lock lists, and as the stems of the character keys, where
// "hair" yields "hairIndex" and "hairTrue".
const std::vector<std::string> kCategories = {
    "skin",  "blushon", "eyes", "mouth",   "hair",     "frock",  "shirt", "pant", "coat",
    "socks", "shoes",   "bag",  "glasses", "hairband", "puppet", "wings", "tail", "bg"};

// Works on ordered_json because it iterates in insertion order, which after parsing is the order
// in the file; the plain json type would return the keys sorted.
std::vector<std::string> Keys(const ordered_json& j) {
  std::vector<std::string> out;
  for (auto it = j.begin(); it != j.end(); ++it) out.push_back(it.key());
  return out;
}

// Rebuilds the digest from a saved file on its own terms: every field other
// than the lock lists and the characters back at its initial value, the
// digest itself empty, pretty-printed with the file's layout.
std::string ExpectedDigest(ordered_json j) {
  // The parameter is a copy, so the caller's document stays intact. Assigning to a key that exists
  // keeps its position in ordered_json; a key absent from the file would be appended at the end
  // and alter the hashed text.
  j["playingMode"] = 1;
  j["WinMatches"] = 0;
  j["PlayMatches"] = 0;
  j["ProfileName"] = "";
  j["OpponentName"] = "";
  j["SelectedAvatar"] = 0;
  j["Coins"] = 300;
  j["Gems"] = 0;
  j["isCharacterAvailable"] = false;
  j["hashOfSaveData"] = "";
  return engine::storage::Sha256Hex(j.dump(4));
}

TEST_F(SaveTest, FirstStartWritesTheDefaultsWithADigest) {
  // Proves that the file checked below comes from this load and was not there before.
  ASSERT_FALSE(std::filesystem::exists(saveFile()));
  saver().LoadProgress();
  engine::storage::WaitForStoreWrites();
  ASSERT_TRUE(std::filesystem::exists(saveFile()));
  ordered_json j = ReadSaveJson();
  EXPECT_EQ(Keys(j), kTopKeys);
  EXPECT_EQ(j["Coins"], 300);
  EXPECT_EQ(j["Gems"], 0);
  EXPECT_EQ(j["playingMode"], 1);
  EXPECT_EQ(j["ProfileName"], "");
  EXPECT_EQ(Keys(j["DressUpElements"]), kCategories);
  for (const auto& c : kCategories) EXPECT_EQ(j["DressUpElements"][c], ordered_json::array()) << c;
  EXPECT_EQ(j["Characters"], ordered_json::array());
  std::string hash = j["hashOfSaveData"];
  // SHA-256 gives 32 bytes, hence 64 hex digits; the check below accepts lower case only.
  EXPECT_EQ(hash.size(), 64u);
  EXPECT_TRUE(std::all_of(hash.begin(), hash.end(), [](char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
  })) << hash;
  EXPECT_EQ(hash, ExpectedDigest(j));
}

// Expects 18 Index keys, then 18 True keys, five single fields and the two colour lists, 43 in
// all, in exactly that order.
TEST_F(SaveTest, CharacterRecordsKeepTheirFieldOrder) {
  saver().char_loaded->hairIndex = 4;
  saver().char_loaded->bgcolor = {0.25f, 0.5f, 1, 1};
  saver().SaveProgress(true);
  ordered_json c = ReadSaveJson()["Characters"][0];
  std::vector<std::string> expected;
  for (const auto& cat : kCategories) expected.push_back(cat + "Index");
  for (const auto& cat : kCategories) expected.push_back(cat + "True");
  for (const char* k :
       {"bgColorTrue", "nameAvailableTrue", "isCharacterFlip", "bgcolor", "archiveName"})
    expected.push_back(k);
  expected.push_back("colours");  // after the designed keys
  expected.push_back("accents");
  EXPECT_EQ(Keys(c), expected);
  EXPECT_EQ(c["hairIndex"], 4);
  EXPECT_EQ(Keys(c["bgcolor"]), (std::vector<std::string>{"r", "g", "b", "a"}));
  EXPECT_EQ(c["archiveName"], "Name");
}

// Takes the digest of a save with default data as the base, then applies one change per case and
// checks whether the digest moves away from it.
TEST_F(SaveTest, DigestFollowsOnlyLockListsAndCharacters) {
  saver().SaveProgress(false);
  const std::string base = ReadSaveJson()["hashOfSaveData"];
  struct Case {
    const char* what;
    std::function<void(game::SaveData&)> change;
    bool changesDigest;
  };
  const std::vector<Case> cases = {
      {"coins", [](auto& d) { d.Coins = 12; }, false},
      {"gems", [](auto& d) { d.Gems = 7; }, false},
      {"statistics",
       [](auto& d) {
         d.WinMatches = 3;
         d.PlayMatches = 9;
       },
       false},
      {"names",
       [](auto& d) {
         d.ProfileName = "Mia";
         d.OpponentName = "Zoé";
       },
       false},
      {"avatar and mode",
       [](auto& d) {
         d.SelectedAvatar = 2;
         d.playingMode = 0;
       },
       false},
      {"lock list", [](auto& d) { d.DressUpElements.hair.push_back(true); }, true},
      {"character",
       [](auto& d) { d.Characters.push_back(std::make_shared<game::CharacterElements>()); }, true},
  };
  for (const auto& c : cases) {
    // Removing the file and reloading keeps the cases independent; otherwise the lock list entry
    // added by one case would still count in the next.
    std::filesystem::remove(saveFile());
    Reload();
    c.change(data());
    saver().SaveProgress(false);
    ordered_json j = ReadSaveJson();
    // The comparison yields a bool that must equal the case's flag. The second check matters even
    // where the digest stays put, since it ties the value to the file's own content.
    EXPECT_EQ(j["hashOfSaveData"] != base, c.changesDigest) << c.what;
    EXPECT_EQ(j["hashOfSaveData"], ExpectedDigest(j)) << c.what;
  }
}

TEST_F(SaveTest, HandAlteredDigestLoadsAndTheNextSaveWritesACorrectOne) {
  data().Coins = 555;
  saver().SaveProgress(false);
  ordered_json j = ReadSaveJson();
  const std::string good = j["hashOfSaveData"];
  // A well-formed digest of the right length that doesn't match the content: loading takes it over
  // unchanged, and only the next save recomputes it.
  j["hashOfSaveData"] = std::string(64, '0');
  WriteSaveText(j.dump(4));
  Reload();
  saver().LoadProgress();
  EXPECT_EQ(data().Coins, 555);
  EXPECT_EQ(data().hashOfSaveData, std::string(64, '0'));
  saver().SaveProgress(false);
  EXPECT_EQ(ReadSaveJson()["hashOfSaveData"], good);
}

TEST_F(SaveTest, KeysMissingOrOfTheWrongTypeLeaveTheirFieldAlone) {
  struct Case {
    const char* file;
    std::function<void(game::SaveData&)> check;
  };
  const std::vector<Case> cases = {
      {R"({"Gems": 5})",
       [](auto& d) {
         EXPECT_EQ(d.Coins, 42);
         EXPECT_EQ(d.Gems, 5);
       }},
      {R"({"Coins": "lots", "Gems": 2.5, "WinMatches": 4294967296})",
       [](auto& d) {
         // Nothing is converted: 2.5 is not cut to 2, so Gems keeps its preset 1, and 4294967296
         // is 2^32, beyond the 32-bit range, so WinMatches stays 0.
         EXPECT_EQ(d.Coins, 42);
         EXPECT_EQ(d.Gems, 1);
         EXPECT_EQ(d.WinMatches, 0);
       }},
      {R"({"isCharacterAvailable": 1, "ProfileName": 7, "Unknown": true})",
       [](auto& d) {
         EXPECT_FALSE(d.isCharacterAvailable);
         EXPECT_EQ(d.ProfileName, "Ann");
       }},
      {R"({"DressUpElements": [true], "Characters": {"a": 1}})",
       [](auto& d) {
         // Container kinds are checked too: an array where an object belongs, and the reverse,
         // leave both presets as they were.
         EXPECT_EQ(d.DressUpElements.eyes.size(), 2u);
         EXPECT_EQ(d.Characters.size(), 1u);
       }},
      {R"({"DressUpElements": {"eyes": [false]}, "Characters": [{"hairIndex": 3}]})",
       [](auto& d) {
         EXPECT_EQ(d.DressUpElements.eyes, std::vector<bool>{false});
         EXPECT_TRUE(d.DressUpElements.hair.empty());  // a record is replaced whole
         ASSERT_EQ(d.Characters.size(), 1u);
         // The preset character is replaced by the one in the file; keys that record lacks, such
         // as archiveName, take the initial values of a new record.
         EXPECT_EQ(d.Characters[0]->hairIndex, 3);
         EXPECT_EQ(d.Characters[0]->archiveName, "Name");
       }},
  };
  for (const auto& c : cases) {
    Reload();
    // These presets differ from the defaults, so a field left alone can be told from one that was
    // reset: Coins would be 300 after a reset, not 42. They must be set after Reload and before
    // LoadProgress.
    data().Coins = 42;
    data().Gems = 1;
    data().ProfileName = "Ann";
    data().DressUpElements.eyes = {true, true};
    data().DressUpElements.hair = {true};
    data().Characters = {std::make_shared<game::CharacterElements>()};
    WriteSaveText(c.file);
    saver().LoadProgress();
    SCOPED_TRACE(c.file);
    c.check(data());
  }
}

TEST_F(SaveTest, StoringACharacterKeepsTheWorkingRecordItself) {
  saver().SaveProgress(false);
  EXPECT_TRUE(data().Characters.empty());
  saver().SaveProgress(true);
  ASSERT_EQ(data().Characters.size(), 1u);
  EXPECT_EQ(data().Characters[0], saver().char_loaded);  // the same record, not a copy
  // Because the archive shares the pointer, this edit reaches the file through a save that stores
  // no character.
  saver().char_loaded->eyesIndex = 5;
  saver().SaveProgress(false);
  EXPECT_EQ(ReadSaveJson()["Characters"][0]["eyesIndex"], 5);

  // Editing overwrites the slot named by the game manager; a slot outside the
  // archive stores nothing.
  game::GameManager::Instance->isNewFile = false;
  // With isNewFile false the save replaces slot 0 instead of appending, so the size stays 1 while
  // the pointer changes.
  game::GameManager::Instance->character = 0;
  auto replacement = std::make_shared<game::CharacterElements>();
  saver().char_loaded = replacement;
  saver().SaveProgress(true);
  ASSERT_EQ(data().Characters.size(), 1u);
  EXPECT_EQ(data().Characters[0], replacement);
  // The archive holds one entry, so only slot 0 exists. The save must leave the size at 1 and log
  // the refusal.
  game::GameManager::Instance->character = 3;
  engine::LogCapture log;
  saver().SaveProgress(true);
  EXPECT_EQ(data().Characters.size(), 1u);
  EXPECT_TRUE(log.Contains("does not exist"));
}

TEST_F(SaveTest, CrashBeforeTheRenameLeavesThePreviousSaveWhole) {
  data().Coins = 120;
  saver().SaveProgress(false);
  {
    // The block limits the faulty disk to this one save; the reads and the save after it use
    // ordinary file calls again.
    engine::storage::FaultyFiles disk;
    engine::storage::ScopedFileCalls scope(disk);
    disk.PowerCutAt(5);  // open, write, fsync, close, then the rename
    data().Coins = 999;
    saver().SaveProgress(false);
  }
  // Drops the 999 still held in memory, so the 120 checked below can only come from the file.
  Reload();
  saver().LoadProgress();
  EXPECT_EQ(data().Coins, 120);
  data().Coins = 130;  // the next save goes through despite the leftover temporary file
  saver().SaveProgress(false);
  Reload();
  saver().LoadProgress();
  EXPECT_EQ(data().Coins, 130);
}

TEST_F(SaveTest, UnreadableFileIsMovedAsideAndTheGameStartsFromDefaults) {
  // Three kinds of bad content: JSON cut off midway, valid JSON whose top level is not an object,
  // and an empty file.
  for (const std::string bad : {"{\"Coins\": 12", "[1, 2, 3]", ""}) {
    // Starting from an empty directory makes the count of exactly one moved file hold for each
    // input.
    std::filesystem::remove_all(dataDir());
    std::filesystem::create_directories(dataDir());
    WriteSaveText(bad);
    Reload();
    engine::LogCapture log;
    saver().LoadProgress();
    EXPECT_EQ(data().Coins, 300);
    EXPECT_TRUE(log.Contains("aside to"));
    std::vector<std::filesystem::path> aside;
    for (auto& e : std::filesystem::directory_iterator(dataDir()))
      if (e.path().filename().string().rfind("SavedGame.json.corrupt-", 0) == 0)
        aside.push_back(e.path());
    ASSERT_EQ(aside.size(), 1u) << bad;
    EXPECT_EQ(*engine::storage::ReadWholeFile(aside[0]), bad);  // kept as it was
    EXPECT_EQ(ReadSaveJson()["Coins"], 300);                    // and a fresh file in its place
  }
}

// A long archive within the load's limits loads whole through the general
// reader too (here the file is not in the game's own layout): 10 000 looks.
TEST_F(SaveTest, TenThousandLooksInAnotherLayoutLoadWhole) {
  game::SaveData big;
  for (int i = 0; i < 10000; ++i) {
    auto c = std::make_shared<game::CharacterElements>();
    c->archiveName = "Look " + std::to_string(i);
    *c->Index(i % game::kCategoryCount) = i;
    big.Characters.push_back(std::move(c));
  }
  // One line, keys as the game writes them: the general reader's work.
  WriteSaveText(nlohmann::json::parse(game::SaveDataText(big)).dump());
  // The text just written differs from the game's layout in two ways: dump() without an indent
  // puts it on one line, and nlohmann::json sorts keys by name.
  Reload();
  saver().LoadProgress();
  ASSERT_EQ(data().Characters.size(), 10000u);
  EXPECT_EQ(data().Characters[9999]->archiveName, "Look 9999");
  EXPECT_EQ(*data().Characters[9999]->Index(9999 % game::kCategoryCount), 9999);
}

}  // namespace
