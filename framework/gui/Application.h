// The application object and the runtime around it: one object of a class
// derived from Application is registered at start; the event loop runs until
// the application quits.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "framework/gui/MenuBar.h"

class Application {
 public:
  virtual ~Application() = default;

  // True: the application quits when its last window closes.
  bool AutoQuit = false;

  MenuBarPtr MenuBar() const { return mMenuBar; }
  void SetMenuBar(MenuBarPtr bar) { mMenuBar = std::move(bar); }

  // Registers the application-level handler of the menu item itemName.
  void AddMenuHandler(const std::string& itemName, std::function<bool()> handler);
  // Runs the handler registered for itemName; true when it reported the
  // choice handled.
  bool HandleMenuItem(const std::string& itemName);

  // The application's version, which the application's class sets from its
  // build. StageCode: 0 development, 1 alpha, 2 beta, 3 final;
  // NonReleaseVersion: the build number.
  int32_t MajorVersion = 0;
  int32_t MinorVersion = 0;
  int32_t BugVersion = 0;
  int32_t StageCode = 0;
  int32_t NonReleaseVersion = 0;

  // The application's name, which the application's class sets: the title
  // the system shows for an alert and for a window without a title of its
  // own.
  std::string Name;

  // Raised once, when the object becomes the application object.
  virtual void Event_Open() {}

 private:
  MenuBarPtr mMenuBar;
  std::map<std::string, std::function<bool()>> mMenuHandlers;
};

// The application object's Name; before there is one, or while its Name is
// empty, the toolkit's name for the process (the executable's name).
std::string ApplicationName();

// Starts the toolkit and sets how the process meets a file-size limit (a
// write past it fails); the first thing the process does.
void RuntimeInit(int& argc, char** argv);
// Prepares the framework's own classes: the toolkit's application-wide
// behaviour (the framework decides when to quit).
void RuntimeInitExternalClasses();
// Prepares the framework's services: the toolkit loads its plug-ins on
// first use, so there is nothing to fill in ahead.
void InitPluginEntrypoints();
// Makes app the application object and raises its Open event.
void RuntimeRegisterAppObject(std::shared_ptr<Application> app);
std::shared_ptr<Application> GetAppObject();
// Runs the event loop until the application quits; returns its status.
int RuntimeRun();
// Closes every window, then ends the event loop.
void Quit();
// Releases the application object and shuts the toolkit down; the process's
// exit status: the loop's, or 1 when an exception went unhandled.
int RuntimeExit();
