// Checks of the committed art, sounds and content tables: every table entry
// points at a file that exists and loads, pictures sit where the doll needs
// them, and the catalogue keeps the rules the dress-up screens rely on.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Reads the JSON tables in the asset directory fixed at build time and checks that the files they
// name load and that their entries keep the rules of the game. The fixture loads the catalogue
// once into a static that its tests share, while each other table is read by the test that needs
// it. Picture checks run from PictureProblem into SvgProblem, which rasterises the file and
// reports its size for comparison with the table's rectangle. Both return a text that is empty
// when nothing is wrong, so a failed comparison prints the reason.
const fs::path kAssets = DRESSUP_ASSETS_DIR;

// The order matters: the catalogue is compared with this list position by position. A new category
// also needs an entry in kMinimumCounts, where at() throws for an unknown name, and two pictures
// in ui.json.
const std::vector<std::string> kCategories = {
    "skin",  "blushon", "eyes", "mouth",   "hair",     "frock",  "shirt", "pant", "coat",
    "socks", "shoes",   "bag",  "glasses", "hairband", "puppet", "wings", "tail", "bg"};
// The fewest items, and of them free ones, each category has.
struct Minimum {
  size_t items, free;
};
const std::map<std::string, Minimum> kMinimumCounts = {
    {"skin", {12, 5}},    {"blushon", {12, 5}},  {"eyes", {12, 5}},   {"mouth", {12, 5}},
    {"hair", {12, 5}},    {"frock", {12, 5}},    {"shirt", {12, 5}},  {"pant", {12, 5}},
    {"coat", {12, 5}},    {"socks", {12, 5}},    {"shoes", {12, 5}},  {"bag", {12, 5}},
    {"glasses", {12, 5}}, {"hairband", {12, 5}}, {"puppet", {12, 5}}, {"wings", {12, 5}},
    {"tail", {12, 5}},    {"bg", {12, 5}}};
// The same seven names stand in a fixed order in the daily tile test, so a change here has to be
// made there too.
const std::set<std::string> kDailyCategories = {"eyes",    "mouth",    "hair", "frock",
                                                "glasses", "hairband", "wings"};

// A missing file gives a null value and bad JSON a discarded one, with no exception thrown.
// Neither is an object, so a caller's is_object() check catches both.
json ReadJson(const std::string& name) {
  std::ifstream in(kAssets / "tables" / name);
  if (!in) return json();
  return json::parse(in, nullptr, false);
}

std::string ReadText(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Looks at the character after the name so that a longer name does not match: searching for "text"
// skips "<textPath" because a P follows. With "<use" found at position 10, the character examined
// is at 10 + 3 + 1 = 14. A name that ends the text counts as a match.
bool HasElement(const std::string& text, const std::string& name) {
  for (size_t at = text.find("<" + name); at != std::string::npos;
       at = text.find("<" + name, at + 1)) {
    char next = at + name.size() + 1 < text.size() ? text[at + name.size() + 1] : '>';
    if (next == ' ' || next == '>' || next == '/' || next == '\n') return true;
  }
  return false;
}

// The length is tested first, which makes reading s[0] valid. The cast is needed because isxdigit
// is undefined for negative char values.
bool IsColour(const std::string& s) {
  return s.size() == 7 && s[0] == '#' && std::all_of(s.begin() + 1, s.end(), [](char c) {
           return std::isxdigit(static_cast<unsigned char>(c));
         });
}

// Problems with one SVG file, as text ("" when it is fine): it must exist, use
// only what the rasteriser draws, declare its size, load, and draw something.
std::string SvgProblem(const std::string& rel, int* width = nullptr, int* height = nullptr) {
  fs::path p = kAssets / rel;
  if (!fs::is_regular_file(p)) return rel + ": missing";
  std::string text = ReadText(p);
  for (const char* banned : {"linearGradient", "radialGradient", "filter", "mask", "clipPath",
                             "use", "text", "style", "image"})
    if (HasElement(text, banned))
      return rel + ": uses <" + banned + ">, which the rasteriser does not draw";
  // Cuts out the opening svg tag, up to its first closing bracket. If there is no such tag the
  // string is empty, and the loop below reports the width as lacking.
  size_t open = text.find("<svg"), close = text.find('>', open);
  std::string root = open == std::string::npos ? "" : text.substr(open, close - open);
  // The leading space keeps "stroke-width" from passing as "width". It also means that each
  // attribute must follow a space, not a line break.
  for (const char* attribute : {" width=\"", " height=\"", " viewBox=\""})
    if (root.find(attribute) == std::string::npos)
      return rel + ": the svg element lacks" + attribute;
  SDL_Surface* s = IMG_Load(p.string().c_str());
  if (!s) return rel + ": does not load: " + IMG_GetError();
  // In this format the bytes of a pixel are red, green, blue, alpha in memory on any machine,
  // which the alpha test below relies on.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  // The loaded surface is freed before the conversion is checked, so it is released on both paths.
  SDL_FreeSurface(s);
  if (!rgba) return rel + ": cannot read its pixels";
  bool drawn = false;
  const auto* px = static_cast<const Uint8*>(rgba->pixels);
  // Stops at the first pixel that is not fully transparent. Rows are stepped by pitch, which may
  // be larger than four bytes times the width: with a pitch of 64, the alpha of x = 2, y = 1 is at
  // 64 + 8 + 3 = 75.
  for (int y = 0; y < rgba->h && !drawn; ++y)
    for (int x = 0; x < rgba->w && !drawn; ++x) drawn = px[y * rgba->pitch + x * 4 + 3] != 0;
  // The size is written only when the file has loaded and converted, so callers look at the
  // returned text before using it.
  if (width) *width = rgba->w;
  if (height) *height = rgba->h;
  SDL_FreeSurface(rgba);
  return drawn ? "" : rel + ": draws nothing";
}

// A picture entry {"file", "rect"}: its file is a good SVG drawn 1:1 in rect.
std::string PictureProblem(const json& pic, bool inFrame = true) {
  // The order of these tests matters: the entry must be an object before its keys are looked up,
  // and the rectangle must have four values before they are indexed below.
  if (!pic.is_object() || !pic.contains("file") || !pic.contains("rect") || pic["rect"].size() != 4)
    return "malformed picture entry " + pic.dump();
  std::string file = pic["file"].get<std::string>();
  int w = 0, h = 0;
  std::string problem = SvgProblem(file, &w, &h);
  if (!problem.empty()) return problem;
  // The rectangle holds x, y, width and height. Its last two must equal the rasterised size, so a
  // picture redrawn at another size needs its table entry changed as well.
  const json& r = pic["rect"];
  if (r[2].get<int>() != w || r[3].get<int>() != h)
    return file + ": rect size " + r.dump() + " differs from the picture's " + std::to_string(w) +
           "x" + std::to_string(h);
  // Touching the edge is allowed: x = 700 with a width of 100 ends at 800 and passes, while a
  // width of 101 fails. Backgrounds turn this test off because they fill the screen and not the
  // doll frame.
  if (inFrame && (r[0].get<int>() < 0 || r[1].get<int>() < 0 || r[0].get<int>() + w > 800 ||
                  r[1].get<int>() + h > 2000))
    return file + ": leaves the 800 x 2000 doll frame " + r.dump();
  return "";
}

// Keeps one catalogue and one SDL audio set-up for the whole suite, so tests must leave the shared
// catalogue unchanged.
class AssetsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The dummy driver lets the suite run without a sound device. It must be set before SDL_Init,
    // and the last argument, 0, leaves a driver already named in the environment in force.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
    ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
    catalogue_ = ReadJson("catalogue.json");
    ASSERT_TRUE(catalogue_.is_object()) << "tables/catalogue.json is missing or not JSON";
  }
  static void TearDownTestSuite() { SDL_Quit(); }

  // Returns a reference into the shared catalogue. An unknown category gives a static empty array,
  // so the reference stays valid, but a loop over it then checks nothing.
  static const json& Items(const std::string& category) {
    for (const auto& c : catalogue_["categories"])
      if (c["name"] == category) return c["items"];
    static const json none = json::array();
    return none;
  }

  static json catalogue_;
};

json AssetsTest::catalogue_;

// The size is asserted before the lists are walked side by side. Each item's index must equal its
// position, because other tests, such as the one for the daily tiles, use an index directly as a
// position.
TEST_F(AssetsTest, CategoriesComeInGameOrderWithConsecutiveItemsEnoughOfThemFree) {
  const json& cats = catalogue_["categories"];
  ASSERT_EQ(cats.size(), kCategories.size());
  for (size_t c = 0; c < kCategories.size(); ++c) {
    SCOPED_TRACE(kCategories[c]);
    EXPECT_EQ(cats[c]["name"], kCategories[c]);
    const json& items = cats[c]["items"];
    EXPECT_GE(items.size(), kMinimumCounts.at(kCategories[c]).items);
    size_t free = 0;
    for (size_t i = 0; i < items.size(); ++i) {
      EXPECT_EQ(items[i]["index"].get<size_t>(), i);
      free += !items[i]["locked"].get<bool>();
    }
    EXPECT_GE(free, kMinimumCounts.at(kCategories[c]).free);
  }
}

TEST_F(AssetsTest, EveryItemPictureAndIconExistsLoadsAndLinesUp) {
  for (const auto& category : kCategories) {
    for (const auto& item : Items(category)) {
      SCOPED_TRACE(category + " " + item["index"].dump());
      EXPECT_EQ(SvgProblem(item["icon"].get<std::string>()), "");
      // A skin is a colour for tinting and has no picture, so its entry must hold null there and a
      // #rrggbb value instead.
      if (category == "skin") {
        EXPECT_TRUE(item["picture"].is_null());
        EXPECT_TRUE(IsColour(item["colour"].get<std::string>()));
        continue;
      }
      // A background covers the 1080 x 1920 screen from its top left corner, wider than the doll
      // frame, so the frame test is switched off for it.
      if (category == "bg") {
        EXPECT_EQ(item["picture"]["rect"], json({0, 0, 1080, 1920}));
        EXPECT_EQ(PictureProblem(item["picture"], false), "");
        continue;
      }
      EXPECT_EQ(PictureProblem(item["picture"]), "");
    }
  }
}

// Sleeves and legs follow the game's display rules: a pair shows only when both
// sides are set, and lower sleeves show only with their upper ones.
TEST_F(AssetsTest, SleevesAndLegsAreEmptyOrRealPicturesInPairs) {
  for (const std::string category : {"frock", "shirt"}) {
    for (const auto& item : Items(category)) {
      SCOPED_TRACE(category + " " + item["index"].dump());
      // Entries 0 and 1 are the upper sleeves, 2 and 3 the lower ones. The checks below leave
      // three valid shapes: all null, just the first two set, or all four set.
      const json& sl = item["sleeves"];
      ASSERT_TRUE(sl.is_array());
      ASSERT_EQ(sl.size(), 4u);
      for (const auto& s : sl)
        if (!s.is_null()) {
          EXPECT_EQ(PictureProblem(s), "");
        }
      EXPECT_EQ(sl[0].is_null(), sl[1].is_null()) << "upper sleeves come in pairs";
      EXPECT_EQ(sl[2].is_null(), sl[3].is_null()) << "lower sleeves come in pairs";
      if (!sl[2].is_null()) {
        EXPECT_FALSE(sl[0].is_null()) << "a long sleeve needs its upper part";
      }
    }
  }
  bool someLong = false, someShort = false;
  for (const auto& item : Items("pant")) {
    SCOPED_TRACE("pant " + item["index"].dump());
    const json& legs = item["legs"];
    ASSERT_TRUE(legs.is_array());
    ASSERT_EQ(legs.size(), 2u);
    for (const auto& l : legs)
      if (!l.is_null()) {
        EXPECT_EQ(PictureProblem(l), "");
      }
    // Once both legs are known to agree, the first one alone tells shorts from long trousers, and
    // the conditional picks which of the two flags to set.
    EXPECT_EQ(legs[0].is_null(), legs[1].is_null());
    (legs[0].is_null() ? someShort : someLong) = true;
  }
  EXPECT_TRUE(someLong && someShort) << "trousers mix long ones and shorts";
}

// The resets of the gameplay screen rely on entry 0: the default dress shows no
// sleeves, the default shirt its short sleeves; the tunics (frocks 2 and 3 among
// them) leave the trousers visible, so they end above the knee.
TEST_F(AssetsTest, DefaultEntriesSuitTheResets) {
  for (const std::string category : {"eyes", "mouth", "hair", "frock"}) {
    EXPECT_FALSE(Items(category)[0]["locked"].get<bool>()) << category;
  }
  const json& frock0 = Items("frock")[0]["sleeves"];
  for (const auto& s : frock0) EXPECT_TRUE(s.is_null());
  const json& shirt0 = Items("shirt")[0]["sleeves"];
  EXPECT_FALSE(shirt0[0].is_null());
  EXPECT_FALSE(shirt0[1].is_null());
  std::vector<int> tunics;
  for (const auto& frock : Items("frock")) {
    // An entry without this key counts as false, so only the tunics have to carry it.
    if (!frock.value("keepsTrousers", false)) continue;
    const json& r = frock["picture"]["rect"];
    tunics.push_back(frock["index"].get<int>());
    // The lower edge is y plus height and must stay above 1300: y = 500 with a height of 700 ends
    // at 1200 and passes, while a height of 800 ends at 1300 and fails.
    EXPECT_LT(r[1].get<int>() + r[3].get<int>(), 1300)
        << "frock " << tunics.back() << " hides the trousers";
  }
  // Asserted before the two lookups below. Tunics are collected in item order, so the first two
  // being 2 and 3 also means that frocks 0 and 1 are none.
  ASSERT_GE(tunics.size(), 2u);
  EXPECT_EQ(tunics[0], 2);
  EXPECT_EQ(tunics[1], 3);
}

TEST_F(AssetsTest, LocksAndPricesFollowTheEconomy) {
  for (const auto& category : kCategories) {
    const json& items = Items(category);
    for (size_t i = 0; i < items.size(); ++i) {
      const json& item = items[i];
      SCOPED_TRACE(category + " " + std::to_string(i));
      const json& lock = item["lock"];
      // Counts how many ways of unlocking are switched on: a free item must have 0 and a locked
      // one exactly 1, so an item can never ask for both coins and gems.
      int kinds = 0;
      for (const char* k : {"video", "coins", "gems", "daily"})
        kinds += lock[k].get<bool>() ? 1 : 0;
      if (i < 2) {
        EXPECT_FALSE(item["locked"].get<bool>()) << "the first items are free";
      }
      if (!item["locked"].get<bool>()) {
        EXPECT_EQ(kinds, 0);
        continue;
      }
      EXPECT_EQ(kinds, 1) << "a locked item has one way to unlock it";
      // A price is checked only for the kind of lock that uses it, and both ends of each range are
      // allowed, so 50 and 500 coins pass.
      if (lock["coins"].get<bool>()) {
        EXPECT_GE(item["coins"].get<int>(), 50);
        EXPECT_LE(item["coins"].get<int>(), 500);
      }
      if (lock["gems"].get<bool>()) {
        EXPECT_GE(item["gems"].get<int>(), 5);
        EXPECT_LE(item["gems"].get<int>(), 50);
      }
      if (lock["daily"].get<bool>()) {
        EXPECT_TRUE(kDailyCategories.count(category)) << "daily items only in 7 categories";
      }
    }
  }
}

TEST_F(AssetsTest, DailyTilesNameReservedItems) {
  json daily = ReadJson("daily.json");
  ASSERT_TRUE(daily.is_object());
  const json& tiles = daily["tiles"];
  ASSERT_EQ(tiles.size(), 7u);
  // A tile's rewardItem is a position in this list and must lead back to the tile's own category:
  // 3 goes with frock, 6 with wings.
  const std::vector<std::string> order = {"eyes",    "mouth",    "hair", "frock",
                                          "glasses", "hairband", "wings"};
  for (const auto& t : tiles) {
    std::string category = t["category"].get<std::string>();
    SCOPED_TRACE(category);
    ASSERT_TRUE(kDailyCategories.count(category));
    EXPECT_EQ(order[t["rewardItem"].get<size_t>()], category);
    const json& items = Items(category);
    size_t index = t["item"].get<size_t>();
    // Stops the test before an index past the end is used. The item must then be locked for daily
    // rewards, so it cannot be had for free or by paying before the tile gives it out.
    ASSERT_LT(index, items.size());
    EXPECT_TRUE(items[index]["locked"].get<bool>());
    EXPECT_TRUE(items[index]["lock"]["daily"].get<bool>());
    EXPECT_EQ(SvgProblem(t["art"].get<std::string>()), "");
  }
  for (const char* key : {"defaultImage", "currentStreakImage", "tickIcon"})
    EXPECT_EQ(SvgProblem(daily[key].get<std::string>()), "") << key;
}

TEST_F(AssetsTest, DollTemplateAndLayersAreComplete) {
  const json& doll = catalogue_["doll"];
  // The same size is written as 800 and 2000 in PictureProblem, so the two must change together.
  EXPECT_EQ(doll["size"], json({800, 2000}));
  std::set<std::string> parts;
  for (const auto& p : doll["bodyParts"]) {
    // The names are gathered in a set first, so the parts may come in any order and extra ones do
    // no harm.
    parts.insert(p["name"].get<std::string>());
    EXPECT_EQ(PictureProblem(p["picture"]), "") << p["name"];
    EXPECT_TRUE(p["tinted"].is_boolean());
  }
  for (const char* name :
       {"head", "neck", "torso", "rightUpperArm", "leftUpperArm", "rightLowerArm", "leftLowerArm",
        "rightHand", "leftHand", "rightLeg", "leftLeg", "rightFoot", "leftFoot"})
    EXPECT_TRUE(parts.count(name)) << name;
  std::vector<std::string> layers = doll["layers"].get<std::vector<std::string>>();
  // A repeated layer would make the set smaller than the list, so equal sizes mean that no name
  // occurs twice.
  std::set<std::string> unique(layers.begin(), layers.end());
  EXPECT_EQ(unique.size(), layers.size()) << "each slot is drawn once";
  // Skin has no slot of its own since it has no picture. With the eight sleeves added below, the
  // list comes to 20 + 8 = 28 names.
  std::vector<std::string> slots = {
      "bg",    "wings", "tail",    "bodyParts", "pant",     "pantRightLeg", "pantLeftLeg",
      "shirt", "frock", "blushon", "eyes",      "mouth",    "hair",         "coat",
      "socks", "shoes", "bag",     "glasses",   "hairband", "puppet"};
  for (int k = 0; k < 4; ++k) {
    slots.push_back("frockSleeve" + std::to_string(k));
    slots.push_back("shirtSleeve" + std::to_string(k));
  }
  for (const auto& s : slots) EXPECT_TRUE(unique.count(s)) << s;
  // Every expected slot is present and the counts are equal, so the layers hold exactly these
  // names and an unknown one fails here.
  EXPECT_EQ(unique.size(), slots.size());
  EXPECT_EQ(layers.front(), "bg");
}

TEST_F(AssetsTest, ShopSpinAvatarsAndFlagsPointAtArt) {
  json shop = ReadJson("shop.json"), spin = ReadJson("spin.json");
  json avatars = ReadJson("avatars.json"), flags = ReadJson("flags.json");
  // A missing shop.json reads as null, and looking up a key in it gives another null, which counts
  // as empty, so these two lines also catch a missing table.
  ASSERT_FALSE(shop["coinPacks"].empty());
  ASSERT_FALSE(shop["gemPacks"].empty());
  for (const auto& p : shop["coinPacks"]) {
    EXPECT_GT(p["rewardCoins"].get<int>(), 0);
    EXPECT_GT(p["requiredGems"].get<int>(), 0);
    EXPECT_EQ(SvgProblem(p["art"].get<std::string>()), "");
  }
  for (const auto& p : shop["gemPacks"]) {
    EXPECT_GT(p["rewardGems"].get<int>(), 0);
    EXPECT_GT(p["realPrice"].get<int>(), 0);
    EXPECT_EQ(SvgProblem(p["art"].get<std::string>()), "");
  }
  ASSERT_EQ(spin["balls"].size(), 10u);
  for (size_t i = 0; i < 10; ++i) {
    // Ball i is worth ten times its number counted from one: 10 coins at index 0, 100 at index 9.
    EXPECT_EQ(spin["balls"][i]["coins"].get<size_t>(), 10 * (i + 1));
    EXPECT_EQ(SvgProblem(spin["balls"][i]["file"].get<std::string>()), "");
  }
  for (const char* key : {"machine", "wheel", "handle"})
    EXPECT_EQ(SvgProblem(spin[key].get<std::string>()), "");
  EXPECT_GE(avatars["avatars"].size(), 8u);
  for (const auto& a : avatars["avatars"]) EXPECT_EQ(SvgProblem(a["file"].get<std::string>()), "");
  EXPECT_GE(flags["flags"].size(), 12u);
  for (const auto& f : flags["flags"]) EXPECT_EQ(SvgProblem(f["file"].get<std::string>()), "");
}

TEST_F(AssetsTest, InterfacePicturesAreAllThere) {
  json ui = ReadJson("ui.json");
  ASSERT_TRUE(ui.is_object());
  // Checks what the table lists, while the list of needed names below checks that nothing has been
  // left out; each finds faults that the other cannot.
  for (const auto& [name, file] : ui.items())
    EXPECT_EQ(SvgProblem(file.get<std::string>()), "") << name;
  std::vector<std::string> needed = {"panel",
                                     "popup",
                                     "button_round",
                                     "button_round_pressed",
                                     "button_wide",
                                     "button_wide_pressed",
                                     "item_button",
                                     "item_button_selected",
                                     "badge_video",
                                     "badge_coins",
                                     "badge_gems",
                                     "badge_daily",
                                     "badge_selected",
                                     "coin",
                                     "gem",
                                     "coin_flying",
                                     "sparkle",
                                     "versus_panel",
                                     "scoring_panel",
                                     "level_complete_panel",
                                     "congratulations",
                                     "multiplier_arrow",
                                     "spin_machine",
                                     "spin_wheel",
                                     "spin_handle",
                                     "loading_bar_back",
                                     "loading_bar_fill",
                                     "logo"};
  for (const char* icon :
       {"close", "back", "done", "flip", "reset", "archive", "camera", "settings", "shop", "spin",
        "profile", "sound_on", "sound_off", "music_on", "music_off"})
    needed.push_back(std::string("icon_") + icon);
  for (int k = 2; k <= 6; ++k) needed.push_back("zone_x" + std::to_string(k));
  // Each category has a normal and a selected picture, which adds 36 names for the 18 categories.
  for (const auto& c : kCategories) {
    needed.push_back("category_" + c);
    needed.push_back("category_" + c + "_selected");
  }
  for (const auto& n : needed) EXPECT_TRUE(ui.contains(n)) << n;
}

TEST_F(AssetsTest, SoundClipsOpenAndTheMusicLoopIsLongEnough) {
  json sounds = ReadJson("sounds.json");
  ASSERT_TRUE(sounds.is_object());
  ASSERT_EQ(Mix_OpenAudio(22050, AUDIO_S16SYS, 1, 1024), 0) << Mix_GetError();
  int freq = 0, channels = 0;
  Uint16 format = 0;
  // The device may open with other values than those asked for, so the lengths are worked out from
  // the format really in use.
  Mix_QuerySpec(&freq, &format, &channels);
  // Mix_LoadWAV converts a clip to the device format, so its byte count divided by the bytes per
  // second gives its length: at 22050 Hz, mono, 16 bits, 88200 bytes are 88200 / 44100 = 2 s. A
  // clip that does not load gives -1, which fails each lower bound below.
  auto seconds = [&](const std::string& rel) {
    Mix_Chunk* chunk = Mix_LoadWAV((kAssets / rel).string().c_str());
    if (!chunk) return -1.0;
    double s =
        static_cast<double>(chunk->alen) / (freq * channels * (SDL_AUDIO_BITSIZE(format) / 8));
    Mix_FreeChunk(chunk);
    return s;
  };
  for (const char* name : {"buttonClick", "crossBtnClick", "SelectClick", "categoryClick",
                           "itemUnlockClick", "LetsPlay"}) {
    double s = seconds(sounds["clips"][name].get<std::string>());
    EXPECT_GT(s, 0.02) << name;
    EXPECT_LT(s, 3.0) << name << " is short";
  }
  ASSERT_GE(sounds["arrayOfCheerUps"].size(), 10u);
  for (const auto& rel : sounds["arrayOfCheerUps"])
    EXPECT_GT(seconds(rel.get<std::string>()), 0.02) << rel;
  // The music is measured by the same function, so the whole track is decoded into memory for a
  // moment and then freed.
  EXPECT_GE(seconds(sounds["music"].get<std::string>()), 30.0);
  Mix_CloseAudio();
}

}  // namespace
