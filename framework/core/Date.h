// A calendar date and time of day in local time. A new Date holds the current
// date and time. Setting a field to a value outside its range carries into
// the larger fields (day 32 of January is February 1).
#pragma once

#include <compare>
#include <cstdint>
#include <memory>
#include <string>

class Date {
 public:
  Date();  // now
  Date(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

  int Year() const { return mYear; }
  int Month() const { return mMonth; }
  int Day() const { return mDay; }

  void SetDay(int day);
  void SetHour(int hour);
  void SetMinute(int minute);
  void SetSecond(int second);

  // Seconds since 1904-01-01 00:00:00 of the same clock.
  int64_t TotalSeconds() const;

  // "YYYY-MM-DD".
  std::string SQLDate() const;

  friend std::strong_ordering operator<=>(const Date& a, const Date& b) {
    return a.TotalSeconds() <=> b.TotalSeconds();
  }
  friend bool operator==(const Date& a, const Date& b) {
    return a.TotalSeconds() == b.TotalSeconds();
  }

 private:
  void Normalize(int64_t year, int64_t month, int64_t day, int64_t hour, int64_t minute,
                 int64_t second);

  int mYear = 1904, mMonth = 1, mDay = 1, mHour = 0, mMinute = 0, mSecond = 0;
};

using DatePtr = std::shared_ptr<Date>;

// Parses a typed date, month/day/year with "/", "-" or "." between the
// numbers; a year below 100 is taken as 19xx or 20xx, whichever is nearer
// today. Returns false, leaving result alone, for anything that is not a
// real calendar date.
bool ParseDate(const std::string& text, DatePtr& result);
