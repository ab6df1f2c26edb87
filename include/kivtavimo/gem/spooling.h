// Spooling: S2F43, S2F44, S6F23 and S6F24.
//
// STRID and FCNID travel as U1, RSPACK and STRACK as B: the low byte of their words.

#ifndef KIVTAVIMO_GEM_SPOOLING_H
#define KIVTAVIMO_GEM_SPOOLING_H

#include "../items.h"

// ---- The streams and functions to spool ----

typedef struct TSTRE_INFO {
  uint32_t strid;
  int32_t count;
  uint32_t* fcnids;  // KIV_FREE_WORD in a free slot, which is sent as 255.
} TSTRE_INFO;

KIV_API void KivInitTSTRE_INFO(TSTRE_INFO* stream, uint32_t strid, int32_t count);
KIV_API int32_t KivPutTSTRE_INFO(TSTRE_INFO* stream, uint32_t fcnid);
KIV_API int32_t KivCopyTSTRE_INFO(TSTRE_INFO* dst, const TSTRE_INFO* src);
KIV_API void KivFreeTSTRE_INFO(TSTRE_INFO* stream);

typedef struct TSPOOL_INFO {
  int32_t count;
  TSTRE_INFO** streams;
} TSPOOL_INFO;

KIV_API void KivInitTSPOOL_INFO(TSPOOL_INFO* spool, int32_t count);
KIV_API int32_t KivPutTSPOOL_INFO(TSPOOL_INFO* spool, const TSTRE_INFO* stream);
// A free slot stays free in the copy.
KIV_API int32_t KivCopyTSPOOL_INFO(TSPOOL_INFO* dst, const TSPOOL_INFO* src);
KIV_API void KivFreeTSPOOL_INFO(TSPOOL_INFO* spool);
KIV_API void KivFreeTSPOOL_INFO_ALL(TSPOOL_INFO* spool);
// Releases the streams and leaves `count` as it was, with no array.
KIV_API void KivFreeTSPOOL_INFO_Mem(TSPOOL_INFO* spool);

// ---- The streams in error ----

typedef struct TSTRE_ERR_INFO {
  uint32_t strack;
  uint32_t strid;
  int32_t count;
  uint32_t* fcnids;  // KIV_FREE_WORD in a free slot.
  uint32_t* flags;   // Only the FCNIDs whose flag is not 0 are sent. Decoded: NULL.
} TSTRE_ERR_INFO;

// Makes `count` free FCNID slots, each with a flag of 0.
KIV_API void KivInitTSTRE_ERR_INFO(TSTRE_ERR_INFO* entry, uint32_t strack, uint32_t strid,
                                   int32_t count);
// Fills the first free FCNID slot and its flag. -1 also for an entry without flags.
KIV_API int32_t KivPutTSTRE_ERR_INFO(TSTRE_ERR_INFO* entry, uint32_t fcnid, uint32_t flag);
// A source without flags gives a copy without them.
KIV_API int32_t KivCopyTSTRE_ERR_INFO(TSTRE_ERR_INFO* dst, const TSTRE_ERR_INFO* src);
KIV_API void KivFreeTSTRE_ERR_INFO(TSTRE_ERR_INFO* entry);

typedef struct TSPOOL_ERR_INFO {
  uint32_t rspack;
  int32_t count;
  TSTRE_ERR_INFO** entries;
} TSPOOL_ERR_INFO;

KIV_API void KivInitTSPOOL_ERR_INFO(TSPOOL_ERR_INFO* ack, uint32_t rspack, int32_t count);
KIV_API int32_t KivPutTSPOOL_ERR_INFO(TSPOOL_ERR_INFO* ack, const TSTRE_ERR_INFO* entry);
KIV_API void KivFreeTSPOOL_ERR_INFO(TSPOOL_ERR_INFO* ack);

// ---- Messages ----

// S2F43 reset spooling streams and functions: L,s {L,2 {U1? STRID, L,n {U1? FCNID}}}
// The streams are sent up to the first free slot, so a free first slot sends L,0. An empty body
// reads as L,0.
KIV_API int32_t KIV_EncodeS2F43(uint8_t* buf, int32_t buflen, const TSPOOL_INFO* spool,
                                uint32_t* outlen);
KIV_API int32_t KIV_DecodeS2F43(const uint8_t* buf, int32_t msglen, TSPOOL_INFO* spool);
KIV_API int32_t KivEncodeS2F43(TKIV_MSG* msg, const TSPOOL_INFO* spool);
KIV_API int32_t KivDecodeS2F43(TKIV_MSG* msg, TSPOOL_INFO* spool);

// S2F44 reset spooling acknowledge:
//   L,2 {B RSPACK, L,m {L,3 {U1? STRID, B? STRACK, L,k {U1? FCNID}}}}
// An entry sends the FCNIDs whose flag is not 0, and none if it has no flags. A decoded entry
// holds every FCNID received and no flags, so that encoding it sends L,0 for its FCNIDs.
KIV_API int32_t KIV_EncodeS2F44(uint8_t* buf, int32_t buflen, const TSPOOL_ERR_INFO* ack,
                                uint32_t* outlen);
KIV_API int32_t KIV_DecodeS2F44(const uint8_t* buf, int32_t msglen, TSPOOL_ERR_INFO* ack);
KIV_API int32_t KivEncodeS2F44(TKIV_MSG* msg, const TSPOOL_ERR_INFO* ack);
KIV_API int32_t KivDecodeS2F44(TKIV_MSG* msg, TSPOOL_ERR_INFO* ack);

// S6F23 request spooled data: U1 RSDC
KIV_API int32_t KIV_EncodeS6F23(uint8_t* buf, int32_t buflen, uint32_t rsdc, uint32_t* outlen);
KIV_API int32_t KIV_DecodeS6F23(const uint8_t* buf, int32_t msglen, uint32_t* rsdc);

// S6F24 request spooled data acknowledge: B RSDA
KIV_API int32_t KIV_EncodeS6F24(uint8_t* buf, int32_t buflen, uint32_t rsda, uint32_t* outlen);
KIV_API int32_t KIV_DecodeS6F24(const uint8_t* buf, int32_t msglen, uint32_t* rsda);

#endif
