#include "bench/Memory.h"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <string>

namespace {
// A "Vm...:  <n> kB" line of /proc/self/status, in MiB.
double StatusMiB(const std::string& field) {
  std::ifstream status("/proc/self/status");
  std::string name;
  double kib = 0;
  while (status >> name) {
    if (name == field + ":" && status >> kib) return kib / 1024;
    status.ignore(1 << 10, '\n');
  }
  return 0;
}
}  // namespace

void WarmMemory(uint64_t bytes) {
  const pid_t child = fork();
  if (child == 0) {
    // Only calls that are safe in the child of a threaded process.
    void* memory = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (memory != MAP_FAILED) memset(memory, 1, bytes);
    _exit(0);
  }
  if (child > 0) waitpid(child, nullptr, 0);
}

PeakGrowth::PeakGrowth() {
  std::ofstream("/proc/self/clear_refs") << "5";  // resets the peak to what is resident now
  mStartMiB = StatusMiB("VmRSS");
}

double PeakGrowth::MiB() const { return StatusMiB("VmHWM") - mStartMiB; }
