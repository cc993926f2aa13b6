/*
 * One State, built on the first call and then shared by every caller.
 */
#include "framework/testing/SeamState.h"

namespace Seams {

State& Current() {
  static State state;
  return state;
}

}  // namespace Seams
