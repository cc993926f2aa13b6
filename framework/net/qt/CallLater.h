// Runs a call once control is back in the event loop.
#pragma once

#include <functional>

void CallLater(std::function<void()> call);
