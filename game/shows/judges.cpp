#include "game/shows/judges.h"

#include <algorithm>
#include <set>

namespace game {

namespace {

using C = DressUpSelectedItem;

// ---- The rules, all in one place.

// The fit judge: the share of worn items that fit the theme (carrying its
// tag; the face fits every theme) gives 1 to 4 stars, meeting at least two of
// the theme's likes one more; a look with nothing of the theme's own gets at
// most two, however well the face is done.
constexpr C kFaceCategories[] = {C::blushon, C::eyes, C::mouth};
constexpr int kShareSteps = 3;  // stars above the fewest for a look that all fits
constexpr int kLikesForOneMore = 2;
constexpr int kMostStarsWithoutTheTheme = 2;
constexpr int kPraiseFrom = 4;  // stars from which the judge praises instead of giving a tip

// The colours judge: the colour families worn, the neutrals left out as they
// go with anything. Families next to each other on the wheel (the last next to
// the first) are friends.
constexpr const char* kColourWheel[] = {"red",  "orange", "yellow", "green",
                                        "blue", "purple", "pink"};
constexpr const char* kNeutralFamilies[] = {"white", "black", "grey", "brown"};

struct ColourRule {
  int mostFamilies;  // the rule holds up to this many families (then the next one is asked)
  bool needsFriends;
  int stars;
  Words reason;
};
const std::vector<ColourRule>& ColourRules() {
  static const std::vector<ColourRule> rules = {
      {1, false, 5, Say("judge.colours.one")},
      {2, true, 4, Say("judge.colours.friends")},
      {2, false, 3, Say("judge.colours.two")},
      {3, false, 2, Say("judge.colours.too_many")},
  };
  return rules;
}
// Four families or more, or no colour at all.
constexpr int kStarsForTooManyColours = 1;
// What the colours judge's sentences and a finished look show beside them.
constexpr const char* kColoursPicture = "icon_colours";
constexpr const char* kFinishedPicture = "emoji_star";

// The finish judge: one star per thing done, in this order, each with the tip
// given when it is the first one not done; at least one star.
struct FinishCheck {
  std::vector<C> anyOf, allOf;
  Words tip;
  const char* picture;  // beside the tip
};
const std::vector<FinishCheck>& FinishChecks() {
  static const std::vector<FinishCheck> checks = {
      {{C::frock, C::shirt}, {}, Say("judge.finish.garment"), "category_frock"},
      {{C::shoes}, {}, Say("judge.finish.shoes"), "category_shoes"},
      {{C::hair}, {}, Say("judge.finish.hair"), "category_hair"},
      {{}, {C::eyes, C::mouth}, Say("judge.finish.face"), "category_mouth"},
      {{C::bag, C::glasses, C::hairband, C::puppet, C::wings, C::tail},
       {},
       Say("judge.finish.accessory"),
       "group_accessories"},
  };
  return checks;
}

// ---- The judges.

bool IsFace(C category) {
  return std::find(std::begin(kFaceCategories), std::end(kFaceCategories), category) !=
         std::end(kFaceCategories);
}

bool HasTag(const ShowItem& item, const std::string& tag) {
  return std::find(item.tags.begin(), item.tags.end(), tag) != item.tags.end();
}

bool Wears(const std::vector<ShowItem>& worn, C category) {
  return std::any_of(worn.begin(), worn.end(),
                     [category](const ShowItem& item) { return item.category == category; });
}

bool Meets(const std::vector<ShowItem>& worn, const ThemeLike& like) {
  if (like.category) return Wears(worn, *like.category);
  return std::any_of(worn.begin(), worn.end(),
                     [&like](const ShowItem& item) { return HasTag(item, like.tag); });
}

Verdict JudgeFit(const std::vector<ShowItem>& worn, const Theme& theme) {
  int counted = 0, fitting = 0, themed = 0;
  std::vector<JudgeNote> notes;  // what she says of each item of the look (the face goes with all)
  for (size_t k = 0; k < worn.size(); ++k) {
    const ShowItem& item = worn[k];
    if (item.category == C::skin || item.category == C::bg) continue;
    ++counted;
    if (IsFace(item.category)) {
      ++fitting;
      continue;
    }
    const bool fits = HasTag(item, theme.tag);
    fitting += fits;
    themed += fits;
    notes.push_back({item.category, static_cast<int>(k), fits});
  }
  if (counted == 0) return {kFewestStars, Say("judge.fit.nothing"), {}, ""};
  const auto liked = std::count_if(theme.likes.begin(), theme.likes.end(),
                                   [&worn](const ThemeLike& like) { return Meets(worn, like); });
  int stars = kFewestStars + kShareSteps * fitting / counted + (liked >= kLikesForOneMore ? 1 : 0);
  if (themed == 0) stars = std::min(stars, kMostStarsWithoutTheTheme);
  stars = std::clamp(stars, kFewestStars, kMostStars);
  return {stars, Words::Key(stars >= kPraiseFrom ? theme.praise : theme.tip), notes, ""};
}

// The place of a family on the wheel, or -1.
int WheelPlace(const std::string& family) {
  for (int i = 0; i < static_cast<int>(std::size(kColourWheel)); ++i)
    if (family == kColourWheel[i]) return i;
  return -1;
}

bool AreFriends(const std::string& a, const std::string& b) {
  const int n = static_cast<int>(std::size(kColourWheel));
  const int pa = WheelPlace(a), pb = WheelPlace(b);
  if (pa < 0 || pb < 0) return false;
  const int apart = (pa - pb + n) % n;
  return apart == 1 || apart == n - 1;
}

bool IsNeutral(const std::string& family) {
  return std::find(std::begin(kNeutralFamilies), std::end(kNeutralFamilies), family) !=
         std::end(kNeutralFamilies);
}

// The family most items are worn in, neutrals left out (on a tie, the first
// worn); empty when there is none.
std::string MainFamily(const std::vector<ShowItem>& worn) {
  std::string main;
  long most = 0;
  for (const ShowItem& item : worn) {
    if (item.family.empty() || IsNeutral(item.family)) continue;
    const long n = std::count_if(worn.begin(), worn.end(), [&item](const ShowItem& other) {
      return other.family == item.family;
    });
    if (n > most) {
      most = n;
      main = item.family;
    }
  }
  return main;
}

Verdict JudgeColours(const std::vector<ShowItem>& worn) {
  std::set<std::string> families;
  bool coloured = false;
  for (const ShowItem& item : worn) {
    if (item.family.empty()) continue;
    coloured = true;
    if (!IsNeutral(item.family)) families.insert(item.family);
  }
  if (!coloured) return {kFewestStars, Say("judge.colours.none"), {}, kColoursPicture};
  // Each coloured item goes with the look when it is a neutral, in its main
  // family or a friend of it.
  const std::string main = MainFamily(worn);
  std::vector<JudgeNote> notes;
  for (size_t k = 0; k < worn.size(); ++k) {
    const ShowItem& item = worn[k];
    if (item.family.empty()) continue;
    const bool goes =
        IsNeutral(item.family) || item.family == main || AreFriends(item.family, main);
    notes.push_back({item.category, static_cast<int>(k), goes});
  }
  const int count = static_cast<int>(families.size());
  const bool friends = count == 2 && AreFriends(*families.begin(), *families.rbegin());
  for (const ColourRule& rule : ColourRules())
    if (count <= rule.mostFamilies && (friends || !rule.needsFriends))
      return {rule.stars, rule.reason, notes, kColoursPicture};
  return {kStarsForTooManyColours, Say("judge.colours.too_many"), notes, kColoursPicture};
}

Verdict JudgeFinish(const std::vector<ShowItem>& worn) {
  int done = 0;
  const FinishCheck* tip = nullptr;
  std::vector<JudgeNote> notes;  // each check, by the picture of its first category
  for (const FinishCheck& check : FinishChecks()) {
    const bool any = check.anyOf.empty() || std::any_of(check.anyOf.begin(), check.anyOf.end(),
                                                        [&worn](C c) { return Wears(worn, c); });
    const bool all = std::all_of(check.allOf.begin(), check.allOf.end(),
                                 [&worn](C c) { return Wears(worn, c); });
    notes.push_back(
        {check.anyOf.empty() ? check.allOf.front() : check.anyOf.front(), -1, any && all});
    if (any && all)
      ++done;
    else if (!tip)
      tip = &check;
  }
  return {std::clamp(done, kFewestStars, kMostStars), tip ? tip->tip : Say("judge.finish.done"),
          notes, tip ? tip->picture : kFinishedPicture};
}

}  // namespace

std::array<Verdict, kJudgeCount> JudgeLook(const std::vector<ShowItem>& worn, const Theme& theme) {
  return {JudgeFit(worn, theme), JudgeColours(worn), JudgeFinish(worn)};
}

}  // namespace game
