#include "framework/core/BackgroundTask.h"

namespace {
long gCalls = 0;
}

void BackgroundTask() { ++gCalls; }

long BackgroundTaskCallsForTesting() { return gCalls; }
void ResetBackgroundTaskCallsForTesting() { gCalls = 0; }
