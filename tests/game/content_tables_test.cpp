// The content tables are read with checks: a broken table is refused with a
// message naming the file and the field, never an abort or undefined
// behaviour (the app then stops with an error code).
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/platform/assets.h"
#include "game/content/content.h"
#include "game/content/table.h"
#include "tests/support/test_support.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// A copy of the game's tables in a folder of its own.
class ContentTablesTest : public ::testing::Test {
 protected:
  // Each test breaks its own fresh copy, so the tables under AssetsDir() are only read. The folder
  // has to exist before copy_file, which does not create it.
  void SetUp() override {
    fs::create_directories(tables());
    for (const char* name : {"catalogue.json", "ui.json", "sounds.json", "avatars.json",
                             "strings.json", "themes.json"})
      fs::copy_file(engine::platform::AssetsDir() / "tables" / name, tables() / name);
  }
  fs::path tables() const { return dir_.path() / "tables"; }
  // For tables that still hold valid JSON: json::parse throws on anything else.
  json Read(const std::string& name) const { return json::parse(std::ifstream(tables() / name)); }
  // Replaces the whole file. The stream is a temporary, closed at the end of the statement, so the
  // text is on disk before the next load opens it.
  void Write(const std::string& name, const std::string& text) const {
    std::ofstream(tables() / name, std::ios::trunc) << text;
  }
  // The message of loading the folder, or "" when it loads.
  std::string Problem() const {
    // Only a TableError counts as a refusal. Any other exception leaves this method and fails the
    // test that called it.
    try {
      game::Content content(dir_.path());
    } catch (const game::TableError& e) {
      return e.what();
    }
    return "";
  }

  testing_support::TempDataDir dir_;
};

// Problem() comes first so that a fault in the shipped tables shows up as its message. The second
// load keeps a Content to look into.
TEST_F(ContentTablesTest, TheGamesTablesLoadWhole) {
  EXPECT_EQ(Problem(), "");
  game::Content content(dir_.path());
  for (int c = 0; c < game::kCategoryCount; ++c)
    EXPECT_FALSE(content.catalogue().categories[c].empty()) << game::kCategoryNames[c];
  EXPECT_FALSE(content.Ui("panel").path.empty());
  EXPECT_FALSE(content.cheers().empty());
  EXPECT_FALSE(content.avatars().empty());
  // An assertion that stops the test, because the next lines index themes()[0].
  ASSERT_GE(content.themes().size(), 12u);
  // The "a tag twice" case below quotes this tag in its expected message, so renaming the first
  // theme means changing both.
  EXPECT_EQ(content.themes()[0].tag, "beach");
  EXPECT_EQ(content.themes()[0].likes[0].category, game::DressUpSelectedItem::glasses);
}

// Each case spoils one field of one table, loads the whole folder, compares the start of the
// message and puts the table back. Indices in the messages count from 0: categories[4].items[2] is
// the third item of the fifth category.
TEST_F(ContentTablesTest, BrokenTablesAreRefusedNamingTheFileAndTheField) {
  // 100000 arrays inside one another, far past the limit of 32 levels that the message names. It
  // stays plain text, so the test itself never parses or dumps a value that deep.
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  struct Case {
    const char* what;
    const char* table;
    std::function<std::string(json)> edit;  // gives the table's new text
    const char* message;                    // how the message goes on after "<file>: "
  };
  const Case cases[] = {
      {"price of 1e20", "catalogue.json",
       [](json j) {
         j["categories"][4]["items"][2]["coins"] = 1e20;
         return j.dump();
       },
       "categories[4].items[2].coins: must be a whole number from 0 to 2147483647, not 1e+20"},
      {"negative price", "catalogue.json",
       [](json j) {
         j["categories"][0]["items"][1]["gems"] = -5;
         return j.dump();
       },
       "categories[0].items[1].gems: must be a whole number from 0"},
      {"categories of the wrong shape", "catalogue.json",
       [](json j) {
         j["categories"] = json::object();
         return j.dump();
       },
       "categories: must be an array, not an object"},
      {"an item that is a number", "catalogue.json",
       [](json j) {
         j["categories"][3]["items"][0] = 7;
         return j.dump();
       },
       "categories[3].items[0]: must be an object, not a whole number"},
      {"a rectangle beyond a float", "catalogue.json",
       [](json j) {
         // 1e300 fits the double that the JSON library parses into but not a float, whose largest
         // value is about 3.4e38.
         j["doll"]["bodyParts"][0]["picture"]["rect"][2] = 1e300;
         return j.dump();
       },
       "doll.bodyParts[0].picture.rect[2]: the number 1e+300 is out of range"},
      {"a colour that is no colour", "catalogue.json",
       [](json j) {
         j["categories"][0]["items"][0]["colour"] = "#zz0000";
         return j.dump();
       },
       "categories[0].items[0].colour: must be a colour written #rrggbb"},
      {"an unknown category", "catalogue.json",
       [](json j) {
         j["categories"][1]["name"] = "capes";
         return j.dump();
       },
       "categories[1].name: \"capes\" is not a category"},
      {"a stack-deep field", "catalogue.json",
       [&](json j) {
         // The last '}' closes the outermost object, so the field goes in just before it: {"a":1}
         // would become {"a":1,"extra":[[...]]}. The leading comma relies on the object not being
         // empty.
         std::string text = j.dump();
         return text.insert(text.rfind('}'), ",\"extra\":" + deep);
       },
       "the whole table: nested deeper than 32 levels"},
      {"not JSON", "catalogue.json", [](json j) { return j.dump().substr(0, 500); },
       "the whole table: not valid JSON"},
      {"interface pictures as an array", "ui.json", [](json) { return "[]"; },
       "the whole table: must be an object, not an array"},
      {"an interface picture that is a number", "ui.json",
       [](json j) {
         j["panel"] = 3;
         return j.dump();
       },
       "panel: must be a text, not a whole number"},
      {"clips as an array", "sounds.json",
       [](json j) {
         j["clips"] = json::array();
         return j.dump();
       },
       "clips: must be an object, not an array"},
      {"avatars missing", "avatars.json", [](json) { return "{}"; },
       "the whole table: \"avatars\" is missing"},
      {"a theme without a hint", "themes.json",
       [](json j) {
         // A missing field has no place of its own, so the path stops at the object that lacks it
         // and the message quotes the field.
         j["themes"][2].erase("hint");
         return j.dump();
       },
       "themes[2]: \"hint\" is missing"},
      {"a theme's name the strings lack", "themes.json",
       [](json j) {
         // This fault lies between two tables: themes.json is well formed, but its name has to be
         // a key in strings.json.
         j["themes"][0]["name"] = "theme.nowhere";
         return j.dump();
       },
       "themes[0].name: \"theme.nowhere\" is not a key of the strings table"},
      {"a tag twice", "themes.json",
       [](json j) {
         // The first theme with a tag keeps it; the later one is reported, hence themes[1] and not
         // themes[0].
         j["themes"][1]["tag"] = j["themes"][0]["tag"];
         return j.dump();
       },
       "themes[1].tag: \"beach\" has a theme already"},
      {"a tag that is not a word", "themes.json",
       [](json j) {
         // A braced list of pairs that start with a string becomes a JSON object, here {"tag":
         // "Pop Star"}. The capitals and the space are what make the tag invalid.
         j["themes"][3]["likes"][1] = {{"tag", "Pop Star"}};
         return j.dump();
       },
       "themes[3].likes[1].tag: must be a tag of lowercase letters, not \"Pop Star\""},
      {"a like of an unknown category", "themes.json",
       [](json j) {
         j["themes"][4]["likes"][0] = {{"category", "capes"}};
         return j.dump();
       },
       "themes[4].likes[0].category: \"capes\" is not a category"},
      {"a like of nothing", "themes.json",
       [](json j) {
         j["themes"][4]["likes"][2] = json::object();
         return j.dump();
       },
       "themes[4].likes[2]: must name a \"category\" or a \"tag\""},
      {"two likes", "themes.json",
       [](json j) {
         // With the first of three likes gone, the fault is the count, so the path names the list
         // and not one like.
         j["themes"][5]["likes"].erase(0);
         return j.dump();
       },
       "themes[5].likes: must hold three likes"},
      {"themes of the wrong shape", "themes.json", [](json) { return R"({"themes": {}})"; },
       "themes: must be an array, not an object"},
      {"a text that is a number", "strings.json",
       [](json j) {
         // The path joins the language "es" to the key "menu.contest", which has a dot of its own.
         j["es"]["menu.contest"] = 7;
         return j.dump();
       },
       "es.menu.contest: must be a text, not a whole number"},
      {"no English to fall back on", "strings.json",
       [](json j) {
         j.erase("en");
         return j.dump();
       },
       "the whole table: the fallback language \"en\" is missing"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Parsed and dumped again, so the table put back has the same content, though perhaps not the
    // same layout.
    const std::string original = Read(c.table).dump();
    Write(c.table, c.edit(Read(c.table)));
    const std::string expected = (tables() / c.table).string() + ": " + c.message;
    const std::string problem = Problem();
    // Only the start is compared, so a case may leave out the end of a long message. When the load
    // succeeds, problem is "" and substr gives "", which fails the comparison without throwing.
    EXPECT_EQ(problem.substr(0, expected.size()), expected) << problem;
    // Without this the next case would meet two faults at once. The check above is an EXPECT so
    // that a failing case still gets here.
    Write(c.table, original);
  }
}

// The message is compared whole here, since nothing in it depends on a value read from the table.
TEST_F(ContentTablesTest, AMissingTableIsRefused) {
  fs::remove(tables() / "sounds.json");
  EXPECT_EQ(Problem(),
            (tables() / "sounds.json").string() + ": the whole table: missing or not a file");
}

}  // namespace
