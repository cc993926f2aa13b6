// The MD5 digest of a byte string.
#pragma once

#include <string>

// The 16 raw bytes of the digest.
std::string MD5(const std::string& data);
