// The application class: one object, registered at start-up, whose menu bar
// is MenuBar1 and which answers the About and Help items.
#pragma once

#include <memory>

#include "framework/gui/Application.h"

class App : public Application {
 public:
  // Takes the version this build was made as.
  App();
  void Event_Open() override;
  virtual bool AppleAbout_Action();
  virtual bool HelpHelp_Action();
};

// The registered application object.
std::shared_ptr<App> App();
