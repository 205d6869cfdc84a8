// The strings table and the language the game shows: every key the code uses
// is there in every language with the same placeholders, a missing text falls
// back to English, and the language follows the system unless the player
// chose one.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <regex>
#include <set>
#include <sstream>

#include "engine/core/log.h"
#include "engine/platform/locale.h"
#include "engine/storage/preferences.h"
#include "game/content/content.h"
#include "game/content/language.h"
#include "game/content/table.h"
#include "game/state/pref_keys.h"
#include "scenes/kit.h"
#include "tests/support/test_support.h"

namespace {

namespace fs = std::filesystem;
using engine::storage::Preferences;

const game::Strings& Table() {
  return game::Content::Get().strings();
}

// Every C++ file of the folders that show the player texts.
std::vector<fs::path> SourceFiles() {
  std::vector<fs::path> files;
  for (const char* folder : {"game", "scenes", "app", "web"})
    for (const auto& entry :
         fs::recursive_directory_iterator(fs::path(DRESSUP_SOURCE_DIR) / folder))
      if (entry.path().extension() == ".cpp" || entry.path().extension() == ".h" ||
          entry.path().extension() == ".mjs")
        files.push_back(entry.path());
  return files;
}

std::string ReadAll(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// The "{name}" placeholders of a text.
std::set<std::string> PlaceholdersOf(const std::string& text) {
  std::set<std::string> names;
  static const std::regex placeholder(R"(\{([a-z_]+)\})");
  for (std::sregex_iterator it(text.begin(), text.end(), placeholder), end; it != end; ++it)
    names.insert((*it)[1]);
  return names;
}

TEST(StringsTable, EveryKeyTheCodeSaysIsInEveryLanguage) {
  // Keys reach the table as literals in Say("..."), so that this scan finds
  // them all (a Say of anything else is a key it cannot see), or as keys a
  // content table names.
  static const std::regex keyed(R"(\bSay\(\s*\"([^\"]+)\"\s*\))");
  static const std::regex anySay(R"(\bSay\()");
  std::set<std::string> used;
  for (const fs::path& file : SourceFiles()) {
    const std::string text = ReadAll(file);
    size_t literal = 0, calls = 0;
    for (std::sregex_iterator it(text.begin(), text.end(), keyed), end; it != end; ++it, ++literal)
      used.insert((*it)[1]);
    for (std::sregex_iterator it(text.begin(), text.end(), anySay), end; it != end; ++it) ++calls;
    // The definition of Say itself holds one call that is not a literal.
    if (file.filename() == "strings.h") --calls;
    EXPECT_EQ(calls, literal) << file << ": a key that is not a literal in Say(\"...\")";
  }
  // The themes table names its words by key; its reader refuses a key the
  // table lacks, and the keys it names count as said.
  for (const game::Theme& theme : game::Content::Get().themes())
    used.insert({theme.name, theme.hint, theme.praise, theme.tip});
  ASSERT_GT(used.size(), 100u);
  for (const auto& [key, text] : Table().Texts("en"))
    EXPECT_TRUE(used.count(key)) << "\"" << key << "\" is in the table but no code says it";
  for (const std::string& language : Table().languages()) {
    const auto& texts = Table().Texts(language);
    for (const std::string& key : used)
      EXPECT_TRUE(texts.count(key)) << "\"" << key << "\" is missing in " << language;
  }
}

TEST(StringsTable, LanguagesHoldEnglishKeysWithEnglishPlaceholders) {
  const auto& english = Table().Texts("en");
  EXPECT_EQ(Table().languages(), (std::vector<std::string>{"en", "de", "es", "fr"}));
  for (const std::string& language : Table().languages()) {
    for (const auto& [key, text] : Table().Texts(language)) {
      auto it = english.find(key);
      if (it == english.end()) {
        ADD_FAILURE() << language << " has \"" << key << "\", which English lacks";
        continue;
      }
      EXPECT_FALSE(text.empty()) << language << " " << key;
      EXPECT_EQ(PlaceholdersOf(text), PlaceholdersOf(it->second)) << language << " " << key;
    }
    EXPECT_EQ(Table().Texts(language).size(), english.size()) << language;
  }
}

TEST(StringsTable, MissingTextsFallBackToEnglishAndAreLoggedOnce) {
  const nlohmann::json json = {{"en", {{"hello", "Hello"}, {"bye", "Bye"}}},
                               {"es", {{"hello", "Hola"}}}};
  const game::Strings strings(game::TableValue(json, "strings.json", ""));
  engine::LogCapture log;
  EXPECT_EQ(strings.Find("es", "hello"), "Hola");
  EXPECT_EQ(strings.Find("es", "bye"), "Bye");
  EXPECT_EQ(strings.Find("es", "bye"), "Bye");
  EXPECT_EQ(strings.Find("it", "hello"), "Hello");
  EXPECT_EQ(strings.Find("it", "bye"), "Bye");
  EXPECT_EQ(strings.Find("es", "nowhere"), "nowhere");
  EXPECT_EQ(strings.Find("en", "nowhere"), "nowhere");
  EXPECT_EQ(log.lines(), (std::vector<std::string>{
                             "Strings: no \"bye\" in \"es\"; showing en",
                             "Strings: no language \"it\"; showing en",
                             "Strings: no \"nowhere\" in \"es\"; showing en",
                             "Strings: no \"nowhere\" in any language",
                         }));
}

TEST(StringsTable, PlaceholdersGoWhereEachLanguagePutsThem) {
  const struct {
    const char* text;
    game::Placeholders values;
    const char* shown;
  } cases[] = {
      {"What is {first} plus {second}?",
       {{"first", "three"}, {"second", "four"}},
       "What is three plus four?"},
      {"{second} y {first}", {{"first", "tres"}, {"second", "cuatro"}}, "cuatro y tres"},
      {"{n}, {n} and {n}", {{"n", "1"}}, "1, 1 and 1"},
      {"Day {day}", {}, "Day {day}"},  // no value: the placeholder stays
      {"a { b", {{"b", "x"}}, "a { b"},
      {"{b} }{", {{"b", "x"}}, "x }{"},
      {"", {{"b", "x"}}, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(game::FillPlaceholders(c.text, c.values), c.shown) << c.text;
}

// The environment of one case, put back afterwards.
class LocaleEnvironment {
 public:
  static constexpr const char* kNames[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
  LocaleEnvironment() {
    for (int i = 0; i < 3; ++i)
      if (const char* v = std::getenv(kNames[i])) saved_[i] = v;
  }
  ~LocaleEnvironment() {
    for (int i = 0; i < 3; ++i) Set(kNames[i], saved_[i] ? saved_[i]->c_str() : nullptr);
  }
  static void Set(const char* name, const char* value) {
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }

 private:
  std::optional<std::string> saved_[3];
};

TEST(Language, ComesFromTheSystemLocale) {
  const struct {
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    const char* language;
  } cases[] = {
      {nullptr, nullptr, "es_ES.UTF-8", "es"},
      {nullptr, nullptr, "fr_CA.UTF-8", "fr"},
      {nullptr, nullptr, "de_AT", "de"},
      {nullptr, nullptr, "de", "de"},
      {nullptr, nullptr, "es_ES@euro", "es"},
      {nullptr, nullptr, "ES_es", "es"},
      {nullptr, nullptr, "en_GB.UTF-8", "en"},
      {nullptr, nullptr, "pt_BR.UTF-8", "en"},  // a language the game does not have
      {nullptr, nullptr, "C.UTF-8", "en"},
      {nullptr, nullptr, "POSIX", "en"},
      {nullptr, nullptr, "esperanto", "en"},
      {nullptr, nullptr, "", "en"},
      {nullptr, nullptr, nullptr, "en"},
      {"fr_FR.UTF-8", "de_DE.UTF-8", "es_ES.UTF-8", "fr"},  // LC_ALL first
      {nullptr, "de_DE.UTF-8", "es_ES.UTF-8", "de"},        // then LC_MESSAGES
      {"", "", "es_ES.UTF-8", "es"},                        // empty ones do not count
      {"C", nullptr, "es_ES.UTF-8", "en"},                  // LC_ALL=C wins: English
  };
  LocaleEnvironment restore;
  for (const auto& c : cases) {
    LocaleEnvironment::Set("LC_ALL", c.lcAll);
    LocaleEnvironment::Set("LC_MESSAGES", c.lcMessages);
    LocaleEnvironment::Set("LANG", c.lang);
    const std::string locale = engine::platform::SystemLocale();
    EXPECT_EQ(game::LanguageForLocale(locale, Table().languages()), c.language)
        << (c.lcAll ? c.lcAll : "-") << " " << (c.lcMessages ? c.lcMessages : "-") << " "
        << (c.lang ? c.lang : "-");
  }
  // The browser's form of the same.
  EXPECT_EQ(game::LanguageForLocale("es-ES", Table().languages()), "es");
  EXPECT_EQ(game::LanguageForLocale("de-CH", Table().languages()), "de");
}

class ChosenLanguage : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Preferences::ResetSharedForTests();
    LocaleEnvironment::Set("LC_ALL", "de_DE.UTF-8");
  }
  void TearDown() override {
    Preferences::ResetSharedForTests();
    EngineTest::TearDown();
  }
  LocaleEnvironment restore_;
};

TEST_F(ChosenLanguage, TheRememberedChoiceWinsOverTheLocale) {
  EXPECT_EQ(game::CurrentLanguage(), "de");
  EXPECT_EQ(game::Say("menu.contest").Text(), "Wettbewerb");
  // A language's own name stays in that language whichever one is shown.
  EXPECT_EQ(game::Say("language.name").In("es").Text(), "Español");

  game::ChooseLanguage("es");
  EXPECT_EQ(Preferences::Shared().GetString(game::PrefKeys::Language), "es");
  EXPECT_EQ(game::CurrentLanguage(), "es");
  EXPECT_EQ(game::Say("language.name").In("de").Text(), "Deutsch");
  EXPECT_EQ(game::Say("language.name").Text(), "Español");
  // A later run reads it back from the file.
  Preferences::ResetSharedForTests();
  EXPECT_EQ(game::CurrentLanguage(), "es");
  EXPECT_EQ(game::Say("menu.contest").Text(), "Concurso");

  // A language the table does not know is neither taken nor kept.
  game::ChooseLanguage("it");
  EXPECT_EQ(Preferences::Shared().GetString(game::PrefKeys::Language), "es");
  // One that a file holds but the table lacks gives way to the locale.
  Preferences::Shared().SetString(game::PrefKeys::Language, "it");
  EXPECT_EQ(game::CurrentLanguage(), "de");
}

TEST_F(ChosenLanguage, AChoiceRetextsTheOpenScreenButNotWhatTheGameWroteSince) {
  engine::GameObject& root = eng().persistentRoot();
  engine::ui::Text& title =
      scenes::AddLabel(root, "Title", {0, 0}, {400, 100}, game::Say("menu.settings"), 40);
  engine::ui::Text& day =
      scenes::AddLabel(root, "Day", {0, 0}, {400, 100}, game::Say("daily.day").With("day", 3), 40);
  engine::ui::Text& name =
      scenes::AddLabel(root, "Name", {0, 0}, {400, 100}, game::Say("contest.you"), 40);
  engine::ui::Text& count = scenes::AddLabel(root, "Count", {0, 0}, {400, 100}, "12", 40);
  name.text = "Rosie";                 // the game put the player's name there
  root.Find("Day")->SetActive(false);  // hidden labels change too
  EXPECT_EQ(title.text, "Einstellungen");
  EXPECT_EQ(day.text, "Tag 3");

  game::ChooseLanguage("fr");
  EXPECT_EQ(title.text, "Réglages");
  EXPECT_EQ(day.text, "Jour 3");
  EXPECT_EQ(name.text, "Rosie");
  EXPECT_EQ(count.text, "12");

  // Words put on a label later replace the earlier ones.
  game::ShowWords(day, game::Say("daily.reward"));
  game::ChooseLanguage("en");
  EXPECT_EQ(title.text, "Settings");
  EXPECT_EQ(day.text, "Reward");
}

}  // namespace
