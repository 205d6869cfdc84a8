// A save laid out and digested in parts, as the browser's frames write it
// (no writer thread there): the bytes of the save laid out at once, spread
// over several frames for a large archive, and nothing on disk before its
// last part, so that a tab closed mid-way leaves the last complete save.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/storage/store_writer.h"
#include "game/state/save_text.h"
#include "game/state/tarvin_save_load.h"
#include "tests/state/save_fixture.h"

namespace fs = std::filesystem;
using Clock = game::SaveLayout::Clock;

namespace {

// An archive of `looks` looks, with names and purchases that need escaping.
void FillArchive(game::SaveData& d, int looks) {
  d.ProfileName = "Zoé \"the\" best";
  d.Coins = 1234;
  d.DressUpElements.hair = {true, false, true};
  for (int i = 0; i < looks; ++i) {
    auto c = std::make_shared<game::CharacterElements>();
    *c->Index(i % game::kCategoryCount) = i;
    *c->Worn((i * 7) % game::kCategoryCount) = true;
    c->bgcolor = {0.25f, 1e-7f, static_cast<float>(i) / 3, 1};
    c->archiveName = "Look ✿ " + std::to_string(i);
    c->colours[4] = i % (game::kPaletteSize + 1);
    d.Characters.push_back(c);
  }
  if (looks > 0) d.Purchases = {"purchase-\"1\""};
}

// What a save of `state` writes when laid out at once.
std::string LaidOutAtOnce(const game::SaveData& state) {
  game::SaveData copy;
  copy.TakeSavedState(state);
  return game::SignedSaveText(copy);
}

std::string FileBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

TEST(SaveLayoutTest, InPartsOrAtOnceTheTextIsTheSaveLaidOutAtOnce) {
  struct Case {
    const char* what;
    int looks;
  };
  for (const Case& c : {Case{"no looks", 0}, Case{"three looks", 3}, Case{"1000 looks", 1000}}) {
    game::SaveData state;
    FillArchive(state, c.looks);
    const std::string expected = LaidOutAtOnce(state);
    // A buffer kept from a larger save before: what it held goes.
    std::string buffer(expected.size() + 999, 'x');
    game::SaveLayout sliced(state, buffer);
    // Each part is given no time at all: it lays out the least it can.
    while (!sliced.Continue(Clock::now())) {
    }
    EXPECT_EQ(sliced.text(), expected) << c.what;
    EXPECT_EQ(sliced.digest().size(), 64u) << c.what;
    if (c.looks == 1000) {
      EXPECT_GT(sliced.parts(), 50) << "a large archive takes many parts";
    }

    std::string other;
    game::SaveLayout whole(state, other);
    EXPECT_TRUE(whole.Continue(Clock::time_point::max())) << c.what;
    EXPECT_EQ(whole.text(), expected) << c.what;
    EXPECT_EQ(whole.parts(), 1) << c.what;
  }
}

// The game's saves as the browser writes them: in slices at the end of the
// frames.
class SlicedSaveTest : public SaveTest {
 protected:
  void SetUp() override {
    engine::storage::WriteInSlicesForTests(true);
    SaveTest::SetUp();
  }
  void TearDown() override {
    SaveTest::TearDown();
    engine::storage::WriteInSlicesForTests(false);
  }
  static void Slice() { engine::storage::BackgroundWriter().RunPending({}); }
};

TEST_F(SlicedSaveTest, ALargeSaveSpreadsOverFramesAndTheFileHoldsTheLastWholeSaveMeanwhile) {
  saver().LoadProgress();  // a first start: the file is made from the defaults
  engine::storage::WaitForStoreWrites();
  const std::string before = FileBytes(saveFile());
  ASSERT_FALSE(before.empty());

  FillArchive(data(), 3000);
  saver().SaveProgress(false);
  int slices = 0;
  for (; engine::storage::BackgroundWriter().Busy() && slices < 10000; ++slices) {
    // Until the last slice the file is the last complete save, and no
    // temporary file stands beside it: a tab closed now keeps that save.
    EXPECT_EQ(FileBytes(saveFile()), before);
    for (const auto& entry : fs::directory_iterator(dataDir()))
      EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos) << entry.path();
    Slice();
  }
  EXPECT_GT(slices, 10) << "3000 looks in slices of no time at all";
  EXPECT_EQ(FileBytes(saveFile()), LaidOutAtOnce(data()));
}

TEST_F(SlicedSaveTest, SavesAskedForDuringASlicedWriteEndInTheNewestState) {
  saver().LoadProgress();
  FillArchive(data(), 500);
  data().Coins = 1;
  saver().SaveProgress(false);
  Slice();  // under way
  for (int coins = 2; coins <= 4; ++coins) {
    data().Coins = coins;
    saver().SaveProgress(false);
  }
  // A screen loaded meanwhile finds the newest state, not the file's.
  Reload();
  saver().LoadProgress();
  EXPECT_EQ(data().Coins, 4);
  for (int i = 0; i < 10000 && engine::storage::BackgroundWriter().Busy(); ++i) Slice();
  EXPECT_EQ(FileBytes(saveFile()), LaidOutAtOnce(data()));
  EXPECT_EQ(ReadSaveJson()["Coins"], 4);
}

}  // namespace
