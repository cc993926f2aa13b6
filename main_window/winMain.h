// The main window: the source menu, the first and last date, Start/Cancel
// and the status log. It owns the source list, the proxy settings and the
// state of a download run. Its parts live in these files:
//   main_window/winMain.cpp             layout, controls, event and menu handlers
//   main_window/winMainDownloadRun.cpp  the download run (Start to done)
//   main_window/winMainSources.cpp      the source list and "sources.txt"
//   main_window/SourceNotes.cpp         the file's other lines, kept in place
//   settings/winMainSettings.cpp        its settings (ReadPrefs, WritePrefs)
//   main_window/winMainGetMStr.cpp      the month names
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/Date.h"
#include "framework/core/FolderItem.h"
#include "framework/gui/EditField.h"
#include "framework/gui/GroupBox.h"
#include "framework/gui/PopupMenu.h"
#include "framework/gui/PushButton.h"
#include "framework/gui/StaticText.h"
#include "framework/gui/Window.h"
#include "framework/net/HTTPSocket.h"
#include "main_window/SourceNotes.h"

class winMain : public Window {
 public:
  std::vector<std::string> sources;  // one whole source line per row of PopupMenu1
  std::vector<SourceNote> sourceNotes;  // the other lines of "sources.txt", in file order
  bool Proxy = false;
  bool ProxyAuth = false;
  std::string Proxy_IP;
  int32_t Proxy_Port = 0;
  std::string ProxyUsername;
  std::string ProxyPassword;

  std::shared_ptr<GroupBox> GroupBox1;
  std::shared_ptr<StaticText> StaticText1;
  std::shared_ptr<EditField> EditField1;
  std::shared_ptr<EditField> EditField2;
  std::shared_ptr<EditField> EditField3;
  std::shared_ptr<StaticText> StaticText2;
  std::shared_ptr<EditField> EditField4;
  std::shared_ptr<EditField> EditField5;
  std::shared_ptr<EditField> EditField6;
  std::shared_ptr<PushButton> PushButton1;
  std::shared_ptr<HTTPSocket> HTTPSocket1;  // the download run's client
  std::shared_ptr<StaticText> StaticText3;
  std::shared_ptr<PopupMenu> PopupMenu1;
  std::shared_ptr<GroupBox> GroupBox2;
  std::shared_ptr<EditField> EditField7;

  void EditField1_LostFocus();
  void EditField1_GotFocus();
  void EditField2_LostFocus();
  void EditField2_GotFocus();
  void EditField3_LostFocus();
  void EditField3_GotFocus();
  void EditField4_LostFocus();
  void EditField4_GotFocus();
  void EditField5_LostFocus();
  void EditField5_GotFocus();
  void EditField6_LostFocus();
  void EditField6_GotFocus();
  void PushButton1_Action();
  void HTTPSocket1_Error(int32_t code);
  void HTTPSocket1_DownloadComplete(const std::string& url, int32_t httpStatus,
                                    const InternetHeadersPtr& headers, const FolderItemPtr& file);
  void EditField7_LostFocus();
  void EditField7_GotFocus();
  bool FilePreferences_Action();
  bool FileSources_Action();
  void WritePrefs();
  void ReadPrefs();
  void LoadSources();
  // Writes the source lines and the notes to "sources.txt"; when the file
  // cannot be written, says so and returns false, the file left as it was.
  bool SaveSources();
  // Fills PopupMenu1 with the sources' names and selects the first.
  void FillSourceMenu();

 protected:
  void Layout() override;
  void CreateControls() override;
  void AddMenuHandlers() override;
  void Event_Open() override;
  void Event_Close() override;

  void done();
  void LogEvent(const std::string& s);
  void GetFile();
  void start();
  void EnableGUI();
  void DisableGUI();
  std::string GetMStr(int32_t month);

  DatePtr FirstDate;
  DatePtr LastDate;
  FolderItemPtr folder;
  bool InProgress = false;

 private:
  friend struct winMainTestAccess;
  void CreateControls0();
  void ShowRunState(const std::string& caption, bool inputEnabled);
};

// The open main window, or a new one built and opened now.
//
// Every window's accessor has its class's name, and from here on the
// function hides the class: `winMain` alone means this function, so code
// names the type with `class winMain` (`std::shared_ptr<class winMain>`,
// `void Fill(class winMain& w)`). The other windows' accessors work the same.
std::shared_ptr<winMain> winMain();
