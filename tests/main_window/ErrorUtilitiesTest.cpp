/*
 * Checks ErrorUtilities::GetHTTPStatus against a fixed table of status codes and reason texts, and
 * that every code outside that table gives the empty text.
 */
#include <gtest/gtest.h>

#include "main_window/ErrorUtilities.h"

TEST(ErrorUtilities, GivesTheReasonTextOfEveryListedCode) {
  // The texts must match these exactly, including wordings such as "Moved Temporarily" for 302 and
  // "Out of Resources" for 503.
  const std::pair<int, const char*> table[] = {
      {100, "Continue"},
      {101, "Switching Protocols"},
      {200, "OK"},
      {201, "Created"},
      {202, "Accepted"},
      {203, "Non-Authoritative Information"},
      {204, "No Content"},
      {205, "Reset Content"},
      {206, "Partial Content"},
      {300, "Multiple Choices"},
      {301, "Moved Permanently"},
      {302, "Moved Temporarily"},
      {303, "See Other"},
      {304, "Not Modified"},
      {305, "Use Proxy"},
      {400, "Bad Request"},
      {401, "Unauthorized"},
      {402, "Payment Required"},
      {403, "Forbidden"},
      {404, "Not Found"},
      {405, "Method Not Allowed"},
      {406, "Not Acceptable"},
      {407, "Proxy Authentication Required"},
      {408, "Request Time-Out"},
      {409, "Conflict"},
      {410, "Gone"},
      {411, "Length Required"},
      {412, "Precondition Failed"},
      {413, "Request Entity Too Large"},
      {414, "Request-URL Too Large"},
      {415, "Unsupported Media Type"},
      {500, "Server Error"},
      {501, "Not Implemented"},
      {502, "Bad Gateway"},
      {503, "Out of Resources"},
      {504, "Gateway Time-Out"},
      {505, "HTTP Version not supported"},
  };
  // Streaming the code names the failing row.
  for (const auto& [code, text] : table) EXPECT_EQ(ErrorUtilities::GetHTTPStatus(code), text) << code;
}

TEST(ErrorUtilities, GivesTheEmptyTextForUnlistedCodes) {
  // Neighbours of listed codes (99, 102, 207, 306), other codes in use (416, 451), negatives and
  // five-digit values are all unlisted.
  for (int code : {0, 1, 99, 102, 207, 306, 307, 308, 416, 418, 451, 506, 599, 600, -404, 40400})
    EXPECT_EQ(ErrorUtilities::GetHTTPStatus(code), "") << code;
}
