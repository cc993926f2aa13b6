/*
 * The writer joins Header, one Entry per setting and Trailer; Scan finds each tag with plain
 * string searches, so anything outside the four tags, the DOCTYPE included, is passed over.
 */
#include "settings/PropertyListText.h"

namespace PropertyListText {

namespace {
const std::string kKeyOpen = "<key>";
const std::string kKeyClose = "</key>";
const std::string kStringOpen = "<string>";
const std::string kStringClose = "</string>";
}  // namespace

// No line end follows "<dict>", because each Entry starts with its own LF TAB.
const std::string Header =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<!DOCTYPE plist PUBLIC \"-//Apple Computer//DTD PLIST 1.0//EN\" "
    "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
    "<plist version=\"1.0\">\n"
    "<dict>";

const std::string Trailer = "</dict>\n</plist>\n";

std::string Entry(const std::string& key, const std::string& value) {
  return "\n\t" + kKeyOpen + key + kKeyClose + "\n\t\n\t" + kStringOpen + value + kStringClose +
         "\n\t";
}

bool Scan(const std::string& text,
          const std::function<void(const std::string& key, const std::string& value)>& found) {
  // Only this first check gives false; once past it, an entry cut short just ends the loop and
  // true comes back, even when found was never called.
  size_t firstKey = text.find(kKeyOpen);
  if (firstKey == std::string::npos ||
      text.find(kKeyClose, firstKey + kKeyOpen.size()) == std::string::npos)
    return false;
  size_t searchFrom = 0;
  for (;;) {
    size_t keyOpen = text.find(kKeyOpen, searchFrom);
    if (keyOpen == std::string::npos) break;
    size_t keyBegin = keyOpen + kKeyOpen.size();
    size_t keyClose = text.find(kKeyClose, keyBegin);
    if (keyClose == std::string::npos) break;
    size_t stringOpen = text.find(kStringOpen, keyClose + kKeyClose.size());
    if (stringOpen == std::string::npos) break;
    size_t valueBegin = stringOpen + kStringOpen.size();
    size_t stringClose = text.find(kStringClose, valueBegin);
    if (stringClose == std::string::npos) break;
    found(text.substr(keyBegin, keyClose - keyBegin),
          text.substr(valueBegin, stringClose - valueBegin));
    // Example: for "<key>a</key><string>b</string>" the key is the byte at 5, the value the byte
    // at 20, and the next search starts at 21.
    searchFrom = valueBegin + 1;
  }
  return true;
}

}  // namespace PropertyListText
