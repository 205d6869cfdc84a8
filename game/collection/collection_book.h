#pragma once
// The collection book on the main menu: a cover with every page's button and
// count, and one page at a time with its stickers; a page filled is
// celebrated once, the first time the book is opened after it was filled.
#include <array>
#include <deque>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/particle_effect.h"
#include "engine/ui/prepared_pictures.h"
#include "engine/ui/text.h"
#include "game/collection/collection.h"

namespace game {

class CollectionBook : public engine::Component {
 public:
  template <class T>
  using Ref = engine::Ref<T>;
  // A sticker's cell: the picture, the picture of how to get it with its
  // price, and the number a milestone counts to.
  struct StickerView {
    Ref<engine::GameObject> cell;
    Ref<engine::ui::Image> picture, how, about;
    Ref<engine::ui::Text> price, number;
  };
  // The popup of a sticker tapped: it large, what it is and how it is got.
  struct StickerPopupView {
    Ref<engine::GameObject> popup, got;
    Ref<engine::ui::Image> picture, about, how;
    Ref<engine::ui::Text> title, words;
  };
  // A page's button on the cover: its count and the tick of a full page.
  struct PageButtonView {
    Ref<engine::ui::Text> count;
    Ref<engine::GameObject> full;
  };

  Ref<engine::GameObject> cover, page, previousButton, nextButton;
  Ref<engine::ui::Text> coverCount, pageTitle, pageCount;
  Ref<engine::ui::Image> pagePicture;
  std::vector<StickerView> stickers;        // as many as the biggest page has
  std::vector<PageButtonView> pageButtons;  // in book order
  std::vector<engine::ui::Sprite> pagePictures;
  Ref<engine::ui::PreparedPictures> prepared;  // the pages beside the one shown
  Ref<engine::GameObject> celebration;         // the popup of a page filled
  Ref<engine::ui::Image> celebrationPicture;
  Ref<engine::ui::Text> celebrationPage;
  Ref<engine::ui::ParticleEffect> confetti;
  StickerPopupView stickerPopup;
  // How a sticker is got (by HowToGet), and the book's own stickers.
  std::array<engine::ui::Sprite, 8> howPictures;
  BookArt art;

  // Opening the book reads what the player has and shows the cover.
  void OnEnable() override;

  void ShowCover();
  void ShowPage(int k);
  void NextPage();
  void PreviousPage();
  // A tap on sticker k of the page shown opens its popup; its buttons close it.
  void ShowSticker(int k);
  void CloseSticker();
  // The celebration's button: the next page filled, or back to the book.
  void CelebrationDone();

  const std::vector<BookPage>& pages() const { return pages_; }
  int shownPage() const { return shown_; }  // -1: the cover

 private:
  void Read();
  void FillSticker(const StickerView& view, const BookSticker& sticker) const;
  engine::ui::Sprite Drawn(const BookSticker& sticker) const;
  // The picture of how a sticker not got is won; nullptr for one got.
  const engine::ui::Sprite* HowPicture(const BookSticker& sticker) const;
  void Prepare(int k);
  void CelebrateNext();

  std::vector<BookPage> pages_;
  int shown_ = -1;
  std::deque<int> toCelebrate_;
};

}  // namespace game
