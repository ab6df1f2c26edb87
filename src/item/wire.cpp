#include "item/wire.h"

namespace kiv {

namespace {

template <class Element>
void copy_each_reversed(void* to, const void* from, size_t size) {
  for (size_t i = 0; i < size; i += sizeof(Element)) {
    copy_reversed<Element>(static_cast<uint8_t*>(to) + i, static_cast<const uint8_t*>(from) + i);
  }
}

}  // namespace

void copy_elements(void* to, const void* from, int32_t size, int32_t unit) {
  if (unit == 4) return copy_each_reversed<uint32_t>(to, from, size);
  if (unit == 8) return copy_each_reversed<uint64_t>(to, from, size);
  if (unit == 2) return copy_each_reversed<uint16_t>(to, from, size);
  std::memcpy(to, from, size);
}

const uint8_t* KivSeekItem(const uint8_t* body, const uint8_t* end, int32_t index) {
  const uint8_t* at = body;
  for (int32_t passed = 0; passed < index; ++passed) {
    const Item item = KivGetItemHdr(at, end);
    if (item.format == LEND) return end;
    at = item.data + data_size(item);
  }
  return at;
}

int32_t KivSeekItemEnd(const uint8_t* body, int32_t capacity, int32_t items) {
  const auto offset = static_cast<int32_t>(KivSeekItem(body, body + capacity, items) - body);
  return offset < capacity ? offset : -1;
}

int32_t KivPutItemData(uint8_t* at, int32_t room, uint32_t format, const void* data,
                       int32_t count) {
  const int32_t unit = wire_unit(format);
  if (unit < 0) return DV_ERR_FORMAT;
  if (count < 0 || count > kMaxItemLength) return DV_ERR_SIZE;
  const int32_t size = count * unit;
  const int32_t length = format == ITEM_L ? count : size;
  if (length > kMaxItemLength) return DV_ERR_SIZE;
  if (size > 0 && !data) return -1;
  const int32_t length_bytes = length <= 0xFF ? 1 : length <= 0xFFFF ? 2 : 3;
  if (1 + length_bytes + size > room) return DV_ERR_SIZE;

  *at++ = static_cast<uint8_t>(format << 2 | length_bytes);
  for (int32_t i = length_bytes; i-- > 0;) *at++ = static_cast<uint8_t>(length >> 8 * i);
  if (size > 0) copy_elements(at, data, size, unit);
  return 1 + length_bytes + size;
}

}  // namespace kiv
