// Fixture for tests that build real windows: it records alerts (each runs a
// nested event loop for a moment, as a real modal alert does), unhandled
// exceptions and web pages to open instead of showing them, points the application and
// preferences folders at a temporary folder, and leaves no window, global
// or seam behind.
#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "framework/testing/Seams.h"

class Window;
class RectControl;

class GuiTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Gives the control the keyboard focus as a user would, its window active.
  static void Focus(RectControl& control);
  // Chooses the window's menu item of that Name through its toolkit action.
  static void ChooseMenu(Window& window, const std::string& itemName);
  // Lets the event loop run until condition holds (bounded wait).
  static bool WaitFor(const std::function<bool()>& condition);
  // Runs the event loop inside the call for kModalMs, as a modal window does
  // until it is dismissed.
  static void RunModalLoop();
  static constexpr int kModalMs = 20;
  // Keeps a seam set until the test ends; TearDown puts every seam back.
  void KeepForTheTest(Seams::Override seam) { mSeams.push_back(std::move(seam)); }

  // The test's temporary folder: the application and preferences folder.
  std::filesystem::path Folder() const { return folder.path().toStdString(); }

  std::vector<std::string> alerts;
  std::vector<std::string> shownURLs;
  int exceptionReports = 0;
  QTemporaryDir folder;

 private:
  std::vector<Seams::Override> mSeams;
};
