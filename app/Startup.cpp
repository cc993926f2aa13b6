/*
 * Drives the application's life: Run starts the runtime with only the program name, runs the named
 * steps in order under one catch-all handler, drops the module-level references, and returns the
 * runtime's exit status. The order of Steps matters: NewAppInstance registers the App object
 * before ApplicationAddMenuHandlers looks it up through App(), and RuntimeRun comes last.
 */
#include "app/Startup.h"

#include "app/App.h"
#include "app/FileTypes.h"
#include "app/MenuBar1.h"
#include "framework/core/UnhandledException.h"
#include "framework/gui/Window.h"
#include "main_window/winMain.h"
#include "windows/AboutPictures.h"
#include "windows/MiscUtilities.h"

namespace Startup {

std::vector<Step> Steps() {
  return {
      {"RuntimeInitExternalClasses", RuntimeInitExternalClasses},
      {"InitPluginEntrypoints", InitPluginEntrypoints},
      {"InitFileTypes", InitFileTypes},
      {"NewAppInstance", NewAppInstance},
      {"ApplicationAddMenuHandlers", ApplicationAddMenuHandlers},
      {"MakeDefaultView", MakeDefaultView},
      {"RuntimeRun", [] { RuntimeRun(); }},
  };
}

void InitFileTypes() { FileTypes::Initialize(); }

void NewAppInstance() {
  auto app = std::make_shared<class App>();
  app->SetMenuBar(MenuBar1());
  RuntimeRegisterAppObject(app);
}

namespace {
// A handler that calls the application object's method through its virtual
// operations, so an override in a subclass runs.
std::function<bool()> Bound(bool (App::*method)()) {
  // A weak reference lets the handler outlive the object: once it is gone the handler returns
  // false instead of calling the method.
  std::weak_ptr<class App> app = App();
  return [app, method] {
    auto self = app.lock();
    return self && ((*self).*method)();
  };
}
}  // namespace

void ApplicationAddMenuHandlers() {
  App()->AddMenuHandler("AppleAbout", Bound(&App::AppleAbout_Action));
  App()->AddMenuHandler("HelpHelp", Bound(&App::HelpHelp_Action));
}

void MakeDefaultView() { winMain(); }

void Main(const std::vector<Step>& steps) {
  try {
    for (const Step& step : steps) step.run();
  } catch (...) {
    ReportUnhandledException(std::current_exception());
  }
}

void Finalize() {
  // Drops these shared references so the objects they hold can go before RuntimeExit shuts the
  // runtime down.
  AboutPictures::mAboutIcon = nullptr;
  AboutPictures::mAboutMask = nullptr;
  AboutPictures::mMwTrelvoHzMdMask = nullptr;
  AboutPictures::mMwTrelvoHzMd = nullptr;
  ReleaseWindowsForExit();
  FileTypes::pText = nullptr;
  MenuBar1::implicitInstance = nullptr;
  MiscUtilities::CurrentEditField = nullptr;
  MiscUtilities::CurrentListBox = nullptr;
}

int Run(char* programName, const std::vector<Step>& steps) {
  // The program takes no arguments: the toolkit sees only the program's name.
  int argc = 1;
  char* argv[] = {programName, nullptr};
  RuntimeInit(argc, argv);
  Main(steps);
  Finalize();
  return RuntimeExit();
}

}  // namespace Startup
