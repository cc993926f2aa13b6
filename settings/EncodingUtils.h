// Scrambling of short secrets, such as the stored proxy password.
#pragma once

#include <string>

namespace EncodingUtils {
// data combined by exclusive or with a key stream made from key: block b of
// 16 bytes takes the MD5 digest applied b + 2 times to key. The result is
// exactly as long as data and may hold any byte values; since the key
// stream depends on key alone, the same call with the same key undoes it.
std::string EncryptString(const std::string& data, const std::string& key);
}  // namespace EncodingUtils
