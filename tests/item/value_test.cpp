#include "support/support.h"

namespace {

TEST(Values, GetBuffersOfTheirSize) {
  const struct {
    uint32_t format;
    int32_t count, calculated, allocated;
  } cases[] = {{ITEM_U4, 0, 0, 0}, {ITEM_U2, 3, 6, 6},   {ITEM_A, 0, 1, 2},
               {ITEM_J, 5, 6, 7},  {ITEM_L, 3, 4, 4},    {LEND, 9, 4, 4},
               {255, 3, 0, 0},     {ITEM_U4, -1, -1, 0}, {ITEM_U8, 0x20000001, -1, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    EXPECT_EQ(KivCalcBuffSize(c.format, c.count), c.calculated);
    void* buffer = KivAllocBuff(c.format, c.count, 77);
    const std::string line =
        c.allocated ? " " + std::to_string(c.allocated) + "  mark=77" : "leaks = 0";
    EXPECT_NE(take_leak_report().find(line), std::string::npos);
    API_free(buffer);  // The report has made the tracker forget it.
  }
}

TEST(Values, AreCopiedUpToTheirCountAndMaximum) {
  const struct {
    const char* src;
    uint32_t format;
    int32_t count, max;
    const char* written;
  } cases[] = {
      {"ABCDEF", ITEM_A, 10, 4, "41424344 00"},
      {"ABC", ITEM_J, 1, 5, "414243 00"},
      {"AB", ITEM_A, 4, 9, "4142 000000"},
      {nullptr, ITEM_A, 1, 9, "0000"},
      {"ABCDEF", ITEM_U2, 3, 2, "41424344"},
      {nullptr, ITEM_U2, 3, 3, "000000000000"},
      {"ABCDEF", ITEM_L, 0, 0, "41424344"},
      {"ABCDEF", ITEM_U4, -1, 1, ""},
      {"ABCDEF", LEND, 1, 1, ""},
  };
  for (const auto& c : cases) {
    Bytes dest(8, 0xFF);
    EXPECT_EQ(kiv_set_vdval(dest.data(), c.src, c.format, c.count, c.max), int32_t(c.format));
    EXPECT_EQ(dest, hex(c.written) + Bytes(8 - hex(c.written).size(), 0xFF)) << &c - cases;
  }
  // Refused, with nothing copied.
  const Bytes src(8, 0x11);
  Bytes dest(8, 0xFF);
  EXPECT_EQ(kiv_set_vdval(nullptr, src.data(), ITEM_B, 1, 1), -1);
  EXPECT_EQ(kiv_set_vdval(dest.data(), src.data(), 255, 1, 1), -1);
  EXPECT_EQ(kiv_set_vdval(dest.data(), src.data(), ITEM_U8, 0x20000001, 0x20000001), -1)
      << "more bytes than any buffer holds, which a 32-bit size would wrap to 8";
  EXPECT_EQ(dest, Bytes(8, 0xFF));
}

TEST(Values, GoToATextOrToANumber) {
  char chars[4] = "";
  uint32_t number = 0;
  EXPECT_EQ(KivPtrDataCpy(ITEM_J, chars, &number, "abc", 1), ITEM_J);
  EXPECT_EQ(KivPtrDataCpy(ITEM_U8, chars, &number, "\1\2\3\4\5\6\7", 3), ITEM_U8);
  EXPECT_STREQ(chars, "abc");
  EXPECT_EQ(number, 0x030201u);

  EXPECT_EQ(KivPtrDataCpy(ITEM_L, chars, &number, "\4\5\6\7", 4), ITEM_L);
  EXPECT_EQ(number, 0x030204u) << "a list's unit is one byte";
  EXPECT_EQ(KivPtrDataCpy(ITEM_U2, chars, &number, nullptr, 4), ITEM_U2);
  EXPECT_EQ(number, 0x030000u) << "no value is zeros";
  EXPECT_EQ(KivPtrDataCpy(ITEM_A, chars, &number, nullptr, 4), ITEM_A);
  EXPECT_STREQ(chars, "");
}

TEST(Values, TextsArePutTerminatedAndKept) {
  OwnedMessage out = writing();
  EXPECT_EQ(KivPutITEM_A(out, "ab"), 2);
  EXPECT_EQ(KivPutITEM_A(out, nullptr), 0);
  EXPECT_EQ(out.written(), hex("41 02 6162 41 00"));

  char scratch[] = "abcd";
  char* kept = scratch;
  KivCopyICODE_A(&kept, scratch, 0);
  EXPECT_EQ(kept, nullptr);
  KivCopyICODE_A(&kept, scratch, 3);
  EXPECT_STREQ(kept, "abc");
  EXPECT_STREQ(scratch, "abc");
  k_free(kept);

  EXPECT_EQ(KivPutNullChar(scratch, 2, 2), -1);
  EXPECT_EQ(KivPutNullChar(scratch, -1, 2), -1);
  EXPECT_EQ(KivPutNullChar(scratch, 1, 2), 0);
  EXPECT_STREQ(scratch, "a");
}

}  // namespace
