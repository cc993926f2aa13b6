// An event whose handlers report whether they handled it, such as a list's
// CellKeyDown: the object that raises it skips its own handling when a
// handler returns true. Like Event, an exception that escapes a handler is
// reported as unhandled and counts as "not handled".
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "framework/core/UnhandledException.h"

template <class... Args>
class HandledEvent {
 public:
  using Handler = std::function<bool(Args...)>;

  void Connect(Handler handler) { mHandlers.push_back(std::move(handler)); }

  // True when a handler returned true; every handler runs.
  bool Raise(Args... args) const {
    auto handlers = mHandlers;  // a handler may release the raising object
    bool handled = false;
    for (auto& handler : handlers) {
      try {
        handled = handler(args...) || handled;
      } catch (...) {
        ReportUnhandledException(std::current_exception());
      }
    }
    return handled;
  }

 private:
  std::vector<Handler> mHandlers;
};
