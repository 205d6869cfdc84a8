#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace game {

// The wall clock, in seconds since 1970-01-01 00:00:00 UTC. Tests feed it a
// time of their own instead.
class UtcClock {
 public:
  static double Now();
  static void FeedForTests(double secondsSince1970) { fed_ = secondsSince1970; }
  static void AdvanceForTests(double seconds) {
    if (fed_) *fed_ += seconds;
  }
  static void StopFeedingForTests() { fed_.reset(); }

 private:
  static inline std::optional<double> fed_;
};

// A UTC moment as ISO-8601 text to the whole second ("2026-12-23T10:00:00Z");
// fractions of a second are dropped.
std::string FormatUtc(int64_t secondsSince1970);
// The moment of such a text, or nullopt when it is not one.
std::optional<int64_t> ParseUtc(const std::string& text);

}  // namespace game
