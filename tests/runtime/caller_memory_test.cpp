#include "support/support.h"

TEST(CallerMemory, DuplicatesTexts) {
  for (const char* source : {"ABC", "", static_cast<const char*>(nullptr)}) {
    char* copy = nullptr;
    EXPECT_STREQ(KivDupStr(&copy, source), source ? source : "");
    k_free(copy);
  }
  int32_t length = 0;
  char* copy = KivMallocCpyStr("ABCD", &length);
  EXPECT_STREQ(copy, "ABCD");
  EXPECT_EQ(length, 4);
  k_free(copy);
}

TEST(CallerMemory, CopiesMeasuresAndFormatsTexts) {
  char out[] = "#######";
  EXPECT_STREQ(KivNormStrByLen(out, "ABCDEFG", 5), "ABCDE##");
  EXPECT_STREQ(KivNormStrByLen(out, "xyz", 5), "xyz  ##");
  EXPECT_STREQ(KivNormStrByLen(out, nullptr, 2), "  z  ##");
  EXPECT_EQ(KivStrCpy(out, "ab"), 2);
  EXPECT_EQ(KivGetStrByteSize(out), 2);
  EXPECT_LT(KivStrCmp(out, "a\xE0"), 0);
  EXPECT_EQ(KivCkNullStr(out), 0);
  EXPECT_EQ(KivStrCpy(out, nullptr), 0);
  EXPECT_EQ(KivCkNullStr(out), -1);
  EXPECT_EQ(KivStrLen(nullptr), 0);
  EXPECT_EQ(KivFormatNum(out, "<%03d>", -7), 5);
  EXPECT_STREQ(out, "<-07>");
}

TEST(CallerMemory, FillsCopiesAndReachesThroughAddresses) {
  char bytes[8] = {};
  EXPECT_EQ(KivPtrMemSet(bytes, 'x', 3), 0);
  EXPECT_EQ(KivPtrMemCpy(bytes, "ab", 1), 0);
  EXPECT_EQ(KivMemSet(bytes, 'y', 0), -1);
  EXPECT_EQ(KivMemCpy(bytes, "z", -1), -1);
  EXPECT_STREQ(bytes, "axx");

  EXPECT_EQ(KivGetLong(KivPutLong(bytes + 1, -2)), -2);
  void* pointer = bytes;
  EXPECT_EQ(KivGetPtrOfPtr(KivGetVbPtr(&pointer)), bytes);
}
