#include "gem300/stream16/item_values.h"

#include <utility>

namespace kiv {

namespace {

constexpr ValueRule kAnyValue{.storage = Storage::terminated_or_null};

void get_item_value(Reader& in, TITEM_VAL& item) {
  const Item next = peek(in);
  item.format = next.format;
  if (next.format == ITEM_L) {
    item.count = get_list(in);
    return;
  }
  const Value value = get_value(in, kAnyValue);
  item.count = value.count;
  item.length = data_size(next);
  item.data = value.data;
}

// The whole items from the reader's position, up to `max`; an item that is cut off or of no format
// counts too, so that reading it fails.
int32_t items_ahead(const Reader& in, int32_t max) {
  int32_t count = 0;
  for (const uint8_t* at = in.at; count < max && at != in.end; ++count) {
    const Item item = KivGetItemHdr(at, in.end);
    if (item.format == LEND) return count + 1;
    at = item.data + data_size(item);
  }
  return count;
}

}  // namespace

int32_t KivDecodeItemValList(TKIV_MSG* msg, int32_t max, TITEM_VAL** items) {
  *items = nullptr;
  Reader in = begin_get(msg, From::start, Mark::item_values);
  int32_t capacity = items_ahead(in, max);
  make_slots(in, *items, capacity, capacity);
  int32_t count = 0;
  while (count < capacity && in.at != in.end) {
    get_item_value(in, (*items)[count]);
    if (!failed(in)) ++count;
  }
  if (end_get(in) == 0) return count;
  KivFreeItemValList(*items, capacity);
  return -1;
}

void KivFreeItemValList(TITEM_VAL*& items, int32_t count) {
  for (int32_t i = 0; items && i < count; ++i) release(items[i].data);
  release(items);
}

void* KivTakeItemVal(TITEM_VAL& item) {
  return std::exchange(item.data, nullptr);
}

}  // namespace kiv
