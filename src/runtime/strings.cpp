// Text helpers for the application: trimming, case, padding, quotes, searching and splitting.

#include <cstdlib>
#include <cstring>

#include "KivTavimo.h"
#include "runtime/text.h"

using namespace kiv;

namespace {

// Copies src into dst with each byte converted; dst may be src.
void copy_converted(char* dst, const char* src, int32_t (*convert)(int32_t)) {
  while ((*dst++ = static_cast<char>(convert(*src++)))) {
  }
}

// Appends spaces until s has n characters.
void pad_with_spaces(char* s, size_t n) {
  const size_t length = std::strlen(s);
  if (length >= n) return;
  std::memset(s + length, ' ', n - length);
  s[n] = '\0';
}

bool is_quoted(std::string_view text) {
  return text.size() >= 2 && text.front() == '"' && text.back() == '"';
}

}  // namespace

// ---- Trimming, case and padding ----

char* kiv_trim(char* s) {
  return kiv_kiv_trim_trail(kiv_kiv_trim_leader(s));
}

char* kiv_kiv_trim_leader(char* s) {
  const char* rest = s;
  while (is_blank(*rest)) ++rest;
  std::memmove(s, rest, std::strlen(rest) + 1);
  return s;
}

char* kiv_kiv_trim_trail(char* s) {
  for (size_t i = std::strlen(s); i > 1 && is_blank(s[i - 1]); --i) s[i - 1] = '\0';
  return s;
}

void kiv_to_upper(char* dst, const char* src) {
  copy_converted(dst, src, kiv_lower_to_upper);
}

void kiv_to_lower(char* dst, char* src) {
  for (char* c = src; *c; ++c) *c = static_cast<char>(kiv_upper_to_lower(*c));
  copy_converted(dst, src, kiv_upper_to_lower);
}

void kiv_space_pad(char* s, int32_t n) {
  if (n > 0) pad_with_spaces(s, static_cast<size_t>(n));
}

char* kiv_exp_str(char* s, uint32_t n) {
  pad_with_spaces(s, n);
  return s;
}

void kiv_name_cpy(char* dst, const char* src, uint32_t n) {
  const std::string_view kept = view(src, n);
  std::memmove(dst, kept.data(), kept.size());
  std::memset(dst + kept.size(), ' ', n - kept.size());
  dst[n] = '\0';
}

void kiv_cut_space(char* s, int32_t n) {
  for (int32_t i = 0; i < n && s[i]; ++i) {
    if (s[i] == ' ') {
      s[i] = '\0';
      return;
    }
  }
}

// ---- Double quotes ----

char* kiv_strip_double_quote(char* s) {
  const std::string_view text = s;
  if (is_quoted(text)) write_text(s, {text.data() + 1, text.size() - 2});
  return s;
}

char* kiv_double_quoted_str(char* s) {
  kiv_strip_double_quote(s);
  const size_t length = std::strlen(s);
  std::memmove(s + 1, s, length);
  s[0] = s[length + 1] = '"';
  s[length + 2] = '\0';
  return s;
}

char* kiv_strcpy_woff(char* dst, const char* src) {
  write_text(dst, src);
  return kiv_strip_double_quote(dst);
}

// ---- Searching and splitting ----

char* kiv_ck_char(const char* s, char c) {
  return const_cast<char*>(std::strchr(s, c));
}

char* kiv_scan_char(const char* s, char c) {
  return c ? kiv_ck_char(s, c) : nullptr;
}

void kiv_change_char(char* s, char from, char to) {
  for (; *s; ++s) {
    if (*s == from) *s = to;
  }
}

int32_t kiv_separate_str(char* s, char** parts, int32_t max, char sep) {
  kiv_strip_double_quote(s);
  for (int32_t i = 0; i < max; ++i) parts[i] = nullptr;
  int32_t stored = 0;
  const auto store = [&](std::string_view field) {
    if (field.empty()) return true;
    auto* part = static_cast<char*>(std::malloc(field.size() + 1));
    if (!part) return false;
    write_text(part, field);
    parts[stored++] = part;
    return true;
  };
  char* field = s;
  while (stored < max) {
    char* end = kiv_scan_char(field, sep);
    if (!end) return store(field) ? 0 : -1;
    *end = '\0';
    if (!store(field)) return -1;
    field = end + 1;
    if (*field == sep) ++field;  // The second of a doubled separator is stepped over, not cut.
  }
  return 0;
}
