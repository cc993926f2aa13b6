/*
 * Counts each call in the current seam state and does nothing else.
 */
#include "framework/core/BackgroundTask.h"

#include "framework/testing/SeamState.h"

void BackgroundTask() { ++Seams::Current().backgroundTaskCalls; }
