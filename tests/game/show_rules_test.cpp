// A show's rules on the game's own catalogue and themes: the three judges'
// stars and sentences, whatever order the worn items come in; the colour
// families they see and the catalogue's tags on real items; the rivals'
// dressing, the podium's places and prizes, and the ribbons kept across a
// restart.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/core/random.h"
#include "game/content/content.h"
#include "game/shows/judges.h"
#include "game/shows/podium.h"
#include "game/shows/rivals.h"
#include "game/shows/show_look.h"
#include "game/shows/show_ribbons.h"
#include "game/shows/theme_pictures.h"
#include "tests/support/test_support.h"

namespace {

using C = game::DressUpSelectedItem;
using game::JudgeKind;
using game::ShowItem;
using game::WornItem;

const game::Theme& ThemeOf(const std::string& tag) {
  for (const game::Theme& theme : game::Content::Get().themes())
    if (theme.tag == tag) return theme;
  ADD_FAILURE() << "no theme " << tag;
  return game::Content::Get().themes().front();
}

// A whole look of one theme's items, in one colour family (the face has none).
std::vector<ShowItem> LookOf(const std::string& tag, std::vector<C> categories) {
  std::vector<ShowItem> look = {{C::skin, {}, ""}, {C::eyes, {}, ""}, {C::mouth, {}, ""}};
  for (C c : categories) look.push_back({c, {tag}, "blue"});
  return look;
}

// Items with no tag in the given colour families, one garment each.
std::vector<ShowItem> InColours(std::vector<std::string> families) {
  const C garments[] = {C::frock, C::shoes, C::bag, C::hairband, C::glasses};
  std::vector<ShowItem> look;
  for (size_t k = 0; k < families.size(); ++k) look.push_back({garments[k], {}, families[k]});
  return look;
}

std::vector<ShowItem> Wearing(std::vector<C> categories) {
  std::vector<ShowItem> look;
  for (C c : categories) look.push_back({c, {}, ""});
  return look;
}

TEST(ShowJudges, GiveTheirStarsAndSayWhy) {
  const auto beachLook = LookOf("beach", {C::hair, C::frock, C::shoes, C::glasses});
  const auto snowLook = LookOf("snow", {C::hair, C::coat, C::pant, C::socks, C::shoes});
  const auto full = Wearing({C::hair, C::frock, C::shoes, C::eyes, C::mouth, C::bag});
  struct Case {
    const char* what;
    const char* theme;
    std::vector<ShowItem> worn;
    JudgeKind judge;
    int stars;
    const char* reason;
  };
  const Case cases[] = {
      // Fit: the share of items carrying the theme's tag, the face fitting
      // every theme, one star more for two of the theme's likes.
      {"a beach look on a beach day", "beach", beachLook, JudgeKind::fit, 5, "theme.beach.praise"},
      {"a beach look on a snow day", "snow", beachLook, JudgeKind::fit, 2, "theme.snow.tip"},
      {"a snow look on a snow day", "snow", snowLook, JudgeKind::fit, 5, "theme.snow.praise"},
      {"a snow look on a beach day", "beach", snowLook, JudgeKind::fit, 1, "theme.beach.tip"},
      {"half a beach look", "beach",
       [&] {
         auto look = beachLook;
         for (ShowItem& item : look)
           if (item.category == C::hair || item.category == C::frock) item.tags = {"party"};
         return look;
       }(),
       JudgeKind::fit, 4, "theme.beach.praise"},
      {"a face alone fits no theme well", "party", Wearing({C::eyes, C::mouth, C::blushon}),
       JudgeKind::fit, 2, "theme.party.tip"},
      {"nothing worn", "beach", {}, JudgeKind::fit, 1, "judge.fit.nothing"},
      {"skin and a background are nothing worn", "beach", Wearing({C::skin, C::bg}), JudgeKind::fit,
       1, "judge.fit.nothing"},
      // Colours: the families worn, the neutrals going with any.
      {"one family", "beach", beachLook, JudgeKind::colours, 5, "judge.colours.one"},
      {"one family and neutrals", "beach", InColours({"pink", "white", "black", "pink"}),
       JudgeKind::colours, 5, "judge.colours.one"},
      {"neighbours on the wheel", "beach", InColours({"blue", "purple", "blue"}),
       JudgeKind::colours, 4, "judge.colours.friends"},
      {"the wheel's ends are neighbours", "beach", InColours({"pink", "red"}), JudgeKind::colours,
       4, "judge.colours.friends"},
      {"two far apart", "beach", InColours({"blue", "orange"}), JudgeKind::colours, 3,
       "judge.colours.two"},
      {"a family off the wheel has no friends", "beach", InColours({"blue", "teal"}),
       JudgeKind::colours, 3, "judge.colours.two"},
      {"three families", "beach", InColours({"red", "orange", "yellow"}), JudgeKind::colours, 2,
       "judge.colours.too_many"},
      {"four families", "beach", InColours({"red", "green", "blue", "yellow", "grey"}),
       JudgeKind::colours, 1, "judge.colours.too_many"},
      {"no colour worn", "beach", Wearing({C::eyes, C::mouth}), JudgeKind::colours, 1,
       "judge.colours.none"},
      // Finish: garment, shoes, hair, face, an accessory, the first missing
      // one named.
      {"every detail", "beach", full, JudgeKind::finish, 5, "judge.finish.done"},
      {"a top counts as a garment", "beach",
       Wearing({C::hair, C::shirt, C::pant, C::shoes, C::eyes, C::mouth, C::wings}),
       JudgeKind::finish, 5, "judge.finish.done"},
      {"no accessory", "beach", Wearing({C::hair, C::frock, C::shoes, C::eyes, C::mouth}),
       JudgeKind::finish, 4, "judge.finish.accessory"},
      {"eyes without a mouth", "beach", Wearing({C::hair, C::frock, C::shoes, C::eyes, C::tail}),
       JudgeKind::finish, 4, "judge.finish.face"},
      {"a frock alone", "beach", Wearing({C::frock}), JudgeKind::finish, 1, "judge.finish.shoes"},
      {"nothing worn", "beach", {}, JudgeKind::finish, 1, "judge.finish.garment"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto worn = c.worn;
    for (int order = 0; order < 2; ++order) {
      const auto verdict = game::JudgeLook(worn, ThemeOf(c.theme))[static_cast<int>(c.judge)];
      EXPECT_EQ(verdict.stars, c.stars);
      EXPECT_EQ(verdict.reason.key(), c.reason);
      std::reverse(worn.begin(), worn.end());
    }
  }
}

// Beside each sentence, the picture of what it speaks of: the finish judge's
// tip by the category it asks for, the colours judge's by the colours, the
// fit judge's by the theme (left to the show, which has its picture).
TEST(ShowJudges, ShowWhatTheirSentenceSpeaksOf) {
  const auto beachLook = LookOf("beach", {C::hair, C::frock, C::shoes, C::glasses});
  struct Case {
    std::vector<ShowItem> worn;
    JudgeKind judge;
    const char* picture;
  };
  const Case cases[] = {
      {{}, JudgeKind::finish, "category_frock"},
      {Wearing({C::frock}), JudgeKind::finish, "category_shoes"},
      {Wearing({C::frock, C::shoes}), JudgeKind::finish, "category_hair"},
      {Wearing({C::hair, C::frock, C::shoes, C::eyes, C::tail}), JudgeKind::finish,
       "category_mouth"},
      {Wearing({C::hair, C::frock, C::shoes, C::eyes, C::mouth}), JudgeKind::finish,
       "group_accessories"},
      {Wearing({C::hair, C::frock, C::shoes, C::eyes, C::mouth, C::bag}), JudgeKind::finish,
       "emoji_star"},
      {beachLook, JudgeKind::colours, "icon_colours"},
      {Wearing({C::eyes, C::mouth}), JudgeKind::colours, "icon_colours"},
      {beachLook, JudgeKind::fit, ""},
      {{}, JudgeKind::fit, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(game::JudgeLook(c.worn, ThemeOf("beach"))[static_cast<int>(c.judge)].picture,
              c.picture)
        << game::JudgeLook(c.worn, ThemeOf("beach"))[static_cast<int>(c.judge)].reason.key();
}

// What each judge counted, for the why page: the fit judge every garment
// and accessory (the face goes with any theme), the colours judge every
// coloured item against the look's main family, the finish judge her five
// checks.
TEST(ShowJudges, SayWhatTheyCounted) {
  using N = game::JudgeNote;
  const std::vector<ShowItem> look = {{C::skin, {}, ""},
                                      {C::eyes, {}, ""},
                                      {C::frock, {"beach"}, "blue"},
                                      {C::shoes, {"party"}, "blue"},
                                      {C::bag, {"beach"}, "orange"},
                                      {C::hair, {}, ""}};
  const auto verdicts = game::JudgeLook(look, ThemeOf("beach"));
  EXPECT_EQ(
      verdicts[0].notes,
      (std::vector<N>{
          {C::frock, 2, true}, {C::shoes, 3, false}, {C::bag, 4, true}, {C::hair, 5, false}}));
  EXPECT_EQ(verdicts[1].notes,
            (std::vector<N>{{C::frock, 2, true}, {C::shoes, 3, true}, {C::bag, 4, false}}));
  EXPECT_EQ(verdicts[2].notes, (std::vector<N>{{C::frock, -1, true},
                                               {C::shoes, -1, true},
                                               {C::hair, -1, true},
                                               {C::eyes, -1, false},  // no mouth
                                               {C::bag, -1, true}}));
}

TEST(ShowJudges, EveryThemesLikesCanBeMetForTheMostStars) {
  for (const game::Theme& theme : game::Content::Get().themes()) {
    SCOPED_TRACE(theme.tag);
    std::vector<ShowItem> look = LookOf(theme.tag, {});
    for (const game::ThemeLike& like : theme.likes)
      look.push_back({like.category.value_or(C::bag), {theme.tag, like.tag}, "green"});
    EXPECT_EQ(game::JudgeLook(look, theme)[static_cast<int>(JudgeKind::fit)].stars,
              game::kMostStars);
  }
}

const game::Catalogue& Cat() {
  return game::Content::Get().catalogue();
}

// The first item of a category carrying the tag, or -1.
int FirstWith(C category, const std::string& tag) {
  const auto& items = Cat().Items(category);
  for (size_t i = 0; i < items.size(); ++i)
    if (std::find(items[i].themes.begin(), items[i].themes.end(), tag) != items[i].themes.end())
      return static_cast<int>(i);
  return -1;
}

TEST(ShowLook, EachPaletteColourHasItsFamilyAndAChosenColourWins) {
  const char* families[] = {"red",  "orange", "yellow", "green", "green", "green",
                            "blue", "blue",   "purple", "pink",  "white", "black"};
  ASSERT_EQ(Cat().palette.size(), std::size(families));
  for (size_t k = 0; k < Cat().palette.size(); ++k)
    EXPECT_EQ(game::ColourFamily(Cat().palette[k].colour), families[k]) << Cat().palette[k].name;
  EXPECT_EQ(game::ColourFamily({0.55f, 0.35f, 0.23f, 1}), "brown");
  EXPECT_EQ(game::ColourFamily({0.6f, 0.6f, 0.62f, 1}), "grey");
  // A frock worn in the art's own colour, then in palette colour 7 (ocean).
  const WornItem own{C::frock, 0, {}}, ocean{C::frock, 0, {8, 0}};
  EXPECT_EQ(game::WornFamily(Cat(), own), "pink");  // the catalogue's first frock is pink
  EXPECT_EQ(game::WornFamily(Cat(), ocean), "blue");
  // The face and the skin have no colour to judge; an item off the list is left out.
  EXPECT_EQ(game::WornFamily(Cat(), {C::eyes, 0, {}}), "");
  EXPECT_EQ(game::ShowItemsOf(Cat(), {{C::bag, 9999, {}}, {C::skin, 0, {}}}).size(), 1u);
}

// The judges on looks made of the catalogue's own items, their tags read
// from it.
TEST(ShowLook, TheJudgesSeeTheCataloguesTags) {
  std::vector<WornItem> beach;
  for (C c : {C::hair, C::frock, C::shoes, C::glasses, C::bag, C::hairband}) {
    const int i = FirstWith(c, "beach");
    if (i >= 0) beach.push_back({c, i, {7, 0}});  // all in sky blue
  }
  ASSERT_GE(beach.size(), 3u) << "the catalogue has too few beach items";
  beach.push_back({C::eyes, 0, {}});
  beach.push_back({C::mouth, 0, {}});
  const auto items = game::ShowItemsOf(Cat(), beach);
  const auto onTheBeach = game::JudgeLook(items, ThemeOf("beach"));
  const auto inTheSnow = game::JudgeLook(items, ThemeOf("snow"));
  EXPECT_GE(onTheBeach[0].stars, 4);
  EXPECT_EQ(onTheBeach[0].reason.key(), "theme.beach.praise");
  EXPECT_LE(inTheSnow[0].stars, 2);
  EXPECT_EQ(inTheSnow[0].reason.key(), "theme.snow.tip");
  EXPECT_EQ(onTheBeach[1].stars, 5);  // one colour family
  EXPECT_EQ(onTheBeach[1].reason.key(), "judge.colours.one");
}

// The shows' themes and the catalogue's tags are two tables: every theme's
// tag is carried by a room and by items of the other categories, so that its
// card has a picture and a look can fit it.
TEST(ShowLook, EveryThemeHasARoomAndItemsOfTheCatalogue) {
  for (const game::Theme& theme : game::Content::Get().themes()) {
    SCOPED_TRACE(theme.tag);
    EXPECT_GE(FirstWith(C::bg, theme.tag), 0);
    EXPECT_FALSE(game::ThemePicture(Cat(), theme).path.empty());
    int categories = 0;
    for (int c = 0; c < game::kCategoryCount; ++c)
      categories += static_cast<C>(c) != C::bg && FirstWith(static_cast<C>(c), theme.tag) >= 0;
    EXPECT_GE(categories, 4);
  }
}

bool Suits(C category, int index, const std::string& tag) {
  const auto& themes = Cat().Items(category)[static_cast<size_t>(index)].themes;
  return std::find(themes.begin(), themes.end(), tag) != themes.end();
}

TEST(ShowRivals, DressByTheOpponentsRulesForTheTheme) {
  const std::set<C> always = {C::eyes, C::mouth, C::hair, C::pant};
  const std::set<C> fromFive = {C::shoes, C::blushon, C::skin, C::coat};
  const std::set<C> fromEight = {C::socks, C::bag, C::glasses};
  for (const game::Theme& theme : game::Content::Get().themes()) {
    for (uint32_t seed = 0; seed < 25; ++seed) {
      engine::Random random(seed);
      for (game::RivalLevel level : {game::RivalLevel::easy, game::RivalLevel::harder}) {
        const bool harder = level == game::RivalLevel::harder;
        SCOPED_TRACE(theme.tag + (harder ? " harder" : " easy") + " seed " + std::to_string(seed));
        const auto look = game::DressRival(Cat(), theme, level, random);
        std::set<C> worn;
        std::set<int> colours;
        for (const WornItem& item : look) {
          EXPECT_TRUE(worn.insert(item.category).second) << "a category twice";
          ASSERT_GE(item.index, 0);
          ASSERT_LT(item.index, static_cast<int>(Cat().Items(item.category).size()));
          // The harder rival takes the theme's item wherever there is one.
          if (harder && FirstWith(item.category, theme.tag) >= 0) {
            EXPECT_TRUE(Suits(item.category, item.index, theme.tag))
                << game::kCategoryNames[static_cast<int>(item.category)];
          }
          const bool coloured =
              !Cat().Items(item.category)[static_cast<size_t>(item.index)].roles.main.empty();
          if (!coloured) {
            EXPECT_EQ(item.colour.colour, 0);
          } else if (harder) {
            colours.insert(item.colour.colour);
          }
        }
        for (C c : always) EXPECT_TRUE(worn.count(c)) << game::kCategoryNames[static_cast<int>(c)];
        EXPECT_EQ(worn.count(C::frock) + worn.count(C::shirt), 1u);
        EXPECT_FALSE(worn.count(C::bg));
        // The tiers: the easy rival never reaches the eighth, the harder
        // one always does.
        for (C c : fromEight) EXPECT_EQ(worn.count(c) == 1, harder);
        if (harder) {
          for (C c : fromFive) EXPECT_TRUE(worn.count(c));
          EXPECT_EQ(colours.size(), 1u) << "the harder rival wears one colour";
        }
      }
    }
  }
}

TEST(ShowPodium, PlacesByStarsTheChildAheadOnATie) {
  struct Case {
    std::array<int, 3> stars;  // easy rival, child, harder rival
    std::array<int, 3> placing;
    game::ShowRibbon ribbon;
    int coins;
  };
  using R = game::ShowRibbon;
  const Case cases[] = {
      {{8, 13, 10}, {1, 2, 0}, R::gold, 120},
      {{8, 9, 13}, {2, 1, 0}, R::silver, 80},
      {{12, 3, 13}, {2, 0, 1}, R::bronze, 50},
      {{10, 10, 10}, {1, 0, 2}, R::gold, 120},  // a tie is the child's
      {{9, 9, 12}, {2, 1, 0}, R::silver, 80},   // ahead of the rival she ties with
      {{11, 7, 11}, {0, 2, 1}, R::bronze, 50},  // rivals keep their walk order
  };
  for (const Case& c : cases) {
    const auto placing = game::PlaceModels(c.stars, 1);
    EXPECT_EQ(placing, c.placing);
    const auto& prize = game::kPrizes[static_cast<size_t>(game::PlaceOf(placing, 1))];
    EXPECT_EQ(prize.ribbon, c.ribbon);
    EXPECT_EQ(prize.coins, c.coins);
  }
}

TEST(ShowRibbons, TheBestRibbonPerThemeIsKeptAcrossARestart) {
  testing_support::TempDataDir data;
  {
    game::ShowRibbons ribbons = game::ShowRibbons::Load();
    EXPECT_EQ(ribbons.Best("beach"), game::ShowRibbon::none);
    EXPECT_TRUE(ribbons.Keep("beach", game::ShowRibbon::silver));
    EXPECT_TRUE(ribbons.Keep("snow", game::ShowRibbon::bronze));
    EXPECT_FALSE(ribbons.Keep("beach", game::ShowRibbon::bronze));  // not better
    EXPECT_FALSE(ribbons.Keep("../x", game::ShowRibbon::gold));     // no theme's tag
  }
  game::ShowRibbons again = game::ShowRibbons::Load();
  EXPECT_EQ(again.Best("beach"), game::ShowRibbon::silver);
  EXPECT_EQ(again.Best("snow"), game::ShowRibbon::bronze);
  EXPECT_TRUE(again.Keep("beach", game::ShowRibbon::gold));
  EXPECT_EQ(game::ShowRibbons::Load().Best("beach"), game::ShowRibbon::gold);
  EXPECT_EQ(game::ShowRibbons::Load().all().size(), 2u);
}

}  // namespace
