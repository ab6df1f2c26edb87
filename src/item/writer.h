// The cursor that writes a body. It keeps the first failure, so a layout is a straight line of puts
// with one check at its end.

#pragma once

#include <cstdint>

#include "item/wire.h"

namespace kiv {

// Whether items that still fit are written behind one that did not. The encode fails either way;
// the choice shows in the length that the caller is left with.
enum class AfterFailure { stop, go_on };

struct Writer {
  TKIV_MSG* msg;
  uint8_t* at;
  uint8_t* end;  // Drawn in to `at` to stop the writer.
  int32_t items;
  AfterFailure after_failure;
  int32_t failures = 0;
  int32_t status = 0;  // The first failure: -1 or an item code.
  int32_t nesting = 0;
};

// Opens a writer behind the items that the record holds.
Writer begin_put(TKIV_MSG* msg, AfterFailure after_failure);

// Writes the record's words back. Returns 0, or -1 after any failure.
int32_t end_put(const Writer& out);

inline bool failed(const Writer& out) {
  return out.status != 0;
}

// Fails and stops the writer, for a record that describes no well-formed body.
void fail(Writer& out);

// ---- Items ----

// Any item: `count` elements, or the header of a list of `count`.
void put_item(Writer& out, uint32_t format, const void* data, int32_t count);

// The short path: if there is room, writes a header of one length byte and returns where the `size`
// data bytes go. Else null, and put_item finds out why.
inline uint8_t* open_short_item(Writer& out, uint32_t format, int32_t length, int32_t size) {
  uint8_t* const at = out.at;
  if (out.end - at < kShortHeaderSize + size) return nullptr;
  out.at = at + kShortHeaderSize + size;
  ++out.items;
  write_short_header(at, format, length);
  return at + kShortHeaderSize;
}

inline void put_list(Writer& out, int32_t count) {
  if (count >= 0 && count <= kMaxShortLength && open_short_item(out, ITEM_L, count, 0)) return;
  put_item(out, ITEM_L, nullptr, count);
}

// A value that is a single item. A list can only be an empty one: its elements are not here. Data
// that fit one length byte take the short path.
inline void put_value(Writer& out, uint32_t format, int32_t count, const void* data) {
  const int32_t unit = wire_unit(format);
  const int64_t size = int64_t{count} * unit;
  if (unit > 0 && data && size > 0 && size <= kMaxShortLength) {
    const auto length = static_cast<int32_t>(size);
    if (uint8_t* to = open_short_item(out, format, length, length)) {
      if (count == 1) return KivRevCpy(to, data, unit);
      return copy_elements(to, data, length, unit);
    }
  }
  if (format == ITEM_L && count > 0) return fail(out);
  put_item(out, format, data, count);
}

// The same from a record's `format`, `count` and `data`.
inline void put_value(Writer& out, const auto& record) {
  put_value(out, record.format, record.count, record.data);
}

// One element: the word's low bytes, or the word widened with zeros.
inline void put_word(Writer& out, uint32_t format, uint32_t word) {
  const uint64_t widened = word;
  put_value(out, format, 1, &widened);
}

void put_text(Writer& out, const char* text);

// ---- Lists ----

// Whether a count has its array. Fails the writer if not.
inline bool require_array(Writer& out, const void* array, int32_t count) {
  if (count > 0 && !array) fail(out);
  return count <= 0 || array;
}

// The entries of `count` slots, without a list header. A free slot fails.
template <class T>
void put_entries(Writer& out, T* const* slots, int32_t count, auto&& put_entry) {
  if (!require_array(out, slots, count)) return;
  for (int32_t i = 0; i < count; ++i) {
    if (!slots[i]) return fail(out);
    put_entry(out, *slots[i]);
  }
}

// L,count {entry}
template <class T>
void put_each(Writer& out, T* const* slots, int32_t count, auto&& put_entry) {
  put_list(out, count);
  put_entries(out, slots, count, put_entry);
}

// The same for a writer that goes on, but this list ends with the first entry that fails.
template <class T>
void put_each_until_failure(Writer& out, T* const* slots, int32_t count, auto&& put_entry) {
  const int32_t earlier_failures = out.failures;
  put_each(out, slots, count, [&](Writer&, const T& entry) {
    if (out.failures == earlier_failures) put_entry(out, entry);
  });
}

// L,count {format word}
void put_words(Writer& out, uint32_t format, const uint32_t* words, int32_t count);

// L,count {A text}, a free slot as an empty text.
void put_texts(Writer& out, const char* const* texts, int32_t count);

}  // namespace kiv
