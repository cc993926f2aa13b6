/*
 * Checks EncodeBase64 against known texts, its line wrapping and decoding back to bytes, and that
 * MD5 returns raw digests.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/core/Base64.h"
#include "framework/core/MD5.h"

namespace {
// The bytes 0, 1, ..., count - 1, each value appearing once while count stays at most 256.
std::string Bytes(int count) {
  std::string bytes;
  for (int i = 0; i < count; ++i) bytes += static_cast<char>(i);
  return bytes;
}
}  // namespace

TEST(Base64, EncodesStandardBase64WithPadding) {
  EXPECT_EQ(EncodeBase64("", 0), "");
  EXPECT_EQ(EncodeBase64("a", 0), "YQ==");
  EXPECT_EQ(EncodeBase64("user:pass", 0), "dXNlcjpwYXNz");
  // 58 bytes make 20 groups of four characters, 80 in all; the last group holds one byte, hence
  // "==".
  EXPECT_EQ(EncodeBase64(Bytes(58), 0),
            "AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8gISIjJCUmJygpKissLS4vMDEyMzQ1Njc4OQ==");
}

TEST(Base64, WrapsAfterEveryLineWrapCharacters) {
  std::string oneLine = EncodeBase64(Bytes(57), 76);
  EXPECT_EQ(oneLine.size(), 76u);
  EXPECT_EQ(oneLine.find('\n'), std::string::npos);
  EXPECT_EQ(EncodeBase64(Bytes(58), 76),
            "AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8gISIjJCUmJygpKissLS4vMDEyMzQ1Njc4\nOQ==");
  // 200 bytes give 268 characters; breaks at 76, 153 and 230 add exactly three.
  std::string threeLines = EncodeBase64(Bytes(200), 76);
  EXPECT_EQ(threeLines.substr(76, 1), "\n");
  EXPECT_EQ(threeLines.substr(153, 1), "\n");
  EXPECT_EQ(threeLines.back(), '=');
  EXPECT_EQ(EncodeBase64(Bytes(200), 0).size() + 3, threeLines.size());
}

TEST(Base64, DecodingSkipsLineBreaksAndGivesBytes) {
  for (int count : {0, 1, 57, 58, 200})
    EXPECT_EQ(DecodeBase64(EncodeBase64(Bytes(count), 76)), Bytes(count)) << count;
  EXPECT_EQ(DecodeBase64("dXNl\r\ncjpw\nYXNz"), "user:pass");
}

TEST(MD5, GivesTheSixteenRawDigestBytes) {
  // The length is given explicitly, since a raw digest may hold a zero byte.
  EXPECT_EQ(MD5(""), std::string("\xd4\x1d\x8c\xd9\x8f\x00\xb2\x04\xe9\x80\x09\x98\xec\xf8\x42\x7e", 16));
  EXPECT_EQ(MD5("abc"), std::string("\x90\x01\x50\x98\x3c\xd2\x4f\xb0\xd6\x96\x3f\x7d\x28\xe1\x7f\x72", 16));
}
