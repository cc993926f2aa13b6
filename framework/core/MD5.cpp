/*
 * Hashes through Qt's QCryptographicHash and returns the digest's raw bytes, not hex text.
 */
#include "framework/core/MD5.h"

#include <QByteArray>
#include <QCryptographicHash>

std::string MD5(const std::string& data) {
  QByteArray digest = QCryptographicHash::hash(
      QByteArrayView(data.data(), static_cast<qsizetype>(data.size())), QCryptographicHash::Md5);
  return std::string(digest.constData(), static_cast<size_t>(digest.size()));
}
