// The help window: one read-only styled field that fills the window and
// shows the help text, its markup rendered once when the field opens.
#pragma once

#include <memory>

#include "framework/gui/EditField.h"
#include "framework/gui/Window.h"

class winHelp : public Window {
 public:
  std::shared_ptr<EditField> EditField1;

  void EditField1_Open();

 protected:
  void Layout() override;
  void CreateControls() override;
  void AddMenuHandlers() override;

 private:
  void CreateControls0();
};

// The open help window, or a new one built and opened now.
std::shared_ptr<winHelp> winHelp();
