/*
 * Checks the stream 2 messages that deal with equipment constants and the clock. kRows sends
 * sample bodies through matching decoders and encoders, and the tests then look closely at the
 * constant name list, whose entries hold three values in separate buffers but share one format and
 * one count. Much of the code is about how that shared pair is chosen when the values differ or
 * are empty. Lists that were decoded or initialised own memory and are given back with their free
 * function before they are reused.
 */
#include "support/table.h"

namespace {

// An entry is id, name, minimum, maximum, default and units, in that order. The four entries cover
// plain numbers, texts of different lengths with an empty default, a missing maximum, and values
// that are empty lists.
const Bytes kNames = L(
    L(U4(1), A("Speed"), U4(1), U4(9), U4(5), A("rpm")), L(U4(2), A(), A("a"), A("zzz"), A(), A()),
    L(U4(3), A("gap"), F8(0.5), F8(), F8(1.5), A("mm")), L(U4(4), A("none"), L(), L(), L(), A()));

struct Ids {
  uint32_t ecids[4];
  int32_t count;
};

// Like the list form of S2F13 this reads two ids, but into a fixed array of the caller, so there
// is nothing to release. The literal 4 must match the size of ecids.
template <auto decoder, auto encoder>
Message ids_row(const char* name) {
  return row<Ids>(
      {.name = name,
       .body = L(U4(1), U4(258)),
       .decode = [](auto buf, auto len,
                    auto r) { return decoder(buf, len, r->ecids, 4, &r->count); },
       .encode = [](auto buf, auto len, auto r,
                    auto outlen) { return encoder(buf, len, r->ecids, r->count, outlen); },
       .traits = kEmptyBodyDecodes});
}

const Rows kRows{
    row<TVID_LIST>({.name = "S2F13",
                    .body = L(U4(1), U4(258)),
                    .decode = KIV_DecodeS2F13,
                    .encode = KIV_EncodeS2F13,
                    .release = KivFreeTVID_LIST,
                    .traits = kEmptyBodyDecodes | kFailureKeepsRecord}),
    ids_row<KIV_DecodeS2F13Ext, KIV_EncodeS2F13Ext>("S2F13Ext"),
    row<TV_VALUE_LIST>({"S2F14", L(U4(7), L(A("OK"), L()), B(1, 2)), KIV_DecodeS2F14,
                        KIV_EncodeS2F14, KivFreeTV_VALUE_LIST}),
    row<TV_VALUE_LIST>({.name = "S2F15",
                        .body = L(L(U4(10), U1(5)), L(U4(11), L(A("x"), L()))),
                        .decode = KIV_DecodeS2F15,
                        .encode = KIV_EncodeS2F15,
                        .release = KivFreeTV_VALUE_LIST,
                        .traits = kEmptyBodyDecodes}),
    word_row("S2F16", B(3), KIV_DecodeS2F16, KIV_EncodeS2F16),
    ids_row<KIV_DecodeS2F29, KIV_EncodeS2F29>("S2F29"),
    row<TEC_NAME_LIST>({.name = "S2F30",
                        .body = kNames,
                        .decode = KIV_DecodeS2F30,
                        .encode = KIV_EncodeS2F30,
                        .release = KivFreeTEC_NAME_LIST,
                        .traits = kEmptyBodyDecodes}),
    text_row("S2F31", A("2026123006441200"), 17, KIV_DecodeS2F31, KIV_EncodeS2F31),
    word_row("S2F32", B(1), KIV_DecodeS2F32, KIV_EncodeS2F32),
};

// Three slots are filled in two steps, with an encode between them to show that a free slot blocks
// sending. A fourth put finds no slot and is refused.
TEST(ConstantNames, AreBuiltByHand) {
  const uint32_t low = 1;
  const uint32_t high = 0x0203;
  TEC_NAME_LIST list;
  KivInitTEC_NAME_LIST(&list, 3);
  // The null default is sent as an empty item of the entry's own format, B100 in the bytes below.
  EXPECT_EQ(KivPutTEC_NAME_LIST(&list, 1, "Speed", ITEM_U4, &low, &high, nullptr, "rpm"), 0);
  // Text values go out at their own lengths: "lo" as two characters, "" as none and "mid" as
  // three.
  EXPECT_EQ(KivPutTEC_NAME_LIST(&list, 2, nullptr, ITEM_A, "lo", "", "mid", nullptr), 0);
  EXPECT_EQ(list.entries[0]->count, 1u);
  EXPECT_EQ(encode(KIV_EncodeS2F30, &list), -1) << "has a free slot";
  EXPECT_EQ(KivPutTEC_NAME_LIST(&list, 3, "x", ITEM_U1, nullptr, nullptr, nullptr, "y"), 0);
  EXPECT_EQ(KivPutTEC_NAME_LIST(&list, 4, "x", ITEM_U1, nullptr, nullptr, nullptr, "y"), -1);

  EXPECT_EQ(encoded(KIV_EncodeS2F30, &list),
            hex("0103"
                "0106 B10400000001 41055370656564 B10400000001 B10400000203 B100 410372706D"
                "0106 B10400000002 4100 41026C6F 4100 41036D6964 4100"
                "0106 B10400000003 410178 A500 A500 A500 410179"));
  KivFreeTEC_NAME_LIST(&list);
  EXPECT_EQ(list.entries, nullptr);

  // A list without slots refuses a put, yet it is complete and encodes as an empty list.
  KivInitTEC_NAME_LIST(&list, 0);
  EXPECT_EQ(KivPutTEC_NAME_LIST(&list, 1, "x", ITEM_U1, nullptr, nullptr, nullptr, "y"), -1);
  EXPECT_EQ(encoded(KIV_EncodeS2F30, &list), L());
}

TEST(ConstantNames, DecodeIntoTheirFields) {
  TEC_NAME_LIST list;
  // ASSERT rather than EXPECT here and on the count, because the lines below follow pointers that
  // a failed decode would not supply.
  ASSERT_EQ(decode(KIV_DecodeS2F30, kNames, &list), 0);
  ASSERT_EQ(list.count, 4);
  const TEC_NAME& speed = *list.entries[0];
  EXPECT_EQ(speed.ecid, 1u);
  EXPECT_STREQ(speed.ecname, "Speed");
  EXPECT_EQ(speed.format, ITEM_U4);
  EXPECT_EQ(speed.count, 1u);
  EXPECT_EQ(element<uint32_t>(speed.ecmin), 1u);
  EXPECT_EQ(element<uint32_t>(speed.ecmax), 9u);
  EXPECT_EQ(element<uint32_t>(speed.ecdef), 5u);
  EXPECT_STREQ(speed.units, "rpm");
  // Empty items decode to null pointers, for names, units and values alike, so a reader must test
  // them before use.
  EXPECT_EQ(list.entries[1]->ecname, nullptr);
  EXPECT_EQ(list.entries[1]->ecdef, nullptr);
  EXPECT_EQ(list.entries[1]->units, nullptr);
  const TEC_NAME& gap = *list.entries[2];
  EXPECT_EQ(gap.ecmax, nullptr);
  EXPECT_EQ(element<double>(gap.ecdef), 1.5);
  // Three empty lists leave no value to point at, but the entry still records the list format.
  EXPECT_EQ(list.entries[3]->format, ITEM_L);
  KivFreeTEC_NAME_LIST(&list);

  // The first value is empty: the count comes from the second, the format from the last.
  ASSERT_EQ(decode(KIV_DecodeS2F30, L(L(U4(), A(), U1(), U2(7), U4(8), A())), &list), 0);
  EXPECT_EQ(list.entries[0]->ecid, 0u);
  EXPECT_EQ(list.entries[0]->ecmin, nullptr);
  EXPECT_EQ(list.entries[0]->count, 1u);
  EXPECT_EQ(list.entries[0]->format, ITEM_U4);
  // The stored bytes keep the format they arrived in. The maximum came as U2, so it is read as 16
  // bits although the entry says U4.
  EXPECT_EQ(element<uint16_t>(list.entries[0]->ecmax), 7);
  KivFreeTEC_NAME_LIST(&list);
}

// Each buffer holds its own elements and room for the one element of the kept format that is sent.
TEST(ConstantNames, ThatMixFormatsKeepTheirOwnElementsAndRoomForOneOfTheFormatKept) {
  TEC_NAME_LIST list;
  // The count of 6 comes from the first value that is not empty, "abcdef", and the format U4 from
  // the last value.
  ASSERT_EQ(decode(KIV_DecodeS2F30, L(L(U4(1), A("n"), A("abcdef"), U1(0xFF), U4(7), A())), &list),
            0);
  const TEC_NAME& name = *list.entries[0];
  ASSERT_EQ(name.format, ITEM_U4);
  ASSERT_EQ(name.count, 6u);
  EXPECT_STREQ(text(name.ecmin), "abcdef");
  // The maximum arrived as the single byte FF. Three zero bytes behind it make it a whole U4 of
  // 255, and the byte at offset 4 is the terminator.
  EXPECT_EQ(element<uint32_t>(name.ecmax), 0xFFu) << "zeros behind the element";
  EXPECT_EQ(element<uint8_t>(name.ecmax, 4), 0) << "a terminator behind them";
  EXPECT_EQ(element<uint32_t>(name.ecdef), 7u);
  // One U4 is sent for each value, not six. The first takes the bytes 61 62 63 64 of "abcd", which
  // a little-endian machine reads as 0x64636261; "ef" is left out.
  EXPECT_EQ(encoded(KIV_EncodeS2F30, &list),
            L(L(U4(1), A("n"), U4(0x64636261), U4(0xFF), U4(7), A())));
  KivFreeTEC_NAME_LIST(&list);
}

TEST(ConstantNames, HoldTheirShapeAndLimits) {
  // The same value serves as minimum, maximum and default, so a limit is met by all three at once.
  const auto entry = [](const Bytes& ecname, const Bytes& value, const Bytes& units) {
    return L(L(U4(1), ecname, value, value, value, units));
  };
  // The limit of a value is 262144 bytes, and the second body is one byte over it. Both are a
  // header followed by zero bytes.
  const Bytes largest = item_header(ITEM_U1, 262144) + Bytes(262144);
  const Bytes too_large = item_header(ITEM_U1, 262145) + Bytes(262145);
  expect_decodes(KIV_DecodeS2F30, KivFreeTEC_NAME_LIST,
                 {L(), entry(text_of(127), largest, text_of(127))});
  // Besides the sizes, the shape is strict: the id must be a U4 with at most one element, the name
  // must be a text, and an entry must have six elements.
  expect_refuses(KIV_DecodeS2F30, KivFreeTEC_NAME_LIST,
                 {
                     entry(text_of(128), U1(1), A()),
                     entry(A(), U1(1), text_of(128)),
                     entry(A(), too_large, A()),
                     entry(A(), L(U1(1)), A()),  // A list holds no value.
                     entry(U1(1), U1(1), A()),
                     L(L(U2(1), A(), U1(), U1(), U1(), A())),
                     L(L(U4(1, 2), A(), U1(), U1(), U1(), A())),
                     L(L(U4(1), A(), U1(), U1(), U1())),
                 });
  // The list is deliberately not initialised. The decoder has to set its fields even when it
  // fails, or the two checks below would read garbage.
  TEC_NAME_LIST list;
  EXPECT_EQ(decode(KIV_DecodeS2F30, entry(A(), U1(1), text_of(128)), &list), -1);
  EXPECT_EQ(list.count, 0) << "cleared after a failure";
  EXPECT_EQ(list.entries, nullptr);

  // Decoding the same message twice works only if the decoder starts from the beginning of the
  // body and not from where the first pass stopped.
  OwnedMessage in = reading(entry(A("n"), U1(1), A()));
  ASSERT_EQ(KivDecodeEcNameMsg(in, &list), 0);
  KivFreeTEC_NAME_LIST(&list);
  EXPECT_EQ(KivDecodeEcNameMsg(in, &list), 0) << "rewinds";
  KivFreeTEC_NAME_LIST(&list);
}

// The encoder cuts a longer time to its first 16 characters and sends a null one as an empty text.
// The decoder is stricter: it refuses 17 characters and an empty text.
TEST(Time, IsSentAsSixteenCharactersOrFewer) {
  struct Case {
    const char* time;
    Bytes body;
  };
  const Case cases[] = {
      {"2026123006441200", A("2026123006441200")},
      {"20261230064412001", A("2026123006441200")},
      {"20261230", A("20261230")},
      {nullptr, A()},
  };
  for (const Case& c : cases) EXPECT_EQ(encoded(KIV_EncodeS2F31, c.time), c.body);

  char time[17] = "unchanged";
  EXPECT_EQ(decode(KIV_DecodeS2F31, A("202612300644"), time), 0);
  EXPECT_STREQ(time, "202612300644");
  for (const Bytes& body : {A(), text_of(17), U1(1), Bytes()}) {
    // The text is set again for each body, so that a write by one failed decode cannot be hidden
    // by or blamed on another.
    std::strcpy(time, "unchanged");
    EXPECT_EQ(decode(KIV_DecodeS2F31, body, time), -1) << testing::PrintToString(body);
    EXPECT_STREQ(time, "unchanged");
  }
}

}  // namespace
