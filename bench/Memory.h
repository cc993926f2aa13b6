// The benchmark's view of memory: warming it before a large run is timed,
// and how much a stretch of work adds to this process's peak.
#pragma once

#include <cstdint>

// Touches bytes of fresh memory in a child process that then exits, so that
// the first touch of that much memory after a while, slow on some machines
// whoever does it, is not paid by a timed run; this process's peak is
// left as it was.
void WarmMemory(uint64_t bytes);

// From its start, how far this process's resident memory rose above where it
// stood then (the kernel's peak, reset at the start).
class PeakGrowth {
 public:
  PeakGrowth();
  double MiB() const;

 private:
  double mStartMiB = 0;
};
