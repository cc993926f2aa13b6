// The download run: one file per day from the first date to the last, each
// fetched by HTTPSocket1, judged, logged, and followed by the next day's
// request from the completion handler.
#include <algorithm>

#include "framework/core/Base64.h"
#include "framework/core/Text.h"
#include "framework/core/TextInputStream.h"
#include "framework/gui/MsgBox.h"
#include "framework/gui/SelectFolderDialog.h"
#include "main_window/ErrorUtilities.h"
#include "main_window/URLTemplate.h"
#include "main_window/winMain.h"

namespace {
// Judging a file reads its first line in pieces, and at most this much of
// it, so a large file without line ends costs no more than a small one.
constexpr size_t kFirstLinePiece = 4 * 1024;
constexpr size_t kFirstLineLimit = 64 * 1024;

// The file's first line (up to CR or LF), or its first kFirstLineLimit
// bytes; "" when it cannot be read.
std::string FirstLine(const FolderItem& file) {
  auto stream = file.OpenAsTextFile();
  if (!stream) return {};
  std::string line;
  size_t end = std::string::npos;
  while (end == std::string::npos && line.size() < kFirstLineLimit) {
    const std::string piece = stream->Read(kFirstLinePiece);
    if (piece.empty()) break;
    const size_t lineEnd = piece.find_first_of("\r\n");
    if (lineEnd != std::string::npos) end = line.size() + lineEnd;
    line += piece;
  }
  stream->Close();
  return line.substr(0, std::min(end, kFirstLineLimit));
}

void SetMidnight(Date& date) {
  date.SetHour(0);
  date.SetMinute(0);
  date.SetSecond(0);
}
}  // namespace

void winMain::PushButton1_Action() {
  if (InProgress)
    done();
  else
    start();
}

void winMain::start() {
  if (sources.empty()) {
    MsgBox("No source selected");
    return;
  }
  InProgress = true;
  DisableGUI();
  EditField7->SetText("");
  const std::string first = EditField1->Text() + "/" + EditField2->Text() + "/" + EditField3->Text();
  const std::string last = EditField4->Text() + "/" + EditField5->Text() + "/" + EditField6->Text();
  if (!ParseDate(first, FirstDate)) {
    MsgBox("Invalid Frist Date");
    done();
    return;
  }
  if (!ParseDate(last, LastDate)) {
    MsgBox("Invalid Last Date");
    done();
    return;
  }
  SetMidnight(*FirstDate);
  SetMidnight(*LastDate);

  SelectFolderDialog dialog;
  dialog.ActionButtonCaption = "Select";
  if (folder) dialog.InitialDirectory = folder;
  folder = dialog.ShowModal();
  if (folder)
    GetFile();
  else
    done();
}

void winMain::GetFile() {
  // The list may have been replaced during the run while the menu kept its row.
  const int row = PopupMenu1->ListIndex();
  if (row < 0 || row >= static_cast<int>(sources.size())) {
    MsgBox("No source selected");
    done();
    return;
  }
  const std::string line = sources[static_cast<size_t>(row)];
  const std::string urlTemplate = NthField(line, "\t", 2);
  const std::string referer = NthField(line, "\t", 3);
  const std::string url = ExpandURLTemplate(urlTemplate, *FirstDate);
  const std::string name = FileNameFromURL(url);
  if (name.empty()) {
    MsgBox("Error extracting file name from URL");
    done();
    return;
  }
  LogEvent(name + " ... ");

  if (Proxy) {
    HTTPSocket1->HTTPProxyAddress = Proxy_IP;
    HTTPSocket1->HTTPProxyPort = Proxy_Port;
  } else {
    HTTPSocket1->HTTPProxyAddress = "";
    HTTPSocket1->HTTPProxyPort = 0;
  }
  if (Proxy && ProxyAuth)
    HTTPSocket1->SetRequestHeader(
        "Proxy-Authorization", "Basic " + EncodeBase64(ProxyUsername + ":" + ProxyPassword, 0));
  else
    HTTPSocket1->SetRequestHeader("Proxy-Authorization", "");
  // An empty Referer removes the header.
  HTTPSocket1->SetRequestHeader("Referer", referer);

  HTTPSocket1->Get(url, folder->Child(name));
}

void winMain::HTTPSocket1_DownloadComplete(const std::string&, int32_t httpStatus,
                                           const InternetHeadersPtr&, const FolderItemPtr& file) {
  if (httpStatus == 200) {
    if (file) {
      // A server's error page delivered as 200 names the missing file in its first line.
      if (InStr(FirstLine(*file), file->Name()) > 0) {
        LogEvent("File not found" + EndOfLine);
        file->Delete();
      } else {
        LogEvent("OK" + EndOfLine);
      }
    } else {
      LogEvent("File is NIL" + EndOfLine);
    }
  } else {
    LogEvent(Str(httpStatus) + ":" + ErrorUtilities::GetHTTPStatus(httpStatus) + EndOfLine);
    if (file) file->Delete();
  }

  if (!InProgress) return;
  if (*FirstDate < *LastDate) {
    FirstDate->SetDay(FirstDate->Day() + 1);
    GetFile();
  } else {
    done();
  }
}

void winMain::HTTPSocket1_Error(int32_t code) {
  LogEvent("Error " + Str(code) + EndOfLine);
  done();
}

void winMain::done() {
  HTTPSocket1->Disconnect();
  EnableGUI();
  InProgress = false;
}
