#include "support/support.h"

namespace {

uintptr_t word(const void* pointer) {
  return reinterpret_cast<uintptr_t>(pointer);
}

TEST(ControlJob, PutsAttributesWithTheNamesOfTheirCodes) {
  TCJ_INFO object;
  KivInitTCJ_INFO(&object, "CJ1", "spec", "ControlJob", 0);
  EXPECT_EQ(object.attributes, nullptr);
  EXPECT_EQ(KivPutTCJ_ATTR_INFO(&object, 11, 3), -1);
  KivFreeTCJ_INFO(&object);

  KivInitTCJ_INFO(&object, "CJ1", "spec", "ControlJob", 2);
  for (uint32_t code : {12u, 15u, 30u}) EXPECT_EQ(KivPutTCJ_ATTR_INFO(&object, code, 1), -1);
  EXPECT_EQ(object.attributes[0], nullptr);
  EXPECT_EQ(KivPutTCJ_ATTR_INFO(&object, 11, 3), 0);
  EXPECT_EQ(KivPutTCJ_ATTR_INFO(&object, 27, 2), 0);
  EXPECT_EQ(KivPutTCJ_ATTR_INFO(&object, 3, 0), -1) << "is full";
  EXPECT_STREQ(object.attributes[0]->attrid, "State");
  EXPECT_EQ(object.attributes[0]->value, 3u);
  EXPECT_STREQ(object.attributes[1]->attrid, "SubstState");
  EXPECT_EQ(object.attributes[1]->code, 27);
  KivFreeTCJ_INFO(&object);
  KivFreeTCJ_INFO(&object);
  EXPECT_EQ(object.count, 0);
}

TEST(ControlJob, CopiesWhatItIsGivenButTakesOverAHistory) {
  TCJ_TEXT_INFO carriers;
  KivInitTCJ_TEXT_INFO(&carriers, 2);
  KivPutTCJ_TEXT_INFO(&carriers, "CAR1");
  KivPutTCJ_TEXT_INFO(&carriers, "CAR2");
  TSUBST_LOC_HIST history;
  KivInitSubstLocHist(&history, 1);
  KivAddSubstLocHist(&history, "P1", "t0", "t1");
  TSUBST_LOC_HIST* taken = nullptr;
  KivCopyTSUBST_LOC_HISTX(&taken, &history);
  KivFreeTSUBST_LOC_HIST(&history);

  TCJ_INFO object;
  KivInitTCJ_INFO(&object, nullptr, "spec", "Substrate", 3);
  expect_survives_refusal([&] {
    TCJ_INFO trial;
    KivInitTCJ_INFO(&trial, nullptr, "spec", "Substrate", 1);
    const int32_t result = KivPutTCJ_ATTR_INFO(&trial, 1, word(&carriers));
    KivFreeTCJ_INFO(&trial);
    return result;
  });
  EXPECT_EQ(KivPutTCJ_ATTR_INFO(&object, 1, word(&carriers)), 0);
  EXPECT_EQ(KivPutTCJ_ATTR_INFO(&object, 3, 0), 0);
  EXPECT_EQ(KivPutTCJ_ATTR_INFO(&object, 22, word(taken)), 0);
  KivFreeTCJ_TEXT_INFO(&carriers);
  EXPECT_STREQ(object.objid, "");
  EXPECT_STREQ(reinterpret_cast<TCJ_TEXT_INFO*>(object.attributes[0]->value)->texts[1], "CAR2");
  EXPECT_STREQ(reinterpret_cast<char*>(object.attributes[1]->value), "");
  EXPECT_EQ(object.attributes[2]->value, word(taken));

  expect_copy_survives_refusal(KivCopyTCJ_INFO, object, KivFreeTCJ_INFO);
  TCJ_INFO copy;
  ASSERT_EQ(KivCopyTCJ_INFO(&copy, &object), 0);
  KivFreeTCJ_INFO(&object);  // Also releases the history that it took over.
  EXPECT_STREQ(copy.objtype, "Substrate");
  const auto* copied = reinterpret_cast<TSUBST_LOC_HIST*>(copy.attributes[2]->value);
  EXPECT_NE(copied, taken);
  EXPECT_STREQ(copied->substtimeouts[0], "t1");
  KivFreeTCJ_INFO(&copy);
}

TEST(ControlJob, TurnsIntoASubstrate) {
  TSUBST_LOC_HIST history;
  KivInitSubstLocHist(&history, 1);
  KivAddSubstLocHist(&history, "P1", "t0", "t1");
  TSUBST_LOC_HIST* taken = nullptr;
  KivCopyTSUBST_LOC_HISTX(&taken, &history);
  KivFreeTSUBST_LOC_HIST(&history);
  TCJ_INFO object;
  KivInitTCJ_INFO(&object, "W1", "W1", "Substrate", 7);
  KivPutTCJ_ATTR_INFO(&object, 27, 3);
  KivPutTCJ_ATTR_INFO(&object, 19, word("L0"));
  KivPutTCJ_ATTR_INFO(&object, 19, word("L1"));
  KivPutTCJ_ATTR_INFO(&object, 0, word("J7"));
  KivPutTCJ_ATTR_INFO(&object, 11, 9);
  KivPutTCJ_ATTR_INFO(&object, 22, word(taken));
  KivPutTCJ_ATTR_INFO(&object, 28, 0x105);

  // Only a received substrate files its identifier under code 0.
  for (int32_t objtype_index : {0, 1}) {
    object.objtype_index = objtype_index;
    TSUBST_INFO substrate;
    ASSERT_EQ(KivObjToSubstInfo(&object, &substrate), 0);
    EXPECT_EQ(substrate.subststate, 3u);
    EXPECT_STREQ(substrate.locid, "L1") << "the last one counts";
    EXPECT_EQ(substrate.substtype, 0x105u);
    ASSERT_NE(substrate.substhistry, nullptr);
    EXPECT_NE(substrate.substhistry, taken);
    EXPECT_STREQ(substrate.substhistry->substlocids[0], "P1");
    EXPECT_EQ(substrate.acquiredid, nullptr);
    EXPECT_EQ(substrate.substprocstate, 0u);
    if (objtype_index == 1) {
      EXPECT_STREQ(substrate.objid, "J7");
    } else {
      EXPECT_EQ(substrate.objid, nullptr);
    }
    KivFreeTSUBST_INFO(&substrate);
  }
  expect_survives_refusal([&] {
    TSUBST_INFO substrate;
    const int32_t result = KivObjToSubstInfo(&object, &substrate);
    KivFreeTSUBST_INFO(&substrate);
    return result;
  });
  KivFreeTCJ_INFO(&object);
}

}  // namespace
