#include "gem300/stream16/item_values.h"
#include "support/support.h"

namespace {

using kiv::TITEM_VAL;

TEST(ItemValues, AreReadInOrderFromTheFirstItem) {
  OwnedMessage in = reading(L(U1(1, 2), A("ab"), L(), F8(1.5), B()));
  DV_GetItem(in, ITEM_L, nullptr, 0);
  TITEM_VAL* items = nullptr;
  ASSERT_EQ(kiv::KivDecodeItemValList(in, 10, &items), 6);
  const struct {
    uint32_t format;
    int32_t count, length;
  } expected[] = {{ITEM_L, 5, 0}, {ITEM_U1, 2, 2}, {ITEM_A, 2, 2},
                  {ITEM_L, 0, 0}, {ITEM_F8, 1, 8}, {ITEM_B, 0, 0}};
  for (size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_EQ(items[i].format, expected[i].format) << i;
    EXPECT_EQ(items[i].count, expected[i].count) << i;
    EXPECT_EQ(items[i].length, expected[i].length) << i;
    EXPECT_EQ(items[i].data != nullptr, expected[i].length > 0) << i;
  }
  EXPECT_EQ(element<uint8_t>(items[1].data, 1), 2);
  EXPECT_STREQ(text(items[2].data), "ab");
  void* taken = kiv::KivTakeItemVal(items[4]);
  EXPECT_EQ(items[4].data, nullptr);
  EXPECT_EQ(element<double>(taken), 1.5);
  KivFreeMem(taken);
  kiv::KivFreeItemValList(items, 6);
  EXPECT_EQ(items, nullptr);

  ASSERT_EQ(kiv::KivDecodeItemValList(in, 2, &items), 2);
  EXPECT_EQ(items[1].format, ITEM_U1);
  kiv::KivFreeItemValList(items, 2);
}

// The reader keeps no account of lists, so a body may end after any whole item.
TEST(ItemValues, AreRefusedWhenAnItemIsCutOff) {
  const struct {
    Bytes body;
    int32_t result;
  } cases[] = {
      {{}, 0},
      {hex("0102 A50101"), 2},
      {hex("40 40 40 40"), 4},  // Empty texts without length bytes.
      {hex("0102 A5"), -1},
      {hex("0102 A50201"), -1},
      {hex("0102 A50101 41"), -1},
      {hex("0102 A50101 FF00"), -1},  // No such format.
  };
  for (const auto& c : cases) {
    TITEM_VAL* items = nullptr;
    EXPECT_EQ(kiv::KivDecodeItemValList(reading(c.body), 10, &items), c.result)
        << testing::PrintToString(c.body);
    if (c.result <= 0) {
      EXPECT_EQ(items, nullptr);
    }
    kiv::KivFreeItemValList(items, c.result);
  }
}

}  // namespace
