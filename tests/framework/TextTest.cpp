/*
 * Checks the text helpers and Date only through their results: splitting and searching strings,
 * reading a number from the front of a text, carrying days across month and year ends, and parsing
 * month/day/year dates.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "framework/core/Date.h"
#include "framework/core/Text.h"

TEST(Text, FieldsAndSearch) {
  // Fields count from one, so field 2 of "a\tb\tc" is "b"; asking for a field past the last one
  // gives an empty text rather than failing.
  EXPECT_EQ(NthField("a\tb\tc", "\t", 2), "b");
  EXPECT_EQ(NthField("a\tb", "\t", 3), "");
  // Positions count from one, and a start of 4 skips the "c" at 3 to find the one at 6; an empty
  // needle gives 0.
  EXPECT_EQ(InStr("abcabc", "c"), 3);
  EXPECT_EQ(InStr(4, "abcabc", "c"), 6);
  EXPECT_EQ(InStr("abc", ""), 0);
  // Mid also counts from one: start 3, length 2 of "abcdef" is "cd".
  EXPECT_EQ(Mid("abcdef", 3, 2), "cd");
  EXPECT_EQ(Trim("  a b \t"), "a b");
  // A "\r\n" pair turns into one ending, not two, while a lone "\r" or "\n" each becomes one.
  EXPECT_EQ(ReplaceLineEndings("a\rb\r\nc\nd", "\n"), "a\nb\nc\nd");
}

TEST(Text, ValReadsTheLeadingNumberWhateverTheLocale) {
  const struct {
    const char* text;
    double value;
  } cases[] = {{" 12abc", 12}, {"x", 0}, {"", 0}, {"-1", -1}, {"+80", 80}, {"80.9", 80.9},
               {".5", 0.5}, {"1e3", 1000}, {"1e-400", 0}, {"nan", 0}, {"inf", 0}, {"--5", 0},
               {"\t7 8", 7}};
  // Val skips leading blanks, then reads a sign and a decimal number; anything unreadable ("nan",
  // "inf", "--5") or underflowing gives 0.
  for (const auto& c : cases) EXPECT_EQ(Val(c.text), c.value) << c.text;
  // Overflow is the one case that is not 0.
  EXPECT_EQ(Val("1e400"), HUGE_VAL);
}

TEST(Text, Int32ValCutsTowardsZeroAndStopsAtTheRangeEnds) {
  const struct {
    const char* text;
    int32_t value;
  } cases[] = {{"", 0},           {"  42 ", 42},   {"42abc", 42},
               {"abc", 0},        {"-7", -7},      {"+7", 7},
               {"80.9", 80},      {"-80.9", -80},  {"-0.5", 0},
               {"2147483647", INT32_MAX},          {"2147483648", INT32_MAX},
               {"-2147483648", INT32_MIN},         {"-2147483649", INT32_MIN},
               {"1e400", INT32_MAX},               {"-1e400", INT32_MIN},
               {"nan", 0}};
  // Fractions are cut towards zero (-80.9 becomes -80, -0.5 becomes 0), and values past either
  // end, 1e400 included, stop at INT32_MAX or INT32_MIN.
  for (const auto& c : cases) EXPECT_EQ(Int32Val(c.text), c.value) << c.text;
}

TEST(DateTest, DayCarriesIntoMonthAndYear) {
  Date d(2024, 2, 28);
  // 2024 is a leap year, so one past Feb 28 is Feb 29, and one more carries into March.
  d.SetDay(d.Day() + 1);
  EXPECT_EQ(d.SQLDate(), "2024-02-29");
  d.SetDay(d.Day() + 1);
  EXPECT_EQ(d.SQLDate(), "2024-03-01");
  Date end(2023, 12, 31);
  end.SetDay(end.Day() + 1);
  EXPECT_EQ(end.SQLDate(), "2024-01-01");
  // The carried date compares as the later one, so ordering follows the calendar.
  EXPECT_LT(Date(2023, 12, 31), end);
}

TEST(DateTest, ParseDateTakesRealDatesOnly) {
  DatePtr d;
  // The text is read as month/day/year: "3/7/2024" is March 7.
  ASSERT_TRUE(ParseDate("3/7/2024", d));
  EXPECT_EQ(d->SQLDate(), "2024-03-07");
  // Impossible days, month 0 or 13, too few or too many parts and non-digits all fail, and the out
  // pointer stays null.
  for (const char* bad : {"2/30/2023", "13/1/2024", "", "1/2", "a/b/c", "1/2/3/4", "0/1/2024"}) {
    DatePtr none;
    EXPECT_FALSE(ParseDate(bad, none)) << bad;
    EXPECT_EQ(none, nullptr);
  }
}
