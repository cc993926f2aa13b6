/*
 * Parses the header lines of a response into name and value pairs. The constructor first joins
 * each folded line onto the line before it, then splits each line at its first colon and trims
 * both sides. Value and Values scan the pairs in order and compare names without regard to letter
 * case.
 */
#include "framework/net/InternetHeaders.h"

#include <strings.h>

#include "framework/core/Text.h"

namespace {
bool Folded(const std::string& line) { return !line.empty() && (line[0] == ' ' || line[0] == '\t'); }

// The lines with every folding undone.
std::vector<std::string> Unfolded(const std::vector<std::string>& lines) {
  std::vector<std::string> unfolded;
  for (const std::string& line : lines) {
    if (!Folded(line)) {
      unfolded.push_back(line);
    } else if (!unfolded.empty()) {
      std::string& before = unfolded.back();
      // The line before loses its trailing spaces and tabs, and the trimmed continuation joins it
      // with one space: "X: a " then "\tb" give "X: a b".
      before.erase(before.find_last_not_of(" \t") + 1);
      before += " " + Trim(line);
    }
  }
  return unfolded;
}
}  // namespace

InternetHeaders::InternetHeaders(const std::vector<std::string>& lines) {
  for (const auto& line : Unfolded(lines)) {
    // Only the first colon splits, so "Host: a:80" gives "Host" and "a:80".
    auto colon = line.find(':');
    if (colon == std::string::npos) continue;
    mFields.emplace_back(Trim(line.substr(0, colon)), Trim(line.substr(colon + 1)));
  }
}

std::string InternetHeaders::Value(const std::string& name) const {
  for (const auto& [fieldName, value] : mFields)
    if (strcasecmp(fieldName.c_str(), name.c_str()) == 0) return value;
  return {};
}

std::vector<std::string> InternetHeaders::Values(const std::string& name) const {
  std::vector<std::string> values;
  for (const auto& [fieldName, value] : mFields)
    if (strcasecmp(fieldName.c_str(), name.c_str()) == 0) values.push_back(value);
  return values;
}
