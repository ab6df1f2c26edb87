/*
 * Checks the enhanced remote command S2F49 and its reply S2F50. A parameter holds one value, a
 * list of values or a list of named nested parameters, and the tests follow these shapes through
 * building, decoding, reading back, copying and encoding. A command is initialised with a fixed
 * number of slots, the slots are filled in order, and it can be sent once none is free; a list
 * parameter is then filled through the VAL or the EXT functions, but not both. Commands and
 * replies own their memory and are released at the end of each use.
 */
#include "support/table.h"

namespace {

// The last two parameters look alike but differ: an empty list has no values, while an empty text
// is one value of length zero.
const Bytes kParameters =
    L(L(A("LOT"), U4(7)),                                             // one value
      L(A("P"), L(U1(1), U2(), A("ab"))),                             // values
      L(A("N"), L(L(A("Q"), U4(5)), L(A("R"), L(I2(-1), F4(1.5))))),  // nested
      L(A("E"), L()), L(A("S"), A()));
const Bytes kCommand = L(U4(0), A("OBJ"), A("START"), kParameters);
// 255 is the largest code that fits a U1, and its entry has an empty name.
const Bytes kAck = L(B(1), L(L(A("LOT"), U1(3)), L(A(), U1(255))));

// Wraps one value in an otherwise valid command, so that a refusal can be put down to that value.
Bytes command_of(const Bytes& cepval) {
  return L(U4(0), A(), A("GO"), L(L(A("P"), cepval)));
}

// A parameter nested in `levels` others: two lists a level.
Bytes nested_parameters(size_t levels) {
  // Built from the inside out. One level gives L(L(A("Q"), U1(1))), and 128 levels make 256 lists
  // around the innermost value.
  Bytes cepval = U1(1);
  for (size_t i = 0; i < levels; ++i) cepval = L(L(A("Q"), cepval));
  return cepval;
}

// Reads every parameter, value and nested value back through the Get functions.
void read_back(const TERCMD_INFO* command) {
  char name[1025];
  char value[1026];
  uint32_t format = 0;
  int32_t count = 0;
  int32_t value_count = 0;
  for (int32_t i = 0; i < command->count; ++i) {
    ASSERT_EQ(KivGetTERCMD_PARA(command, i, name, &count), 0);
    for (int32_t j = 0; j < count; ++j) {
      // Both getters are tried at each index without checking their results, since one of them has
      // to refuse: VAL does not read nested parameters and EXT does not read plain values.
      KivGetTERCMD_PARA_VAL(command, i, j, &format, &value_count, value);
      KivGetTERCMD_PARA_EXT(command, i, j, name, &format, &value_count, value);
    }
  }
}

// Only S2F49 has a copy function and a read-back here. The second reply row covers a reply without
// entries.
const Rows kRows{
    row<TERCMD_INFO>({.name = "S2F49",
                      .body = kCommand,
                      .decode = KIV_DecodeS2F49,
                      .encode = KIV_EncodeS2F49,
                      .release = KivFreeTERCMD_INFO,
                      .copy = KivCopyTERCMD_INFO,
                      .inspect = read_back}),
    row<TERCMD_ERR_INFO>({"S2F50", kAck, KIV_DecodeS2F50, KIV_EncodeS2F50, KivFreeTERCMD_ERR_INFO}),
    row<TERCMD_ERR_INFO>(
        {"S2F50_empty", L(B(0), L()), KIV_DecodeS2F50, KIV_EncodeS2F50, KivFreeTERCMD_ERR_INFO}),
};

// Shows the order of calls: a put of the parameter reserves its slots, and later calls fill them
// by index.
TEST(EnhancedCommand, IsBuiltByHand) {
  const uint32_t seven = 7;
  const uint32_t five = 5;
  const uint8_t one = 1;
  const uint8_t two = 2;
  TERCMD_INFO command;
  KivInitTERCMD_INFO(&command, nullptr, "START", 3);
  EXPECT_EQ(KivPutTERCMD_INFO_PARA(&command, "LOT", ITEM_U4, 1, &seven), 0);
  // With ITEM_L the count is the number of elements to come, so there is no data to pass yet.
  EXPECT_EQ(KivPutTERCMD_INFO_PARA(&command, "P", ITEM_L, 3, nullptr), 0);
  EXPECT_EQ(KivPutTERCMD_PARA_VAL(&command, 1, 0, ITEM_U1, 1, &one), 0);
  EXPECT_EQ(KivPutTERCMD_PARA_VAL(&command, 1, 1, ITEM_U1, 1, &two), 0);
  EXPECT_EQ(KivPutTERCMD_PARA_VAL(&command, 1, 2, ITEM_A, 2, "abc"), 0) << "cut at its count";
  EXPECT_EQ(KivPutTERCMD_INFO_PARA(&command, "P", ITEM_L, 1, nullptr), 0);
  // The same ITEM_L put starts both kinds of list. The first EXT call turns this one into nested
  // parameters, where a VAL call would have made it a list of values.
  EXPECT_EQ(KivPutTERCMD_PARA_EXT(&command, "Q", 2, ITEM_U4, 1, &five), 0) << "becomes nested";
  EXPECT_EQ(KivPutTERCMD_INFO_PARA(&command, "X", ITEM_U4, 1, &five), -1) << "is full";

  // The null object goes out as an empty text, and "abc" with a count of 2 as 41026162.
  EXPECT_EQ(encoded(KIV_EncodeS2F49, &command), hex("0104 B10400000000 4100 4105535441525401 03"
                                                    "0102 41034C4F54 B10400000007"
                                                    "0102 4101 50 0103 A50101 A50102 41026162"
                                                    "0102 4101 50 0101 0102 410151 B10400000005"));
  KivFreeTERCMD_INFO(&command);
}

TEST(EnhancedCommand, PutsAllOfAParameterAndStopsBehindIt) {
  const uint8_t one = 1;
  TERCMD_INFO command;
  KivInitTERCMD_INFO(&command, nullptr, "GO", 2);
  KivPutTERCMD_INFO_PARA(&command, "LONGNAME", ITEM_U1, 1, &one);
  KivPutTERCMD_INFO_PARA(&command, "X", ITEM_U1, 1, &one);
  // Room for the first parameter without its name, and for the header of the second.
  const Encoded cut = encode_into(24, KIV_EncodeS2F49, &command);
  EXPECT_EQ(cut.result, -1);
  // These are 21 of the 24 bytes. "LONGNAME" needs ten and does not fit behind the first 18, so it
  // is skipped, but the value of the same parameter is still written. The three bytes left could
  // take the next header, yet the encoder stops behind the parameter that failed.
  EXPECT_EQ(cut.bytes, hex("0104 B10400000000 4100 4102474F 0102 0102 A50101"));
  KivFreeTERCMD_INFO(&command);
}

TEST(EnhancedCommand, DecodesIntoItsFields) {
  TERCMD_INFO command;
  ASSERT_EQ(decode(KIV_DecodeS2F49, kCommand, &command), 0);
  EXPECT_STREQ(command.objspec, "OBJ");
  EXPECT_STREQ(command.rcmd, "START");
  ASSERT_EQ(command.count, 5);

  char name[1025];
  // The getters are given no buffer size, so the caller must provide for the largest value it
  // reads, here the four bytes of a U4.
  char value[8];
  uint32_t format = 0;
  int32_t count = 0;
  EXPECT_EQ(KivGetTERCMD_PARA(&command, 0, name, &count), 0);
  EXPECT_STREQ(name, "LOT");
  EXPECT_EQ(count, 1);
  EXPECT_EQ(KivGetTERCMD_PARA_VAL(&command, 0, 0, &format, &count, value), 0);
  EXPECT_EQ(format, uint32_t{ITEM_U4});
  EXPECT_EQ(count, 1);
  EXPECT_EQ(element<uint32_t>(value), 7u);

  const TERCMD_PARA& values = *command.parameters[1];
  EXPECT_EQ(values.count, 3);
  // A null nested pointer marks a parameter that holds values; this is what decides between VAL
  // and EXT.
  EXPECT_EQ(values.nested, nullptr);
  // An empty value keeps its place in the list with a count of 0 and a null pointer, so the text
  // behind it stays at index 2.
  EXPECT_EQ(values.value_counts[1], 0) << "an empty value";
  EXPECT_EQ(values.values[1], nullptr);
  EXPECT_EQ(KivGetTERCMD_PARA_VAL(&command, 1, 2, &format, &count, value), 0);
  EXPECT_STREQ(value, "ab");

  EXPECT_EQ(KivGetTERCMD_PARA_VAL(&command, 2, 0, &format, &count, value), -1) << "nested";
  EXPECT_EQ(KivGetTERCMD_PARA_EXT(&command, 2, 0, name, &format, &count, value), 0);
  EXPECT_STREQ(name, "Q");
  EXPECT_EQ(format, uint32_t{ITEM_U4});
  EXPECT_EQ(element<uint32_t>(value), 5u);
  EXPECT_EQ(KivGetTERCMD_PARA_EXT(&command, 2, 1, name, &format, &count, value), 0);
  // R holds an I2 and an F4. EXT reports just the first, as it takes no index for a value within
  // the nested parameter.
  EXPECT_EQ(format, uint32_t{ITEM_I2}) << "the first of two values";
  EXPECT_EQ(element<int16_t>(value), -1);
  // LOT is not nested, so the call fails, but name no longer holds the "R" of the call before.
  EXPECT_EQ(KivGetTERCMD_PARA_EXT(&command, 0, 0, name, &format, &count, value), -1);
  EXPECT_STREQ(name, "") << "is emptied first";

  EXPECT_EQ(command.parameters[3]->count, 0) << "an empty list";
  EXPECT_EQ(command.parameters[3]->formats, nullptr);
  EXPECT_EQ(command.parameters[4]->value_counts[0], 0) << "an empty text";
  KivFreeTERCMD_INFO(&command);
}

// L(A("Q"), U4(5)) looks like a name with its value, but its first element is a text and not a
// list, so it becomes two plain values. One more list around it would make it a nested parameter.
TEST(EnhancedCommand, TellsValuesFromNestedParametersByTheFirstElement) {
  TERCMD_INFO command;
  ASSERT_EQ(decode(KIV_DecodeS2F49, command_of(L(A("Q"), U4(5))), &command), 0);
  const TERCMD_PARA& parameter = *command.parameters[0];
  EXPECT_EQ(parameter.nested, nullptr);
  ASSERT_EQ(parameter.count, 2);
  EXPECT_EQ(parameter.formats[0], uint32_t{ITEM_A});
  EXPECT_STREQ(text(parameter.values[0]), "Q");
  KivFreeTERCMD_INFO(&command);
}

TEST(EnhancedCommand, HoldsItsLimits) {
  const auto u1_of = [](size_t count) { return item_header(ITEM_U1, count) + Bytes(count); };
  // A value may have 1024 bytes, texts 1024 characters, and nesting 128 levels. An empty id is
  // accepted as well.
  expect_decodes(
      KIV_DecodeS2F49, KivFreeTERCMD_INFO,
      {command_of(u1_of(1024)), command_of(L(U1(1), u1_of(1024))),
       command_of(nested_parameters(128)),
       L(U4(), text_of(1024), text_of(1024), L(L(text_of(1024), U1(1)))), L(U4(0), A(), A(), L())});
  // Mixing is refused in both directions, a list behind a value and a value behind a nested
  // parameter. The id may not be a U2 or hold two numbers, and a parameter must have exactly two
  // elements.
  expect_refuses(KIV_DecodeS2F49, KivFreeTERCMD_INFO,
                 {
                     command_of(u1_of(1025)),
                     command_of(L(U1(1), L(U1(2)))),  // a list among values
                     command_of(L(L(A("Q"), U1(1)), U1(2))),
                     command_of(nested_parameters(129)),
                     L(U2(0), A(), A(), L()),
                     L(U4(0, 1), A(), A(), L()),
                     L(U4(0), text_of(1025), A(), L()),
                     L(U4(0), A(), text_of(1025), L()),
                     L(U4(0), A(), A(), L(L(text_of(1025), U1(1)))),
                     L(U4(0), A(), A(), L(L(A("P"), U1(1), U1(2)))),
                     L(U4(0), A(), A(), L(L(A("P")))),
                 });
}

TEST(EnhancedCommand, RefusesToSendAMalformedRecord) {
  TERCMD_INFO command;
  KivInitTERCMD_INFO(&command, "", "GO", 1);
  EXPECT_EQ(encode(KIV_EncodeS2F49, &command), -1) << "a free slot";
  EXPECT_EQ(KivPutTERCMD_INFO_PARA(&command, "P", ITEM_L, 2, nullptr), 0);
  const uint32_t word = 1;
  // The put accepts a value of format ITEM_L, but nothing can supply its elements, so the error
  // appears when the command is encoded.
  EXPECT_EQ(KivPutTERCMD_PARA_VAL(&command, 0, 0, ITEM_L, 2, &word), 0);
  EXPECT_EQ(encode(KIV_EncodeS2F49, &command), -1) << "a list value without its elements";
  EXPECT_EQ(KivPutTERCMD_PARA_VAL(&command, 0, 0, ITEM_U2, 0, nullptr), 0) << "replaces it";
  // The replaced value goes out as an empty U2, and the second one, which was never put, as an
  // empty list. A free value does not block sending as a free parameter does.
  EXPECT_EQ(encoded(KIV_EncodeS2F49, &command), L(U4(0), A(), A("GO"), L(L(A("P"), L(U2(), L())))));
  // Once a list holds a value it can no longer become nested.
  EXPECT_EQ(KivPutTERCMD_PARA_EXT(&command, "Q", 0, ITEM_U1, 1, &word), -1) << "holds a value";
  KivFreeTERCMD_INFO(&command);
}

TEST(EnhancedCommand, RefusesWhatARecordFunctionCannotReach) {
  const uint32_t word = 1;
  TERCMD_INFO command;
  KivInitTERCMD_INFO(&command, "", "GO", 3);
  KivPutTERCMD_INFO_PARA(&command, "ONE", ITEM_U4, 1, &word);
  KivPutTERCMD_INFO_PARA(&command, "TWO", ITEM_L, 2, nullptr);
  char name[8] = "x";
  uint32_t format = 0;
  int32_t count = 0;
  struct Case {
    int32_t i;
    int32_t j;
  };
  // In order: below the first slot, behind the last, a free slot, behind the one value of ONE,
  // behind the two of TWO, and a negative value index. Put and get must refuse the same pairs.
  for (const Case c : {Case{-1, 0}, Case{3, 0}, Case{2, 0}, Case{0, 1}, Case{1, 2}, Case{1, -1}}) {
    EXPECT_EQ(KivPutTERCMD_PARA_VAL(&command, c.i, c.j, ITEM_U4, 1, &word), -1) << c.i << c.j;
    EXPECT_EQ(KivGetTERCMD_PARA_VAL(&command, c.i, c.j, &format, &count, name), -1) << c.i << c.j;
  }
  EXPECT_EQ(KivGetTERCMD_PARA(&command, 2, name, &count), -1) << "a free slot";
  EXPECT_EQ(KivPutTERCMD_PARA_EXT(&command, "Q", 2, ITEM_U4, 1, &word), -1);
  // The index names the parameter, and the nested one goes to the next free place in it. Q and R
  // fill both places, so S is refused.
  EXPECT_EQ(KivPutTERCMD_PARA_EXT(&command, "Q", 1, ITEM_U4, 1, &word), 0);
  EXPECT_EQ(KivPutTERCMD_PARA_EXT(&command, "R", 1, ITEM_U4, 1, &word), 0);
  EXPECT_EQ(KivPutTERCMD_PARA_EXT(&command, "S", 1, ITEM_U4, 1, &word), -1) << "is full";
  EXPECT_EQ(KivPutTERCMD_PARA_VAL(&command, 1, 0, ITEM_U4, 1, &word), -1) << "is nested";
  EXPECT_EQ(KivGetTERCMD_PARA_EXT(&command, 1, 2, name, &format, &count, name), -1);
  KivFreeTERCMD_INFO(&command);
}

TEST(EnhancedCommand, ChangesNothingWhenMemoryRunsOut) {
  const uint32_t word = 5;
  TERCMD_INFO command;
  KivInitTERCMD_INFO(&command, "", "GO", 2);
  KivPutTERCMD_INFO_PARA(&command, "P", ITEM_L, 1, nullptr);
  KivPutTERCMD_INFO_PARA(&command, "V", ITEM_U4, 1, &word);
  // The lambda ties the state to the result: nested may be set just when the put returned 0, so a
  // failed put leaves the parameter a plain list that still accepts values.
  expect_survives_refusal([&] {
    const int32_t result = KivPutTERCMD_PARA_EXT(&command, "Q", 0, ITEM_U4, 1, &word);
    EXPECT_EQ(command.parameters[0]->nested != nullptr, result == 0);
    return result;
  });
  // The old U4 must survive until the new text is stored. Releasing it first would leave the
  // parameter without a value when memory runs out.
  expect_survives_refusal([&] {
    const int32_t result = KivPutTERCMD_PARA_VAL(&command, 1, 0, ITEM_A, 3, "abc");
    EXPECT_EQ(command.parameters[1]->formats[0], uint32_t{result == 0 ? ITEM_A : ITEM_U4});
    return result;
  });
  // A single Q shows that the attempts that failed used up no place in the list.
  EXPECT_EQ(encoded(KIV_EncodeS2F49, &command),
            L(U4(0), A(), A("GO"), L(L(A("P"), L(L(A("Q"), U4(5)))), L(A("V"), A("abc")))));
  KivFreeTERCMD_INFO(&command);
}

TEST(EnhancedCommand, CopiesAFreeSlotAsFree) {
  const uint32_t word = 9;
  TERCMD_INFO command;
  KivInitTERCMD_INFO(&command, "OBJ", "GO", 2);
  KivPutTERCMD_INFO_PARA(&command, "P", ITEM_L, 3, nullptr);
  KivPutTERCMD_PARA_EXT(&command, "Q", 0, ITEM_U4, 1, &word);
  TERCMD_INFO copy;
  ASSERT_EQ(KivCopyTERCMD_INFO(&copy, &command), 0);
  // Free slots must stay null in the copy at both levels, so that the copy can be filled further
  // like its source.
  EXPECT_EQ(copy.parameters[1], nullptr);
  EXPECT_EQ(copy.parameters[0]->nested[1], nullptr);
  EXPECT_EQ(element<uint32_t>(copy.parameters[0]->nested[0]->values[0]), 9u);
  EXPECT_EQ(KivCopyTERCMD_INFO(&copy, nullptr), -1);
  expect_copy_survives_refusal(KivCopyTERCMD_INFO, command, KivFreeTERCMD_INFO);
  KivFreeTERCMD_INFO(&copy);
  KivFreeTERCMD_INFO(&command);
}

TEST(EnhancedCommandAck, IsBuiltByHand) {
  TERCMD_ERR_INFO ack;
  EXPECT_EQ(KivInitTERCMD_ERR_INFO(&ack, 0, 2), 0);
  EXPECT_EQ(KivPutTERCMD_ERR_PARA(&ack, 0, "LOT", 3), 0);
  // An entry that has a name cannot be put again. The host command reply differs: there a second
  // put replaces the first.
  EXPECT_EQ(KivPutTERCMD_ERR_PARA(&ack, 0, "LOT", 4), -1) << "named already";
  EXPECT_EQ(KivPutTERCMD_ERR_PARA(&ack, 2, "LOT", 4), -1);
  EXPECT_EQ(KivPutTERCMD_ERR_PARA(&ack, -1, "LOT", 4), -1);
  // The second entry was never put and is sent as an empty name with code 0, so free entries do
  // not block a reply.
  EXPECT_EQ(encoded(KIV_EncodeS2F50, &ack),
            hex("0102 210100 0102 0102 41034C4F54 A50103 0102 4100 A50100"));
  KivFreeTERCMD_ERR_INFO(&ack);

  // A negative count is taken as 0 and gives a reply that can be sent.
  EXPECT_EQ(KivInitTERCMD_ERR_INFO(&ack, 5, -3), 0);
  EXPECT_EQ(ack.count, 0);
  EXPECT_EQ(encoded(KIV_EncodeS2F50, &ack), L(B(5), L()));
}

TEST(EnhancedCommandAck, DecodesIntoItsFields) {
  TERCMD_ERR_INFO ack;
  ASSERT_EQ(decode(KIV_DecodeS2F50, kAck, &ack), 0);
  EXPECT_EQ(ack.hcack, 1u);
  ASSERT_EQ(ack.count, 2);
  EXPECT_STREQ(ack.cpname[0], "LOT");
  EXPECT_EQ(ack.cpack[0], 3u);
  EXPECT_STREQ(ack.cpname[1], "") << "an empty name is a text";
  KivFreeTERCMD_ERR_INFO(&ack);

  // Names may have 2048 characters here, twice as many as in the command, and empty codes are
  // accepted.
  expect_decodes(KIV_DecodeS2F50, KivFreeTERCMD_ERR_INFO, {L(B(), L(L(text_of(2048), U1())))});
  // The outer code is a B but the code of an entry must be a U1, so B(3) is refused.
  expect_refuses(KIV_DecodeS2F50, KivFreeTERCMD_ERR_INFO,
                 {L(B(0), L(L(A("LOT"), B(3)))), L(B(0), L(L(text_of(2049), U1(3)))),
                  L(B(0, 1), L()), L(B(0), L(L(A("LOT"), U1(3), U1(3))))});
}

}  // namespace
