// A fixture whose preferences folder is a fresh temporary folder and whose
// alerts are collected instead of shown.
#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "framework/core/FolderItem.h"
#include "framework/gui/MsgBox.h"

class SettingsFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Set before each test body, so preferences code under test reads and writes only in the
    // temporary folder.
    SetPreferencesFolderForTesting(Folder());
    // Alerts are recorded instead of shown, so a test can assert that none appeared.
    SetMsgBoxResponderForTesting([this](const std::string& text) { alerts.push_back(text); });
  }
  void TearDown() override {
    // Both hooks are cleared because the folder is removed with the fixture and the responder
    // captures this fixture's alerts vector.
    SetPreferencesFolderForTesting({});
    SetMsgBoxResponderForTesting({});
  }

  std::filesystem::path Folder() const { return mFolder.path().toStdString(); }
  std::string ReadFile(const std::string& name) const {
    // Binary mode keeps the bytes exactly as written, line ends included.
    std::ifstream in(Folder() / name, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
  }
  void WriteFile(const std::string& name, const std::string& bytes) const {
    std::ofstream(Folder() / name, std::ios::binary) << bytes;
  }

  std::vector<std::string> alerts;

 private:
  // A new folder for each fixture, deleted with it, so no test sees another's files.
  QTemporaryDir mFolder;
};
