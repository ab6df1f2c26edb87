#include "support/table.h"

namespace {

const Bytes kLines = L(B(1), L(A("line one"), A(), A("three")));

struct Display {
  uint32_t tid;
  char text[81];
};

template <auto decoder, auto encoder>
Message display_row(const char* name) {
  return row<Display>(
      {name, L(B(3), A("hi")),
       [](auto buf, auto len, auto d) { return decoder(buf, len, &d->tid, d->text, 0); },
       [](auto buf, auto len, auto d, auto outlen) {
         return encoder(buf, len, d->tid, d->text, outlen);
       }});
}

const Rows kRows{
    display_row<KIV_DecodeS10F1, KIV_EncodeS10F1>("S10F1"),
    word_row("S10F2", B(0), KIV_DecodeS10F2, KIV_EncodeS10F2),
    display_row<KIV_DecodeS10F3, KIV_EncodeS10F3>("S10F3"),
    word_row("S10F4", B(1), KIV_DecodeS10F4, KIV_EncodeS10F4),
    row<TTERMTEXT_INFO>({"S10F5", kLines, KIV_DecodeS10F5, KIV_EncodeS10F5, KivFreeTTERMTEXT_INFO,
                         KivCopyTTERMTEXT_INFO}),
    word_row("S10F6", B(2), KIV_DecodeS10F6, KIV_EncodeS10F6),
};

TEST(TerminalDisplay, ReadsOneTextIntoTheCallersBuffer) {
  const std::string longest(80, 't');
  struct Case {
    Bytes body;
    int32_t result;
    uint32_t tid;
    const char* text;
  };
  const Case cases[] = {
      {L(B(0x85), A(longest)), 0, 0x85, longest.c_str()},
      {L(B(4), A()), 0, 4, ""},
      {L(B(4), text_of(81)), -1, 4, ""},  // The TID is kept.
      {L(B(), A("x")), -1, 0, ""},
      {L(B(1, 2), A("x")), -1, 0, ""},
      {list_of(2) + B(4), -1, 4, ""},
      {A("x"), -1, 0, ""},
  };
  for (const Case& c : cases) {
    Display display = {99, "garbage"};
    EXPECT_EQ(decode(KIV_DecodeS10F3, c.body, &display.tid, display.text, 0u), c.result)
        << testing::PrintToString(c.body);
    EXPECT_EQ(display.tid, c.tid) << testing::PrintToString(c.body);
    EXPECT_STREQ(display.text, c.text) << testing::PrintToString(c.body);
  }
  EXPECT_EQ(encoded(KIV_EncodeS10F1, 0x103u, nullptr), L(B(3), A()));
}

TEST(TerminalDisplay, BuildsAndCopiesItsLines) {
  TTERMTEXT_INFO info;
  KivInitTTERMTEXT_INFO(&info, 0x107, 3);
  EXPECT_EQ(KivPutTTERMTEXT_INFO(&info, "a"), 0);
  EXPECT_EQ(KivPutTTERMTEXT_INFO(&info, nullptr), 0);
  KivFreeTTERMTEXT_INFO(&info);  // Not leaked, and not left behind.
  EXPECT_EQ(info.lines, nullptr);

  KivInitTTERMTEXT_INFO(&info, 0x107, 3);
  EXPECT_EQ(KivPutTTERMTEXT_INFO(&info, "a"), 0);
  KivDupStr(&info.lines[2], "c");  // The middle slot stays free.
  EXPECT_EQ(encoded(KIV_EncodeS10F5, &info), hex("0102 210107 0103 410161 4100 410163"));

  auto* copy = static_cast<TTERMTEXT_INFO*>(KivAllocMem(sizeof(TTERMTEXT_INFO)));
  ASSERT_EQ(KivCopyTTERMTEXT_INFO(copy, &info), 0);
  EXPECT_EQ(copy->lines[1], nullptr);
  EXPECT_NE(copy->lines[0], info.lines[0]);
  KivFreeTTERMTEXT_INFO_ALL(copy);
  EXPECT_STREQ(info.lines[2], "c") << "the source is intact";
  EXPECT_EQ(KivCopyTTERMTEXT_INFO(nullptr, &info), -1);
  EXPECT_EQ(KivCopyTTERMTEXT_INFO(&info, nullptr), -1);
  KivFreeTTERMTEXT_INFO(&info);

  KivInitTTERMTEXT_INFO(&info, 1, 0);
  EXPECT_EQ(KivPutTTERMTEXT_INFO(&info, "x"), -1);
}

TEST(TerminalDisplay, DecodesItsLines) {
  TTERMTEXT_INFO info;
  ASSERT_EQ(decode(KIV_DecodeS10F5, L(B(9), L(A("ab"), U2(0x4142), L())), &info), 0);
  EXPECT_EQ(info.tid, 9u);
  ASSERT_EQ(info.count, 3);
  EXPECT_STREQ(info.lines[0], "ab");
  EXPECT_EQ(element<uint16_t>(info.lines[1]), 0x4142) << "any format";
  EXPECT_EQ(info.lines[1][2], '\0');
  EXPECT_STREQ(info.lines[2], "");
  KivFreeTTERMTEXT_INFO(&info);

  ASSERT_EQ(decode(KIV_DecodeS10F5, L(B(9), L()), &info), 0);
  EXPECT_EQ(info.count, 0);
  EXPECT_EQ(info.lines, nullptr);

  struct Case {
    Bytes body;
    int32_t result;
  };
  const Case cases[] = {
      {L(B(1), L(text_of(1024))), 0},
      {L(B(1), L(text_of(1025))), -1},
      {L(B(1), L(L(A("x")))), -1},
      {L(B(1), L(A("x"), A("y")) + A("z")), 0},
      {L(B(1), list_of(2) + A("x")), -1},
      {L(B(), L()), -1},
      {L(B(1), A("x")), -1},
      {L(B(1)), -1},
      {L(U1(1), L()), DV_ERR_FORMAT},
      {L(B(1, 2), L()), DV_ERR_SIZE},
  };
  for (const Case& c : cases) {
    TTERMTEXT_INFO decoded;
    EXPECT_EQ(decode(KIV_DecodeS10F5, c.body, &decoded), c.result)
        << testing::PrintToString(c.body);
    if (c.result == 0) {
      KivFreeTTERMTEXT_INFO(&decoded);
    } else {
      EXPECT_EQ(decoded.lines, nullptr) << "cleared";
      EXPECT_EQ(decoded.count, 0) << "cleared";
    }
  }
}

TEST(TerminalDisplay, GivesTheItemCodeWhereItsHeaderDoesNotFit) {
  TTERMTEXT_INFO info;
  KivInitTTERMTEXT_INFO(&info, 1, 1);
  KivPutTTERMTEXT_INFO(&info, "a");
  struct Case {
    size_t capacity;
    int32_t result;
  };
  const Case cases[] = {
      {1, -1},           // The outer list
      {2, DV_ERR_POS},   // The TID, with no room left
      {3, DV_ERR_SIZE},  // The TID, with too little room
      {5, DV_ERR_POS},   // The header of the lines
      {8, -1},           // A line
      {10, 0},
  };
  for (const Case& c : cases) {
    OwnedMessage out = writing(c.capacity);
    EXPECT_EQ(KivEncodeS10F5(out, &info), c.result) << c.capacity;
  }
  KivFreeTTERMTEXT_INFO(&info);
}

}  // namespace
