// An event that an object raises and its owner handles, such as a button's
// Action or an edit field's GotFocus. A window connects its handlers while it
// builds its controls. An exception that escapes a handler is reported as
// unhandled and does not reach the code that raised the event.
//
// Handlers of an Event return nothing. Handlers of a HandledEvent, such as a
// list's CellKeyDown, report whether they handled it: Raise returns true when
// one did, and the object that raised it then skips its own handling. Every
// handler runs; one that throws counts as "not handled".
#pragma once

#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/core/UnhandledException.h"

template <class Result, class... Args>
class BasicEvent {
  static_assert(std::is_void_v<Result> || std::is_same_v<Result, bool>,
                "an event's handlers return nothing or whether they handled it");

 public:
  using Handler = std::function<Result(Args...)>;

  void Connect(Handler handler) { mHandlers.push_back(std::move(handler)); }

  Result Raise(Args... args) const {
    // A copy, so a handler may release the object that raised the event.
    auto handlers = mHandlers;
    bool handled = false;
    for (auto& handler : handlers) {
      try {
        if constexpr (std::is_void_v<Result>)
          handler(args...);
        else
          handled = handler(args...) || handled;
      } catch (...) {
        ReportUnhandledException(std::current_exception());
      }
    }
    if constexpr (!std::is_void_v<Result>) return handled;
  }

 private:
  std::vector<Handler> mHandlers;
};

template <class... Args>
using Event = BasicEvent<void, Args...>;
template <class... Args>
using HandledEvent = BasicEvent<bool, Args...>;
