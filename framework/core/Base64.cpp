/*
 * Encodes and decodes Base64 through QByteArray, copying bytes between std::string and QByteArray.
 * Encoding can wrap its output into lines.
 */
#include "framework/core/Base64.h"

#include <QByteArray>

std::string EncodeBase64(const std::string& data, int lineWrap) {
  QByteArray encoded = QByteArray(data.data(), static_cast<qsizetype>(data.size())).toBase64();
  std::string text(encoded.constData(), static_cast<size_t>(encoded.size()));
  // Example: 10 characters with lineWrap 4 give "abcd\nefgh\nij". Text no longer than one line is
  // returned unbroken.
  if (lineWrap <= 0 || text.size() <= static_cast<size_t>(lineWrap)) return text;
  const auto width = static_cast<size_t>(lineWrap);
  std::string wrapped;
  // The reserve leaves room for about one newline per full line.
  wrapped.reserve(text.size() + text.size() / width);
  for (size_t at = 0; at < text.size(); at += width) {
    if (at > 0) wrapped += '\n';
    wrapped.append(text, at, width);
  }
  return wrapped;
}

std::string DecodeBase64(const std::string& text) {
  QByteArray decoded =
      QByteArray::fromBase64(QByteArray(text.data(), static_cast<qsizetype>(text.size())));
  return std::string(decoded.constData(), static_cast<size_t>(decoded.size()));
}
