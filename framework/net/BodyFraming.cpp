#include "framework/net/BodyFraming.h"

#include <strings.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/Text.h"

namespace {
// The comma-separated elements of every header of that name, each trimmed;
// empty elements are kept, so that "5," shows as a list with an empty one.
std::vector<std::string> ListElements(const InternetHeaders& headers, const char* name) {
  std::vector<std::string> elements;
  for (const std::string& value : headers.Values(name))
    for (const std::string& element : Split(value, ",")) elements.push_back(Trim(element));
  return elements;
}

// The length when every element is the same number of decimal digits.
std::optional<int64_t> ContentLength(const std::vector<std::string>& elements) {
  std::optional<int64_t> length;
  for (const std::string& element : elements) {
    if (element.empty() || element.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    int64_t value = 0;
    for (const char digit : element) {
      if (value > (std::numeric_limits<int64_t>::max() - (digit - '0')) / 10) return std::nullopt;
      value = value * 10 + (digit - '0');
    }
    if (length && *length != value) return std::nullopt;
    length = value;
  }
  return length;
}

// Transfer codings in the order applied; "identity" (and an empty element
// of the list) changes nothing.
BodyFraming FromTransferCodings(const std::vector<std::string>& codings) {
  std::vector<std::string> applied;
  for (const std::string& coding : codings)
    if (!coding.empty() && strcasecmp(coding.c_str(), "identity") != 0) applied.push_back(coding);
  if (applied.empty()) return {.kind = BodyFraming::Kind::ToTheEnd};
  if (applied.size() == 1 && strcasecmp(applied.front().c_str(), "chunked") == 0)
    return {.kind = BodyFraming::Kind::Chunked};
  return {.kind = BodyFraming::Kind::Faulty};
}
}  // namespace

BodyFraming FrameBody(int status, const InternetHeaders& headers) {
  if ((status >= 100 && status < 200) || status == 204 || status == 304) return {.kind = BodyFraming::Kind::None};
  const BodyFraming coded = FromTransferCodings(ListElements(headers, "Transfer-Encoding"));
  if (coded.kind != BodyFraming::Kind::ToTheEnd) return coded;
  const std::vector<std::string> lengths = ListElements(headers, "Content-Length");
  if (lengths.empty()) return {.kind = BodyFraming::Kind::ToTheEnd};
  const std::optional<int64_t> length = ContentLength(lengths);
  if (!length) return {.kind = BodyFraming::Kind::Faulty};
  return {.kind = BodyFraming::Kind::Length, .length = *length};
}
