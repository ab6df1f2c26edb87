#include "support/table.h"

namespace {

const Bytes kCommand = L(A("CJ1"), U1(4), L(A("ResumeAt"), U2(1, 2)));
const Bytes kAcknowledge = L(Boolean(0), L(U1(5), A("Bad")));

const Rows kRows{
    row<TCJ_CMD_INFO>({"S16F27", kCommand, KIV_DecodeS16F27, KIV_EncodeS16F27, KivFreeTCJ_CMD_INFO,
                       KivCopyTCJ_CMD_INFO}),
    row<TCJ_CMD_INFO>({"S16F27_WithoutParameter", L(A("CJ1"), U1(1), L()), KIV_DecodeS16F27,
                       KIV_EncodeS16F27, KivFreeTCJ_CMD_INFO, KivCopyTCJ_CMD_INFO}),
    row<TCJ_CMD_ERR_INFO>(
        {"S16F28", kAcknowledge, KIV_DecodeS16F28, KIV_EncodeS16F28, KivFreeTCJ_CMD_ERR_INFO}),
    row<TCJ_CMD_ERR_INFO>({"S16F28_WithoutError", L(Boolean(1), L()), KIV_DecodeS16F28,
                           KIV_EncodeS16F28, KivFreeTCJ_CMD_ERR_INFO}),
};

TEST(ControlJobCommand, IsBuiltByHand) {
  TCJ_CMD_INFO command;
  KivInitTCJ_CMD_INFO(&command, "CJ1", 1);
  EXPECT_EQ(encoded(KIV_EncodeS16F27, &command), hex("0103 4103434A31 A50101 0100"));
  const uint8_t value = 2;
  EXPECT_EQ(KivPutTCJ_CMD_INFO(&command, "P", ITEM_U1, 1, &value), 0);
  EXPECT_EQ(KivPutTCJ_CMD_INFO(&command, "Q", ITEM_U4, 1, nullptr), -1) << "has its parameter";
  EXPECT_EQ(encoded(KIV_EncodeS16F27, &command), hex("0103 4103434A31 A50101 0102 410150 A50102"));
  KivFreeTCJ_CMD_INFO(&command);
  EXPECT_EQ(command.parameter, nullptr);
  EXPECT_EQ(command.ctljobcmd, 1u) << "stays";

  KivInitTCJ_CMD_INFO(&command, nullptr, 2);
  EXPECT_EQ(KivPutTCJ_CMD_INFO(&command, nullptr, ITEM_A, 4, "ab"), 0);
  EXPECT_EQ(encoded(KIV_EncodeS16F27, &command), L(A(), U1(2), L(A(), A({"ab\0\0", 4}))));
  KivFreeTCJ_CMD_INFO(&command);
  expect_survives_refusal([&] {
    KivInitTCJ_CMD_INFO(&command, "CJ1", 1);
    const int32_t made = command.ctljobid ? 0 : -1;
    const int32_t result = KivPutTCJ_CMD_INFO(&command, "P", ITEM_U1, 1, &value) | made;
    KivFreeTCJ_CMD_INFO(&command);
    return result;
  });
}

TEST(ControlJobCommand, DecodesIntoItsFields) {
  TCJ_CMD_INFO command;
  ASSERT_EQ(decode(KIV_DecodeS16F27, kCommand, &command), 0);
  EXPECT_STREQ(command.ctljobid, "CJ1");
  EXPECT_EQ(command.ctljobcmd, 4u);
  ASSERT_NE(command.parameter, nullptr);
  EXPECT_STREQ(command.parameter->cpname, "ResumeAt");
  EXPECT_EQ(command.parameter->format, ITEM_U2);
  EXPECT_EQ(command.parameter->count, 2);
  EXPECT_EQ(element<uint16_t>(command.parameter->data, 1), 2);
  KivFreeTCJ_CMD_INFO(&command);
}

TEST(ControlJobCommand, TakesAnyOtherParameterListForNone) {
  const struct {
    Bytes body;
    int32_t result;
    bool has_parameter;
    uint32_t format;
  } cases[] = {
      {L(A("CJ1"), U1(1), L(A("x"))), 0, false, 0},
      {L(A("CJ1"), U1(1), L(A("P"), A())), 0, true, ITEM_A},
      {L(A("CJ1"), U1(1), L(A("P"), L())), 0, true, ITEM_L},
      {L(A("CJ1"), U1(1), L(A("P"), item_header(ITEM_B, 1024) + Bytes(1024))), 0, true, ITEM_B},
      {L(A("CJ1"), U1(1), L(A("P"), item_header(ITEM_B, 1025) + Bytes(1025))), -1, false, 0},
      {L(A("CJ1"), U1(1), L(A("P"), item_header(ITEM_B, 2000) + Bytes(2000))), -1, false, 0},
      {L(A("CJ1"), U1(1), L(A("P"), L(U1(1)))), -1, false, 0},
      {L(A("CJ1"), U1(1), L(text_of(1025), U1(1))), -1, false, 0},
      {L(A(), U1(1), L()), -1, false, 0},
      {L(text_of(1025), U1(1), L()), -1, false, 0},
      {L(A("CJ1"), U1(), L()), -1, false, 0},
      {L(A("CJ1"), U1(1, 2), L()), -1, false, 0},
      {L(A("CJ1"), U2(1), L()), -1, false, 0},
      {L(A("CJ1"), U1(1), A()), -1, false, 0},
      {L(A("CJ1"), U1(1)), -1, false, 0},
  };
  for (const auto& c : cases) {
    TCJ_CMD_INFO command;
    EXPECT_EQ(decode(KIV_DecodeS16F27, c.body, &command), c.result)
        << testing::PrintToString(c.body);
    EXPECT_EQ(command.parameter != nullptr, c.has_parameter) << testing::PrintToString(c.body);
    if (c.result == 0 && c.has_parameter) {
      EXPECT_STREQ(command.parameter->cpname, "P");
      EXPECT_EQ(command.parameter->format, c.format);
      EXPECT_EQ(command.parameter->count, c.format == ITEM_B ? 1024 : 0);
      EXPECT_EQ(command.parameter->data != nullptr, c.format == ITEM_B);
    }
    if (c.result < 0) {
      EXPECT_EQ(command.ctljobid, nullptr);
    }
    KivFreeTCJ_CMD_INFO(&command);
  }
}

TEST(ControlJobCommand, LeavesAnEmptyValueUnread) {
  for (const Bytes& value : {A(), L()}) {
    OwnedMessage in = reading(L(A("CJ1"), U1(1), L(A("P"), value)));
    TCJ_CMD_INFO command;
    ASSERT_EQ(KivDecodeS16F27(in, &command), 0);
    EXPECT_EQ(in->index, 5) << "the value's own number";
    EXPECT_EQ(in->items, int32_t(value[0] >> 2));
    EXPECT_EQ(command.parameter->count, 0);
    EXPECT_EQ(command.parameter->data, nullptr);
    KivFreeTCJ_CMD_INFO(&command);
  }
}

TEST(ControlJobCommand, FailedDecodesKeepTheCodesTheyRead) {
  TCJ_CMD_INFO command;
  EXPECT_EQ(decode(KIV_DecodeS16F27, L(A("CJ1"), U1(4), A()), &command), -1);
  EXPECT_EQ(command.ctljobid, nullptr);
  EXPECT_EQ(command.ctljobcmd, 4u);
  EXPECT_EQ(command.parameter, nullptr);

  TCJ_CMD_ERR_INFO status;
  EXPECT_EQ(decode(KIV_DecodeS16F28, L(Boolean(1), L(U1(5), text_of(16385))), &status), -1);
  EXPECT_EQ(status.acka, 1u);
  EXPECT_EQ(status.error, nullptr);
}

TEST(ControlJobCommandAcknowledge, IsBuiltByHand) {
  TCJ_CMD_ERR_INFO status;
  KivInitTCJ_CMD_ERR_INFO(&status, 0, 1, 5, "Bad");
  EXPECT_EQ(encoded(KIV_EncodeS16F28, &status), hex("0102 250100 0102 A50105 4103426164"));
  KivFreeTCJ_CMD_ERR_INFO(&status);
  EXPECT_EQ(status.error, nullptr);

  KivInitTCJ_CMD_ERR_INFO(&status, 1, 1, 0x107, nullptr);
  EXPECT_EQ(status.error->errtext, nullptr);
  EXPECT_EQ(encoded(KIV_EncodeS16F28, &status), L(Boolean(1), L(U1(7), A())));
  KivFreeTCJ_CMD_ERR_INFO(&status);
  EXPECT_EQ(status.acka, 1u) << "stays";
  KivInitTCJ_CMD_ERR_INFO(&status, 1, 0, 5, "Bad");
  EXPECT_EQ(status.error, nullptr);
}

TEST(ControlJobCommandAcknowledge, DecodesAtMostOneError) {
  const struct {
    Bytes body;
    int32_t result;
    const char* errtext;
  } cases[] = {
      {kAcknowledge, 0, "Bad"},
      {L(Boolean(1), L(U1(), A())), 0, ""},
      {L(Boolean(1), L(U1(5), text_of(16384))), 0, nullptr},
      {L(Boolean(1), L(U1(5), text_of(16385))), -1, nullptr},
      {L(Boolean(1), L(U1(5))), -1, nullptr},
      {L(Boolean(1), L(U1(5), A("a"), A())), -1, nullptr},
      {L(Boolean(1), L(U1(5, 6), A())), -1, nullptr},
      {L(Boolean(1), L(U2(5), A())), -1, nullptr},
      {L(Boolean(1), A()), -1, nullptr},
      {L(Boolean(), L()), -1, nullptr},
      {L(U1(1), L()), -1, nullptr},
      {L(Boolean(1)), -1, nullptr},
  };
  for (const auto& c : cases) {
    TCJ_CMD_ERR_INFO status;
    EXPECT_EQ(decode(KIV_DecodeS16F28, c.body, &status), c.result)
        << testing::PrintToString(c.body);
    if (c.result < 0) {
      EXPECT_EQ(status.error, nullptr);
    } else if (c.errtext) {
      ASSERT_NE(status.error, nullptr);
      EXPECT_STREQ(status.error->errtext, c.errtext);
    }
    KivFreeTCJ_CMD_ERR_INFO(&status);
  }

  TCJ_CMD_ERR_INFO status;
  ASSERT_EQ(decode(KIV_DecodeS16F28, kAcknowledge, &status), 0);
  EXPECT_EQ(status.acka, 0u);
  EXPECT_EQ(status.error->errcode, 5u);
  KivFreeTCJ_CMD_ERR_INFO(&status);
}

}  // namespace
