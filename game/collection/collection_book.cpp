/*
 * Runs the book's screen: each opening builds the pages anew, and the cover, the pages, the
 * sticker popup and the celebrations draw from that one list until the next opening. An index k
 * means the same page in pages_, pageButtons, pagePictures and toCelebrate_, so these must share
 * one order. The arrows and sticker taps work from shown_, which ShowCover and ShowPage set.
 */
#include "game/collection/collection_book.h"

#include <string>

#include "game/collection/book_record.h"
#include "game/content/content.h"
#include "game/content/language.h"
#include "game/menus/sound_manager.h"
#include "game/shows/show_ribbons.h"

namespace game {

namespace {

Words Count(int have, int total) {
  return Say("book.count").With("have", have).With("total", total);
}

// Shows the picture with that sprite, or hides it for none.
void ShowPicture(const engine::Ref<engine::ui::Image>& image, const engine::ui::Sprite* sprite) {
  engine::ui::Image* i = image.get();
  if (!i) return;
  // A null sprite and one with an empty path both hide the object; only the null one leaves the
  // image's old sprite in place.
  i->gameObject().SetActive(sprite && !sprite->path.empty());
  if (sprite) i->sprite = *sprite;
}

}  // namespace

// Read comes before ShowCover and CelebrateNext, which use the pages and the queue it fills. The
// sticker popup is closed first in case it was left open.
void CollectionBook::OnEnable() {
  Show(stickerPopup.popup, false);
  Read();
  ShowCover();
  CelebrateNext();
}

void CollectionBook::Read() {
  SaveData* save = SaveData::Instance.get();
  // Without a save, the pages and the queue stay as they were; before any successful read both are
  // empty.
  if (!save) return;
  const Content& content = Content::Get();
  const BookRecord record = LoadBookRecord();
  const ShowRibbons won = ShowRibbons::Load();
  pages_ =
      BuildBook({*save, content.catalogue(), content.themes(), won.all(), record.daysClaimed, art});
  // Started afresh so that pages still waiting from an earlier opening are not queued twice; they
  // are not in the record yet, so the loop finds them again.
  toCelebrate_.clear();
  for (size_t k = 0; k < pages_.size(); ++k)
    if (pages_[k].full() && !record.Celebrated(pages_[k].id))
      toCelebrate_.push_back(static_cast<int>(k));
}

void CollectionBook::ShowCover() {
  shown_ = -1;
  Show(cover, true);
  Show(page, false);
  if (engine::ui::Text* t = coverCount.get())
    ShowWords(*t, Count(BookHave(pages_), BookTotal(pages_)));
  for (size_t k = 0; k < pageButtons.size() && k < pages_.size(); ++k) {
    if (engine::ui::Text* t = pageButtons[k].count.get())
      ShowWords(*t, Count(pages_[k].have(), pages_[k].total()));
    Show(pageButtons[k].full, pages_[k].full());
  }
  // Page 0 is where NextPage leads from the cover, so its pictures are prepared.
  Prepare(0);
}

void CollectionBook::ShowPage(int k) {
  // The arrows rely on this check: with 22 pages, NextPage on page 21 asks for 22 and returns
  // before any sound or change.
  if (k < 0 || k >= static_cast<int>(pages_.size())) return;
  PlaySound(&SoundManager::buttonClick);
  shown_ = k;
  Show(cover, false);
  Show(page, true);
  const BookPage& p = pages_[static_cast<size_t>(k)];
  if (engine::ui::Text* t = pageTitle.get()) ShowWords(*t, p.title);
  if (engine::ui::Text* t = pageCount.get()) ShowWords(*t, Count(p.have(), p.total()));
  if (engine::ui::Image* i = pagePicture.get())
    if (static_cast<size_t>(k) < pagePictures.size())
      i->sprite = pagePictures[static_cast<size_t>(k)];
  // Goes over the cells, not the stickers, so that cells left from a longer page are hidden: with
  // 20 cells and 6 stickers, the last 14 go.
  for (size_t i = 0; i < stickers.size(); ++i) {
    const bool used = i < p.stickers.size();
    Show(stickers[i].cell, used);
    if (used) FillSticker(stickers[i], p.stickers[i]);
  }
  // No arrow past the first or the last page: a tap on it would do nothing.
  Show(previousButton, k > 0);
  Show(nextButton, k + 1 < static_cast<int>(pages_.size()));
  Prepare(k + 1);
}

void CollectionBook::NextPage() {
  ShowPage(shown_ + 1);
}

void CollectionBook::PreviousPage() {
  ShowPage(shown_ - 1);
}

void CollectionBook::ShowSticker(int k) {
  // On the cover shown_ is -1, which the cast below would turn into a huge index.
  if (shown_ < 0 || k < 0) return;
  const BookPage& p = pages_[static_cast<size_t>(shown_)];
  if (static_cast<size_t>(k) >= p.stickers.size()) return;
  const BookSticker& s = p.stickers[static_cast<size_t>(k)];
  PlaySound(&SoundManager::buttonClick);
  const StickerPopupView& v = stickerPopup;
  // Show ribbons carry their theme's name; the other stickers have none and take the page's title.
  if (engine::ui::Text* t = v.title.get()) ShowWords(*t, s.name.empty() ? p.title : s.name);
  if (engine::ui::Text* t = v.words.get()) ShowWords(*t, HowToGetWords(s));
  if (engine::ui::Image* i = v.picture.get()) i->sprite = Drawn(s);
  ShowPicture(v.about, &s.about);
  ShowPicture(v.how, HowPicture(s));
  Show(v.got, s.got);
  Show(v.popup, true);
}

void CollectionBook::CloseSticker() {
  PlaySound(&SoundManager::buttonClick);
  Show(stickerPopup.popup, false);
}

engine::ui::Sprite CollectionBook::Drawn(const BookSticker& s) const {
  return s.got ? s.picture : Silhouette(s.picture, Content::Get().catalogue().iconBackdrop);
}

const engine::ui::Sprite* CollectionBook::HowPicture(const BookSticker& s) const {
  // The enum's value is the index into howPictures, coins being 2, so a change in HowToGet's order
  // must be made in that array too.
  const size_t how = static_cast<size_t>(s.how);
  return !s.got && s.how != HowToGet::nothing && how < howPictures.size() ? &howPictures[how]
                                                                          : nullptr;
}

void CollectionBook::FillSticker(const StickerView& view, const BookSticker& s) const {
  if (engine::ui::Image* picture = view.picture.get()) picture->sprite = Drawn(s);
  const engine::ui::Sprite* how = HowPicture(s);
  ShowPicture(view.how, how);
  ShowPicture(view.about, &s.about);
  if (engine::ui::Text* price = view.price.get()) {
    // A got sticker has no how picture, so its price is hidden even if one is set.
    price->gameObject().SetActive(how && s.price > 0);
    price->text = std::to_string(s.price);
  }
  if (engine::ui::Text* number = view.number.get()) {
    number->gameObject().SetActive(s.number > 0);
    number->text = std::to_string(s.number);
  }
}

// Lists the pictures as Drawn gives them, silhouettes included, to match what FillSticker will
// use. The list is cleared before the range check, so past the last page it ends up empty.
void CollectionBook::Prepare(int k) {
  engine::ui::PreparedPictures* p = prepared.get();
  if (!p) return;
  p->pictures.clear();
  if (k < 0 || k >= static_cast<int>(pages_.size())) return;
  for (const BookSticker& s : pages_[static_cast<size_t>(k)].stickers)
    p->pictures.push_back(Drawn(s));
}

void CollectionBook::CelebrateNext() {
  // An empty queue ends the chain: with two pages filled, OnEnable shows the first, one tap the
  // second, and the next tap hides the popup.
  if (toCelebrate_.empty()) {
    Show(celebration, false);
    return;
  }
  const int k = toCelebrate_.front();
  toCelebrate_.pop_front();
  const BookPage& p = pages_[static_cast<size_t>(k)];
  // Loaded again rather than kept from Read, so days counted since then are not overwritten.
  // Saving before the popup appears means that closing the game during it does not bring the
  // celebration back.
  BookRecord record = LoadBookRecord();
  if (!record.Celebrated(p.id)) record.celebrated.push_back(p.id);
  SaveBookRecord(record);
  if (engine::ui::Image* i = celebrationPicture.get())
    if (static_cast<size_t>(k) < pagePictures.size())
      i->sprite = pagePictures[static_cast<size_t>(k)];
  if (engine::ui::Text* t = celebrationPage.get()) ShowWords(*t, p.title);
  Show(celebration, true);
  if (engine::ui::ParticleEffect* c = confetti.get()) {
    c->gameObject().SetActive(true);
    c->Play();
  }
  PlayCheer(0);
}

void CollectionBook::CelebrationDone() {
  PlaySound(&SoundManager::buttonClick);
  CelebrateNext();
}

}  // namespace game
