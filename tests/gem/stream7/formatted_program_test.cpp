/*
 * Checks formatted process programs: a program holds steps, and a step holds one code value and a
 * list of parameter values. Init reserves the slots, Put copies a part into the next free one, and
 * the encoder refuses a program while a step is missing. Decoding builds the same records from a
 * body, and S7F23 and S7F26 share both record and layout. The tests separate what Init takes,
 * which is one element, from what a decode or a Copy keeps, which is all of them.
 */
#include "support/table.h"

namespace {

// The second step carries the variety: a code of three elements and parameters that are a double,
// two signed numbers, an empty text, an empty list and a J text. The third has no parameters.
const Bytes kProgram =
    L(A("p"), A(), A("1.0"),
      L(L(U1(5), L(A("x"))), L(U2(1, 2, 3), L(F8(1.5), I4(-1, 2), A(), L(), J("jj"))),
        L(A("MOVE"), L())));

// A program has no Copy function; an application copies one step at a time.
int32_t copy_program(TS7F23_INFO* dst, const TS7F23_INFO* src) {
  KivInitTS7F23_INFO(dst, src->ppid, src->mdln, src->softrev, src->count);
  for (int32_t i = 0; i < src->count; ++i) {
    // Steps go in by order of their slots; a refused one releases the partial program before -1 is
    // returned.
    if (KivPutTS7F23_INFO(dst, src->steps[i]) == 0) continue;
    KivFreeTS7F23_INFO(dst);
    return -1;
  }
  return 0;
}

const Rows kRows{
    row<TS7F23_INFO>(
        {"S7F23", kProgram, KIV_DecodeS7F23, KIV_EncodeS7F23, KivFreeTS7F23_INFO, copy_program}),
    word_row("S7F24", B(1), KIV_DecodeS7F24, KIV_EncodeS7F24),
    text_row("S7F25", A("etch-01"), 257, KIV_DecodeS7F25, KIV_EncodeS7F25, kEmptyBodyDecodes),
    row<TS7F23_INFO>(
        {"S7F26", kProgram, KIV_DecodeS7F26, KIV_EncodeS7F26, KivFreeTS7F23_INFO, copy_program}),
};

// Read it as a list of 4: "p", an empty text, "1", and one step made of the U1 code 5 and a
// parameter list holding "x".
const Bytes kSmall = hex("0104 410170 4100 410131 0101 0102 A50105 0101 410178");

TEST(FormattedProgram, IsBuiltByHand) {
  const uint8_t code[] = {5, 6};
  TFPP_CCODE step;
  // The last argument is the number of parameter slots, not of elements, so the 6 in code is not
  // taken.
  KivInitTFPP_CCODE(&step, ITEM_U1, code, 1);
  EXPECT_EQ(step.count, 1) << "takes one element";
  EXPECT_EQ(KivPutTFPP_CCODE(&step, ITEM_A, "x"), 0);
  EXPECT_EQ(KivPutTFPP_CCODE(&step, ITEM_A, "y"), -1);

  TS7F23_INFO program;
  KivInitTS7F23_INFO(&program, "p", nullptr, "1", 2);
  // A null text stays null in the record, but goes out as the empty text 4100 seen in kSmall.
  EXPECT_EQ(program.mdln, nullptr);
  EXPECT_EQ(KivPutTS7F23_INFO(&program, &step), 0);
  EXPECT_EQ(encode(KIV_EncodeS7F23, &program), -1) << "has a free slot";
  KivFreeTS7F23_INFO(&program);

  KivInitTS7F23_INFO(&program, "p", nullptr, "1", 1);
  EXPECT_EQ(KivPutTS7F23_INFO(&program, &step), 0);
  EXPECT_EQ(KivPutTS7F23_INFO(&program, &step), -1);
  EXPECT_EQ(KivPutTS7F23_INFO(&program, nullptr), -1);
  EXPECT_EQ(encoded(KIV_EncodeS7F23, &program), kSmall);
  KivFreeTS7F23_INFO(&program);

  KivInitTS7F23_INFO(&program, "p", nullptr, nullptr, 0);
  EXPECT_EQ(KivPutTS7F23_INFO(&program, &step), -1);
  KivFreeTS7F23_INFO(&program);
  // Each Put copied the step, so it still owns its parts after the programs were freed. This plain
  // struct copy hands them to the new block, and step must not be freed again.
  FreeTFPP_CCODE(new (KivAllocMem(sizeof step)) TFPP_CCODE(step));  // Takes over its contents.
}

TEST(FormattedProgram, DecodesIntoItsFields) {
  TS7F23_INFO program;
  ASSERT_EQ(decode(KIV_DecodeS7F23, kSmall, &program), 0);
  EXPECT_STREQ(program.mdln, "") << "an empty text, not NULL";
  ASSERT_EQ(program.count, 1);
  const TFPP_CCODE& step = *program.steps[0];
  EXPECT_EQ(step.format, ITEM_U1);
  EXPECT_EQ(step.count, 1);
  EXPECT_EQ(step.decoded_count, 1);
  EXPECT_EQ(element<uint8_t>(step.data), 5);
  ASSERT_EQ(step.parameter_count, 1);
  EXPECT_EQ(step.parameters[0]->format, ITEM_A);
  EXPECT_EQ(step.parameters[0]->count, 1);
  EXPECT_STREQ(text(step.parameters[0]->data), "x");
  EXPECT_EQ(encoded(KIV_EncodeS7F26, &program), kSmall);
  KivFreeTS7F23_INFO(&program);

  ASSERT_EQ(decode(KIV_DecodeS7F23, kProgram, &program), 0);
  const TFPP_CCODE& second = *program.steps[1];
  EXPECT_EQ(second.count, 3);
  EXPECT_EQ(element<uint16_t>(second.data, 2), 3);
  EXPECT_EQ(element<double>(second.parameters[0]->data), 1.5);
  EXPECT_EQ(element<int32_t>(second.parameters[1]->data, 0), -1);
  EXPECT_EQ(second.parameters[3]->format, ITEM_L);
  EXPECT_EQ(second.parameters[3]->count, 0);
  KivFreeTS7F23_INFO(&program);
}

TEST(FormattedProgram, HoldsItsShapeAndLimits) {
  // Builds a program of one step with one parameter, so that a single argument can be pushed over
  // its limit while the others stay valid.
  const auto of = [](const Bytes& softrev, const Bytes& ccode, const Bytes& pparm) {
    return L(A("p"), A(), softrev, L(L(ccode, L(pparm))));
  };
  const auto words = [](size_t count) {
    return item_header(ITEM_U4, 4 * count) + Bytes(4 * count);
  };
  // The limit of 4096 counts elements, not bytes: 4096 U4 elements take 16384 bytes and still
  // pass.
  expect_decodes(
      KIV_DecodeS7F23, KivFreeTS7F23_INFO,
      {of(text_of(4096), words(4096), words(4096)), of(A(), L(), U1()), L(A(), A(), A(), L())});
  expect_refuses(KIV_DecodeS7F23, KivFreeTS7F23_INFO,
                 {
                     of(text_of(4097), U1(1), U1(1)),
                     of(A(), words(4097), U1(1)),
                     of(A(), U1(1), words(4097)),
                     of(A(), L(U1(1)), U1(1)),  // A list with elements is no value.
                     of(A(), U1(1), L(U1(1))),
                     L(A("p"), A(), A(), L(L(U1(1), U1(1)))),
                     L(A("p"), A(), A(), L(L(U1(1)))),
                     L(A("p"), A(), A(), A()),
                     L(A("p"), A(), A()),
                 });
}

TEST(FormattedProgram, CopiesEveryElementOfAStep) {
  TS7F23_INFO program;
  ASSERT_EQ(decode(KIV_DecodeS7F23, kProgram, &program), 0);
  TFPP_CCODE copy;
  ASSERT_EQ(KivCopyTFPP_CCODE(&copy, program.steps[1]), 0);
  EXPECT_EQ(copy.count, 3);
  // A copied step starts with decoded_count 0 instead of the source's, whereas copying a lone
  // parameter leaves the destination's count as it was.
  EXPECT_EQ(copy.decoded_count, 0);
  EXPECT_EQ(element<uint16_t>(copy.data, 2), 3);
  EXPECT_EQ(copy.parameters[1]->count, 2);
  EXPECT_EQ(element<int32_t>(copy.parameters[1]->data, 1), 2);
  EXPECT_EQ(copy.parameters[2]->count, 0);
  EXPECT_STREQ(text(copy.parameters[4]->data), "jj");

  // The data starts as null because Copy overwrites the record; a block held there before the call
  // would need its own Free.
  TFPP_PARA parameter{ITEM_U1, 0, 7, nullptr};
  ASSERT_EQ(KivCopyTFPP_PARA(&parameter, program.steps[1]->parameters[0]), 0);
  EXPECT_EQ(parameter.format, ITEM_F8);
  EXPECT_EQ(parameter.decoded_count, 7) << "is the destination's own";
  EXPECT_EQ(element<double>(parameter.data), 1.5);
  KivFreeTFPP_PARA(&parameter);
  EXPECT_EQ(KivCopyTFPP_PARA(&parameter, nullptr), -1);
  KivFreeTFPP_CCODE(&copy);
  KivFreeTS7F23_INFO(&program);

  TFPP_CCODE step;
  KivInitTFPP_CCODE(&step, ITEM_A, "MOVE", 2);
  // Only one of the two slots is filled, so that the copy below meets a free one.
  EXPECT_EQ(KivPutTFPP_CCODE(&step, ITEM_U4, nullptr), 0);
  EXPECT_EQ(element<uint32_t>(step.parameters[0]->data), 0u) << "NULL stands for zeros";
  ASSERT_EQ(KivCopyTFPP_CCODE(&copy, &step), 0);
  EXPECT_STREQ(text(copy.data), "MOVE");
  ASSERT_NE(copy.parameters[1], nullptr) << "a free slot becomes a blank parameter";
  KivFreeTFPP_CCODE(&copy);
  // With the second slot filled too, the copy tried under refused allocations has two real
  // parameters.
  KivPutTFPP_CCODE(&step, ITEM_F4, nullptr);
  expect_copy_survives_refusal(KivCopyTFPP_CCODE, step, KivFreeTFPP_CCODE);
  KivFreeTFPP_CCODE(&step);
}

TEST(FormattedProgram, RefusesToSendWhatItDoesNotHold) {
  TS7F23_INFO program;
  TFPP_CCODE step;
  KivInitTS7F23_INFO(&program, "p", nullptr, nullptr, 1);
  KivInitTFPP_CCODE(&step, ITEM_U4, nullptr, 1);
  // A list parameter is stored with count 1 but has no place for that element, so Put accepts it
  // and only the encoder refuses.
  ASSERT_EQ(KivPutTFPP_CCODE(&step, ITEM_L, nullptr), 0);
  EXPECT_EQ(step.parameters[0]->count, 1);
  KivPutTS7F23_INFO(&program, &step);
  EXPECT_EQ(encode(KIV_EncodeS7F23, &program), -1) << "a list value without its elements";
  // Freeing the parameter in place turns it into a blank one and leaves its slot occupied, so the
  // program can be sent again. The step's own parameter is a separate copy and is released with
  // the step.
  KivFreeTFPP_PARA(program.steps[0]->parameters[0]);
  EXPECT_EQ(encode(KIV_EncodeS7F23, &program), 0) << "a blank parameter is an empty list";
  KivFreeTS7F23_INFO(&program);
  KivFreeTFPP_CCODE(&step);
}

}  // namespace
