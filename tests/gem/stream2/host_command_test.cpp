/*
 * Checks the host command S2F41, its reply S2F42 and the record that notes errors against a
 * command's parameters. The command is a tree: a parameter in list format keeps an array of
 * pointers to further parameters in its data field, and other formats keep the value bytes there.
 * The tests build, decode, copy and encode such trees and check which fields may be null. A tree
 * is released from its root with KivFreeTRCMD_INFO, and a copy needs a release of its own.
 */
#include "support/table.h"

namespace {

// The second parameter nests lists three deep and ends in an empty list; the third has neither a
// name nor a value.
const Bytes kCommand =
    L(A("START"), L(L(A("LOT"), U4(7)), L(A("P"), L(U1(1), A("x"), L(L(I2(-1)), L()))), L(A(), A()),
                    L(A("F"), F8(1.5))));
const Bytes kReply = L(B(0), L(L(A("LOT"), B(3)), L(A(), B(1))));

const Rows kRows{
    row<TRCMD_INFO>({"S2F41", kCommand, KIV_DecodeS2F41, KIV_EncodeS2F41, KivFreeTRCMD_INFO,
                     KivCopyTRCMD_INFO}),
    row<TRCMD_HERR_INFO>(
        {"S2F42", kReply, KIV_DecodeS2F42, KIV_EncodeS2F42, KivFreeTRCMD_HERR_INFO}),
};

TEST(HostCommand, IsBuiltByHand) {
  const uint32_t seven = 7;
  TRCMD_INFO command;
  KivInitTRCMD_INFO(&command, "START", 1);
  // The only slot is used here, so the next put fails. PARA puts work on list parameters alone and
  // refuse this U4.
  EXPECT_EQ(KivPutTRCMD_INFO(&command, "LOT", ITEM_U4, 1, &seven), 0);
  EXPECT_EQ(KivPutTRCMD_INFO(&command, "FULL", ITEM_U4, 1, &seven), -1);
  EXPECT_EQ(KivPutTRCMD_PARA(&command, 0, ITEM_U1, 1, nullptr), -1) << "no list";
  EXPECT_EQ(encoded(KIV_EncodeS2F41, &command),
            hex("0102 4105 5354415254 0101 0102 4103 4C4F54 B104 00000007"));
  KivFreeTRCMD_INFO(&command);

  const uint8_t one = 1;
  KivInitTRCMD_INFO(&command, "RUN", 2);
  // For ITEM_L the data pointer is ignored and two free elements are made. PARA calls then fill
  // them in order, without an element index.
  EXPECT_EQ(KivPutTRCMD_INFO(&command, "P", ITEM_L, 2, "not read"), 0);
  EXPECT_EQ(KivPutTRCMD_PARA(&command, 0, ITEM_U1, 1, &one), 0);
  EXPECT_EQ(KivPutTRCMD_PARA(&command, 0, ITEM_A, 1, "xyz"), 0) << "cut to one character";
  EXPECT_EQ(KivPutTRCMD_PARA(&command, 0, ITEM_U1, 1, &one), -1) << "is full";
  EXPECT_EQ(KivPutTRCMD_PARA(&command, 1, ITEM_U1, 1, &one), -1) << "a free slot";
  EXPECT_EQ(KivPutTRCMD_PARA(&command, 2, ITEM_U1, 1, &one), -1) << "no such slot";
  EXPECT_EQ(encode(KIV_EncodeS2F41, &command), -1) << "has a free slot";
  // Three bytes are sent for "ab", 61 62 00, since the count decides the length and not the text.
  EXPECT_EQ(KivPutTRCMD_INFO(&command, nullptr, ITEM_A, 3, "ab"), 0) << "padded with zeros";
  EXPECT_EQ(encoded(KIV_EncodeS2F41, &command),
            hex("0102 4103 52554E 0102 0102 4101 50 0102 A501 01 4101 78"
                "0102 4100 4103 616200"));
  KivFreeTRCMD_INFO(&command);
}

TEST(HostCommand, MakesAListElementOfFreeSlots) {
  TRCMD_INFO command;
  KivInitTRCMD_INFO(&command, "RUN", 1);
  KivPutTRCMD_INFO(&command, "P", ITEM_L, 2, nullptr);
  // A list element may be made with a count but not filled by these calls. With 0 it is complete;
  // with 1 it holds one null pointer, and that free place blocks sending.
  EXPECT_EQ(KivPutTRCMD_PARA(&command, 0, ITEM_L, 0, nullptr), 0);
  EXPECT_EQ(KivPutTRCMD_PARA(&command, 0, ITEM_L, 1, nullptr), 0);
  auto** elements = static_cast<TRCMD_PARA**>(command.parameters[0]->data);
  ASSERT_NE(elements[1]->data, nullptr);
  EXPECT_EQ(static_cast<TRCMD_PARA**>(elements[1]->data)[0], nullptr);
  EXPECT_EQ(encode(KIV_EncodeS2F41, &command), -1) << "an element has a free slot";

  TRCMD_INFO copy;
  ASSERT_EQ(KivCopyTRCMD_INFO(&copy, &command), 0);
  // The source is released before the copy is read, which would fail if the copy shared its
  // elements.
  KivFreeTRCMD_INFO(&command);
  elements = static_cast<TRCMD_PARA**>(copy.parameters[0]->data);
  EXPECT_EQ(elements[1]->count, 1);
  KivFreeTRCMD_INFO(&copy);
}

TEST(HostCommand, DecodesIntoItsFields) {
  TRCMD_INFO command;
  ASSERT_EQ(decode(KIV_DecodeS2F41, kCommand, &command), 0);
  EXPECT_STREQ(command.rcmd, "START");
  ASSERT_EQ(command.count, 4);
  const TRCMD_PARA* lot = command.parameters[0];
  EXPECT_STREQ(lot->cpname, "LOT");
  EXPECT_EQ(lot->format, ITEM_U4);
  EXPECT_EQ(element<uint32_t>(lot->data), 7u);

  const TRCMD_PARA* list = command.parameters[1];
  EXPECT_EQ(list->format, ITEM_L);
  ASSERT_EQ(list->count, 3);
  auto** elements = static_cast<TRCMD_PARA**>(list->data);
  // Elements within a list have no name on the wire, so their cpname is null.
  EXPECT_EQ(elements[0]->cpname, nullptr);
  EXPECT_STREQ(text(elements[1]->data), "x");
  auto** inner = static_cast<TRCMD_PARA**>(elements[2]->data);
  EXPECT_EQ(inner[1]->count, 0);
  // An empty list has null data, while the empty text further down has a buffer that holds only
  // its terminator. Check the format before relying on data.
  EXPECT_EQ(inner[1]->data, nullptr);
  EXPECT_EQ(element<int16_t>(static_cast<TRCMD_PARA**>(inner[0]->data)[0]->data), -1);

  const TRCMD_PARA* unnamed = command.parameters[2];
  EXPECT_EQ(unnamed->cpname, nullptr);
  EXPECT_EQ(unnamed->count, 0);
  EXPECT_STREQ(text(unnamed->data), "") << "an empty value has a buffer";
  EXPECT_EQ(element<double>(command.parameters[3]->data), 1.5);
  KivFreeTRCMD_INFO(&command);

  // An empty command name and an empty list decode to null pointers, and the encoder turns both
  // back into the same body.
  ASSERT_EQ(decode(KIV_DecodeS2F41, L(A(), L()), &command), 0);
  EXPECT_EQ(command.rcmd, nullptr);
  EXPECT_EQ(command.parameters, nullptr);
  EXPECT_EQ(encoded(KIV_EncodeS2F41, &command), L(A(), L()));
}

TEST(HostCommand, HoldsItsShapeAndLimits) {
  // A valid parameter comes first, so a refusal of the second one happens when part of the command
  // has already been read.
  const auto with = [](const Bytes& rcmd, const Bytes& cpname, const Bytes& value) {
    return L(rcmd, L(L(A("a"), U1(1)), L(cpname, value)));
  };
  const Bytes longest = text_of(1024);
  const Bytes too_long = text_of(1025);
  // The limit of 1024 counts bytes and not elements: the U4 value is 256 numbers long.
  expect_decodes(
      KIV_DecodeS2F41, KivFreeTRCMD_INFO,
      {with(longest, longest, longest), with(A(), A(), item_header(ITEM_U4, 1024) + Bytes(1024)),
       with(A(), A(), nested(256, U1(1))), with(A(), A(), L())});
  // An L() inside 256 lists is one list deeper than the U1 accepted above and is refused. The body
  // with list_of(2) announces two elements but brings one.
  expect_refuses(KIV_DecodeS2F41, KivFreeTRCMD_INFO,
                 {
                     with(too_long, A(), U1()),
                     with(A(), too_long, U1()),
                     with(A(), A(), too_long),
                     with(A(), A(), nested(256, L())),
                     with(A(), A(), list_of(2) + U1(1)),
                     L(A(), L(L(A(), U1(1), U1(2)))),
                     L(A(), L(L(A()))),
                     L(A(), A()),
                     L(A()),
                 });
}

TEST(HostCommand, IsCopiedFaithfully) {
  TRCMD_INFO command;
  TRCMD_INFO copy{};
  copy.count = 5;
  // Copying from or to null returns 0 and does nothing, unlike KivCopyTERCMD_INFO, which returns
  // -1 for a null source.
  EXPECT_EQ(KivCopyTRCMD_INFO(&copy, nullptr), 0);
  EXPECT_EQ(copy.count, 5) << "left as it was";
  EXPECT_EQ(KivCopyTRCMD_INFO(nullptr, &copy), 0);

  ASSERT_EQ(decode(KIV_DecodeS2F41, kCommand, &command), 0);
  expect_copy_survives_refusal(KivCopyTRCMD_INFO, command, KivFreeTRCMD_INFO);
  KivInitTRCMD_INFO(&copy, "x", 2);
  KivFreeTRCMD_INFO(&copy);
  KivFreeTRCMD_INFO(&command);

  // L,2 {A "", L,1 {L,2 {A "", L,1 {U1 1}}}}: the texts decode as NULL.
  ASSERT_EQ(decode(KIV_DecodeS2F41, hex("0102 4100 0101 0102 4100 0101 A501 01"), &command), 0);
  ASSERT_EQ(KivCopyTRCMD_INFO(&copy, &command), 0);
  // The copy is not identical: the null command name and the null name of a top-level parameter
  // become empty strings, while the name of a list element stays null. The encoded form is the
  // same either way.
  EXPECT_STREQ(copy.rcmd, "");
  EXPECT_STREQ(copy.parameters[0]->cpname, "");
  EXPECT_EQ(static_cast<TRCMD_PARA**>(copy.parameters[0]->data)[0]->cpname, nullptr);
  KivFreeTRCMD_INFO(&copy);
  KivFreeTRCMD_INFO(&command);
}

// LEND, like L, is held in one word whatever the count; the copy must not read three.
TEST(HostCommand, CopiesTheOneWordOfALendValue) {
  const uint32_t word = 0x01020304;
  TRCMD_INFO command;
  TRCMD_INFO copy;
  KivInitTRCMD_INFO(&command, "RUN", 1);
  ASSERT_EQ(KivPutTRCMD_INFO(&command, "P", LEND, 3, &word), 0);
  ASSERT_EQ(KivCopyTRCMD_INFO(&copy, &command), 0);
  EXPECT_EQ(copy.parameters[0]->count, 3);
  // The word and a zero byte, the only block of five bytes.
  const std::string report = take_leak_report();
  // Four bytes of the word and one zero byte give the size 5. Three words would have given a
  // larger block.
  EXPECT_NE(report.find("size=   5  mark="), std::string::npos) << report;
  KivSetMemLeakCkFlag(0);  // The report has made the tracker forget the blocks.
  KivFreeTRCMD_INFO(&copy);
  KivFreeTRCMD_INFO(&command);
  // Switched on again so that later allocations are tracked.
  KivSetMemLeakCkFlag(1);
}

TEST(HostCommandReply, IsBuiltByHand) {
  TRCMD_HERR_INFO reply;
  EXPECT_EQ(KivInitTRCMD_HERR_INFO(&reply, 0, 1), 0);
  EXPECT_EQ(reply.cpname[0], nullptr);
  // The second put takes the place of the first, so only "LOT" with code 3 is sent.
  EXPECT_EQ(KivPutTRCMD_HERR_PARA(&reply, 0, "OLD", 9), 0);
  EXPECT_EQ(KivPutTRCMD_HERR_PARA(&reply, 0, "LOT", 3), 0) << "replaces the entry";
  EXPECT_EQ(KivPutTRCMD_HERR_PARA(&reply, 1, "LOT", 3), -1);
  EXPECT_EQ(KivPutTRCMD_HERR_PARA(&reply, -1, "LOT", 3), -1);
  EXPECT_EQ(encoded(KIV_EncodeS2F42, &reply), hex("0102 2101 00 0101 0102 4103 4C4F54 2101 03"));
  KivFreeTRCMD_HERR_INFO(&reply);

  // The negative count is kept as it is and reported by the encoder, not by the init call.
  EXPECT_EQ(KivInitTRCMD_HERR_INFO(&reply, 1, -1), 0);
  EXPECT_EQ(reply.count, -1);
  EXPECT_EQ(encode(KIV_EncodeS2F42, &reply), -1);
  KivFreeTRCMD_HERR_INFO(&reply);
}

TEST(HostCommandReply, DecodesIntoItsFields) {
  TRCMD_HERR_INFO reply;
  ASSERT_EQ(decode(KIV_DecodeS2F42, kReply, &reply), 0);
  EXPECT_EQ(reply.hcack, 0u);
  ASSERT_EQ(reply.count, 2);
  EXPECT_STREQ(reply.cpname[0], "LOT");
  EXPECT_EQ(reply.cpname[1], nullptr);
  // 3 * 10 + 1 = 31 checks both codes and their order in one comparison.
  EXPECT_EQ(reply.cpack[0] * 10 + reply.cpack[1], 31u);
  KivFreeTRCMD_HERR_INFO(&reply);

  // Empty codes are accepted, for the reply and for an entry.
  expect_decodes(KIV_DecodeS2F42, KivFreeTRCMD_HERR_INFO,
                 {L(B(), L()), L(B(1), L(L(A("a"), B())))});
  expect_refuses(
      KIV_DecodeS2F42, KivFreeTRCMD_HERR_INFO,
      {L(B(1, 2), L()), L(B(0), L(L(A("a")))), L(B(0), L(L(text_of(1025), B(1)))), L(B(0))});
}

TEST(ParameterErrors, AreNotedAgainstTheCommand) {
  TRCMD_INFO command;
  KivInitTRCMD_INFO(&command, "RUN", 2);
  TRCMD_ERR_INFO errors;
  // A command with two parameters cannot have three errors, so the init call refuses and leaves
  // index null.
  EXPECT_EQ(KivInitTRCMD_ERR_INFO(&command, &errors, 1, 3), -1);
  EXPECT_EQ(errors.index, nullptr);
  EXPECT_EQ(KivInitTRCMD_ERR_INFO(nullptr, &errors, 1, 1), -1);
  ASSERT_EQ(KivInitTRCMD_ERR_INFO(&command, &errors, 1, 2), 0);
  // -1 marks a free entry, because 0 is a valid parameter index.
  EXPECT_EQ(errors.index[1], -1);

  // The index must lie within the command's two parameters; these failed puts use up no entry.
  for (int32_t index : {-1, 2}) EXPECT_EQ(KivPutTRCMD_ERR_PARA(&command, &errors, index, 5), -1);
  EXPECT_EQ(KivPutTRCMD_ERR_PARA(&command, &errors, 1, 5), 0);
  EXPECT_EQ(KivPutTRCMD_ERR_PARA(&command, &errors, 0, 6), 0);
  EXPECT_EQ(KivPutTRCMD_ERR_PARA(&command, &errors, 0, 7), -1) << "is full";
  // Entries are kept in the order of the calls, not of the parameters: parameter 1 was noted first
  // and is at position 0.
  EXPECT_EQ(errors.index[0], 1);
  EXPECT_EQ(errors.cpack[1], 6u);
  KivFreeTRCMD_ERR_INFO(&errors);
  // Releasing the record also resets its code, which was 1.
  EXPECT_EQ(errors.hcack, 0u);
  KivFreeTRCMD_INFO(&command);
}

}  // namespace
