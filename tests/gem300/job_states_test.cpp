#include "support/support.h"

namespace {

TEST(JobStates, AreFilledInOrderAndOutlivedByACopy) {
  TPRJ_STATE_LIST jobs;
  KivInitTPRJ_STATE_LIST(&jobs, 2);
  EXPECT_EQ(KivPutTPRJ_STATE_LIST(&jobs, "PJ1", 3), 0);
  expect_copy_survives_refusal(KivCopyTPRJ_STATE_LIST, jobs, KivFreeTPRJ_STATE_LIST);
  TPRJ_STATE_LIST copy;
  ASSERT_EQ(KivCopyTPRJ_STATE_LIST(&copy, &jobs), 0);

  EXPECT_EQ(KivPutTPRJ_STATE_LIST(&jobs, "PJ2", 4), 0);
  EXPECT_EQ(KivPutTPRJ_STATE_LIST(&jobs, "PJ3", 5), -1);
  EXPECT_EQ(jobs.states[1], 4u);
  KivFreeTPRJ_STATE_LIST(&jobs);
  EXPECT_EQ(jobs.count, 0);

  ASSERT_EQ(copy.count, 2);
  EXPECT_STREQ(copy.prjobids[0], "PJ1");
  EXPECT_EQ(copy.states[0], 3u);
  EXPECT_STREQ(copy.prjobids[1], "") << "was a free slot";
  EXPECT_EQ(copy.states[1], 0u);
  KivFreeTPRJ_STATE_LIST(&copy);
}

}  // namespace
