/*
 * Checks the encoders and decoders of the SECS-II stream 1 messages against bodies written out by
 * hand. The row templates adapt functions that take loose arguments to the record shape that row
 * works with, and kRows gathers the message forms with a body, a decoder and an encoder. The tests
 * behind the table cover what one sample body cannot show: the output length after a failure,
 * partly filled buffers, size limits and lists built slot by slot. The buffer mode is state that
 * outlives a call, so the length test sets it before it encodes.
 */
#include "support/table.h"

namespace {

const Bytes kModel = L(A("SORTER"), A("V1.0"));
// The second entry has an empty name but real units, so the round trip also covers a text that
// decodes to a null pointer.
const Bytes kNames = L(L(U4(1), A("Temp"), A("C")), L(U4(2), A(), A("kPa")));

struct Nothing {};

// Sixteen characters and a terminator fit each field. The decoders get no buffer size, so both
// arrays must keep these 17 bytes.
struct Model {
  char mdln[17];
  char softrev[17];
};

struct Acknowledge {
  uint32_t commack;
  Model model;
};

// The capacity of svids is passed to the decoder as the literal 4 in ids_row; change the two
// together.
struct Ids {
  uint32_t svids[4];
  int32_t count;
};

// The functions are template arguments, so the lambdas can call them without capturing anything.
// The decoder fills svids and count, and the encoder reads both back.
template <auto decoder, auto encoder>
Message ids_row(const char* name) {
  // 258 is 0x0102, which travels as 00 00 01 02. Two different non-zero bytes make a wrong byte
  // order visible, which the value 1 in a single byte would show less clearly.
  return row<Ids>(
      {.name = name,
       .body = L(U4(1), U4(258)),
       .decode = [](auto buf, auto len,
                    auto r) { return decoder(buf, len, r->svids, 4, &r->count); },
       .encode = [](auto buf, auto len, auto r,
                    auto outlen) { return encoder(buf, len, r->svids, r->count, outlen); },
       .traits = kEmptyBodyDecodes});
}

template <auto decoder, auto encoder>
Message model_row(const char* name) {
  return row<Model>(
      {name, kModel,
       [](auto buf, auto len, auto m) { return decoder(buf, len, m->mdln, m->softrev); },
       [](auto buf, auto len, auto m, auto outlen) {
         return encoder(buf, len, m->mdln, m->softrev, outlen);
       }});
}

// Both directions carry no fields, so the record is the empty Nothing and the lambdas leave that
// argument unnamed.
template <auto decoder, auto encoder>
Message empty_list_row(const char* name) {
  return row<Nothing>(
      {.name = name,
       .body = L(),
       .decode = [](auto buf, auto len, auto) { return decoder(buf, len); },
       .encode = [](auto buf, auto len, auto, auto outlen) { return encoder(buf, len, outlen); },
       .traits = kEmptyBodyDecodes});
}

// A FromEQ decoder is paired with the ToHost encoder, and a FromHost decoder with the ToEQ one,
// because the two halves of a pair must handle the same direction of the message. Swapping them
// would set a model list against an empty one.
const Rows kRows{
    header_only_row("S1F1", KIV_DecodeS1F1, KIV_EncodeS1F1),
    model_row<KIV_DecodeS1F2_FromEQ, KIV_EncodeS1F2_ToHost>("S1F2_FromEQ"),
    empty_list_row<KIV_DecodeS1F2_FromHost, KIV_EncodeS1F2_ToEQ>("S1F2_FromHost"),
    ids_row<KIV_DecodeS1F3, KIV_EncodeS1F3>("S1F3"),
    row<TV_VALUE_LIST>({"S1F4", L(U4(7), L(A("OK"), L()), B(1, 2)), KIV_DecodeS1F4, KIV_EncodeS1F4,
                        KivFreeTV_VALUE_LIST}),
    ids_row<KIV_DecodeS1F11, KIV_EncodeS1F11>("S1F11"),
    row<TVID_LIST>({.name = "S1F11Ext",
                    .body = L(U4(1), U4(258)),
                    .decode = KIV_DecodeS1F11Ext,
                    .encode = KIV_EncodeS1F11Ext,
                    .release = KivFreeTVID_LIST,
                    .traits = kEmptyBodyDecodes | kFailureKeepsRecord}),
    row<TSV_NAME_LIST>({.name = "S1F12",
                        .body = kNames,
                        .decode = KIV_DecodeS1F12,
                        .encode = KIV_EncodeS1F12,
                        .release = KivFreeTSV_NAME_LIST,
                        .traits = kEmptyBodyDecodes}),
    model_row<KIV_DecodeS1F13_FromEQ, KIV_EncodeS1F13_ToHost>("S1F13_FromEQ"),
    empty_list_row<KIV_DecodeS1F13_FromHost, KIV_EncodeS1F13_ToEQ>("S1F13_FromHost"),
    row<Acknowledge>({"S1F14_FromEQ", L(B(1), kModel),
                      [](auto buf, auto len, auto a) {
                        // The decoder writes commack and so takes its address, while the encoder
                        // below takes the value.
                        return KIV_DecodeS1F14_FromEQ(buf, len, &a->commack, a->model.mdln,
                                                      a->model.softrev);
                      },
                      [](auto buf, auto len, auto a, auto outlen) {
                        return KIV_EncodeS1F14_ToHost(buf, len, a->commack, a->model.mdln,
                                                      a->model.softrev, outlen);
                      }}),
    word_row("S1F14_FromHost", L(B(2), L()), KIV_DecodeS1F14_FromHost, KIV_EncodeS1F14_ToEQ),
    header_only_row("S1F15", KIV_DecodeS1F15, KIV_EncodeS1F15),
    word_row("S1F16", B(1), KIV_DecodeS1F16, KIV_EncodeS1F16),
    header_only_row("S1F17", KIV_DecodeS1F17, KIV_EncodeS1F17),
    word_row("S1F18", B(2), KIV_DecodeS1F18, KIV_EncodeS1F18),
};

TEST(Stream1, KeepsTheOutLengthUnlessTheWholeBodyWasWritten) {
  uint8_t buf[16] = {};
  // The S1F13 body needs 2 + 8 + 6 = 16 bytes: a list header, "SORTER" and "V1.0" with two header
  // bytes each. Fifteen is therefore one byte short. The S1F14 body needs seven, so it is given
  // six in that round.
  for (int32_t buflen : {0, 5, 15}) {
    KIV_SetBufferMode(buflen == 5 ? 0 : 1);  // Five bytes cannot hold the header.
    uint32_t outlen = 777;
    EXPECT_EQ(KIV_EncodeS1F13_ToHost(buf, buflen, "SORTER", "V1.0", &outlen), -1) << buflen;
    EXPECT_EQ(KIV_EncodeS1F14_ToEQ(buf, buflen == 15 ? 6 : buflen, 0, &outlen), -1) << buflen;
    EXPECT_EQ(outlen, 777u) << buflen;
  }
  KIV_SetBufferMode(1);
  uint32_t outlen = 777;
  // Seven bytes are an exact fit: two for the outer list, three for the acknowledge and two for
  // the empty list. The length counts the body alone in this mode.
  EXPECT_EQ(KIV_EncodeS1F14_ToEQ(buf, 7, 0, &outlen), 0);
  EXPECT_EQ(outlen, 7u);
  EXPECT_EQ(Bytes(buf, buf + 7), hex("0102 210100 0100"));
  // A null text is sent as an empty item, not refused.
  EXPECT_EQ(encoded(KIV_EncodeS1F2_ToHost, nullptr, "x"), L(A(), A("x")));
}

// Both fields start as "?", so a field that still reads "?" was not written. A list with the wrong
// number of elements is refused before the first copy, whereas a bad second element leaves the
// first one copied.
TEST(Stream1, ReadsTheModelIntoTheCallersBuffers) {
  const std::string longest(16, 'm');
  struct Case {
    Bytes body;
    int32_t result;
    const char* mdln;
    const char* softrev;
  };
  const Case cases[] = {
      {L(A(longest), A()), 0, longest.c_str(), ""},
      {L(A("M"), text_of(17)), -1, "M", "?"},  // MDLN is copied before SOFTREV fails.
      {L(text_of(17), A("S")), -1, "?", "?"},
      {L(A("M"), U1(1)), -1, "M", "?"},
      {L(A("M")), -1, "?", "?"},
      {L(), -1, "?", "?"},
  };
  for (const Case& c : cases) {
    Model model = {"?", "?"};
    EXPECT_EQ(decode(KIV_DecodeS1F13_FromEQ, c.body, model.mdln, model.softrev), c.result)
        << testing::PrintToString(c.body);
    EXPECT_STREQ(model.mdln, c.mdln);
    EXPECT_STREQ(model.softrev, c.softrev);
  }
}

// The word starts as 0x12345678, so a zero after a failure proves that it was cleared before the
// item was read. With L(B(1), L(A())) the result is -1 but the word is 1, since the code is stored
// before the second element is checked. An empty B passes as 0 in S1F14 but fails in S1F16.
TEST(Stream1, ReadsAnAcknowledgeIntoAWordThatItZeroesFirst) {
  struct Case {
    int32_t (*call)(const uint8_t*, int32_t, uint32_t*);
    Bytes body;
    int32_t result;
    uint32_t word;
  };
  const Case cases[] = {
      {KIV_DecodeS1F14_FromHost, L(B(1), L()), 0, 1},
      {KIV_DecodeS1F14_FromHost, L(B(), L()), 0, 0},
      {KIV_DecodeS1F14_FromHost, L(B(1), L(A())), -1, 1},
      {KIV_DecodeS1F14_FromHost, L(B(1, 2), L()), -1, 0},
      {KIV_DecodeS1F14_FromHost, L(U1(1), L()), -1, 0},
      {KIV_DecodeS1F16, B(0xFF), 0, 0xFF},
      {KIV_DecodeS1F16, B(), -1, 0},
      {KIV_DecodeS1F16, B(1, 2), -1, 0},
      {KIV_DecodeS1F18, U1(1), -1, 0},
  };
  for (const Case& c : cases) {
    uint32_t word = 0x12345678;
    EXPECT_EQ(decode(c.call, c.body, &word), c.result) << testing::PrintToString(c.body);
    EXPECT_EQ(word, c.word) << testing::PrintToString(c.body);
  }
  // The host forms accept nothing but an empty list, while S1F1 has no body to read and ignores
  // one that is there.
  EXPECT_EQ(decode(KIV_DecodeS1F13_FromHost, L(U1())), -1);
  EXPECT_EQ(decode(KIV_DecodeS1F2_FromHost, L(L())), -1);
  EXPECT_EQ(decode(KIV_DecodeS1F1, A("anything")), 0);
}

TEST(StatusVariableNames, AreBuiltByHand) {
  TSV_NAME_LIST list;
  EXPECT_EQ(KivInitTSV_NAME_LIST(&list, 2), &list);
  // A slot that has not been put makes the encoder refuse the whole list.
  EXPECT_EQ(encode(KIV_EncodeS1F12, &list), -1) << "has free slots";
  EXPECT_EQ(KivPutTSV_NANE_LIST(&list, 1, "Temp", "C"), 0);
  // Null texts are stored as empty strings, so svname can be read below and goes out as 4100.
  EXPECT_EQ(KivPutTSV_NANE_LIST(&list, 0x0102, nullptr, nullptr), 0);
  EXPECT_EQ(KivPutTSV_NANE_LIST(&list, 3, "full", ""), -1);
  EXPECT_STREQ(list.entries[1]->svname, "");
  EXPECT_EQ(encoded(KIV_EncodeS1F12, &list),
            hex("0102 0103 B10400000001 410454656D70 410143 0103 B10400000102 4100 4100"));
  KivFreeTSV_NAME_LIST(&list);
  EXPECT_EQ(list.entries, nullptr);
  EXPECT_EQ(KivPutTSV_NANE_LIST(nullptr, 1, "", ""), -1);
}

// Unlike a put by hand, decoding turns an empty text into a null pointer, and an empty SVID into
// 0.
TEST(StatusVariableNames, DecodeIntoTheirFields) {
  TSV_NAME_LIST list;
  ASSERT_EQ(decode(KIV_DecodeS1F12, L(L(U4(1), A("Temp"), A("C")), L(U4(), A(), A("kPa"))), &list),
            0);
  ASSERT_EQ(list.count, 2);
  EXPECT_EQ(list.entries[0]->svid, 1u);
  EXPECT_STREQ(list.entries[0]->svname, "Temp");
  EXPECT_STREQ(list.entries[0]->units, "C");
  EXPECT_EQ(list.entries[1]->svid, 0u) << "an empty SVID";
  EXPECT_EQ(list.entries[1]->svname, nullptr) << "an empty text";
  EXPECT_STREQ(list.entries[1]->units, "kPa");
  KivFreeTSV_NAME_LIST(&list);

  // The longest name is 127 characters; the refused bodies begin at 128 for the name and for the
  // units. The last refused body has a good first entry, so the failure comes after one entry was
  // read.
  expect_decodes(KIV_DecodeS1F12, KivFreeTSV_NAME_LIST, {L(), L(L(U4(1), text_of(127), A()))});
  expect_refuses(KIV_DecodeS1F12, KivFreeTSV_NAME_LIST,
                 {
                     L(L(U4(1), text_of(128), A())),
                     L(L(U4(1), A(), text_of(128))),
                     L(L(U4(1), A("Temp"))),
                     L(L(A("7"), A("Temp"), A("C"))),  // An SVID that cannot be got.
                     L(L(U4(1, 2), A("Temp"), A("C"))),
                     L(L(U4(1), A(), A()), L(U4(2), A())),
                 });
}

}  // namespace
