/*
 * Checks the codecs and record helpers of the job command messages S16F5, S16F6 and S16F19 to
 * S16F22. Sample bodies are built with the item helpers from support/table.h and listed in kRows
 * with the calls that handle them, and the tests then look at field values, size limits and what a
 * failed call leaves behind. A record is first filled by its init call or by a decode, and what it
 * holds is given back with its KivFree call.
 */
#include "support/table.h"

namespace {

const Bytes kCommand =
    L(U4(0), A("J1"), A("pause"),
      L(L(A("P"), U4(5)), L(A(), A()), L(A("text"), A("ab")), L(A("list"), L())));
const Bytes kStatus = L(A("J1"), L(Boolean(1), L(L(U1(3), A("busy")), L(U1(4), A()))));
const Bytes kStates = L(L(A("J1"), U1(3)), L(A(), U1(5)));

const Rows kRows{
    row<TPRJ_CMD_INFO>({"S16F5", kCommand, KIV_DecodeS16F5, KIV_EncodeS16F5, KivFreeTPRJ_CMD_INFO,
                        KivCopyTPRJ_CMD_INFO}),
    row<TPRJ_CMD_ERR_INFO>(
        {"S16F6", kStatus, KIV_DecodeS16F6, KIV_EncodeS16F6, KivFreeTPRJ_CMD_ERR_INFO}),
    header_only_row("S16F19", KIV_DecodeS16F19, KIV_EncodeS16F19),
    row<TPRJ_STATE_LIST>({.name = "S16F20",
                          .body = kStates,
                          .decode = KIV_DecodeS16F20,
                          .encode = KIV_EncodeS16F20,
                          .release = KivFreeTPRJ_STATE_LIST,
                          .copy = KivCopyTPRJ_STATE_LIST,
                          .traits = kEmptyBodyDecodes}),
    header_only_row("S16F21", KIV_DecodeS16F21, KIV_EncodeS16F21),
    word_row("S16F22", hex("A902012C"), KIV_DecodeS16F22, KIV_EncodeS16F22),
};

TEST(JobCommand, IsBuiltByHand) {
  const uint32_t five = 5;
  TPRJ_CMD_INFO command;
  // The name is looked up when the record is made: PAUSE gives index 3, as does the decoded pause
  // in the next test, so case does not count. HALT is unknown and gives -1 below.
  KivInitTPRJ_CMD_INFO(&command, "J1", "PAUSE", 2);
  EXPECT_EQ(command.index, 3);
  EXPECT_EQ(KivPutTPRJ_CMD_INFO(&command, "P", ITEM_U4, 1, &five), 0);
  EXPECT_EQ(encode(KIV_EncodeS16F5, &command), -1) << "has a free slot";
  // Length 3 cuts the text to abc, and the null name is kept as an empty one. This fills the
  // second and last slot, so the next put is refused.
  EXPECT_EQ(KivPutTPRJ_CMD_INFO(&command, nullptr, ITEM_A, 3, "abcde"), 0);
  EXPECT_EQ(KivPutTPRJ_CMD_INFO(&command, "full", ITEM_U4, 1, &five), -1);
  EXPECT_STREQ(command.parameters[1]->cpname, "");
  EXPECT_STREQ(text(command.parameters[1]->data), "abc");
  // Only the first parameter is to be written, which keeps the expected bytes short. The count
  // goes back to 2 before the release so that the record again tells of both parameters it holds.
  command.count = 1;
  EXPECT_EQ(encoded(KIV_EncodeS16F5, &command),
            hex("0104 B10400000000 41024A31 41055041555345 0101 0102 410150 B10400000005"));
  command.count = 2;
  KivFreeTPRJ_CMD_INFO(&command);

  KivInitTPRJ_CMD_INFO(&command, nullptr, "HALT", 0);
  EXPECT_EQ(command.index, -1);
  EXPECT_STREQ(command.prjobid, "");
  KivFreeTPRJ_CMD_INFO(&command);
}

TEST(JobCommand, DecodesIntoItsFields) {
  TPRJ_CMD_INFO command;
  ASSERT_EQ(decode(KIV_DecodeS16F5, kCommand, &command), 0);
  EXPECT_STREQ(command.prjobid, "J1");
  EXPECT_STREQ(command.prcmdname, "pause");
  EXPECT_EQ(command.index, 3);
  ASSERT_EQ(command.count, 4);
  const TPRJ_CMD_PARA& p = *command.parameters[0];
  EXPECT_STREQ(p.cpname, "P");
  EXPECT_EQ(p.format, ITEM_U4);
  EXPECT_EQ(p.count, 1);
  EXPECT_EQ(element<uint32_t>(p.data), 5u);
  // A zero-length name or value comes back from the decoder as a null pointer, while the put in
  // the test above stores a null name as an empty text.
  EXPECT_EQ(command.parameters[1]->cpname, nullptr);
  EXPECT_EQ(command.parameters[1]->count, 0);
  EXPECT_EQ(command.parameters[1]->data, nullptr);
  EXPECT_STREQ(text(command.parameters[2]->data), "ab");
  EXPECT_EQ(command.parameters[3]->format, ITEM_L);
  KivFreeTPRJ_CMD_INFO(&command);

  TPRJ_CMD_ERR_INFO status;
  ASSERT_EQ(decode(KIV_DecodeS16F6, kStatus, &status), 0);
  EXPECT_STREQ(status.prjobid, "J1");
  EXPECT_EQ(status.acka, 1u);
  ASSERT_EQ(status.count, 2);
  EXPECT_EQ(status.errors[1]->errcode, 4u);
  EXPECT_STREQ(status.errors[1]->errtext, "");
  KivFreeTPRJ_CMD_ERR_INFO(&status);
  EXPECT_EQ(status.errors, nullptr);
  EXPECT_EQ(status.count, 2) << "stays";

  TPRJ_STATE_LIST jobs;
  ASSERT_EQ(decode(KIV_DecodeS16F20, kStates, &jobs), 0);
  ASSERT_EQ(jobs.count, 2);
  EXPECT_STREQ(jobs.prjobids[1], "");
  EXPECT_EQ(jobs.states[1], 5u);
  KivFreeTPRJ_STATE_LIST(&jobs);
}

TEST(JobCommand, HoldsItsShapeAndLimits) {
  const auto command_of = [](const Bytes& prjobid, const Bytes& prcmdname, const Bytes& value) {
    return L(U4(0), prjobid, prcmdname, L(L(A("P"), value)));
  };
  const Bytes bytes = item_header(ITEM_B, 1024) + Bytes(1024);
  expect_decodes(KIV_DecodeS16F5, KivFreeTPRJ_CMD_INFO,
                 {command_of(text_of(1024), A("abort"), bytes), command_of(A(), A("Resume"), A()),
                  L(U4(), A(), A("STOP"), L())});
  // Refused are an id or value one byte over 1024, an unknown or empty command name, a list value
  // that is not empty, a parameter of three items and a request of three items.
  expect_refuses(KIV_DecodeS16F5, KivFreeTPRJ_CMD_INFO,
                 {
                     command_of(text_of(1025), A("ABORT"), U1()),
                     command_of(A("J"), A("HALT"), U1()),
                     command_of(A("J"), A(), U1()),
                     command_of(A("J"), A("ABORT"), item_header(ITEM_B, 1025) + Bytes(1025)),
                     command_of(A("J"), A("ABORT"), L(U1(1))),
                     L(U4(0), A("J"), A("ABORT"), L(L(A("P"), U1(1), U1(2)))),
                     L(U4(0), A("J"), A("ABORT")),
                 });

  const auto status_of = [](const Bytes& prjobid, const Bytes& acka, const Bytes& errtext) {
    return L(prjobid, L(acka, L(L(U1(1), errtext))));
  };
  expect_decodes(KIV_DecodeS16F6, KivFreeTPRJ_CMD_ERR_INFO,
                 {status_of(text_of(1024), Boolean(0), text_of(3000))});
  expect_refuses(KIV_DecodeS16F6, KivFreeTPRJ_CMD_ERR_INFO,
                 {status_of(text_of(1025), Boolean(0), A()), status_of(A(), Boolean(), A()),
                  status_of(A(), Boolean(1, 1), A()), status_of(A(), Boolean(1), text_of(4097))});

  expect_decodes(KIV_DecodeS16F20, KivFreeTPRJ_STATE_LIST, {L(), L(L(text_of(8192), U1(1)))});
  expect_refuses(KIV_DecodeS16F20, KivFreeTPRJ_STATE_LIST,
                 {L(L(text_of(8193), U1(1))), L(L(A("J"), U1())), L(L(A("J"), U1(1, 2))),
                  L(L(A("J"), U1(1), U1(2))), A("J")});
}

TEST(JobCommand, AnUnknownCommandLeavesTheRecordCleared) {
  TPRJ_CMD_INFO command;
  EXPECT_EQ(decode(KIV_DecodeS16F5, L(U4(0), A("J1"), A("HALT"), L()), &command), -1);
  EXPECT_EQ(command.prjobid, nullptr);
  EXPECT_EQ(command.prcmdname, nullptr);
}

TEST(JobCommand, AFailedStateEncodeLeavesTheRecord) {
  TPRJ_STATE_LIST jobs;
  KivInitTPRJ_STATE_LIST(&jobs, 1);
  KivPutTPRJ_STATE_LIST(&jobs, "J1", 2);
  // The whole body takes 11 bytes: two list headers of 2, 4 for J1 and 3 for the U1. With 6 there
  // is room for the headers but not for the id, so the encode stops midway.
  const Encoded cut = encode_into(6, KIV_EncodeS16F20, &jobs);
  EXPECT_EQ(cut.result, -1);
  ASSERT_EQ(jobs.count, 1);
  EXPECT_STREQ(jobs.prjobids[0], "J1");
  EXPECT_EQ(encoded(KIV_EncodeS16F20, &jobs), L(L(A("J1"), U1(2))));
  KivFreeTPRJ_STATE_LIST(&jobs);
}

TEST(JobCommand, JobSpaceTravelsInTwoBytes) {
  // The value is cut to 16 bits: 0x1012C is 65836, and without its upper part 0x012C, which is
  // 300, remains.
  EXPECT_EQ(encoded(KIV_EncodeS16F22, 0x1012Cu), U2(300));
  // Starts at 7 so that the zero after the first failure proves that the decoder cleared it.
  uint32_t space = 7;
  for (const Bytes& body : {Bytes(), U2(), U2(1, 2), U4(300)}) {
    EXPECT_EQ(decode(KIV_DecodeS16F22, body, &space), -1) << testing::PrintToString(body);
    EXPECT_EQ(space, 0u);
  }
}

}  // namespace
