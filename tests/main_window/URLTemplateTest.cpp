/*
 * Checks the expansion of date placeholders in source URLs, month names and the file name taken
 * from a URL. ExpandURLTemplate is tested first against a table of fixed dates and templates. It
 * is then tested day by day against the std::chrono calendar, with the Date itself advanced by its
 * own day stepping. MonthName is the reference that winMain's GetMStr, reached through
 * winMainTestAccess, must match. FileNameFromURL is checked separately with its own table.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>

#include "framework/core/Date.h"
#include "main_window/URLTemplate.h"
#include "main_window/winMain.h"
#include "tests/support/GuiTest.h"
#include "tests/support/winMainTestAccess.h"

namespace {

// Puts all eight marks in one string separated by '|', so a single expansion shows every result in
// a fixed order.
const std::string kAllMarks = "<YYYY>|<YY>|<Y>|<MMM>|<MM>|<M>|<DD>|<D>";

// One table row: a calendar date, the template, and the exact string expected.
struct ExpansionCase {
  int year, month, day;
  std::string urlTemplate;
  std::string expected;
};

}  // namespace

TEST(ExpandURLTemplate, ReplacesEveryPlaceholderForTheDate) {
  const ExpansionCase cases[] = {
      {2007, 4, 9, kAllMarks, "2007|07|7|APR|04|4|09|9"},
      {2000, 1, 1, kAllMarks, "2000|00|0|JAN|01|1|01|1"},
      {1999, 12, 31, kAllMarks, "1999|99|99|DEC|12|12|31|31"},
      {2012, 10, 15, kAllMarks, "2012|12|12|OCT|10|10|15|15"},
      {2005, 6, 30, kAllMarks, "2005|05|5|JUN|06|6|30|30"},
      {2010, 11, 10, kAllMarks, "2010|10|10|NOV|11|11|10|10"},
      {2024, 2, 29, kAllMarks, "2024|24|24|FEB|02|2|29|29"},
      {2000, 2, 29, kAllMarks, "2000|00|0|FEB|02|2|29|29"},
      {1905, 3, 1, kAllMarks, "1905|05|5|MAR|03|3|01|1"},
      {1900, 7, 4, kAllMarks, "1900|00|0|JUL|07|7|04|4"},
      // Outside 1900 to 2099 the rule stays the same: three digits from 2100
      // on, a negative number before 1900, with "0" in front of anything
      // below 10.
      {2100, 8, 5, kAllMarks, "2100|100|100|AUG|08|8|05|5"},
      {2109, 9, 9, kAllMarks, "2109|109|109|SEP|09|9|09|9"},
      {1899, 5, 20, kAllMarks, "1899|0-1|-1|MAY|05|5|20|20"},
      {1850, 12, 1, kAllMarks, "1850|0-50|-50|DEC|12|12|01|1"},
      // Every occurrence, in queries as anywhere else.
      {2007, 4, 9, "https://example.com/<YYYY>/<MM>/x<DD><DD>.puz",
       "https://example.com/2007/04/x0909.puz"},
      {2007, 4, 9, "https://example.com/get.php?date=<YY><MM><DD>&m=<MMM>",
       "https://example.com/get.php?date=070409&m=APR"},
      // Marks not among the eight stay as written.
      {2007, 4, 9, "<dd>-<mm>-<yyyy>-<Mmm>", "<dd>-<mm>-<yyyy>-<Mmm>"},
      {2007, 4, 9, "<YYY>-<DDD>-<MMMM>-<>-<D-<M >", "<YYY>-<DDD>-<MMMM>-<>-<D-<M >"},
      {2007, 4, 9, "<<D>>", "<9>"},
      {2007, 4, 9, "https://example.com/daily.puz", "https://example.com/daily.puz"},
      {2007, 4, 9, "", ""},
  };
  for (const auto& c : cases) {
    // The time of day is set to show that the expansion depends on the date alone.
    Date d(c.year, c.month, c.day, 13, 45, 10);
    EXPECT_EQ(ExpandURLTemplate(c.urlTemplate, d), c.expected)
        << c.urlTemplate << " on " << d.SQLDate();
  }
}

TEST(ExpandURLTemplate, AgreesWithTheStandardCalendarDayByDay) {
  // Step through month, year and leap-day boundaries with the program's own
  // date stepping and compare with the standard library's calendar.
  using namespace std::chrono;
  const char* kMonths[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                           "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
  // `d` starts on the same day as the chrono loop, and each pass moves it on with SetDay(Day() +
  // 1). This checks that Date rolls over months, years and 29 February 2000.
  Date d(1999, 1, 1);
  for (sys_days day = 1999y / January / 1; day <= sys_days(2001y / March / 31); day += days(1)) {
    const year_month_day ymd(day);
    const int y = int(ymd.year()), m = int(unsigned(ymd.month())), dd = int(unsigned(ymd.day()));
    char expected[64];
    // In 1999 to 2001, y % 100 is never negative. So "%02d" gives <YY> (for example 2001 gives
    // "01") and "%d" gives <Y> ("1").
    std::snprintf(expected, sizeof expected, "%d|%02d|%d|%s|%02d|%d|%02d|%d", y, y % 100, y % 100,
                  kMonths[m - 1], m, m, dd, dd);
    // ASSERT stops at the first wrong day, because every later day follows from the same stepping.
    ASSERT_EQ(ExpandURLTemplate(kAllMarks, d), expected) << d.SQLDate();
    d.SetDay(d.Day() + 1);
  }
}

TEST(MonthName, GivesThreeCapitalLettersForMonthsOneToTwelve) {
  // The empty strings at both ends let index 0..13 map straight to the expected name. Months 0 and
  // 13 give "".
  const char* names[] = {"",    "JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                         "JUL", "AUG", "SEP", "OCT", "NOV", "DEC", ""};
  for (int month = 0; month <= 13; ++month) EXPECT_EQ(MonthName(month), names[month]) << month;
  EXPECT_EQ(MonthName(-1), "");
}

using winMainGetMStr = GuiTest;

TEST_F(winMainGetMStr, GivesTheMonthNamesOfMonthName) {
  auto w = winMain();
  // Every month from -1 to 13, out-of-range ones included, must give the same result as MonthName.
  for (int month = -1; month <= 13; ++month)
    EXPECT_EQ(winMainTestAccess::GetMStr(*w, month), MonthName(month)) << month;
  EXPECT_EQ(winMainTestAccess::GetMStr(*w, 4), "APR");
}

TEST(FileNameFromURL, TakesEverythingAfterTheLastSlash) {
  const std::pair<std::string, std::string> cases[] = {
      {"https://example.com/puzzles/2007/ap070409.puz", "ap070409.puz"},
      {"https://example.com/get?file=x.puz&d=1", "get?file=x.puz&d=1"},
      {"https://example.com/a/get.php?f=a.puz", "get.php?f=a.puz"},
      {"https://example.com/puzzles/", ""},
      {"https://example.com:8080", "example.com:8080"},
      {"daily.puz", "daily.puz"},
      {"", ""},
  };
  for (const auto& [url, name] : cases) EXPECT_EQ(FileNameFromURL(url), name) << url;
}
