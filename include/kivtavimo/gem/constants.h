// Equipment constants, their names, and the date and time: S2F13 to S2F16 and S2F29 to S2F32.

#ifndef KIVTAVIMO_GEM_CONSTANTS_H
#define KIVTAVIMO_GEM_CONSTANTS_H

#include "id_list.h"
#include "value_list.h"

// ---- Equipment-constant names ----

typedef struct TEC_NAME {
  uint32_t ecid;
  char* ecname;     // Decoded: NULL when empty.
  uint32_t format;  // Of all three values; decoded, that of ECDEF.
  // 1 after a Put. Decoded: the first element count among ECMIN, ECMAX and ECDEF that is not 0.
  // Never sent.
  uint32_t count;
  // NULL when absent. Decoded, each holds its own elements, zeros behind them to make room for at
  // least one element of `format`, and a terminator. It need not have room for `count` elements:
  // a peer may send values of other formats and counts.
  void* ecmin;
  void* ecmax;
  void* ecdef;
  char* units;  // Decoded: NULL when empty.
} TEC_NAME;

// A slot is free while it holds NULL.
typedef struct TEC_NAME_LIST {
  int32_t count;
  TEC_NAME** entries;
} TEC_NAME_LIST;

KIV_API void KivInitTEC_NAME_LIST(TEC_NAME_LIST* list, uint32_t n);
// Fills the first free slot. Each value is one element of `format`, or for A the whole text; a
// NULL value stays absent, a NULL name or units becomes an empty text.
KIV_API int32_t KivPutTEC_NAME_LIST(TEC_NAME_LIST* list, uint32_t ecid, const char* ecname,
                                    uint32_t format, const void* ecmin, const void* ecmax,
                                    const void* ecdef, const char* units);
KIV_API void KivFreeTEC_NAME_LIST(TEC_NAME_LIST* list);

// S2F30 equipment constant namelist:
//   L,n {L,6 {U4? ECID, A:127 ECNAME, any ECMIN, any ECMAX, any ECDEF, A:127 UNITS}}
// A value has at most 262,144 bytes. Each is sent in the entry's format: an absent one as an empty
// item, a text whole, and any other value as one element. The values received may differ in
// format. The encoder begins no entry after one that failed. The decoder rewinds.
KIV_API int32_t KivEncodeEcNameMsg(TKIV_MSG* msg, const TEC_NAME_LIST* list);
KIV_API int32_t KivDecodeEcNameMsg(TKIV_MSG* msg, TEC_NAME_LIST* list);

// ---- Messages ----

// S2F13 equipment constant request: L,n {U4? ECID}, from a TVID_LIST as KivEncodeVidListExt and
// KivDecodeVidListExt code it, or with Ext from arrays as KivEncodeVidList and KivDecodeVidList.
KIV_API int32_t KIV_EncodeS2F13(uint8_t* buf, int32_t buflen, const TVID_LIST* list,
                                uint32_t* outlen);
KIV_API int32_t KIV_DecodeS2F13(const uint8_t* buf, int32_t msglen, TVID_LIST* list);
KIV_API int32_t KIV_EncodeS2F13Ext(uint8_t* buf, int32_t buflen, const uint32_t* ecids,
                                   int32_t count, uint32_t* outlen);
KIV_API int32_t KIV_DecodeS2F13Ext(const uint8_t* buf, int32_t msglen, uint32_t* ecids, int32_t max,
                                   int32_t* count);

// S2F14 equipment constant data: L,n {V ECV}, as KivEncodeTV_VALUE_LIST and
// KivDecodeTV_VALUE_LIST code it. L,0 fails the decode.
KIV_API int32_t KIV_EncodeS2F14(uint8_t* buf, int32_t buflen, const TV_VALUE_LIST* list,
                                uint32_t* outlen);
KIV_API int32_t KIV_DecodeS2F14(const uint8_t* buf, int32_t msglen, TV_VALUE_LIST* list);

// S2F15 new equipment constant send: as KivEncodeS2F15
KIV_API int32_t KIV_EncodeS2F15(uint8_t* buf, int32_t buflen, const TV_VALUE_LIST* list,
                                uint32_t* outlen);
KIV_API int32_t KIV_DecodeS2F15(const uint8_t* buf, int32_t msglen, TV_VALUE_LIST* list);

// S2F16 new equipment constant acknowledge: B EAC
KIV_API int32_t KIV_EncodeS2F16(uint8_t* buf, int32_t buflen, uint32_t eac, uint32_t* outlen);
KIV_API int32_t KIV_DecodeS2F16(const uint8_t* buf, int32_t msglen, uint32_t* eac);

// S2F29 equipment constant namelist request: L,n {U4? ECID}, as S2F13Ext
KIV_API int32_t KIV_EncodeS2F29(uint8_t* buf, int32_t buflen, const uint32_t* ecids, int32_t n,
                                uint32_t* outlen);
KIV_API int32_t KIV_DecodeS2F29(const uint8_t* buf, int32_t msglen, uint32_t* ecids, int32_t max,
                                int32_t* n);

// S2F30 equipment constant namelist: as KivEncodeEcNameMsg
KIV_API int32_t KIV_EncodeS2F30(uint8_t* buf, int32_t buflen, const TEC_NAME_LIST* list,
                                uint32_t* outlen);
KIV_API int32_t KIV_DecodeS2F30(const uint8_t* buf, int32_t msglen, TEC_NAME_LIST* list);

// S2F31 date and time set request: A:16 TIME, YYYYMMDDhhmmsscc
// The encoder sends the first 16 characters of the text, or a shorter text whole. The decoder
// takes 1 to 16 characters into a buffer of 17 bytes and terminates them; after a failure it has
// written nothing.
KIV_API int32_t KIV_EncodeS2F31(uint8_t* buf, int32_t buflen, const char* time, uint32_t* outlen);
KIV_API int32_t KIV_DecodeS2F31(const uint8_t* buf, int32_t msglen, char* time);

// S2F32 date and time set acknowledge: B TIACK
KIV_API int32_t KIV_EncodeS2F32(uint8_t* buf, int32_t buflen, uint32_t tiack, uint32_t* outlen);
KIV_API int32_t KIV_DecodeS2F32(const uint8_t* buf, int32_t msglen, uint32_t* tiack);

#endif
