// Reason texts of HTTP status codes, for the download log.
#pragma once

#include <string>

namespace ErrorUtilities {

// The reason text of code ("Not Found" for 404), or the empty text for a
// code that is not in the table. Codes are matched exactly; there is no
// fallback text for a class of codes.
std::string GetHTTPStatus(int code);

}  // namespace ErrorUtilities
