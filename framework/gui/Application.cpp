/*
 * Holds the runtime's process-wide state: the toolkit, the registered application object, and the
 * quit flags. The expected order is RuntimeInit, RuntimeRegisterAppObject, RuntimeRun, then
 * RuntimeExit. RuntimeInit records the unhandled-exception count, so RuntimeExit can tell whether
 * any were reported during the run.
 */
#include "framework/gui/Application.h"

#include <QApplication>
#include <csignal>

#include "framework/core/UnhandledException.h"
#include "framework/gui/Window.h"
#include "framework/gui/qt/QtText.h"

namespace {
std::unique_ptr<QApplication> gToolkit;  // only when RuntimeInit made it
std::shared_ptr<Application> gApp;
// Set by Quit so that a RuntimeRun after a quit, even one raised during Event_Open, does not enter
// the loop; RuntimeRun clears it.
bool gQuitRequested = false;
bool gQuitting = false;
int gLoopStatus = 0;
long gReportsAtStart = 0;
}  // namespace

void Application::AddMenuHandler(const std::string& itemName, std::function<bool()> handler) {
  mMenuHandlers[itemName] = std::move(handler);
}

bool Application::HandleMenuItem(const std::string& itemName) {
  auto found = mMenuHandlers.find(itemName);
  // An unregistered name, or a handler that returns false, gives false.
  return found != mMenuHandlers.end() && found->second();
}

std::string ApplicationName() {
  if (gApp && !gApp->Name.empty()) return gApp->Name;
  return FromQString(QCoreApplication::applicationName());
}

void RuntimeInit(int& argc, char** argv) {
  // A write past the file-size limit (RLIMIT_FSIZE) fails with EFBIG, as a
  // full disk fails one, instead of ending the program.
  std::signal(SIGXFSZ, SIG_IGN);
  // An existing QApplication is reused but not owned, so RuntimeExit's reset leaves it alone.
  if (!QApplication::instance()) gToolkit = std::make_unique<QApplication>(argc, argv);
  gReportsAtStart = UnhandledExceptionReports();
  gLoopStatus = 0;
}

void RuntimeInitExternalClasses() { QApplication::setQuitOnLastWindowClosed(false); }

void InitPluginEntrypoints() {}

void RuntimeRegisterAppObject(std::shared_ptr<Application> app) {
  gApp = std::move(app);
  if (gApp) gApp->Event_Open();
}

std::shared_ptr<Application> GetAppObject() { return gApp; }

int RuntimeRun() {
  if (!gQuitRequested) gLoopStatus = QApplication::exec();
  gQuitRequested = false;
  return gLoopStatus;
}

void Quit() {
  // gQuitting stops re-entry: a window's Close that calls Quit again returns at once.
  if (gQuitting) return;
  gQuitting = true;
  auto windows = OpenWindows();
  for (auto it = windows.rbegin(); it != windows.rend(); ++it) (*it)->Close();
  gQuitting = false;
  gQuitRequested = true;
  QApplication::exit(0);
}

int RuntimeExit() {
  gApp = nullptr;
  gToolkit.reset();
  bool failed = UnhandledExceptionReports() > gReportsAtStart;
  // A nonzero loop status wins; with loop status 0 and one exception reported since RuntimeInit,
  // the result is 1.
  return gLoopStatus != 0 ? gLoopStatus : (failed ? 1 : 0);
}
