/*
 * Holds the texts of each language and turns a key with its placeholder values into the text to
 * show. Words carries the key around unresolved; only Text() picks a language, looks the key up
 * through Content's Strings and fills the placeholders. Words without an explicit language
 * therefore follow a change of language the next time they are asked.
 */
#include "game/content/strings.h"

#include <set>

#include "engine/core/log.h"
#include "game/content/content.h"
#include "game/content/language.h"
#include "game/content/table.h"

namespace game {

namespace {

// Logs a line the first time it comes, so that a missing text used by every
// frame does not flood the log.
void LogOnce(const std::string& line) {
  // insert() reports whether the line was new, so the set doubles as the record of what has been
  // logged.
  static std::set<std::string> said;
  if (said.insert(line).second) engine::Log(line);
}

}  // namespace

Strings::Strings(const TableValue& table) {
  for (const auto& [language, texts] : table.Members()) {
    // Makes the entry even for a language without texts, so Has() is true for it and its lookups
    // go to the fallback.
    auto& byKey = texts_[language];
    for (const auto& [key, text] : texts.Members()) byKey[key] = text.String();
    if (language != kFallback) languages_.push_back(language);
  }
  if (!Has(kFallback))
    table.Fail(std::string("the fallback language \"") + kFallback + "\" is missing");
  // The loop left the fallback out, so it appears once: a table ordered "es", "en", "fr" gives
  // "en", "es", "fr".
  languages_.insert(languages_.begin(), kFallback);
}

const std::string& Strings::Find(const std::string& language, const std::string& key) const {
  auto lang = texts_.find(language);
  if (lang == texts_.end()) {
    LogOnce("Strings: no language \"" + language + "\"; showing " + kFallback);
  } else if (auto it = lang->second.find(key); it != lang->second.end()) {
    return it->second;
  } else if (language != kFallback) {
    LogOnce("Strings: no \"" + key + "\" in \"" + language + "\"; showing " + kFallback);
  }
  // A key missing from the fallback itself also arrives here, not yet logged; the second search
  // fails again and the last line reports it.
  const auto& fallback = Texts(kFallback);
  if (auto it = fallback.find(key); it != fallback.end()) return it->second;
  LogOnce("Strings: no \"" + key + "\" in any language");
  // This is the caller's own string, so the returned reference must not be kept longer than the
  // key passed in.
  return key;
}

const std::map<std::string, std::string>& Strings::Texts(const std::string& language) const {
  // Static, so that the reference returned for an unknown language stays valid.
  static const std::map<std::string, std::string> none;
  auto it = texts_.find(language);
  return it == texts_.end() ? none : it->second;
}

// Copies the text piece by piece into a new string. With only first = "2", "{first} of {last}"
// becomes "2 of {last}". Inserted values are not scanned again, so braces inside a value stay as
// they are.
std::string FillPlaceholders(const std::string& text, const Placeholders& values) {
  std::string out;
  size_t at = 0;
  while (at < text.size()) {
    size_t open = text.find('{', at);
    size_t close = open == std::string::npos ? open : text.find('}', open);
    // Without a further complete pair of braces the loop ends, and the rest is copied unchanged
    // below.
    if (close == std::string::npos) break;
    out.append(text, at, open - at);
    const std::string name = text.substr(open + 1, close - open - 1);
    const std::string* value = nullptr;
    // The search runs to the end of the list, so when a name was given twice the later value wins.
    for (const auto& [n, v] : values)
      if (n == name) value = &v;
    out += value ? *value : text.substr(open, close - open + 1);
    at = close + 1;
  }
  if (at < text.size()) out.append(text, at, std::string::npos);
  return out;
}

Words Words::Key(std::string key) {
  Words w;
  w.key_ = std::move(key);
  return w;
}

// Works on a copy, so shared Words stay unchanged and calls can be chained.
Words Words::With(const std::string& name, const std::string& value) const {
  Words w = *this;
  w.values_.emplace_back(name, value);
  return w;
}

Words Words::With(const std::string& name, int64_t value) const {
  return With(name, std::to_string(value));
}

Words Words::In(std::string language) const {
  Words w = *this;
  w.language_ = std::move(language);
  return w;
}

std::string Words::Text() const {
  return keyed() ? Text(language_.empty() ? CurrentLanguage() : language_) : shown_;
}

// The language passed here wins over one set with In().
std::string Words::Text(const std::string& language) const {
  if (!keyed()) return shown_;
  return FillPlaceholders(Content::Get().strings().Find(language, key_), values_);
}

}  // namespace game
