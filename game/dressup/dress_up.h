#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/particle_effect.h"
#include "engine/ui/text.h"
#include "game/dressup/doll.h"
#include "game/dressup/doll_life.h"
#include "game/dressup/dress_up_screen.h"
#include "game/dressup/item_info.h"
#include "game/dressup/opponent_elements.h"
#include "game/state/dress_up_selected_item.h"

namespace game {

// The dress-up controller of the gameplay screen: the category bar, the item
// scrollers and the player's doll (its slots are the DollSlots fields, its
// pictures the ItemSprites fields).
class DressUp : public engine::Component, public DollSlots, public ItemSprites {
 public:
  static inline engine::Ref<DressUp> Instance;

  DressUpSelectedItem selectedItem = DressUpSelectedItem::skin;
  OpponentElements opponentElement;
  std::vector<Ref<engine::GameObject>> scrollersArray;
  std::array<Ref<engine::GameObject>, kCategoryCount> scrollers;  // skinScroller ... bgScroller
  std::vector<Ref<Image>> bodyParts, oppo_bodyParts;
  Sprite defaulBtnSprite, selectedBtnSprite;
  std::vector<Ref<Image>> categoryBtn;
  std::vector<Sprite> categoryDefaultSprites, categorySelectedSprites;
  Ref<engine::ui::Text> playerScoreTxt, oppo_ScoreTxt, playerNameTxt, oppoNameTxt;
  Ref<engine::GameObject> congratulationsImage;
  Ref<engine::ui::Text> tryAgainTxt;
  Ref<engine::ui::ParticleEffect> itemChangeParticle;
  Ref<engine::GameObject> playerMoveableParticle, oppoMoveableParticle, emojiParticle, lastParticle;
  Ref<ItemInfo> tempItem;
  // Told of each item bought with coins, once they are paid (the scene shows
  // the coins going to it).
  std::function<void(engine::GameObject& item)> onCoinsSpent;
  // The screen around the controller: its popups, score flags and wallet.
  Ref<DressUpScreen> screen;
  // The player's doll's life: she smiles and hops at each item put on.
  Ref<DollLife> life;

  void Awake() override { Instance = this; }
  void Start() override;

  // The collected item buttons of a category (skinList ... bgList).
  std::vector<Ref<ItemInfo>>* ItemList(int category);

  // Badges, and with `itemUnlock` the selection highlight, of the current category.
  void GetItemsInfo(bool itemUnlock);
  // Category bar, item buttons and the take-off button.
  void SelectedCatagory(int index);
  void SelectItem(int index);
  void UnEquip();
  // Forgets the chosen item of the current category (its check mark goes),
  // so that tapping it again equips it.
  void ClearSelection();
  void ShowInterstitial();
  // Purchases from the coin (WithCoins) and gem (WithGems) popups; the unlock step.
  enum UnlockWith : int { WithCoins = 0, WithGems = 1 };
  void ItemsUnlockWithCoins(int index);
  void UnlockSingleItem();
  // Hides the four popups that offer an item for unlocking.
  void HideUnlockPopUps();
  // Opens again the popup of the item last tapped, with its price, while it
  // is locked (back from the shop).
  void ReopenUnlockPopUp();
  // Dresses the opponent at random, in random palette colours, and sets its score flags.
  void OpponentDressing();
  // Puts item i of a category on the opponent (the drawn item of
  // OpponentDressing) and sets the category's score flag.
  void DressOpponentItem(DressUpSelectedItem category, int i);

  // Recolours the selected category's worn item with palette colour 0..11,
  // its main colour or its accent, and keeps it in the working record; every
  // item of the category is worn in that colour from then on. False, and
  // nothing changes, when nothing is worn there or the item has no such role.
  bool Recolour(int paletteColour, bool accent);
  // The colour roles of the item worn in a category, or nullptr.
  const ItemColourRoles* WornRoles(DressUpSelectedItem category) const;
  // The item a category's slot shows as worn: the working record's, or item
  // 0 of the starting look where the record has none; -1 when the slot is
  // hidden or shows another item (a garment taken off shows item 0).
  int ShownItem(DressUpSelectedItem category) const;
  // What the player's doll shows, category by category: the skin tone, and
  // each shown slot's item (found by its picture) in the colours the working
  // record keeps for it. A show's judges look at this.
  std::vector<WornItem> WornItems() const;

  int selectedIndexForTests() const { return selectedIndex; }
  int currentSelectionForTests() const { return currentSelection; }

 private:
  void SetInitialValues();
  void SetupItemData(std::vector<bool>& unlockItems, std::vector<Ref<ItemInfo>>& items);
  void SetItemsInfo(std::vector<Ref<ItemInfo>>& items, bool videoUnlock);
  void DisableScrollers();
  // The popup of the item's lock kind, with its price.
  void ShowUnlockPopUp(const ItemInfo& item);
  void CheckSelectedItem(std::vector<Ref<ItemInfo>>& itemInfoList,
                         const std::vector<Sprite>* itemSprites, engine::GameObject* itemImage,
                         const std::vector<engine::Color>* itemColors);
  void RecordEquip();  // the working outfit record and the score flag of the item equipped
  void Sparkle(engine::GameObject& slot);
  ItemColour WornColour(DressUpSelectedItem category) const;
  void CoinUnlockItem(std::vector<Ref<ItemInfo>>& itemInfoList, int index);

  std::array<std::vector<Ref<ItemInfo>>, kCategoryCount> lists_;
  std::array<int, kCategoryCount> opponentWorn_{};  // the opponent's items, -1 for none
  int selectedIndex = -1;
  int currentSelection = -1;
  int interstitialAdIndex = 0;
};

}  // namespace game
