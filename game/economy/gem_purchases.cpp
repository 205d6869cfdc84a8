/*
 * Sells gem packs through the store and puts the gems into the saved game. A purchase passes the
 * grown-up check, then the store's sheet, whose answer comes back to Finish. GrantPurchase adds
 * the gems together with the purchase token, saves, and then tells the store. Purchases still
 * listed by the store at start go through the same function, and the tokens in the save keep them
 * from being paid twice.
 */
#include "game/economy/gem_purchases.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/storage/store_file.h"
#include "engine/storage/store_writer.h"
#include "game/content/language.h"
#include "game/contest/reward_script.h"
#include "game/grownups/grown_up_check.h"
#include "game/state/saturating.h"
#include "game/state/save_data.h"
#include "game/state/tarvin_save_load.h"

namespace game {

using services::store::Purchase;
using services::store::Result;

int32_t GrantPurchase(const Purchase& purchase, int32_t gems) {
  SaveData* data = SaveData::Instance.get();
  // Returning before Consume leaves the purchase on the store's list, so it can still be granted
  // at a later start.
  if (!data || gems <= 0) return 0;
  const auto& granted = data->Purchases;
  const bool already = std::find(granted.begin(), granted.end(), purchase.token) != granted.end();
  if (!already) {
    data->Gems = SaturatingAdd(data->Gems, gems);
    data->Purchases.push_back(purchase.token);
  }
  // The store is told only once the grant is on the disk: a token already in
  // memory may come from a save that did not reach it (the game plays on
  // from memory after a read error).
  const int problems = engine::storage::SaveProblemCount();
  // Saves even when the token was known, since its earlier save may have failed. The wait lets the
  // write finish before the problem count is compared; a changed count means the grant cannot be
  // relied on to be on the disk.
  SaveGame();
  engine::storage::WaitForStoreWrites();
  if (engine::storage::SaveProblemCount() != problems) {
    // The store keeps listing it: the next start grants it from there.
    engine::Log("Purchase " + purchase.token + ": the save did not reach the disk yet");
    // The gems are already in the balance in memory, so they are reported as granted even though
    // the store has not been told.
    return already ? 0 : gems;
  }
  // If this fails the purchase stays listed; the next GrantUnconsumed finds its token, adds
  // nothing and tries Consume again.
  if (!services::store::Consume(purchase.token))
    engine::Log("Purchase " + purchase.token + ": the store was not told; it is told next time");
  return already ? 0 : gems;
}

Words PriceText(const std::string& product) {
  std::string price = services::store::PriceOf(product);
  return Say("shop.store_price").With("price", price.empty() ? "-" : price);
}

int32_t GemPurchases::GemsOf(const std::string& product) const {
  for (const Product& p : products)
    if (p.id == product) return p.gems;
  return 0;
}

void GemPurchases::Buy(const std::string& product) {
  // The grown-up check and the store answer later, when this component may be gone, so both
  // callbacks look it up again through the Ref.
  engine::Ref<GemPurchases> self(this);
  GrownUpCheck::Ask([self, product] {
    GemPurchases* me = self.get();
    if (!me) return;
    const std::string what = Say("shop.gems").With("gems", me->GemsOf(product)).Text();
    // The store's sheet speaks the language the game shows now.
    services::store::SetTexts(
        {Say("store.title").Text(), Say("store.buy").Text(), Say("store.cancel").Text()});
    services::store::Buy(product, what, [self](Result result, const Purchase& purchase) {
      if (GemPurchases* p = self.get()) p->Finish(result, purchase);
    });
  });
}

void GemPurchases::GrantUnconsumed() {
  int32_t gems = 0;
  for (const Purchase& purchase : services::store::Unconsumed()) {
    const int32_t worth = GemsOf(purchase.product);
    // A product missing from the table is not consumed, so it stays with the store rather than
    // being used up for no gems.
    if (worth > 0)
      gems = SaturatingAdd(gems, GrantPurchase(purchase, worth));
    else
      engine::Log("Purchase " + purchase.token + ": no gem pack " + purchase.product);
  }
  // Counts new gems only: with a 100 pack already in the save and a new 50 pack, the popup says
  // 50. Purchases that merely had to be consumed again show nothing.
  if (gems > 0) ShowResult(Say("purchase.approved").With("gems", gems), gems);
}

void GemPurchases::Finish(Result result, const Purchase& purchase) {
  switch (result) {
    case Result::Approved:
      if (const int32_t worth = GemsOf(purchase.product); worth > 0) {
        const int32_t gems = GrantPurchase(purchase, worth);
        return ShowResult(Say("purchase.approved").With("gems", gems), gems);
      }
      engine::Log("Purchase " + purchase.token + ": no gem pack " + purchase.product);
      return ShowResult(Say("purchase.failed"));
    case Result::Pending:
      return ShowResult(Say("purchase.pending"));
    case Result::Declined:
      return ShowResult(Say("purchase.declined"));
    case Result::Cancelled:
      return ShowResult(Say("purchase.cancelled"));
    case Result::Failed:
      return ShowResult(Say("purchase.failed"));
    case Result::Offline:
      return ShowResult(Say("purchase.offline"));
  }
}

void GemPurchases::ShowResult(const Words& words, int32_t gems) {
  SaveData* data = SaveData::Instance.get();
  RewardScript* wallet = reward.get();
  // GrantPurchase changes the balance but no label, so the wallet is brought up to date here.
  if (data && wallet && wallet->gemsTxt) wallet->gemsTxt->text = std::to_string(data->Gems);
  if (resultTxt) ShowWords(*resultTxt, words);
  if (resultGem) resultGem->SetActive(gems > 0);
  if (resultPopup) {
    resultPopup->SetActive(true);
    resultPopup->SetAsLastSibling();
  }
}

}  // namespace game
