// Conversions between the program's UTF-8 byte strings and the toolkit's text.
#pragma once

#include <QString>
#include <string>

inline QString ToQString(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string FromQString(const QString& text) { return text.toUtf8().toStdString(); }
