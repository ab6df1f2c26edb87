/*
 * Checks how the alarm messages S5F1 to S5F6 are written, read and refused, and how the records
 * behind them are filled, copied and released. Small adapters fold calls with several
 * out-parameters into one record, so that they fit a row of kRows, which pairs a sample body with
 * its decode and encode calls. The tests then pin exact bytes, limits and what a failed call
 * leaves behind. Records own their texts, so a filled one is released with its matching Free.
 */
#include <string>

#include "support/table.h"

namespace {

// ALTX as it goes out: padded with spaces to 40 characters.
Bytes altx(const std::string& text) {
  // The text may have at most 40 characters: the subtraction is unsigned, so 41 would wrap to a
  // huge count and the string constructor would throw.
  return A(text + std::string(40 - text.size(), ' '));
}

// 0x85 is 0x80 + 5, and DecodesIntoItsFields reads this body back as set 1 and alcd 5.
const Bytes kAlarm = L(B(0x85), U4(7), altx("hi"));
// As a signed number the second ALID would be -2, right next to the -1 that KivGetTAL_S5F6_INFO
// returns for a bad index.
const Bytes kAlarmList = L(L(B(0x85), U4(7), altx("hot")), L(B(0x01), U4(0xFFFFFFFE), altx("")));

struct Enable {
  uint32_t alid;
  uint32_t aled;
  uint32_t all;
};

int32_t decode_enable(const uint8_t* buf, int32_t msglen, Enable* e) {
  return KIV_DecodeS5F3(buf, msglen, &e->alid, &e->aled, &e->all);
}

int32_t encode_enable(uint8_t* buf, int32_t buflen, const Enable* e, uint32_t* outlen) {
  return KIV_EncodeS5F3(buf, buflen, e->alid, e->aled, e->all, outlen);
}

struct Alids {
  uint32_t ids[4];
  uint32_t n;
};

int32_t decode_alids(const uint8_t* buf, int32_t msglen, Alids* a) {
  // The 4 is the length of ids and must change with it; the S5F5 row sends three numbers, which
  // fit.
  return KIV_DecodeS5F5(buf, msglen, a->ids, 4, &a->n);
}

int32_t encode_alids(uint8_t* buf, int32_t buflen, const Alids* a, uint32_t* outlen) {
  return KIV_EncodeS5F5(buf, buflen, a->ids, static_cast<int32_t>(a->n), outlen);
}

void inspect_list(const TAL_S5F6_LIST* list) {
  char text[256];
  uint32_t alcd = 0;
  // The loop ends at i == count, one past the last entry, so the refused index is exercised too.
  // The buffer holds 255 characters and a terminator, the longest ALTX that decodes.
  for (int32_t i = 0; i <= list->count; ++i) KivGetTAL_S5F6_INFO(list, i, &alcd, text);
}

const Rows kRows{
    row<TAL_S5F1_INFO>({"S5F1", kAlarm, KIV_DecodeS5F1, KIV_EncodeS5F1, KivFreeTAL_S5F1_INFO,
                        KivCopyTAL_S5F1_INFO}),
    word_row("S5F2", B(1), KIV_DecodeS5F2, KIV_EncodeS5F2),
    row<Enable>({"S5F3", L(B(1), U4(7)), decode_enable, encode_enable}),
    row<Enable>({"S5F3_all", L(B(0), U4()), decode_enable, encode_enable}),
    word_row("S5F4", B(2), KIV_DecodeS5F4, KIV_EncodeS5F4),
    row<Alids>({.name = "S5F5",
                .body = U4(1, 2, 0xFFFFFFFF),
                .decode = decode_alids,
                .encode = encode_alids,
                .traits = kEmptyBodyDecodes}),
    row<TAL_S5F6_LIST>({.name = "S5F6",
                        .body = kAlarmList,
                        .decode = KIV_DecodeS5F6,
                        .encode = KIV_EncodeS5F6,
                        .release = KivFreeTAL_S5F6_LIST,
                        .inspect = inspect_list,
                        .traits = kEmptyBodyDecodes}),
};

TEST(Alarm, IsBuiltByHand) {
  TAL_S5F1_INFO alarm;
  KivInitTAL_S5F1_INFO(&alarm, 7, 5, "hi", 1);
  EXPECT_STREQ(alarm.altx, "hi                                      ");
  // The wire has a list of 3, one byte 0x85 (set bit plus 5), the U4 7, and a text of 0x28 = 40
  // bytes: "hi" and 38 spaces.
  EXPECT_EQ(encoded(KIV_EncodeS5F1, &alarm),
            hex("0103 210185 B10400000007 4128 6869") + Bytes(38, ' '));
  KivFreeTAL_S5F1_INFO(&alarm);

  // A text of 50 characters is cut to 40 by Init, not refused.
  KivInitTAL_S5F1_INFO(&alarm, 7, 5, std::string(50, 'x').c_str(), 0);
  EXPECT_EQ(alarm.altx, std::string(40, 'x'));
  KivFreeTAL_S5F1_INFO(&alarm);
}

TEST(Alarm, DecodesIntoItsFields) {
  struct Case {
    Bytes body;
    uint32_t set;
    uint32_t alcd;
    const char* altx;
  };
  // The top bit of the ALCD byte becomes set and the low seven bits become alcd, so 0xFF gives 1
  // and 0x7F. Received texts are kept as they came: "x" is not padded.
  const Case cases[] = {
      {kAlarm, 1, 5, "hi                                      "},
      {L(B(0x05), U4(7), A("x")), 0, 5, "x"},
      {L(B(0xFF), U4(7), A()), 1, 0x7F, ""},
  };
  for (const Case& c : cases) {
    TAL_S5F1_INFO alarm;
    ASSERT_EQ(decode(KIV_DecodeS5F1, c.body, &alarm), 0);
    EXPECT_EQ(alarm.set, c.set);
    EXPECT_EQ(alarm.alcd, c.alcd);
    EXPECT_EQ(alarm.alid, 7u);
    EXPECT_STREQ(alarm.altx, c.altx);
    KivFreeTAL_S5F1_INFO(&alarm);
  }
}

TEST(Alarm, HoldsItsShapeAndLimits) {
  // Reading allows 255 characters although Init cuts a text to 40.
  expect_decodes(KIV_DecodeS5F1, KivFreeTAL_S5F1_INFO, {L(B(1), U4(7), text_of(255))});
  expect_refuses(KIV_DecodeS5F1, KivFreeTAL_S5F1_INFO,
                 {L(B(1), U4(7), text_of(256)), L(B(), U4(7), A()), L(B(1, 2), U4(7), A()),
                  L(B(1), U4(), A()), L(B(1), U2(7), A()), L(B(1), U4(7))});

  TAL_S5F1_INFO alarm;
  // The record starts uninitialised, so the null text and zero ALID checked below can only come
  // from the failing decode.
  OwnedMessage in = reading(L(B(1), U4(7), text_of(256)));
  EXPECT_EQ(KivDecodeS5F1(in, &alarm), -1);
  EXPECT_EQ(alarm.altx, nullptr);
  EXPECT_EQ(alarm.alid, 0u) << "left cleared";
}

TEST(Alarm, IsEnabledOneByOneOrAll) {
  // With all nonzero, the ALID 7 is dropped and an empty U4 goes out in its place.
  EXPECT_EQ(encoded(KIV_EncodeS5F3, 7u, 1u, 1u), L(B(1), U4()));
  // ALED is one byte on the wire: 0x101 is sent as 0x01.
  EXPECT_EQ(encoded(KIV_EncodeS5F3, 7u, 0x101u, 0u), L(B(1), U4(7)));

  struct Case {
    Bytes body;
    int32_t result;
    uint32_t all;
  };
  // An empty ALID means all. The 99 in the refused rows is the value set before the call, so a
  // failure must leave all untouched.
  const Case cases[] = {
      {L(B(1), U4()), 0, 1},    {L(B(1), U4(7)), 0, 0}, {L(B(1), U4(7, 8)), -1, 99},
      {L(B(1), U2(7)), -1, 99}, {L(B(), U4()), -1, 99}, {L(B(1)), -1, 99},
  };
  for (const Case& c : cases) {
    uint32_t alid = 99;
    uint32_t aled = 99;
    uint32_t all = 99;
    EXPECT_EQ(decode(KIV_DecodeS5F3, c.body, &alid, &aled, &all), c.result);
    EXPECT_EQ(all, c.all) << testing::PrintToString(c.body);
  }
}

TEST(Alarm, ListsAreRequestedIntoTheCallersArray) {
  const uint32_t alids[] = {3, 4};
  EXPECT_EQ(encoded(KIV_EncodeS5F5, alids, 2), U4(3, 4));
  // A null array is accepted while the count is 0; a count of 1 without an array is refused.
  EXPECT_EQ(encoded(KIV_EncodeS5F5, nullptr, 0), U4());
  EXPECT_EQ(encode(KIV_EncodeS5F5, nullptr, 1), -1);

  struct Case {
    Bytes body;
    int32_t result;
    uint32_t n;
  };
  const Case cases[] = {
      {U4(5, 6), 0, 2},
      {U4(), 0, 0},
      {U4(5, 6, 7), -1, 99},
      {U2(5), -1, 99},
  };
  for (const Case& c : cases) {
    // Room for two: U4(5, 6) just fits, U4(5, 6, 7) is refused as a whole, and n then keeps its
    // 99.
    uint32_t ids[2] = {};
    uint32_t n = 99;
    EXPECT_EQ(decode(KIV_DecodeS5F5, c.body, ids, 2u, &n), c.result);
    EXPECT_EQ(n, c.n) << testing::PrintToString(c.body);
  }
}

TEST(AlarmList, DecodesIntoItsFields) {
  TAL_S5F6_LIST list;
  ASSERT_EQ(decode(KIV_DecodeS5F6, L(L(B(), U4(7), A()), L(B(0x85), U4(8), A("x"))), &list), 0);
  ASSERT_EQ(list.count, 2);
  EXPECT_EQ(list.entries[0]->alcd, 255u) << "an empty ALCD";
  EXPECT_EQ(list.entries[0]->altx, nullptr);
  // Entries of a list keep the ALCD byte whole, with set left at 0, whereas S5F1 splits 0x85 into
  // set 1 and alcd 5.
  EXPECT_EQ(list.entries[1]->alcd, 0x85u);
  EXPECT_EQ(list.entries[1]->set, 0u);
  // Encoding does not restore the received body: the empty ALCD goes out as 255 and the texts are
  // padded to 40.
  EXPECT_EQ(encoded(KIV_EncodeS5F6, &list),
            L(L(B(255), U4(7), altx("")), L(B(0x85), U4(8), altx("x"))));

  char text[256] = "garbage";
  uint32_t alcd = 0;
  EXPECT_EQ(KivGetTAL_S5F6_INFO(&list, 1, &alcd, text), 8);
  EXPECT_EQ(alcd, 0x85u);
  EXPECT_STREQ(text, "x");
  EXPECT_EQ(KivGetTAL_S5F6_INFO(&list, 0, &alcd, text), 7);
  EXPECT_STREQ(text, "") << "an absent text";
  // The call before left the text empty, so it is filled again to show that the refused index
  // clears it.
  std::strcpy(text, "garbage");
  EXPECT_EQ(KivGetTAL_S5F6_INFO(&list, 2, &alcd, text), -1);
  EXPECT_STREQ(text, "");
  EXPECT_EQ(KivGetTAL_S5F6_INFO(&list, -1, &alcd, text), -1);
  KivFreeTAL_S5F6_LIST(&list);

  ASSERT_EQ(decode(KIV_DecodeS5F6, L(), &list), 0);
  EXPECT_EQ(list.count, 0);
  EXPECT_EQ(encoded(KIV_EncodeS5F6, &list), L());
  expect_refuses(KIV_DecodeS5F6, KivFreeTAL_S5F6_LIST,
                 {L(L(B(1, 2), U4(7), A())), L(L(B(1), U4(), A())), L(L(B(1), U4(7), text_of(256))),
                  L(L(B(1), U4(7))), U4(7)});
}

TEST(AlarmList, IsFilledSlotBySlot) {
  TAL_S5F1_INFO alarm;
  TAL_S5F6_LIST list;
  KivInitTAL_S5F1_INFO(&alarm, 7, 0x85, "hot", 1);
  KivInitTAL_S5F6_LIST(&list, 2);
  EXPECT_EQ(KivPutTAL_S5F6_LIST(&list, &alarm), 0);
  EXPECT_EQ(encode(KIV_EncodeS5F6, &list), -1) << "a free slot below the count";
  // A refused null alarm uses up no slot, so the next Put still finds the second one free.
  EXPECT_EQ(KivPutTAL_S5F6_LIST(&list, nullptr), -1);
  EXPECT_EQ(KivPutTAL_S5F6_LIST(&list, &alarm), 0);
  EXPECT_EQ(KivPutTAL_S5F6_LIST(&list, &alarm), -1) << "is full";
  EXPECT_EQ(encoded(KIV_EncodeS5F6, &list),
            list_of(2) + repeated(L(B(0x85), U4(7), altx("hot")), 2));
  KivFreeTAL_S5F6_LIST(&list);

  KivInitTAL_S5F6_LIST(&list, 0);
  EXPECT_EQ(KivPutTAL_S5F6_LIST(&list, &alarm), -1);
  expect_survives_refusal([&] {
    KivInitTAL_S5F6_LIST(&list, 1);
    // Both outcomes pass through the Free below, so a Put that failed halfway has its list
    // released as well.
    const int32_t result = KivPutTAL_S5F6_LIST(&list, &alarm);
    KivFreeTAL_S5F6_LIST(&list);
    return result;
  });
  KivFreeTAL_S5F1_INFO(&alarm);
}

TEST(Alarm, TextIsBroughtToFortyCharacters) {
  const std::string cases[] = {"", "abc", std::string(40, 'y'), std::string(60, 'z')};
  for (const std::string& c : cases) {
    char buffer[64] = {};
    // string::copy writes no terminator; the zeroed buffer supplies it, and the limit of 60 keeps
    // it within the 64 bytes.
    c.copy(buffer, 60);
    KivAdjustAltx(buffer);
    EXPECT_EQ(std::string(buffer), (c + std::string(40, ' ')).substr(0, 40)) << c;
  }
}

TEST(AlarmInfo, IsCopiedWithEmptyTextsForAbsentOnes) {
  char own[] = "own";
  const TAL_INFO info{1, own, 2, nullptr, 3, nullptr, 4, nullptr, 5};
  TAL_INFO copy;
  ASSERT_EQ(KivCopyTAL_INFO(&copy, &info), 0);
  // The copy must own its text: a shared pointer would have KivFreeTAL_INFO release the local
  // array.
  EXPECT_NE(copy.text1, own);
  EXPECT_STREQ(copy.text1, "own");
  EXPECT_STREQ(copy.text4, "");
  EXPECT_EQ(copy.word1 + copy.word5, 6u);
  EXPECT_EQ(copy.word3, 3u);
  KivFreeTAL_INFO(&copy);
  EXPECT_EQ(copy.text1, nullptr);
  EXPECT_EQ(KivCopyTAL_INFO(&copy, nullptr), -1);
  expect_copy_survives_refusal(KivCopyTAL_INFO, info, KivFreeTAL_INFO);
}

}  // namespace
