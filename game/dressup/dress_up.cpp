/*
 * Fills the item lists from the scrollers' buttons, matches their locks with the save, and turns
 * each tap into a worn item or an unlock popup. A category tap picks the list that later item taps
 * refer to; an item tap then runs from SelectItem through CheckSelectedItem, which dresses the
 * doll, updates the working record and saves. The steps share selectedItem, selectedIndex and
 * currentSelection, so the category and index must be set before anything that reads them.
 * Recolouring starts from what the slot shows, not from the highlighted button.
 */
#include "game/dressup/dress_up.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "game/ads/ads_manager.h"
#include "game/content/language.h"
#include "game/dressup/dress_up_screen.h"
#include "game/menus/sound_manager.h"
#include "game/state/save_data.h"
#include "game/state/tarvin_save_load.h"

namespace game {

using engine::GameObject;
using C = DressUpSelectedItem;

std::vector<Ref<ItemInfo>>* DressUp::ItemList(int category) {
  return IsCategory(category) ? &lists_[category] : nullptr;
}

// ---- building the catalogue ----

void DressUp::Start() {
  // The save is loaded before the lists are built, because SetInitialValues copies the stored
  // locks onto the items.
  ReloadGame();
  SetInitialValues();
  SaveGame();  // lock lists that grew are stored
  selectedItem = C::skin;
  GetItemsInfo(true);
  if (auto* label = playerNameTxt.get())
    if (SaveData* data = SaveData::Instance.get())
      ShowWords(*label, ContestPlayerName(data->ProfileName));
}

// Appends to lists_ without clearing it, so a second run would list each button twice. An item's
// place in the list is its index everywhere else: in the lock list, the pictures and the record.
void DressUp::SetInitialValues() {
  SaveData* data = SaveData::Instance.get();
  if (!data) return;
  for (int cat = 0; cat < kCategoryCount; ++cat) {
    GameObject* scroller = scrollers[cat].get();
    if (!scroller) continue;
    for (ItemInfo* item : scroller->GetComponentsInChildren<ItemInfo>())
      lists_[cat].emplace_back(item);
    SetupItemData(*data->DressUpElements.List(cat), lists_[cat]);
  }
}

// In unlockItems, true means still locked. With 5 stored entries and 8 items, entries 5 to 7 are
// added from the items' authored locks, then all 8 are copied onto the items, so a stored value
// wins over an authored one. A null item is padded as false, which keeps the later indices in
// step.
void DressUp::SetupItemData(std::vector<bool>& unlockItems, std::vector<Ref<ItemInfo>>& items) {
  const size_t n = items.size();
  if (n == 0) return;
  for (size_t i = unlockItems.size(); i < n; ++i)
    unlockItems.push_back(items[i] && items[i]->isLocked);
  for (size_t i = 0; i < n; ++i)
    if (ItemInfo* item = items[i].get()) item->isLocked = unlockItems[i];
  for (size_t i = 0; i < n; ++i) {
    ItemInfo* item = items[i].get();
    engine::ui::Button* button = item ? item->itemBtn.get() : nullptr;
    if (!button) continue;
    // The listener keeps a Ref and looks it up at each tap, so a tap after this controller is gone
    // does nothing. It carries only the index; the category is whatever selectedItem holds when
    // the tap comes.
    Ref<DressUp> self(this);
    int index = static_cast<int>(i);
    button->AddListener([self, index] {
      if (DressUp* d = self.get()) d->SelectItem(index);
    });
  }
}

// ---- badges and highlight ----

void DressUp::GetItemsInfo(bool itemUnlock) {
  if (auto* list = ItemList(static_cast<int>(selectedItem))) SetItemsInfo(*list, itemUnlock);
}

void DressUp::SetItemsInfo(std::vector<Ref<ItemInfo>>& items, bool videoUnlock) {
  const DressUpScreen* view = screen.get();
  for (size_t i = 0; i < items.size(); ++i) {
    ItemInfo* item = items[i].get();
    if (!item) continue;
    if (videoUnlock && item->btnBG) {
      // With selectedIndex at -1 no item matches, so every button falls back to the default
      // sprite.
      bool selected = static_cast<int>(i) == selectedIndex;
      Show(item->currentSelectedIcon, selected);
      item->btnBG->sprite = selected ? selectedBtnSprite : defaulBtnSprite;
    }
    if (item->isLocked) {
      // The first lock kind that applies, in rank order, shows its badge
      // alone (the daily-reward badge is touched only by its own rule).
      const Ref<engine::GameObject>* badges[3] = {&item->videoLockIcon, &item->coinLockIcon,
                                                  &item->gemsLockIcon};
      const Ref<engine::GameObject>* badge = item->LockBadge();
      if (badge && *badge) {
        // Compares addresses, not objects: only the field LockBadge picked is shown. The
        // daily-reward badge is not among the three, so when it is picked they are all hidden and
        // the next line shows it.
        for (auto* b : badges) Show(*b, b == badge);
        if (badge == &item->dailyRewardLockIcon) Show(*badge, true);
        if (view && badge == &item->coinLockIcon) view->ShowPrice(false, item->requiredCoins);
        if (view && badge == &item->gemsLockIcon) view->ShowPrice(true, item->requiredGems);
      }
    } else {
      // The lock kinds are cleared along with the lock, so no flag on an unlocked item names a
      // popup any more.
      item->coinLock = item->gemsLock = item->videoLock = item->dailyRewardLock = false;
      Show(item->videoLockIcon, false);
      Show(item->coinLockIcon, false);
      Show(item->gemsLockIcon, false);
      Show(item->dailyRewardLockIcon, false);
    }
  }
}

// ---- categories ----

void DressUp::DisableScrollers() {
  // Buttons and default sprites are paired by index; a button beyond the end of the sprite list
  // keeps its picture.
  for (size_t i = 0; i < categoryBtn.size(); ++i)
    if (Image* button = categoryBtn[i].get(); button && i < categoryDefaultSprites.size())
      button->sprite = categoryDefaultSprites[i];
  for (auto& scroller : scrollersArray)
    if (GameObject* g = scroller.get()) g->SetActive(false);
}

// The bar is reset first, since DisableScrollers afterwards would undo the new highlight and could
// hide the new scroller. An index that is no category leaves selectedItem as it was.
void DressUp::SelectedCatagory(int index) {
  DisableScrollers();
  PlaySound(&SoundManager::categoryClick);
  if (index >= 0 && index < static_cast<int>(categoryBtn.size()) && categoryBtn[index] &&
      index < static_cast<int>(categorySelectedSprites.size()))
    categoryBtn[index]->sprite = categorySelectedSprites[index];
  if (IsCategory(index)) {
    selectedItem = static_cast<C>(index);
    if (GameObject* scroller = scrollers[index].get()) scroller->SetActive(true);
  }
  // Must follow the change of selectedItem, whose list it repaints. It also stops an index
  // carrying over: with item 2 worn in the last category, a tap on item 2 here would otherwise
  // equal currentSelection and be ignored.
  ClearSelection();
  ++interstitialAdIndex;
  ShowInterstitial();
}

void DressUp::ShowInterstitial() {
  // Every third category change requests an interstitial, which is never
  // shown in the middle of dressing: the facade logs it as skipped. Without
  // the facade the count is not reset, so it passes 3 and asks for nothing
  // more.
  if (interstitialAdIndex != 3 || !AdsManager::Instance) return;
  interstitialAdIndex = 0;
  RequestInterstitial(InterstitialCaller::CategoryChange);
}

// ---- equipping ----

void DressUp::SelectItem(int index) {
  // Skin has no slot or pictures, only colours, so it passes a null itemImage and skips the slot
  // branch of CheckSelectedItem.
  selectedIndex = index;
  int cat = static_cast<int>(selectedItem);
  if (!IsCategory(cat)) return;
  if (selectedItem == C::skin)
    CheckSelectedItem(lists_[cat], nullptr, nullptr, &skinColors);
  else
    CheckSelectedItem(lists_[cat], Sprites(cat), SlotObject(cat), nullptr);
}

void DressUp::CheckSelectedItem(std::vector<Ref<ItemInfo>>& itemInfoList,
                                const std::vector<Sprite>* itemSprites, GameObject* itemImage,
                                const std::vector<engine::Color>* itemColors) {
  // currentSelection is the item last put on, not the one last tapped. A locked item never becomes
  // it, so tapping that item again opens its popup again.
  if (selectedIndex == currentSelection) return;
  if (selectedIndex < 0 || selectedIndex >= static_cast<int>(itemInfoList.size())) return;
  ItemInfo* item = itemInfoList[selectedIndex].get();
  if (!item) return;
  // Remembered before the lock check, so that ReopenUnlockPopUp can find an item that was refused.
  tempItem = item;
  const DressUpScreen* view = screen.get();
  if (item->isLocked) {
    ShowUnlockPopUp(*item);
    return;
  }
  SaveData* data = SaveData::Instance.get();
  auto* saver = Tarvin_SaveLoad::Instance.get();
  if (itemColors && selectedItem == C::skin) {
    if (selectedIndex < static_cast<int>(itemColors->size())) {
      TintBody(bodyParts, (*itemColors)[selectedIndex]);
      if (DollLife* alive = life.get()) alive->React(DollLife::Reaction::itemOn);
    }
    // A contest only raises the skin's score flag; design mode writes the chosen tone into the
    // working record instead.
    if (data && data->playingMode == ContestMode) {
      if (view)
        if (int32_t* flag = view->ScoreFlag(false, static_cast<int>(C::skin))) *flag = 1;
    } else if (data && data->playingMode == DesignMode && saver) {
      saver->char_loaded->skinTrue = true;
      saver->char_loaded->skinIndex = selectedIndex;
    }
  }
  if (itemImage) {
    const Sprite* picture = itemSprites ? SpriteAt(*itemSprites, selectedIndex) : nullptr;
    // The garment goes on in the colour the record keeps for its category. When there is no
    // picture or WearItem returns false, nothing is recorded and currentSelection stays, so the
    // same tap can be tried again.
    if (picture && WearItem(*this, *this, selectedItem, selectedIndex, TrousersRule::followGarment,
                            WornColour(selectedItem))) {
      RecordEquip();
      if (selectedItem != C::bg) {
        itemImage->SetActive(false);  // restarts what the slot does when shown
        itemImage->SetActive(true);
      }
      currentSelection = selectedIndex;
      if (selectedItem != C::bg)
        if (DollLife* alive = life.get()) alive->React(DollLife::Reaction::itemOn);
    }
    Sparkle(*itemImage);
  }
  SaveGame();
  PlaySound(&SoundManager::SelectClick);
  // Moves the highlight to selectedIndex, which for a locked item is not reached.
  GetItemsInfo(true);
}

// Opens one popup at most, testing video, coins, gems and daily reward in that order: an item with
// both coinLock and gemsLock is offered for coins. The price is set before its popup opens.
void DressUp::ShowUnlockPopUp(const ItemInfo& item) {
  const DressUpScreen* view = screen.get();
  if (!view || !item.isLocked) return;
  if (item.videoLock) {
    view->ShowPopUp(DressUpPopUp::videoUnlock, true);
  } else if (item.coinLock) {
    view->ShowPrice(false, item.requiredCoins);
    view->ShowPopUp(DressUpPopUp::coinUnlock, true);
  } else if (item.gemsLock) {
    view->ShowPrice(true, item.requiredGems);
    view->ShowPopUp(DressUpPopUp::gemsUnlock, true);
  } else if (item.dailyRewardLock) {
    view->ShowPopUp(DressUpPopUp::dailyRewardUnlock, true);
  }
}

void DressUp::ReopenUnlockPopUp() {
  // Once the item has been unlocked, ShowUnlockPopUp returns at its isLocked test and no popup
  // opens.
  if (ItemInfo* item = tempItem.get()) ShowUnlockPopUp(*item);
}

// Reads selectedItem and selectedIndex, so it must run before either changes. Frock and shirt
// exclude each other: after frock 3, shirt 5 sets shirtTrue and shirtIndex 5 and clears frockTrue,
// while frockIndex stays 3.
void DressUp::RecordEquip() {
  const DressUpScreen* view = screen.get();
  auto* saver = Tarvin_SaveLoad::Instance.get();
  CharacterElements* record = saver ? saver->char_loaded.get() : nullptr;
  const int i = selectedIndex;
  const int cat = static_cast<int>(selectedItem);
  auto flag = [&](int category, int32_t value) {
    if (view)
      if (int32_t* f = view->ScoreFlag(false, category)) *f = value;
  };
  switch (selectedItem) {
    case C::frock:
      flag(static_cast<int>(C::frock), 1);
      flag(static_cast<int>(C::shirt), 0);
      if (record) {
        // Whether the trousers stay on depends on the frock itself; a shirt, below, always has
        // them on.
        record->pantTrue = FrockKeepsTrousers(*this, i);
        record->frockTrue = true;
        record->shirtTrue = false;
        record->frockIndex = i;
      }
      break;
    case C::shirt:
      flag(static_cast<int>(C::shirt), 1);
      flag(static_cast<int>(C::frock), 0);
      if (record) {
        record->shirtTrue = record->pantTrue = true;
        record->frockTrue = false;
        record->shirtIndex = i;
      }
      break;
    // The background has a place in the record but raises no score flag.
    case C::bg:
      if (record) {
        record->bgTrue = true;
        record->bgIndex = i;
      }
      break;
    default:  // the simple categories and the trousers
      flag(cat, 1);
      if (record) {
        *record->Worn(cat) = true;
        *record->Index(cat) = i;
      }
      break;
  }
}

ItemColour DressUp::WornColour(C category) const {
  auto* saver = Tarvin_SaveLoad::Instance.get();
  const CharacterElements* record = saver ? saver->char_loaded.get() : nullptr;
  return record ? record->ColourOf(static_cast<int>(category)) : ItemColour{};
}

int DressUp::ShownItem(C category) const {
  const int cat = static_cast<int>(category);
  const GameObject* slot = SlotObject(cat);
  if (!slot || !slot->activeSelf()) return -1;  // taken off
  auto* saver = Tarvin_SaveLoad::Instance.get();
  CharacterElements* record = saver ? saver->char_loaded.get() : nullptr;
  // A category the record has not dressed yet shows the starting look's
  // item 0 (the starting frock and hair), which counts as worn.
  const int i = record && *record->Worn(cat) ? *record->Index(cat) : 0;
  // A frock, shirt or trousers taken off shows item 0 in place of the one
  // worn: only the item the slot shows counts.
  const std::vector<Sprite>* pictures = Sprites(cat);
  // An index without a picture counts as nothing worn.
  const Sprite* worn = pictures ? SpriteAt(*pictures, i) : nullptr;
  if (!worn) return -1;
  // The trousers' picture comes from PantPicture, not from the slot's own Image. A slot with
  // neither an Image nor a WorldSprite has nothing to compare, so the record's item is accepted.
  const Image* image = category == C::pant ? PantPicture() : slot->GetComponent<Image>();
  const auto* world = slot->GetComponent<WorldSprite>();
  const std::string& shown = image ? image->sprite.path : world ? world->sprite.path : worn->path;
  // Only the start of the path has to match, so a shown path that adds something after the item's
  // own still counts. If the record says 4 but the slot shows a picture whose path starts
  // differently, the answer is -1.
  return shown.compare(0, worn->path.size(), worn->path) == 0 ? i : -1;
}

const ItemColourRoles* DressUp::WornRoles(C category) const {
  const int i = ShownItem(category);
  const int cat = static_cast<int>(category);
  // The table may be absent or shorter than the item list; both mean the item has no roles. The
  // pointer returned points into colourRoles and lasts no longer than that table's entry.
  if (i < 0 || !colourRoles || static_cast<size_t>(i) >= (*colourRoles)[cat].size()) return nullptr;
  return &(*colourRoles)[cat][static_cast<size_t>(i)];
}

bool DressUp::Recolour(int paletteColour, bool accent) {
  auto* saver = Tarvin_SaveLoad::Instance.get();
  CharacterElements* record = saver ? saver->char_loaded.get() : nullptr;
  const ItemColourRoles* roles = WornRoles(selectedItem);
  // Every refusal comes before the first write, which is what lets false mean that nothing
  // changed.
  if (!record || !roles || paletteColour < 0 || paletteColour >= kPaletteSize) return false;
  if ((accent ? roles->accent : roles->main).empty()) return false;
  const int cat = static_cast<int>(selectedItem);
  // Works on a copy of both colours, so changing one role keeps the other. The stored number is
  // the palette index plus one: colour 0 is kept as 1 and colour 11 as 12.
  ItemColour colour = record->ColourOf(cat);
  (accent ? colour.accent : colour.colour) = paletteColour + 1;
  record->SetColour(cat, colour);
  WearItem(*this, *this, selectedItem, ShownItem(selectedItem), TrousersRule::followGarment,
           colour);
  SaveGame();
  PlaySound(&SoundManager::SelectClick);
  return true;
}

void DressUp::Sparkle(GameObject& slot) {
  const CategoryRule* rule = RuleOf(static_cast<int>(selectedItem));
  // The rule is that of selectedItem, so the slot passed in must belong to the same category.
  // Without a rule the loop does not run, and a missing effect is skipped.
  for (int k = 0; rule && k < rule->sparkles; ++k)
    if (engine::ui::ParticleEffect* effect = SlotSparkle(slot, k)) {
      effect->gameObject().SetActive(true);
      effect->Play();
    }
}

void DressUp::UnEquip() {
  PlayCheer(0);
  // Takes the item off before the selection is cleared and the save is written, so the save
  // follows the change.
  TakeOffItem(*this, *this, selectedItem);
  ClearSelection();
  SaveGame();
}

void DressUp::ClearSelection() {
  // Both go to -1 together: the first drops the highlight, the second lets CheckSelectedItem
  // accept the same index again.
  selectedIndex = -1;
  currentSelection = -1;
  GetItemsInfo(true);
}

}  // namespace game
