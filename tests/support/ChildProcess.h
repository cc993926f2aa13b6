// Runs part of a test in a forked child, where it may die of a signal or
// give up its privileges without taking the test process along.
#pragma once

#include <functional>
#include <string>

struct ChildOutcome {
  std::string report;  // what the body returned
  int signal = 0;      // the signal that ended the child; 0 when it did not die of one
};

// Runs body in a forked child and waits for it to end. The child shares the
// parent's objects as they were at the fork (a server the test started
// answers on the child's event loop while the parent waits).
ChildOutcome RunInChild(const std::function<std::string()>& body);

// Makes the calling process the spare user and group 65534 ("nobody"),
// without supplementary groups or capabilities; false when it cannot.
bool BecomeSpareUser();
constexpr unsigned kSpareId = 65534;

// Takes from the calling process the power to act on files of any owner
// (CAP_FOWNER) and to pass any permission check (CAP_DAC_OVERRIDE): root
// then meets other users' files as a user does. False when it cannot.
bool GiveUpPowerOverOthersFiles();
