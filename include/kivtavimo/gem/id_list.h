// Identifier lists: the bodies of S1F3, S1F11, S2F13 and S2F29, and a part of S2F47.

#ifndef KIVTAVIMO_GEM_ID_LIST_H
#define KIVTAVIMO_GEM_ID_LIST_H

#include "../items.h"

// Identifiers appended in order. A record of no capacity has no array.
typedef struct TVID_LIST {
  int32_t count;
  int32_t capacity;
  uint32_t* ids;
} TVID_LIST;

// Makes room for `max` identifiers; the count stays 0.
KIV_API void KivInitTVID_LIST(TVID_LIST* list, int32_t max);
// Appends an identifier. -1 when the list is full.
KIV_API int32_t KivPutTVID_LIST(TVID_LIST* list, uint32_t id);
// Stores 0, then the identifier at the index if it is below the count. -1 outside.
KIV_API int32_t KivGetTVID_LIST(const TVID_LIST* list, int32_t index, uint32_t* id);
// Releases the array of a record whose capacity is not 0, then clears the record.
KIV_API void KivFreeTVID_LIST(TVID_LIST* list);

// L,n {U4 VID}
// The encoders stop at the first identifier that does not fit. An empty identifier item is
// accepted and leaves its word as it was.
KIV_API int32_t KivEncodeVidList(TKIV_MSG* msg, const uint32_t* ids, int32_t n);
KIV_API int32_t KivEncodeVidListExt(TKIV_MSG* msg, const TVID_LIST* list);
// Into the caller's array of `max` words. *n receives the list's count, or the item code, such as
// DV_ERR_FORMAT, when the body does not start with a list. A count above `max` returns -1 with the
// array untouched.
KIV_API int32_t KivDecodeVidList(TKIV_MSG* msg, uint32_t* ids, int32_t max, int32_t* n);
// Clears the record and fills it, count and capacity alike. After a failure the record keeps what
// was read, for the caller to free.
KIV_API int32_t KivDecodeVidListExt(TKIV_MSG* msg, TVID_LIST* list);

#endif
