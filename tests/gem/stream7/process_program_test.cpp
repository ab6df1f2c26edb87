/*
 * Checks the messages that carry unformatted process programs, their ids, load inquiries and
 * verification results. The same program body can be handled through two caller buffers or, in the
 * Ext calls, through a TPP_INFO record that owns its texts; both must give the same bytes.
 * Adapters pack the buffers into Inquiry and Texts so that those calls fit kRows too. The later
 * tests pin text limits, free slots, what stays in the output after a failure, and how the body
 * codecs differ from the message calls.
 */
#include "support/table.h"

namespace {

const Bytes kProgram = L(A("etch-01"), A("STEP 1\nSTEP 2\n"));
// The empty id in the middle has to survive as an entry of its own.
const Bytes kIds = L(A("a"), A(), A("recipe-7"));
const Bytes kVerification = L(A("p"), L(L(U1(1), U4(2), A("e")), L(U1(0), U4(0x01020304), A())));

struct Inquiry {
  // Room for 256 characters and the terminator, the limit that HoldsItsTextsToTheirLimits checks;
  // the decoder gets no size, so a smaller array could be overrun.
  char ppid[257];
  uint32_t length;
};

struct Texts {
  char ppid[257];
  // Room for 8192 characters and the terminator.
  char ppbody[8193];
};

int32_t decode_inquiry(const uint8_t* buf, int32_t msglen, Inquiry* inquiry) {
  return KIV_DecodeS7F1(buf, msglen, inquiry->ppid, &inquiry->length);
}

int32_t encode_inquiry(uint8_t* buf, int32_t buflen, const Inquiry* inquiry, uint32_t* outlen) {
  return KIV_EncodeS7F1(buf, buflen, inquiry->ppid, inquiry->length, outlen);
}

// The call is a template argument, so each use yields a plain function of the shape a row expects,
// and S7F3 and S7F6 share one adapter.
template <auto call>
int32_t decode_texts(const uint8_t* buf, int32_t msglen, Texts* texts) {
  return call(buf, msglen, texts->ppid, texts->ppbody);
}

template <auto call>
int32_t encode_texts(uint8_t* buf, int32_t buflen, const Texts* texts, uint32_t* outlen) {
  return call(buf, buflen, texts->ppid, texts->ppbody, outlen);
}

// S7F3 and S7F6 appear twice with the same body, once through the buffers and once through the
// record.
const Rows kRows{
    row<Inquiry>({"S7F1", L(A("etch-01"), U4(70000)), decode_inquiry, encode_inquiry}),
    word_row("S7F2", B(3), KIV_DecodeS7F2, KIV_EncodeS7F2),
    row<Texts>({"S7F3", kProgram, decode_texts<KIV_DecodeS7F3>, encode_texts<KIV_EncodeS7F3>}),
    row<TPP_INFO>({"S7F3_Ext", kProgram, KIV_DecodeS7F3Ext, KIV_EncodeS7F3Ext, KivFreeTPP_INFO,
                   KivCopyTPP_INFO}),
    word_row("S7F4", B(1), KIV_DecodeS7F4, KIV_EncodeS7F4),
    text_row("S7F5", A("etch-01"), 257, KIV_DecodeS7F5, KIV_EncodeS7F5, kEmptyBodyDecodes),
    row<Texts>({"S7F6", kProgram, decode_texts<KIV_DecodeS7F6>, encode_texts<KIV_EncodeS7F6>}),
    row<TPP_INFO>({"S7F6_Ext", kProgram, KIV_DecodeS7F6Ext, KIV_EncodeS7F6Ext, KivFreeTPP_INFO,
                   KivCopyTPP_INFO}),
    row<TPPID_LIST>({.name = "S7F17",
                     .body = kIds,
                     .decode = KIV_DecodeS7F17,
                     .encode = KIV_EncodeS7F17,
                     .release = KivFreeTPPID_LIST,
                     .traits = kEmptyBodyDecodes}),
    word_row("S7F18", B(2), KIV_DecodeS7F18, KIV_EncodeS7F18),
    header_only_row("S7F19", KIV_DecodeS7F19, KIV_EncodeS7F19),
    row<TPPID_LIST>({.name = "S7F20",
                     .body = kIds,
                     .decode = KIV_DecodeS7F20,
                     .encode = KIV_EncodeS7F20,
                     .release = KivFreeTPPID_LIST,
                     .traits = kEmptyBodyDecodes}),
    row<TPP_PVS_LIST>(
        {"S7F27", kVerification, KIV_DecodeS7F27, KIV_EncodeS7F27, KivFreeTPP_PVS_LIST}),
    header_only_row("S7F28", KIV_DecodeS7F28, KIV_EncodeS7F28),
    word_row("S7F29", U4(0x01020304), KIV_DecodeS7F29, KIV_EncodeS7F29),
    word_row("S7F30", B(0), KIV_DecodeS7F30, KIV_EncodeS7F30),
};

TEST(ProcessProgram, IsSentAlikeFromTextsAndFromItsRecord) {
  const Bytes body = hex("0102 41027070 4103616263");
  TPP_INFO program;
  KivInitTPP_INFO(&program, "pp", "abc");
  EXPECT_EQ(encoded(KIV_EncodeS7F3Ext, &program), body);
  EXPECT_EQ(encoded(KIV_EncodeS7F6Ext, &program), body);
  EXPECT_EQ(encoded(KIV_EncodeS7F3, "pp", "abc"), body);
  EXPECT_EQ(encoded(KIV_EncodeS7F6, "pp", "abc"), body);
  KivFreeTPP_INFO(&program);
  EXPECT_EQ(program.ppid, nullptr);

  // A null PPID stays null in the record and is sent as an empty text, but Copy turns it into an
  // allocated "".
  KivInitPpInfo(&program, nullptr, "abc");
  EXPECT_EQ(program.ppid, nullptr);
  EXPECT_EQ(encoded(KIV_EncodeS7F3Ext, &program), hex("0102 4100 4103616263"));
  TPP_INFO copy;
  ASSERT_EQ(KivCopyTPP_INFO(&copy, &program), 0);
  EXPECT_STREQ(copy.ppid, "");
  EXPECT_STREQ(copy.ppbody, "abc");
  KivFreeTPP_INFO(&copy);
  KivFreeTPP_INFO(&program);

  // The record itself comes from KivAllocMem here, because KivFreeTPP_INFO_ALL releases the block
  // together with its texts.
  auto* tracked = static_cast<TPP_INFO*>(KivAllocMem(sizeof(TPP_INFO)));
  ASSERT_EQ(decode(KIV_DecodeS7F6Ext, L(A(), A("x")), tracked), 0);
  EXPECT_STREQ(tracked->ppid, "") << "an empty PPID is a text";
  EXPECT_STREQ(tracked->ppbody, "x");
  KivFreeTPP_INFO_ALL(tracked);
}

TEST(ProcessProgram, LoadInquiryKeepsThePpidOfAFailedDecode) {
  // 1000 is 0x3E8, sent as a U4 with the high byte first.
  EXPECT_EQ(encoded(KIV_EncodeS7F1, "pp", 1000u), hex("0102 41027070 B104000003E8"));

  Inquiry inquiry{"old", 99};
  // Even without a buffer the old PPID is cleared, so a stale one cannot be mistaken for a result.
  EXPECT_EQ(decode_inquiry(nullptr, 0, &inquiry), -1);
  EXPECT_STREQ(inquiry.ppid, "");
  // The PPID is read before the length fails, and it stays in the output. Only the return value
  // tells whether the pair is complete.
  EXPECT_EQ(decode(decode_inquiry, L(A("pp"), U4()), &inquiry), -1);
  EXPECT_STREQ(inquiry.ppid, "pp");
  EXPECT_EQ(inquiry.length, 0u);
  // The length must be a single number and the last item: two elements are refused, and so is a
  // third item.
  EXPECT_EQ(decode(decode_inquiry, L(A("pp"), U4(1, 2)), &inquiry), -1);
  EXPECT_EQ(decode(decode_inquiry, L(A("pp"), U4(7), A()), &inquiry), -1);

  Texts texts;
  // One character over the limit leaves the body empty, not cut short, while the PPID read before
  // it stays.
  EXPECT_EQ(decode(decode_texts<KIV_DecodeS7F3>, L(A("pp"), text_of(8193)), &texts), -1);
  EXPECT_STREQ(texts.ppid, "pp");
  EXPECT_STREQ(texts.ppbody, "");
}

TEST(ProcessProgram, HoldsItsTextsToTheirLimits) {
  // Each case gives a way to decode, a body with the tested text in its place, and the longest
  // text allowed; the loop tries that length and one more.
  const struct {
    const char* name;
    std::function<int32_t(const Bytes&)> decode;
    std::function<Bytes(const Bytes& text)> body;
    size_t limit;
  } cases[] = {
      {"S7F1 PPID",
       [](const Bytes& b) {
         Inquiry r;
         return decode(decode_inquiry, b, &r);
       },
       [](const Bytes& t) { return L(t, U4(1)); }, 256},
      {"S7F3 PPID",
       [](const Bytes& b) {
         Texts r;
         return decode(decode_texts<KIV_DecodeS7F3>, b, &r);
       },
       [](const Bytes& t) { return L(t, A()); }, 256},
      {"S7F5 PPID",
       [](const Bytes& b) {
         char r[257];
         return decode(KIV_DecodeS7F5, b, r);
       },
       [](const Bytes& t) { return t; }, 256},
      {"S7F6 PPBODY",
       [](const Bytes& b) {
         Texts r;
         return decode(decode_texts<KIV_DecodeS7F6>, b, &r);
       },
       [](const Bytes& t) { return L(A(), t); }, 8192},
      {"S7F6 Ext PPBODY",
       [](const Bytes& b) {
         TPP_INFO r;
         const int32_t result = decode(KIV_DecodeS7F6Ext, b, &r);
         // The record has a body text exactly when the decode succeeded. Free runs on both
         // outcomes.
         EXPECT_EQ(result == 0, r.ppbody != nullptr);
         KivFreeTPP_INFO(&r);
         return result;
       },
       [](const Bytes& t) { return L(A("p"), t); }, 8192},
      {"S7F17 PPID",
       [](const Bytes& b) {
         TPPID_LIST r;
         const int32_t result = decode(KIV_DecodeS7F17, b, &r);
         KivFreeTPPID_LIST(&r);
         return result;
       },
       [](const Bytes& t) { return L(A("a"), t); }, 255},
      {"S7F27 ERRW7",
       [](const Bytes& b) {
         TPP_PVS_LIST r;
         const int32_t result = decode(KIV_DecodeS7F27, b, &r);
         KivFreeTPP_PVS_LIST(&r);
         return result;
       },
       [](const Bytes& t) { return L(A("p"), L(L(U1(), U4(), t))); }, 1024},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.decode(c.body(text_of(c.limit))), 0) << c.name;
    EXPECT_EQ(c.decode(c.body(text_of(c.limit + 1))), -1) << c.name;
  }
}

TEST(ProgramIds, FillTheirSlotsAndAreSentInOrder) {
  TPPID_LIST list;
  KivInitTPPID_LIST(&list, 2);
  EXPECT_EQ(KivPutTPPID_LIST(&list, "a"), 0);
  EXPECT_EQ(encode(KIV_EncodeS7F17, &list), -1) << "has a free slot";
  EXPECT_EQ(KivPutTPPID_LIST(&list, "b"), 0);
  EXPECT_EQ(KivPutTPPID_LIST(&list, "c"), -1);
  EXPECT_EQ(KivPutTPPID_LIST(nullptr, "c"), -1);
  EXPECT_EQ(encoded(KIV_EncodeS7F17, &list), hex("0102 410161 410162"));
  KivFreeTPPID_LIST(&list);

  KivInitTPPID_LIST(&list, 3);
  for (const char* ppid : {"a", "too-long", "c"}) KivPutTPPID_LIST(&list, ppid);
  // In 8 bytes the header takes 2 and "a" takes 3. "too-long" needs 10 and is passed over, and "c"
  // takes the last 3. The header still announces three ids, so bytes from a refused encode must
  // not be sent.
  const Encoded cut = encode_into(8, KIV_EncodeS7F17, &list);
  EXPECT_EQ(cut.result, -1);
  EXPECT_EQ(cut.bytes, hex("0103 410161 410163")) << "goes on behind a PPID that does not fit";
  KivFreeTPPID_LIST(&list);

  // An empty list has no array at all, so go by the count before reading ppids.
  ASSERT_EQ(decode(KIV_DecodeS7F20, L(), &list), 0);
  EXPECT_EQ(list.count, 0);
  EXPECT_EQ(list.ppids, nullptr);
  ASSERT_EQ(decode(KIV_DecodeS7F20, kIds, &list), 0);
  ASSERT_EQ(list.count, 3);
  EXPECT_STREQ(list.ppids[1], "");
  EXPECT_STREQ(list.ppids[2], "recipe-7");
  KivFreeTPPID_LIST(&list);
  // The list was released just before; the failed decode must leave the array null, not pointing
  // at old memory.
  EXPECT_EQ(decode(KIV_DecodeS7F20, A("a"), &list), -1);
  EXPECT_EQ(list.ppids, nullptr);
}

TEST(Verification, IsBuiltByHand) {
  TPP_PVS_LIST list;
  KivInitTPP_PVS_LIST(&list, "p", 2);
  // The acknowledge code is one byte on the wire, so 0x105 goes out as 05.
  EXPECT_EQ(KivPutTPP_PVS_LIST(&list, 0x105, 2, "e"), 0);
  EXPECT_EQ(encode(KIV_EncodeS7F27, &list), -1) << "has a free slot";
  EXPECT_EQ(KivPutTPP_PVS_LIST(&list, 0, 3, nullptr), 0);
  EXPECT_EQ(KivPutTPP_PVS_LIST(&list, 0, 4, nullptr), -1);
  // Both entries are lists of 3: the first has 5, 2 and "e", the second 0, 3 and, for the null
  // text, an empty one.
  EXPECT_EQ(encoded(KIV_EncodeS7F27, &list),
            hex("0102 410170 0102 0103 A50105 B10400000002 410165 0103 A50100 B10400000003 4100"));
  KivFreeTPP_PVS_LIST(&list);

  KivInitTPP_PVS_LIST(&list, nullptr, 0);
  EXPECT_EQ(encoded(KIV_EncodeS7F27, &list), hex("0102 4100 0100"));
  KivFreeTPP_PVS_LIST(&list);
}

TEST(Verification, DecodesIntoItsFields) {
  TPP_PVS_LIST list;
  ASSERT_EQ(decode(KIV_DecodeS7F27, kVerification, &list), 0);
  EXPECT_STREQ(list.ppid, "p");
  ASSERT_EQ(list.count, 2);
  EXPECT_EQ(list.entries[0]->ackc7a, 1u);
  EXPECT_EQ(list.entries[0]->seqnum, 2u);
  EXPECT_STREQ(list.entries[0]->errw7, "e");
  EXPECT_EQ(list.entries[1]->seqnum, 0x01020304u);
  // An empty error text is read as null, so callers must check it before use.
  EXPECT_EQ(list.entries[1]->errw7, nullptr);
  KivFreeTPP_PVS_LIST(&list);

  ASSERT_EQ(decode(KIV_DecodeS7F27, L(A(), L(L(U1(), U4(), A()))), &list), 0);
  // An empty PPID is null here as well, whereas KIV_DecodeS7F6Ext gives "" for one.
  EXPECT_EQ(list.ppid, nullptr);
  EXPECT_EQ(list.entries[0]->ackc7a, 0u);
  KivFreeTPP_PVS_LIST(&list);
  expect_refuses(KIV_DecodeS7F27, KivFreeTPP_PVS_LIST,
                 {L(A("p")), L(A("p"), L(L(U1(1), U4(2)))), L(A("p"), L(L(U1(1, 2), U4(2), A()))),
                  L(A("p"), L(L(U1(1), U2(2), A())))});
}

TEST(LoadInquiry, IsCopiedOnlyWithAPpid) {
  char ppid[] = "pp";
  const TPPINQ_INFO source{ppid, 1000};
  TPPINQ_INFO copy{};
  // A missing source, destination or PPID is refused; a length without a PPID is not worth
  // copying.
  EXPECT_EQ(KivCopyTPPINQ_INFO(&copy, nullptr), -1);
  EXPECT_EQ(KivCopyTPPINQ_INFO(nullptr, &source), -1);
  const TPPINQ_INFO without_ppid{nullptr, 5};
  EXPECT_EQ(KivCopyTPPINQ_INFO(&copy, &without_ppid), -1);
  ASSERT_EQ(KivCopyTPPINQ_INFO(&copy, &source), 0);
  EXPECT_NE(copy.ppid, ppid);
  EXPECT_STREQ(copy.ppid, "pp");
  EXPECT_EQ(copy.length, 1000u);
  // The copied text belongs to the caller and is the one block to release, as the record itself is
  // a local.
  KivFreeMem(copy.ppid);
}

// The body codecs rewind, and take an empty LENGTH for 0 where the message call demands a number.
TEST(ProcessProgram, BodyCodecsOfOneItemRewind) {
  // The call column is the result expected from the message call, codec the one from the body
  // codec. For U4() they differ: -1 against 0.
  const struct {
    Bytes body;
    int32_t call, codec;
    uint32_t length;
  } cases[] = {
      {U4(5), 0, 0, 5},      {U4(), -1, 0, 0},  {Bytes{}, -1, 0, 0},
      {U4(1, 2), -1, -1, 0}, {B(1), -1, -1, 0},
  };
  for (const auto& c : cases) {
    uint32_t length = 99;
    EXPECT_EQ(decode(KIV_DecodeS7F29, c.body, &length), c.call) << testing::PrintToString(c.body);
    length = 99;
    OwnedMessage in = reading(c.body);
    // Reading the item first moves the position past it, so the codec finds it again only by
    // starting over.
    DV_GetItem(in, ITEM_U4, &length, 1);
    EXPECT_EQ(KivDecodeS7F29(in, &length), c.codec) << testing::PrintToString(c.body);
    EXPECT_EQ(length, c.length);
  }

  char ppid[4] = "old";
  OwnedMessage in = reading(A("abc"));
  // The size given excludes the terminator: 3 is enough for "abc" in an array of 4, and 2 is
  // refused. The second decode reads the same message again, which relies on the rewind.
  DV_GetItem(in, ITEM_A, ppid, 3);
  EXPECT_EQ(KivDecodeS7F5(in, ppid, 3), 0);
  EXPECT_STREQ(ppid, "abc");
  EXPECT_EQ(KivDecodeS7F5(in, ppid, 2), -1);
  EXPECT_STREQ(ppid, "") << "is left empty";
}

TEST(ProcessProgram, RecordsSurviveRefusedAllocations) {
  // The list is made and freed inside the lambda, so every run starts afresh and a refused Put has
  // its list released too.
  expect_survives_refusal([] {
    TPP_PVS_LIST list;
    KivInitTPP_PVS_LIST(&list, "p", 1);
    const int32_t result = KivPutTPP_PVS_LIST(&list, 1, 2, "e");
    KivFreeTPP_PVS_LIST(&list);
    return result;
  });
  TPP_INFO program;
  KivInitTPP_INFO(&program, "pp", "body");
  expect_copy_survives_refusal(KivCopyTPP_INFO, program, KivFreeTPP_INFO);
  KivFreeTPP_INFO(&program);
}

}  // namespace
