// The cost of a text in the chosen language: every label of a screen asks
// for one as the screen is built and again when the language changes.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/storage/preferences.h"
#include "game/content/content.h"
#include "game/content/language.h"

namespace {
namespace fs = std::filesystem;

// A data folder whose preferences hold a chosen language (or none).
class ChosenLanguage {
 public:
  explicit ChosenLanguage(const char* prefs) {
    dir_ = fs::temp_directory_path() / ("dressup-strings-bench-" + std::to_string(getpid()));
    fs::create_directories(dir_);
    std::ofstream(dir_ / "prefs.json") << prefs;
    setenv("DRESSUP_DATA_DIR", dir_.c_str(), 1);
    engine::storage::Preferences::ResetSharedForTests();
    game::Content::Get();  // the tables are read once, before any timing
  }
  ~ChosenLanguage() {
    engine::storage::Preferences::ResetSharedForTests();
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

 private:
  fs::path dir_;
};

void BM_KeyedTextChosenInTheSettings(benchmark::State& state) {
  ChosenLanguage chosen(R"({"Language": "es"})");
  const game::Words words = game::Say("menu.contest");
  for (auto _ : state) benchmark::DoNotOptimize(words.Text());
}
BENCHMARK(BM_KeyedTextChosenInTheSettings);

void BM_KeyedTextFromTheLocale(benchmark::State& state) {
  ChosenLanguage chosen("{}");
  const char* before = std::getenv("LC_ALL");
  const std::string saved = before ? before : "";
  setenv("LC_ALL", "de_DE.UTF-8", 1);
  const game::Words words = game::Say("menu.contest");
  for (auto _ : state) benchmark::DoNotOptimize(words.Text());
  if (before)
    setenv("LC_ALL", saved.c_str(), 1);
  else
    unsetenv("LC_ALL");
}
BENCHMARK(BM_KeyedTextFromTheLocale);

void BM_TextWithPlaceholders(benchmark::State& state) {
  ChosenLanguage chosen(R"({"Language": "fr"})");
  const game::Words words = game::Say("gate.question").With("first", "sept").With("second", "huit");
  for (auto _ : state) benchmark::DoNotOptimize(words.Text());
}
BENCHMARK(BM_TextWithPlaceholders);

}  // namespace
