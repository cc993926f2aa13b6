/*
 * Forks to run a test body in a child. The child writes the body's string into a pipe and leaves
 * with _exit, while the parent reads to end of file, then waits and records any signal that ended
 * the child. The other two functions drop privileges in whichever process calls them, usually
 * inside such a body.
 */
#include "tests/support/ChildProcess.h"

#include <grp.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

ChildOutcome RunInChild(const std::function<std::string()>& body) {
  int channel[2];
  if (pipe(channel) != 0) return {"no pipe", 0};
  const pid_t child = fork();
  if (child == 0) {
    close(channel[0]);
    const std::string report = body();
    // Partial writes are resumed; a failing write stops it, leaving the report cut short.
    for (size_t done = 0; done < report.size();) {
      const ssize_t written = write(channel[1], report.data() + done, report.size() - done);
      if (written <= 0) break;
      done += static_cast<size_t>(written);
    }
    // _exit skips atexit handlers and static destructors of the state copied from the parent.
    _exit(0);
  }
  // With its own write end closed, the parent's read returns 0 once the child's end closes.
  close(channel[1]);
  ChildOutcome outcome;
  char buffer[4096];
  for (ssize_t got; (got = read(channel[0], buffer, sizeof buffer)) != 0;) {
    // A read interrupted by a signal is retried; any other error stops reading.
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) break;
    outcome.report.append(buffer, static_cast<size_t>(got));
  }
  close(channel[0]);
  int status = 0;
  // A failed fork is found only here, after the read has ended at once for lack of a writer.
  if (child < 0 || waitpid(child, &status, 0) != child) return {"no child", 0};
  if (WIFSIGNALED(status)) outcome.signal = WTERMSIG(status);
  return outcome;
}

bool BecomeSpareUser() {
  // Groups first: once setuid succeeds, the process can no longer change its groups.
  return setgroups(0, nullptr) == 0 && setgid(kSpareId) == 0 && setuid(kSpareId) == 0;
}

bool GiveUpPowerOverOthersFiles() {
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
  // The current sets are read first, so only the two capabilities below are cleared; clearing them
  // from permitted as well keeps them from being raised again.
  if (syscall(SYS_capget, &header, data) != 0) return false;
  for (const int power : {CAP_FOWNER, CAP_DAC_OVERRIDE}) {
    data[CAP_TO_INDEX(power)].effective &= ~CAP_TO_MASK(power);
    data[CAP_TO_INDEX(power)].permitted &= ~CAP_TO_MASK(power);
  }
  return syscall(SYS_capset, &header, data) == 0;
}
