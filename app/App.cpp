/*
 * Defines the application object: the constructor stamps it with the build's name and version,
 * opening turns on AutoQuit, and the About and Help menu actions show their windows and return
 * false.
 */
#include "app/App.h"

#include "build_settings.h"
#include "windows/AboutWindow.h"
#include "windows/winHelp.h"

// Yields null when the registered object is not an App.
std::shared_ptr<class App> App() { return std::dynamic_pointer_cast<class App>(GetAppObject()); }

App::App() {
  Name = BuildSettings::ApplicationName;
  MajorVersion = BuildSettings::MajorVersion;
  MinorVersion = BuildSettings::MinorVersion;
  BugVersion = BuildSettings::BugVersion;
  StageCode = BuildSettings::StageCode;
  NonReleaseVersion = BuildSettings::NonReleaseVersion;
}

void App::Event_Open() { AutoQuit = true; }

bool App::AppleAbout_Action() {
  AboutWindow()->Show(true);
  return false;
}

bool App::HelpHelp_Action() {
  winHelp()->Show();
  return false;
}
