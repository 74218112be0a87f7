// When recovery copies fall due: after two seconds of quiet, and at the
// latest thirty seconds after the first change not yet copied.
#include <gtest/gtest.h>

#include "files/recovery_schedule.h"

namespace qm {
namespace {

TEST(RecoveryScheduleTest, QuietTimeAfterTheLastChange) {
  RecoverySchedule s;
  EXPECT_FALSE(s.NextDue());
  s.Changed(1, 1000);
  s.Changed(1, 2500);
  EXPECT_EQ(s.NextDue(), 4500);
  EXPECT_TRUE(s.Due(4499).empty());
  EXPECT_EQ(s.Due(4500), (std::vector<int>{1}));
  s.Done(1);
  EXPECT_FALSE(s.NextDue());
}

TEST(RecoveryScheduleTest, TypingThatGoesOnIsCopiedEveryThirtySeconds) {
  RecoverySchedule s;
  for (RecoverySchedule::Millis t = 0; t < 29500; t += 500) s.Changed(1, t);
  EXPECT_EQ(s.NextDue(), 30000);
  s.Changed(1, 29900);
  EXPECT_EQ(s.Due(30000), (std::vector<int>{1}));
  s.Done(1);
  s.Changed(1, 30100);
  EXPECT_EQ(s.NextDue(), 32100) << "a new round starts with the next change";
}

TEST(RecoveryScheduleTest, EachDocumentHasItsOwnTime) {
  RecoverySchedule s;
  s.Changed(2, 0);
  s.Changed(1, 1000);
  EXPECT_EQ(s.NextDue(), 2000);
  EXPECT_EQ(s.Due(2500), (std::vector<int>{2}));
  EXPECT_EQ(s.Due(3000), (std::vector<int>{1, 2}));
}

}  // namespace
}  // namespace qm
