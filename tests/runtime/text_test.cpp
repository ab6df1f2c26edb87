// Texts, characters, numbers and escapes.

#include "support/support.h"

namespace {

// A text in a block of exactly its size, so that the sanitizer sees any read past its end.
struct Exact {
  std::unique_ptr<char[]> block;
  explicit Exact(std::string_view text, size_t room = 0)
      : block(std::make_unique<char[]>(text.size() + 1 + room)) {
    std::copy(text.begin(), text.end(), block.get());
  }
  char* get() {
    return block.get();
  }
};

// What an in-place helper makes of a text.
std::string after(char* (*helper)(char*), std::string_view text, size_t room = 0) {
  Exact s(text, room);
  return helper(s.get());
}

TEST(Characters, AreClassified) {
  const struct {
    int32_t (*check)(int32_t);
    std::string_view passing;
    std::string_view failing;
  } cases[] = {
      {kiv_n_ck, "0459", "a/:"},     {kiv_a_ck, "AZaqz", "@[`{0\xC1"}, {akiv_n_ck, "0Az_", "@-"},
      {kiv_an_at_ck, "0Az_@", "-#"}, {kiv_x_ck, "09AFaf", "Gg@"},      {kiv_ck_term, "\n!", "\r "},
  };
  for (const auto& c : cases) {
    for (const char p : c.passing) EXPECT_EQ(c.check(p), 0) << p;
    for (const char f : c.failing) EXPECT_EQ(c.check(static_cast<uint8_t>(f)), 1) << f;
  }
  EXPECT_EQ(kiv_ck_term(-1), 0);
  for (const int lead : {0x81, 0x9F, 0xE0, 0xFC}) EXPECT_EQ(kiv_kanji_ck(lead), 1) << lead;
  for (const int other : {0x80, 0xA0, 0xDF, 0xFD, 0x61}) EXPECT_EQ(kiv_kanji_ck(other), 0) << other;
}

TEST(Characters, AreConverted) {
  EXPECT_EQ(kiv_atx('f'), 15);
  EXPECT_EQ(kiv_atx('A'), 10);
  EXPECT_EQ(kiv_atx('7'), 7);
  EXPECT_EQ(kiv_upper_to_lower('Z'), 'z');
  EXPECT_EQ(kiv_upper_to_lower('a'), 'a');
  EXPECT_EQ(kiv_lower_to_upper('q'), 'Q');
  EXPECT_EQ(kiv_lower_to_upper('@'), '@');
  EXPECT_EQ(kiv_ck_special_ch('\\'), 92);
  EXPECT_EQ(kiv_ck_special_ch('c'), 3);
  EXPECT_EQ(kiv_ck_special_ch('['), 27);

  Exact pair(
      "ab\x82"
      "acd");
  kiv_lower_to_upper_str(pair.get());
  EXPECT_STREQ(pair.get(),
               "AB\x82"
               "aCD")
      << "a Shift-JIS pair stays whole";
  Exact lead_at_end("Ab\x82");
  kiv_upper_to_lower_str(lead_at_end.get());
  EXPECT_STREQ(lead_at_end.get(), "ab\x82");
}

TEST(Strings, AreTrimmedAndPadded) {
  EXPECT_EQ(after(kiv_trim, "  ab \t"), "ab");
  EXPECT_EQ(after(kiv_trim, "   "), "");
  EXPECT_EQ(after(kiv_kiv_trim_trail, "   "), " ") << "keeps the first blank";
  EXPECT_EQ(after(kiv_kiv_trim_leader, "\r\n x "), "x ");

  Exact padded("ab", 3);
  kiv_space_pad(padded.get(), 5);
  EXPECT_STREQ(padded.get(), "ab   ");
  kiv_space_pad(padded.get(), 1);
  EXPECT_STREQ(padded.get(), "ab   ");
  Exact expanded("ab", 1);
  EXPECT_STREQ(kiv_exp_str(expanded.get(), 3), "ab ");

  char field[8];
  kiv_name_cpy(field, "abc", 5);
  EXPECT_STREQ(field, "abc  ");
  kiv_name_cpy(field, "abcdefg", 5);
  EXPECT_STREQ(field, "abcde");

  Exact cut("ab cd");
  kiv_cut_space(cut.get(), 2);
  EXPECT_STREQ(cut.get(), "ab cd");
  kiv_cut_space(cut.get(), 100);  // Stops at the terminator.
  EXPECT_STREQ(cut.get(), "ab");
}

TEST(Strings, ChangeCase) {
  Exact source("AbC");
  char lower[4];
  kiv_to_lower(lower, source.get());
  EXPECT_STREQ(lower, "abc");
  EXPECT_STREQ(source.get(), "abc") << "lowers its source too";

  const char upper_source[] = "aBc1";
  char upper[5];
  kiv_to_upper(upper, upper_source);
  EXPECT_STREQ(upper, "ABC1");
  EXPECT_STREQ(upper_source, "aBc1");
}

TEST(Strings, LoseOrGainOnePairOfQuotes) {
  EXPECT_EQ(after(kiv_strip_double_quote, "\"a\""), "a");
  EXPECT_EQ(after(kiv_strip_double_quote, "\"\"\"\""), "\"\"") << "one pair only";
  EXPECT_EQ(after(kiv_strip_double_quote, "\""), "\"");
  EXPECT_EQ(after(kiv_strip_double_quote, "\"a"), "\"a");
  EXPECT_EQ(after(kiv_double_quoted_str, "\"a\"", 2), "\"a\"");
  EXPECT_EQ(after(kiv_double_quoted_str, "a", 2), "\"a\"");
  char copy[8];
  EXPECT_STREQ(kiv_strcpy_woff(copy, "\"ab\""), "ab");
}

TEST(Strings, AreSearchedAndChanged) {
  const char text[] = "a,b";
  EXPECT_EQ(kiv_ck_char(text, ','), text + 1);
  EXPECT_EQ(kiv_ck_char(text, '\0'), text + 3);
  EXPECT_EQ(kiv_scan_char(text, '\0'), nullptr);
  EXPECT_EQ(kiv_scan_char(text, 'x'), nullptr);
  Exact changed("a,b,c");
  kiv_change_char(changed.get(), ',', ';');
  EXPECT_STREQ(changed.get(), "a;b;c");
}

std::vector<std::string> separated(std::string_view text, int32_t max, char sep) {
  Exact s(text);
  std::vector<char*> parts(max, reinterpret_cast<char*>(1));
  EXPECT_EQ(kiv_separate_str(s.get(), parts.data(), max, sep), 0);
  std::vector<std::string> found;
  for (char* part : parts) {
    if (part) found.emplace_back(part);
    KivFree(part);
  }
  return found;
}

TEST(Strings, AreSplitIntoParts) {
  using Parts = std::vector<std::string>;
  EXPECT_EQ(separated("a,,b,", 8, ','), (Parts{"a", "b"}));
  EXPECT_EQ(separated("a,b,c", 2, ','), (Parts{"a", "b"}));
  EXPECT_EQ(separated("\"x y\"", 3, ' '), (Parts{"x", "y"}));
  EXPECT_EQ(separated("whole", 3, ','), (Parts{"whole"}));
  EXPECT_EQ(separated("", 3, ','), Parts{});

  Exact doubled("a,,b");
  char* parts[2];
  ASSERT_EQ(kiv_separate_str(doubled.get(), parts, 2, ','), 0);
  EXPECT_EQ(std::string_view(doubled.get(), 4), std::string_view("a\0,b", 4))
      << "cuts the text at the first of two separators only";
  for (char* part : parts) KivFree(part);

  std::string many;
  for (int i = 0; i < 300; ++i) many += std::to_string(i) + "/";
  const Parts all = separated(many, 300, '/');
  ASSERT_EQ(all.size(), 300u) << "more than 127 parts";
  EXPECT_EQ(all[299], "299");
}

TEST(Numbers, AreReadFromTexts) {
  for (const char* text : {" 0x1F ", "\tx1f", " 31 ", "0X1f"})
    EXPECT_EQ(kiv_atoi(text), 31) << text;
  EXPECT_EQ(kiv_atoi("-7"), -7);
  EXPECT_EQ(kiv_atoi("4294967297"), 1) << "keeps the low 32 bits";

  Exact hex("1f");
  EXPECT_EQ(kiv_atox(hex.get()), 0x1Fu);
  EXPECT_STREQ(hex.get(), "1F") << "raises its text";
  Exact stops("12G4");
  EXPECT_EQ(kiv_atox(stops.get()), 0x12u);
  Exact long_hex("123456789");
  EXPECT_EQ(kiv_atox(long_hex.get()), 0x23456789u);

  EXPECT_EQ(kiv_atobool("true"), 1);
  EXPECT_EQ(kiv_atobool("F"), 0);
  EXPECT_EQ(kiv_atobool("7"), 7);
  EXPECT_EQ(kiv_a2toi(Exact("123").get()), 12);
  EXPECT_EQ(kiv_a3toi(Exact("1234").get()), 123);
  EXPECT_EQ(kiv_a3toi(Exact("5").get()), 5) << "a short text";
  EXPECT_EQ(kiv_x2toi(Exact("a5").get()), 0xA5u);
  EXPECT_EQ(kiv_x2toi(Exact("c").get()), 0xCu);
}

TEST(Numbers, FillBytes) {
  uint8_t eight[8];
  kiv_a8toi(eight, "1A2B");
  EXPECT_EQ(Bytes(eight, eight + 8), hex("00000000 00001A2B"));
  kiv_a8toi(eight, "123456789ABCDEF01");
  EXPECT_EQ(Bytes(eight, eight + 8), hex("23456789ABCDEF01")) << "the first digit is lost";

  uint8_t shifted[] = {0x12, 0x34};
  kiv_shift_r_4(shifted, 2);
  EXPECT_EQ(Bytes(shifted, shifted + 2), hex("2340"));

  uint8_t word[] = {1, 2, 3, 4};
  EXPECT_EQ(kiv_change_byte_order(word, word, 4), word);
  EXPECT_EQ(Bytes(word, word + 4), hex("04030201"));
  std::vector<uint8_t> wide(40);
  for (size_t i = 0; i < wide.size(); ++i) wide[i] = static_cast<uint8_t>(i);
  kiv_change_byte_order(wide.data(), wide.data(), 40);
  EXPECT_EQ(wide.front(), 39);
  EXPECT_EQ(wide.back(), 0) << "more than 16 bytes";
}

TEST(Numbers, NameAMessage) {
  const struct {
    const char* text;
    int32_t result;
    uint32_t s;
    uint32_t f;
  } cases[] = {
      {"S1F13", 0x10D, 1, 13},
      {"  \"s6f11\"  ", 1547, 6, 11},
      {"S128F1", -1, 128, 99},
      {"S1F256", -1, 1, 256},
      {"X1F1", -1, 99, 99},
      {"S1", -1, 99, 99},
      {"S123456789012345678901234567890F1", -1, 99, 99},  // 33 characters
  };
  for (const auto& c : cases) {
    uint32_t s = 99;
    uint32_t f = 99;
    EXPECT_EQ(kiv_get_sxfy_from_str(c.text, &s, &f), c.result) << c.text;
    EXPECT_EQ(s, c.s) << c.text;
    EXPECT_EQ(f, c.f) << c.text;
  }
}

TEST(Escapes, AreLookedUp) {
  EXPECT_EQ(kiv_ck_dflt_esc(0x01), 'a');
  EXPECT_EQ(kiv_ck_dflt_esc('\\'), '\\');
  EXPECT_EQ(kiv_ck_dflt_esc(0x07), -1);
  EXPECT_EQ(kiv_get_esc_char('n'), 0x0A);
  EXPECT_EQ(kiv_get_esc_char('q'), -1);
}

std::string encoded_text(std::string_view text) {
  Exact s(text, 3 * text.size());
  return kiv_str_encode(s.get(), s.get());
}

std::string decoded_text(std::string_view text) {
  Exact s(text);
  return kiv_str_decode(s.get(), s.get());
}

TEST(Escapes, AreWrittenAndRead) {
  const struct {
    std::string_view text;
    std::string_view escaped;
  } round_trips[] = {
      {"\t", "\\t"},
      {"\x01", "\\a"},
      {"\x07", "\\x07"},
      {"\x1F", "\x1F"},
      {"\"'\\", "\\\"\\'\\\\"},
      {"a\x81\\b", "a\x81\\b"},  // A Shift-JIS pair whose second byte is a backslash.
      {"ok", "ok"},
  };
  for (const auto& c : round_trips) {
    EXPECT_EQ(encoded_text(c.text), c.escaped) << testing::PrintToString(c.text);
    EXPECT_EQ(decoded_text(c.escaped), c.text) << testing::PrintToString(c.escaped);
  }
  char copy[16];
  EXPECT_STREQ(kiv_str_encode(copy, "a\nb"), "a\\nb");

  const struct {
    std::string_view escaped;
    std::string_view text;
  } reads[] = {
      {"\\d065", "A"},
      {"\\X41", "A"},
      {"\\q", "\\q"},
      {"\\", "\\"},
      {"\\x4", "\\x4"},  // Cut short: stays as it stands.
      {"\\d12", "\\d12"},
      {"end\x82", "end\x82"},
      // A Shift-JIS pair whose second byte is a backslash stays whole after a backslash, and
      // where the digits of an escape would end inside it or take it in.
      {"\\\x83\\n", "\\\x83\\n"},
      {"\\x1\x83\\n", "\\x1\x83\\n"},
      {"\\d12\x83\\n", "\\d12\x83\\n"},
      {"\\x\x83\\n", "\\x\x83\\n"},
      {"\\d1\x83\x41", "\\d1\x83\x41"},
  };
  for (const auto& c : reads) {
    EXPECT_EQ(decoded_text(c.escaped), c.text) << testing::PrintToString(c.escaped);
  }
  EXPECT_EQ(encoded_text("end\x82"), "end\x82") << "a lead byte at the end";
}

}  // namespace
