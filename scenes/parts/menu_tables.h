#pragma once
#include <string>
#include <vector>

#include "engine/ui/sprite.h"

namespace scenes {

// The content tables of the main menu's panels: the daily tiles, the shop's
// packs, the spin machine's balls and parts, and the profile's flags.
struct MenuTables {
  struct DailyTile {
    int rewardItem = 0;  // a DailyRewardSelectedItem value
    int item = 0;        // the item's index in its category
    engine::ui::Sprite art;
  };
  struct CoinPack {
    int rewardCoins = 0, requiredGems = 0;
    engine::ui::Sprite art;
  };
  struct GemPack {
    int rewardGems = 0, realPrice = 0;
    engine::ui::Sprite art;
    std::string product;  // the store's name of the pack
  };
  struct Flag {
    std::string name;
    engine::ui::Sprite art;
  };

  std::vector<DailyTile> tiles;
  engine::ui::Sprite defaultImage, currentStreakImage, tickIcon;
  std::vector<CoinPack> coinPacks;
  std::vector<GemPack> gemPacks;
  std::vector<engine::ui::Sprite> balls;
  engine::ui::Sprite machine, wheel, handle;
  std::vector<Flag> flags;

  static const MenuTables& Get();
};

}  // namespace scenes
