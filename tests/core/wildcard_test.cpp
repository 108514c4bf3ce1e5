/*
 * Runs MatchesPattern over a table of names and patterns, each row once with letter case ignored
 * and once with it counting. A pattern has to cover the whole name, and a name without a dot still
 * fits a pattern that ends in ".*", so README matches both *.* and README.*.
 */
#include "core/wildcard.h"

#include <gtest/gtest.h>

namespace korva {
namespace {

TEST(WildcardTest, StarsAndQuestionMarks) {
  struct Case {
    const char* name;
    const char* pattern;
    bool matches;                // without regard to case
    // Rows that leave this out expect the same answer both ways.
    bool matchesAsIs = matches;  // with letter case counting
  };
  const Case cases[] = {
      {"job1.est", "*.EST", true, false},
      {"JOB1.EST", "job?.est", true, false},
      {"JOB1.EST", "JOB?.EST", true},
      {"job12.est", "job?.est", false},
      {"job.est", "job?.est", false},
      {"README", "*.*", true},
      {"README", "README.*", true},
      {"README", "READ.*", false},
      {"a.b.c", "*.*", true},
      {"a.b.c", "*.c", true},
      {"a.b.c", "*.b", false},
      {"abcab", "*ab", true},
      {"abcabd", "*ab", false},  // a star tries again
      {"job1.est", "job1.est", true},
      {"job1.est", "job1.es", false},
      {"job1.est", "*", true},
      {"", "*", true},
      {"caf\xC3\xA9", "caf?", true},
      {"caf\xC3\xA9", "caf??", false},  // "?" is a character
      {"x.est", "*.est*", true},
      {"est", "*.est", false},
  };
  for (const Case& c : cases) {
    // The call takes the pattern first, while the rows list the name first.
    EXPECT_EQ(MatchesPattern(c.pattern, c.name, LetterCase::Ignored), c.matches)
        << c.name << " ~ " << c.pattern;
    EXPECT_EQ(MatchesPattern(c.pattern, c.name, LetterCase::Counts), c.matchesAsIs)
        << c.name << " ~ " << c.pattern << " as it stands";
  }
}

}  // namespace
}  // namespace korva
