#include "support/table.h"

namespace {

int32_t encode_history(TKIV_MSG* msg, const TSUBST_LOC_HIST* history) {
  return KivEncodeLocHistory(msg, history, 0, 0);
}

const Rows kRows{
    row<TSUBST_LOC_HIST>({.name = "LocationHistory",
                          .body = L(L(A("P1"), A("t0"), A("t1")), L(A(), A("t2"), A())),
                          .decode = body_decoder<KivDecodeLocHistory>,
                          .encode = body_encoder<encode_history>,
                          .release = KivFreeTSUBST_LOC_HIST,
                          .copy = KivCopyTSUBST_LOC_HIST,
                          .traits = kEmptyBodyDecodes}),
};

TEST(LocationHistory, IsWrittenAndReadByHand) {
  TSUBST_LOC_HIST history;
  KivInitSubstLocHist(&history, 1);
  EXPECT_EQ(KivAddSubstLocHist(&history, "A", "B", "C"), 0);
  OwnedMessage out = writing();
  EXPECT_EQ(KivEncodeLocHistory(out, &history, 0, 0), 0);
  EXPECT_EQ(out.written(), hex("01 01 01 03 41 01 41 41 01 42 41 01 43"));
  KivFreeTSUBST_LOC_HIST(&history);

  ASSERT_EQ(KivDecodeLocHistory(reading(hex("01 01 01 03 41 01 41 41 01 42 41 01 43")), &history),
            0);
  ASSERT_EQ(history.count, 1);
  EXPECT_STREQ(history.substlocids[0], "A");
  EXPECT_STREQ(history.substtimeins[0], "B");
  EXPECT_STREQ(history.substtimeouts[0], "C");
  KivFreeTSUBST_LOC_HIST(&history);
}

TEST(LocationHistory, IsReadWithinItsLimits) {
  const struct {
    Bytes body;
    int32_t result;
    int32_t count;
  } cases[] = {
      {L(), 0, 0},
      {A(), DV_ERR_FORMAT, 0},
      {A("P1"), DV_ERR_SIZE, 0},  // Too long for a list header, before its format is looked at.
      {L(L(text_of(1024), A(), A())), 0, 1},
      {L(L(A(), A(), text_of(1025))), -1, 0},
      {L(L(A(), A())), -1, 0},
  };
  for (const auto& c : cases) {
    TSUBST_LOC_HIST history{7, nullptr, nullptr, nullptr};
    EXPECT_EQ(KivDecodeLocHistory(reading(c.body), &history), c.result)
        << testing::PrintToString(c.body);
    EXPECT_EQ(history.count, c.count);
    KivFreeTSUBST_LOC_HIST(&history);
  }
}

TEST(LocationHistory, FillsAFixedNumberOfEntriesOrGrowsOneAtATime) {
  TSUBST_LOC_HIST fixed;
  KivInitSubstLocHist(&fixed, 2);
  EXPECT_EQ(KivAddSubstLocHist(&fixed, "P1", "t0", "t1"), 0);
  EXPECT_EQ(KivAddSubstLocHist(&fixed, "P2", "t2", "t3"), 0);
  EXPECT_EQ(KivAddSubstLocHist(&fixed, "P3", "t4", "t5"), -1);
  EXPECT_STREQ(fixed.substlocids[1], "P2");
  KivFreeTSUBST_LOC_HIST(&fixed);
  KivInitSubstLocHist(&fixed, 0);
  EXPECT_EQ(KivAddSubstLocHist(&fixed, "P1", "t0", "t1"), -1);

  TSUBST_INFO substrate;
  KivInitSubstInfo(&substrate, "W1", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                   0, 0, 0, 0, 0, 0, 0);
  for (const char* place : {"P1", "P2", "P3"}) {
    EXPECT_EQ(KivPutSubstLocHist(&substrate, place, "in", "out"), 0);
  }
  expect_survives_refusal([&] { return KivPutSubstLocHist(&substrate, "P4", "in", "out"); });
  ASSERT_EQ(substrate.substhistry->count, 4);
  EXPECT_STREQ(substrate.substhistry->substlocids[0], "P1");
  EXPECT_STREQ(substrate.substhistry->substlocids[2], "P3");
  EXPECT_STREQ(substrate.substhistry->substtimeouts[3], "out");
  KivFreeTSUBST_INFO(&substrate);
}

TEST(LocationHistory, CopiesAnEmptyTextAsOne) {
  TSUBST_LOC_HIST unused{};
  TSUBST_LOC_HIST* copy = &unused;
  EXPECT_EQ(KivCopyTSUBST_LOC_HISTX(&copy, nullptr), 0);
  EXPECT_EQ(copy, nullptr);

  TSUBST_LOC_HIST history;
  ASSERT_EQ(KivDecodeLocHistory(reading(L(L(A("P1"), A(), A("t1")))), &history), 0);
  EXPECT_EQ(history.substtimeins[0], nullptr);
  expect_survives_refusal([&] {
    const int32_t result = KivCopyTSUBST_LOC_HISTX(&copy, &history);
    KivFreeTSUBST_LOC_HIST_ALL(copy);
    return result;
  });
  ASSERT_EQ(KivCopyTSUBST_LOC_HISTX(&copy, &history), 0);
  KivFreeTSUBST_LOC_HIST(&history);
  EXPECT_STREQ(copy->substlocids[0], "P1");
  EXPECT_STREQ(copy->substtimeins[0], "");
  KivFreeTSUBST_LOC_HIST_ALL(copy);
}

TEST(Substrate, KeepsANullTextUntilItIsCopied) {
  TSUBST_INFO substrate;
  KivInitSubstInfo(&substrate, "W1", "ACQ", nullptr, "SL", "S1", "D1", "B1", "spare", 1, 2, 3, 4, 5,
                   6, 7);
  KivPutSubstLocHist(&substrate, "P1", "t0", "t1");
  EXPECT_EQ(substrate.locid, nullptr);
  EXPECT_EQ(substrate.subststate, 0u);
  EXPECT_EQ(substrate.spare_number2, 5u);
  EXPECT_EQ(substrate.substtype, 7u);
  expect_copy_survives_refusal(KivCopyTSUBST_INFO, substrate, KivFreeTSUBST_INFO);

  TSUBST_INFO copy;
  ASSERT_EQ(KivCopyTSUBST_INFO(&copy, &substrate), 0);
  KivFreeTSUBST_INFO(&substrate);
  EXPECT_EQ(substrate.objid, nullptr);
  EXPECT_EQ(substrate.substhistry, nullptr);
  EXPECT_EQ(substrate.substusage, 0u);
  EXPECT_STREQ(copy.locid, "");
  EXPECT_STREQ(copy.spare_text, "spare");
  EXPECT_EQ(copy.substidstatus, 1u);
  EXPECT_STREQ(copy.substhistry->substtimeouts[0], "t1");
  KivFreeTSUBST_INFO(&copy);
  EXPECT_EQ(KivCopyTSUBST_INFO(&copy, nullptr), -1);
}

}  // namespace
