// The outfit renderer's three variants, on the entry popup's preview doll and
// on the gameplay doll.
#include "game/archives/outfit.h"

#include <string>

#include "engine/core/log.h"
#include "game/archives/archives_clone.h"
#include "tests/game/gameplay_fixture.h"

using game::OutfitVariant;

namespace {

// The gameplay screen is opened before each test because both dolls are reached through it:
// dress() is the one being played with, preview() the one in the entry popup.
class OutfitTest : public GamePlayTest {
 protected:
  void SetUp() override {
    GamePlayTest::SetUp();
    OpenGamePlay(1);
  }
  // The object returned serves as doll and as picture store at once, which is why the tests pass
  // it to DrawOutfit twice.
  game::ArchivesDressing& preview() { return *game::ArchivesClone::Instance->popPrefab; }
  static bool On(const engine::Ref<engine::ui::Image>& image) {
    return image->gameObject().activeSelf();
  }
  // Every slot shown, to see what a drawing hides.
  static void ShowEverything(game::DollSlots& doll) {
    // Categories are numbered from 1 here, and one without an object of its own gives null and is
    // passed over. The sleeves are switched on separately below.
    for (int cat = 1; cat < game::kCategoryCount; ++cat)
      if (auto* slot = doll.SlotObject(cat)) slot->SetActive(true);
    for (auto& sleeve : doll.frockSleeves) sleeve->gameObject().SetActive(true);
    for (auto& sleeve : doll.shirtSleeves) sleeve->gameObject().SetActive(true);
  }
  // Frock i with the pictures its sleeves would need for `lower` lower sleeves (0, 1 or 2).
  static void GiveSleeves(game::ItemSprites& s, int i, int lower) {
    // Any picture will do for a sleeve, since what counts is whether there is one, so the first
    // frock picture is borrowed. An empty Sprite means no picture, and with lower at 1 just the
    // right lower sleeve has one.
    s.frockRightUpSleeveSprites[i] = s.frockSprites[0];
    s.frockLeftUpSleeveSprites[i] = s.frockSprites[0];
    s.frockRightDownSleeveSprites[i] = lower >= 1 ? s.frockSprites[0] : engine::ui::Sprite();
    s.frockLeftDownSleeveSprites[i] = lower >= 2 ? s.frockSprites[0] : engine::ui::Sprite();
  }
};

TEST_F(OutfitTest, ARecordWithNothingWornResetsTheDollInARedraw) {
  game::ArchivesDressing& doll = preview();
  ShowEverything(doll);
  // The frock is hidden again after everything was shown, so that a redraw which switched it on
  // would be caught.
  doll.frock->gameObject().SetActive(false);
  // The last background is chosen because a reset to the first one would then be visible.
  doll.bg->sprite = doll.bgSprites.back();
  game::CharacterElements bare;
  game::DrawOutfit(bare, doll, doll, doll.bodyParts, OutfitVariant::Redraw);
  // With nothing worn, skin, eyes, hair and frock fall back to their picture 0, while the optional
  // pieces checked further down are hidden.
  EXPECT_EQ(doll.bodyParts[0]->color, doll.skinColors[0]);
  EXPECT_EQ(doll.eyes->sprite, doll.eyesSprites[0]);
  EXPECT_TRUE(On(doll.eyes));
  EXPECT_EQ(doll.hair->sprite, doll.hairSprites[0]);
  EXPECT_EQ(doll.frock->sprite, doll.frockSprites[0]);
  EXPECT_FALSE(doll.frock->gameObject().activeSelf());  // visibility as it was
  for (int k = 0; k < 4; ++k)
    EXPECT_FALSE(On(doll.frockSleeves[k]) || On(doll.shirtSleeves[k])) << k;
  EXPECT_FALSE(On(doll.blushon) || On(doll.shirt) || doll.pant->activeSelf());
  for (C c :
       {C::coat, C::socks, C::shoes, C::bag, C::glasses, C::hairband, C::puppet, C::wings, C::tail})
    EXPECT_FALSE(doll.SlotObject(Cat(c))->activeSelf()) << game::kCategoryNames[Cat(c)];
  EXPECT_EQ(doll.bg->sprite, doll.bgSprites.back());  // the background keeps what it showed
}

TEST_F(OutfitTest, SleevesFollowTheLowerSleevePictures) {
  game::ArchivesDressing& doll = preview();
  struct Case {
    int lower, shown;
  };
  // Both lower sleeves give four shown, none gives the two upper ones, and a single one hides the
  // upper ones as well. That case runs last, when two sleeves are still showing from the case
  // before, so it has to switch them off.
  for (Case k : {Case{2, 4}, Case{0, 2}, Case{1, 0}}) {
    GiveSleeves(doll, 1, k.lower);
    game::CharacterElements r;
    r.frockTrue = true;
    r.frockIndex = 1;
    game::DrawOutfit(r, doll, doll, doll.bodyParts, OutfitVariant::Redraw);
    int shown = 0;
    // A bool adds as 0 or 1, so the sum is the number of sleeves showing.
    for (auto& sleeve : doll.frockSleeves) shown += On(sleeve);
    EXPECT_EQ(shown, k.shown) << k.lower << " lower sleeves";
  }
}

TEST_F(OutfitTest, FrocksTwoAndThreeKeepTheTrousersOnlyWhereTheVariantSaysSo) {
  struct Case {
    int frock;
    bool pantWorn;
    OutfitVariant variant;
    bool trousersShown;
  };
  // Without trousers in the record, frocks 2 and 3 show them in the Creation variant and hide them
  // in the other two. Trousers that are worn show in each case listed. Frock 1 under Creation
  // shows that the exception does not cover every frock.
  const Case cases[] = {
      {2, false, OutfitVariant::Creation, true},  {3, false, OutfitVariant::Creation, true},
      {2, false, OutfitVariant::Redraw, false},   {3, false, OutfitVariant::Editing, false},
      {2, true, OutfitVariant::Redraw, true},     {3, true, OutfitVariant::Editing, true},
      {1, false, OutfitVariant::Creation, false}, {4, true, OutfitVariant::Redraw, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE("frock " + std::to_string(k.frock) + (k.pantWorn ? " with" : " without") +
                 " trousers, variant " + std::to_string(static_cast<int>(k.variant)));
    // The gameplay doll for the editing variant, the preview otherwise.
    game::DollSlots& doll =
        k.variant == OutfitVariant::Editing ? static_cast<game::DollSlots&>(dress()) : preview();
    // The casts give both branches of the conditional the same base type, which it needs to yield
    // a reference. Doll and pictures must be picked by the same test, or one doll would be drawn
    // with the other's pictures.
    game::ItemSprites& pictures =
        k.variant == OutfitVariant::Editing ? static_cast<game::ItemSprites&>(dress()) : preview();
    // The dolls are reused from case to case, so the trousers are hidden first. If they show
    // afterwards, this drawing did it.
    doll.pant->SetActive(false);
    game::CharacterElements r;
    r.frockTrue = true;
    r.frockIndex = k.frock;
    r.pantTrue = k.pantWorn;
    r.pantIndex = 1;
    game::DrawOutfit(r, doll, pictures, preview().bodyParts, k.variant);
    EXPECT_EQ(doll.pant->activeSelf(), k.trousersShown);
    EXPECT_TRUE(doll.frock->gameObject().activeSelf());
  }
}

TEST_F(OutfitTest, EditingCopiesWhatIsWornAndNothingElse) {
  game::CharacterElements saved;
  saved.hairTrue = true;
  saved.hairIndex = 3;
  saved.shirtTrue = true;
  saved.shirtIndex = 1;
  saved.coatIndex = 2;  // not worn: not copied
  saved.nameAvailableTrue = true;
  saved.archiveName = "Mia";
  saved.isCharacterFlip = true;
  game::CharacterElements into;
  // The last argument is the record being edited. The drawing fills it while it dresses the doll,
  // so the two agree afterwards.
  game::DrawOutfit(saved, dress(), dress(), dress().bodyParts, OutfitVariant::Editing, &into);
  EXPECT_TRUE(into.hairTrue && into.shirtTrue);
  EXPECT_EQ(into.hairIndex, 3);
  EXPECT_EQ(into.shirtIndex, 1);
  EXPECT_EQ(into.coatIndex, 0);
  EXPECT_FALSE(into.nameAvailableTrue || into.isCharacterFlip);
  // This is the name a fresh record starts with: the saved name and the flip are not carried over
  // by the drawing.
  EXPECT_EQ(into.archiveName, "Name");
  EXPECT_EQ(dress().hair->sprite, dress().hairSprites[3]);
  EXPECT_TRUE(dress().shirt->gameObject().activeSelf());
}

TEST_F(OutfitTest, ASavedIndexOutsideItsPicturesLeavesThatCategoryOutAndIsLogged) {
  game::ArchivesDressing& doll = preview();
  game::CharacterElements r;
  r.hairTrue = r.coatTrue = r.skinTrue = true;
  // One index lies past the end and the next below zero, so both ends of the range are tried. The
  // coat's index is valid and shows that a bad category does not stop the rest from being drawn.
  r.hairIndex = 9999;
  r.skinIndex = -4;
  r.coatIndex = 1;
  // Hair picture 2 is neither the default nor the one asked for, so finding it afterwards means
  // the hair was left alone, not reset to picture 0.
  doll.hair->sprite = doll.hairSprites[2];
  engine::LogCapture log;
  game::CharacterElements into;
  // The editing variant is used on the preview doll because the test also needs to see which flags
  // reach the record passed last.
  game::DrawOutfit(r, doll, doll, doll.bodyParts, OutfitVariant::Editing, &into);
  EXPECT_EQ(doll.hair->sprite, doll.hairSprites[2]);
  EXPECT_EQ(doll.coat->sprite, doll.coatSprites[1]);
  EXPECT_TRUE(log.Contains("Saved hair item 9999"));
  EXPECT_TRUE(log.Contains("Saved skin item -4"));
  EXPECT_FALSE(into.hairTrue ||
               into.skinTrue);  // nothing out of range reaches the record being edited
  EXPECT_TRUE(into.coatTrue);
}

}  // namespace
