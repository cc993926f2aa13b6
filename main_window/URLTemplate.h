// Date placeholders in a source's URL template, and the file name that a
// URL is saved under. Pure functions: they read only their arguments.
#pragma once

#include <string>

class Date;

// The template with every date placeholder replaced for the year, month and
// day of d: <YYYY> the year, <YY> and <Y> the two-digit year with and
// without a leading zero, <MMM> the month's name, <MM> and <M> the month and
// <DD> and <D> the day, with and without a leading zero. Matching is exact
// and case-sensitive; any other text is kept as written.
std::string ExpandURLTemplate(const std::string& urlTemplate, const Date& d);

// Everything after the last "/" of url (query included), or url whole when
// it has no "/". Empty for a URL that ends in "/".
std::string FileNameFromURL(const std::string& url);

// "JAN" to "DEC" for months 1 to 12; the empty text for any other value.
std::string MonthName(int month);
