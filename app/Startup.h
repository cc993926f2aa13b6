// The life of the process: start the runtime, run the start-up steps in
// order inside one exception handler, then release the module-level objects
// and shut the runtime down.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Startup {

struct Step {
  std::string name;
  std::function<void()> run;
};

// The seven start-up steps, the event loop last.
std::vector<Step> Steps();

void InitFileTypes();
void NewAppInstance();
void ApplicationAddMenuHandlers();
void MakeDefaultView();

// Runs the steps in order. An exception that escapes one is reported, and
// the steps after it do not run.
void Main(const std::vector<Step>& steps);
// Releases the module-level objects, in order.
void Finalize();
// The whole life of the application; returns the process exit status.
int Run(char* programName, const std::vector<Step>& steps);

}  // namespace Startup
