// The exported calls for one item. The message record holds counts and no position, so each of them
// walks the body from its start; the library's own codecs keep a cursor instead.

#include <algorithm>

#include "item/reader.h"

using namespace kiv;

static_assert(has_words<TKIV_MSG>(11));

// Reads length as the buffer's size, then restarts it as the count of bytes written: 100 becomes
// capacity 100 and length 0. A second call would therefore take the bytes written so far for the
// whole buffer.
int32_t DV_InitItemPut(TKIV_MSG* msg) {
  if (!msg->data || msg->length < 0) return -1;
  msg->items = 0;
  msg->capacity = msg->length;
  msg->length = 0;
  return 0;
}

int32_t DV_PutItem(TKIV_MSG* msg, uint32_t format, const void* data, int32_t count) {
  if (!KivCkItemFormat(format)) return DV_ERR_FORMAT;
  if (!msg->data) return -1;
  if (msg->capacity <= 0) return 0;
  const int32_t position = KivSeekItemEnd(msg->data, msg->capacity, msg->items);
  if (position < 0) return DV_ERR_POS;
  const int32_t room = msg->capacity - std::max(position, msg->length);
  const int32_t size = KivPutItemData(msg->data + position, room, format, data, count);
  if (size < 0) return size;
  ++msg->items;
  msg->length += size;
  return count;
}

int32_t DV_InitItemGet(TKIV_MSG* msg) {
  msg->items = LEND;
  if (msg->length < 0) return -1;
  // The format is the upper six bits of an item's first byte: 0x41 gives 16.
  if (msg->data && msg->length > 0) msg->items = msg->data[0] >> 2;
  msg->index = 0;
  msg->capacity = 0;
  return 0;
}

int32_t DV_GetItem(TKIV_MSG* msg, uint32_t format, void* dest, int32_t max) {
  if (!KivCkItemFormat(format)) return DV_ERR_FORMAT;
  Reader in = begin_get(msg, From::position);
  const Item item = get_item(in, format, max);
  // Returning before end_get leaves the record's position alone, so the same item can be asked for
  // again.
  if (failed(in)) return in.status;
  if (data_size(item) > 0) {
    if (!dest) return -1;
    KivGetItemData(dest, item);
  }
  end_get(in);
  return format == ITEM_L ? item.length : KivGetItemCount(item);
}

int32_t DV_GetItemSize(const TKIV_MSG* msg, uint32_t format, int32_t maxbytes) {
  if (!msg->data || msg->length <= 0) return -1;
  const uint8_t* end = msg->data + msg->length;
  const Item item = KivGetItemHdr(KivSeekItem(msg->data, end, msg->index), end);
  if (item.format == LEND) return -1;
  // Size is tested before format, so an oversized item of another format gives DV_ERR_SIZE.
  if (data_size(item) > maxbytes) return DV_ERR_SIZE;
  return item.format == format ? KivGetItemCount(item) : DV_ERR_FORMAT;
}

// The result is the next item's format even where the count stored is an error code, so a caller
// has to look at both.
int32_t kiv_get_item_format_count(const TKIV_MSG* msg, int32_t maxbytes, int32_t* count) {
  if (msg->items == LEND) return DV_ERR_FORMAT;
  *count = DV_GetItemSize(msg, msg->items, maxbytes);
  return msg->items;
}
