// Event report set-up: define report S2F33, link event report S2F35, enable event report S2F37, and
// their acknowledges S2F34, S2F36 and S2F38.

#ifndef KIVTAVIMO_GEM_REPORT_DEFINITION_H
#define KIVTAVIMO_GEM_REPORT_DEFINITION_H

#include "../items.h"

// ---- Report definitions: the body of S2F33 ----

// One report and its variables. Init fills the VID slots with KIV_FREE_WORD, so a VID of that
// value also counts as free.
typedef struct TRP_LINK {
  uint32_t rptid;
  int32_t count;
  uint32_t* vids;
} TRP_LINK;

typedef struct TRP_LIST {
  int32_t count;
  TRP_LINK** links;  // A NULL slot is a report not yet made.
} TRP_LIST;

// Makes `count` free report slots. A list of 0 gets an array too, so that it counts as made.
KIV_API void KivInitTRP_LIST(TRP_LIST* list, int32_t count);
// Makes report `index` with `count` free VID slots. -1 for an index outside the list, or a slot
// that already holds a report, which stays as it is.
KIV_API int32_t KivInitTRP_LINK(TRP_LIST* list, int32_t index, uint32_t rptid, int32_t count);
// Stores the VID in the first free slot of report `index`. -1 if there is no such report, or no
// free slot.
KIV_API int32_t KivPutTRP_LINK(TRP_LIST* list, int32_t index, uint32_t vid);
// Returns the RPTID of report `index` and stores its number of VID slots in *count; -1 if there is
// no such report, which a RPTID of 0xFFFFFFFF cannot be told apart from.
KIV_API int32_t KivGetTRP_LIST_rpid(const TRP_LIST* list, int32_t index, uint32_t* count);
// Returns the VID in slot `slot` of report `index`, KIV_FREE_WORD (which reads as -1) for a free
// slot; -1 if there is no such slot.
KIV_API int32_t KivGetTRP_LIST_vid(const TRP_LIST* list, int32_t index, int32_t slot);
KIV_API void KivFreeTRP_LIST(TRP_LIST* list);

// ---- Event links: the body of S2F35 ----

// One event and its reports, with KIV_FREE_WORD for a free RPTID slot. The RPTIDs have no getter:
// read them from the record.
typedef struct TCE_LINK {
  uint32_t ceid;
  int32_t count;
  uint32_t* rptids;
} TCE_LINK;

typedef struct TCE_LIST {
  int32_t count;
  TCE_LINK** links;
} TCE_LIST;

// As their TRP_ twins.
KIV_API void KivInitTCE_LIST(TCE_LIST* list, int32_t count);
KIV_API int32_t KivInitTCE_LINK(TCE_LIST* list, int32_t index, uint32_t ceid, int32_t count);
KIV_API int32_t KivPutTCE_LINK(TCE_LIST* list, int32_t index, uint32_t rptid);
KIV_API int32_t KivGetTCE_LINK_ceid(const TCE_LIST* list, int32_t index, uint32_t* count);
KIV_API void KivFreeTCE_LIST(TCE_LIST* list);

// ---- A collection event, for the application's own use ----
// No message carries it.

typedef struct TCE_INFO {
  uint32_t ceid;
  char* text;
  uint32_t word;
  int32_t count;  // Of both arrays.
  char** texts;
  uint32_t* words;
} TCE_INFO;

// The copy's text, and each text of the source's array, is copied with NULL as an empty text. An
// array that the source lacks is a zeroed one in the copy, NULL texts included; for a count below 1
// the copy has no arrays.
KIV_API int32_t KivCopyTCE_INFO(TCE_INFO* dst, const TCE_INFO* src);
KIV_API void KivFreeTCE_INFO(TCE_INFO* event);

// ---- Messages ----

// S2F33 define report: L,2 {U4? DATAID, L,n {L,2 {U4? RPTID, L,m {U4? VID}}}}
// The decoder rewinds and is lenient: a body of no bytes, or whose first list is empty, defines
// nothing; the first list may have any other number of elements; and of each report only the first
// two elements are read, so that a third is taken for the next report. A free VID slot is sent as
// 0xFFFFFFFF. A list without its link array, one never made, fails the encode even when its count
// is 0: no reports, which deletes every report, go out only from KivInitTRP_LIST(list, 0) or from a
// decoded L,2 {DATAID, L,0}, not from a cleared list or one decoded from L,0 or from no bytes. The
// encoder stops at the first item that does not fit.
KIV_API int32_t KIV_EncodeS2F33(uint8_t* buf, int32_t buflen, const TRP_LIST* list,
                                uint32_t* outlen);
KIV_API int32_t KIV_DecodeS2F33(const uint8_t* buf, int32_t msglen, TRP_LIST* list);
KIV_API int32_t KivEncodeS2F33(TKIV_MSG* msg, const TRP_LIST* list);
KIV_API int32_t KivDecodeS2F33(TKIV_MSG* msg, TRP_LIST* list);

// S2F34 define report acknowledge: B DRACK
KIV_API int32_t KIV_EncodeS2F34(uint8_t* buf, int32_t buflen, uint32_t drack, uint32_t* outlen);
KIV_API int32_t KIV_DecodeS2F34(const uint8_t* buf, int32_t msglen, uint32_t* drack);

// S2F35 link event report: L,2 {U4 DATAID, L,n {L,2 {U4? CEID, L,m {U4? RPTID}}}}
// As S2F33, except that the first list must have two elements and DATAID one, and that a list
// without its link array sends no events. An event of no reports unlinks its reports.
KIV_API int32_t KIV_EncodeS2F35(uint8_t* buf, int32_t buflen, const TCE_LIST* list,
                                uint32_t* outlen);
KIV_API int32_t KIV_DecodeS2F35(const uint8_t* buf, int32_t msglen, TCE_LIST* list);
KIV_API int32_t KivEncodeS2F35(TKIV_MSG* msg, const TCE_LIST* list);
KIV_API int32_t KivDecodeS2F35(TKIV_MSG* msg, TCE_LIST* list);

// S2F36 link event report acknowledge: B LRACK
KIV_API int32_t KIV_EncodeS2F36(uint8_t* buf, int32_t buflen, uint32_t lrack, uint32_t* outlen);
KIV_API int32_t KIV_DecodeS2F36(const uint8_t* buf, int32_t msglen, uint32_t* lrack);

// S2F37 enable or disable event report: L,2 {Boolean? CEED, L,n {U4? CEID}}
// No CEID names every event. The decoder fills the caller's array of `max` words and stores n; a
// list of more than `max` fails and leaves *n as it was. An empty CEID item leaves its word as it
// was. After a failure the outputs hold what was read.
KIV_API int32_t KIV_EncodeS2F37(uint8_t* buf, int32_t buflen, const uint32_t* ceids, int32_t n,
                                uint32_t ceed, uint32_t* outlen);
KIV_API int32_t KIV_DecodeS2F37(const uint8_t* buf, int32_t msglen, uint32_t* ceids, int32_t max,
                                int32_t* n, uint32_t* ceed);
KIV_API int32_t KivEncodeS2F37(TKIV_MSG* msg, const uint32_t* ceids, int32_t n, uint32_t ceed);
KIV_API int32_t KivDecodeS2F37(TKIV_MSG* msg, uint32_t* ceids, int32_t max, int32_t* n,
                               uint32_t* ceed);

// S2F38 enable or disable event report acknowledge: B ERACK
KIV_API int32_t KIV_EncodeS2F38(uint8_t* buf, int32_t buflen, uint32_t erack, uint32_t* outlen);
KIV_API int32_t KIV_DecodeS2F38(const uint8_t* buf, int32_t msglen, uint32_t* erack);

#endif
