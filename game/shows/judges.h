#pragma once
// The three judges of a show. Each gives 1 to 5 stars for one thing a child
// can see, with one sentence naming the reason: how well the look fits the
// theme, how well its colours go together, and how finished it is. A pure
// function of the worn items and the theme: the same look on the same theme
// always gets the same stars.
#include <array>
#include <string>
#include <vector>

#include "game/content/strings.h"
#include "game/content/themes.h"
#include "game/state/dress_up_selected_item.h"

namespace game {

// A worn item as the judges see it: its category, its tags ("beach") and the
// family of the colour it is worn in ("blue"; empty when it has no colour to
// judge, as skin and the face have none).
struct ShowItem {
  DressUpSelectedItem category = DressUpSelectedItem::skin;
  std::vector<std::string> tags;
  std::string family;
};

enum class JudgeKind { fit = 0, colours = 1, finish = 2 };
inline constexpr int kJudgeCount = 3;
inline constexpr int kFewestStars = 1, kMostStars = 5;

// One thing a judge counted, as the why page shows it: a worn item (its
// place in the worn list) or one of the finish judge's checks (shown by its
// category's picture), and whether it pleased her.
struct JudgeNote {
  DressUpSelectedItem category = DressUpSelectedItem::skin;
  int worn = -1;  // the item's place in the worn list; -1 for a check
  bool good = false;
  friend bool operator==(const JudgeNote&, const JudgeNote&) = default;
};

struct Verdict {
  int stars = kFewestStars;
  Words reason;  // a key of the strings table
  std::vector<JudgeNote> notes;
  // The picture beside the sentence, of what it speaks of (the interface's
  // "category_shoes" for "Try some trainers!"); empty when it speaks of the
  // theme, whose own picture goes there.
  std::string picture;
};

// Each judge's verdict on a look, in JudgeKind order. Items are taken in any
// order; a category worn twice counts once per item.
std::array<Verdict, kJudgeCount> JudgeLook(const std::vector<ShowItem>& worn, const Theme& theme);

}  // namespace game
