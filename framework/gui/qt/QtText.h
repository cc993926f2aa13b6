// Conversions between the program's byte strings and the toolkit's text.
// The bytes are read as UTF-8; a byte that is not part of a valid UTF-8
// sequence becomes a lone surrogate U+DC80 to U+DCFF and turns back into the
// same byte, so text that passes through a control comes back unchanged.
#pragma once

#include <QString>
#include <string>

QString ToQString(const std::string& text);
std::string FromQString(const QString& text);
