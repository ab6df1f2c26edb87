// How a fuzzer input is read: two bytes that pick a target and the buffer mode, one that may have
// an allocation refused, then the message.

#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "body_decoders.h"

namespace fuzz {

constexpr size_t kSelectorSize = 3;
constexpr uint8_t kWithHeader = 0x80;  // In the first byte: the message starts with its header.

// Whether the row is a public call, which reads a header in buffer mode 0.
inline bool is_public_call(const Message& message) {
  unsigned stream = 0;
  unsigned function = 0;
  return std::sscanf(message.name.c_str(), "S%uF%u", &stream, &function) == 2;
}

inline Bytes selector(size_t target, bool with_header) {
  return {static_cast<uint8_t>((target >> 8 & 0x7F) | (with_header ? kWithHeader : 0)),
          static_cast<uint8_t>(target & 0xFF), 0};
}

inline size_t target_of(const uint8_t* input, size_t targets) {
  return ((input[0] & 0x7F) << 8 | input[1]) % targets;
}

// 0, or 1 + the allocations granted before the one that is refused.
inline long refusal_of(const uint8_t* input) {
  return input[2];
}

}  // namespace fuzz
