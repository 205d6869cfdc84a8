// The save's own reader and the reload of an unchanged file: both must give
// exactly the state the general reader gives from the file on disk.
#include "game/state/save_reader.h"

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/storage/faulty_files.h"
#include "engine/storage/store_writer.h"
#include "game/state/save_file.h"
#include "game/state/save_text.h"
#include "tests/state/save_fixture.h"
#include "tests/storage/files.h"

namespace fs = std::filesystem;
using engine::storage::FaultyFiles;
using engine::storage::ScopedFileCalls;

namespace {

// A state that touches every kind of value the file holds.
void FillVariedState(game::SaveData& d) {
  // Set away from its usual choice along with the fields below, so that a reader which skips one
  // shows up as a difference in the text.
  d.playingMode = game::ContestMode;
  // The two match counts sit at the ends of the 32-bit range; one more, 2147483648, is among the
  // refused texts further down.
  d.WinMatches = std::numeric_limits<int32_t>::max();
  d.PlayMatches = std::numeric_limits<int32_t>::min();
  // The quotes, the backslash and the line break have to be escaped in the file, while é is more
  // than one byte of UTF-8.
  d.ProfileName = "Zoé \"the\" best\\\n";
  d.OpponentName = "";
  d.Coins = -5;
  d.isCharacterAvailable = true;
  // Lists of three, one and no entries: the lists not set here stay empty, and the case that drops
  // "tail" counts on finding it as [].
  d.DressUpElements.hair = {true, false, true};
  d.DressUpElements.bg = {false};
  // The looks differ in every value: indices 0, 5 and 10 get 40, 41 and 42, worn flags 17, 16 and
  // 15 are set, and only the middle look is flipped. A mix-up between looks or slots therefore
  // changes the text.
  for (int i = 0; i < 3; ++i) {
    auto c = std::make_shared<game::CharacterElements>();
    *c->Index(i * 5) = 40 + i;
    *c->Worn(17 - i) = true;
    c->isCharacterFlip = i == 1;
    // Floats that are hard to print: 0.1 has no exact binary form, 1e-7 is tiny and 3.4e38 lies
    // close to the largest float.
    c->bgcolor = {0.1f * static_cast<float>(i), 1e-7f, 3.4e38f, 1};
    c->archiveName = "Look ✿ " + std::to_string(i);
    // The palette has 12 colours, so the looks get 12, 11 and 10. The first is the highest valid
    // number, which the case of a colour past the palette turns into 13.
    c->colours[4] = game::kPaletteSize - i;  // hair
    c->accents[5] = i + 1;                   // the frock's accent
    d.Characters.push_back(c);
  }
  d.hashOfSaveData = "abc";
  d.Purchases = {"purchase-1", "purchase-\"2\""};
}

// Counts the calls whose text starts with the given word and a space. rfind with position 0 can
// match only at the start, and each match adds 1.
int Count(const std::vector<std::string>& calls, const std::string& what) {
  int n = 0;
  for (const auto& c : calls) n += c.rfind(what + " ", 0) == 0;
  return n;
}

// Laying both results out again and comparing bytes checks every field the file holds without
// naming them, and also that reading and writing lose nothing.
TEST_F(SaveTest, TheGamesOwnLayoutReadsAsTheGeneralReaderReadsIt) {
  FillVariedState(data());
  const std::string text = game::SaveDataText(data());
  game::SaveData fast, general;
  ASSERT_TRUE(game::ReadSavedLayout(text, fast));
  ASSERT_TRUE(game::SaveDataFromJson(nlohmann::json::parse(text), general));
  EXPECT_EQ(game::SaveDataText(fast), text);
  EXPECT_EQ(game::SaveDataText(general), text);
}

// Each case is one edit of a text that the previous test shows to be accepted, so the edit alone
// causes the refusal.
TEST_F(SaveTest, TextOutsideTheLayoutIsLeftToTheGeneralReader) {
  FillVariedState(data());
  const std::string text = game::SaveDataText(data());
  // Edits the first match only. If the layout changes and the pattern is gone, the check fails
  // with the pattern's text, and the early return keeps replace from throwing on npos.
  auto replaced = [&](const std::string& from, const std::string& to) {
    std::string t = text;
    const size_t at = t.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? t : t.replace(at, from.size(), to);
  };
  // Some edits need care: 2147483648 is one past the 32-bit maximum, byte C3 opens a two-byte
  // character that 28 cannot finish, and the extra "x" key takes over the brace of "bgcolor" so
  // that the text stays well-formed JSON.
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"a field missing", replaced("\"Gems\": 0,", "")},
      {"an unknown field", replaced("\"Gems\": 0,", "\"Gems\": 0, \"Pets\": 2,")},
      {"a field twice", replaced("\"Gems\": 0,", "\"Gems\": 0, \"Gems\": 1,")},
      {"a fraction for a count", replaced("\"Gems\": 0,", "\"Gems\": 1.0,")},
      {"a count past 32 bits", replaced("\"Gems\": 0,", "\"Gems\": 2147483648,")},
      {"minus zero", replaced("\"Gems\": 0,", "\"Gems\": -0,")},
      {"a \\u escape", replaced("\"OpponentName\": \"\"", "\"OpponentName\": \"\\u00e9\"")},
      {"bytes that are not UTF-8",
       replaced("\"OpponentName\": \"\"", "\"OpponentName\": \"\xC3\x28\"")},
      {"a lock entry that is not a flag", replaced("true,", "null,")},
      {"a lock list missing", replaced("\"tail\": [],", "")},
      {"a character's field of the wrong type", replaced("\"tailTrue\": false", "\"tailTrue\": 0")},
      {"a colour that is not a record", replaced("\"bgcolor\": {", "\"bgcolor\": 1, \"x\": {")},
      {"a purchase that is not a token", replaced("\"purchase-1\"", "1")},
      {"a colour past the palette", replaced("                12,", "                13,")},
      {"a colour list too short", replaced("                12,", "")},
      {"text after the record", text + "x"},
      {"a cut file", text.substr(0, text.size() / 2)},
  };
  for (const auto& [what, bad] : cases) {
    game::SaveData untouched;
    // A marker value: a refused text must leave the target as it was, even when the bad part comes
    // after many good fields, because the general reader takes over from there.
    untouched.Coins = 4321;
    EXPECT_FALSE(game::ReadSavedLayout(bad, untouched)) << what;
    EXPECT_EQ(untouched.Coins, 4321) << what;
    EXPECT_TRUE(untouched.Characters.empty()) << what;
  }
  // Such a file still loads, through the general reader.
  storage_test::WriteRaw(saveFile(),
                         replaced("\"OpponentName\": \"\"", "\"OpponentName\": \"\\u00e9\""));
  Reload();
  saver().LoadProgress();
  EXPECT_EQ(data().OpponentName, "é");
  EXPECT_EQ(data().Characters.size(), 3u);
}

// Looks saved before items had colours load in the art's own colours, through
// the game's own reader; a file laid out by hand, its fields in another order,
// loads its colours through the general reader, a damaged entry as the art's own.
TEST_F(SaveTest, ColoursLoadFromOldFilesAndFromFilesLaidOutByHand) {
  FillVariedState(data());
  std::string old = game::SaveDataText(data());
  // The comma before the key is cut together with the list up to its bracket, which leaves the
  // fields around it correctly separated. The search restarts after each cut until no look has the
  // key.
  for (const char* key : {",\n            \"colours\": [", ",\n            \"accents\": ["}) {
    for (size_t at = old.find(key); at != std::string::npos; at = old.find(key)) {
      const size_t end = old.find(']', at);
      old.erase(at, end + 1 - at);
    }
  }
  ASSERT_EQ(old.find("colours"), std::string::npos);
  game::SaveData fromOld;
  ASSERT_TRUE(game::ReadSavedLayout(old, fromOld));
  ASSERT_EQ(fromOld.Characters.size(), 3u);
  // Slots 4 and 5 had a colour and an accent before the cut, so default values here show that
  // nothing was left of them.
  for (const auto& c : fromOld.Characters) {
    EXPECT_EQ(c->ColourOf(4), game::ItemColour{});
    EXPECT_EQ(c->ColourOf(5), game::ItemColour{});
  }

  nlohmann::json byHand = nlohmann::json::parse(game::SaveDataText(data()));  // keys sorted
  // A character outside ASCII, which the dump below has to write as an escape.
  byHand["Characters"][1]["archiveName"] = "Look \u2740";
  // Replaces the number 3. Only this entry is damaged, and it must not cost the look or the file.
  byHand["Characters"][2]["accents"][5] = "blue";
  const std::string text = byHand.dump(1, '\t', true);  // \u escapes: not the game's own layout
  game::SaveData fast, general;
  ASSERT_FALSE(game::ReadSavedLayout(text, fast));
  game::SaveDataFromJson(nlohmann::json::parse(text), general);
  ASSERT_EQ(general.Characters.size(), 3u);
  // An ItemColour pairs the slot's colour with its accent: slot 4 of look 0 has 12 - 0 and no
  // accent, slot 5 has no colour and accent 0 + 1.
  EXPECT_EQ(general.Characters[0]->ColourOf(4), (game::ItemColour{12, 0}));
  EXPECT_EQ(general.Characters[0]->ColourOf(5), (game::ItemColour{0, 1}));
  EXPECT_EQ(general.Characters[1]->ColourOf(4), (game::ItemColour{11, 0}));
  // Would be {0, 3} had the entry not been damaged.
  EXPECT_EQ(general.Characters[2]->ColourOf(5), (game::ItemColour{0, 0}));
}

TEST_F(SaveTest, TheDigestCoversTheColours) {
  FillVariedState(data());
  const std::string before = game::SharedSectionsText(data());
  // A slot that the fill leaves alone, on one look among three: a single accent is enough to
  // change the text.
  data().Characters[1]->accents[9] = 7;
  EXPECT_NE(game::SharedSectionsText(data()), before);
}

TEST_F(SaveTest, AReloadOfTheFileAsLastWrittenIsACopyWithoutReadingIt) {
  saver().LoadProgress();
  data().Coins = 77;
  saver().char_loaded->archiveName = "Ana";
  saver().SaveProgress(true);
  // The save is written in the background; without the wait the bytes read next could be those of
  // an earlier file.
  engine::storage::WaitForStoreWrites();
  const std::string written = storage_test::ReadRaw(saveFile());
  // No failure is set on it, so it serves only to record the calls made.
  FaultyFiles disk;
  {
    ScopedFileCalls scope(disk);
    // The second round shows that the unsaved changes made at the end of the first did not reach
    // the state kept for reloads.
    for (int screen = 0; screen < 2; ++screen) {
      Reload();
      saver().LoadProgress();
      saver().LoadProgress();  // a second component of the same screen
      EXPECT_EQ(data().Coins, 77);
      ASSERT_EQ(data().Characters.size(), 1u);
      EXPECT_EQ(data().Characters[0]->archiveName, "Ana");
      // The archive's record and the one being dressed must be different objects, or changing one
      // would change the other.
      EXPECT_NE(data().Characters[0], saver().char_loaded);
      // Changes that are not saved stay on this screen.
      data().Coins = 1;
      data().Characters[0]->archiveName = "changed";
    }
  }
  // Only opening and reading are ruled out; a reload may still make other file calls, such as
  // asking whether the file changed.
  EXPECT_EQ(Count(disk.calls(), "open"), 0);
  EXPECT_EQ(Count(disk.calls(), "read"), 0);
  EXPECT_EQ(storage_test::ReadRaw(saveFile()), written);
}

TEST_F(SaveTest, AFileChangedOutsideTheGameIsReadAgain) {
  saver().LoadProgress();
  data().Coins = 77;
  saver().SaveProgress(false);
  engine::storage::WaitForStoreWrites();
  const std::string written = storage_test::ReadRaw(saveFile());
  // The 11 characters replaced are "Coins": 77 with its quotes, so 1234 makes the file two bytes
  // longer.
  auto withCoins = [&](const std::string& coins) {
    std::string t = written;
    return t.replace(t.find("\"Coins\": 77"), 11, "\"Coins\": " + coins);
  };
  // Rewritten in place with another length, and replaced by a new file of
  // the same length.
  storage_test::WriteRaw(saveFile(), withCoins("1234"));
  Reload();
  saver().LoadProgress();
  EXPECT_EQ(data().Coins, 1234);
  // 4321 is as long as 1234, so the length alone cannot give this change away; the rename puts a
  // different file under the save's name.
  const fs::path other = dataDir() / "other.json";
  storage_test::WriteRaw(other, withCoins("4321"));
  fs::rename(other, saveFile());
  Reload();
  saver().LoadProgress();
  EXPECT_EQ(data().Coins, 4321);
  fs::remove(saveFile());
  Reload();
  saver().LoadProgress();
  EXPECT_EQ(data().Coins, 300);  // no file: the defaults, saved anew
  // The defaults are saved in the background too, so the file need not exist until the writer is
  // done.
  engine::storage::WaitForStoreWrites();
  EXPECT_TRUE(fs::exists(saveFile()));
}

}  // namespace
