// Numbers from texts, byte order, message names and escapes.

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "KivTavimo.h"
#include "runtime/numbers.h"
#include "runtime/text.h"

using namespace kiv;

namespace {

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && is_blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && is_blank(text.back())) text.remove_suffix(1);
  return text;
}

// Hexadecimal digits from the start, up to the first other character.
uint32_t parse_hex(std::string_view text) {
  uint32_t value = 0;
  for (const char c : text) {
    if (kiv_x_ck(c) != 0) break;
    value = value * 16 + static_cast<uint32_t>(kiv_atx(c));
  }
  return value;
}

int32_t low_word(uint64_t value) {
  return static_cast<int32_t>(static_cast<uint32_t>(value));
}

struct Escape {
  char code;
  char letter;
};

constexpr Escape kEscapes[] = {{0x01, 'a'}, {0x08, 'b'}, {0x09, 't'}, {0x0A, 'n'},  {0x0B, 'v'},
                               {0x0C, 'f'}, {0x0D, 'r'}, {'"', '"'},  {'\'', '\''}, {'\\', '\\'}};

}  // namespace

// ---- Numbers ----

int32_t kiv_atoi(const char* text) {
  const std::string_view number = trimmed(view(text));
  if (number.starts_with("0x") || number.starts_with("0X"))
    return static_cast<int32_t>(parse_hex(after(number, 2)));
  if (number.starts_with('x') || number.starts_with('X'))
    return static_cast<int32_t>(parse_hex(after(number, 1)));
  return low_word(parse_decimal(number));
}

uint32_t kiv_atox(char* text) {
  kiv_to_upper(text, text);
  return parse_hex(text);
}

int32_t kiv_atobool(const char* text) {
  switch (*text) {
    case 'T':
    case 't':
      return 1;
    case 'F':
    case 'f':
      return 0;
    default:
      return low_word(parse_decimal(text));
  }
}

int32_t kiv_a2toi(const char* text) {
  return low_word(parse_decimal(view(text, 2)));
}

int32_t kiv_a3toi(const char* text) {
  return low_word(parse_decimal(view(text, 3)));
}

uint32_t kiv_x2toi(const char* text) {
  uint32_t value = 0;
  for (const char c : view(text, 2)) value = value * 16 + static_cast<uint32_t>(kiv_atx(c));
  return value;
}

void kiv_a8toi(uint8_t dst[8], const char* text) {
  std::memset(dst, 0, 8);
  for (; *text; ++text) {
    kiv_shift_r_4(dst, 8);
    dst[7] |= static_cast<uint8_t>(kiv_atx(*text) & 15);
  }
}

void kiv_shift_r_4(uint8_t* buf, int32_t n) {
  for (int32_t i = 0; i < n; ++i) {
    const uint8_t next = i + 1 < n ? buf[i + 1] : 0;
    buf[i] = static_cast<uint8_t>(buf[i] << 4 | next >> 4);
  }
}

void* kiv_change_byte_order(void* dst, const void* src, int32_t n) {
  if (n <= 0) return dst;
  auto* bytes = static_cast<uint8_t*>(dst);
  std::memmove(bytes, src, n);
  std::reverse(bytes, bytes + n);
  return dst;
}

int32_t kiv_get_sxfy_from_str(const char* text, uint32_t* s, uint32_t* f) {
  constexpr size_t kMaxName = 32;
  if (std::strlen(text) > kMaxName) return -1;
  char name[kMaxName + 1];
  write_text(name, text);
  kiv_strip_double_quote(kiv_trim(name));
  kiv_lower_to_upper_str(name);
  if (name[0] != 'S') return -1;
  const char* function = kiv_scan_char(name + 1, 'F');
  if (!function) return -1;

  const auto number = [](std::string_view digits) {
    return static_cast<int64_t>(parse_decimal(digits));
  };
  const int64_t stream = number({name + 1, static_cast<size_t>(function - name - 1)});
  *s = static_cast<uint32_t>(stream);
  if (stream < 0 || stream > 127) return -1;
  const int64_t function_number = number(function + 1);
  *f = static_cast<uint32_t>(function_number);
  if (function_number < 0 || function_number > 255) return -1;
  return static_cast<int32_t>(stream << 8 | function_number);
}

// ---- Escapes ----

int32_t kiv_ck_dflt_esc(int32_t c) {
  for (const Escape& escape : kEscapes) {
    if (escape.code == c) return escape.letter;
  }
  return -1;
}

int32_t kiv_get_esc_char(int32_t letter) {
  for (const Escape& escape : kEscapes) {
    if (escape.letter == letter) return escape.code;
  }
  return -1;
}

char* kiv_str_encode(char* dst, const char* src) {
  // Written in place the text would overrun what is still to be read.
  Scratch copy;
  if (dst == src) {
    copy = scratch(std::strlen(src) + 1);
    if (!copy) return dst;
    src = std::strcpy(copy.get(), src);
  }
  char* out = dst;
  each_character(src, [&](const char* at, size_t length) {
    const int32_t letter = kiv_ck_dflt_esc(*at);
    if (length == 1 && letter >= 0) {
      *out++ = '\\';
      *out++ = static_cast<char>(letter);
    } else if (length == 1 && static_cast<uint8_t>(*at) < 0x1F) {
      out += std::sprintf(out, "\\x%02x", static_cast<uint8_t>(*at));
    } else {
      out = std::copy_n(at, length, out);
    }
  });
  *out = '\0';
  return dst;
}

// The text never grows, so it is written in place behind what is read.
char* kiv_str_decode(char* dst, const char* src) {
  char* out = dst;
  const auto copy = [&](const char* at, size_t length) {
    std::memmove(out, at, length);
    out += length;
    return length;
  };
  each_character(src, [&](const char* at, size_t length) -> size_t {
    if (length == 2 || *at != '\\' || !at[1]) return copy(at, length);
    const char letter = at[1];
    // The digits of an escape are single bytes; a Shift-JIS pair among them is no digit.
    if ((letter == 'x' || letter == 'X') && has_single_bytes(at + 2, 2)) {
      *out++ = static_cast<char>(kiv_x2toi(at + 2));
      return 4;
    }
    if ((letter == 'd' || letter == 'D') && has_single_bytes(at + 2, 3)) {
      *out++ = static_cast<char>(kiv_a3toi(at + 2));
      return 5;
    }
    if (const int32_t code = kiv_get_esc_char(letter); code >= 0) {
      *out++ = static_cast<char>(code);
      return 2;
    }
    // An unknown letter, or an escape cut short, stays as it stands: the backslash and the whole
    // character after it.
    return copy(at, 1 + character_length(at + 1));
  });
  *out = '\0';
  return dst;
}
