/*
 * Builds the two-level picker of the dress-up screen: a scrolling row of category buttons and, for
 * each category, a scrolling row of item buttons. BuildItemBar first puts the shared button art on
 * the DressUp controller, because AddItemButton reads it from there, and then fills the
 * controller's lists in category order, so that one category number indexes them alike.
 * AddScrollRow makes a row and RowCellX places cells from that row's own width. Badges start
 * hidden; ItemInfo carries the pointers and lock flags needed to show them.
 */
#include "scenes/parts/item_bar.h"

#include <string>

#include "engine/ui/builders.h"
#include "engine/ui/scroll_view.h"
#include "game/dressup/worn_item_icons.h"
#include "scenes/kit.h"

namespace scenes {

using engine::GameObject;
using engine::Ref;
using engine::Vec2;
using game::DressUp;
namespace ui = engine::ui;

namespace {

constexpr float kItemSize = 190;
constexpr float kItemGap = 16;
constexpr float kCategorySize = 128;
// The rows sit above the strip at the canvas's foot where the small banner
// advert shows (112 units high), so that it never covers a category.
constexpr float kCategoryRowY = -760;
// With y growing upwards, the 230-high item row reaches down to -550 - 115 = -665 and the 160-high
// category bar reaches up to -760 + 80 = -680, so 15 units stay free between them.
constexpr float kItemRowY = -550;

GameObject& AddBadge(GameObject& item, const std::string& name, const std::string& art, Vec2 at,
                     float size, engine::Color fallback) {
  // An item must still show its state when the picture is missing, so a box in the fallback colour
  // takes its place at the same size.
  ui::Sprite sprite = Art(art);
  ui::Image& badge = sprite.empty() ? ui::AddBox(item, name, at, {size, size}, fallback)
                                    : ui::AddImage(item, name, at, {size, size}, sprite);
  // The badge lies over the item's button and must not swallow its taps.
  badge.acceptsTaps = false;
  badge.preserveAspect = true;
  badge.gameObject().SetActive(false);
  return badge.gameObject();
}

// The price under a coin or gem badge, on a white tag: it sits across the
// item frame's edge and stays readable over it.
void AddPriceTag(GameObject& badge, int32_t price) {
  // Centred a little left of the badge, so that five digits keep inside the
  // item's cell.
  const engine::Vec2 at{-24, -38};
  // The tag and the number are children of the badge, so they appear and vanish with it. With the
  // badge at x 58, the number's right edge is at 58 - 24 + 60 = 94, just inside the item's half
  // width of 95.
  ui::Image& tag = ui::AddImage(badge, "PriceTag", at, {132, 46}, Art("balance_bar"));
  if (tag.sprite.empty()) tag.colorBox = true;
  tag.acceptsTaps = false;
  AddLabel(badge, "Price", at, {120, 40}, std::to_string(price), kSmallestText);
}

void AddItemButton(GameObject& content, int cat, int i, const game::CatalogueItem& entry,
                   DressUp& dressUp) {
  const std::string name =
      "Item_" + std::string(game::kCategoryNames[cat]) + "_" + std::to_string(i);
  ui::Image& bg = ui::AddImage(content, name, {RowCellX(content, i, kItemSize, kItemGap), 0},
                               {kItemSize, kItemSize}, dressUp.defaulBtnSprite);
  if (dressUp.defaulBtnSprite.empty()) bg.colorBox = true;
  GameObject& g = bg.gameObject();
  ui::Button& button = g.AddComponent<ui::Button>();
  ui::Image& icon = ui::AddImage(g, "Icon", {0, 0}, {kItemSize - 30, kItemSize - 30}, entry.icon);
  icon.acceptsTaps = false;
  icon.preserveAspect = true;
  if (entry.icon.empty() && cat == 0) {  // a skin tone without a swatch picture
    icon.colorBox = true;
    icon.color = entry.colour;
  }
  auto& info = g.AddComponent<game::ItemInfo>();
  info.itemBtn = &button;
  info.btnBG = &bg;
  info.itemIcon = &icon;
  info.currentSelectedIcon =
      &AddBadge(g, "Selected", "badge_selected", {62, 62}, 56, look::kBadgeChosen);
  // The four lock badges share the lower right corner, so they are readable only if one shows at a
  // time; the selection mark has the upper right corner to itself.
  info.videoLockIcon = &AddBadge(g, "VideoBadge", "badge_video", {58, -58}, 70, look::kBadgeVideo);
  info.coinLockIcon = &AddBadge(g, "CoinBadge", "badge_coins", {58, -58}, 70, look::kBadgeCoins);
  info.gemsLockIcon = &AddBadge(g, "GemBadge", "badge_gems", {58, -58}, 70, look::kBadgeGems);
  info.dailyRewardLockIcon =
      &AddBadge(g, "DailyBadge", "badge_daily", {58, -58}, 70, look::kBadgeDaily);
  if (entry.coins) AddPriceTag(*info.coinLockIcon, entry.coinPrice);
  if (entry.gems) AddPriceTag(*info.gemsLockIcon, entry.gemPrice);
  // The flags and prices are only recorded here; no badge is switched on to match them.
  info.isLocked = entry.locked;
  info.videoLock = entry.video;
  info.coinLock = entry.coins;
  info.gemsLock = entry.gems;
  info.dailyRewardLock = entry.daily;
  info.requiredCoins = entry.coinPrice;
  info.requiredGems = entry.gemPrice;
}

}  // namespace

GameObject& AddScrollRow(GameObject& parent, const std::string& name, float y, float height,
                         int count, float cell, float gap) {
  ui::Image& view = ui::AddBox(parent, name, {0, y}, {kCanvasSize.x, height}, look::kItemRowBack);
  ui::ScrollView& scroll = view.gameObject().AddComponent<ui::ScrollView>();
  scroll.horizontal = true;
  scroll.vertical = false;
  // The row is at least as wide as the canvas, even with no cells. Ten items of 190 with gaps of
  // 16 need 10 * 206 + 16 = 2076, where the extra gap is the margin at the far end.
  float width = std::max(kCanvasSize.x, count * (cell + gap) + gap);
  // Positions are measured between centres, so a shift by half the surplus width lines the row's
  // left edge up with the view's: a row 400 wider than the canvas moves 200 to the right.
  GameObject& content = ui::AddRectObject(view.gameObject(), "Content",
                                          {(width - kCanvasSize.x) / 2, 0}, {width, height});
  scroll.content = &content;
  return content;
}

// Expects the content object that AddScrollRow returned, with the same cell and gap. In a row 2076
// wide, cell 0 of 190 lies at -1038 + 16 + 95 = -927 and cell 9 at -927 + 9 * 206 = 927, so both
// ends keep the same margin.
float RowCellX(GameObject& content, int i, float cell, float gap) {
  float width = content.GetComponent<ui::Rect>()->size.x;
  return -width / 2 + gap + cell / 2 + i * (cell + gap);
}

void BuildItemBar(GameObject& allScrollers, const game::Catalogue& c, DressUp& dressUp) {
  dressUp.defaulBtnSprite = Art("item_button");
  dressUp.selectedBtnSprite = Art("item_button_selected");
  GameObject& categories = AddScrollRow(allScrollers, "CategoryBar", kCategoryRowY, 160,
                                        game::kCategoryCount, kCategorySize, 14);
  // The button handlers hold a Ref and test it on each tap, so a tap after the controller is gone
  // does nothing.
  Ref<DressUp> target(&dressUp);
  for (int cat = 0; cat < game::kCategoryCount; ++cat) {
    const std::string name(game::kCategoryNames[cat]);
    dressUp.categoryDefaultSprites.push_back(Art("category_" + name));
    dressUp.categorySelectedSprites.push_back(Art("category_" + name + "_selected"));
    ui::Button& b = AddArtButton(
        categories, "Category_" + name, {RowCellX(categories, cat, kCategorySize, 14), 0},
        {kCategorySize, kCategorySize}, "category_" + name, "",
        [target, cat] {
          if (DressUp* d = target.get()) d->SelectedCatagory(cat);
        },
        look::kPurple);
    dressUp.categoryBtn.emplace_back(b.gameObject().GetComponent<ui::Image>());
  }
  // The first category starts out looking selected, without a tap and so without a call to
  // SelectedCatagory.
  if (!dressUp.categorySelectedSprites.empty() && dressUp.categoryBtn[0])
    dressUp.categoryBtn[0]->sprite = dressUp.categorySelectedSprites[0];

  auto& icons = allScrollers.AddComponent<game::WornItemIcons>();
  icons.dressup = &dressUp;
  for (int cat = 0; cat < game::kCategoryCount; ++cat) {
    const auto& items = c.categories[cat];
    // Pushed in catalogue order, so an icon's index equals the index in the item's button name.
    for (const auto& item : items) icons.icons[cat].push_back(item.icon);
    GameObject& content =
        AddScrollRow(allScrollers, std::string(game::kCategoryNames[cat]) + "Scroller", kItemRowY,
                     230, static_cast<int>(items.size()), kItemSize, kItemGap);
    // The content row's parent is the scroll view itself. The controller gets the view, so that
    // switching it hides the background along with the items; this matters because the item rows
    // all share one place.
    GameObject& scroller = *content.parent();
    for (size_t i = 0; i < items.size(); ++i)
      AddItemButton(content, cat, static_cast<int>(i), items[i], dressUp);
    dressUp.scrollers[cat] = &scroller;
    dressUp.scrollersArray.emplace_back(&scroller);
  }
}

}  // namespace scenes
