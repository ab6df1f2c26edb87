// Carrier actions: S3F17 and S3F18, with the content map message S3F179.

#ifndef KIVTAVIMO_GEM300_CARRIER_ACTION_H
#define KIVTAVIMO_GEM300_CARRIER_ACTION_H

#include "errors.h"

// ---- A content map: pair j is (lotid[j], substid[j]) ----

typedef struct TCACT_CONTENT {
  int32_t count;
  char** lotid;  // Each NULL when absent.
  char** substid;
} TCACT_CONTENT;

// These two are the same. A count below 1 is stored as 0.
KIV_API void KivInitTCACT_CONTENT(TCACT_CONTENT* content, int32_t count);
KIV_API void KivInitCarContent(TCACT_CONTENT* content, int32_t count);
// Replaces pair `index`, releasing the texts that it held. A NULL text leaves that half of the
// pair absent. -1 if there is no such pair.
KIV_API int32_t KivPutCarContent(TCACT_CONTENT* content, int32_t index, const char* lotid,
                                 const char* substid);
// Releases the texts and both arrays. The count stays.
KIV_API void KivFreeTCACT_CONTENT(TCACT_CONTENT* content);

// ---- A slot map ----

typedef struct TCACT_SLOT_INFO {
  int32_t count;
  uint32_t* states;  // Slot states; the low byte travels.
} TCACT_SLOT_INFO;

// ---- A carrier attribute ----

typedef struct TCACT_PARA {
  char* cattrid;
  int32_t number;  // Of CATTRID in the carrier-attribute table, or -1.
  // Its meaning follows `number`:
  //   0 ObjType, 1 ObjId, 6 LocationID, 10 Usage   a text (char*), or NULL
  //   2 Capacity, 3 CarrierAccessingStatus, 4 CarrierIDStatus, 8 SlotMapStatus,
  //   9 SubStrateCount                              a number; its low byte travels as U1
  //   5 ContentMap                                  a TCACT_CONTENT*, or NULL
  //   7 SlotMap                                     a TCACT_SLOT_INFO*, or NULL
  //   any other                                     0: no value
  uintptr_t value;
} TCACT_PARA;

// CATTRID becomes the table's name for `number` (an empty text if it has none). `value` is read
// by the number: a text is copied (const char*, NULL as an empty text), a number is stored, and
// ContentMap and SlotMap take a count, which their map keeps as given, with that many empty pairs
// or zero states.
KIV_API void KivInitTCACT_PARA(TCACT_PARA* attribute, int32_t number, uintptr_t value);
KIV_API int32_t KivCopyTCACT_PARA(TCACT_PARA* dst, const TCACT_PARA* src);
// Releases the name and the value. The number stays, and so does the attribute itself.
KIV_API void KivFreeTCACT_PARA(TCACT_PARA* attribute);
// Fill a free pair or set a state of the attribute's map. -1 for an attribute without such a map
// (one decoded from L,0 has none) and for an index outside it. KivPutTCACT_CONTENT never replaces:
// it also returns -1 if LOTID is set, and if SUBSTID is set, after it has set LOTID. A NULL text
// is stored as an empty one.
KIV_API int32_t KivPutTCACT_CONTENT(TCACT_PARA* attribute, int32_t index, const char* lotid,
                                    const char* substid);
KIV_API int32_t KivPutTCACT_SLOT_INFO(TCACT_PARA* attribute, int32_t index, uint32_t state);

// ---- A carrier action request ----

typedef struct TCACT_INFO {
  uint32_t dataid;
  char* carrieraction;
  int32_t action;  // Of CARRIERACTION in the carrier-action table, or -1.
  char* carrierid;
  uint32_t ptn;
  int32_t count;
  TCACT_PARA** attributes;
} TCACT_INFO;

// CARRIERACTION becomes the table's name for `action` (an empty text if it has none), which is
// stored as given. DATAID is 0.
KIV_API void KivInitTCACT_INFO(TCACT_INFO* request, int32_t action, const char* carrierid,
                               uint32_t ptn, int32_t count);
KIV_API int32_t KivPutTCACT_INFO(TCACT_INFO* request, const TCACT_PARA* attribute);
// A free slot stays free in the copy.
KIV_API int32_t KivCopyTCACT_INFO(TCACT_INFO* dst, const TCACT_INFO* src);
KIV_API void KivFreeTCACT_INFO(TCACT_INFO* request);
KIV_API void KivFreeTCACT_INFO_ALL(TCACT_INFO* request);

// ---- Messages ----

// S3F17 carrier action request:
//   L,5 {U4? DATAID, A:1024 CARRIERACTION, A:1024 CARRIERID, U1? PTN,
//        L,n {L,2 {A:1024 CATTRID, CATTRDATA}}}
// CATTRDATA follows the number of CATTRID in the carrier-attribute table: A:1024 for a text, U1?
// for a number, L,m {L,2 {A:1024 LOTID, A:1024 SUBSTID}} for ContentMap and L,m {U1? state} for
// SlotMap. DATAID travels both ways. The decoder rewinds. It reads empty texts as NULL, sets
// `action` and each `number` from the tables, keeps a request whose action is not in the table
// (action -1), and fails for an attribute whose name has no value form. A map of no entries decodes
// as NULL and is sent as L,0. The encoder looks CARRIERACTION and each CATTRID up in the tables and
// returns -1 if one is not there (a pod action too), or if the name stands for a value of another
// form than `number` does. Its result on success is that of the last value it puts: 1 for a number,
// the length of a text, 0 for a map or for a request without attributes. If a value does not fit,
// it returns the item code (DV_ERR_POS, DV_ERR_SIZE) for a text or number, and -1 for a map.
KIV_API int32_t KIV_EncodeS3F17(uint8_t* buf, int32_t buflen, const TCACT_INFO* request,
                                uint32_t* outlen);
KIV_API int32_t KIV_DecodeS3F17(const uint8_t* buf, int32_t msglen, TCACT_INFO* request);
KIV_API int32_t KivEncodeS3F17(TKIV_MSG* msg, const TCACT_INFO* request);
KIV_API int32_t KivDecodeS3F17(TKIV_MSG* msg, TCACT_INFO* request);
// Hands out a new request, also after a failure, for KivFreeTCACT_INFO_ALL.
KIV_API int32_t KivDecodeS3F17Ext(TKIV_MSG* msg, TCACT_INFO** request);

// The value of attribute `index` of the request, which must be a ContentMap or a SlotMap.
// The content map stops at its first failed put; the slot map tries every put.
KIV_API int32_t KivPutContentMap(TKIV_MSG* msg, const TCACT_INFO* request, int32_t index);
KIV_API int32_t KivPutSlotMap(TKIV_MSG* msg, const TCACT_INFO* request, int32_t index);
// Read the `count` entries of a map whose list header has been read, and store the new map in the
// attribute's value, which they overwrite. The attribute must be a ContentMap or a SlotMap. After a
// failure the map read so far stays there. `scratch` is not used.
KIV_API int32_t KivGetContentMap(TKIV_MSG* msg, TCACT_PARA* attribute, int32_t count,
                                 char* scratch);
KIV_API int32_t KivGetSlotMap(TKIV_MSG* msg, TCACT_PARA* attribute, int32_t count, char* scratch);

// Whether an S3F17 body names a carrier action (0) or else a pod action (1); -1 for neither, and
// if the body does not start L,5 {U4? DATAID, A:1024}. It rewinds, and leaves the position behind
// the action; the decoder rewinds too, so it may follow on the same record.
KIV_API int32_t KivGetS3F17ActionObjectIndex(TKIV_MSG* msg);

// S3F18 carrier action acknowledge:
//   L,2 {U1? CAACK, L,n {L,2 {U1? ERRCODE, A:1024 ERRTEXT}}}
// CAACK travels as U1 here, and as B in S3F24, S3F26 and S3F28. An empty ERRTEXT decodes as NULL.
// The decoder rewinds. A failed decode may have set CAACK.
KIV_API int32_t KIV_EncodeS3F18(uint8_t* buf, int32_t buflen, const TCACT_ERR_INFO* status,
                                uint32_t* outlen);
KIV_API int32_t KIV_DecodeS3F18(const uint8_t* buf, int32_t msglen, TCACT_ERR_INFO* status);
KIV_API int32_t KivEncodeS3F18(TKIV_MSG* msg, const TCACT_ERR_INFO* status);
KIV_API int32_t KivDecodeS3F18(TKIV_MSG* msg, TCACT_ERR_INFO* status);

// S3F179 content map: L,2 {A:1024 text, L,n {L,2 {A:1024 LOTID, A:1024 SUBSTID}}}
// No message call sends or reads it. The encoder returns -1 if any item was not put.
// The decoder rewinds and overwrites the content. It takes an outer list of any length, and also
// the body without the outer list, or without the text; *text is then NULL, as for an empty one,
// and is the caller's to release with KivFreeMem, also after a failure. Empty LOTIDs and SUBSTIDs
// decode as NULL. A failure releases the content's texts and arrays.
KIV_API int32_t KivEncodeS3F179(TKIV_MSG* msg, const char* text, const TCACT_CONTENT* content);
KIV_API int32_t KivDecodeS3F179(TKIV_MSG* msg, char** text, TCACT_CONTENT* content);
// Hands out a new content, or NULL after a failure. Release it with KivFreeTCACT_CONTENT and
// KivFreeMem.
KIV_API int32_t KivDecodeS3F179Ext(TKIV_MSG* msg, char** text, TCACT_CONTENT** content);

#endif
