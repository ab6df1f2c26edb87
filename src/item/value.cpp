#include "item/value.h"

#include <algorithm>
#include <cstring>

using namespace kiv;

namespace {

constexpr int32_t kListValueSize = 4;  // The value of a list is one word.

// Sizes are counted in 64 bits, in which no count of elements wraps. No buffer holds more than
// this, and every allocation refuses more; what is copied without one is checked against it.
constexpr uint64_t kMaxValueBytes = INT32_MAX;

constexpr bool is_word_sized(uint32_t format) {
  return format == ITEM_L || format == LEND;
}

// The bytes of a value's elements. L and LEND hold one word whatever their count.
uint64_t elements_size(uint32_t format, int64_t count) {
  return is_word_sized(format) ? kListValueSize
                               : kiv_get_item_unit_size(format) * std::max<int64_t>(count, 0);
}

uint64_t buffer_size(uint32_t format, int64_t count) {
  if (is_word_sized(format)) return kListValueSize;
  return elements_size(format, count) + (is_text(format) ? 1 : 0);
}

void set_text_value(char* dest, const char* src, size_t padded, size_t max) {
  const std::string_view text = view(src, max);
  write_text(dest, text);
  if (text.size() < padded) std::memset(dest + text.size(), 0, padded - text.size() + 1);
}

}  // namespace

namespace kiv {

uint64_t value_buffer_size(uint32_t format, int32_t count) {
  const int64_t room = int64_t{count} + (is_text(format) ? 1 : 0);
  return room > 0 ? buffer_size(format, room) : 0;
}

void* make_value(Builder& build, uint32_t format, int32_t count, const void* src) {
  void* buffer = make_value_buffer(build, format, count);
  kiv_set_vdval(buffer, src, format, count, count);
  return buffer;
}

void* copy_value(Builder& build, uint32_t format, int32_t count, const void* src) {
  // A list's buffer holds its word whatever its count.
  if (format == ITEM_L) count = 1;
  void* buffer = src ? make_value_buffer(build, format, count) : nullptr;
  if (buffer && format != LEND) std::memcpy(buffer, src, elements_size(format, count));
  return buffer;
}

void* copy_elements(Builder& build, uint32_t format, int32_t count, const void* src) {
  const uint64_t unit = format == ITEM_L ? 0 : kiv_get_item_unit_size(format);
  const uint64_t size = unit * static_cast<uint64_t>(std::max(count, 0));
  void* copy = allocate(build, Block::value, size + 1);
  if (copy && src) std::memcpy(copy, src, size);
  return copy;
}

void* KivDupItemData(Builder& build, uint32_t format, int32_t count, const void* src) {
  const uint64_t size = elements_size(format, count);
  if (!src || size == 0) return nullptr;
  void* copy = allocate(build, Block::value, size + 1);
  return copy ? std::memcpy(copy, src, size) : nullptr;
}

void* KivDupItemVal(Builder& build, uint32_t format, int32_t count, const void* src) {
  if (format == ITEM_A) count = KivStrLen(static_cast<const char*>(src));
  return KivDupItemData(build, format, count, src);
}

void KivPrepValBuff(Builder& build, void*& buffer, uint32_t format, int32_t capacity, int32_t count,
                    const void* src) {
  if (!buffer) {
    const int32_t room = is_word_sized(format) ? 1 : std::min(count, INT32_MAX - 1) + 1;
    buffer = make_value_buffer(build, format, room);
  } else if (is_text(format) && !src) {
    *static_cast<char*>(buffer) = '\0';
  } else if (is_text(format)) {
    const int32_t length = KivStrLen(static_cast<const char*>(src));
    if (length <= capacity) return;
    release(buffer);
    buffer = allocate(build, Block::value, buffer_size(format, length));
  }
}

}  // namespace kiv

int32_t KivCalcBuffSize(uint32_t format, int32_t count) {
  if (count < 0 && !is_word_sized(format)) return -1;
  const uint64_t size = buffer_size(format, count);
  return size <= kMaxValueBytes ? static_cast<int32_t>(size) : -1;
}

void* KivAllocBuff(uint32_t format, int32_t count, int32_t mark) {
  const uint64_t size = value_buffer_size(format, count);
  return size > 0 && size <= kMaxValueBytes ? k_calloc(size, mark) : nullptr;
}

int32_t kiv_set_vdval(void* dest, const void* src, uint32_t format, int32_t count, int32_t max) {
  if (format == LEND) return LEND;
  if (!dest || !KivCkItemFormat(format)) return -1;
  max = std::max(max, 0);
  const int32_t used = std::clamp(count, 0, max);
  // On a 32-bit word a larger size would wrap, and a few bytes be copied for many.
  if (elements_size(format, used) > kMaxValueBytes) return -1;
  if (is_text(format)) {
    set_text_value(static_cast<char*>(dest), static_cast<const char*>(src), used, max);
  } else if (src) {
    std::memmove(dest, src, elements_size(format, used));
  } else {
    std::memset(dest, 0, elements_size(format, used));
  }
  return static_cast<int32_t>(format);
}

int32_t KivPtrDataCpy(uint32_t format, char* text, void* number, const void* src, int32_t max) {
  const int32_t size = std::min(kiv_get_item_unit_size(format), max);
  if (is_text(format)) {
    KivStrCpy(text, static_cast<const char*>(src));
  } else if (src) {
    KivMemCpy(number, src, size);
  } else {
    KivMemSet(number, 0, size);  // As in kiv_set_vdval, no value stands for zeros.
  }
  return static_cast<int32_t>(format);
}

int32_t KivPutITEM_A(TKIV_MSG* msg, const char* text) {
  return DV_PutItem(msg, ITEM_A, text, KivStrLen(text));
}

void KivCopyICODE_A(char** text, char* src, int32_t length) {
  *text = nullptr;
  if (!src || length < 1) return;
  src[length] = '\0';
  Builder build{Mark::copy_icode_a};
  *text = copy_text(build, std::string_view(src, length));
}

int32_t KivPutNullChar(char* buffer, int32_t position, int32_t size) {
  if (!has_slot(buffer, size, position)) return -1;
  buffer[position] = '\0';
  return 0;
}
