#pragma once
// Plays a test in a system locale ("es_ES.UTF-8"): LC_ALL is set for the
// test's life and put back as it was after it.
#include <cstdlib>
#include <optional>
#include <string>

namespace testing_support {

class ScopedLocale {
 public:
  explicit ScopedLocale(const char* locale) {
    if (const char* v = std::getenv("LC_ALL")) saved_ = v;
    setenv("LC_ALL", locale, 1);
  }
  ~ScopedLocale() {
    if (saved_)
      setenv("LC_ALL", saved_->c_str(), 1);
    else
      unsetenv("LC_ALL");
  }
  ScopedLocale(const ScopedLocale&) = delete;
  ScopedLocale& operator=(const ScopedLocale&) = delete;

 private:
  std::optional<std::string> saved_;
};

}  // namespace testing_support
