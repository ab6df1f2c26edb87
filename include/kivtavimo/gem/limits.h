// Limits monitoring: S2F45, S2F46, S2F47 and S2F48.

#ifndef KIVTAVIMO_GEM_LIMITS_H
#define KIVTAVIMO_GEM_LIMITS_H

#include "../items.h"

// ---- One limit of a variable ----

// Its deadbands have the format of the record that holds it. In a TLIMIT_INFO each has its
// `value_count` elements; in a TLIMIT_RSP_INFO a reader may count on one element only, whatever
// `value_count` says.
typedef struct TLIMIT_DB_INFO {
  uint32_t limitid;
  void* upperdb;  // NULL where there is none.
  void* lowerdb;
} TLIMIT_DB_INFO;

// ---- S2F45: the limits of one variable, and a list of them ----

typedef struct TLIMIT_INFO {
  uint32_t vid;
  int32_t count;
  TLIMIT_DB_INFO** limits;
  uint32_t format;      // Of every deadband.
  int32_t value_count;  // The elements of each deadband.
} TLIMIT_INFO;

typedef struct TLIMIT_LIST {
  int32_t count;
  TLIMIT_INFO** entries;
} TLIMIT_LIST;

KIV_API void KivInitTLIMIT_INFO(TLIMIT_INFO* info, uint32_t vid, uint32_t format,
                                int32_t value_count, int32_t count);
// Takes `value_count` elements of the record's format from each deadband given; a NULL one, or a
// value of no bytes, stays NULL. A limit without an upper deadband is sent without deadbands.
// Note the order: the upper deadband first.
KIV_API int32_t KivPutTLIMIT_INFO(TLIMIT_INFO* info, uint32_t limitid, const void* upperdb,
                                  const void* lowerdb);
// A free slot stays free. With a value count of 0, a deadband of any format but A and J becomes
// NULL, and so its limit one without deadbands.
KIV_API int32_t KivCopyTLIMIT_INFO(TLIMIT_INFO* dst, const TLIMIT_INFO* src);
KIV_API void KivFreeTLIMIT_INFO(TLIMIT_INFO* info);
// Also frees the record, as for the one that KivDecodeLimitExt hands out.
KIV_API void KivFreeTLIMIT_INFO_ALL(TLIMIT_INFO* info);

KIV_API void KivInitTLIMIT_LIST(TLIMIT_LIST* list, int32_t count);
// Stores a copy made as KivCopyTLIMIT_INFO makes it.
KIV_API int32_t KivPutTLIMIT_LIST(TLIMIT_LIST* list, const TLIMIT_INFO* info);
// Unlike KivPutTLIMIT_LIST, gives an entry without limits format 0 and value count 0.
KIV_API int32_t KivCopyTLIMIT_LIST(TLIMIT_LIST* dst, const TLIMIT_LIST* src);
KIV_API void KivFreeTLIMIT_LIST(TLIMIT_LIST* list);

// ---- S2F46: the acknowledge of one variable, and of all ----

typedef struct TLIMIT_ERR_INFO {
  uint32_t vid;
  uint32_t lvack;
  int32_t count;
  uint32_t* limitid;   // KIV_FREE_WORD marks a free slot.
  uint32_t* limitack;  // Paired with `limitid` by index.
} TLIMIT_ERR_INFO;

typedef struct TLIMIT_ERR_LIST {
  uint32_t vlaack;
  int32_t count;
  TLIMIT_ERR_INFO** entries;
} TLIMIT_ERR_LIST;

KIV_API void KivInitTLIMIT_ERR_INFO(TLIMIT_ERR_INFO* info, uint32_t vid, uint32_t lvack,
                                    int32_t count);
// Fills the first free pair.
KIV_API int32_t KivPutTLIMIT_ERR_ID(TLIMIT_ERR_INFO* info, uint32_t limitid, uint32_t limitack);
// Clears `dst` first, and leaves it so for a NULL `src`.
KIV_API void KivCopyTLIMIT_ERR_INFO(TLIMIT_ERR_INFO* dst, const TLIMIT_ERR_INFO* src);
KIV_API void KivFreeTLIMIT_ERR_INFO(TLIMIT_ERR_INFO* info);

KIV_API void KivInitTLIMIT_ERR_LIST(TLIMIT_ERR_LIST* list, uint32_t vlaack, int32_t count);
KIV_API int32_t KivPutTLIMIT_ERR_LIST(TLIMIT_ERR_LIST* list, const TLIMIT_ERR_INFO* info);
KIV_API void KivFreeTLIMIT_ERR_LIST(TLIMIT_ERR_LIST* list);

// ---- S2F48: the limit attributes of one variable, and of all ----

typedef struct TLIMIT_RSP_INFO {
  uint32_t vid;
  char* units;
  uint32_t format;      // Of LIMITMIN, LIMITMAX and every deadband.
  int32_t value_count;  // Decoded: LIMITMAX's elements, which a copy keeps. Else 0. Not sent.
  void* limitmin;       // NULL where there is none.
  void* limitmax;
  int32_t count;
  TLIMIT_DB_INFO** limits;
} TLIMIT_RSP_INFO;

typedef struct TLIMIT_RSP_LIST {
  int32_t count;
  TLIMIT_RSP_INFO** entries;
} TLIMIT_RSP_LIST;

// Takes one element of `format` from each limit value given; a NULL one stays NULL.
KIV_API void KivInitTLIMIT_RSP_INFO(TLIMIT_RSP_INFO* info, uint32_t vid, const char* units,
                                    uint32_t format, const void* limitmin, const void* limitmax,
                                    int32_t count);
// Takes one element of the record's format from each deadband given. Note the order: the lower
// deadband first. -1 for a record of no slots.
KIV_API int32_t KivPutTLIMIT_RSP_INFO(TLIMIT_RSP_INFO* info, uint32_t limitid, const void* lowerdb,
                                      const void* upperdb);
// Copies one element of each deadband, and of LIMITMIN and LIMITMAX one element or `value_count`
// elements where that is more. A NULL UNITS stays NULL.
KIV_API int32_t KivCopyTLIMIT_RSP_INFO(TLIMIT_RSP_INFO* dst, const TLIMIT_RSP_INFO* src);
KIV_API void KivFreeTLIMIT_RSP_INFO(TLIMIT_RSP_INFO* info);

KIV_API void KivInitTLIMIT_RSP_LIST(TLIMIT_RSP_LIST* list, int32_t count);
// -1 for a list of no slots.
KIV_API int32_t KivPutTLIMIT_RSP_LIST(TLIMIT_RSP_LIST* list, const TLIMIT_RSP_INFO* info);
KIV_API void KivFreeTLIMIT_RSP_LIST(TLIMIT_RSP_LIST* list);

// ---- The event of a limit ----

// No message carries this record; the application gives its fields their meaning, which their
// names only suggest.
typedef struct TVLIMIT_EVENT_INFO {
  uint32_t vid;
  char* text;  // NULL where there is none.
  uint32_t limitid;
  uint32_t transition;
} TVLIMIT_EVENT_INFO;

// Copies the three words, and the text if there is one. Nothing happens if either is NULL.
KIV_API void KivCopyTVLIMIT_EVENT_INFO(TVLIMIT_EVENT_INFO* dst, const TVLIMIT_EVENT_INFO* src);
// Frees the text and sets it NULL. Unlike other Free functions it leaves the three words as they
// are.
KIV_API void KivFreeTVLIMIT_EVENT_INFO(TVLIMIT_EVENT_INFO* event);

// ---- Messages ----
//
// A deadband, LIMITMIN or LIMITMAX that the record lacks, where one is sent, goes out as an empty
// item of the entry's format. The values of one variable are sent in its record's one format; a
// decoded record keeps the format and count that the list below gives, even where a peer mixed
// them. Each of its value buffers holds the elements that were received, zero-padded to room for
// at least one element of that format and a zero byte: in S2F45 and for S2F48's LIMITMIN and
// LIMITMAX, room for the whole count; for an S2F48 deadband, room for one element, so that a few
// bytes of a body cannot take a kilobyte each.

// S2F45 define variable limit attributes:
//   L,2 {U4 DATAID, L,n {LIMITS}}
//   LIMITS: L,2 {U4 VID, L,m {L,2 {B LIMITID, L,2 {UPPERDB, LOWERDB} or L,0}}}
// DATAID is sent as 1. A deadband is any value of at most 8 bytes. A decoded entry takes its format
// and value count from the last UPPERDB read; LOWERDB's own format is not kept. An empty deadband
// decodes as NULL, so that it goes out again as an empty item; only in an entry of value count 0
// does it get a buffer, so that L,2 {empty, empty} keeps its list. So an empty UPPERDB in an entry
// of a count above 0 leaves its limit without deadbands. The body decoder rewinds.
KIV_API int32_t KIV_EncodeS2F45(uint8_t* buf, int32_t buflen, const TLIMIT_LIST* list,
                                uint32_t* outlen);
KIV_API int32_t KIV_DecodeS2F45(const uint8_t* buf, int32_t msglen, TLIMIT_LIST* list);
KIV_API int32_t KivEncodeS2F45(TKIV_MSG* msg, const TLIMIT_LIST* list);
KIV_API int32_t KivDecodeS2F45(TKIV_MSG* msg, TLIMIT_LIST* list);

// LIMITS alone, as a body of its own. The second and third arguments are not used. The decoder
// rewinds, so the body must hold this one item.
KIV_API int32_t KivEncodeLimit(TKIV_MSG* msg, uint32_t unused1, uint32_t unused2,
                               const TLIMIT_INFO* info);
KIV_API int32_t KivDecodeLimit(TKIV_MSG* msg, TLIMIT_INFO* info);
// Allocates the record, stores it in *info and decodes into it. The record is handed out also
// after a failure, cleared, or NULL if it could not be allocated; free it with
// KivFreeTLIMIT_INFO_ALL.
KIV_API int32_t KivDecodeLimitExt(TKIV_MSG* msg, TLIMIT_INFO** info);

// S2F46 define variable limit attribute acknowledge:
//   L,2 {B? VLAACK, L,n {L,3 {U4? VID, B? LVACK, L,2 {B? LIMITID, B? LIMITACK} or L,0}}}
// Only the first pair of an entry is sent, and L,0 for an entry of count 0; a decoded entry has
// count 1 or 0. The body decoder rewinds.
KIV_API int32_t KIV_EncodeS2F46(uint8_t* buf, int32_t buflen, const TLIMIT_ERR_LIST* list,
                                uint32_t* outlen);
KIV_API int32_t KIV_DecodeS2F46(const uint8_t* buf, int32_t msglen, TLIMIT_ERR_LIST* list);
KIV_API int32_t KivEncodeS2F46(TKIV_MSG* msg, const TLIMIT_ERR_LIST* list);
KIV_API int32_t KivDecodeS2F46(TKIV_MSG* msg, TLIMIT_ERR_LIST* list);

// S2F47 variable limit attribute request: L,n {U4 VID}, as KivEncodeVidList and KivDecodeVidList
// code it.
KIV_API int32_t KIV_EncodeS2F47(uint8_t* buf, int32_t buflen, const uint32_t* vids, int32_t n,
                                uint32_t* outlen);
KIV_API int32_t KIV_DecodeS2F47(const uint8_t* buf, int32_t msglen, uint32_t* vids, int32_t max,
                                int32_t* n);

// S2F48 variable limit attribute send:
//   L,n {L,2 {U4 VID, L,4 {A:256 UNITS, LIMITMIN, LIMITMAX, L,m {L,3 {B LIMITID, UPPERDB,
//   LOWERDB}}} or L,0}}
// Each limit value is any value of at most 1,024 bytes; one element of the entry's format is sent.
// An entry of count 0 is sent as L,0, without its units and limit values. A decoded entry takes
// its format and value count from LIMITMAX; an empty value decodes as NULL, and so does an empty
// UNITS.
KIV_API int32_t KIV_EncodeS2F48(uint8_t* buf, int32_t buflen, const TLIMIT_RSP_LIST* list,
                                uint32_t* outlen);
KIV_API int32_t KIV_DecodeS2F48(const uint8_t* buf, int32_t msglen, TLIMIT_RSP_LIST* list);
KIV_API int32_t KivEncodeS2F48(TKIV_MSG* msg, const TLIMIT_RSP_LIST* list);
KIV_API int32_t KivDecodeS2F48(TKIV_MSG* msg, TLIMIT_RSP_LIST* list);

#endif
