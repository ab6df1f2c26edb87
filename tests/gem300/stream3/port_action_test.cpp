#include "support/table.h"

namespace {

const Bytes kParameters = L(L(A("depth"), U2(1, 2, 3)), L(A("mode"), A("auto")), L(A(), B()),
                            L(A("none"), L()), L(A("ratio"), F8(0.5)));
const Bytes kGroupAction = L(A("Reserve"), A("GROUP-A"), kParameters);
const Bytes kPortAction = L(A("Unlock"), U1(2), L(L(A("flag"), Boolean(1))));
const Bytes kStatus = L(B(1), L(L(U1(5), A("no such group")), L(U1(6), A())));

const Rows kRows{
    row<TPORTG_INFO>({"S3F23", kGroupAction, KIV_DecodeS3F23, KIV_EncodeS3F23, KivFreeTPORTG_INFO,
                      KivCopyTPORTG_INFO}),
    row<TCACT_ERR_INFO>(
        {"S3F24", kStatus, KIV_DecodeS3F24, KIV_EncodeS3F24, KivFreeTCACT_ERR_INFO}),
    row<TPORT_INFO>({"S3F25", kPortAction, KIV_DecodeS3F25, KIV_EncodeS3F25, KivFreeTPORT_INFO,
                     KivCopyTPORT_INFO}),
    row<TCACT_ERR_INFO>(
        {"S3F26", L(B(0), L()), KIV_DecodeS3F26, KIV_EncodeS3F26, KivFreeTCACT_ERR_INFO}),
};

TEST(PortAction, IsBuiltByHand) {
  const uint16_t depths[] = {1, 2, 3};
  TPORT_INFO action;
  KivInitTPORT_INFO(&action, "Unlock", 0x102, 4);
  EXPECT_EQ(KivPutTPORT_INFO(&action, "depth", ITEM_U2, 3, depths), 0);
  EXPECT_EQ(KivPutTPORT_INFO(&action, "mode", ITEM_A, 3, "Bind"), 0);
  EXPECT_EQ(KivPutTPORT_INFO(&action, nullptr, ITEM_U4, 0, nullptr), 0);
  EXPECT_EQ(encode(KIV_EncodeS3F25, &action), -1) << "has a free slot";
  EXPECT_EQ(KivPutTPORT_INFO(&action, "list", ITEM_L, 2, nullptr), 0);
  EXPECT_EQ(KivPutTPORT_INFO(&action, "full", ITEM_U1, 1, nullptr), -1);
  EXPECT_EQ(encode(KIV_EncodeS3F25, &action), -1) << "holds no list elements";

  action.parameters[3]->count = 0;  // A list of no elements can be sent.
  EXPECT_EQ(
      encoded(KIV_EncodeS3F25, &action),
      L(A("Unlock"), U1(2),
        L(L(A("depth"), U2(1, 2, 3)), L(A("mode"), A("Bin")), L(A(), U4()), L(A("list"), L()))));
  KivFreeTPORT_INFO(&action);

  TPORTG_INFO group;
  KivInitTPORTG_INFO(&group, "Reserve", nullptr, 0);
  EXPECT_EQ(KivPutTPORTG_INFO(&group, "x", ITEM_U1, 1, nullptr), -1);
  EXPECT_EQ(encoded(KIV_EncodeS3F23, &group), L(A("Reserve"), A(), L()));
  KivFreeTPORTG_INFO(&group);
}

TEST(PortAction, DecodesIntoItsFields) {
  TPORTG_INFO group;
  ASSERT_EQ(decode(KIV_DecodeS3F23, kGroupAction, &group), 0);
  EXPECT_STREQ(group.pgrpaction, "Reserve");
  EXPECT_STREQ(group.portgrpname, "GROUP-A");
  ASSERT_EQ(group.count, 5);
  TPORT_PARA** parameters = group.parameters;
  EXPECT_STREQ(parameters[0]->paramname, "depth");
  EXPECT_EQ(parameters[0]->format, ITEM_U2);
  EXPECT_EQ(parameters[0]->count, 3);
  EXPECT_EQ(element<uint16_t>(parameters[0]->data, 2), 3u);
  EXPECT_STREQ(text(parameters[1]->data), "auto");
  EXPECT_EQ(parameters[2]->paramname, nullptr);
  EXPECT_EQ(parameters[2]->format, ITEM_B);
  EXPECT_EQ(parameters[2]->data, nullptr);
  EXPECT_EQ(parameters[3]->format, ITEM_L);
  EXPECT_EQ(parameters[3]->count, 0);
  EXPECT_EQ(element<double>(parameters[4]->data), 0.5) << "the empty values were consumed";
  KivFreeTPORTG_INFO(&group);

  TPORT_INFO* action = nullptr;
  ASSERT_EQ(KivDecodeS3F25Ext(reading(L(A(), U1(0x12), L())), &action), 0);
  EXPECT_EQ(action->portaction, nullptr);
  EXPECT_EQ(action->ptn, 0x12u);
  EXPECT_EQ(action->parameters, nullptr);
  KivFreeTPORT_INFO_ALL(action);
  EXPECT_EQ(KivDecodeS3F25Ext(reading(L(A(), U4(1), L())), &action), -1);
  EXPECT_EQ(action->count, 0) << "is handed out cleared";
  KivFreeTPORT_INFO_ALL(action);
}

TEST(PortAction, HoldsItsShapeAndLimits) {
  const auto of = [](const Bytes& action, const Bytes& name, const Bytes& value) {
    return L(action, U1(1), L(L(name, value)));
  };
  const Bytes longest = text_of(1024);
  const Bytes too_long = text_of(1025);
  const auto bytes = [](size_t size) { return item_header(ITEM_B, size) + Bytes(size); };
  expect_decodes(KIV_DecodeS3F25, KivFreeTPORT_INFO,
                 {of(longest, longest, bytes(1024)), of(A(), A(), U8(1, 2)), of(A(), A(), U1())});
  expect_refuses(KIV_DecodeS3F25, KivFreeTPORT_INFO,
                 {
                     of(too_long, A(), U1()),
                     of(A(), too_long, U1()),
                     of(A(), A(), bytes(1025)),
                     of(A(), A(), L(U1())),
                     of(A(), U1(), U1()),
                     L(A(), U1(), L(L(A(), U1(), U1()))),
                     L(A(), U2(1), L()),
                     L(A(), U1(1), L(), A()),
                 });
}

TEST(PortActionStatus, HasItsCaackAsABinary) {
  const Bytes u1_caack = L(U1(1), L());
  TCACT_ERR_INFO status;
  EXPECT_EQ(decode(KIV_DecodeS3F24, u1_caack, &status), -1);
  EXPECT_EQ(decode(KIV_DecodeS3F26, u1_caack, &status), -1);
  ASSERT_EQ(decode(KIV_DecodeS3F26, L(B(), L(L(U1(), A()))), &status), 0);
  EXPECT_EQ(status.caack, 0u);
  EXPECT_EQ(status.errors[0]->errtext, nullptr);
  EXPECT_EQ(encoded(KIV_EncodeS3F26, &status), L(B(0), L(L(U1(0), A()))));
  KivFreeTCACT_ERR_INFO(&status);
}

}  // namespace
