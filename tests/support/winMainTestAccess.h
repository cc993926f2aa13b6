// Lets tests reach the main window's protected operations and run state.
#pragma once

#include "main_window/winMain.h"

// Each member forwards to winMain. The reference getters let tests both read and overwrite the
// dates, the folder and the in-progress flag.
struct winMainTestAccess {
  static void LogEvent(class winMain& w, const std::string& s) { w.LogEvent(s); }
  static void EnableGUI(class winMain& w) { w.EnableGUI(); }
  static void DisableGUI(class winMain& w) { w.DisableGUI(); }
  static std::string GetMStr(class winMain& w, int32_t month) { return w.GetMStr(month); }
  static DatePtr& FirstDate(class winMain& w) { return w.FirstDate; }
  static DatePtr& LastDate(class winMain& w) { return w.LastDate; }
  static FolderItemPtr& folder(class winMain& w) { return w.folder; }
  static bool& InProgress(class winMain& w) { return w.InProgress; }
};
