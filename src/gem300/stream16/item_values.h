// A reader of a body's items one after another, whatever their formats. No message uses it.

#pragma once

#include "item/codec.h"

namespace kiv {

struct TITEM_VAL {
  uint32_t format;
  int32_t count;   // Elements, or a list's elements.
  int32_t length;  // Data bytes; 0 for a list.
  void* data;      // The elements and a zero byte behind them; NULL for a list or an empty item.
};

// Rewinds and reads up to `max` items in order, list headers among them, into a new array that
// *items receives. Returns how many were read: fewer when the body ends first. -1, with nothing
// kept, for an item that is cut off or malformed.
int32_t KivDecodeItemValList(TKIV_MSG* msg, int32_t max, TITEM_VAL** items);

// Frees the data of `count` items, and the array.
void KivFreeItemValList(TITEM_VAL*& items, int32_t count);

// Hands out an item's data, which the caller then frees with KivFreeMem.
void* KivTakeItemVal(TITEM_VAL& item);

}  // namespace kiv
