#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/text.h"
#include "game/content/strings.h"

namespace game {

// The language of a system locale or a browser language ("es_ES.UTF-8",
// "es-ES", "ES" all give "es") when `languages` has it; the fallback
// language for anything else ("C", "POSIX", "pt_BR", "").
std::string LanguageForLocale(const std::string& locale, const std::vector<std::string>& languages);

// The language the game shows: the one the player chose in the settings
// (kept in the preferences) while the strings table has it, else the
// system's.
std::string CurrentLanguage();
// The language the game would show, read from the preferences file without
// opening the store (which may tidy the folder): for words said by a copy of
// the game that must write nothing.
std::string LanguageWithoutStores(const std::filesystem::path& prefsFile);
// Shows the game in `language` from now on and remembers the choice; every
// label of the open screens changes at once.
void ChooseLanguage(const std::string& language);

// Keeps its object's label in the language the game shows: the words it was
// given and the text it put there. A label the game has since given another
// text (a name, a count) is left as it is.
class LocalizedText : public engine::Component {
 public:
  Words words;
  std::string shown;

  // Puts the words, in the current language, on the label.
  void Retext();
};

// Puts words on a label; keyed words stay in the chosen language when it
// changes.
void ShowWords(engine::ui::Text& label, const Words& words);

// The name the contest shows for the player: the profile's, or "You" while
// there is none.
Words ContestPlayerName(const std::string& profileName);

}  // namespace game
