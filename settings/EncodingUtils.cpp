/*
 * Hashes the previous digest again before every 16-byte block, so block 0 uses MD5 of MD5 of key;
 * empty data comes back empty, with no hashing past the key.
 */
#include "settings/EncodingUtils.h"

#include "framework/core/BackgroundTask.h"
#include "framework/core/MD5.h"

namespace EncodingUtils {

std::string EncryptString(const std::string& data, const std::string& key) {
  const size_t blockSize = 16;
  std::string result = data;
  std::string digest = MD5(key);
  for (size_t block = 0; block < result.size(); block += blockSize) {
    digest = MD5(digest);
    for (size_t i = 0; i < blockSize && block + i < result.size(); ++i)
      result[block + i] = static_cast<char>(result[block + i] ^ digest[i]);
    BackgroundTask();
  }
  return result;
}

}  // namespace EncodingUtils
