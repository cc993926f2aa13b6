/*
 * Keeps a date and time as six plain fields and brings any out-of-range combination back into
 * range by turning it into a count of days and seconds and back into calendar fields.
 * DaysFromCivil and CivilFromDays convert between calendar dates and days counted from 1970-01-01.
 * Normalize uses both, and every constructor and setter goes through it, so the fields are in
 * range after each of them. TotalSeconds rebases the day count on 1904-01-01 for comparisons.
 * ParseDate builds a Date and checks that it came back unchanged, which rejects dates such as
 * February 30.
 */
#include "framework/core/Date.h"

#include <cctype>
#include <ctime>
#include <vector>

namespace {

// Days from 1970-01-01 to a proleptic Gregorian date (Howard Hinnant's method).
int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
  // Counts January and February as the last months of the previous year, so a leap day falls at
  // the end of that shifted year; for example, 2024-02-01 is computed with y = 2023.
  y -= m <= 2;
  // era is a 400-year cycle of 146097 days; subtracting 399 first makes the division round down
  // for negative years.
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  // Day of the shifted year counted from March 1: March 1 gives 0, and February 1 (index 11) gives
  // (153*11+2)/5 = 337.
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // Traced for 1970-01-01: era 4, yoe 369, doy 306, doe 135080, and 4*146097 + 135080 - 719468 =
  // 0.
  return era * 146097 + doe - 719468;
}

// Inverse of DaysFromCivil: it adds the same shift back, then splits the day count into era, year,
// month and day.
void CivilFromDays(int64_t z, int64_t& y, int64_t& m, int64_t& d) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  y = yoe + era * 400;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  d = doy - (153 * mp + 2) / 5 + 1;
  m = mp + (mp < 10 ? 3 : -9);
  // Undoes the year shift of DaysFromCivil for January and February.
  y += m <= 2;
}

// Division that rounds towards negative infinity: FloorDiv(-1, 12) is -1, where -1 / 12 would be
// 0.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

const int64_t kEpoch1904 = DaysFromCivil(1904, 1, 1);

}  // namespace

Date::Date() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // tm_year counts from 1900 and tm_mon from 0.
  Normalize(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
            local.tm_sec);
}

Date::Date(int year, int month, int day, int hour, int minute, int second) {
  Normalize(year, month, day, hour, minute, second);
}

void Date::SetDay(int day) { Normalize(mYear, mMonth, day, mHour, mMinute, mSecond); }
void Date::SetHour(int hour) { Normalize(mYear, mMonth, mDay, hour, mMinute, mSecond); }
void Date::SetMinute(int minute) { Normalize(mYear, mMonth, mDay, mHour, minute, mSecond); }
void Date::SetSecond(int second) { Normalize(mYear, mMonth, mDay, mHour, mMinute, second); }

void Date::Normalize(int64_t year, int64_t month, int64_t day, int64_t hour, int64_t minute,
                     int64_t second) {
  // Months carry into years first, then everything below a day is counted
  // in seconds from the first of that month.
  int64_t monthIndex = year * 12 + (month - 1);
  // Floor division so that months below 1 borrow from the year: month 0 of 2024 gives index 24287,
  // then y = 2023 and m = 12. Month 13 of 2023 gives y = 2024 and m = 1.
  int64_t y = FloorDiv(monthIndex, 12);
  int64_t m = monthIndex - y * 12 + 1;
  // The day is added as an offset from the first of the month, so January 32 lands 31 days after
  // January 1, which is February 1.
  int64_t seconds = (DaysFromCivil(y, m, 1) + day - 1) * 86400 + hour * 3600 + minute * 60 + second;
  // Floor division keeps rest in 0..86399; an hour of -1 on a day moves to 23:00 of the day
  // before.
  int64_t days = FloorDiv(seconds, 86400);
  int64_t rest = seconds - days * 86400;
  int64_t cy, cm, cd;
  CivilFromDays(days, cy, cm, cd);
  mYear = static_cast<int>(cy);
  mMonth = static_cast<int>(cm);
  mDay = static_cast<int>(cd);
  mHour = static_cast<int>(rest / 3600);
  mMinute = static_cast<int>(rest / 60 % 60);
  mSecond = static_cast<int>(rest % 60);
}

int64_t Date::TotalSeconds() const {
  return (DaysFromCivil(mYear, mMonth, mDay) - kEpoch1904) * 86400 + mHour * 3600 + mMinute * 60 +
         mSecond;
}

std::string Date::SQLDate() const {
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", mYear, mMonth, mDay);
  return text;
}

bool ParseDate(const std::string& text, DatePtr& result) {
  std::vector<long> numbers;
  size_t i = 0;
  auto skipBlanks = [&] {
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  };
  for (;;) {
    skipBlanks();
    size_t start = i;
    long value = 0;
    // Stops after 9 digits so value cannot overflow a long; a tenth digit is caught by the check
    // below.
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) && i - start < 9) {
      value = value * 10 + (text[i] - '0');
      ++i;
    }
    // Fails on an empty field such as "1//2" or on a number longer than 9 digits.
    if (i == start || (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))))
      return false;
    numbers.push_back(value);
    skipBlanks();
    if (i == text.size()) break;
    // A separator after the third number, or any character other than the three separators, fails.
    if (numbers.size() == 3 || (text[i] != '/' && text[i] != '-' && text[i] != '.')) return false;
    ++i;
  }
  if (numbers.size() != 3) return false;
  long month = numbers[0], day = numbers[1], year = numbers[2];
  // Picks the century nearest today: in 2024, "5" becomes 2005, and "80" first becomes 2080, which
  // is past 2074, so it becomes 1980.
  if (year < 100) {
    int thisYear = Date().Year();
    int century = thisYear / 100 * 100;
    year += century;
    if (year > thisYear + 50) year -= 100;
  }
  if (month < 1 || month > 12 || day < 1 || year < 1 || year > 9999) return false;
  Date parsed(static_cast<int>(year), static_cast<int>(month), static_cast<int>(day));
  // Normalize carries an impossible day into the next month, so a mismatch here means the date did
  // not exist.
  if (parsed.Month() != month || parsed.Day() != day) return false;  // e.g. Feb 30
  result = std::make_shared<Date>(parsed);
  return true;
}
