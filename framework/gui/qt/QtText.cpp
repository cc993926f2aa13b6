/*
 * Converts between UTF-8 byte strings and QString without losing bytes: ToQString decodes each
 * valid sequence into one or two UTF-16 units and maps every other byte of 0x80 or more to
 * kEscapeBase plus that byte, and FromQString encodes units as UTF-8 while turning those escape
 * units back into the raw bytes. DecodeSequence validates a sequence and AppendUtf8 writes one.
 */
#include "framework/gui/qt/QtText.h"

namespace {

constexpr char16_t kEscapeBase = 0xDC00;  // plus the byte, for bytes 0x80 to 0xFF

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The length of the valid UTF-8 sequence at text[i] and its code point, or
// 0 when the bytes there do not form one.
size_t DecodeSequence(const std::string& text, size_t i, char32_t& codePoint) {
  auto lead = static_cast<unsigned char>(text[i]);
  size_t length;
  char32_t minimum;
  // Lead bytes C0, C1 and F5 to FF can never start a valid sequence (they would give overlong
  // forms or values past U+10FFFF), so they go to the escape path.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, minimum = 0x80, codePoint = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, minimum = 0x800, codePoint = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, minimum = 0x10000, codePoint = lead & 0x07;
  } else {
    return 0;
  }
  // A sequence cut off by the end of the string is invalid; its bytes are then escaped one by one.
  if (i + length > text.size()) return 0;
  for (size_t k = 1; k < length; ++k) {
    auto byte = static_cast<unsigned char>(text[i + k]);
    if (!IsContinuation(byte)) return 0;
    codePoint = (codePoint << 6) | (byte & 0x3F);
  }
  bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
  // Rejects overlong forms (E0 80 80 gives 0, below 0x800), values past U+10FFFF and encoded
  // surrogates, which would collide with the escape units: ED B2 80 would decode to U+DC80.
  return codePoint < minimum || surrogate || codePoint > 0x10FFFF ? 0 : length;
}

// Writes one code point as 1 to 4 bytes; callers pass only values up to U+10FFFF and no
// surrogates.
void AppendUtf8(std::string& out, char32_t codePoint) {
  if (codePoint < 0x80) {
    out += static_cast<char>(codePoint);
  } else if (codePoint < 0x800) {
    out += static_cast<char>(0xC0 | (codePoint >> 6));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  } else if (codePoint < 0x10000) {
    out += static_cast<char>(0xE0 | (codePoint >> 12));
    out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (codePoint >> 18));
    out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  }
}

}  // namespace

QString ToQString(const std::string& text) {
  QString result;
  // One unit per byte is always enough: each byte yields at most one unit, and a 4-byte sequence
  // yields two.
  result.reserve(static_cast<qsizetype>(text.size()));
  for (size_t i = 0; i < text.size();) {
    auto byte = static_cast<unsigned char>(text[i]);
    char32_t codePoint;
    if (byte < 0x80) {
      result += QChar(byte);
      ++i;
    } else if (size_t length = DecodeSequence(text, i, codePoint)) {
      if (codePoint < 0x10000) {
        result += QChar(static_cast<char16_t>(codePoint));
      } else {
        result += QChar(QChar::highSurrogate(codePoint));
        result += QChar(QChar::lowSurrogate(codePoint));
      }
      i += length;
    } else {
      // Example: a byte 0xE9 followed by an ASCII letter is no valid sequence and becomes U+DCE9.
      result += QChar(static_cast<char16_t>(kEscapeBase + byte));
      ++i;
    }
  }
  return result;
}

std::string FromQString(const QString& text) {
  std::string result;
  result.reserve(static_cast<size_t>(text.size()));
  for (qsizetype i = 0; i < text.size(); ++i) {
    char16_t unit = text[i].unicode();
    // A well-formed surrogate pair is one code point, so it becomes one 4-byte sequence and
    // consumes both units.
    if (QChar::isHighSurrogate(unit) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
      AppendUtf8(result, QChar::surrogateToUcs4(unit, text[i + 1].unicode()));
      ++i;
    } else if (unit >= kEscapeBase + 0x80 && unit <= kEscapeBase + 0xFF) {
      result += static_cast<char>(unit - kEscapeBase);
    } else if (QChar::isSurrogate(unit)) {
      AppendUtf8(result, 0xFFFD);
    } else {
      AppendUtf8(result, unit);
    }
  }
  return result;
}
