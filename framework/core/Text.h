// Text helpers on byte strings. Positions are 1-based, as the program's code
// counts them; 0 means "not found".
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The platform line end.
extern const std::string EndOfLine;

// Decimal text of a number, without leading zeros.
std::string Str(int64_t value);
// Numeric value of the leading number of a text (after leading blanks);
// 0 when the text does not start with a number.
double Val(const std::string& text);
// Val as an Int32: the fraction cut off towards zero ("80.9" gives 80,
// "-80.9" gives -80), values beyond the Int32 range stopped at its ends.
int32_t Int32Val(const std::string& text);
// Position of find in source, searching from start (1-based); 0 when absent
// or when find is empty.
int InStr(int start, const std::string& source, const std::string& find);
int InStr(const std::string& source, const std::string& find);
// length bytes from start (1-based); a negative length means "to the end".
std::string Mid(const std::string& source, int start, int length = -1);
int Len(const std::string& source);
// Field n (1-based) of source split at every separator; "" past the last one.
std::string NthField(const std::string& source, const std::string& separator, int n);
std::vector<std::string> Split(const std::string& source, const std::string& separator);
std::string Join(const std::vector<std::string>& parts, const std::string& separator);
// Removes leading and trailing blanks (spaces, tabs and line ends).
std::string Trim(const std::string& source);
std::string ReplaceAll(const std::string& source, const std::string& find,
                       const std::string& replacement);
// Turns every CR, LF and CR LF into lineEnd.
std::string ReplaceLineEndings(const std::string& source, const std::string& lineEnd);
