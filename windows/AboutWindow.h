// The About box: the application's icon, name and version, the credits in a
// styled field (the tall layout) or without them (the compact layout), a
// copyright notice and a badge that opens the program's web page.
#pragma once

#include <memory>
#include <string>

#include "framework/gui/Canvas.h"
#include "framework/gui/EditField.h"
#include "framework/gui/StaticText.h"
#include "framework/gui/Window.h"

class Graphics;

class AboutWindow : public Window {
 public:
  std::shared_ptr<Canvas> AppIconCanvas;
  std::shared_ptr<StaticText> StatAppName;
  std::shared_ptr<StaticText> StatAppVersion;
  std::shared_ptr<EditField> EditAppCredits;
  std::shared_ptr<StaticText> StatAppCopyright;
  std::shared_ptr<Canvas> TrelvoIconCanvas;

  void AppIconCanvas_Paint(Graphics& g);
  void StatAppName_Open();
  void StatAppVersion_Open();
  void EditAppCredits_LostFocus();
  void EditAppCredits_GotFocus();
  void EditAppCredits_Open();
  void StatAppCopyright_Open();
  bool TrelvoIconCanvas_MouseDown(int x, int y);
  void TrelvoIconCanvas_Paint(Graphics& g);
  bool FileCloseWindow_Action();
  bool EditSelectAll_Action();

  // Sets the box up, with the credits or without, and shows it.
  void Show(bool useCredits);

 protected:
  void Layout() override;
  void CreateControls() override;
  void AddMenuHandlers() override;

  void SetCreditsFieldText(const std::string& text, bool isHTML);
  void SetupWindow();
  // The version text without the word "Version ".
  std::string VersionString();

  bool UseCredits = false;

 private:
  friend struct AboutWindowTestAccess;
  void CreateControls0();
};

// The open About box, or a new one built and opened now.
std::shared_ptr<AboutWindow> AboutWindow();
