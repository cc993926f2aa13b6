// A small key/value settings store and its property-list file in the user's
// preferences folder. Keys are texts; values are kept as given, and every
// value read from the file is a String.
#pragma once

#include <string>

#include "framework/core/Dictionary.h"
#include "framework/core/Variant.h"

class Preferences {
 public:
  // Adds the entries of the file Filename to the store, replacing the values
  // of keys already present. False when the file is missing or holds no
  // "<key>" with a "</key>" after it.
  bool ReadFile();
  // Replaces the file Filename with all entries, in the order they were
  // first stored. Problems are reported in an alert.
  void WriteFile();
  // The value under key; when there is none, default is stored first.
  Variant Get(const std::string& key, const Variant& defaultValue);
  void Put(const std::string& key, const Variant& value);
  void Clear();
  // Replaces the file PagePrefsFilename with data.
  void WritePagePrefsFile(const std::string& data);
  // The whole text of the file PagePrefsFilename; empty when it is missing.
  std::string ReadPagePrefsFile();

  // Names of the two files inside the user's preferences folder.
  std::string Filename;
  std::string PagePrefsFilename;

 private:
  Dictionary mDict;
};
