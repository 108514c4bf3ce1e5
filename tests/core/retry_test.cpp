/*
 * Checks RunWithRetry, which runs a step and, after a failure, asks a callback whether to run it
 * again. It returns true once the step runs through and false at the first no. Exceptions of a
 * type named as template argument, or not derived from std::exception, go to the caller without a
 * question.
 */
#include "core/retry.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace korva {
namespace {

// Derived from std::runtime_error, so without being named as template argument it counts as an
// ordinary failure.
struct Passed : std::runtime_error {
  using std::runtime_error::runtime_error;
};
struct NotAnError {};

// A step that fails with the given errors, one per run, then runs through.
struct Step {
  std::vector<std::string> failures;
  int runs = 0;
  void operator()() {
    // Counted before the throw, so runs includes the failed ones.
    const auto run = static_cast<std::size_t>(runs++);
    if (run < failures.size()) throw std::runtime_error(failures[run]);
  }
};

TEST(RunWithRetryTest, AsksAfterEachFailureAndStopsAtTheFirstNo) {
  struct Case {
    const char* what;
    std::vector<std::string> failures;
    std::vector<bool> answers;
    bool ranThrough;
    int runs;
  };
  const Case cases[] = {
      {"no failure", {}, {}, true, 1},
      {"two failures retried", {"first", "second"}, {true, true}, true, 3},
      {"given up at once", {"first", "second"}, {false}, false, 1},
      {"given up after a retry", {"first", "second", "third"}, {true, false}, false, 2},
  };
  for (const Case& c : cases) {
    Step step{c.failures};
    std::vector<std::string> asked;
    // std::ref keeps the count in this step; a copy would leave step.runs at 0.
    const bool ranThrough = RunWithRetry(std::ref(step), [&](const std::exception& e) {
      asked.emplace_back(e.what());
      // at() throws if there are more questions than planned answers, instead of reading past the
      // end.
      return c.answers.at(asked.size() - 1);
    });
    EXPECT_EQ(ranThrough, c.ranThrough) << c.what;
    EXPECT_EQ(step.runs, c.runs) << c.what;
    const std::vector<std::string> expected(
        c.failures.begin(), c.failures.begin() + static_cast<std::ptrdiff_t>(c.answers.size()));
    EXPECT_EQ(asked, expected) << c.what;
  }
}

TEST(RunWithRetryTest, PassedOnErrorsReachTheCallerUnasked) {
  int asked = 0;
  // Gives up at the fifth question, so a wrongly caught error ends the loop instead of hanging the
  // test.
  const auto retry = [&](const std::exception&) { return ++asked < 5; };
  EXPECT_THROW(RunWithRetry<Passed>([] { throw Passed("modal wait"); }, retry), Passed);
  EXPECT_THROW(RunWithRetry<Passed>([] { throw NotAnError{}; }, retry), NotAnError);
  EXPECT_EQ(asked, 0);
  // Without the type among the passed ones, it is an error like any other.
  int runs = 0;
  EXPECT_TRUE(RunWithRetry(
      [&] {
        if (runs++ == 0) throw Passed("first");
      },
      retry));
  EXPECT_EQ(asked, 1);
}

}  // namespace
}  // namespace korva
