/*
 * Checks the change access request S3F27 and its acknowledge S3F28, from records built by hand to
 * bytes and back. Ports get the most attention: they are held as words, sent as single bytes and
 * read from items of several formats.
 */
#include "support/table.h"

namespace {

const Bytes kRequest = L(U1(1), L(U1(1), U1(2), U1(255)));
const Bytes kStatus = L(B(2), L(L(U1(1), U1(3), A("busy")), L(U1(2), U1(4), A())));

const Rows kRows{
    row<TACCESS_INFO>({"S3F27", kRequest, KIV_DecodeS3F27, KIV_EncodeS3F27, KivFreeTACCESS_INFO,
                       KivCopyTACCESS_INFO}),
    row<TACCESS_ERR_INFO>(
        {"S3F28", kStatus, KIV_DecodeS3F28, KIV_EncodeS3F28, KivFreeTACCESS_ERR_INFO}),
};

TEST(ChangeAccess, IsBuiltByHand) {
  TACCESS_INFO request;
  KivInitTACCESS_INFO(&request, 0x101, 3);
  EXPECT_EQ(KivPutTACCESS_INFO(&request, 1), 0);
  EXPECT_EQ(KivPutTACCESS_INFO(&request, KIV_FREE_WORD), 0);
  // The put of KIV_FREE_WORD took no slot, so 0x102 goes into the second and the third stays free.
  // The encoder does not refuse it but sends 255, and of 0x101 and 0x102 only the low bytes 1 and
  // 2.
  EXPECT_EQ(KivPutTACCESS_INFO(&request, 0x102), 0) << "the slot stayed free";
  EXPECT_EQ(encoded(KIV_EncodeS3F27, &request), L(U1(1), L(U1(1), U1(2), U1(255))));
  KivFreeTACCESS_INFO(&request);

  KivInitTACCESS_INFO(&request, 1, 0);
  EXPECT_EQ(KivPutTACCESS_INFO(&request, 1), -1);
  KivFreeTACCESS_INFO(&request);

  TACCESS_ERR_INFO status;
  EXPECT_EQ(KivInitTACCESS_ERR_INFO(&status, 2, 2), 0);
  EXPECT_EQ(KivPutTACCESS_ERR_INFO(&status, 0x101, 3, "busy"), 0);
  EXPECT_EQ(encode(KIV_EncodeS3F28, &status), -1) << "has a free slot";
  EXPECT_EQ(KivPutTACCESS_ERR_INFO(&status, 2, 0x104, nullptr), 0);
  EXPECT_EQ(KivPutTACCESS_ERR_INFO(&status, 3, 5, "full"), -1);
  EXPECT_EQ(encoded(KIV_EncodeS3F28, &status), kStatus);
  KivFreeTACCESS_ERR_INFO(&status);
  EXPECT_EQ(status.caack, 2u);
  // Unlike the acknowledge code, the count is cleared by the release.
  EXPECT_EQ(status.count, 0);
}

TEST(ChangeAccess, TakesAPortOfAnyFormatThatFitsItsWord) {
  // An item of up to four bytes fills the word from its low end and leaves the rest zero: ab is
  // 0x61, 0x62 and gives 0x6261, while I2(-2) gives 0xFFFE without its sign carried on. Eight
  // bytes, five bytes and lists are refused below.
  const struct {
    Bytes ptn;
    uint32_t word;
  } cases[] = {
      {U4(0x01020304), 0x01020304}, {U1(7), 7}, {I2(-2), 0xFFFE}, {B(), 0}, {A("ab"), 0x6261}};
  for (const auto& c : cases) {
    TACCESS_INFO request;
    ASSERT_EQ(decode(KIV_DecodeS3F27, L(U1(), L(U1(9), c.ptn)), &request), 0);
    EXPECT_EQ(request.accessmode, 0u);
    EXPECT_EQ(request.ptn[0], 9u);
    EXPECT_EQ(request.ptn[1], c.word) << testing::PrintToString(c.ptn);
    KivFreeTACCESS_INFO(&request);
  }
  expect_refuses(KIV_DecodeS3F27, KivFreeTACCESS_INFO,
                 {L(U1(), L(U8(1))), L(U1(), L(U1(1, 2, 3, 4, 5))), L(U1(), L(L())),
                  L(U1(), L(L(U1(1)))), L(B(1), L()), L(U1(1), L(), L())});
}

TEST(ChangeAccess, DecodesItsAcknowledge) {
  TACCESS_ERR_INFO status;
  ASSERT_EQ(
      decode(KIV_DecodeS3F28, L(B(), L(L(U1(), U1(), A("x")), L(U1(1), U1(2), A()))), &status), 0);
  EXPECT_EQ(status.caack, 0u);
  ASSERT_EQ(status.count, 2);
  EXPECT_STREQ(status.errors[0]->errtext, "x");
  EXPECT_EQ(status.errors[1]->ptn, 1u);
  EXPECT_EQ(status.errors[1]->errcode, 2u);
  EXPECT_EQ(status.errors[1]->errtext, nullptr);
  KivFreeTACCESS_ERR_INFO(&status);
  expect_refuses(KIV_DecodeS3F28, KivFreeTACCESS_ERR_INFO,
                 {L(U1(2), L()), L(B(2), L(L(U1(1), A("x")))),
                  L(B(2), L(L(U1(1), U1(2), text_of(1025)))), L(B(2), L(L(U2(1), U1(2), A())))});
}

}  // namespace
