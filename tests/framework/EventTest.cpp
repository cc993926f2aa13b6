/*
 * Tests events that pass one call on to every connected handler. A HandledEvent's Raise returns
 * true when any handler returns true, but every handler still runs. A throwing handler counts as
 * not handled, and its exception is counted in the fixture's exceptionReports. A plain Event keeps
 * calling the remaining handlers even after one of them destroys the event object.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/core/Event.h"
#include "tests/support/GuiTest.h"

using EventTest = GuiTest;

TEST_F(EventTest, EveryHandlerRunsAndOneThatHandlesIsEnough) {
  struct Case {
    const char* what;
    std::vector<int> results;  // per handler: 1 handled, 0 not, -1 throws
    bool handled;
  };
  const Case cases[] = {
      {"no handler", {}, false},
      {"none handles", {0, 0}, false},
      {"the first handles, the second still runs", {1, 0}, true},
      {"the last handles", {0, 1}, true},
      {"a handler that throws counts as not handled", {-1, 0}, false},
      {"one that throws does not stop one that handles", {-1, 1}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HandledEvent<const std::string&> event;
    std::vector<std::string> ran;
    for (size_t i = 0; i < c.results.size(); ++i) {
      // Captures i and its result by value and ran by reference, so each call appends one entry
      // such as "k0" or "k1".
      event.Connect([&ran, i, result = c.results[i]](const std::string& key) {
        ran.push_back(key + std::to_string(i));
        if (result < 0) throw std::runtime_error("boom");
        return result == 1;
      });
    }
    // Reset for each case so the count covers only this case's throwing handlers, e.g. {-1, 1}
    // expects one report.
    exceptionReports = 0;
    EXPECT_EQ(event.Raise("k"), c.handled);
    EXPECT_EQ(ran.size(), c.results.size());
    // The count of -1 entries is the number of handlers expected to throw.
    EXPECT_EQ(exceptionReports, std::count(c.results.begin(), c.results.end(), -1));
  }
}

TEST_F(EventTest, AHandlerMayReleaseTheObjectThatRaisedIt) {
  auto event = std::make_unique<Event<int>>();
  int seen = 0;
  event->Connect([&](int value) {
    // Destroys the event while it is raising; the second handler must still run, so seen ends at 2
    // + 2 = 4.
    event.reset();
    seen += value;
  });
  event->Connect([&](int value) { seen += value; });
  event->Raise(2);
  EXPECT_EQ(seen, 4);
}
