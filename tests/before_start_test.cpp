#include "support/support.h"

TEST(BeforeStart, CallsFailAndTouchNothing) {
  KIV_SetBufferMode(0);
  Bytes buffer(32, 0xFF);
  uint32_t word = 99;
  TS6F11_CE_INFO event{7, 0, nullptr};
  EXPECT_EQ(KIV_EncodeS6F12(buffer.data(), 32, 0, &word), -1);
  EXPECT_EQ(KIV_DecodeS6F12(buffer.data(), 32, &word), -1);
  EXPECT_EQ(KIV_DecodeS6F11(buffer.data(), 32, &event), -1);
  EXPECT_EQ(buffer, Bytes(32, 0xFF));
  EXPECT_EQ(word, 99u);
  EXPECT_EQ(event.ceid, 7u);
  EXPECT_EQ(KivGetCaActionIndex("Bind"), -1);
  EXPECT_NE(take_leak_report().find("(total alloc count=0)"), std::string::npos);

  restart_library();
  EXPECT_EQ(encoded(KIV_EncodeS6F12, 0), B(0));
  EXPECT_EQ(KivGetCaActionIndex("Bind"), 0);
  EXPECT_EQ(KivGetPodAttrIdIndex("ObjType"), -1) << "the one table that the start-up leaves out";
}
