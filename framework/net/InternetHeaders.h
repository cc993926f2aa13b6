// The header lines of an HTTP response, in the order the server sent them.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

class InternetHeaders {
 public:
  // Takes the head's lines after the status line, each "Name: value". A line
  // that starts with a space or a tab continues the line before it (an
  // obsolete line folding), joined to it with a single space; one before any
  // other line continues nothing and is dropped. A line without ":" is no
  // field.
  explicit InternetHeaders(const std::vector<std::string>& lines);

  // Value of the first header of that name, whatever its letter case; ""
  // when there is none.
  std::string Value(const std::string& name) const;
  // The values of every header of that name, in order.
  std::vector<std::string> Values(const std::string& name) const;

 private:
  std::vector<std::pair<std::string, std::string>> mFields;
};

using InternetHeadersPtr = std::shared_ptr<InternetHeaders>;
