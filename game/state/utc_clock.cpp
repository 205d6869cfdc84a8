/*
 * Converts between seconds since 1970 and ISO-8601 UTC text by integer calendar arithmetic, and
 * reads the current time unless a fed value stands in for it. FormatUtc splits the seconds into
 * days and a remainder; ParseUtc checks the text before it computes. Both rest on two day-count
 * helpers that undo one another, so the two must change together.
 */
#include "game/state/utc_clock.h"

#include <chrono>
#include <cmath>
#include <cstdio>

namespace game {

double UtcClock::Now() {
  if (fed_) return *fed_;
  using namespace std::chrono;
  return duration<double>(system_clock::now().time_since_epoch()).count();
}

namespace {

// Days since 1970-01-01 of a civil date, and back (proleptic Gregorian).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
  // The year is counted from March, so that a leap day comes last and shifts no other month;
  // January and February belong to the year before.
  y -= m <= 2;
  // Rounds down for negative years too: y = -1 gives (-1 - 399) / 400 = -1, where plain division
  // would give 0 and leave yoe negative.
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

void CivilFromDays(int64_t z, int64_t& y, unsigned& m, unsigned& d) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  d = doy - (153 * mp + 2) / 5 + 1;
  m = mp < 10 ? mp + 3 : mp - 9;
  y = static_cast<int64_t>(yoe) + era * 400 + (m <= 2);
}

bool IsLeap(int64_t y) {
  return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

unsigned DaysInMonth(int64_t y, unsigned m) {
  static constexpr unsigned kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

}  // namespace

std::string FormatUtc(int64_t seconds) {
  // Rounds down before 1970, so that rest stays within 0 to 86399: -1 second gives day -1 and rest
  // 86399, which is 1969-12-31T23:59:59Z.
  int64_t days = seconds >= 0 ? seconds / 86400 : -((-seconds + 86399) / 86400);
  int64_t rest = seconds - days * 86400;
  int64_t y;
  unsigned m, d;
  CivilFromDays(days, y, m, d);
  char text[40];
  std::snprintf(text, sizeof text, "%04lld-%02u-%02uT%02d:%02d:%02dZ", static_cast<long long>(y), m,
                d, static_cast<int>(rest / 3600), static_cast<int>(rest / 60 % 60),
                static_cast<int>(rest % 60));
  return text;
}

std::optional<int64_t> ParseUtc(const std::string& text) {
  // Exactly "YYYY-MM-DDTHH:MM:SSZ".
  if (text.size() != 20) return std::nullopt;
  static constexpr char kPattern[] = "0000-00-00T00:00:00Z";
  for (size_t i = 0; i < text.size(); ++i) {
    const bool digit = kPattern[i] == '0';
    if (digit ? (text[i] < '0' || text[i] > '9') : text[i] != kPattern[i]) return std::nullopt;
  }
  auto number = [&](size_t at, size_t length) {
    int v = 0;
    for (size_t i = at; i < at + length; ++i) v = v * 10 + (text[i] - '0');
    return v;
  };
  const int y = number(0, 4);
  const unsigned mo = static_cast<unsigned>(number(5, 2)), d = static_cast<unsigned>(number(8, 2));
  const int h = number(11, 2), mi = number(14, 2), s = number(17, 2);
  // The month is checked before DaysInMonth uses it as an index. A leap second (:60) is refused.
  if (mo < 1 || mo > 12 || d < 1 || d > DaysInMonth(y, mo) || h > 23 || mi > 59 || s > 59)
    return std::nullopt;
  return DaysFromCivil(y, mo, d) * 86400 + h * 3600 + mi * 60 + s;
}

}  // namespace game
