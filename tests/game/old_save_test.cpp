// A save from the first release against today's catalogue: items are only ever
// appended to a category, so every stored position still holds its item and
// every item keeps the lock and price it was sold with. The fixtures in
// tests/game/old_save/ are that release's save and its items (name and lock by
// position); they are never regenerated.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "tests/game/gameplay_fixture.h"

namespace {

const std::filesystem::path kOldSave =
    std::filesystem::path(DRESSUP_SOURCE_DIR) / "tests/game/old_save";

nlohmann::json ReadJson(const std::filesystem::path& file) {
  std::ifstream in(file);
  return nlohmann::json::parse(in);
}

// The lock the catalogue gives an item, written the way the old items list
// writes it: "free", "video", "daily", "coins N" or "gems N".
std::string LockOf(const game::CatalogueItem& item) {
  if (!item.locked) return "free";
  if (item.coins) return "coins " + std::to_string(item.coinPrice);
  if (item.gems) return "gems " + std::to_string(item.gemPrice);
  if (item.video) return "video";
  return item.daily ? "daily" : "locked, opened by nothing";
}

class OldSaveTest : public GamePlayTest {
 protected:
  void SetUp() override {
    GamePlayTest::SetUp();
    std::filesystem::copy_file(kOldSave / "SavedGame.json", dataDir() / "SavedGame.json");
    OpenGamePlay(game::ContestMode);
  }
  const nlohmann::json oldSave = ReadJson(kOldSave / "SavedGame.json");
  const nlohmann::json oldItems = ReadJson(kOldSave / "items.json");
};

TEST_F(OldSaveTest, EveryOldItemKeepsItsLockPriceAndThePlayersUnlocks) {
  for (int cat = 0; cat < game::kCategoryCount; ++cat) {
    const std::string name(game::kCategoryNames[cat]);
    const auto& before = oldItems.at(name);
    const auto& saved = oldSave.at("DressUpElements").at(name);
    const auto& authored = game::Content::Get().catalogue().categories[cat];
    const auto& shown = *dress().ItemList(cat);
    ASSERT_GE(authored.size(), before.size()) << name << ": items were taken away";
    ASSERT_EQ(shown.size(), authored.size());
    for (size_t i = 0; i < before.size(); ++i) {
      SCOPED_TRACE(name + " " + std::to_string(i));
      EXPECT_EQ(LockOf(authored[i]), before[i][1].get<std::string>());
      ASSERT_NE(shown[i].get(), nullptr);
      EXPECT_EQ(shown[i]->isLocked, saved[i].get<bool>()) << "the player's unlock was lost";
    }
  }
}

TEST_F(OldSaveTest, EveryStoredLookWearsTheItemsItWasStoredWith) {
  const nlohmann::json catalogue =
      ReadJson(std::filesystem::path(DRESSUP_SOURCE_DIR) / "assets/tables/catalogue.json");
  const auto& looks = oldSave.at("Characters");
  ASSERT_EQ(data().Characters.size(), looks.size());
  for (size_t k = 0; k < looks.size(); ++k)
    for (const auto& category : catalogue.at("categories")) {
      const std::string name = category.at("name");
      SCOPED_TRACE(looks[k].at("archiveName").get<std::string>() + " " + name);
      const int cat = static_cast<int>(
          std::find(game::kCategoryNames.begin(), game::kCategoryNames.end(), name) -
          game::kCategoryNames.begin());
      ASSERT_LT(cat, game::kCategoryCount);
      const int stored = looks[k].at(name + "Index");
      ASSERT_EQ(*data().Characters[k]->Index(cat), stored);
      ASSERT_LT(stored, static_cast<int>(category.at("items").size()));
      EXPECT_EQ(category.at("items")[stored].at("name"), oldItems.at(name)[stored][0]);
    }
}

}  // namespace
