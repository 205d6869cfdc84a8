/*
 * Decides which language the game shows and keeps the labels on screen in step with it. A choice
 * counts only while the strings table has that language; otherwise the system locale decides, and
 * then the fallback. ShowWords() leaves a LocalizedText beside a label that shows keyed words, and
 * ChooseLanguage() later walks the open objects and has each of these write its words again.
 */
#include "game/content/language.h"

#include <algorithm>
#include <cctype>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/platform/locale.h"
#include "engine/storage/json_text.h"
#include "engine/storage/preferences.h"
#include "game/content/content.h"
#include "game/state/pref_keys.h"

namespace game {

namespace {

const std::vector<std::string>& Languages() {
  return Content::Get().strings().languages();
}

void RetextUnder(engine::GameObject& root) {
  for (LocalizedText* text : root.GetComponentsInChildren<LocalizedText>(true)) text->Retext();
}

}  // namespace

std::string LanguageForLocale(const std::string& locale,
                              const std::vector<std::string>& languages) {
  // The language part ends at the territory, the codeset or the modifier.
  std::string code = locale.substr(0, locale.find_first_of("_-.@"));
  // tolower() is defined only for unsigned char values and EOF, hence the unsigned char parameter.
  // "pt_BR" has become "pt" by now, and "ES" becomes "es".
  std::transform(code.begin(), code.end(), code.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (std::find(languages.begin(), languages.end(), code) != languages.end()) return code;
  return Strings::kFallback;
}

std::string CurrentLanguage() {
  const std::string chosen = engine::storage::Preferences::Shared().GetString(PrefKeys::Language);
  // A stored choice can name a language the table does not have; it is then passed over, not
  // erased.
  if (!chosen.empty() && Content::Get().strings().Has(chosen)) return chosen;
  return LanguageForLocale(engine::platform::SystemLocale(), Languages());
}

std::string LanguageWithoutStores(const std::filesystem::path& prefsFile) {
  // No file content, no such key, a value that is not a string and an unknown language all fall
  // through to the system's locale.
  if (auto prefs = engine::storage::ReadJsonObjectFile(prefsFile))
    if (auto it = prefs->find(PrefKeys::Language); it != prefs->end() && it->is_string())
      if (Content::Get().strings().Has(it->get<std::string>())) return it->get<std::string>();
  return LanguageForLocale(engine::platform::SystemLocale(), Languages());
}

void ChooseLanguage(const std::string& language) {
  if (!Content::Get().strings().Has(language)) return;
  // Must come before the labels are rewritten: Words::Text() asks CurrentLanguage(), which reads
  // this preference. Without an engine the choice is still stored and there is nothing to rewrite.
  engine::storage::Preferences::Shared().SetString(PrefKeys::Language, language);
  if (!engine::Engine::Exists()) return;
  engine::Engine& e = engine::Engine::Current();
  if (engine::GameObject* scene = e.sceneRoot()) RetextUnder(*scene);
  RetextUnder(e.persistentRoot());
}

void LocalizedText::Retext() {
  auto* label = gameObject().GetComponent<engine::ui::Text>();
  // If the keeper put "Play" on the label and it now reads "Anna", the texts differ and "Anna"
  // stays.
  if (!label || label->text != shown || !words.keyed()) return;
  // Both are set together, so the next change of language still recognises the label's text as the
  // keeper's own.
  label->text = shown = words.Text();
}

void ShowWords(engine::ui::Text& label, const Words& words) {
  label.text = words.Text();
  auto* keeper = label.gameObject().GetComponent<LocalizedText>();
  // Plain words need no keeper, but one that exists must take them over. With its old keyed words
  // it would translate a plain text that happened to equal the one it last showed.
  if (!words.keyed() && !keeper) return;
  if (!keeper) keeper = &label.gameObject().AddComponent<LocalizedText>();
  keeper->words = words;
  keeper->shown = label.text;
}

Words ContestPlayerName(const std::string& profileName) {
  return profileName.empty() ? Say("contest.you") : Words(profileName);
}

}  // namespace game
