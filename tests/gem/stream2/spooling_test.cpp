/*
 * Covers the spooling messages S2F43, S2F44, S6F23 and S6F24 and the records behind the first two.
 * A request or reply list owns copies of the stream entries put into it. The two encoders treat
 * gaps differently: a request ends at its first free stream slot, while a reply with a free slot
 * below its count is refused.
 */
#include <utility>

#include "support/table.h"

namespace {

const Bytes kSpool = L(L(U1(5), L(U1(1), U1(3))), L(U1(6), L()), L(U1(7), L(U1(255))));
// Both function lists are empty: a decoded reply has no flags, and without flags the encoder sends
// no functions, so a body naming functions would not come back the same.
const Bytes kReply = L(B(1), L(L(U1(5), B(3), L()), L(U1(6), B(4), L())));

const Rows kRows{
    row<TSPOOL_INFO>({.name = "S2F43",
                      .body = kSpool,
                      .decode = KIV_DecodeS2F43,
                      .encode = KIV_EncodeS2F43,
                      .release = KivFreeTSPOOL_INFO,
                      .copy = KivCopyTSPOOL_INFO,
                      .traits = kEmptyBodyDecodes}),
    row<TSPOOL_ERR_INFO>(
        {"S2F44", kReply, KIV_DecodeS2F44, KIV_EncodeS2F44, KivFreeTSPOOL_ERR_INFO}),
    word_row("S6F23", U1(1), KIV_DecodeS6F23, KIV_EncodeS6F23),
    word_row("S6F24", B(2), KIV_DecodeS6F24, KIV_EncodeS6F24),
};

TEST(Spooling, RequestIsBuiltByHand) {
  TSTRE_INFO stream;
  TSPOOL_INFO spool;
  KivInitTSTRE_INFO(&stream, 5, 3);
  EXPECT_EQ(KivPutTSTRE_INFO(&stream, 1), 0);
  EXPECT_EQ(KivPutTSTRE_INFO(&stream, 3), 0);
  KivInitTSPOOL_INFO(&spool, 3);
  EXPECT_EQ(KivPutTSPOOL_INFO(&spool, &stream), 0);
  EXPECT_EQ(encoded(KIV_EncodeS2F43, &spool), hex("0101 0102 A50105 0103 A50101 A50103 A501FF"))
      << "a free FCNID goes out as 255";

  // This fills the third slot of stream only; the copy already in the list still sends 255 there,
  // as the next encoding shows.
  EXPECT_EQ(KivPutTSTRE_INFO(&stream, 4), 0);
  EXPECT_EQ(KivPutTSTRE_INFO(&stream, 6), -1) << "is full";
  EXPECT_EQ(KivPutTSPOOL_INFO(&spool, nullptr), -1);
  EXPECT_EQ(KivPutTSPOOL_INFO(&spool, &stream), 0);
  // The pointer is moved, not duplicated, as two slots with the same stream would be freed twice.
  spool.streams[2] = spool.streams[1];
  spool.streams[1] = nullptr;
  EXPECT_EQ(encoded(KIV_EncodeS2F43, &spool), L(L(U1(5), L(U1(1), U1(3), U1(255)))))
      << "stops at the first free slot";
  std::swap(spool.streams[0], spool.streams[1]);
  EXPECT_EQ(encoded(KIV_EncodeS2F43, &spool), L()) << "sends nothing after a free first slot";
  KivFreeTSPOOL_INFO(&spool);
  KivFreeTSTRE_INFO(&stream);

  KivInitTSPOOL_INFO(&spool, 0);
  EXPECT_EQ(KivPutTSPOOL_INFO(&spool, &stream), -1);
}

TEST(Spooling, RequestDecodesIntoItsFields) {
  TSPOOL_INFO spool;
  ASSERT_EQ(decode(KIV_DecodeS2F43, L(L(U1(), L(U1(1), U1()))), &spool), 0);
  ASSERT_EQ(spool.count, 1);
  EXPECT_EQ(spool.streams[0]->strid, 0u);
  ASSERT_EQ(spool.streams[0]->count, 2);
  EXPECT_EQ(spool.streams[0]->fcnids[0], 1u);
  EXPECT_EQ(spool.streams[0]->fcnids[1], 0u) << "an empty FCNID";
  KivFreeTSPOOL_INFO(&spool);

  expect_decodes(KIV_DecodeS2F43, KivFreeTSPOOL_INFO, {L(), Bytes{}});
  expect_refuses(
      KIV_DecodeS2F43, KivFreeTSPOOL_INFO,
      {U1(5), L(L(U1(5))), L(L(U1(5, 6), L())), L(L(U2(5), L())), L(L(U1(5), L(U1(1, 2))))});
}

TEST(Spooling, RequestIsCopiedAndFreed) {
  TSPOOL_INFO spool;
  TSPOOL_INFO copy;
  TSTRE_INFO stream;
  KivInitTSTRE_INFO(&stream, 5, 1);
  KivInitTSPOOL_INFO(&spool, 2);
  // A Put would take slot 0, so the entry is placed in slot 1 by hand. It comes from KivAllocMem
  // because the list will free it.
  spool.streams[1] = static_cast<TSTRE_INFO*>(KivAllocMem(sizeof(TSTRE_INFO)));
  KivCopyTSTRE_INFO(spool.streams[1], &stream);
  ASSERT_EQ(KivCopyTSPOOL_INFO(&copy, &spool), 0);
  EXPECT_EQ(copy.streams[0], nullptr) << "a free slot stays free";
  EXPECT_NE(copy.streams[1]->fcnids, stream.fcnids);
  EXPECT_EQ(copy.streams[1]->fcnids[0], KIV_FREE_WORD);
  expect_copy_survives_refusal(KivCopyTSPOOL_INFO, spool, KivFreeTSPOOL_INFO);
  KivFreeTSPOOL_INFO(&copy);

  // The Mem variant releases the streams but leaves count at 2, so the encoder must test the array
  // and not the count alone.
  KivFreeTSPOOL_INFO_Mem(&spool);
  EXPECT_EQ(spool.count, 2);
  EXPECT_EQ(spool.streams, nullptr);
  EXPECT_EQ(encode(KIV_EncodeS2F43, &spool), -1) << "a count without its array";
  KivFreeTSPOOL_INFO(&spool);
  KivFreeTSTRE_INFO(&stream);

  auto* owned = static_cast<TSPOOL_INFO*>(KivAllocMem(sizeof(TSPOOL_INFO)));
  KivInitTSPOOL_INFO(owned, 1);
  // The ALL variant also releases the record itself, so it must be given one from KivAllocMem, not
  // a local variable.
  KivFreeTSPOOL_INFO_ALL(owned);
}

TEST(Spooling, ReplyIsBuiltByHand) {
  TSTRE_ERR_INFO entry;
  TSPOOL_ERR_INFO ack;
  KivInitTSTRE_ERR_INFO(&entry, 3, 5, 3);
  EXPECT_EQ(KivPutTSTRE_ERR_INFO(&entry, 1, 1), 0);
  EXPECT_EQ(KivPutTSTRE_ERR_INFO(&entry, 2, 0), 0);
  EXPECT_EQ(KivPutTSTRE_ERR_INFO(&entry, 3, 1), 0);
  EXPECT_EQ(KivPutTSTRE_ERR_INFO(&entry, 4, 1), -1) << "is full";
  KivInitTSPOOL_ERR_INFO(&ack, 1, 2);
  EXPECT_EQ(KivPutTSPOOL_ERR_INFO(&ack, &entry), 0);
  EXPECT_EQ(encode(KIV_EncodeS2F44, &ack), -1) << "a free slot below the count";
  ack.count = 1;
  // Function 2 was put with flag 0 and is left out; only 1 and 3 are sent.
  EXPECT_EQ(encoded(KIV_EncodeS2F44, &ack),
            hex("0102 210101 0101 0103 A50105 210103 0102 A50101 A50103"));
  ack.count = 2;
  KivFreeTSPOOL_ERR_INFO(&ack);
  KivFreeTSTRE_ERR_INFO(&entry);
}

TEST(Spooling, ReplyDecodesWithoutFlags) {
  TSPOOL_ERR_INFO ack;
  ASSERT_EQ(decode(KIV_DecodeS2F44, L(B(1), L(L(U1(5), B(3), L(U1(1), U1(3))))), &ack), 0);
  EXPECT_EQ(ack.rspack, 1u);
  ASSERT_EQ(ack.count, 1);
  const TSTRE_ERR_INFO& entry = *ack.entries[0];
  EXPECT_EQ(entry.strid, 5u);
  EXPECT_EQ(entry.strack, 3u);
  ASSERT_EQ(entry.count, 2);
  EXPECT_EQ(entry.fcnids[1], 3u);
  EXPECT_EQ(entry.flags, nullptr);

  TSTRE_ERR_INFO copy;
  ASSERT_EQ(KivCopyTSTRE_ERR_INFO(&copy, &entry), 0);
  EXPECT_EQ(copy.flags, nullptr);
  EXPECT_EQ(copy.fcnids[0], 1u);
  // Freeing slot 0 makes room, so the refusal below can only come from the missing flags.
  copy.fcnids[0] = KIV_FREE_WORD;
  EXPECT_EQ(KivPutTSTRE_ERR_INFO(&copy, 9, 1), -1) << "has no flags";
  KivFreeTSTRE_ERR_INFO(&copy);
  EXPECT_EQ(encoded(KIV_EncodeS2F44, &ack), L(B(1), L(L(U1(5), B(3), L()))));
  KivFreeTSPOOL_ERR_INFO(&ack);

  expect_decodes(KIV_DecodeS2F44, KivFreeTSPOOL_ERR_INFO,
                 {L(B(0), L()), L(B(0), L(L(U1(), B(), L())))});
  expect_refuses(KIV_DecodeS2F44, KivFreeTSPOOL_ERR_INFO,
                 {Bytes{}, L(B(), L()), L(B(1, 2), L()), L(B(1)), L(B(1), L(L(U1(5), B(3)))),
                  L(B(1), L(L(U1(5), B(3, 4), L())))});
}

TEST(Spooling, DataIsRequestedInOneByte) {
  // Just the low byte of 0x101 is sent. The item takes three bytes, A5 01 01, so a buffer of two
  // has to fail.
  EXPECT_EQ(encoded(KIV_EncodeS6F23, 0x101u), hex("A50101"));
  EXPECT_EQ(encode_into(2, KIV_EncodeS6F23, 1u).result, -1);
}

}  // namespace
