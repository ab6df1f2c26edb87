#include <string>

#include "support/table.h"

namespace {

const Bytes kRequest = L(A("T1"), A("00000100"), I4(10), I4(1), L(U4(1001), U4(0xFFFFFFFF)));
const Bytes kSamples = L(U4(1, 2), A("x"), L(), F8(1.5), B());
const Bytes kData = L(A("T1"), U2(3), A("12:00:00"), kSamples);

const Rows kRows{
    row<TTRACE_INFO>({"S2F23", kRequest, KIV_DecodeS2F23, KIV_EncodeS2F23, KivFreeTTRACE_INFO,
                      KivCopyTTRACE_INFO}),
    row<TTRACE_INFO>({"S2F23_numbers", L(U4(9), A("00013000"), A("-10"), U2(500), L()),
                      KIV_DecodeS2F23, KIV_EncodeS2F23, KivFreeTTRACE_INFO}),
    word_row("S2F24", B(1), KIV_DecodeS2F24, KIV_EncodeS2F24),
    row<TTRACE_DATA>({"S6F1", kData, KIV_DecodeS6F1, KIV_EncodeS6F1, KivFreeTTRACE_DATA}),
    row<TTRACE_DATA>({"S6F1_empty", L(A("T"), U2(0), A(), L()), KIV_DecodeS6F1, KIV_EncodeS6F1,
                      KivFreeTTRACE_DATA}),
    word_row("S6F2", B(0), KIV_DecodeS6F2, KIV_EncodeS6F2),
};

TEST(Trace, ConvertsThePeriod) {
  const struct {
    const char* dsper;
    uint32_t period;
  } cases[] = {
      {"01020304", 372304}, {"000130", 9000}, {"0001301", 9001}, {"000001019", 101},
      {"1a0000", 360000},   {"a10000", 0},    {"12345", 0},      {nullptr, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(KivDsperToBin(c.dsper), c.period) << c.dsper;
}

TEST(Trace, RequestIsBuiltByHand) {
  TTRACE_INFO info;
  ASSERT_EQ(KivInitTTRACE_INFO(&info, "T1", "00000100", 10, 1, 1), 0);
  EXPECT_EQ(KivPutTTRACE_INFO(&info, 0, 1001), 0);
  EXPECT_EQ(KivPutTTRACE_INFO(&info, 1, 1002), -1);
  EXPECT_EQ(encoded(KIV_EncodeS2F23, &info),
            hex("0105 41025431 41083030303030313030 71040000000A 710400000001 0101 B104000003E9"));

  info.totsmp_format = ITEM_A;
  info.repgsz_format = ITEM_U8;  // Widened from its word.
  EXPECT_EQ(encoded(KIV_EncodeS2F23, &info),
            L(A("T1"), A("00000100"), A("10"), U8(1), L(U4(1001))));
  KivFreeTTRACE_INFO(&info);

  const struct {
    const char* trid;
    const char* dsper;
    uint32_t totsmp;
    int32_t count;
  } refused[] = {
      {"T1", "000001", 10, 1},      {"T1", "000000001", 10, 1}, {"", "00000100", 10, 1},
      {nullptr, "00000100", 10, 1}, {"T1", "00000100", 0, 1},   {"T1", "00000100", 10, 0},
  };
  for (const auto& r : refused) {
    EXPECT_EQ(KivInitTTRACE_INFO(&info, r.trid, r.dsper, r.totsmp, 1, r.count), -1);
    EXPECT_EQ(info.svids, nullptr);
    EXPECT_EQ(info.dsper, nullptr);
  }
}

TEST(Trace, RequestDecodesIntoItsFields) {
  TTRACE_INFO info;
  ASSERT_EQ(decode(KIV_DecodeS2F23, kRequest, &info), 0);
  EXPECT_STREQ(text(info.trid), "T1");
  EXPECT_EQ(info.trid_format, ITEM_A);
  EXPECT_EQ(info.trid_count, 2);
  EXPECT_EQ(info.period, 100u);
  EXPECT_EQ(info.totsmp, 10u);
  EXPECT_EQ(info.repgsz, 1u);
  EXPECT_EQ(info.repgsz_count, 1);
  ASSERT_EQ(info.count, 2);
  EXPECT_EQ(info.svids[0], 1001u);
  EXPECT_EQ(info.text, nullptr);
  KivFreeTTRACE_INFO(&info);

  const auto of = [](const Bytes& dsper) { return L(A("T"), dsper, U1(1), U1(1), L()); };
  const struct {
    Bytes dsper;
    const char* stored;
    uint32_t period;
  } periods[] = {
      {A("000130"), "00013000", 9000},
      {A("30"), "00000030", 30},
      {A("0001301"), "00001301", 1301},
  };
  for (const auto& p : periods) {
    ASSERT_EQ(decode(KIV_DecodeS2F23, of(p.dsper), &info), 0);
    EXPECT_STREQ(info.dsper, p.stored);
    EXPECT_EQ(info.period, p.period);
    EXPECT_EQ(info.count, 0);
    KivFreeTTRACE_INFO(&info);
  }
  expect_refuses(KIV_DecodeS2F23, KivFreeTTRACE_INFO,
                 {of(A("000000001")), of(A()), of(U1(1, 2, 3, 4, 5, 6))});
}

TEST(Trace, RequestReadsItsNumbersInAnyFormat) {
  const auto of = [](const Bytes& totsmp) { return L(A("T"), A("00000001"), totsmp, U1(1), L()); };
  const struct {
    Bytes totsmp;
    uint32_t value;
    uint32_t format;
    int32_t count;
  } cases[] = {
      {U2(500), 500, ITEM_U2, 1},
      {A("10"), 10, ITEM_A, 2},
      {A("7x"), 7, ITEM_A, 2},
      {U2(1, 2), 0x00020001, ITEM_U2, 2},
      {B(1, 2, 3, 4), 0x04030201, ITEM_B, 4},
  };
  for (const auto& c : cases) {
    TTRACE_INFO info;
    ASSERT_EQ(decode(KIV_DecodeS2F23, of(c.totsmp), &info), 0) << testing::PrintToString(c.totsmp);
    EXPECT_EQ(info.totsmp, c.value);
    EXPECT_EQ(info.totsmp_format, c.format);
    EXPECT_EQ(info.totsmp_count, c.count);
    KivFreeTTRACE_INFO(&info);
  }
  expect_refuses(KIV_DecodeS2F23, KivFreeTTRACE_INFO,
                 {of(U8(1)), of(U1(1, 2, 3, 4, 5)), of(A()), of(U4()), of(L()), of(L(U1(1))),
                  of(text_of(33))});
}

TEST(Trace, RequestHoldsItsShapeAndLimits) {
  const auto of = [](const Bytes& trid) { return L(trid, A("00000001"), U1(1), U1(1), L()); };
  expect_decodes(KIV_DecodeS2F23, KivFreeTTRACE_INFO, {of(A("T")), of(text_of(32)), of(U4(1, 2))});
  expect_refuses(KIV_DecodeS2F23, KivFreeTTRACE_INFO,
                 {of(text_of(33)), of(A()), of(L()), of(L(A("T"))),
                  L(A("T"), A("00000001"), U1(1), U1(1), L(U4(1, 2))),
                  L(A("T"), A("00000001"), U1(1), U1(1))});
}

TEST(Trace, RequestIsCopied) {
  TTRACE_INFO info;
  TTRACE_INFO copy;
  KivInitTTRACE_INFO(&info, "T1", "00000100", 10, 1, 2);
  KivDupStr(&info.text, "mine");
  ASSERT_EQ(KivCopyTTRACE_INFO(&copy, &info), 0);
  EXPECT_STREQ(copy.text, "mine");
  EXPECT_NE(copy.svids, info.svids);
  EXPECT_EQ(copy.svids[1], KIV_FREE_WORD);
  EXPECT_EQ(encoded(KIV_EncodeS2F23, &copy), encoded(KIV_EncodeS2F23, &info));
  KivFreeTTRACE_INFO(&copy);
  expect_copy_survives_refusal(KivCopyTTRACE_INFO, info, KivFreeTTRACE_INFO);

  k_free(info.dsper);
  info.dsper = nullptr;
  EXPECT_EQ(KivCopyTTRACE_INFO(&copy, &info), -1) << "without DSPER";
  KivFreeTTRACE_INFO(&info);
}

TEST(TraceData, IsBuiltByHand) {
  TTRACE_SV sv;
  const uint32_t three[] = {7, 8, 9};
  KivInitTTRACE_SV(&sv, ITEM_U4, 3, three);
  EXPECT_EQ(sv.count, 1) << "keeps one element";

  TTRACE_DATA data;
  KivInitTTRACE_DATA(&data, "T1", 0x10003, nullptr, 3);
  EXPECT_EQ(KivPutTTRACE_DATA(&data, &sv), 0);
  KivFreeTTRACE_SV(&sv);
  KivInitTTRACE_SV(&sv, ITEM_A, 0, "ab");
  EXPECT_EQ(KivPutTTRACE_DATA(&data, &sv), 0);
  EXPECT_EQ(encode(KIV_EncodeS6F1, &data), -1) << "has a free slot";
  KivFreeTTRACE_SV(&sv);
  KivInitTTRACE_SV(&sv, ITEM_L, 2, nullptr);
  EXPECT_EQ(KivPutTTRACE_DATA(&data, &sv), 0);
  EXPECT_EQ(KivPutTTRACE_DATA(&data, &sv), -1) << "is full";
  EXPECT_EQ(KivPutTTRACE_DATA(&data, nullptr), -1);
  KivFreeTTRACE_SV(&sv);

  EXPECT_STREQ(data.stime, "");
  EXPECT_EQ(encoded(KIV_EncodeS6F1, &data), L(A("T1"), U2(3), A(), L(U4(7), A("ab"), L())));
  KivFreeTTRACE_DATA(&data);
}

TEST(TraceData, DecodesIntoItsFields) {
  TTRACE_DATA data;
  ASSERT_EQ(decode(KIV_DecodeS6F1, kData, &data), 0);
  EXPECT_STREQ(text(data.trid), "T1");
  EXPECT_EQ(data.smpln, 3u);
  EXPECT_STREQ(data.stime, "12:00:00");
  ASSERT_EQ(data.count, 5);
  EXPECT_EQ(data.svs[0]->count, 2);
  EXPECT_EQ(element<uint32_t>(data.svs[0]->data, 1), 2u);
  EXPECT_STREQ(text(data.svs[1]->data), "x");
  EXPECT_EQ(data.svs[2]->format, ITEM_L);
  EXPECT_EQ(data.svs[2]->count, 0);
  EXPECT_EQ(element<double>(data.svs[3]->data), 1.5);
  EXPECT_EQ(data.svs[4]->count, 0);

  TTRACE_SV copy;
  ASSERT_EQ(KivCopyTTRACE_SV(&copy, data.svs[0]), 0);
  EXPECT_EQ(element<uint32_t>(copy.data, 1), 2u);
  KivFreeTTRACE_SV(&copy);
  ASSERT_EQ(KivCopyTTRACE_SV(&copy, data.svs[4]), 0);
  EXPECT_NE(copy.data, nullptr);
  KivFreeTTRACE_SV(&copy);
  KivFreeTTRACE_DATA(&data);

  // A TRID that is no text is sent back as the text of its bytes.
  ASSERT_EQ(decode(KIV_DecodeS6F1, L(U4(0x41424344), U2(1), A(), L()), &data), 0);
  EXPECT_EQ(data.stime, nullptr);
  EXPECT_EQ(encoded(KIV_EncodeS6F1, &data), L(A("DCBA"), U2(1), A(), L()));
  KivFreeTTRACE_DATA(&data);
}

TEST(TraceData, HoldsItsShapeAndLimits) {
  const auto of = [](const Bytes& sv) { return L(A("T"), U2(1), A(), L(sv)); };
  const auto bytes = [](size_t size) { return item_header(ITEM_B, size) + Bytes(size); };
  expect_decodes(KIV_DecodeS6F1, KivFreeTTRACE_DATA,
                 {of(bytes(65536)), L(A("T"), U2(1), text_of(65536), L())});
  expect_refuses(KIV_DecodeS6F1, KivFreeTTRACE_DATA,
                 {
                     of(bytes(65537)),
                     of(L(U1(1))),  // A list's elements are no samples of their own.
                     L(A("T"), U2(1), text_of(65537), L()),
                     L(A(), U2(1), A(), L()),
                     L(A("T"), U2(), A(), L()),
                     L(A("T"), U4(1), A(), L()),
                     L(A("T"), U2(1), A()),
                 });
}

}  // namespace
