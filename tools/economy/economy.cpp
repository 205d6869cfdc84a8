// economy ASSETS_DIR [--hours N] [--contest-minutes M] [--day-minutes M]
//         [--video-every N] [--item-video-every N] [--check]
//
// Plays a child's first hours on paper, with the game's own rules: the
// catalogue's locks and prices, the contest's score (ScoreGroupCategories,
// GroupPercentage) paid in coins after "No thanks" or multiplied after a
// video, the daily gifts of tables/daily.json (a gift owned already pays
// DailyReward::kOwnedGiftCoins) and the coins a new game starts with. She
// wears a whole look (a shirt with trousers and one item of every other
// category), spends her coins at once on the cheapest coin item she can
// afford, claims one day's gift every --day-minutes of play and opens a
// video item every --item-video-every contests. Gems are never earned, so gem
// items stay out of reach.
//
// It prints, per hour of play, the contests played and the items she can
// wear, then the two targets for prices: something new at least about every
// three contests in the first hour, and every coin item bought in about 40
// contests. With --check it exits 1 when a target is missed.
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/content/catalogue.h"
#include "game/contest/scoring_and_comparing.h"
#include "game/economy/daily_reward.h"
#include "game/state/save_data.h"

namespace {

using C = game::DressUpSelectedItem;

// "Something new about every three contests" in the first hour, "every coin
// item in about 40 contests": about is a quarter. Every coin item is timed
// both ways (sooner is a wardrobe used up too soon); the first hour's pace
// only from below, as a longest average wait: the coin items whose prices
// stay as they were first sold (5400 coins in all) are in a child's reach
// within about 34 contests, so her first hour brings about one new item a
// contest whatever the new prices are.
constexpr double kContestsPerNewItem = 3;
constexpr int kContestsForEveryCoinItem = 40;
constexpr double kAbout = 0.25;

bool About(double value, double target) {
  return value >= target * (1 - kAbout) && value <= target * (1 + kAbout);
}
bool AtMostAbout(double value, double target) {
  return value <= target * (1 + kAbout);
}
constexpr int kVideoZones[] = {2, 3, 4, 5, 6};  // the arrow's x2 ... x6
constexpr int kMaxContests = 100000;

struct Options {
  std::filesystem::path assets;
  int hours = 3;
  double contestMinutes = 2;  // dressing a look and the contest's panels
  double dayMinutes = 30;     // play in one day: a gift a day
  int videoEvery = 4;         // the reward video instead of "No thanks"
  int itemVideoEvery = 6;     // a video for a video item
  bool check = false;
};

bool Number(const char* text, double& out) {
  auto [end, error] = std::from_chars(text, text + std::char_traits<char>::length(text), out);
  return error == std::errc() && *end == '\0' && out > 0;
}

bool ReadOptions(int argc, char** argv, Options& o) {
  if (argc < 2) return false;
  o.assets = argv[1];
  for (int i = 2; i < argc; ++i) {
    const std::string name = argv[i];
    if (name == "--check") {
      o.check = true;
      continue;
    }
    double v = 0;
    if (i + 1 >= argc || !Number(argv[++i], v)) return false;
    if (name == "--hours")
      o.hours = static_cast<int>(v);
    else if (name == "--contest-minutes")
      o.contestMinutes = v;
    else if (name == "--day-minutes")
      o.dayMinutes = v;
    else if (name == "--video-every")
      o.videoEvery = static_cast<int>(v);
    else if (name == "--item-video-every")
      o.itemVideoEvery = static_cast<int>(v);
    else
      return false;
  }
  return o.hours > 0 && o.videoEvery > 0 && o.itemVideoEvery > 0;
}

// The coins a whole look earns: every scored category worn but the frock.
int LookScore() {
  int total = 0;
  for (int group = 0; group < 3; ++group) {
    int count = 0;
    for (C c : game::ScoreGroupCategories(group)) count += c != C::frock;
    total += game::GroupPercentage(count, game::kScoredCategoryCount);
  }
  return total;
}

struct Wardrobe {
  std::vector<std::vector<bool>> owned;  // by category and index
  int free = 0, all = 0, coinItems = 0, coinItemsBought = 0;

  explicit Wardrobe(const game::Catalogue& c) {
    for (const auto& items : c.categories) {
      auto& row = owned.emplace_back();
      for (const auto& item : items) {
        row.push_back(!item.locked);
        free += !item.locked;
        coinItems += item.locked && item.coins;
      }
      all += static_cast<int>(items.size());
    }
  }
  int Count() const {
    int n = 0;
    for (const auto& row : owned) n += static_cast<int>(std::count(row.begin(), row.end(), true));
    return n;
  }
};

// Buys the cheapest coin item she can afford until she can afford none.
void Spend(const game::Catalogue& c, Wardrobe& w, int64_t& coins) {
  for (;;) {
    const game::CatalogueItem* best = nullptr;
    size_t bestCat = 0, bestIndex = 0;
    for (size_t cat = 0; cat < c.categories.size(); ++cat)
      for (size_t i = 0; i < c.categories[cat].size(); ++i) {
        const auto& item = c.categories[cat][i];
        if (w.owned[cat][i] || !item.coins || item.coinPrice > coins) continue;
        if (!best || item.coinPrice < best->coinPrice) best = &item, bestCat = cat, bestIndex = i;
      }
    if (!best) return;
    coins -= best->coinPrice;
    w.owned[bestCat][bestIndex] = true;
    ++w.coinItemsBought;
  }
}

// Opens the first video item not yet hers.
void WatchForItem(const game::Catalogue& c, Wardrobe& w) {
  for (size_t cat = 0; cat < c.categories.size(); ++cat)
    for (size_t i = 0; i < c.categories[cat].size(); ++i)
      if (!w.owned[cat][i] && c.categories[cat][i].video) {
        w.owned[cat][i] = true;
        return;
      }
}

struct Gift {
  size_t category, index;
};

std::vector<Gift> ReadGifts(const std::filesystem::path& file, const game::Catalogue& catalogue) {
  std::ifstream in(file);
  const nlohmann::json table = nlohmann::json::parse(in);
  std::vector<Gift> gifts;
  for (const auto& tile : table.at("tiles")) {
    const std::string name = tile.at("category");
    auto at = std::find(game::kCategoryNames.begin(), game::kCategoryNames.end(), name);
    if (at == game::kCategoryNames.end()) throw std::runtime_error(name + " is not a category");
    const Gift gift{static_cast<size_t>(at - game::kCategoryNames.begin()), tile.at("item")};
    if (gift.index >= catalogue.categories[gift.category].size())
      throw std::runtime_error(file.string() + ": " + name + " " + std::to_string(gift.index) +
                               " is not in the catalogue");
    gifts.push_back(gift);
  }
  return gifts;
}

}  // namespace

int main(int argc, char** argv) try {
  Options o;
  if (!ReadOptions(argc, argv, o)) {
    std::cerr << "usage: economy ASSETS_DIR [--hours N] [--contest-minutes M] [--day-minutes M]"
                 " [--video-every N] [--item-video-every N] [--check]\n";
    return 2;
  }
  const game::Catalogue c = game::LoadCatalogue(o.assets / "tables/catalogue.json");
  const std::vector<Gift> gifts = ReadGifts(o.assets / "tables/daily.json", c);
  Wardrobe w(c);
  int64_t coins = game::SaveData().Coins;
  const int score = LookScore();

  std::printf(
      "A whole look scores %d; a contest takes %.1f min, a day of play %.0f min;\n"
      "every %d contests the reward video, every %d a video item.\n",
      score, o.contestMinutes, o.dayMinutes, o.videoEvery, o.itemVideoEvery);
  std::printf("%d items, %d free, %d for coins.\n\n", w.all, w.free, w.coinItems);
  std::printf("hour  contests  items  new  coins\n");

  int contests = 0, days = 0, allCoinItemsAt = -1, firstHourContests = 0, firstHourNew = 0;
  for (int hour = 1; hour <= o.hours || (allCoinItemsAt < 0 && contests < kMaxContests); ++hour) {
    const double end = hour * 60.0;
    for (; (contests + 1) * o.contestMinutes <= end && contests < kMaxContests; ++contests) {
      const double now = contests * o.contestMinutes;
      for (; days * o.dayMinutes <= now; ++days) {  // the day's gift, claimed first
        const Gift& g = gifts[static_cast<size_t>(days) % gifts.size()];
        if (w.owned[g.category][g.index])
          coins += game::DailyReward::kOwnedGiftCoins;
        else
          w.owned[g.category][g.index] = true;
      }
      const int played = contests + 1;
      const bool video = played % o.videoEvery == 0;
      coins += video ? score * kVideoZones[(played / o.videoEvery - 1) % 5] : score;
      if (played % o.itemVideoEvery == 0) WatchForItem(c, w);
      Spend(c, w, coins);
      if (allCoinItemsAt < 0 && w.coinItemsBought == w.coinItems) allCoinItemsAt = played;
    }
    if (hour == 1) {
      firstHourContests = contests;
      firstHourNew = w.Count() - w.free;
    }
    if (hour <= o.hours)
      std::printf("%4d  %8d  %5d  %3d  %5lld\n", hour, contests, w.Count(), w.Count() - w.free,
                  static_cast<long long>(coins));
  }

  const double everyHowMany =
      firstHourNew > 0 ? static_cast<double>(firstHourContests) / firstHourNew : 0;
  const bool newOften = firstHourNew > 0 && AtMostAbout(everyHowMany, kContestsPerNewItem);
  std::printf(
      "\nfirst hour: %d new items in %d contests, one every %.1f contests "
      "(target at most %.0f): %s by %+.1f\n",
      firstHourNew, firstHourContests, everyHowMany, kContestsPerNewItem,
      newOften ? "met" : "missed", everyHowMany - kContestsPerNewItem);
  const bool coinsSoon = allCoinItemsAt >= 0 && About(allCoinItemsAt, kContestsForEveryCoinItem);
  if (allCoinItemsAt >= 0)
    std::printf("every coin item after %d contests (target %d): %s by %+d contests\n",
                allCoinItemsAt, kContestsForEveryCoinItem, coinsSoon ? "met" : "missed",
                allCoinItemsAt - kContestsForEveryCoinItem);
  else
    std::printf("every coin item: not within %d contests (target %d): missed\n", kMaxContests,
                kContestsForEveryCoinItem);
  return o.check && !(newOften && coinsSoon) ? 1 : 0;
} catch (const std::exception& e) {
  std::cerr << "economy: " << e.what() << "\n";
  return 2;
}
