// The settings file's text: a property list of "<key>" / "<string>" pairs,
// written piece by piece with every text byte for byte (nothing escaped) and
// read back by a tag scanner rather than an XML parser.
#pragma once

#include <functional>
#include <string>

namespace PropertyListText {

// The XML declaration, the property-list DOCTYPE, "<plist>" and "<dict>".
extern const std::string Header;
// Closes the dictionary and the property list.
extern const std::string Trailer;
// One entry: LF TAB <key>key</key> LF TAB LF TAB <string>value</string> LF TAB.
std::string Entry(const std::string& key, const std::string& value);

// Calls found for each complete entry of text, in order. An entry is its
// "<key>", the first "</key>" after it, the first "<string>" after that and
// the first "</string>" after that; the next entry is looked for from just
// past the start of the value. The scan stops at the first incomplete entry.
// False, with found never called, when text holds no "<key>" followed by a
// "</key>".
bool Scan(const std::string& text,
          const std::function<void(const std::string& key, const std::string& value)>& found);

}  // namespace PropertyListText
