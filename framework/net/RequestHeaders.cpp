/*
 * Keeps the headers a client sends as ordered name and value pairs. Set and Value find a name
 * through Named, which ignores letter case. Lines writes the pairs in request form, and
 * AnyBreaksALine checks every pair with BreaksALine.
 */
#include "framework/net/RequestHeaders.h"

#include <strings.h>

#include <algorithm>

namespace {
auto Named(const std::string& name) {
  // The lambda holds name by reference, so it is valid only while the caller's string lives; each
  // use here ends within the call.
  return [&name](const auto& field) { return strcasecmp(field.first.c_str(), name.c_str()) == 0; };
}
}  // namespace

void RequestHeaders::Set(const std::string& name, const std::string& value) {
  const auto field = std::find_if(mFields.begin(), mFields.end(), Named(name));
  if (field == mFields.end()) {
    // Setting an absent name to "" adds nothing.
    if (!value.empty()) mFields.emplace_back(name, value);
  } else if (value.empty()) {
    mFields.erase(field);
  } else {
    field->second = value;
  }
}

std::string RequestHeaders::Value(const std::string& name) const {
  const auto field = std::find_if(mFields.begin(), mFields.end(), Named(name));
  return field == mFields.end() ? std::string() : field->second;
}

std::string RequestHeaders::Lines() const {
  std::string lines;
  for (const auto& [name, value] : mFields) lines += name + ": " + value + "\r\n";
  return lines;
}

bool RequestHeaders::AnyBreaksALine() const {
  return std::any_of(mFields.begin(), mFields.end(), [](const auto& field) {
    return BreaksALine(field.first) || BreaksALine(field.second);
  });
}

bool BreaksALine(const std::string& text) {
  // The explicit length of 3 keeps the NUL in the set; a plain literal would stop before it.
  return text.find_first_of(std::string("\r\n\0", 3)) != std::string::npos;
}
