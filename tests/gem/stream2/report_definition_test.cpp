/*
 * Covers S2F33 to S2F38, which define reports, link them to events and enable events, and the
 * event record TCE_INFO. A nested list is built from the outside in: the list gets its slots, each
 * slot is made with an ID and a capacity, and only then do IDs go in. The tests also hold apart
 * two decoders that look alike: the one for S2F33 accepts several malformed bodies that the one
 * for S2F35 refuses.
 */
#include "support/table.h"

namespace {

const Bytes kDefinitions = L(U4(0), L(L(U4(5), L(U4(1001), U4(1002))), L(U4(6), L())));
const Bytes kLinks = L(U4(0), L(L(U4(7), L(U4(5), U4(6))), L(U4(8), L())));

struct Enable {
  uint32_t ceids[3];
  int32_t n;
  uint32_t ceed;
};

const Rows kRows{
    row<TRP_LIST>({.name = "S2F33",
                   .body = kDefinitions,
                   .decode = KIV_DecodeS2F33,
                   .encode = KIV_EncodeS2F33,
                   .release = KivFreeTRP_LIST,
                   .inspect =
                       [](const TRP_LIST* list) {
                         uint32_t count = 0;
                         for (int32_t i = 0; i < list->count; ++i) {
                           KivGetTRP_LIST_rpid(list, i, &count);
                           // For report 6, which has no variables, count is 0 and the index
                           // becomes -1, a call the getter has to refuse. The cast comes before
                           // the subtraction so that 0 - 1 is done in signed numbers.
                           KivGetTRP_LIST_vid(list, i, static_cast<int32_t>(count) - 1);
                         }
                       },
                   .traits = kEmptyBodyDecodes}),
    word_row("S2F34", B(1), KIV_DecodeS2F34, KIV_EncodeS2F34),
    row<TCE_LIST>({"S2F35", kLinks, KIV_DecodeS2F35, KIV_EncodeS2F35, KivFreeTCE_LIST}),
    word_row("S2F36", B(2), KIV_DecodeS2F36, KIV_EncodeS2F36),
    row<Enable>({
        "S2F37",
        L(Boolean(1), L(U4(7), U4(0x01020304))),
        [](auto buf, auto len, Enable* e) {
          return KIV_DecodeS2F37(buf, len, e->ceids, 3, &e->n, &e->ceed);
        },
        [](auto buf, auto len, const Enable* e, auto outlen) {
          return KIV_EncodeS2F37(buf, len, e->ceids, e->n, e->ceed, outlen);
        },
    }),
    word_row("S2F38", B(3), KIV_DecodeS2F38, KIV_EncodeS2F38),
};

TEST(ReportDefinition, IsBuiltByHand) {
  TRP_LIST list;
  KivInitTRP_LIST(&list, 2);
  EXPECT_EQ(KivInitTRP_LINK(&list, 0, 5, 2), 0);
  EXPECT_EQ(KivPutTRP_LINK(&list, 0, 1001), 0);
  EXPECT_EQ(KivPutTRP_LINK(&list, 0, 1002), 0);
  EXPECT_EQ(KivPutTRP_LINK(&list, 0, 1003), -1) << "is full";
  // A report slot that was never made blocks the whole message, but a free variable slot does not:
  // report 6 below has three slots and one ID, and the other two go out as FFFFFFFF.
  EXPECT_EQ(encode(KIV_EncodeS2F33, &list), -1) << "has a free slot";
  EXPECT_EQ(KivInitTRP_LINK(&list, 1, 6, 3), 0);
  EXPECT_EQ(KivPutTRP_LINK(&list, 1, 7), 0);
  EXPECT_EQ(KivInitTRP_LINK(&list, 1, 9, 1), -1) << "is made already";

  uint32_t count = 0;
  EXPECT_EQ(KivGetTRP_LIST_rpid(&list, 1, &count), 6);
  EXPECT_EQ(count, 3u);
  EXPECT_EQ(KivGetTRP_LIST_vid(&list, 0, 1), 1002);
  // The getter returns IDs and refusals through one signed result, so -1 stands for a free slot, a
  // missing report and a bad index alike.
  EXPECT_EQ(KivGetTRP_LIST_vid(&list, 1, 1), -1) << "a free slot";
  EXPECT_EQ(encoded(KIV_EncodeS2F33, &list),
            hex("0102 B10400000000 0102"
                "0102 B10400000005 0102 B104000003E9 B104000003EA"
                "0102 B10400000006 0103 B10400000007 B104FFFFFFFF B104FFFFFFFF"));
  KivFreeTRP_LIST(&list);
}

TEST(ReportDefinition, RefusesWhatNamesNoSlot) {
  TRP_LIST list;
  KivInitTRP_LIST(&list, 1);
  // The value 99 is there to be left alone: a refused getter must not write the count. The indexes
  // -1 and 1 lie on either side of the only slot, 0.
  uint32_t count = 99;
  for (int32_t index : {-1, 1}) {
    EXPECT_EQ(KivInitTRP_LINK(&list, index, 5, 1), -1) << index;
    EXPECT_EQ(KivPutTRP_LINK(&list, index, 1), -1) << index;
    EXPECT_EQ(KivGetTRP_LIST_rpid(&list, index, &count), -1) << index;
  }
  EXPECT_EQ(KivPutTRP_LINK(&list, 0, 1), -1) << "no report yet";
  EXPECT_EQ(KivGetTRP_LIST_vid(&list, 0, 0), -1) << "no report yet";
  KivInitTRP_LINK(&list, 0, 5, 1);
  EXPECT_EQ(KivGetTRP_LIST_vid(&list, 0, 1), -1) << "the slot after the last";
  EXPECT_EQ(KivGetTRP_LIST_vid(&list, 0, -1), -1);
  EXPECT_EQ(count, 99u);
  KivFreeTRP_LIST(&list);
  EXPECT_EQ(list.links, nullptr);
}

TEST(ReportDefinition, DecodesIntoItsFields) {
  TRP_LIST list;
  ASSERT_EQ(decode(KIV_DecodeS2F33, kDefinitions, &list), 0);
  ASSERT_EQ(list.count, 2);
  EXPECT_EQ(list.links[0]->rptid, 5u);
  ASSERT_EQ(list.links[0]->count, 2);
  EXPECT_EQ(list.links[0]->vids[1], 1002u);
  EXPECT_EQ(list.links[1]->rptid, 6u);
  EXPECT_EQ(list.links[1]->vids, nullptr);
  KivFreeTRP_LIST(&list);

  TCE_LIST links;
  ASSERT_EQ(decode(KIV_DecodeS2F35, kLinks, &links), 0);
  uint32_t count = 0;
  EXPECT_EQ(KivGetTCE_LINK_ceid(&links, 0, &count), 7);
  EXPECT_EQ(count, 2u);
  EXPECT_EQ(links.links[0]->rptids[0], 5u);
  EXPECT_EQ(KivGetTCE_LINK_ceid(&links, 1, &count), 8);
  KivFreeTCE_LIST(&links);
}

TEST(ReportDefinition, DecodesLenientlyUnlikeEventLinks) {
  // A report of three elements: the third is read as the next report.
  const Bytes overlong = L(U4(0), list_of(2) + list_of(3) + U4(5) + L() + L(U4(6), L(U4(1))));
  TRP_LIST list;
  // The first report claims three elements. The decoder takes 5 and the empty list, ignores the
  // claim and reads the leftover element where report two should start, which gives RPTID 6 and
  // uses up the outer count of two.
  ASSERT_EQ(decode(KIV_DecodeS2F33, overlong, &list), 0);
  ASSERT_EQ(list.count, 2);
  EXPECT_EQ(list.links[1]->rptid, 6u);
  KivFreeTRP_LIST(&list);

  expect_decodes(
      KIV_DecodeS2F33, KivFreeTRP_LIST,
      {Bytes{}, L(), L(U4(), L()), L(U4(0), L(), A("x")), L(U4(0), L(L(U4(), L(U4()))))});
  expect_refuses(KIV_DecodeS2F33, KivFreeTRP_LIST,
                 {A(), L(U4(0), L(L(U4(5)))), L(U4(0), L(L(U2(5), L()))), L(U4(0), U4(1))});

  expect_decodes(KIV_DecodeS2F35, KivFreeTCE_LIST,
                 {L(U4(0), L()), L(U4(0), L(L(U4(), L(U4()), U4(9))))});
  // The first four shapes, an empty body, an empty list, an empty leading U4 and a third top-level
  // element, all decode as S2F33 above.
  expect_refuses(KIV_DecodeS2F35, KivFreeTCE_LIST,
                 {Bytes{}, L(), L(U4(), L()), L(U4(0), L(), A()), L(U4(0), L(L(U4(7))))});
}

TEST(ReportDefinition, SendsNoReportsOnlyFromAListThatWasMade) {
  const Bytes none = hex("0102 B10400000000 0100");
  TRP_LIST list{};
  // In SECS-II an S2F33 with an empty report list deletes the defined reports, so a list that was
  // never made has to be refused and not sent as that command.
  EXPECT_EQ(encode(KIV_EncodeS2F33, &list), -1) << "never made";
  KivInitTRP_LIST(&list, 0);
  EXPECT_EQ(encoded(KIV_EncodeS2F33, &list), none);
  KivFreeTRP_LIST(&list);
  ASSERT_EQ(decode(KIV_DecodeS2F33, none, &list), 0);
  EXPECT_EQ(list.count, 0);
  EXPECT_EQ(encoded(KIV_EncodeS2F33, &list), none) << "what it decodes";
  KivFreeTRP_LIST(&list);
  for (const Bytes& nothing : {Bytes{}, L()}) {
    ASSERT_EQ(decode(KIV_DecodeS2F33, nothing, &list), 0);
    EXPECT_EQ(list.links, nullptr);
    EXPECT_EQ(encode(KIV_EncodeS2F33, &list), -1) << testing::PrintToString(nothing);
  }

  TCE_LIST links{};
  EXPECT_EQ(encoded(KIV_EncodeS2F35, &links), none) << "never made";
  KivInitTCE_LIST(&links, 1);
  EXPECT_EQ(KivInitTCE_LINK(&links, 0, 7, 0), 0);
  EXPECT_EQ(KivPutTCE_LINK(&links, 0, 5), -1);
  EXPECT_EQ(encoded(KIV_EncodeS2F35, &links), L(U4(0), L(L(U4(7), L()))));
  KivFreeTCE_LIST(&links);
}

TEST(EnableEvents, DecodesIntoTheCallersArray) {
  struct Case {
    Bytes body;
    int32_t result;
    int32_t n;
    uint32_t ceed;
    uint32_t second;
  };
  const Case cases[] = {
      {L(Boolean(1), L(U4(7), U4(8))), 0, 2, 1, 8},
      {L(Boolean(), L()), 0, 0, 0, 99},
      {L(Boolean(1), L(U4(7), U4())), 0, 2, 1, 99},            // An empty CEID leaves its word.
      {L(Boolean(1), L(U4(7), U4(8), U4(9))), -1, 77, 1, 99},  // More than the array holds.
      {L(Boolean(1), list_of(2) + U4(7)), -1, 2, 1, 99},       // Cut off.
      {L(U1(1), L()), -1, 77, 0, 99},
      {L(Boolean(1)), -1, 77, 77, 99},
  };
  for (const Case& c : cases) {
    // The presets 77 and 99 show how far a refused body got: too many IDs leave n at 77 with ceed
    // already 1, a cut-off list has set n to 2, and a body with one element changes nothing. The
    // outputs mean nothing after -1.
    uint32_t ceids[2] = {99, 99};
    int32_t n = 77;
    uint32_t ceed = 77;
    OwnedMessage in = reading(c.body);
    EXPECT_EQ(KivDecodeS2F37(in, ceids, 2, &n, &ceed), c.result) << testing::PrintToString(c.body);
    EXPECT_EQ(n, c.n) << testing::PrintToString(c.body);
    EXPECT_EQ(ceed, c.ceed) << testing::PrintToString(c.body);
    EXPECT_EQ(ceids[1], c.second) << testing::PrintToString(c.body);
  }
  uint32_t acknowledge = 0;
  EXPECT_EQ(decode(KIV_DecodeS2F34, B(1, 2), &acknowledge), -1);
  EXPECT_EQ(encode(KIV_EncodeS2F37, nullptr, 1, 0), -1) << "a count without its array";
  // Only the low byte of ceed is sent, so 0x100 becomes Boolean(0); and a null array is accepted
  // as long as the count is 0.
  EXPECT_EQ(encoded(KIV_EncodeS2F37, nullptr, 0, 0x100), L(Boolean(0), L()));
}

TEST(EventInfo, IsCopiedWithoutItsSource) {
  char text[] = "event";
  char* texts[] = {text, nullptr};
  uint32_t words[] = {1, 2};
  const TCE_INFO full{7, nullptr, 3, 2, texts, words};
  const TCE_INFO bare{8, text, 4, 2, nullptr, nullptr};

  TCE_INFO copy;
  ASSERT_EQ(KivCopyTCE_INFO(&copy, &full), 0);
  EXPECT_STREQ(copy.text, "");
  EXPECT_NE(copy.texts[0], text);
  EXPECT_STREQ(copy.texts[0], "event");
  EXPECT_STREQ(copy.texts[1], "");
  EXPECT_EQ(copy.words[1], 2u);
  KivFreeTCE_INFO(&copy);
  EXPECT_EQ(copy.texts, nullptr);

  // A null texts or words array with a count of 2 still gives the copy two slots, holding null and
  // 0. A null string inside an existing array becomes an empty string instead.
  ASSERT_EQ(KivCopyTCE_INFO(&copy, &bare), 0);
  EXPECT_EQ(copy.ceid + copy.word, 12u);
  EXPECT_EQ(copy.texts[1], nullptr);
  EXPECT_EQ(copy.words[1], 0u);
  KivFreeTCE_INFO(&copy);
  EXPECT_EQ(KivCopyTCE_INFO(nullptr, &bare), -1);
  EXPECT_EQ(KivCopyTCE_INFO(&copy, nullptr), -1);
  expect_copy_survives_refusal(KivCopyTCE_INFO, full, KivFreeTCE_INFO);
}

}  // namespace
