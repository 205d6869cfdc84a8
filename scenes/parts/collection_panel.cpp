// The main menu's collection book: "CollectionPanel" with its cover (the
// count of every sticker and a button per page, "Page_<id>") and one page at
// a time (its title, count, stickers "Sticker<k>", the arrows and the way
// back to the cover), and the popup that celebrates a page filled.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/ui/builders.h"
#include "engine/ui/prepared_pictures.h"
#include "game/collection/collection_book.h"
#include "game/content/content.h"
#include "scenes/kit.h"
#include "scenes/parts/menu_panels.h"

namespace scenes {

using engine::GameObject;
using engine::Ref;
using engine::Vec2;
using game::CollectionBook;
namespace ui = engine::ui;

namespace {

// Between the balance bars at the top and the banner strip at the foot.
constexpr Vec2 kBookSize{1040, 1640};
constexpr Vec2 kBookAt{0, -20};
// The cover: the count beside the book's picture, then the pages' buttons.
constexpr float kCoverCountY = 570;
constexpr int kCoverColumns = 5;
constexpr Vec2 kCoverPitch{190, 222};
constexpr float kCoverTopRowY = 390, kPageButton = 150;
// A page: its picture, title and count at the top, the stickers in a grid,
// the arrows and the cover's button at the foot.
constexpr float kPageHeadY = 560, kNavY = -700;
constexpr Vec2 kGridSize{kBookSize.x - 80, kBookSize.y - 560};
constexpr float kGridTopY = 430, kLargestPitch = 236;

// The pages the book can have, in its order, for the cover's buttons and the
// size of the sticker grid; what each holds is read when the book opens.
std::vector<game::BookPage> PagesOfThisGame() {
  game::SaveData empty;
  const game::Content& content = game::Content::Get();
  const game::BestRibbons none;
  return game::BuildBook({empty, content.catalogue(), content.themes(), none, 0, {}});
}

// A page's count as the book writes it, at its largest (every sticker got).
game::Words Count(int total) {
  return Say("book.count").With("have", total).With("total", total);
}

std::string PageArt(const std::string& id) {
  for (int cat = 0; cat < game::kCategoryCount; ++cat)
    if (id == game::kCategoryNames[cat]) return "category_" + id;
  return "book_page_" + id;
}

void BuildCover(GameObject& panel, CollectionBook& book, const std::vector<game::BookPage>& pages) {
  GameObject& cover = ui::AddRectObject(panel, "Cover", {0, 0}, kBookSize);
  book.cover = &cover;
  AddPicture(cover, "BookPicture", {-230, kCoverCountY}, 120, "glyph_book");
  book.coverCount = &AddLabel(cover, "CoverCountText", {70, kCoverCountY}, {440, 100},
                              Count(game::BookTotal(pages)), 64);
  Ref<CollectionBook> b(&book);
  for (size_t k = 0; k < pages.size(); ++k) {
    const int column = static_cast<int>(k) % kCoverColumns,
              row = static_cast<int>(k) / kCoverColumns;
    const Vec2 at{(column - (kCoverColumns - 1) / 2.0f) * kCoverPitch.x,
                  kCoverTopRowY - row * kCoverPitch.y};
    const int page = static_cast<int>(k);
    ui::Button& button = AddArtButton(
        cover, "Page_" + pages[k].id, at, {kPageButton, kPageButton}, PageArt(pages[k].id), "",
        [b, page] {
          if (b) b->ShowPage(page);
        },
        look::kPurple);
    GameObject& g = button.gameObject();
    GameObject& full = AddPicture(g, "Full", {56, 56}, 56, "badge_selected").gameObject();
    full.SetActive(false);
    CollectionBook::PageButtonView view;
    view.full = &full;
    view.count = &AddLabel(cover, "PageCount_" + pages[k].id, {at.x, at.y - 100},
                           {kCoverPitch.x - 6, 44}, Count(pages[k].total()), 32);
    book.pageButtons.push_back(view);
    book.pagePictures.push_back(Art(PageArt(pages[k].id)));
  }
}

void AddSticker(GameObject& grid, CollectionBook& book, int k, int columns, float pitch) {
  const Vec2 at{(k % columns - (columns - 1) / 2.0f) * pitch,
                kGridSize.y / 2 - pitch / 2 - (k / columns) * pitch};
  // A sticker is a button: a tap opens it large with how it is got.
  GameObject& cell = ui::AddImage(grid, "Sticker" + std::to_string(k), at, {pitch - 12, pitch - 12},
                                  Art("item_button"))
                         .gameObject();
  Ref<CollectionBook> b(&book);
  cell.AddComponent<ui::Button>().AddListener([b, k] {
    if (b) b->ShowSticker(k);
  });
  CollectionBook::StickerView view;
  view.cell = &cell;
  // The picture above a strip at the foot of the sticker, where a price or
  // a milestone's number is written; how to get it on the picture's corner,
  // what it is for (a show's theme) on the other.
  const float side = pitch - 76, pictureY = 14, stripY = -pitch / 2 + 32;
  view.picture = &AddPicture(cell, "Picture", {0, pictureY}, side, "");
  const float corner = side / 2 - 12;
  view.how = &AddPicture(cell, "HowToGet", {corner, pictureY - corner}, 64, "");
  view.about = &AddPicture(cell, "About", {-corner + 6, pictureY - corner + 6}, 76, "");
  view.price = &AddLabel(cell, "Price", {0, stripY}, {pitch - 40, 40}, "", 32);
  view.number = &AddLabel(cell, "Number", {0, stripY}, {pitch - 40, 40}, "", 36);
  book.stickers.push_back(view);
}

void BuildPage(GameObject& panel, CollectionBook& book, const std::vector<game::BookPage>& pages) {
  GameObject& page = ui::AddRectObject(panel, "Page", {0, 0}, kBookSize);
  book.page = &page;
  book.pagePicture =
      &AddPicture(page, "PagePicture", {-370, kPageHeadY}, 150, PageArt(pages[0].id));
  book.pageTitle = &AddLabel(page, "PageTitleText", {90, kPageHeadY + 40}, {720, 90}, "", 56);
  book.pageCount = &AddLabel(page, "PageCountText", {90, kPageHeadY - 50}, {560, 60}, "", 40);

  int most = 1;
  for (const auto& p : pages) most = std::max(most, p.total());
  const int columns = std::max(4, static_cast<int>(std::ceil(std::sqrt(static_cast<float>(most)))));
  const int rows = (most + columns - 1) / columns;
  const float pitch = std::min({kLargestPitch, kGridSize.x / columns, kGridSize.y / rows});
  GameObject& grid =
      ui::AddRectObject(page, "Stickers", {0, kGridTopY - kGridSize.y / 2}, kGridSize);
  for (int k = 0; k < most; ++k) AddSticker(grid, book, k, columns, pitch);
  // The next page's pictures are made beside the frame, at a sticker's size.
  GameObject& ahead = ui::AddRectObject(grid, "NextPagePictures", {0, 0}, {pitch - 76, pitch - 76});
  book.prepared = &ahead.AddComponent<ui::PreparedPictures>();

  Ref<CollectionBook> b(&book);
  book.previousButton = &AddArtButton(
                             page, "PreviousButton", {-320, kNavY}, {140, 140}, "icon_back", "",
                             [b] {
                               if (b) b->PreviousPage();
                             },
                             look::kPurple)
                             .gameObject();
  book.nextButton = &AddArtButton(
                         page, "NextButton", {320, kNavY}, {140, 140}, "icon_back", "",
                         [b] {
                           if (b) b->NextPage();
                         },
                         look::kPurple)
                         .gameObject();
  book.nextButton->localScale = {-1, 1, 1};  // the back arrow, turned round
  // The way back from a page is to the cover, as Escape and the back key go.
  AddArtButton(page, "CoverButton", {0, kNavY}, {140, 140}, "icon_collection", "", [b] {
    if (b) b->ShowCover();
  }).back = true;
  page.SetActive(false);
}

// Over the book, on the canvas itself (so that its shade covers the canvas).
void BuildCelebration(GameObject& canvas, CollectionBook& book) {
  GameObject& popup = AddPopup(canvas, "PageFullPopup", Say("book.full"), {820, 680}, "popup");
  Ref<CollectionBook> b(&book);
  book.celebration = &popup;
  book.celebrationPicture = &AddPicture(popup, "PagePicture", {0, 60}, 170, "emoji_star");
  book.celebrationPage = &AddLabel(popup, "PageNameText", {0, -80}, {700, 70}, "", 48);
  AddArtButton(popup, "OkButton", {0, -220}, {380, 150}, "button_wide_green", Say("common.ok"),
               [b] {
                 if (b) b->CelebrationDone();
               });
  AddCloseButton(popup, [b] {
    if (b) b->CelebrationDone();
  });
  GameObject& confetti = AddBurst(popup, "Confetti", {0, 60}, 48);
  confetti.SetSiblingIndex(2);  // under the words, over the frame
  book.confetti = confetti.GetComponent<ui::ParticleEffect>();
  book.confetti->sprite = Art("sparkle");
}

// A sticker tapped, large, over the book: what it is, and how it is got or
// that it is the player's.
void BuildStickerPopup(GameObject& canvas, CollectionBook& book) {
  // Titled with the page's title, or with the name of what it is for.
  GameObject& popup = AddPopup(canvas, "StickerPopup", Say("book.title"), {860, 900}, "popup");
  Ref<CollectionBook> b(&book);
  CollectionBook::StickerPopupView& view = book.stickerPopup;
  view.popup = &popup;
  view.title = popup.Find("Title")->GetComponent<ui::Text>();
  AddPicture(popup, "Back", {0, 110}, 300, "item_button");
  view.picture = &AddPicture(popup, "Picture", {0, 115}, 250, "");
  view.about = &AddPicture(popup, "About", {-275, 110}, 130, "");
  view.how = &AddPicture(popup, "HowToGet", {275, 110}, 120, "");
  view.got = &AddPicture(popup, "Got", {275, 110}, 120, "badge_selected").gameObject();
  ui::Text& words = AddLabel(popup, "HowText", {0, -110}, {760, 130}, "", 44, look::kInk, false);
  words.wrap = true;
  view.words = &words;
  auto close = [b] {
    if (b) b->CloseSticker();
  };
  AddArtButton(popup, "OkButton", {0, -320}, {380, 150}, "button_wide_green", Say("common.ok"),
               close);
  AddCloseButton(popup, close);
  popup.SetActive(false);
}

void SetBookArt(CollectionBook& book) {
  using H = game::HowToGet;
  auto how = [&](H h, const char* art) { book.howPictures[static_cast<size_t>(h)] = Art(art); };
  how(H::video, "badge_video");
  how(H::coins, "badge_coins");
  how(H::gems, "badge_gems");
  how(H::daily, "badge_daily");
  how(H::keepLooks, "glyph_design");
  how(H::winContests, "glyph_contest");
  how(H::walkShows, "glyph_show");
  book.art.look = Art("sticker_look");
  book.art.contest = Art("sticker_contest");
  book.art.day = Art("sticker_day");
  const char* ribbons[] = {"ribbon_none", "ribbon_bronze", "ribbon_silver", "ribbon_gold"};
  for (size_t k = 0; k < book.art.ribbons.size(); ++k) book.art.ribbons[k] = Art(ribbons[k]);
}

}  // namespace

GameObject& BuildCollectionPanel(GameObject& canvas, const MenuControllers& controllers) {
  Ref<game::MainMenuManager> m(&controllers.menu);
  GameObject& panel =
      AddPopup(canvas, "CollectionPanel", Say("book.title"), kBookSize, "panel", kBookAt);
  AddCloseButton(panel, [m] {
    if (m) m->CollectionPanel(game::ClosePanel);
  });
  auto& book = panel.AddComponent<CollectionBook>();
  SetBookArt(book);
  const std::vector<game::BookPage> pages = PagesOfThisGame();
  BuildCover(panel, book, pages);
  BuildPage(panel, book, pages);
  BuildStickerPopup(canvas, book);
  BuildCelebration(canvas, book);
  return panel;
}

}  // namespace scenes
