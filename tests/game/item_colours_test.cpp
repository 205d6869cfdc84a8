// Items in the child's colours on the real gameplay screen: what the doll
// draws, what the working record keeps, and what a redraw of a kept look shows.
#include <set>
#include <string>

#include "engine/platform/picture.h"
#include "game/archives/outfit.h"
#include "tests/game/gameplay_fixture.h"

namespace {

using game::OutfitVariant;

// How many pixels of the frame are within a small distance of the colour.
int PixelsNear(const engine::platform::Picture& frame, engine::Color colour) {
  int n = 0;
  const int want[] = {static_cast<int>(colour.r * 255 + 0.5f),
                      static_cast<int>(colour.g * 255 + 0.5f),
                      static_cast<int>(colour.b * 255 + 0.5f)};
  for (int y = 0; y < frame.height; ++y)
    for (int x = 0; x < frame.width; ++x) {
      const uint8_t* p = frame.At(x, y);
      int d = 0;
      for (int k = 0; k < 3; ++k) d += std::abs(p[k] - want[k]);
      n += d <= 12;
    }
  return n;
}

const game::Catalogue& Catalogue() {
  return game::Content::Get().catalogue();
}

TEST_F(GamePlayTest, ARecolouredItemIsDrawnInItsNewColourAndKeptInTheRecord) {
  OpenGamePlay(game::DesignMode);
  const auto& palette = Catalogue().palette;
  ASSERT_EQ(palette.size(), static_cast<size_t>(game::kPaletteSize));
  const int ocean = 7, bubblegum = 9;
  dress().SelectedCatagory(Cat(C::hair));
  TapItem(Cat(C::hair), 1);                                      // the long blonde hair
  const int before = PixelsNear(Draw(), palette[ocean].colour);  // the colour button has some
  ASSERT_TRUE(dress().Recolour(ocean, false));
  EXPECT_GT(PixelsNear(Draw(), palette[ocean].colour), before + 5000);
  EXPECT_EQ(record().ColourOf(Cat(C::hair)), (game::ItemColour{ocean + 1, 0}));
  // The next hair chosen is worn in the same colour.
  TapItem(Cat(C::hair), 0);
  EXPECT_GT(PixelsNear(Draw(), palette[ocean].colour), before + 5000);
  // Hair 1 has no accent; the frock's accent is its own role.
  EXPECT_FALSE(dress().Recolour(bubblegum, true));
  dress().SelectedCatagory(Cat(C::frock));
  TapItem(Cat(C::frock), 0);
  ASSERT_NE(dress().WornRoles(C::frock), nullptr);
  ASSERT_FALSE(dress().WornRoles(C::frock)->accent.empty());
  EXPECT_TRUE(dress().Recolour(bubblegum, true));
  EXPECT_EQ(record().ColourOf(Cat(C::frock)), (game::ItemColour{0, bubblegum + 1}));
  // A frock taken off shows frock 0, which is not the one chosen: no colour
  // brings the chosen one back.
  TapItem(Cat(C::frock), 1);
  ASSERT_TRUE(Tap("TakeOffButton"));
  EXPECT_EQ(dress().WornRoles(C::frock), nullptr);
  EXPECT_FALSE(dress().Recolour(ocean, false));
  // Eyes, mouth and blush have no colours to change.
  dress().SelectedCatagory(Cat(C::eyes));
  EXPECT_FALSE(dress().Recolour(ocean, false));
}

// The starting look's frock and hair are worn before any tap: they take
// colours, the working record keeps the colour but not a worn flag it never
// had, and a kept look drawn again (all three ways) wears them in it.
TEST_F(GamePlayTest, TheStartingFrockTakesColoursAndKeepsThemInAKeptLook) {
  OpenGamePlay(game::DesignMode);
  const int leaf = 4, bubblegum = 9;
  dress().SelectedCatagory(Cat(C::frock));
  Frames(1);
  ASSERT_TRUE(Shown("ColourButton"));
  EXPECT_EQ(dress().ShownItem(C::frock), 0);
  ASSERT_TRUE(dress().Recolour(leaf, false));
  ASSERT_TRUE(dress().Recolour(bubblegum, true));
  const game::ItemColour chosen{leaf + 1, bubblegum + 1};
  EXPECT_EQ(record().ColourOf(Cat(C::frock)), chosen);
  EXPECT_FALSE(record().frockTrue);
  const engine::ui::Sprite coloured =
      dress().Coloured(Cat(C::frock), 0, dress().frockSprites[0], chosen);
  EXPECT_EQ(dress().frock->sprite, coloured);
  for (OutfitVariant variant :
       {OutfitVariant::Creation, OutfitVariant::Redraw, OutfitVariant::Editing}) {
    SCOPED_TRACE(static_cast<int>(variant));
    dress().frock->sprite = dress().frockSprites[0];
    game::CharacterElements into;
    game::DrawOutfit(record(), dress(), dress(), dress().bodyParts, variant, &into);
    EXPECT_EQ(dress().frock->sprite, coloured);
    EXPECT_EQ(into.ColourOf(Cat(C::frock)), chosen);
    EXPECT_FALSE(into.frockTrue);
  }
}

// The worn item's button shows its icon in the doll's colour for it; the
// others, and the one worn before, their art's own.
TEST_F(GamePlayTest, TheWornItemsIconShowsItsColour) {
  OpenGamePlay(game::DesignMode);
  const int ocean = 7;
  dress().SelectedCatagory(Cat(C::hair));
  Frames(1);
  auto icon = [&](int i) { return Item(Cat(C::hair), i).itemIcon->sprite.path; };
  const std::string own0 = icon(0), own2 = icon(2);
  ASSERT_TRUE(dress().Recolour(ocean, false));  // the starting hair
  Frames(1);
  EXPECT_NE(icon(0), own0);
  EXPECT_EQ(icon(0).rfind(own0, 0), 0u);  // the same art, its colours swapped
  EXPECT_EQ(icon(2), own2);
  TapItem(Cat(C::hair), 2);
  Frames(1);
  EXPECT_EQ(icon(0), own0);
  EXPECT_NE(icon(2), own2);
  EXPECT_EQ(icon(2), dress()
                         .Coloured(Cat(C::hair), 2, engine::ui::Sprite(own2),
                                   record().ColourOf(Cat(C::hair)))
                         .path);
  ASSERT_TRUE(Tap("TakeOffButton"));  // hair 0 in place of hair 2: no colour is worn
  Frames(1);
  EXPECT_EQ(icon(0), own0);
  EXPECT_EQ(icon(2), own2);
}

// The opponent wears palette colours drawn at random: over a few contests
// her hair (always worn) comes in several of them.
TEST_F(GamePlayTest, TheOpponentIsDressedInRandomPaletteColours) {
  OpenGamePlay(game::ContestMode);
  std::set<std::string> hairs;
  for (int k = 0; k < 12; ++k) {
    dress().OpponentDressing();
    const auto* hair = dress().opponentElement.hair.get();
    ASSERT_NE(hair, nullptr);
    hairs.insert(hair->sprite.path);
  }
  int recoloured = 0;
  for (const auto& path : hairs) recoloured += path.find('|') != std::string::npos;
  EXPECT_GE(recoloured, 3);
}

}  // namespace
