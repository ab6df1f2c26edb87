// The buffers in which records keep values of any format.

#pragma once

#include <cstdint>

#include "item/format.h"
#include "item/records.h"

namespace kiv {

struct Value {
  uint32_t format = ITEM_L;
  int32_t count = 0;
  void* data = nullptr;
};

// The size of KivAllocBuff's buffer; 0 where it gives none.
uint64_t value_buffer_size(uint32_t format, int32_t count);

// A zeroed buffer as KivAllocBuff makes it: none for an empty value, unless that is a text. A
// list's word has a zero byte behind it, since a recipe's copy takes a value of format 0 for a
// text.
inline void* make_value_buffer(auto& owner, uint32_t format, int32_t count) {
  const uint64_t size = value_buffer_size(format, count);
  return size > 0 ? allocate(owner, Block::value, size + (format == ITEM_L ? 1 : 0)) : nullptr;
}

// Such a buffer, filled from an application's value as kiv_set_vdval does it: a text ends at its
// terminator and NULL stands for zeros.
void* make_value(Builder& build, uint32_t format, int32_t count, const void* src);

// Such a buffer with the very bytes of a record's value; null if that has no buffer.
void* copy_value(Builder& build, uint32_t format, int32_t count, const void* src);

// The `count` elements and a zero byte behind them, zeros where `src` is null; a list or a negative
// count has no elements.
void* copy_elements(Builder& build, uint32_t format, int32_t count, const void* src);

// The value's bytes and a zero byte behind them; null if it has no buffer or no bytes.
void* KivDupItemData(Builder& build, uint32_t format, int32_t count, const void* src);

// The same, but an A value is its whole text.
void* KivDupItemVal(Builder& build, uint32_t format, int32_t count, const void* src);

// Makes a record's buffer ready for kiv_set_vdval. A missing one gets room for an element more than
// `count`; one that holds a text of up to `capacity` characters grows if `src` is longer.
void KivPrepValBuff(Builder& build, void*& buffer, uint32_t format, int32_t capacity, int32_t count,
                    const void* src);

}  // namespace kiv
