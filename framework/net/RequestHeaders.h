// The header lines a client sends with every request, in the order they were
// first set. Names compare whatever their letter case.
#pragma once

#include <string>
#include <utility>
#include <vector>

class RequestHeaders {
 public:
  // Gives name a new value in its place, or adds it at the end; an empty
  // value removes it. A name set again keeps its first spelling.
  void Set(const std::string& name, const std::string& value);

  // The value set for name; "" when there is none.
  std::string Value(const std::string& name) const;

  // Every header as a request writes it: "Name: value" and CR LF each.
  std::string Lines() const;

  // Whether a name or value holds what would end or cut its line.
  bool AnyBreaksALine() const;

 private:
  std::vector<std::pair<std::string, std::string>> mFields;
};

// A CR, LF or NUL, which would end or cut the line of a request it stood in.
bool BreaksALine(const std::string& text);
