// The source list file: "sources.txt" in the application's folder, one
// source line (name TAB URL template [TAB Referer URL ...]) per text line,
// and between them any blank lines and notes that the user wrote.
#include <cstdint>

#include "framework/core/BackgroundTask.h"
#include "framework/core/Text.h"
#include "framework/core/TextInputStream.h"
#include "framework/core/TextOutputStream.h"
#include "framework/gui/MsgBox.h"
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

  // Lines without a TAB (blank lines, notes) stay out of the list; they are
  // kept apart with their places, for the next save.
  std::vector<std::string> kept;
  std::vector<SourceNote> notes;
  for (std::string& line : Split(text, EndOfLine)) {
    if (IsSourceLine(line))
      kept.push_back(std::move(line));
    else
      notes.push_back({kept.size(), std::move(line)});
    BackgroundTask();
  }
  sources = std::move(kept);
  sourceNotes = std::move(notes);
  FillSourceMenu();
}

void winMain::FillSourceMenu() {
  PopupMenu1->DeleteAllRows();
  for (const std::string& line : sources) {
    PopupMenu1->AddRow(NthField(line, "\t", 1));
    BackgroundTask();
  }
  PopupMenu1->SetListIndex(0);
}

bool winMain::SaveSources() {
  // The source lines with each note back in its place, joined by the
  // platform line end, with none after the last; an empty list and no notes
  // give an empty file.
  std::vector<std::string> lines;
  size_t note = 0;
  auto notesBefore = [&](size_t line) {  // the notes not yet written that stand before it
    for (; note < sourceNotes.size() && sourceNotes[note].after <= line; ++note)
      lines.push_back(sourceNotes[note].line);
  };
  for (size_t i = 0; i < sources.size(); ++i) {
    notesBefore(i);
    lines.push_back(sources[i]);
    BackgroundTask();
  }
  notesBefore(SIZE_MAX);

  // The new content replaces the file in one step when the stream closes;
  // a file that cannot be written keeps its earlier content whole.
  auto file = SourcesFile();
  auto stream = file ? file->CreateTextFile() : nullptr;
  if (stream) stream->Write(Join(lines, EndOfLine));
  if (!stream || !stream->Close()) {
    MsgBox("couldn't write sources File");
    return false;
  }
  return true;
}
