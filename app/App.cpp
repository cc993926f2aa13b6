#include "app/App.h"

std::shared_ptr<class App> App() { return std::dynamic_pointer_cast<class App>(GetAppObject()); }

void App::Event_Open() { AutoQuit = true; }

bool App::AppleAbout_Action() {
  // The About box is shown here once it exists.
  return false;
}

bool App::HelpHelp_Action() {
  // The help window is shown here once it exists.
  return false;
}
