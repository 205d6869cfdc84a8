#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace game {

class TableValue;

// The strings table ("tables/strings.json"): every text the player sees, by
// key, in each language. A text may hold placeholders ("{first}") that the
// code showing it fills, so that each language puts them where its word
// order wants them.
class Strings {
 public:
  // The language every other one falls back on.
  static constexpr const char* kFallback = "en";

  Strings() = default;
  // An object of languages by code ("en", "es", ...), each an object of texts
  // by key. Throws TableError when a text is not a string or when the
  // fallback language is missing.
  explicit Strings(const TableValue& table);

  // The languages' codes: the fallback first, then the others in table order.
  const std::vector<std::string>& languages() const { return languages_; }
  bool Has(const std::string& language) const { return texts_.count(language) > 0; }
  // The text of `key` in `language`; the fallback language's when that one
  // lacks it, and the key itself when the fallback lacks it too. Each miss
  // is logged once.
  const std::string& Find(const std::string& language, const std::string& key) const;
  // Every text of a language by key; empty for an unknown language.
  const std::map<std::string, std::string>& Texts(const std::string& language) const;

 private:
  std::vector<std::string> languages_;
  std::map<std::string, std::map<std::string, std::string>> texts_;
};

using Placeholders = std::vector<std::pair<std::string, std::string>>;

// The text with each "{name}" of `values` replaced by its value; braces that
// name no value stay as they are.
std::string FillPlaceholders(const std::string& text, const Placeholders& values);

// A text to show the player: a key of the strings table with the values of
// its placeholders, or a text shown as it is (numbers, names the player
// typed). Builders take either, so a literal converts on its own.
class Words {
 public:
  Words() = default;
  Words(const char* shown) : shown_(shown) {}             // NOLINT: shown as it is
  Words(std::string shown) : shown_(std::move(shown)) {}  // NOLINT: shown as it is
  static Words Key(std::string key);

  // The same words always in one language, whichever the game shows (a
  // language's own name).
  Words In(std::string language) const;
  // The same words with a placeholder's value.
  Words With(const std::string& name, const std::string& value) const;
  Words With(const std::string& name, int64_t value) const;

  bool keyed() const { return !key_.empty(); }
  bool empty() const { return key_.empty() && shown_.empty(); }
  const std::string& key() const { return key_; }
  // The text in the language the game shows now, or in a given one.
  std::string Text() const;
  std::string Text(const std::string& language) const;

 private:
  std::string key_, shown_, language_;
  Placeholders values_;
};

// The words of a key of the strings table: Say("menu.contest").
inline Words Say(std::string key) {
  return Words::Key(std::move(key));
}

}  // namespace game
