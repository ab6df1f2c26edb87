#include "support/support.h"

namespace {

TEST(Items, OfEveryFormatTravelMostSignificantByteFirst) {
  const uint8_t memory[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
  const struct {
    uint32_t format;
    const char* name;
    int32_t unit;
    const char* two_elements;
  } cases[] = {
      {ITEM_B, "B", 1, "21 02 01 02"},
      {ITEM_BOOLEAN, "Boolean", 1, "25 02 01 02"},
      {ITEM_A, "A", 1, "41 02 01 02"},
      {ITEM_J, "J", 1, "45 02 01 02"},
      {ITEM_I1, "I1", 1, "65 02 01 02"},
      {ITEM_U1, "U1", 1, "A5 02 01 02"},
      {ITEM_I2, "I2", 2, "69 04 0201 0403"},
      {ITEM_U2, "U2", 2, "A9 04 0201 0403"},
      {ITEM_I4, "I4", 4, "71 08 04030201 08070605"},
      {ITEM_U4, "U4", 4, "B1 08 04030201 08070605"},
      {ITEM_F4, "F4", 4, "91 08 04030201 08070605"},
      {ITEM_I8, "I8", 8, "61 10 0807060504030201 100F0E0D0C0B0A09"},
      {ITEM_U8, "U8", 8, "A1 10 0807060504030201 100F0E0D0C0B0A09"},
      {ITEM_F8, "F8", 8, "81 10 0807060504030201 100F0E0D0C0B0A09"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    OwnedMessage out = writing();
    EXPECT_EQ(DV_PutItem(out, c.format, memory, 2), 2);
    EXPECT_EQ(out.written(), hex(c.two_elements));

    Bytes read(2 * c.unit);
    EXPECT_EQ(DV_GetItem(reading(hex(c.two_elements)), c.format, read.data(), 2), 2);
    EXPECT_EQ(read, Bytes(memory, memory + 2 * c.unit));

    EXPECT_EQ(DV_GetItemCodeSize(c.format), c.unit);
    EXPECT_EQ(KivGetItemSize(c.format), c.unit);
    EXPECT_STREQ(KivGetItemSymbol(c.format), c.name);
    EXPECT_EQ(kiv_get_item_code(c.name), static_cast<int32_t>(c.format));
  }
}

TEST(Items, ListsAndOtherCodesHaveTheirOwnSizesAndNames) {
  EXPECT_EQ(DV_GetItemCodeSize(ITEM_L), 0);
  EXPECT_EQ(kiv_get_item_unit_size(ITEM_L), 1);
  EXPECT_EQ(DV_GetItemCodeSize(LEND), -1);
  EXPECT_EQ(kiv_get_item_unit_size(LEND), 4);
  EXPECT_EQ(kiv_get_item_unit_size(255), 0);
  EXPECT_EQ(kiv_get_item_name(255), nullptr);
  EXPECT_EQ(kiv_get_item_code("lend"), LEND);
  EXPECT_EQ(kiv_get_item_code(""), -1);
  char name[8];
  KivGetItemName(ITEM_BOOLEAN, name);
  EXPECT_STREQ(name, "Boolean");
  KivGetItemName(1, name);
  EXPECT_STREQ(name, "???");
}

TEST(Items, TakeAsFewLengthBytesAsTheyNeed) {
  const std::pair<int32_t, const char*> cases[] = {{0, "01 00"},         {255, "01 FF"},
                                                   {256, "02 0100"},     {65535, "02 FFFF"},
                                                   {65536, "03 010000"}, {16777215, "03 FFFFFF"}};
  for (const auto& [count, header] : cases) {
    OwnedMessage out = writing();
    EXPECT_EQ(DV_PutItem(out, ITEM_L, nullptr, count), count);
    EXPECT_EQ(out.written(), hex(header));
    EXPECT_EQ(DV_GetItem(reading(hex(header)), ITEM_L, nullptr, 0), count);
  }
}

TEST(Items, AFailedPutChangesNothing) {
  const uint32_t word = 1;
  OwnedMessage out = writing(8);
  EXPECT_EQ(DV_PutItem(out, ITEM_L, nullptr, 1), 1);
  EXPECT_EQ(DV_PutItem(out, LEND, &word, 1), DV_ERR_FORMAT);
  EXPECT_EQ(DV_PutItem(out, ITEM_A, "12345", 5), DV_ERR_SIZE);
  EXPECT_EQ(DV_PutItem(out, ITEM_U4, &word, -1), DV_ERR_SIZE);
  EXPECT_EQ(DV_PutItem(out, ITEM_U4, &word, 0x40000001), DV_ERR_SIZE);
  EXPECT_EQ(DV_PutItem(out, ITEM_L, nullptr, 16777216), DV_ERR_SIZE);
  EXPECT_EQ(DV_PutItem(out, ITEM_U4, nullptr, 1), -1);
  EXPECT_EQ(DV_PutItem(out, ITEM_U4, &word, 1), 1);
  EXPECT_EQ(DV_PutItem(out, ITEM_L, nullptr, 0), DV_ERR_POS);
  EXPECT_EQ(out.written(), L(U4(1)));
  EXPECT_EQ(out->items, 2);

  EXPECT_EQ(DV_PutItem(writing(0), ITEM_U4, &word, 1), 0);
  TKIV_MSG without_body{};
  EXPECT_EQ(DV_InitItemPut(&without_body), -1);
  EXPECT_EQ(DV_PutItem(&without_body, ITEM_U4, &word, 1), -1);
}

TEST(Items, AreGotInOrderAndAFailedGetConsumesNothing) {
  OwnedMessage in = reading(L(U2(1, 2), A("x")));
  uint16_t words[2] = {};
  int32_t count = -5;
  EXPECT_EQ(kiv_get_item_format_count(in, 0, &count), ITEM_L);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(DV_GetItem(in, ITEM_L, nullptr, 0), 2);

  EXPECT_EQ(kiv_get_item_format_count(in, 3, &count), ITEM_U2);
  EXPECT_EQ(count, DV_ERR_SIZE);
  EXPECT_EQ(DV_GetItemSize(in, ITEM_U2, 4), 2);
  EXPECT_EQ(DV_GetItemSize(in, ITEM_I2, 4), DV_ERR_FORMAT);
  EXPECT_EQ(DV_GetItem(in, ITEM_U2, words, 1), DV_ERR_SIZE);
  EXPECT_EQ(DV_GetItem(in, ITEM_U1, words, 2), DV_ERR_SIZE) << "the size is tested first";
  EXPECT_EQ(DV_GetItem(in, ITEM_I2, words, 2), DV_ERR_FORMAT);
  EXPECT_EQ(DV_GetItem(in, ITEM_U2, nullptr, 2), -1);
  EXPECT_EQ(DV_GetItem(in, ITEM_U2, words, 2), 2);

  char chars[] = "##";
  EXPECT_EQ(DV_GetItem(in, ITEM_A, chars, 2), 1);
  EXPECT_STREQ(chars, "x#");
  EXPECT_EQ(in->index, 3);
  EXPECT_EQ(DV_GetItem(in, ITEM_A, chars, 2), DV_ERR_FORMAT);
  EXPECT_EQ(DV_GetItemSize(in, ITEM_A, 2), -1);
  EXPECT_EQ(kiv_get_item_format_count(in, 9, &count), DV_ERR_FORMAT);

  DV_InitItemGet(in);
  EXPECT_EQ(DV_GetItem(in, ITEM_L, nullptr, 0), 2);
}

TEST(Items, AnItemThatIsCutOffIsNoNextItem) {
  const char* const bodies[] = {"01 01 A9 04 0001", "01 01 AA 00", "01 01 F5 00"};
  for (const char* body : bodies) {
    OwnedMessage in = reading(hex(body));
    int32_t count = -5;
    EXPECT_EQ(DV_GetItem(in, ITEM_L, nullptr, 0), 1) << body;
    EXPECT_EQ(in->items, LEND) << body;
    EXPECT_EQ(kiv_get_item_format_count(in, 9, &count), DV_ERR_FORMAT) << body;
    EXPECT_EQ(count, -5) << body;
  }
}

TEST(Items, AreNeverReadBeyondTheirBody) {
  const std::pair<const char*, int32_t> cases[] = {
      {"", 0},                          // An empty body.
      {"A8", 0},                        // No length bytes.
      {"AB 000002 0001", 1},            // More of them than needed.
      {"AA 00", DV_ERR_FORMAT},         // Cut inside the length.
      {"A9 04 0001", DV_ERR_FORMAT},    // Cut inside the data.
      {"A9 03 000102", DV_ERR_FORMAT},  // Part of an element.
      {"F5 02 0001", DV_ERR_FORMAT},    // LEND is no format.
  };
  for (const auto& [body, result] : cases) {
    uint16_t words[2];
    EXPECT_EQ(DV_GetItem(reading(hex(body)), ITEM_U2, words, 2), result) << body;
  }
}

}  // namespace
