// An item on the wire: a format byte (the code, and in its two low bits the number of length
// bytes), the length, and the data. Numbers stand most significant byte first. A list's length is
// its number of elements, which follow it as items of their own.

#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

#include "item/format.h"

namespace kiv {

static_assert(std::endian::native == std::endian::little,
              "a narrow item is the first bytes of the word that holds it");

constexpr int32_t kMaxItemLength = 0xFFFFFF;
constexpr int32_t kMaxShortLength = 0xFF;  // What one length byte holds.
constexpr int32_t kShortHeaderSize = 2;
// How deep lists may nest within a value. Readers refuse a deeper one, and writers do not send it.
constexpr int32_t kMaxNesting = 256;

// Runs step(), which reads, writes or copies a list within a value, on a reader, writer or record
// builder. Every recursion goes through here, so that all three stop at the same depth, before a
// tree can exhaust the stack; past it the owner fails.
inline void nest(auto& owner, auto&& step) {
  if (owner.nesting == kMaxNesting) return fail(owner);
  ++owner.nesting;
  step();
  --owner.nesting;
}

// ---- Elements ----

constexpr uint16_t reversed(uint16_t v) {
  return static_cast<uint16_t>(v << 8 | v >> 8);
}

constexpr uint32_t reversed(uint32_t v) {
  return v << 24 | (v & 0xFF00) << 8 | (v >> 8 & 0xFF00) | v >> 24;
}

constexpr uint64_t reversed(uint64_t v) {
  return uint64_t{reversed(static_cast<uint32_t>(v))} << 32 |
         reversed(static_cast<uint32_t>(v >> 32));
}

template <class Element>
void copy_reversed(void* to, const void* from) {
  Element element;
  std::memcpy(&element, from, sizeof element);
  element = reversed(element);
  std::memcpy(to, &element, sizeof element);
}

// Copies one element of 1, 2, 4 or 8 bytes between host and wire order.
inline void KivRevCpy(void* to, const void* from, int32_t unit) {
  if (unit == 4) return copy_reversed<uint32_t>(to, from);
  if (unit == 8) return copy_reversed<uint64_t>(to, from);
  if (unit == 2) return copy_reversed<uint16_t>(to, from);
  std::memcpy(to, from, 1);
}

// The same for `size` bytes of such elements.
void copy_elements(void* to, const void* from, int32_t size, int32_t unit);

// ---- Reading ----

// An item that lies wholly inside a body; or none, which has the format LEND.
struct Item {
  uint32_t format = LEND;
  int32_t length = 0;  // A list's elements, or else the data bytes.
  const uint8_t* data = nullptr;
};

constexpr int32_t data_size(const Item& item) {
  return item.format == ITEM_L ? 0 : item.length;
}

// The item at `at`. This is the one bounds check that all reading goes through.
inline Item KivGetItemHdr(const uint8_t* at, const uint8_t* end) {
  if (at == end) return {};
  // A reader's `at` is null only with its `end`, which the line above turns away.
  Item item{.format = uint32_t{*at} >> 2};  // NOLINT(clang-analyzer-core.NullDereference)
  const int32_t length_bytes = *at++ & 3;
  if (!KivCkItemFormat(item.format) || length_bytes > end - at) return {};
  for (int32_t i = 0; i < length_bytes; ++i) item.length = item.length << 8 | *at++;
  if (data_size(item) > end - at) return {};
  item.data = at;
  return item;
}

// The whole elements of an item's data; 0 for a list.
constexpr int32_t KivGetItemCount(const Item& item) {
  const int32_t unit = wire_unit(item.format);
  return unit > 0 ? item.length >> std::countr_zero(static_cast<uint32_t>(unit)) : 0;
}

// Copies an item's elements out, in host order.
inline void KivGetItemData(void* dest, const Item& item) {
  const int32_t unit = wire_unit(item.format);
  if (unit <= 0 || item.length == 0) return;
  if (item.length == unit) return KivRevCpy(dest, item.data, unit);
  copy_elements(dest, item.data, item.length, unit);
}

// Where item number `index` of a body starts; `end` if the walk does not get that far.
const uint8_t* KivSeekItem(const uint8_t* body, const uint8_t* end, int32_t index);

// The offset behind the first `items` items, or -1 if no byte of the capacity is left there.
int32_t KivSeekItemEnd(const uint8_t* body, int32_t capacity, int32_t items);

// ---- Writing ----

inline void write_short_header(uint8_t* at, uint32_t format, int32_t length) {
  at[0] = static_cast<uint8_t>(format << 2 | 1);
  at[1] = static_cast<uint8_t>(length);
}

// Writes an item into the `room` bytes at `at` and returns its size; or writes nothing and returns
// the item code that says why.
int32_t KivPutItemData(uint8_t* at, int32_t room, uint32_t format, const void* data, int32_t count);

}  // namespace kiv
