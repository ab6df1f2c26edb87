/*
 * Covers the limit messages S2F45 to S2F48 and the limit event record, in both directions between
 * message bytes and records. The table kRows pairs a sample body for each message with the
 * functions that handle it, and the tests after it pin down what one sample cannot show:
 * hand-built records, exact bytes, refused bodies and values of mixed width. Records own their
 * memory and a Put stores a copy, so a source and the list it went into are freed separately.
 */
#include <utility>

#include "support/table.h"

namespace {

// Variable 5 has one limit with deadbands and one without, variable 6 has no limits, and variable
// 7 uses U8 where 5 uses U2, so the format belongs to each entry and not to the message.
const Bytes kDefinitions = L(U4(1), L(L(U4(5), L(L(B(1), L(U2(100), U2(10))), L(B(2), L()))),
                                      L(U4(6), L()), L(U4(7), L(L(B(3), L(U8(1), U8(2)))))));
const Bytes kAcks = L(B(0), L(L(U4(5), B(1), L(B(1), B(2))), L(U4(6), B(0), L())));
const Bytes kAttributes =
    L(L(U4(5), L(A("C"), U2(0), U2(500), L(L(B(1), U2(100), U2(10)), L(B(2), U2(7), U2())))),
      L(U4(6), L()));

// Fixes the two middle arguments at 0, which leaves the two-parameter form that the Limit row
// passes to body_encoder.
int32_t encode_limit(TKIV_MSG* msg, const TLIMIT_INFO* info) {
  return KivEncodeLimit(msg, 0, 0, info);
}

// The S2F47 arguments.
struct Vids {
  // The capacity is repeated as the literal 4 in decode_vids; changing one without the other makes
  // the decoder's bound and the array disagree.
  uint32_t ids[4];
  int32_t n;
};

int32_t decode_vids(const uint8_t* buf, int32_t msglen, Vids* vids) {
  return KIV_DecodeS2F47(buf, msglen, vids->ids, 4, &vids->n);
}

int32_t encode_vids(uint8_t* buf, int32_t buflen, const Vids* vids, uint32_t* outlen) {
  return KIV_EncodeS2F47(buf, buflen, vids->ids, vids->n, outlen);
}

// No Copy function for the whole list: an application copies it entry by entry.
int32_t copy_attribute_list(TLIMIT_RSP_LIST* dst, const TLIMIT_RSP_LIST* src) {
  KivInitTLIMIT_RSP_LIST(dst, src->count);
  for (int32_t i = 0; i < src->count; ++i) {
    if (KivPutTLIMIT_RSP_LIST(dst, src->entries[i]) == 0) continue;
    // A refused entry leaves the earlier copies in dst, so they are released here and -1 comes
    // with no half-filled list.
    KivFreeTLIMIT_RSP_LIST(dst);
    return -1;
  }
  return 0;
}

const Rows kRows{
    row<TLIMIT_LIST>({"S2F45", kDefinitions, KIV_DecodeS2F45, KIV_EncodeS2F45, KivFreeTLIMIT_LIST,
                      KivCopyTLIMIT_LIST}),
    row<TLIMIT_INFO>({"Limit", L(U4(5), L(L(B(1), L(I1(-1), I1(-2))))),
                      body_decoder<KivDecodeLimit>, body_encoder<encode_limit>, KivFreeTLIMIT_INFO,
                      KivCopyTLIMIT_INFO}),
    row<TLIMIT_ERR_LIST>(
        {"S2F46", kAcks, KIV_DecodeS2F46, KIV_EncodeS2F46, KivFreeTLIMIT_ERR_LIST}),
    row<TLIMIT_ERR_LIST>(
        {"S2F46_empty", L(B(3), L()), KIV_DecodeS2F46, KIV_EncodeS2F46, KivFreeTLIMIT_ERR_LIST}),
    row<Vids>({.name = "S2F47",
               .body = L(U4(1), U4(2), U4(0x01020304)),
               .decode = decode_vids,
               .encode = encode_vids,
               .traits = kEmptyBodyDecodes}),
    row<TLIMIT_RSP_LIST>({.name = "S2F48",
                          .body = kAttributes,
                          .decode = KIV_DecodeS2F48,
                          .encode = KIV_EncodeS2F48,
                          .release = KivFreeTLIMIT_RSP_LIST,
                          .copy = copy_attribute_list,
                          .traits = kEmptyBodyDecodes}),
};

// ---- S2F45 ----

TEST(Limits, AreBuiltByHand) {
  const uint16_t upper = 100;
  const uint16_t lower = 10;
  TLIMIT_INFO info;
  KivInitTLIMIT_INFO(&info, 5, ITEM_U2, 1, 2);
  EXPECT_EQ(KivPutTLIMIT_INFO(&info, 1, &upper, &lower), 0);
  EXPECT_EQ(element<uint16_t>(info.limits[0]->upperdb), 100);
  EXPECT_EQ(element<uint16_t>(info.limits[0]->lowerdb), 10);
  // One null deadband makes the limit go out with an empty list: the lower value 10 given here
  // does not appear in the bytes expected below, where limit 2 is 0102 210102 0100.
  EXPECT_EQ(KivPutTLIMIT_INFO(&info, 2, nullptr, &lower), 0) << "without deadbands";
  EXPECT_EQ(KivPutTLIMIT_INFO(&info, 3, &upper, &lower), -1) << "is full";
  TLIMIT_LIST list;
  KivInitTLIMIT_LIST(&list, 1);
  EXPECT_EQ(KivPutTLIMIT_LIST(&list, &info), 0);
  KivFreeTLIMIT_INFO(&info);

  // In the bytes, 01 02 opens a list of two, B104 a U4, A902 a U2 and 2101 a one-byte binary, so
  // A9020064 is the upper deadband 100 and A902000A the lower deadband 10.
  EXPECT_EQ(encoded(KIV_EncodeS2F45, &list),
            hex("0102 B10400000001 0101 0102 B10400000005 0102"
                "0102 210101 0102 A9020064 A902000A  0102 210102 0100"));
  // Taking out only the lower buffer leaves a half-filled pair. The encoder must send an empty U2
  // in the gap, because the decoder refuses a limit with a single deadband.
  void* const lowerdb = std::exchange(list.entries[0]->limits[0]->lowerdb, nullptr);
  EXPECT_EQ(encoded(KIV_EncodeS2F45, &list),
            L(U4(1), L(L(U4(5), L(L(B(1), L(U2(100), U2())), L(B(2), L()))))))
      << "lacks one";
  // The list has to own the buffer again before it is freed, or the buffer would leak.
  list.entries[0]->limits[0]->lowerdb = lowerdb;
  KivFreeTLIMIT_LIST(&list);
}

TEST(Limits, DecodeIntoTheirFields) {
  TLIMIT_LIST list;
  ASSERT_EQ(decode(KIV_DecodeS2F45, kDefinitions, &list), 0);
  ASSERT_EQ(list.count, 3);
  const TLIMIT_INFO& first = *list.entries[0];
  EXPECT_EQ(first.vid, 5u);
  EXPECT_EQ(first.format, uint32_t{ITEM_U2});
  EXPECT_EQ(first.value_count, 1);
  ASSERT_EQ(first.count, 2);
  EXPECT_EQ(first.limits[0]->limitid, 1u);
  EXPECT_EQ(element<uint16_t>(first.limits[0]->upperdb), 100);
  EXPECT_EQ(element<uint16_t>(first.limits[0]->lowerdb), 10);
  // An empty deadband list is kept as null pointers, not zeros, and an entry without limits has no
  // array at all, so count and pointers must be checked before either is followed.
  EXPECT_EQ(first.limits[1]->upperdb, nullptr);
  EXPECT_EQ(list.entries[1]->limits, nullptr);
  EXPECT_EQ(element<uint64_t>(list.entries[2]->limits[0]->lowerdb), 2u);
  KivFreeTLIMIT_LIST(&list);
}

const auto definitions_of = [](const Bytes& limit) { return L(U4(1), L(L(U4(5), L(limit)))); };

TEST(Limits, HoldTheirShapeAndLimits) {
  // A deadband may take up to eight bytes: U8(1) and eight characters pass, while nine characters
  // and the sixteen bytes of U8(1, 2) are refused below.
  expect_decodes(KIV_DecodeS2F45, KivFreeTLIMIT_LIST,
                 {definitions_of(L(B(1), L(U8(1), A("12345678")))), L(U4(9), L())});
  // Besides size, the shape is strict: a limit has no deadbands or exactly two, a deadband must
  // not be a list, and the limit ID, the VID and the leading U4 may not be empty.
  expect_refuses(KIV_DecodeS2F45, KivFreeTLIMIT_LIST,
                 {
                     definitions_of(L(B(1), L(U8(1, 2), U8(1)))),
                     definitions_of(L(B(1), L(U8(1), A("123456789")))),
                     definitions_of(L(B(1), L(L(U1(1)), U1(1)))),
                     definitions_of(L(B(), L())),
                     definitions_of(L(B(1), L(U1(1)))),
                     definitions_of(L(B(1), L(U1(1), U1(2), U1(3)))),
                     L(U4(1), L(L(U4(), L()))),
                     L(U4(), L()),
                     L(U2(1), L()),
                 });
}

TEST(Limits, MakeRoomForTheEntrysFormatInEveryDeadband) {
  // The entry takes U8 from the last limit, but the first one's deadbands are one byte each.
  TLIMIT_LIST list;
  const Bytes mixed = L(U4(1), L(L(U4(5), L(L(B(1), L(U1(7), A())), L(B(2), L(U8(1), U8(2)))))));
  // The 7 arrives in one byte but is read back as U8, so the decoder has to give it an eight-byte
  // buffer with the rest zero; a one-byte buffer would be overrun by a read in the entry's format.
  ASSERT_EQ(decode(KIV_DecodeS2F45, mixed, &list), 0);
  EXPECT_EQ(list.entries[0]->format, uint32_t{ITEM_U8});
  EXPECT_EQ(element<uint64_t>(list.entries[0]->limits[0]->upperdb), 7u);
  EXPECT_EQ(list.entries[0]->limits[0]->lowerdb, nullptr) << "was empty";
  // Sending does not restore the received bytes: U1(7) goes out as U8(7) and the empty text as an
  // empty U8, because an entry has one format for all its limits.
  EXPECT_EQ(encoded(KIV_EncodeS2F45, &list),
            L(U4(1), L(L(U4(5), L(L(B(1), L(U8(7), U8())), L(B(2), L(U8(1), U8(2))))))));
  TLIMIT_LIST copy;
  ASSERT_EQ(KivCopyTLIMIT_LIST(&copy, &list), 0);
  EXPECT_EQ(element<uint64_t>(copy.entries[0]->limits[0]->upperdb), 7u);
  KivFreeTLIMIT_LIST(&copy);
  KivFreeTLIMIT_LIST(&list);
}

TEST(Limits, SendAnEmptyDeadbandAgainAsAnEmptyItem) {
  const auto with = [](const Bytes& limits) { return L(U4(1), L(L(U4(5), limits))); };
  // Each case gives the limits received and the bytes sent back, where A900 is a U2 of no
  // elements. With a value count of 1 the missing lower deadband is null in the first case; with a
  // count of 0, in the second, both buffers exist though they hold no elements.
  const struct {
    Bytes limits;
    bool has_upper;  // Of the first limit.
    bool has_lower;
    Bytes sent;
  } cases[] = {
      {L(L(B(1), L(U2(100), U2()))), true, false, hex("0101 0102 210101 0102 A9020064 A900")},
      {L(L(B(1), L(U2(), U2()))), true, true, hex("0101 0102 210101 0102 A900 A900")},
      // The entry's count of 1 comes from the second limit, and a buffer would go out as 0: the
      // record cannot hold the first limit's empty deadbands, which it keeps as none.
      {L(L(B(1), L(U2(), U2())), L(B(2), L(U2(1), U2(2)))), false, false,
       hex("0102 0102 210101 0100  0102 210102 0102 A9020001 A9020002")},
  };
  for (const auto& limits : cases) {
    SCOPED_TRACE(testing::PrintToString(limits.limits));
    TLIMIT_LIST list;
    ASSERT_EQ(decode(KIV_DecodeS2F45, with(limits.limits), &list), 0);
    const TLIMIT_DB_INFO& first = *list.entries[0]->limits[0];
    EXPECT_EQ(first.upperdb != nullptr, limits.has_upper);
    EXPECT_EQ(first.lowerdb != nullptr, limits.has_lower);
    EXPECT_EQ(encoded(KIV_EncodeS2F45, &list), with(limits.sent));
    KivFreeTLIMIT_LIST(&list);
  }
}

TEST(Limits, AreCopiedWithOrWithoutTheFormatOfAnEntryOfNoLimits) {
  TLIMIT_INFO info;
  KivInitTLIMIT_INFO(&info, 5, ITEM_U4, 2, 0);
  EXPECT_EQ(info.limits, nullptr);
  EXPECT_EQ(KivPutTLIMIT_INFO(&info, 1, nullptr, nullptr), -1) << "has no slot";
  TLIMIT_LIST list;
  TLIMIT_LIST copy;
  KivInitTLIMIT_LIST(&list, 2);
  EXPECT_EQ(KivPutTLIMIT_LIST(&list, &info), 0);
  // Put keeps the format and value count of an entry without limits, while the whole-list copy
  // below resets both to 0. Code must not rely on either field when count is 0.
  EXPECT_EQ(list.entries[0]->format, uint32_t{ITEM_U4});
  EXPECT_EQ(list.entries[0]->value_count, 2);
  ASSERT_EQ(KivCopyTLIMIT_LIST(&copy, &list), 0);
  EXPECT_EQ(copy.entries[0]->format, 0u);
  EXPECT_EQ(copy.entries[0]->value_count, 0);
  EXPECT_EQ(copy.entries[1], nullptr) << "a free slot";
  EXPECT_EQ(encode(KIV_EncodeS2F45, &copy), -1) << "is not sent";
  KivFreeTLIMIT_LIST(&copy);
  KivFreeTLIMIT_LIST(&list);
  KivFreeTLIMIT_LIST(&list);
  EXPECT_EQ(list.count, 0);
}

TEST(Limits, OfOneVariableAreCodedAlone) {
  TLIMIT_INFO* info = nullptr;
  OwnedMessage good = reading(L(U4(5), L(L(B(1), L()))));
  EXPECT_EQ(KivDecodeLimitExt(good, &info), 0);
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->vid, 5u);
  EXPECT_EQ(info->limits[0]->limitid, 1u);
  KivFreeTLIMIT_INFO_ALL(info);

  OwnedMessage bad = reading(L(U4(5), L(L(B(1), L(U1(1))))));
  // A failed decode still hands out a record, here for a limit with one deadband, so the caller
  // has to free it on -1 as well as on 0.
  EXPECT_EQ(KivDecodeLimitExt(bad, &info), -1);
  ASSERT_NE(info, nullptr) << "is handed out cleared";
  EXPECT_EQ(info->vid, 0u);
  EXPECT_EQ(info->limits, nullptr);
  KivFreeTLIMIT_INFO_ALL(info);
}

// ---- S2F46 ----

TEST(LimitAcks, AreBuiltByHand) {
  TLIMIT_ERR_INFO info;
  KivInitTLIMIT_ERR_INFO(&info, 5, 1, 3);
  EXPECT_EQ(info.limitid[2], KIV_FREE_WORD);
  EXPECT_EQ(KivPutTLIMIT_ERR_ID(&info, 1, 2), 0);
  EXPECT_EQ(KivPutTLIMIT_ERR_ID(&info, 4, 5), 0);
  TLIMIT_ERR_LIST list;
  KivInitTLIMIT_ERR_LIST(&list, 0, 2);
  EXPECT_EQ(KivPutTLIMIT_ERR_LIST(&list, &info), 0);
  KivFreeTLIMIT_ERR_INFO(&info);
  KivInitTLIMIT_ERR_INFO(&info, 6, 0, 0);
  EXPECT_EQ(KivPutTLIMIT_ERR_ID(&info, 1, 2), -1) << "has no slot";
  EXPECT_EQ(KivPutTLIMIT_ERR_LIST(&list, &info), 0);
  EXPECT_EQ(KivPutTLIMIT_ERR_LIST(&list, &info), -1) << "is full";

  // Only 0102 210101 210102, the pair (1, 2), follows variable 5: the second pair and the free
  // slot are dropped. Variable 6 has no pairs and ends in the empty list 0100.
  EXPECT_EQ(encoded(KIV_EncodeS2F46, &list),
            hex("0102 210100 0102 0103 B10400000005 210101 0102 210101 210102"
                "0103 B10400000006 210100 0100"))
      << "the first pair only";
  KivFreeTLIMIT_ERR_LIST(&list);
}

TEST(LimitAcks, DecodeIntoTheirFields) {
  TLIMIT_ERR_LIST list;
  ASSERT_EQ(decode(KIV_DecodeS2F46, kAcks, &list), 0);
  ASSERT_EQ(list.count, 2);
  const TLIMIT_ERR_INFO& first = *list.entries[0];
  EXPECT_EQ(first.vid, 5u);
  EXPECT_EQ(first.lvack, 1u);
  ASSERT_EQ(first.count, 1);
  EXPECT_EQ(first.limitid[0], 1u);
  EXPECT_EQ(first.limitack[0], 2u);
  EXPECT_EQ(list.entries[1]->count, 0);
  EXPECT_EQ(list.entries[1]->limitid, nullptr);
  KivFreeTLIMIT_ERR_LIST(&list);

  // Empty items are accepted throughout this reply and an empty VID reads as 0, whereas S2F45
  // refuses an empty VID.
  ASSERT_EQ(decode(KIV_DecodeS2F46, L(B(), L(L(U4(), B(), L(B(), B())))), &list), 0);
  EXPECT_EQ(list.entries[0]->vid, 0u) << "an empty VID";
  KivFreeTLIMIT_ERR_LIST(&list);
  expect_refuses(
      KIV_DecodeS2F46, KivFreeTLIMIT_ERR_LIST,
      {L(B(0), L(L(U4(5), B(1), L(B(1))))), L(B(0), L(L(U4(5), B(1), L(B(1), B(2), B(3))))),
       L(B(0), L(L(U4(5), B(1)))), L(B(0, 1), L())});
}

TEST(LimitAcks, AreCopiedAndRefusedWhenMalformed) {
  TLIMIT_ERR_INFO info;
  TLIMIT_ERR_INFO copy;
  KivInitTLIMIT_ERR_INFO(&info, 5, 1, 2);
  KivPutTLIMIT_ERR_ID(&info, 3, 4);
  KivCopyTLIMIT_ERR_INFO(&copy, &info);
  ASSERT_EQ(copy.count, 2);
  EXPECT_EQ(copy.limitid[0], 3u);
  EXPECT_EQ(copy.limitid[1], KIV_FREE_WORD);
  EXPECT_EQ(copy.limitack[0], 4u);
  KivFreeTLIMIT_ERR_INFO(&copy);
  KivCopyTLIMIT_ERR_INFO(&copy, nullptr);
  EXPECT_EQ(copy.vid, 0u);
  KivFreeTLIMIT_ERR_INFO(&info);

  KivInitTLIMIT_ERR_INFO(&info, 5, 1, 0);
  KivCopyTLIMIT_ERR_INFO(&copy, &info);
  EXPECT_EQ(copy.vid, 5u);
  EXPECT_EQ(copy.limitid, nullptr);
  copy.count = 1;  // A count without its arrays.
  TLIMIT_ERR_LIST list;
  KivInitTLIMIT_ERR_LIST(&list, 0, 1);
  KivPutTLIMIT_ERR_LIST(&list, &copy);
  EXPECT_EQ(encode(KIV_EncodeS2F46, &list), -1);
  KivFreeTLIMIT_ERR_LIST(&list);
}

// ---- S2F48 ----

TEST(LimitAttributes, AreBuiltByHand) {
  const uint16_t values[] = {0, 500, 10, 100};
  TLIMIT_RSP_INFO info;
  KivInitTLIMIT_RSP_INFO(&info, 5, "C", ITEM_U2, &values[0], &values[1], 1);
  // The lower deadband comes first here, values[2] being 10, the reverse of KivPutTLIMIT_INFO,
  // which takes the upper one first. Both are pointers to the same type, so the compiler does not
  // catch a swap.
  EXPECT_EQ(KivPutTLIMIT_RSP_INFO(&info, 1, &values[2], &values[3]), 0);
  EXPECT_EQ(element<uint16_t>(info.limits[0]->upperdb), 100) << "the upper deadband second";
  EXPECT_EQ(KivPutTLIMIT_RSP_INFO(&info, 2, &values[2], &values[3]), -1) << "is full";
  TLIMIT_RSP_LIST list;
  KivInitTLIMIT_RSP_LIST(&list, 1);
  EXPECT_EQ(KivPutTLIMIT_RSP_LIST(&list, &info), 0);
  EXPECT_EQ(encoded(KIV_EncodeS2F48, &list),
            hex("0101 0102 B10400000005 0104 410143 A9020000 A90201F4"
                "0101 0103 210101 A9020064 A902000A"));
  KivFreeTLIMIT_RSP_LIST(&list);
  KivFreeTLIMIT_RSP_INFO(&info);

  KivInitTLIMIT_RSP_INFO(&info, 5, nullptr, ITEM_U2, nullptr, &values[1], 1);
  EXPECT_STREQ(info.units, "");
  // A null costs just that one value here: the upper deadband is kept and the pair goes out as
  // U2(100), U2().
  EXPECT_EQ(KivPutTLIMIT_RSP_INFO(&info, 2, nullptr, &values[3]), 0);
  KivInitTLIMIT_RSP_LIST(&list, 2);
  KivPutTLIMIT_RSP_LIST(&list, &info);
  KivFreeTLIMIT_RSP_INFO(&info);
  KivInitTLIMIT_RSP_INFO(&info, 6, "C", ITEM_U2, &values[0], &values[1], 0);
  EXPECT_EQ(KivPutTLIMIT_RSP_INFO(&info, 1, &values[2], &values[3]), -1) << "has no slot";
  KivPutTLIMIT_RSP_LIST(&list, &info);
  KivFreeTLIMIT_RSP_INFO(&info);
  // Variable 6 was given units, a minimum and a maximum, yet only an empty list is sent for it: an
  // entry without limits goes out without attributes.
  EXPECT_EQ(encoded(KIV_EncodeS2F48, &list),
            L(L(U4(5), L(A(), U2(), U2(500), L(L(B(2), U2(100), U2())))), L(U4(6), L())))
      << "what is lacking goes out empty";
  KivFreeTLIMIT_RSP_LIST(&list);

  TLIMIT_RSP_LIST none;
  KivInitTLIMIT_RSP_LIST(&none, 0);
  EXPECT_EQ(KivPutTLIMIT_RSP_LIST(&none, &info), -1);
}

TEST(LimitAttributes, DecodeIntoTheirFields) {
  TLIMIT_RSP_LIST list;
  ASSERT_EQ(decode(KIV_DecodeS2F48, kAttributes, &list), 0);
  ASSERT_EQ(list.count, 2);
  const TLIMIT_RSP_INFO& first = *list.entries[0];
  EXPECT_EQ(first.vid, 5u);
  EXPECT_STREQ(first.units, "C");
  EXPECT_EQ(first.format, uint32_t{ITEM_U2});
  EXPECT_EQ(first.value_count, 1);
  EXPECT_EQ(element<uint16_t>(first.limitmin), 0);
  EXPECT_EQ(element<uint16_t>(first.limitmax), 500);
  ASSERT_EQ(first.count, 2);
  EXPECT_EQ(first.limits[0]->limitid, 1u);
  EXPECT_EQ(element<uint16_t>(first.limits[0]->upperdb), 100);
  EXPECT_EQ(element<uint16_t>(first.limits[0]->lowerdb), 10);
  EXPECT_EQ(first.limits[1]->lowerdb, nullptr) << "an empty value";
  // Attributes that were not sent leave units null, but KivInitTLIMIT_RSP_INFO turns null units
  // into an empty string; readers of the field must cope with both.
  EXPECT_EQ(list.entries[1]->units, nullptr);
  KivFreeTLIMIT_RSP_LIST(&list);
}

const auto attributes_of = [](const Bytes& units, const Bytes& limitmin, const Bytes& deadband) {
  return L(L(U4(5), L(units, limitmin, U4(9), L(L(B(1), deadband, U4(1))))));
};

TEST(LimitAttributes, HoldTheirShapeAndLimits) {
  const auto u1_of = [](size_t count) { return item_header(ITEM_U1, count) + Bytes(count); };
  // These sit on the bounds: 256 characters of units and 1024 bytes per value pass, 257 and 1025
  // are refused below. An empty list is taken as an absent value, but a list with something in it
  // is refused.
  expect_decodes(
      KIV_DecodeS2F48, KivFreeTLIMIT_RSP_LIST,
      {attributes_of(text_of(256), u1_of(1024), u1_of(1024)), attributes_of(A(), L(), U4()), L()});
  expect_refuses(KIV_DecodeS2F48, KivFreeTLIMIT_RSP_LIST,
                 {
                     attributes_of(text_of(257), U4(0), U4(1)),
                     attributes_of(A(), u1_of(1025), U4(1)),
                     attributes_of(A(), U4(0), u1_of(1025)),
                     attributes_of(A(), L(U4(0)), U4(1)),
                     attributes_of(A(), U4(0), L(U4(1))),
                     L(L(U4(5), L(A(), U4(0), U4(1)))),
                     L(L(U4(), L())),
                     L(L(U4(5), L(), L())),
                     L(L(U4(5), L(A(), U4(0), U4(9), L(L(B(), U4(1), U4(1)))))),
                 });
}

TEST(LimitAttributes, MakeRoomForTheEntrysFormatInEveryValue) {
  // LIMITMAX gives the entry two U4 elements; the other values have one byte.
  TLIMIT_RSP_LIST list;
  const Bytes mixed = L(L(U4(5), L(A("C"), U1(1), U4(500, 600), L(L(B(1), U1(2), U1(3))))));
  ASSERT_EQ(decode(KIV_DecodeS2F48, mixed, &list), 0);
  const TLIMIT_RSP_INFO& info = *list.entries[0];
  EXPECT_EQ(info.format, uint32_t{ITEM_U4});
  EXPECT_EQ(info.value_count, 2);
  EXPECT_EQ(element<uint32_t>(info.limitmin, 1), 0u) << "LIMITMIN: room for the count";
  EXPECT_EQ(element<uint32_t>(info.limits[0]->lowerdb), 3u) << "a deadband: room for one element";
  EXPECT_EQ(element<uint8_t>(info.limits[0]->lowerdb, 4), 0) << "and a zero byte";
  // Just the first element of each value is sent, so the 600 is lost on the wire although the
  // record and its copy keep it.
  EXPECT_EQ(encoded(KIV_EncodeS2F48, &list),
            L(L(U4(5), L(A("C"), U4(1), U4(500), L(L(B(1), U4(2), U4(3)))))));
  TLIMIT_RSP_INFO copy;
  ASSERT_EQ(KivCopyTLIMIT_RSP_INFO(&copy, &info), 0);
  EXPECT_EQ(element<uint32_t>(copy.limitmin, 1), 0u);
  EXPECT_EQ(element<uint32_t>(copy.limitmax, 1), 600u) << "as many elements as the count says";
  EXPECT_EQ(element<uint32_t>(copy.limits[0]->upperdb), 2u) << "the one element that is sent";
  EXPECT_EQ(KivCopyTLIMIT_RSP_INFO(&copy, nullptr), -1);
  KivFreeTLIMIT_RSP_INFO(&copy);
  KivFreeTLIMIT_RSP_LIST(&list);
}

// ---- The event of a limit ----

TEST(LimitEvent, IsCopiedAndItsTextFreed) {
  char text[] = "over";
  const TVLIMIT_EVENT_INFO source{5, text, 1, 2};
  TVLIMIT_EVENT_INFO event;
  KivCopyTVLIMIT_EVENT_INFO(&event, &source);
  EXPECT_EQ(event.vid, 5u);
  EXPECT_NE(event.text, text);
  EXPECT_STREQ(event.text, "over");
  EXPECT_EQ(event.limitid + event.transition, 3u);
  KivFreeTVLIMIT_EVENT_INFO(&event);
  // A second free works only if the first one set text to null.
  KivFreeTVLIMIT_EVENT_INFO(&event);
  EXPECT_EQ(event.text, nullptr);
  EXPECT_EQ(event.vid, 5u) << "the words stay";
  EXPECT_EQ(event.transition, 2u);

  const TVLIMIT_EVENT_INFO without_text{5, nullptr, 1, 2};
  // A null text stays null in this copy, whereas KivCopyTCE_INFO turns it into an empty string.
  KivCopyTVLIMIT_EVENT_INFO(&event, &without_text);
  EXPECT_EQ(event.text, nullptr);
  EXPECT_EQ(event.limitid, 1u);
}

}  // namespace
