// The source list file: "sources.txt" in the application's folder, one
// source line (name TAB URL template [TAB Referer URL ...]) per text line.
#include <algorithm>

#include "framework/core/BackgroundTask.h"
#include "framework/core/Text.h"
#include "framework/core/TextInputStream.h"
#include "framework/core/TextOutputStream.h"
#include "main_window/winMain.h"

namespace {

const char* const kSourcesFileName = "sources.txt";

// "sources.txt" in the application's folder, whether it exists or not; Nil
// when the folder cannot be determined.
FolderItemPtr SourcesFile() {
  auto folder = GetFolderItem("", 0);
  return folder ? folder->Child(kSourcesFileName) : nullptr;
}

bool IsSourceLine(const std::string& line) { return line.find('\t') != std::string::npos; }

}  // namespace

void winMain::LoadSources() {
  // A missing or unreadable file leaves the list and the menu as they are.
  auto file = SourcesFile();
  if (!file || !file->Exists()) return;
  auto stream = file->OpenAsTextFile();
  if (!stream) return;
  std::string text = ReplaceLineEndings(stream->ReadAll(), EndOfLine);
  stream->Close();

  // Lines without a TAB (blank lines, notes) are dropped, walking from the
  // last line up; the kept lines are collected in reverse and turned round
  // once, so the walk stays linear however many lines are dropped.
  std::vector<std::string> lines = Split(text, EndOfLine);
  std::vector<std::string> kept;
  for (size_t i = lines.size(); i-- > 0;) {
    if (IsSourceLine(lines[i])) kept.push_back(std::move(lines[i]));
    BackgroundTask();
  }
  std::reverse(kept.begin(), kept.end());
  sources = std::move(kept);

  PopupMenu1->DeleteAllRows();
  for (const std::string& line : sources) {
    PopupMenu1->AddRow(NthField(line, "\t", 1));
    BackgroundTask();
  }
  PopupMenu1->SetListIndex(0);
}

void winMain::SaveSources() {
  // Lines joined by the platform line end, with none after the last; an
  // empty list gives an empty file.
  std::string text;
  for (size_t i = 0; i < sources.size(); ++i) {
    text += sources[i];
    if (i + 1 < sources.size()) text += EndOfLine;
    BackgroundTask();
  }

  // The new content replaces the file in one step when the stream closes;
  // a file that cannot be written keeps its earlier content whole.
  auto file = SourcesFile();
  if (!file) return;
  auto stream = file->CreateTextFile();
  if (!stream) return;
  stream->Write(text);
  stream->Close();
}
