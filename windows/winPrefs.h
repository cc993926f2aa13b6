// The Preferences window: the main window's six proxy settings, loaded when
// the window opens and copied back by Save. Modeless, one at a time.
#pragma once

#include <memory>

#include "framework/gui/CheckBox.h"
#include "framework/gui/EditField.h"
#include "framework/gui/PushButton.h"
#include "framework/gui/StaticText.h"
#include "framework/gui/Window.h"

class winPrefs : public Window {
 public:
  std::shared_ptr<StaticText> StaticText3;
  std::shared_ptr<EditField> txtProxy;
  std::shared_ptr<StaticText> StaticText4;
  std::shared_ptr<EditField> txtPort;
  std::shared_ptr<CheckBox> checkAuth;
  std::shared_ptr<StaticText> StaticText5;
  std::shared_ptr<EditField> txtUsername;
  std::shared_ptr<StaticText> StaticText6;
  std::shared_ptr<EditField> txtPassword;
  std::shared_ptr<PushButton> cmdSave;
  std::shared_ptr<PushButton> cmdCancel;
  std::shared_ptr<CheckBox> checkProxy;

  void checkAuth_Action();
  void cmdSave_Action();
  void cmdCancel_Action();
  void checkProxy_Action();
  // Enables the fields that the two check boxes switch on.
  void SetGUI();

 protected:
  void Layout() override;
  void CreateControls() override;
  void Event_Open() override;

 private:
  void CreateControls0();
};

// The open Preferences window, or a new one built and opened now.
std::shared_ptr<winPrefs> winPrefs();
