// SECS-II items: their formats, the message record, and calls that put and get one item at a time.

#ifndef KIVTAVIMO_ITEMS_H
#define KIVTAVIMO_ITEMS_H

#include "base.h"

// The format codes of SEMI E5. Records and arguments hold them as uint32_t.
typedef enum ITEM_FORMAT {
  ITEM_L = 0,
  ITEM_B = 8,
  ITEM_BOOLEAN = 9,
  ITEM_A = 16,
  ITEM_J = 17,
  ITEM_I8 = 24,
  ITEM_I1 = 25,
  ITEM_I2 = 26,
  ITEM_I4 = 28,
  ITEM_F8 = 32,
  ITEM_F4 = 36,
  ITEM_U8 = 40,
  ITEM_U1 = 41,
  ITEM_U2 = 42,
  ITEM_U4 = 44,
  LEND = 61  // No item is left. Never put or got.
} ITEM_FORMAT;

// Results of the item calls, beside -1.
enum {
  DV_ERR_FORMAT = -17,  // No such format, an item of another format, or no item left.
  DV_ERR_POS = -18,     // The body is full.
  DV_ERR_SIZE = -19     // The item does not fit.
};

// The message record: a body, and how far it has been written or read. To prepare one, zero it, set
// `data` and `length`, and call DV_InitItemPut or DV_InitItemGet. It does not own the body.
typedef struct TKIV_MSG {
  uint32_t stream;
  uint32_t function;
  uint32_t wbit;
  int32_t length;  // Encoding: the bytes written. Decoding: the body's length.
  uint8_t* data;   // The first byte of the body.
  uint32_t reserved1;
  int32_t items;  // Encoding: the items written. Decoding: the next item's format, or LEND.
  uint32_t reserved2;
  int32_t capacity;  // Encoding: the bytes available.
  int32_t index;     // Decoding: the next item's number, list headers included.
  uint32_t reserved3;
} TKIV_MSG;

// ---- One item at a time ----
// A list is an item of its own, followed by its elements. A call that fails changes nothing. Each
// call walks the body from its start, so code large bodies with the message calls.

// Prepares for writing: `length` becomes the capacity. -1 without `data` or for a negative length.
KIV_API int32_t DV_InitItemPut(TKIV_MSG* msg);

// Appends `count` elements from `data`, or the header of a list of `count` items. Returns `count`;
// 0, with nothing written, if the record has no capacity; DV_ERR_FORMAT; DV_ERR_POS; DV_ERR_SIZE,
// also for a negative count or a length above 16,777,215; or -1 if the body is NULL, or `data` for
// one or more elements of a format other than L.
KIV_API int32_t DV_PutItem(TKIV_MSG* msg, uint32_t format, const void* data, int32_t count);

// Prepares for reading, or rewinds to the first item: `items` becomes the code in the first byte,
// which may be no format, or LEND for an empty body. -1 for a negative length, which still sets
// `items` to LEND.
KIV_API int32_t DV_InitItemGet(TKIV_MSG* msg);

// Reads the next item, which must have `format`, into room for `max` elements; a text gets no
// terminator. Returns the item's elements, or a list's; 0 for an empty body; DV_ERR_SIZE for more
// data than the room holds; DV_ERR_FORMAT, also for an item that is cut off or ends in part of an
// element; or -1 if the body, or a `dest` that is needed, is NULL.
KIV_API int32_t DV_GetItem(TKIV_MSG* msg, uint32_t format, void* dest, int32_t max);

// The whole elements of the next item, 0 for a list, without reading it. -1 if there is none,
// DV_ERR_SIZE above `maxbytes` data bytes, DV_ERR_FORMAT if it has not `format`.
KIV_API int32_t DV_GetItemSize(const TKIV_MSG* msg, uint32_t format, int32_t maxbytes);

// Returns the code in `items`, the next item's format, and stores what DV_GetItemSize gives for it
// in *count. With no item left it returns DV_ERR_FORMAT and stores nothing.
KIV_API int32_t kiv_get_item_format_count(const TKIV_MSG* msg, int32_t maxbytes, int32_t* count);

// ---- Formats ----

// The bytes of one element on the wire: 0 for a list, -1 for a code that is no format.
KIV_API int32_t DV_GetItemCodeSize(uint32_t format);
// The bytes of one element in memory: the format's own width (1 for B, Boolean, A, J, I1 and U1; 2
// for I2 and U2; 4 for I4, U4 and F4; 8 for I8, U8 and F8), 1 for a list, 4 for LEND, and 0 for a
// code that is no format.
KIV_API int32_t kiv_get_item_unit_size(uint32_t format);
KIV_API int32_t KivGetItemSize(uint32_t format);
// The constant name, such as "U4", "Boolean" or "LEND"; NULL for any other code.
KIV_API const char* kiv_get_item_name(uint32_t format);
KIV_API const char* KivGetItemSymbol(uint32_t format);
// Copies the name, or "???", into `out` (8 bytes). Returns 0.
KIV_API int32_t KivGetItemName(uint32_t format, char* out);
// The code of a name in any case, or -1.
KIV_API int32_t kiv_get_item_code(const char* name);

#endif
