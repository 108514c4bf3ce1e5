// The one loop behind every "Retry or Cancel" offered for a step that failed.
#pragma once

#include <exception>

namespace korva {

// Runs `step`; when it throws a std::exception, `retry(error)` decides: true runs the step
// again, false gives up. Returns whether the step ran through. Errors of the `PassOn` types,
// and exceptions that are no std::exception, reach the caller without a question.
template <class... PassOn, class Step, class Retry>
bool RunWithRetry(Step&& step, Retry&& retry) {
  for (;;) {
    try {
      step();
      return true;
    } catch (const std::exception& error) {
      if ((... || (dynamic_cast<const PassOn*>(&error) != nullptr))) throw;
      if (!retry(error)) return false;
    }
  }
}

}  // namespace korva
