// The errors that the replies of streams 3, 14, 15 and 16 carry.
//
// ERROR:  L,2 {U1? ERRCODE, A ERRTEXT}
// ERRCODE travels as U1, so only its low byte is sent. The decoders here read an empty ERRTEXT as
// an empty text.

#ifndef KIVTAVIMO_GEM300_ERRORS_H
#define KIVTAVIMO_GEM300_ERRORS_H

#include "../items.h"

// ---- One error ----

typedef struct TERR_INFO {
  uint32_t errcode;
  char* errtext;
} TERR_INFO;

// Overwrites the error without releasing its text.
KIV_API void KivPutTERR_INFO(TERR_INFO* error, uint32_t errcode, const char* errtext);
// The code stays.
KIV_API void KivFreeTERR_INFO(TERR_INFO* error);
// One ERROR, its text of at most 16,384 characters. A failure leaves `errtext` as it was, and may
// have set `errcode`.
KIV_API int32_t KivDecodeTERR_INFO(TKIV_MSG* msg, TERR_INFO* error);

// ---- An array of `count` error slots ----

KIV_API int32_t KivPutTERR_INFO_LIST(TERR_INFO** errors, int32_t count, uint32_t errcode,
                                     const char* errtext);
// Also frees the array, which must be a tracked block.
KIV_API void KivFreeTERR_INFO_LIST(TERR_INFO** errors, int32_t count);
// `count` ERRORs without the list header, which is the caller's to put or get. The decoder fills
// the caller's array, takes texts of at most 4,096 characters and does not use `scratch`. After a
// failure the errors read so far stay in the array.
KIV_API int32_t KivEncodeTERR_INFO_LIST(TKIV_MSG* msg, TERR_INFO* const* errors, int32_t count);
KIV_API int32_t KivDecodeTERR_INFO_LIST(TKIV_MSG* msg, char* scratch, TERR_INFO** errors,
                                        int32_t count);

// ---- The status of an object service: S14F10, S14F12 ----

typedef struct TOBJ_ERR_INFO {
  uint32_t objack;
  int32_t count;
  TERR_INFO** errors;
} TOBJ_ERR_INFO;

KIV_API void KivInitTOBJ_ERR_INFO(TOBJ_ERR_INFO* status, uint32_t objack, int32_t count);
KIV_API int32_t KivPutTOBJ_ERR_INFO(TOBJ_ERR_INFO* status, uint32_t errcode, const char* errtext);
// OBJACK stays.
KIV_API void KivFreeTOBJ_ERR_INFO(TOBJ_ERR_INFO* status);

// ---- The status of a carrier or port action: S3F18, S3F24, S3F26 ----

typedef struct TCACT_ERR_INFO {
  uint32_t caack;
  int32_t count;
  TERR_INFO** errors;
} TCACT_ERR_INFO;

KIV_API void KivInitTCACT_ERR_INFO(TCACT_ERR_INFO* status, uint32_t caack, int32_t count);
// Fills or replaces the slot at `index`; -1 if there is no such slot.
KIV_API int32_t KivPutTCACT_ERR_INFO(TCACT_ERR_INFO* status, int32_t index, uint32_t errcode,
                                     const char* errtext);
// CAACK stays.
KIV_API void KivFreeTCACT_ERR_INFO(TCACT_ERR_INFO* status);

#endif
