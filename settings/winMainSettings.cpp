// The main window's frame and proxy settings, kept in the settings file.
#include "build_settings.h"
#include "framework/core/Base64.h"
#include "main_window/winMain.h"
#include "settings/EncodingUtils.h"
#include "settings/Preferences.h"

namespace {
// Position used when the file has none, or when a coordinate read from it is negative.
const int32_t kDefaultLeft = 10;
const int32_t kDefaultTop = 50;
// The stored password's Base64 text is broken into lines of this length.
const int kPasswordLineWrap = 76;

// The file name is fixed when the program is built; the dot form names a hidden file on Unix-like
// systems.
std::string SettingsFilename() {
  return BuildSettings::PrefsFileAsDotFile ? ".PelmoraPrefs" : "PelmoraPrefs.plist";
}
}  // namespace

void winMain::WritePrefs() {
  Preferences prefs;
  // prefs starts empty and WriteFile replaces the whole file, so a negative coordinate leaves both
  // keys out and the next ReadPrefs puts the window at 10, 50.
  if (Left() >= 0 && Top() >= 0) {
    prefs.Put("MainLeft", Left());
    prefs.Put("MainTop", Top());
  }
  prefs.Put("MainWidth", Width());
  prefs.Put("MainHeight", Height());
  prefs.Put("Proxy", Proxy);
  prefs.Put("Proxy_IP", Proxy_IP);
  prefs.Put("Proxy_Port", Proxy_Port);
  prefs.Put("ProxyAuth", ProxyAuth);
  prefs.Put("ProxyUsername", ProxyUsername);
  // Scrambled, then put into Base64 with a line break every 76 characters, so any scrambled byte
  // values can go into the text file.
  prefs.Put("ProxyPassword",
            EncodeBase64(EncodingUtils::EncryptString(ProxyPassword, BuildSettings::PasswordScrambleKey),
                         kPasswordLineWrap));
  prefs.Filename = SettingsFilename();
  prefs.WriteFile();
}

void winMain::ReadPrefs() {
  Preferences prefs;
  prefs.Filename = SettingsFilename();
  // Its result is not checked: when the file is missing, each Get below stores and returns its
  // default.
  prefs.ReadFile();
  SetLeft(prefs.Get("MainLeft", kDefaultLeft).Int32Value());
  SetTop(prefs.Get("MainTop", kDefaultTop).Int32Value());
  if (Left() < 0 || Top() < 0) {
    SetLeft(kDefaultLeft);
    SetTop(kDefaultTop);
  }
  // The current size is the default, so a missing key leaves the size as it is.
  SetWidth(prefs.Get("MainWidth", Width()).Int32Value());
  SetHeight(prefs.Get("MainHeight", Height()).Int32Value());
  Proxy = prefs.Get("Proxy", false).BooleanValue();
  Proxy_IP = prefs.Get("Proxy_IP", "").StringValue();
  Proxy_Port = prefs.Get("Proxy_Port", 0).Int32Value();
  ProxyAuth = prefs.Get("ProxyAuth", false).BooleanValue();
  ProxyUsername = prefs.Get("ProxyUsername", "").StringValue();
  std::string storedPassword = prefs.Get("ProxyPassword", "").StringValue();
  // Decoding first and then scrambling again with the same key undoes the two steps of WritePrefs.
  ProxyPassword =
      EncodingUtils::EncryptString(DecodeBase64(storedPassword), BuildSettings::PasswordScrambleKey);
}
