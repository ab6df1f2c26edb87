// Event reports: S6F11, S6F12, S6F15, S6F16, S6F19 and S6F20.

#ifndef KIVTAVIMO_GEM_EVENT_REPORT_H
#define KIVTAVIMO_GEM_EVENT_REPORT_H

#include "../items.h"

// ---- A variable's value: one item, or a list of further values ----

typedef struct TS6F11_V_INFO {
  uint32_t vid;  // For the application: never sent, and 0 when decoded.
  uint32_t format;
  int32_t count;                    // Elements, or a list's slots.
  void* data;                       // Decoded: followed by a zero byte, and NULL when empty.
  struct TS6F11_V_INFO** children;  // A list's slots.
} TS6F11_V_INFO;

// L makes `count` free slots, A takes the whole text whatever `count` is, and any other format
// takes `count` elements, which are zeros if `data` is NULL.
KIV_API int32_t KivInitTS6F11_V_INFO(TS6F11_V_INFO* value, uint32_t vid, uint32_t format,
                                     int32_t count, const void* data);
// Adds such a value to a list.
KIV_API int32_t KivPutTS6F11_V_INFO_L(TS6F11_V_INFO* list, uint32_t vid, uint32_t format,
                                      int32_t count, const void* data);
// A free slot becomes an empty list in the copy, and a text ends at its first zero byte. -1 for
// lists nested more than 256 deep, which no encoder sends; so also a report's Put and Copy.
KIV_API int32_t KivCopyTS6F11_V_INFO(TS6F11_V_INFO* dst, const TS6F11_V_INFO* src);
// Releases a tree of any depth and clears the node, whose own block stays with its holder.
KIV_API void KivFreeTS6F11_V_INFO(TS6F11_V_INFO* value);

// V: a tree whose items have at most 32,768 elements each.
KIV_API int32_t KivEncodeTS6F11_V_INFO(TKIV_MSG* msg, const TS6F11_V_INFO* value);
KIV_API int32_t KivDecodeTS6F11_V_INFO(TKIV_MSG* msg, TS6F11_V_INFO* value);

// ---- A report ----

typedef struct TS6F11_RP_INFO {
  uint32_t rptid;
  int32_t count;
  TS6F11_V_INFO** values;
} TS6F11_RP_INFO;

KIV_API void KivInitTS6F11_RP_INFO(TS6F11_RP_INFO* report, uint32_t rptid, int32_t count);
KIV_API int32_t KivPutTS6F11_RP_INFO(TS6F11_RP_INFO* report, const TS6F11_V_INFO* value);
// -1 for a report with a free slot; also for one of no values, although that is copied.
KIV_API int32_t KivCopyTS6F11_RP_INFO(TS6F11_RP_INFO* dst, const TS6F11_RP_INFO* src);
KIV_API void KivFreeTS6F11_RP_INFO(TS6F11_RP_INFO* report);

// ---- An event with its reports ----

typedef struct TS6F11_CE_INFO {
  uint32_t ceid;
  int32_t count;
  TS6F11_RP_INFO** reports;
} TS6F11_CE_INFO;

KIV_API void KivInitTS6F11_CE_INFO(TS6F11_CE_INFO* event, uint32_t ceid, int32_t count);
// -1 for a report with a free slot. A report of no values is stored.
KIV_API int32_t KivPutTS6F11_CE_INFO(TS6F11_CE_INFO* event, const TS6F11_RP_INFO* report);
KIV_API void KivFreeTS6F11_CE_INFO(TS6F11_CE_INFO* event);

// ---- Messages ----

// S6F11 event report send: L,3 {U4 DATAID, U4 CEID, L,a {L,2 {U4 RPTID, L,b {V}}}}
KIV_API int32_t KIV_EncodeS6F11(uint8_t* buf, int32_t buflen, const TS6F11_CE_INFO* event,
                                uint32_t* outlen);
KIV_API int32_t KIV_DecodeS6F11(const uint8_t* buf, int32_t msglen, TS6F11_CE_INFO* event);
KIV_API int32_t KivEncodeS6F11(TKIV_MSG* msg, const TS6F11_CE_INFO* event);
KIV_API int32_t KivDecodeS6F11(TKIV_MSG* msg, TS6F11_CE_INFO* event);

// S6F12 event report acknowledge: B ACKC6
KIV_API int32_t KIV_EncodeS6F12(uint8_t* buf, int32_t buflen, uint32_t ackc6, uint32_t* outlen);
KIV_API int32_t KIV_DecodeS6F12(const uint8_t* buf, int32_t msglen, uint32_t* ackc6);

// S6F15 event report request: U4 CEID
KIV_API int32_t KIV_EncodeS6F15(uint8_t* buf, int32_t buflen, uint32_t ceid, uint32_t* outlen);
KIV_API int32_t KIV_DecodeS6F15(const uint8_t* buf, int32_t msglen, uint32_t* ceid);

// S6F16 event report data: as S6F11
KIV_API int32_t KIV_EncodeS6F16(uint8_t* buf, int32_t buflen, const TS6F11_CE_INFO* event,
                                uint32_t* outlen);
KIV_API int32_t KIV_DecodeS6F16(const uint8_t* buf, int32_t msglen, TS6F11_CE_INFO* event);

// S6F19 individual report request: U4 RPTID
KIV_API int32_t KIV_EncodeS6F19(uint8_t* buf, int32_t buflen, uint32_t rptid, uint32_t* outlen);
KIV_API int32_t KIV_DecodeS6F19(const uint8_t* buf, int32_t msglen, uint32_t* rptid);

// S6F20 individual report data: L,n {V}
// The RPTID does not travel. An empty body decodes as L,0.
KIV_API int32_t KIV_EncodeS6F20(uint8_t* buf, int32_t buflen, const TS6F11_RP_INFO* report,
                                uint32_t* outlen);
KIV_API int32_t KIV_DecodeS6F20(const uint8_t* buf, int32_t msglen, TS6F11_RP_INFO* report);
KIV_API int32_t KivEncodeS6F20(TKIV_MSG* msg, const TS6F11_RP_INFO* report);
KIV_API int32_t KivDecodeS6F20(TKIV_MSG* msg, TS6F11_RP_INFO* report);

// ---- Event contents ----
// Records that the application builds from tracked blocks. No message carries them.

typedef struct TV_CONTENT {
  uint32_t vid;
  uint32_t format;
  int32_t count;
  void* data;  // For L an array of `count` pointers to TV_CONTENT.
} TV_CONTENT;

typedef struct TRP_CONTENT {
  uint32_t rptid;
  int32_t count;
  TV_CONTENT** values;
} TRP_CONTENT;

typedef struct TCE_CONTENT {
  uint32_t ceid;
  int32_t count;
  TRP_CONTENT** reports;
  uint32_t cursor1;  // Both are the application's own.
  uint32_t cursor2;
} TCE_CONTENT;

// Sets both cursors to 0.
KIV_API void KivInitGetTCE_CONTENT(TCE_CONTENT* event);
// Returns a report's RPTID and stores its number of values; -1 if there is no such report, so an
// RPTID of 0xFFFFFFFF reads as a failure.
KIV_API int32_t KivGetTCE_CONTENT_rpid(const TCE_CONTENT* event, int32_t index, uint32_t* count);
// These two leave a record that has no array as it is.
KIV_API void KivFreeTCE_CONTENT(TCE_CONTENT* event);
KIV_API void KivFreeTRP_CONTENT(TRP_CONTENT* report);
// Frees what `data` holds (for L each child, to any depth) and sets it NULL; the other fields stay.
KIV_API void KivFreeTV_CONTENT(TV_CONTENT* value);

#endif
