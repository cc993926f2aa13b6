#include "framework/core/AtomicFileNames.h"

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {
// New content waiting beside its target is called
// ".atomicfile-<boot>-<namespace>-<pid>-<start>-<n>": the boot's id and the
// PID namespace's number, then the process's id and start time (clock ticks
// since the boot), and a serial number. Only a name that carries this boot
// and namespace and a process that has ended is what a crashed process left:
// any other, a user's file or a live process's elsewhere (in a container, on
// another host sharing the folder), stays. A target name of the longest
// length allowed takes this name beside it, as both are names of their own.
const std::string kPrefix = ".atomicfile-";
unsigned gSerial = 0;

// The boot and the PID namespace, as they appear in the names; "" where
// /proc does not tell them.
const std::string& ThisSystem() {
  static const std::string system = [] {
    std::ifstream in("/proc/sys/kernel/random/boot_id");
    std::string boot;
    std::getline(in, boot);
    std::erase(boot, '-');
    struct stat pidNamespace {};
    if (boot.empty() || stat("/proc/self/ns/pid", &pidNamespace) != 0) return std::string();
    return boot + "-" + std::to_string(pidNamespace.st_ino);
  }();
  return system;
}

// When process pid started, in clock ticks since the boot (the 22nd field
// of its /proc stat line); "" when it cannot be read.
std::string StartTime(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  std::getline(in, line);
  const size_t nameEnd = line.rfind(')');  // the command name may hold anything
  if (nameEnd == std::string::npos) return {};
  std::istringstream fields(line.substr(nameEnd + 1));
  std::string field;
  for (int number = 3; number <= 22; ++number)
    if (!(fields >> field)) return {};
  return field;
}

}  // namespace

fs::path NextTemporary(const fs::path& folder) {
  static pid_t started = 0;  // the process that startTime is of: a forked one has its own
  static std::string startTime;
  if (started != getpid()) {
    started = getpid();
    startTime = StartTime(started);
  }
  return folder / (kPrefix + ThisSystem() + "-" + std::to_string(started) + "-" + startTime + "-" +
                   std::to_string(++gSerial));
}

namespace {
struct Maker {
  pid_t pid;
  std::string startTime;
};

// The process of this boot and namespace that made name; nullopt for any
// other name.
std::optional<Maker> Owner(const std::string& name) {
  const std::string ours = kPrefix + ThisSystem() + "-";
  if (ThisSystem().empty() || name.rfind(ours, 0) != 0) return std::nullopt;
  std::vector<std::string> fields;  // pid, start time, serial number
  std::istringstream rest(name.substr(ours.size()));
  for (std::string field; std::getline(rest, field, '-');) fields.push_back(field);
  const auto number = [](const std::string& field) {
    return !field.empty() && field.find_first_not_of("0123456789") == std::string::npos;
  };
  if (fields.size() != 3 || !std::all_of(fields.begin(), fields.end(), number) ||
      fields[0].size() > 9 || name.back() == '-')
    return std::nullopt;
  return Maker{static_cast<pid_t>(std::stol(fields[0])), fields[1]};
}

// Whether the process that made a name has ended: none has its id now, or
// the one that has started at another time.
bool Ended(const Maker& maker) {
  if (kill(maker.pid, 0) != 0 && errno == ESRCH) return true;
  const std::string now = StartTime(maker.pid);
  return !now.empty() && now != maker.startTime;
}
}  // namespace

void RemoveLeftovers(const fs::path& folder) {
  static std::set<fs::path> lookedThrough;
  if (!lookedThrough.insert(folder).second) return;
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const std::optional<Maker> maker = Owner(it->path().filename().string());
    if (maker && Ended(*maker)) unlink(it->path().c_str());
  }
}
