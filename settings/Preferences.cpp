#include "settings/Preferences.h"

#include "framework/core/BackgroundTask.h"
#include "framework/core/FolderItem.h"
#include "framework/core/TextInputStream.h"
#include "framework/core/TextOutputStream.h"
#include "framework/gui/MsgBox.h"
#include "settings/PropertyListText.h"

namespace {
const char* const kNoFilenameToRead = "Can't read preferences because no filename has been set";

// The item name in the user's preferences folder; Nil when it cannot be made.
FolderItemPtr PreferencesItem(const std::string& name) {
  FolderItemPtr folder = SpecialFolder::Preferences();
  return folder ? folder->Child(name) : nullptr;
}

// The whole text of the file name in the preferences folder; false when it
// is missing or cannot be opened.
bool ReadWhole(const std::string& name, std::string& text) {
  FolderItemPtr item = PreferencesItem(name);
  if (!item || !item->Exists()) return false;
  TextInputStreamPtr stream = item->OpenAsTextFile();
  if (!stream) return false;
  text = stream->ReadAll();
  stream->Close();
  return true;
}

// Replaces the file name in the preferences folder with text and one line
// end, in one step and readable by its owner alone; false when it could not.
bool ReplaceWhole(const std::string& name, const std::string& text) {
  FolderItemPtr item = PreferencesItem(name);
  if (!item) return false;
  FolderItemPtr folder = item->Parent();
  if (!folder || !folder->CreateAsFolder()) return false;
  TextOutputStreamPtr stream = item->CreateTextFile(FileAccess::OwnerOnly);
  if (!stream) return false;
  stream->WriteLine(text);
  return stream->Close();
}
}  // namespace

bool Preferences::ReadFile() {
  if (Filename.empty()) {
    MsgBox(kNoFilenameToRead);
    return false;
  }
  std::string text;
  if (!ReadWhole(Filename, text)) return false;
  return PropertyListText::Scan(text, [this](const std::string& key, const std::string& value) {
    Put(key, value);
    BackgroundTask();
  });
}

void Preferences::WriteFile() {
  if (Filename.empty()) {
    MsgBox("can't write preferences because no filename has been set");
    return;
  }
  if (mDict.Count() == 0) {
    MsgBox("can't write preferences because none have been set");
    return;
  }
  std::string text = PropertyListText::Header;
  for (int i = 0; i < mDict.Count(); ++i) {
    text += PropertyListText::Entry(mDict.Key(i).StringValue(), mDict.ValueAt(i).StringValue());
    BackgroundTask();
  }
  text += PropertyListText::Trailer;
  if (!ReplaceWhole(Filename, text)) MsgBox("couldn't write preferences File");
}

Variant Preferences::Get(const std::string& key, const Variant& defaultValue) {
  if (!mDict.HasKey(key)) Put(key, defaultValue);
  return mDict.Value(key);
}

void Preferences::Put(const std::string& key, const Variant& value) { mDict.SetValue(key, value); }

void Preferences::Clear() { mDict.Clear(); }

void Preferences::WritePagePrefsFile(const std::string& data) {
  if (PagePrefsFilename.empty()) {
    MsgBox("can't write page preferences because no filename has been set");
    return;
  }
  if (!ReplaceWhole(PagePrefsFilename, data)) MsgBox("couldn't write page preferences File");
}

std::string Preferences::ReadPagePrefsFile() {
  if (PagePrefsFilename.empty()) {
    MsgBox(kNoFilenameToRead);
    return {};
  }
  std::string text;
  ReadWhole(PagePrefsFilename, text);
  return text;
}
