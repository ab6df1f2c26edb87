// The cursor that reads a body. It keeps the first failure and yields 0 and null from then on, so a
// layout is a straight line of gets with one check at its end.
//
// An empty body is no failure in itself: every get of a given format finds an empty item there.

#pragma once

#include <cstdint>
#include <string_view>

#include "item/records.h"
#include "item/value.h"
#include "item/wire.h"

namespace kiv {

// Where reading starts: at the body's first item, or at the record's position.
enum class From { start, position };

struct Reader {
  TKIV_MSG* msg = nullptr;
  const uint8_t* at = nullptr;
  const uint8_t* end = nullptr;  // Drawn in to `at` by a failure.
  int32_t index = 0;
  int32_t unannounced = 0;  // How many more elements the body's lists may announce.
  int32_t nesting = 0;
  int32_t status = 0;  // The first failure: -1 or an item code.
  Mark mark = Mark::none;
};

// Opens a reader whose blocks carry `mark`.
Reader begin_get(TKIV_MSG* msg, From from, Mark mark = Mark::none);

// Writes the record's words back. Returns 0, or -1 after any failure.
int32_t end_get(const Reader& in);

inline bool failed(const Reader& in) {
  return in.status != 0;
}

void fail(Reader& in, int32_t code = -1);

inline void require(Reader& in, bool condition) {
  if (!condition) fail(in);
}

// ---- Items ----

// The next item, which stays unread.
inline Item peek(const Reader& in) {
  return KivGetItemHdr(in.at, in.end);
}

// Fails with the item code that says why `found` is not the item that was asked for.
void reject(Reader& in, const Item& found, int64_t max_size);

// Consumes `item`, as peek gave it, if it has `format` and at most `max` whole elements. Else the
// reader fails and the result is an empty item.
inline Item take(Reader& in, const Item& item, uint32_t format, int32_t max) {
  const int32_t unit = wire_unit(format);
  const int32_t size = data_size(item);
  const int64_t max_size = int64_t{unit} * max;
  if (item.format != format || size > max_size || (size & (unit - 1)) != 0) [[unlikely]] {
    reject(in, item, max_size);
    return {.format = format};
  }
  in.at = item.data + size;
  ++in.index;
  return item;
}

inline Item get_item(Reader& in, uint32_t format, int32_t max) {
  return take(in, peek(in), format, max);
}

// ---- Words: one element of a format of up to four bytes ----

// An empty item, like a failure, gives `fallback`.
inline uint32_t get_word_or(Reader& in, uint32_t format, uint32_t fallback) {
  const Item item = get_item(in, format, 1);
  if (item.length == 0) return fallback;
  uint64_t word = 0;
  KivRevCpy(&word, item.data, wire_unit(format));
  return static_cast<uint32_t>(word);
}

inline uint32_t get_word_or_zero(Reader& in, uint32_t format) {
  return get_word_or(in, format, 0);
}

// An empty item fails.
inline uint32_t get_word(Reader& in, uint32_t format) {
  const bool is_empty = peek(in).length == 0;
  const uint32_t word = get_word_or_zero(in, format);
  require(in, !is_empty);
  return word;
}

// ---- Texts: an A item of at most `max` characters ----

// The characters, still in the body.
std::string_view get_chars(Reader& in, int32_t max);

// Into a caller's max + 1 bytes, which a failure leaves alone.
void get_text_into(Reader& in, char* dest, int32_t max);

// A new text of characters that were got; null for none.
char* copy_chars_or_null(Reader& in, std::string_view chars);

// A new text. These differ in what an empty item gives: an empty text, null, or a failure.
char* get_text(Reader& in, int32_t max);
char* get_text_or_null(Reader& in, int32_t max);
char* get_nonempty_text(Reader& in, int32_t max);

using TextGetter = char* (*)(Reader& in, int32_t max);

// ---- Values: one item of any format ----

// The buffer that a decoded value gets. With `_or_null`, an empty value gets none.
enum class Storage {
  value_buffer,  // As KivAllocBuff makes it.
  value_buffer_or_null,
  terminated,  // The elements and one zero byte.
  terminated_or_null,
};

struct ValueRule {
  int32_t max_bytes = INT32_MAX;
  int32_t max_elements = INT32_MAX;
  Storage storage;
};

// Consumes the item. An empty list is a value; a list with elements is not.
inline Item get_any_item(Reader& in, int32_t max_bytes, int32_t max_elements = INT32_MAX) {
  const Item item = peek(in);
  if (item.format == LEND || item.length > (item.format == ITEM_L ? 0 : max_bytes)) [[unlikely]] {
    fail(in);
    return {.format = ITEM_L};
  }
  return take(in, item, item.format, max_elements);
}

inline Value get_value(Reader& in, const ValueRule& rule) {
  const Item item = get_any_item(in, rule.max_bytes, rule.max_elements);
  Value value{item.format, KivGetItemCount(item)};
  const bool is_empty = value.count == 0;
  if (rule.storage == Storage::terminated ||
      (rule.storage == Storage::terminated_or_null && !is_empty)) {
    value.data = allocate(in, Block::value, item.length + 1);
  } else if (rule.storage == Storage::value_buffer || !is_empty) {
    value.data = make_value_buffer(in, value.format, value.count);
  }
  if (value.data) KivGetItemData(value.data, item);
  return value;
}

// The same into a record's `format`, `count` and `data`.
inline void get_value(Reader& in, auto& record, const ValueRule& rule) {
  const Value value = get_value(in, rule);
  record.format = value.format;
  record.count = value.count;
  record.data = value.data;
}

// ---- Lists ----

// Accounts for a list of `count` elements, and returns the count or, after a failure, 0. Every
// element takes at least a byte, so a body whose lists announce more is refused here, before any
// memory is spent on its word.
inline int32_t announce(Reader& in, int32_t count) {
  if (count > in.unannounced) [[unlikely]] {
    fail(in);
    return 0;
  }
  if (count > 0) in.unannounced -= count;
  return count;
}

// A list header: its number of elements.
inline int32_t get_list(Reader& in) {
  return announce(in, get_item(in, ITEM_L, 0).length);
}

inline void expect_list(Reader& in, int32_t count) {
  require(in, get_list(in) == count);
}

// A list of `count` elements or of none: whether it has them.
inline bool get_optional_list(Reader& in, int32_t count) {
  const int32_t found = get_list(in);
  require(in, found == 0 || found == count);
  return found == count;
}

// Fills `count` slots with new entries, each read by get_entry(in, entry).
template <class T>
void get_entries(Reader& in, T** slots, int32_t count, auto&& get_entry) {
  for (int32_t i = 0; i < count && !failed(in); ++i) make_entry(in, slots[i], get_entry);
}

// L,count {entry}
template <class T>
void get_each(Reader& in, T**& slots, int32_t& count, auto&& get_entry) {
  make_slots(in, slots, count, get_list(in));
  get_entries(in, slots, count, get_entry);
}

// L,count {format word}, an empty item as 0.
void get_words(Reader& in, uint32_t format, uint32_t*& words, int32_t& count);
// `count` format words into a caller's array, behind their list header; an empty item leaves its
// word as it was.
void get_words_into(Reader& in, uint32_t format, uint32_t* words, int32_t count);

// The same behind a list header of `announced` elements that was read already.
void get_words(Reader& in, uint32_t format, uint32_t*& words, int32_t& count, int32_t announced);

// L,count {A text}
void get_texts(Reader& in, char**& texts, int32_t& count, TextGetter get_one, int32_t max);

}  // namespace kiv
