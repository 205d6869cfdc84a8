#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "game/content/strings.h"
#include "game/contest/reward_script.h"
#include "services/store.h"

namespace game {

// Gems bought with real money: the grown-up check, then the store's sheet
// with the store's price, then a note of what came of it. Each purchase the
// store approves is granted once (GrantPurchase); one approved while the game
// was closed or crashed is granted when the main menu next starts.
class GemPurchases : public engine::Component {
 public:
  struct Product {
    std::string id;
    int32_t gems = 0;
  };
  std::vector<Product> products;                // the gem packs the store sells
  engine::Ref<engine::GameObject> resultPopup;  // "PurchaseResultPopup"
  engine::Ref<engine::ui::Text> resultTxt;
  engine::Ref<engine::GameObject> resultGem;  // the gem picture beside gems granted
  engine::Ref<RewardScript> reward;           // the menu's wallet labels

  void Start() override { GrantUnconsumed(); }

  void Buy(const std::string& product);
  // Grants every approved purchase the store still lists.
  void GrantUnconsumed();
  // The gems a product gives; 0 for one the game does not sell.
  int32_t GemsOf(const std::string& product) const;

 private:
  void Finish(services::store::Result result, const services::store::Purchase& purchase);
  void ShowResult(const Words& words, int32_t gems = 0);
};

// Grants one approved purchase to the saved game, once for each token: the
// gems and the token reach SavedGame.json in one crash-safe write, and only
// once that write is on the disk is the store told that the purchase is
// consumed. So a cut anywhere leaves either the store listing it and the
// save without it (granted at the next start) or the save with it (the store
// is told again, nothing more is granted). Returns the gems granted now.
int32_t GrantPurchase(const services::store::Purchase& purchase, int32_t gems);

// The pack's price as the store writes it ("€0.99"), "-" for a product it
// does not sell.
Words PriceText(const std::string& product);

}  // namespace game
