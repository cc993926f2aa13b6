/*
 * Checks EncryptString in four ways: fixed outputs for a fixed key, an output as long as its
 * input, and one counted background pass for each 16-byte block. Applying it twice with the same
 * key gives the data back, while a different key does not. Each output byte depends only on its
 * position.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/testing/Seams.h"
#include "settings/EncodingUtils.h"

using EncodingUtils::EncryptString;

namespace {
const std::string kKey = "0123456789abcdefghi";

std::string AllBytes() {
  std::string bytes;
  for (int i = 0; i < 256; ++i) bytes += static_cast<char>(i);
  return bytes;
}
}  // namespace

TEST(EncryptString, KnownAnswers) {
  EXPECT_EQ(EncryptString("secret", kKey), "\xaf\xe2\x68\x22\x28\xd4");
  EXPECT_EQ(EncryptString("a proxy password of 20", kKey),
            "\xbd\xa7\x7b\x22\x22\xd8\x70\xbf\x78\xb6\xb6\xc9\x01\xac\x67\xa4\x50\xc9\x22\x4c\xf5\xd0");
  EXPECT_EQ(EncryptString("x", ""), "\x21");
  EXPECT_EQ(EncryptString("", kKey), "");
}

TEST(EncryptString, ResultIsAsLongAsTheDataWithOneYieldPerBlock) {
  struct Case {
    size_t length;
    long blocks;
  };
  // Each block holds 16 bytes, so 16 bytes make 1 pass, 17 make 2 (16 and 1), and 33 make 3.
  for (Case c : {Case{1, 1}, Case{15, 1}, Case{16, 1}, Case{17, 2}, Case{32, 2}, Case{33, 3}}) {
    const Seams::BackgroundTaskCounter passes;
    EXPECT_EQ(EncryptString(std::string(c.length, 'p'), kKey).size(), c.length);
    EXPECT_EQ(passes.Calls(), c.blocks) << c.length;
  }
}

TEST(EncryptString, UndoesItselfForAnyBytes) {
  for (const std::string& data :
       {AllBytes(), std::string("\0\0\0", 3), std::string("Pässwörd €"), std::string("a")}) {
    std::string scrambled = EncryptString(data, kKey);
    EXPECT_NE(scrambled, data);
    EXPECT_EQ(EncryptString(scrambled, kKey), data);
    // The round trip fails with another key, so the key takes part in the result.
    EXPECT_NE(EncryptString(scrambled, "another key"), data);
  }
}

// Each prefix's result equals the matching prefix of the full result, so a byte's scramble depends
// on neither the bytes after it nor the total length.
TEST(EncryptString, EachByteDependsOnlyOnItsPosition) {
  std::string longer = EncryptString(AllBytes(), kKey);
  for (size_t length : {1u, 15u, 16u, 17u, 100u})
    EXPECT_EQ(EncryptString(AllBytes().substr(0, length), kKey), longer.substr(0, length)) << length;
}
