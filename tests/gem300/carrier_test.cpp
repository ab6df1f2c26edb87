#include "support/support.h"

namespace {

TSLOT_INFO slot_of(uint32_t slotid) {
  TSLOT_INFO slot{};
  KivInitTCAR_SLOT_INFO(&slot, slotid, "a", nullptr, "c");
  return slot;
}

TEST(Carrier, TakesSlotsUntilItIsFull) {
  TSLOT_INFO slot = slot_of(1);
  TCAR_INFO carrier;
  KivInitTCAR_INFO(&carrier, "CAR1", nullptr, 1, 2, 3, "t2", 2);
  EXPECT_EQ(KivPutTCAR_SLOT_INFO(&carrier, &slot), 0);
  slot.slotid = 2;
  EXPECT_EQ(KivPutTCAR_SLOT_INFO(&carrier, &slot), 0);
  EXPECT_EQ(KivPutTCAR_SLOT_INFO(&carrier, &slot), -1);
  KivFreeTSLOT_INFO(&slot);

  EXPECT_STREQ(carrier.carrierid, "CAR1");
  EXPECT_EQ(carrier.extra_text1, nullptr);
  EXPECT_STREQ(carrier.extra_text2, "t2");
  EXPECT_EQ(carrier.extra_number1 + carrier.extra_number2 + carrier.extra_number3, 6u);
  EXPECT_EQ(carrier.slots[1]->slotid, 2u);
  EXPECT_STREQ(carrier.slots[1]->extra_text3, "c");
  KivFreeTCAR_INFO(&carrier);
  KivFreeTCAR_INFO(&carrier);
  EXPECT_EQ(carrier.slots, nullptr);

  TCAR_INFO without_slots;
  KivInitTCAR_INFO(&without_slots, nullptr, nullptr, 0, 0, 0, nullptr, 0);
  EXPECT_STREQ(without_slots.carrierid, "");
  EXPECT_EQ(KivPutTCAR_SLOT_INFO(&without_slots, &slot), -1);
  KivFreeTCAR_INFO(&without_slots);
}

TEST(Carrier, SlotInitKeepsWhatItIsNotGiven) {
  TSLOT_INFO slot = slot_of(4);
  slot.extra_word = 9;
  KivInitTCAR_SLOT_INFO(&slot, 5, nullptr, "b", nullptr);
  EXPECT_EQ(slot.extra_word, 9u);
  EXPECT_EQ(slot.slotid, 5u);
  EXPECT_STREQ(slot.extra_text1, "a");
  EXPECT_STREQ(slot.extra_text2, "b");
  EXPECT_STREQ(slot.extra_text3, "c");
  KivFreeTSLOT_INFO(&slot);
}

TEST(Carrier, CopyOutlivesItsSourceAndKeepsFreeSlots) {
  TSLOT_INFO slot = slot_of(7);
  slot.extra_word = 8;
  auto* carrier = static_cast<TCAR_INFO*>(KivAllocMem(sizeof(TCAR_INFO)));
  KivInitTCAR_INFO(carrier, "CAR1", nullptr, 1, 2, 3, nullptr, 3);
  carrier->extra_word = 4;
  KivPutTCAR_SLOT_INFO(carrier, &slot);
  carrier->slots[2] = carrier->slots[0];
  carrier->slots[0] = nullptr;
  KivFreeTSLOT_INFO(&slot);
  expect_copy_survives_refusal(KivCopyTCAR_INFO, *carrier, KivFreeTCAR_INFO);

  TCAR_INFO copy;
  ASSERT_EQ(KivCopyTCAR_INFO(&copy, carrier), 0);
  KivFreeTCAR_INFO_ALL(carrier);
  EXPECT_EQ(copy.extra_word, 4u);
  EXPECT_STREQ(copy.extra_text1, "") << "was NULL";
  EXPECT_EQ(copy.extra_number3, 3u);
  ASSERT_EQ(copy.count, 3);
  EXPECT_EQ(copy.slots[0], nullptr);
  EXPECT_EQ(copy.slots[1], nullptr);
  EXPECT_EQ(copy.slots[2]->extra_word, 8u);
  EXPECT_EQ(copy.slots[2]->slotid, 7u);
  EXPECT_STREQ(copy.slots[2]->extra_text2, "") << "was NULL";
  EXPECT_EQ(KivCopyTCAR_INFO(&copy, nullptr), -1);
  KivFreeTCAR_INFO(&copy);
}

}  // namespace
