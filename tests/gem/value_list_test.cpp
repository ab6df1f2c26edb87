#include <vector>

#include "support/table.h"

namespace {

// A list among the values keeps its elements, and the values behind it keep their places.
const Bytes kValues = L(U4(7), A("OK"), L(U1(1), L(), A()), I2(-1, 2), F8());
const Bytes kIdValues = L(L(U4(10), U1(5)), L(U4(11), L(A("x"), L())), L(U4(12), A()));

const TV_VALUE_LIST* nested_list(const TV_VALUE* value) {
  return static_cast<const TV_VALUE_LIST*>(value->data);
}

// Reads every slot back through the getters, nested lists included.
void inspect_values(const TV_VALUE_LIST* list) {
  for (int32_t i = 0; i < list->count; ++i) {
    uint32_t format = 0;
    int32_t count = 0;
    KivGetTV_VALUE_LIST_vid(list, i, &format, &count);
    std::vector<uint8_t> dest(8 * static_cast<size_t>(count) + 8);
    KivGetTV_VALUE_LIST_V_value(list, i, dest.data());
    if (format == ITEM_L && list->entries[i]->data) inspect_values(nested_list(list->entries[i]));
  }
}

const Rows kRows{
    row<TV_VALUE_LIST>({.name = "ValueList",
                        .body = kValues,
                        .decode = body_decoder<KivDecodeTV_VALUE_LIST>,
                        .encode = body_encoder<KivEncodeTV_VALUE_LIST>,
                        .release = KivFreeTV_VALUE_LIST,
                        .inspect = inspect_values}),
    row<TV_VALUE_LIST>({.name = "IdValueList",
                        .body = kIdValues,
                        .decode = body_decoder<KivDecodeS2F15>,
                        .encode = body_encoder<KivEncodeS2F15>,
                        .release = KivFreeTV_VALUE_LIST,
                        .inspect = inspect_values,
                        .traits = kEmptyBodyDecodes}),
};

Bytes written_by(int32_t (*encoder)(TKIV_MSG*, const TV_VALUE_LIST*), const TV_VALUE_LIST* list,
                 int32_t expected = 0) {
  OwnedMessage out = writing();
  EXPECT_EQ(encoder(out, list), expected);
  return out.written();
}

TEST(ValueList, IsBuiltByHand) {
  const uint32_t words[] = {7, 8};
  TV_VALUE_LIST list;
  EXPECT_EQ(KivInitTV_VALUE_LIST(&list, 3), &list);
  EXPECT_EQ(KivPutTV_VALUE_LIST(&list, 1, ITEM_U4, 2, words), 0);
  EXPECT_EQ(KivPutTV_VALUE_LIST(&list, 2, ITEM_L, 2, nullptr), 0);
  EXPECT_EQ(KivPutTV_VALUE_LIST(&list, 3, ITEM_A, 4, "ab"), 0) << "padded with zeros";
  EXPECT_EQ(KivPutTV_VALUE_LIST(&list, 4, ITEM_U1, 1, nullptr), -1) << "is full";

  auto* inner = static_cast<TV_VALUE_LIST*>(list.entries[1]->data);
  ASSERT_NE(inner, nullptr);
  ASSERT_EQ(inner->count, 2);
  written_by(KivEncodeTV_VALUE_LIST, &list, -1);  // The nested list has free slots.
  EXPECT_EQ(KivPutTV_VALUE_LIST(inner, 0, ITEM_A, 3, "abcdef"), 0) << "cut";
  EXPECT_EQ(KivPutTV_VALUE_LIST(inner, 0, ITEM_L, 0, nullptr), 0);

  EXPECT_EQ(written_by(KivEncodeTV_VALUE_LIST, &list),
            hex("0103 B10800000007 00000008 0102 4103616263 0100 41046162 0000"));
  EXPECT_EQ(written_by(KivEncodeS2F15, &list),
            L(L(U4(1), U4(7, 8)), L(U4(2), L(A("abc"), L())), L(U4(3), A({"ab\0\0", 4}))));
  KivFreeTV_VALUE_LIST(&list);
  EXPECT_EQ(list.entries, nullptr);
}

// Put goes down one level at a time; the encoder refuses the tree and Free releases it, and neither
// walks it by recursion. What is left shows under the sanitizers.
TEST(ValueList, IsFreedAtAnyDepth) {
  const uint8_t one = 1;
  KivSetMemLeakCkFlag(0);  // The tree has more blocks than the tracker holds.
  TV_VALUE_LIST top;
  KivInitTV_VALUE_LIST(&top, 2);
  TV_VALUE_LIST* list = &top;
  for (int level = 0; level < 200000; ++level) {
    ASSERT_EQ(KivPutTV_VALUE_LIST(list, 0, ITEM_U1, 1, &one), 0);
    ASSERT_EQ(KivPutTV_VALUE_LIST(list, 0, ITEM_L, 2, nullptr), 0);
    list = static_cast<TV_VALUE_LIST*>(list->entries[1]->data);
  }
  KivPutTV_VALUE_LIST(list, 0, ITEM_U1, 1, &one);
  KivPutTV_VALUE_LIST(list, 0, ITEM_U1, 1, &one);
  written_by(KivEncodeTV_VALUE_LIST, &top, -1);
  KivFreeTV_VALUE_LIST(&top);
  EXPECT_EQ(top.entries, nullptr);
  KivSetMemLeakCkFlag(1);
}

TEST(ValueList, RefusesValuesThatCannotBeHeld) {
  TV_VALUE_LIST list;
  KivInitTV_VALUE_LIST(&list, 1);
  EXPECT_EQ(KivPutTV_VALUE_LIST(&list, 1, ITEM_U4, -1, nullptr), -1);
  EXPECT_EQ(KivPutTV_VALUE_LIST(&list, 1, LEND, 1, nullptr), -1);
  EXPECT_EQ(KivPutTV_VALUE_LIST(&list, 1, 63, 1, nullptr), -1);
  EXPECT_EQ(list.entries[0], nullptr);
  expect_survives_refusal([&] { return KivPutTV_VALUE_LIST(&list, 1, ITEM_L, 2, nullptr); });
  KivFreeTV_VALUE_LIST(&list);
}

TEST(ValueList, DecodesIntoItsFields) {
  TV_VALUE_LIST list;
  OwnedMessage in = reading(kValues);
  ASSERT_EQ(KivDecodeTV_VALUE_LIST(in, &list), 0);
  ASSERT_EQ(list.count, 5);
  TV_VALUE** values = list.entries;
  EXPECT_EQ(values[0]->id, 0u);
  EXPECT_EQ(values[0]->format, ITEM_U4);
  EXPECT_EQ(element<uint32_t>(values[0]->data), 7u);
  EXPECT_EQ(values[1]->count, 2);
  EXPECT_STREQ(text(values[1]->data), "OK");
  EXPECT_EQ(values[2]->format, ITEM_L);
  ASSERT_EQ(values[2]->count, 3);
  const TV_VALUE_LIST* inner = nested_list(values[2]);
  EXPECT_EQ(inner->count, 3);
  EXPECT_EQ(nested_list(inner->entries[1])->count, 0);
  EXPECT_EQ(inner->entries[2]->data, nullptr) << "an empty text";
  EXPECT_EQ(values[3]->format, ITEM_I2);
  EXPECT_EQ(element<int16_t>(values[3]->data, 1), 2);
  EXPECT_EQ(values[4]->data, nullptr);

  uint32_t format = 0;
  int32_t count = 0;
  uint32_t word = 0;
  char chars[4] = "xxx";
  EXPECT_EQ(KivPutTV_VALUE_LIST_vid(&list, 2, 99), 0);
  EXPECT_EQ(KivGetTV_VALUE_LIST_vid(&list, 2, &format, &count), 99);
  EXPECT_EQ(format, ITEM_L);
  EXPECT_EQ(count, 3);
  EXPECT_EQ(KivGetTV_VALUE_LIST_V_value(&list, 2, &word), 0);
  EXPECT_EQ(word, 3u) << "a list gives its count";
  EXPECT_EQ(KivGetTV_VALUE_LIST_V_value(&list, 1, chars), 0);
  EXPECT_STREQ(chars, "OK");
  EXPECT_EQ(KivGetTV_VALUE_LIST_vid(&list, 5, &format, &count), -1);
  EXPECT_EQ(KivGetTV_VALUE_LIST_V_value(&list, -1, &word), -1);
  EXPECT_EQ(KivPutTV_VALUE_LIST_vid(&list, 5, 1), -1);
  KivFreeTV_VALUE_LIST(&list);

  OwnedMessage pairs = reading(kIdValues);
  ASSERT_EQ(KivDecodeS2F15(pairs, &list), 0);
  ASSERT_EQ(list.count, 3);
  EXPECT_EQ(list.entries[0]->id, 10u);
  EXPECT_EQ(list.entries[0]->format, ITEM_U1);
  EXPECT_EQ(element<uint8_t>(list.entries[0]->data), 5);
  EXPECT_EQ(list.entries[1]->id, 11u);
  EXPECT_EQ(nested_list(list.entries[1])->count, 2);
  EXPECT_EQ(list.entries[2]->id, 12u);
  EXPECT_STREQ(text(list.entries[2]->data), "") << "an empty text has a buffer";
  KivFreeTV_VALUE_LIST(&list);
}

TEST(ValueList, HoldsItsShapeAndLimits) {
  const Bytes largest = item_header(ITEM_U1, 262144) + Bytes(262144);
  const Bytes too_large = item_header(ITEM_U1, 262145) + Bytes(262145);
  struct Case {
    Bytes body;
    int32_t values;  // KivDecodeTV_VALUE_LIST
    int32_t pairs;   // KivDecodeS2F15, of the same value with an ECID
  };
  const Case cases[] = {
      {L(largest), 0, 0},
      {L(nested(256, U1(1))), 0, 0},
      {L(nested(256, L())), -1, -1},
      {L(too_large), -1, -1},
      {L(), -1, 0},
      {L(U1(1)) + U1(2), 0, 0},  // What follows the body is not read.
  };
  const auto with_ecid = [](const Bytes& body) {
    Bytes pairs = body;
    if (body.size() > 2 && body[1] == 1) pairs = L(L(U4(1), Bytes(body.begin() + 2, body.end())));
    return pairs;
  };
  for (const Case& c : cases) {
    TV_VALUE_LIST list;
    OwnedMessage in = reading(c.body);
    EXPECT_EQ(KivDecodeTV_VALUE_LIST(in, &list), c.values) << testing::PrintToString(c.body);
    EXPECT_EQ(list.count == 0, c.values != 0) << "a failure leaves the record cleared";
    KivFreeTV_VALUE_LIST(&list);
    OwnedMessage pairs = reading(with_ecid(c.body));
    EXPECT_EQ(KivDecodeS2F15(pairs, &list), c.pairs) << testing::PrintToString(c.body);
    KivFreeTV_VALUE_LIST(&list);
  }
  for (const Bytes& body :
       {L(L(U2(1), U1(5))), L(L(U4(), U1(5))), L(L(U4(1))), L(L(U4(1), U1(5)), L(U4(2)))}) {
    TV_VALUE_LIST list;
    OwnedMessage in = reading(body);
    EXPECT_EQ(KivDecodeS2F15(in, &list), -1) << testing::PrintToString(body);
    EXPECT_EQ(list.entries, nullptr);
  }
}

TEST(ValueList, DecodesAVariableMessageFromItsFirstItem) {
  TV_VALUE_LIST list;
  OwnedMessage in = reading(L(A(), L(U1(1))));
  ASSERT_EQ(KivDecodeVarValMsg(in, &list), 0);
  KivFreeTV_VALUE_LIST(&list);
  ASSERT_EQ(KivDecodeVarValMsg(in, &list), 0) << "again";
  ASSERT_EQ(list.count, 2);
  EXPECT_STREQ(text(list.entries[0]->data), "");
  EXPECT_EQ(nested_list(list.entries[1])->entries[0]->format, ITEM_U1);
  KivFreeTV_VALUE_LIST(&list);

  OwnedMessage empty = reading(L());
  EXPECT_EQ(KivDecodeVarValMsg(empty, &list), 0);
  EXPECT_EQ(list.count, 0);
}

}  // namespace
