// Lists of variable values: the bodies of S1F4, S2F14 and S2F15.

#ifndef KIVTAVIMO_GEM_VALUE_LIST_H
#define KIVTAVIMO_GEM_VALUE_LIST_H

#include "../items.h"

struct TV_VALUE;

// A list of values. A slot is free while it holds NULL.
typedef struct TV_VALUE_LIST {
  int32_t count;
  struct TV_VALUE** entries;
} TV_VALUE_LIST;

// One value, with the identifier of its variable.
typedef struct TV_VALUE {
  uint32_t id;  // The VID, SVID or ECID; 0 where the body carries none.
  uint32_t format;
  int32_t count;  // Elements; for L the slots of the nested list.
  // The elements, with two zero bytes behind a text. For L: a TV_VALUE_LIST of further values,
  // which the entry owns; NULL, with a count of 0, is sent as an empty list.
  void* data;
} TV_VALUE;

// Makes `n` free slots. Returns the list.
KIV_API TV_VALUE_LIST* KivInitTV_VALUE_LIST(TV_VALUE_LIST* list, int32_t n);
// Puts a value into the first free slot: `count` elements from `src`, zeros if it is NULL; a text
// is cut at `count` characters, or padded with zeros up to them. L makes a nested list of `count`
// free slots, which is filled with this same function through the slot's `data`. -1 when no slot
// is free, for a negative count and for a code that is no item format.
KIV_API int32_t KivPutTV_VALUE_LIST(TV_VALUE_LIST* list, uint32_t id, uint32_t format,
                                    int32_t count, const void* src);
// Sets the identifier of a filled slot. -1 for an index outside the list or a free slot.
KIV_API int32_t KivPutTV_VALUE_LIST_vid(TV_VALUE_LIST* list, int32_t index, uint32_t id);
// Returns the identifier of a filled slot and stores its format and count; -1 for an index outside
// the list or a free slot, so that an identifier 0xFFFFFFFF reads the same as a failure.
KIV_API int32_t KivGetTV_VALUE_LIST_vid(const TV_VALUE_LIST* list, int32_t index, uint32_t* format,
                                        int32_t* count);
// Copies a filled slot's value into `dest`: a text with its terminator, the count of a list as a
// 32-bit word, or else count elements. -1 for an index outside the list, a free slot, or a format
// that is no item format.
KIV_API int32_t KivGetTV_VALUE_LIST_V_value(const TV_VALUE_LIST* list, int32_t index, void* dest);
// Frees the values, nested lists and all, to any depth.
KIV_API void KivFreeTV_VALUE_LIST(TV_VALUE_LIST* list);

// V: one item of at most 262,144 data bytes, or L,n {V}

// S1F4 and S2F14: L,n {V}
// The identifiers do not travel, and decode as 0. An empty value decodes without a buffer. L,0
// fails the decode, although it encodes.
KIV_API int32_t KivEncodeTV_VALUE_LIST(TKIV_MSG* msg, const TV_VALUE_LIST* list);
KIV_API int32_t KivDecodeTV_VALUE_LIST(TKIV_MSG* msg, TV_VALUE_LIST* list);

// S2F15: L,n {L,2 {U4 ECID, V ECV}}
// The encoder begins no entry after one that failed. An empty text decodes as a buffer that holds
// an empty text.
KIV_API int32_t KivEncodeS2F15(TKIV_MSG* msg, const TV_VALUE_LIST* list);
KIV_API int32_t KivDecodeS2F15(TKIV_MSG* msg, TV_VALUE_LIST* list);
// KivEncodeVarValMsg is KivEncodeS2F15. KivDecodeVarValMsg, though, reads L,n {V} as the S1F4
// decoder does, except that it rewinds, accepts L,0 and decodes an empty text as KivDecodeS2F15
// does.
KIV_API int32_t KivEncodeVarValMsg(TKIV_MSG* msg, const TV_VALUE_LIST* list);
KIV_API int32_t KivDecodeVarValMsg(TKIV_MSG* msg, TV_VALUE_LIST* list);

#endif
