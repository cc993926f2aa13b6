#include "main_window/URLTemplate.h"

#include <array>

#include "framework/core/Date.h"
#include "framework/core/Text.h"

namespace {

// The decimal text of value with a "0" in front when value is below 10
// (a negative value included, so -5 gives "0-5").
std::string WithLeadingZero(int value) { return value < 10 ? "0" + Str(value) : Str(value); }

// The year counted from 2000 from then on, from 1900 before it: 2007 gives
// 7, 1999 gives 99, 2100 gives 100 and 1850 gives -50.
int TwoDigitYear(int year) { return year >= 2000 ? year - 2000 : year - 1900; }

}  // namespace

std::string ExpandURLTemplate(const std::string& urlTemplate, const Date& d) {
  const int month = d.Month();
  const int day = d.Day();
  const int year = d.Year();
  const int yy = TwoDigitYear(year);

  // Every placeholder carries its own brackets, so no pass can build a
  // placeholder for a later one; the order is kept all the same.
  const std::array<std::pair<const char*, std::string>, 8> replacements{{
      {"<D>", Str(day)},
      {"<DD>", WithLeadingZero(day)},
      {"<M>", Str(month)},
      {"<MM>", WithLeadingZero(month)},
      {"<MMM>", MonthName(month)},
      {"<YYYY>", Str(year)},
      {"<YY>", WithLeadingZero(yy)},
      {"<Y>", Str(yy)},
  }};
  std::string url = urlTemplate;
  for (const auto& [placeholder, text] : replacements) url = ReplaceAll(url, placeholder, text);
  return url;
}

std::string FileNameFromURL(const std::string& url) {
  const auto slash = url.rfind('/');
  return slash == std::string::npos ? url : url.substr(slash + 1);
}

std::string MonthName(int month) {
  static const std::array<const char*, 12> names{"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                                 "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
  return month >= 1 && month <= 12 ? names[static_cast<size_t>(month - 1)] : "";
}
