// Items in the child's colours on the real gameplay screen: what the doll
// draws, what the working record keeps, and what a redraw of a kept look shows.
#include <set>
#include <string>

#include "engine/platform/picture.h"
#include "tests/game/gameplay_fixture.h"

namespace {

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
  // Eyes, mouth and blush have no colours to change.
  dress().SelectedCatagory(Cat(C::eyes));
  EXPECT_FALSE(dress().Recolour(ocean, false));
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
