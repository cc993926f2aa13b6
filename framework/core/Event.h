// An event that an object raises and its owner handles, such as a button's
// Action or an edit field's GotFocus. A window connects its handlers while it
// builds its controls. An exception that escapes a handler is reported as
// unhandled and does not reach the code that raised the event.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "framework/core/UnhandledException.h"

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  void Connect(Handler handler) { mHandlers.push_back(std::move(handler)); }

  void Raise(Args... args) const {
    // A copy, so a handler may release the object that raised the event.
    auto handlers = mHandlers;
    for (auto& handler : handlers) {
      try {
        handler(args...);
      } catch (...) {
        ReportUnhandledException(std::current_exception());
      }
    }
  }

 private:
  std::vector<Handler> mHandlers;
};
