/*
 * Helpers in a BASIC style that count positions from 1 and return 0 or "" when nothing is found.
 * Val reads numbers with from_chars, so the locale has no effect, and Int32Val clamps Val's
 * result. NthField is built on Split, and ReplaceAll and ReplaceLineEndings build new strings in
 * one pass.
 */
#include "framework/core/Text.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

const std::string EndOfLine = "\n";

std::string Str(int64_t value) { return std::to_string(value); }

double Val(const std::string& text) {
  // The longest leading run of sign, digits, fraction and exponent, read the
  // same way whatever the user's locale says about decimal separators.
  size_t at = text.find_first_not_of(" \t");
  if (at == std::string::npos) return 0.0;
  bool negative = false;
  // The sign is taken here because from_chars does not accept a leading '+'.
  if (text[at] == '+' || text[at] == '-') negative = text[at++] == '-';
  double value = 0.0;
  auto [end, error] = std::from_chars(text.data() + at, text.data() + text.size(), value,
                                      std::chars_format::fixed | std::chars_format::scientific);
  // On overflow or underflow, from_chars leaves value alone. An exponent with a minus sign is then
  // read as 0 ("1e-400"), and anything else as HUGE_VAL ("1e400").
  if (error == std::errc::result_out_of_range) {
    const std::string number(text.data() + at, end);
    const bool tiny = number.find_first_of("eE") != std::string::npos &&
                      number[number.find_first_of("eE") + 1] == '-';
    value = tiny ? 0.0 : HUGE_VAL;
  } else if (error != std::errc() ||
             (!std::isdigit(static_cast<unsigned char>(text[at])) && text[at] != '.')) {
    return 0.0;  // no number, or "inf" / "nan", which are no numbers here
  }
  return negative ? -value : value;
}

int32_t Int32Val(const std::string& text) {
  const double value = Val(text);
  // Clamps before the cast, because casting a double outside the Int32 range is undefined; the
  // cast then truncates towards zero.
  if (value <= std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  if (value >= std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(value);
}

int InStr(int start, const std::string& source, const std::string& find) {
  if (find.empty() || start < 1) return 0;
  // For example, InStr(1, "abcabc", "c") is 3 and InStr(4, "abcabc", "c") is 6; a start past the
  // end finds nothing and gives 0.
  auto at = source.find(find, static_cast<size_t>(start - 1));
  return at == std::string::npos ? 0 : static_cast<int>(at) + 1;
}

int InStr(const std::string& source, const std::string& find) { return InStr(1, source, find); }

std::string Mid(const std::string& source, int start, int length) {
  if (start < 1) start = 1;
  auto from = static_cast<size_t>(start - 1);
  if (from >= source.size()) return {};
  return length < 0 ? source.substr(from) : source.substr(from, static_cast<size_t>(length));
}

int Len(const std::string& source) { return static_cast<int>(source.size()); }

std::vector<std::string> Split(const std::string& source, const std::string& separator) {
  std::vector<std::string> parts;
  // With an empty separator, the whole source is one field.
  if (separator.empty()) {
    parts.push_back(source);
    return parts;
  }
  size_t from = 0;
  for (;;) {
    auto at = source.find(separator, from);
    if (at == std::string::npos) break;
    parts.push_back(source.substr(from, at - from));
    from = at + separator.size();
  }
  // The text after the last separator is always a part, so "a,b," gives "a", "b" and "", and an
  // empty source gives one empty part.
  parts.push_back(source.substr(from));
  return parts;
}

std::string NthField(const std::string& source, const std::string& separator, int n) {
  if (n < 1) return {};
  auto parts = Split(source, separator);
  return static_cast<size_t>(n) <= parts.size() ? parts[static_cast<size_t>(n - 1)] : std::string();
}

std::string Join(const std::vector<std::string>& parts, const std::string& separator) {
  std::string joined;
  for (size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) joined += separator;
    joined += parts[i];
  }
  return joined;
}

std::string Trim(const std::string& source) {
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  size_t begin = 0, end = source.size();
  while (begin < end && blank(source[begin])) ++begin;
  while (end > begin && blank(source[end - 1])) --end;
  return source.substr(begin, end - begin);
}

std::string ReplaceAll(const std::string& source, const std::string& find,
                       const std::string& replacement) {
  // An empty find would match everywhere without advancing.
  if (find.empty()) return source;
  std::string result;
  size_t from = 0;
  for (;;) {
    auto at = source.find(find, from);
    if (at == std::string::npos) break;
    result.append(source, from, at - from);
    result += replacement;
    // The search continues after the match in the source, so replacement text is never searched
    // again: replacing "a" with "aa" in "aa" gives "aaaa".
    from = at + find.size();
  }
  result.append(source, from, std::string::npos);
  return result;
}

std::string ReplaceLineEndings(const std::string& source, const std::string& lineEnd) {
  std::string result;
  result.reserve(source.size());
  for (size_t i = 0; i < source.size(); ++i) {
    char c = source[i];
    if (c == '\r') {
      // Consumes CR LF as one line end, not two.
      if (i + 1 < source.size() && source[i + 1] == '\n') ++i;
      result += lineEnd;
    } else if (c == '\n') {
      result += lineEnd;
    } else {
      result += c;
    }
  }
  return result;
}
