// Numbers in texts, read alike on every platform and in every locale.

#pragma once

#include <cstdint>
#include <string_view>

namespace kiv {

constexpr bool is_digit(int32_t c) {
  return c >= '0' && c <= '9';
}

// Skips white space and a sign. Returns whether that was a minus.
constexpr bool take_sign(std::string_view& text) {
  while (!text.empty() && (text[0] == ' ' || (text[0] >= '\t' && text[0] <= '\r'))) {
    text.remove_prefix(1);
  }
  const bool is_negative = text.starts_with('-');
  if (is_negative || text.starts_with('+')) text.remove_prefix(1);
  return is_negative;
}

// Reads what atoi reads: white space, a sign, and digits up to the first other character. Gives the
// number's low-order 64 bits in two's complement, for the caller to narrow; 0 without digits.
constexpr uint64_t parse_decimal(std::string_view text) {
  const bool is_negative = take_sign(text);
  uint64_t value = 0;
  for (const char c : text) {
    if (!is_digit(c)) break;
    value = value * 10 + static_cast<uint64_t>(c - '0');
  }
  return is_negative ? 0 - value : value;
}

}  // namespace kiv
