#include "support/support.h"

namespace {

TEST(Frame, WritesOnlyTwoHeaderBytes) {
  KIV_SetBufferMode(0);
  Bytes buffer(14, 0xFF);
  uint32_t length = 0;
  EXPECT_EQ(KIV_EncodeS6F12(buffer.data(), 14, 0x102, &length), 0);
  EXPECT_EQ(buffer, hex("FFFF 06 0C FFFFFFFFFFFF 210102 FF"));
  EXPECT_EQ(length, 13u);
}

TEST(Frame, RefusesBuffersThatCannotHoldTheMessage) {
  const struct {
    uint32_t mode;
    bool has_buffer;
    int32_t size;
    uint32_t length;
  } cases[] = {{0, true, 9, 0},  {0, true, -1, 0}, {0, false, 20, 0}, {0, true, 10, 10},
               {1, true, -1, 0}, {1, true, 0, 0},  {1, false, 20, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    KIV_SetBufferMode(c.mode);
    Bytes buffer(20, 0xFF);
    uint8_t* buf = c.has_buffer ? buffer.data() : nullptr;
    uint32_t word = 99;
    EXPECT_EQ(KIV_EncodeS6F12(buf, c.size, 0, &word), -1);
    EXPECT_EQ(word, c.length);
    EXPECT_EQ(buffer == Bytes(20, 0xFF), c.length == 0);

    word = 99;
    EXPECT_EQ(KIV_DecodeS6F12(buf, c.size, &word), -1);
    EXPECT_EQ(word, 0u);
  }
}

TEST(Frame, AWordIsExactlyOneElementOfItsFormat) {
  uint32_t word = 0xFFFFFFFF;
  EXPECT_EQ(decode(KIV_DecodeS6F12, B(3), &word), 0);
  EXPECT_EQ(word, 3u);
  for (const Bytes& body : {B(), B(1, 2), U1(1), L()}) {
    EXPECT_EQ(decode(KIV_DecodeS6F12, body, &word), -1);
  }
}

TEST(Settings, TheHeaderIsSetInModeZeroOnly) {
  Bytes buffer(11, 0xFF);
  KIV_SetBufferMode(5);
  EXPECT_EQ(KIV_GetBufferMode(), 5u);
  KIV_SetSFW(buffer.data(), 6, 11, 1);
  EXPECT_EQ(buffer, Bytes(11, 0xFF));
  KIV_SetBufferMode(0);
  KIV_SetSFW(buffer.data(), 6, 11, 2);
  EXPECT_EQ(buffer, hex("0000 86 0B 000000000000 FF"));
}

TEST(Settings, Version) {
  char version[20];
  char second[] = "#";
  EXPECT_STREQ(KIV_GetVersion(version, second), "KIVTavimoLib-2013-7");
  EXPECT_STREQ(second, "");
}

}  // namespace
