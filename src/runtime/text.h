// Texts as the library treats them: bytes, with NULL for an empty one and no regard to the locale.

#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>
#include <type_traits>

namespace kiv {

inline std::string_view view(const char* text) {
  return text ? text : "";
}

// The text's first `max` characters at most. It need not be terminated if it has that many.
inline std::string_view view(const char* text, size_t max) {
  return text ? std::string_view(text, strnlen(text, max)) : "";
}

// The text without its first n characters; empty if it has fewer. Unlike substr, it never throws.
constexpr std::string_view after(std::string_view text, size_t n) {
  text.remove_prefix(std::min(n, text.size()));
  return text;
}

// Copies the text and a terminator. The two may overlap.
inline void write_text(char* dest, std::string_view text) {
  std::memmove(dest, text.data(), text.size());
  dest[text.size()] = '\0';
}

// Space, tab, carriage return and line feed.
constexpr bool is_blank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The first byte of a two-byte Shift-JIS character.
constexpr bool is_lead_byte(char c) {
  const auto b = static_cast<uint8_t>(c);
  return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

// The bytes of the character at `text`: 2 for a Shift-JIS pair, 1 for any other byte and for a lead
// byte just before the terminator.
inline size_t character_length(const char* text) {
  return is_lead_byte(text[0]) && text[1] ? 2 : 1;
}

// Whether the text goes on for n more bytes, each a character of its own: no Shift-JIS pair
// begins among them.
inline bool has_single_bytes(const char* text, size_t n) {
  for (size_t i = 0; i < n; ++i) {
    if (!text[i] || character_length(text + i) != 1) return false;
  }
  return true;
}

// Calls step(at, length) for each character of the text: a Shift-JIS pair, or one byte. A step
// may return how many bytes of the text it took, at least the character's own, so that what it
// reads beyond the character is not walked again; one that returns nothing takes the character.
template <typename Char>
void each_character(Char* text, auto&& step) {
  while (*text) {
    const size_t length = character_length(text);
    if constexpr (std::is_void_v<decltype(step(text, length))>) {
      step(text, length);
      text += length;
    } else {
      text += std::max<size_t>(step(text, length), length);
    }
  }
}

// A scratch block of the C library's, released with its scope; null if refused.
struct FreeScratch {
  void operator()(char* block) const {
    std::free(block);
  }
};
using Scratch = std::unique_ptr<char[], FreeScratch>;

inline Scratch scratch(size_t size) {
  return Scratch(static_cast<char*>(std::malloc(size)));
}

constexpr char to_upper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

constexpr bool equal_ignoring_case(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](char x, char y) { return to_upper(x) == to_upper(y); });
}

}  // namespace kiv
