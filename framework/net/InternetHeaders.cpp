#include "framework/net/InternetHeaders.h"

#include <strings.h>

#include "framework/core/Text.h"

InternetHeaders::InternetHeaders(const std::vector<std::string>& lines) {
  for (const auto& line : lines) {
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
