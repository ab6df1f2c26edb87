// Item values as text, and back.

#include <cfloat>

#include "support/support.h"

namespace {

struct Shown {
  uint32_t format;
  uint64_t bits;  // The first element's bytes, in host order.
  const char* sprinted;
  const char* decimal;
  const char* hex;
};

TEST(ValueText, ShowsTheFirstElement) {
  const float f4 = 1.5F;
  const double f8 = -2.25;
  uint32_t f4_bits;
  uint64_t f8_bits;
  std::memcpy(&f4_bits, &f4, 4);
  std::memcpy(&f8_bits, &f8, 8);
  const Shown cases[] = {
      {ITEM_U2, 513, "U2 : 513", "513", "0x201"},
      {ITEM_B, 0x0A, "B : 0x0a", "10", "0x0a"},
      {ITEM_BOOLEAN, 1, "Boolean : 1", "1", "0x1"},
      {ITEM_I1, 0xFF, "I1 : -1", "-1", "0xffffffff"},
      {ITEM_I2, 0xFFFE, "I2 : -2", "-2", "0xfffffffe"},
      {ITEM_I4, 0xFFFFFFFF, "I4 : -1", "-1", "0xffffffff"},
      {ITEM_U1, 0xFF, "U1 : 255", "255", "0xff"},
      {ITEM_U4, 4000000000, "U4 : 4000000000", "4000000000", "0xee6b2800"},
      {ITEM_U8, ~0ULL, "U8 : ffffffffffffffff", "18446744073709551615", "0xffffffffffffffff"},
      {ITEM_I8, static_cast<uint64_t>(-2), "I8 : fffffffffffffffe", "-2", "0xfffffffffffffffe"},
      {ITEM_F4, f4_bits, "F4 : 1.500000", "1.500000", "1.500000"},
      {ITEM_F8, f8_bits, "F8 : -2.250000", "-2.250000", "-2.250000"},
      {ITEM_L, 7, "fmt error", "7", "0x7"},
      {LEND, 7, "fmt error", "0", "0"},
      {99, 7, "fmt error", "0", "0"},
  };
  for (const Shown& c : cases) {
    char out[400];
    kiv_sprint_vdval(out, c.format, &c.bits);
    EXPECT_STREQ(out, c.sprinted) << c.format;
    EXPECT_STREQ(kiv_edit_vdval(out, c.format, &c.bits, 0), c.decimal) << c.format;
    EXPECT_STREQ(kiv_edit_vdval(out, c.format, &c.bits, 1), c.hex) << c.format;
  }
}

TEST(ValueText, ShowsTextsAndNothing) {
  char out[400] = "garbage";
  kiv_sprint_vdval(out, ITEM_A, "LOT-42");
  EXPECT_STREQ(out, "LOT-42");
  EXPECT_STREQ(kiv_edit_vdval(out, ITEM_J, "jis", 1), "jis");
  kiv_sprint_vdval(out, ITEM_U4, nullptr);
  EXPECT_STREQ(out, "(null)");
  EXPECT_STREQ(kiv_edit_vdval(out, ITEM_U4, nullptr, 0), "");

  const double largest = -DBL_MAX;
  kiv_sprint_vdval(out, ITEM_F8, &largest);
  EXPECT_EQ(std::strlen(out), 322u) << "fits the stated 330 bytes";
}

TEST(ValueText, ReadsOneElement) {
  uint64_t out = 0;
  const auto read = [&](const char* text, uint32_t format) {
    out = 0x5555555555555555;
    KivStrToVVal(text, format, &out);
    return out;
  };
  EXPECT_EQ(read("300", ITEM_U1), 0x5555555555555500 + 44);
  EXPECT_EQ(read("300", ITEM_I2), 0x5555555555550000 + 300);
  EXPECT_EQ(read("-1", ITEM_U4), 0x55555555FFFFFFFF);
  EXPECT_EQ(read("4000000000", ITEM_U4), 0x55555555EE6B2800);
  EXPECT_EQ(read(" 18446744073709551615", ITEM_U8), ~0ULL);
  EXPECT_EQ(read("-2", ITEM_I8), static_cast<uint64_t>(-2));
  EXPECT_EQ(read("12", 99), 0x5555555555555555u) << "no format";

  float f4;
  KivStrToVVal(" 1.25x", ITEM_F4, &f4);
  EXPECT_EQ(f4, 1.25F);
  double f8;
  KivStrToVVal("-0.5", ITEM_F8, &f8);
  EXPECT_EQ(f8, -0.5);
  char text[8];
  KivStrToVVal("abc", ITEM_A, text);
  EXPECT_STREQ(text, "abc");
}

TEST(ValueText, ReadsNoTextAsAnEmptyOne) {
  for (const uint32_t format : {ITEM_U4, ITEM_F4, ITEM_F8, ITEM_A, ITEM_J}) {
    uint64_t out = 0x5555555555555555;
    KivStrToVVal(nullptr, format, &out);
    const uint64_t touched = format == ITEM_F8                      ? ~0ULL
                             : format == ITEM_A || format == ITEM_J ? 0xFF
                                                                    : 0xFFFFFFFF;
    EXPECT_EQ(out & touched, 0u) << format;
    EXPECT_EQ(out & ~touched, 0x5555555555555555 & ~touched) << format;
  }
}

TEST(ValueText, NamesARangeAndFitsALength) {
  char out[32];
  EXPECT_STREQ(kiv_edit_data_format(out, ITEM_U4, 0, 9), "U4[0..9]");
  EXPECT_STREQ(kiv_edit_data_format(out, ITEM_U4, 3, 3), "U4[3]");
  EXPECT_STREQ(kiv_edit_data_format(out, 99, 1, 2), "(null)[1..2]");

  char text[8] = "AB";
  kiv_adjust_str_length(text, ITEM_A, 4);
  EXPECT_STREQ(text, "AB  ");
  std::strcpy(text, "ABCDEF");
  kiv_adjust_str_length(text, ITEM_J, 4);
  EXPECT_STREQ(text, "ABCD");
  kiv_adjust_str_length(text, ITEM_U4, 1);
  EXPECT_STREQ(text, "ABCD");
}

}  // namespace
