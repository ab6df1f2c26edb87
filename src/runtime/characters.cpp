// Character checks and case conversions.

#include "KivTavimo.h"
#include "runtime/text.h"

using namespace kiv;

namespace {

constexpr int32_t passes(bool is_in_class) {
  return is_in_class ? 0 : 1;
}

constexpr bool is_letter(int32_t c) {
  const int32_t upper = c & ~0x20;
  return upper >= 'A' && upper <= 'Z';
}

// Converts each byte of s but the Shift-JIS characters, which it steps over.
void convert_each(char* s, int32_t (*convert)(int32_t)) {
  each_character(s, [&](char* at, size_t length) {
    if (length == 1) *at = static_cast<char>(convert(*at));
  });
}

}  // namespace

int32_t kiv_n_ck(int32_t c) {
  return passes(c >= '0' && c <= '9');
}

int32_t kiv_a_ck(int32_t c) {
  return passes(is_letter(c));
}

int32_t akiv_n_ck(int32_t c) {
  return passes(kiv_n_ck(c) == 0 || c == '_' || is_letter(c));
}

int32_t kiv_an_at_ck(int32_t c) {
  return passes(c == '@' || akiv_n_ck(c) == 0);
}

int32_t kiv_x_ck(int32_t c) {
  return passes(kiv_n_ck(c) == 0 || ((c & ~0x20) >= 'A' && (c & ~0x20) <= 'F'));
}

int32_t kiv_ck_term(int32_t c) {
  return passes(c == '\n' || c == -1 || c == '!');
}

int32_t kiv_kanji_ck(uint8_t b) {
  return is_lead_byte(static_cast<char>(b)) ? 1 : 0;
}

int32_t kiv_atx(int32_t c) {
  return c >= '0' && c <= '9' ? c - '0' : (c & ~0x20) - 55;
}

int32_t kiv_lower_to_upper(int32_t c) {
  return c >= 'a' && c <= 'z' ? c & ~0x20 : c;
}

int32_t kiv_upper_to_lower(int32_t c) {
  return c >= 'A' && c <= 'Z' ? c | 0x20 : c;
}

void kiv_lower_to_upper_str(char* s) {
  convert_each(s, kiv_lower_to_upper);
}

void kiv_upper_to_lower_str(char* s) {
  convert_each(s, kiv_upper_to_lower);
}

int32_t kiv_ck_special_ch(int8_t c) {
  return c == '\\' ? '\\' : c & 31;
}
