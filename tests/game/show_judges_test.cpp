// The show's three judges: stars and sentences for looks on the game's own
// themes, whatever order the worn items come in.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/content/content.h"
#include "game/shows/judges.h"

namespace {

using C = game::DressUpSelectedItem;
using game::JudgeKind;
using game::ShowItem;

// A linear search that returns a reference into the shared content, so the theme is not copied and
// a tag must match exactly.
const game::Theme& ThemeOf(const std::string& tag) {
  for (const game::Theme& theme : game::Content::Get().themes())
    if (theme.tag == tag) return theme;
  // A mistyped tag fails the test without leaving the function, which FAIL could not do here
  // because a value must be returned. The first theme then stands in, so the list must not be
  // empty.
  ADD_FAILURE() << "no theme " << tag;
  return game::Content::Get().themes().front();
}

// A whole look of one theme's items, in one colour family (the face has none).
std::vector<ShowItem> LookOf(const std::string& tag, std::vector<C> categories) {
  std::vector<ShowItem> look = {{C::skin, {}, ""}, {C::eyes, {}, ""}, {C::mouth, {}, ""}};
  // One shared family lets the same look serve the colours judge too: the beach look is also the
  // "one family" case.
  for (C c : categories) look.push_back({c, {tag}, "blue"});
  return look;
}

// Items with no tag in the given colour families, one garment each.
std::vector<ShowItem> InColours(std::vector<std::string> families) {
  // Each family takes the garment at its own position, so a call may pass at most five. The case
  // with red, green, blue, yellow and grey uses them all; a longer one needs this array extended
  // first, or the index runs past its end.
  const C garments[] = {C::frock, C::shoes, C::bag, C::hairband, C::glasses};
  std::vector<ShowItem> look;
  for (size_t k = 0; k < families.size(); ++k) look.push_back({garments[k], {}, families[k]});
  return look;
}

// Items with neither tag nor family, so that only their categories can earn anything from a judge.
std::vector<ShowItem> Wearing(std::vector<C> categories) {
  std::vector<ShowItem> look;
  for (C c : categories) look.push_back({c, {}, ""});
  return look;
}

TEST(ShowJudges, GiveTheirStarsAndSayWhy) {
  // Four tagged items beside the face, against five in the snow look. Under the wrong theme only
  // the face can fit, a smaller share of the larger look, hence 1 star expected there and 2 here.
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
  // Each row checks one judge's verdict. Grey is not counted as a family, so red, green, blue,
  // yellow and grey make four. For the finish judge one missing detail leaves 4 stars and a lone
  // frock, missing four, 1; nothing worn stays at 1 as well.
  const Case cases[] = {
      // Fit: the share of items carrying the theme's tag, the face fitting
      // every theme, one star more for two of the theme's likes.
      {"a beach look on a beach day", "beach", beachLook, JudgeKind::fit, 5, "theme.beach.praise"},
      {"a beach look on a snow day", "snow", beachLook, JudgeKind::fit, 2, "theme.snow.tip"},
      {"a snow look on a snow day", "snow", snowLook, JudgeKind::fit, 5, "theme.snow.praise"},
      {"a snow look on a beach day", "beach", snowLook, JudgeKind::fit, 1, "theme.beach.tip"},
      {"half a beach look", "beach",
       [&] {
         // Works on a copy, since other rows use the beach look unchanged. Retagging hair and
         // frock leaves the theme on shoes and glasses, two of the four tagged items.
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
    // The table is const and the loop below reverses the items, so it needs its own copy.
    auto worn = c.worn;
    // The first pass takes the items as listed, the second back to front, and both must give the
    // same stars and sentence.
    for (int order = 0; order < 2; ++order) {
      // The verdicts come back together, indexed by the judge's enum value, so the order of
      // JudgeKind and of the result must agree.
      const auto verdict = game::JudgeLook(worn, ThemeOf(c.theme))[static_cast<int>(c.judge)];
      EXPECT_EQ(verdict.stars, c.stars);
      EXPECT_EQ(verdict.reason.key(), c.reason);
      std::reverse(worn.begin(), worn.end());
    }
  }
}

// Runs over the content's own themes, so a newly added one is covered without touching the test.
TEST(ShowJudges, EveryThemesLikesCanBeMetForTheMostStars) {
  for (const game::Theme& theme : game::Content::Get().themes()) {
    SCOPED_TRACE(theme.tag);
    std::vector<ShowItem> look = LookOf(theme.tag, {});
    // Every added item carries the theme's tag as well as the liked one, so meeting a like never
    // lowers the share that fits. A like that names no category is put on a bag.
    for (const game::ThemeLike& like : theme.likes)
      look.push_back({like.category.value_or(C::bag), {theme.tag, like.tag}, "green"});
    EXPECT_EQ(game::JudgeLook(look, theme)[static_cast<int>(JudgeKind::fit)].stars,
              game::kMostStars);
  }
}

}  // namespace
