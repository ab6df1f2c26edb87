// The rules that the writer and the reader keep for every message, tried on event reports.

#include "support/support.h"

namespace {

TEST(Cursors, GoOnFromTheItemCallsAndHandBackToThem) {
  OwnedMessage in = reading(L(U1(9), L(U2(1), A("x")), B(3)));
  uint8_t byte = 0;
  DV_GetItem(in, ITEM_L, nullptr, 0);
  DV_GetItem(in, ITEM_U1, &byte, 1);
  TS6F11_RP_INFO report;
  ASSERT_EQ(KivDecodeS6F20(in, &report), 0);
  EXPECT_EQ(in->index, 5);
  EXPECT_EQ(in->items, ITEM_B);
  EXPECT_EQ(DV_GetItem(in, ITEM_B, &byte, 1), 1);

  OwnedMessage out = writing();
  DV_PutItem(out, ITEM_L, nullptr, 2);
  EXPECT_EQ(KivEncodeS6F20(out, &report), 0);
  DV_PutItem(out, ITEM_B, &byte, 1);
  EXPECT_EQ(out.written(), L(L(U2(1), A("x")), B(3)));
  EXPECT_EQ(out->items, 5);
  KivFreeTS6F11_RP_INFO(&report);
}

TEST(Cursors, AFailedReaderStaysWhereItFailed) {
  OwnedMessage in = reading(L(U4(0), U2(7), L()));
  TS6F11_CE_INFO event;
  EXPECT_EQ(KivDecodeS6F11(in, &event), -1);
  EXPECT_EQ(in->index, 2);
  EXPECT_EQ(in->items, ITEM_U2);
}

TEST(Cursors, AFailedWriterStopsOrGoesOnAsItsMessageDoes) {
  const Bytes start = list_of(3) + U4(0) + U4(7) + list_of(1) + list_of(2) + U4(5) + list_of(2);
  TS6F11_CE_INFO event;
  ASSERT_EQ(decode(KIV_DecodeS6F11, start + L(text_of(50), U1(1)) + U1(2), &event), 0);
  const Encoded went_on = encode_into(50, KIV_EncodeS6F11, &event);
  EXPECT_EQ(went_on.result, -1);
  EXPECT_EQ(went_on.bytes, start + list_of(2) + U1(2));
  EXPECT_EQ(encode_into(50, KIV_EncodeS6F20, event.reports[0]).bytes, list_of(2) + list_of(2));
  KivFreeTS6F11_CE_INFO(&event);
}

TEST(Cursors, RefuseRecordsThatDescribeNoWellFormedBody) {
  uint32_t word = 1;
  TS6F11_V_INFO* free_slot = nullptr;
  const TS6F11_V_INFO values[] = {
      {0, ITEM_L, 1, nullptr, &free_slot}, {0, ITEM_L, 1, nullptr, nullptr},
      {0, ITEM_L, -1, nullptr, nullptr},   {0, ITEM_U4, 1, nullptr, nullptr},
      {0, ITEM_U4, -1, &word, nullptr},    {0, LEND, 1, &word, nullptr},
      {0, 1000, 1, &word, nullptr},
  };
  for (const TS6F11_V_INFO& value : values) {
    EXPECT_EQ(KivEncodeTS6F11_V_INFO(writing(), &value), -1) << &value - values;
  }
  EXPECT_EQ(encode(KIV_EncodeS6F11, nullptr), -1);
}

// A short item has one length byte and the writer's short path; a longer one goes the long way.
TEST(Cursors, WriteItemsOnEitherSideOfTheOneByteLength) {
  const struct {
    uint32_t format;
    int code;
    size_t unit;
    int32_t count;
  } cases[] = {
      {ITEM_U4, 054, 4, 1},  {ITEM_U4, 054, 4, 63}, {ITEM_U4, 054, 4, 64}, {ITEM_U2, 052, 2, 3},
      {ITEM_F8, 040, 8, 31}, {ITEM_F8, 040, 8, 32}, {ITEM_A, 020, 1, 255}, {ITEM_A, 020, 1, 256},
  };
  for (const auto& c : cases) {
    // Elements 1, 2, 3 ..., each most significant byte first on the wire.
    const size_t size = c.unit * static_cast<size_t>(c.count);
    std::vector<uint8_t> data(size);
    Bytes expected = item_header(c.code, size);
    for (size_t i = 0; i < size; ++i) {
      const size_t element = i / c.unit + 1;
      const size_t shift = 8 * (i % c.unit);
      data[i] = static_cast<uint8_t>(element >> shift);
      expected.push_back(static_cast<uint8_t>(element >> (8 * (c.unit - 1) - shift)));
    }
    const TS6F11_V_INFO value{0, c.format, c.count, data.data(), nullptr};

    OwnedMessage ample = writing();
    EXPECT_EQ(KivEncodeTS6F11_V_INFO(ample, &value), 0) << c.count;
    EXPECT_EQ(ample.written(), expected) << c.count;
    OwnedMessage short_by_one = writing(expected.size() - 1);
    EXPECT_EQ(KivEncodeTS6F11_V_INFO(short_by_one, &value), -1) << c.count;
    EXPECT_EQ(short_by_one->length, 0) << c.count;
  }
  for (size_t length : {0, 1, 255, 256}) {
    const std::string ppid(length, 'x');
    EXPECT_EQ(encoded(KIV_EncodeS7F5, ppid.c_str()), text_of(length)) << length;
    EXPECT_EQ(encode_into(text_of(length).size() - 1, KIV_EncodeS7F5, ppid.c_str()).result, -1)
        << length;
  }
}

TEST(Cursors, AnInitThatIsRefusedLeavesNoSlots) {
  expect_survives_refusal([] {
    TS6F11_RP_INFO report;
    KivInitTS6F11_RP_INFO(&report, 5, 2);
    const int32_t slots = report.count;
    KivFreeTS6F11_RP_INFO(&report);
    return slots == 0 ? -1 : 0;
  });
  TS6F11_V_INFO value;
  EXPECT_EQ(KivInitTS6F11_V_INFO(&value, 0, ITEM_U8, 0x20000001, nullptr), -1) << "must not wrap";
  EXPECT_EQ(KivInitTS6F11_V_INFO(&value, 0, ITEM_L, 0x40000001, nullptr), -1) << "must not wrap";
}

}  // namespace
