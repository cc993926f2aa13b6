// Standard Base64 ("=" padding) of byte strings.
#pragma once

#include <string>

// The Base64 text of data. With lineWrap above 0 an LF follows every
// lineWrap characters, except after the last line; 0 gives one line.
std::string EncodeBase64(const std::string& data, int lineWrap);
// The bytes of a Base64 text; line breaks and other characters outside the
// Base64 alphabet are skipped.
std::string DecodeBase64(const std::string& text);
