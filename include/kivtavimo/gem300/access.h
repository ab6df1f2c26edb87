// Change access: S3F27 and S3F28.

#ifndef KIVTAVIMO_GEM300_ACCESS_H
#define KIVTAVIMO_GEM300_ACCESS_H

#include "../items.h"

// ---- A change access request ----

typedef struct TACCESS_INFO {
  uint32_t accessmode;
  int32_t count;
  uint32_t* ptn;  // Load port numbers. A free slot holds KIV_FREE_WORD and is sent as 255.
} TACCESS_INFO;

KIV_API void KivInitTACCESS_INFO(TACCESS_INFO* request, uint32_t accessmode, int32_t count);
// KIV_FREE_WORD leaves the slot free.
KIV_API int32_t KivPutTACCESS_INFO(TACCESS_INFO* request, uint32_t ptn);
KIV_API int32_t KivCopyTACCESS_INFO(TACCESS_INFO* dst, const TACCESS_INFO* src);
KIV_API void KivFreeTACCESS_INFO(TACCESS_INFO* request);

// ---- Its acknowledge: the ports that failed ----

typedef struct TACCESS_ERR {
  uint32_t ptn;
  uint32_t errcode;
  char* errtext;
} TACCESS_ERR;

typedef struct TACCESS_ERR_INFO {
  uint32_t caack;
  int32_t count;
  TACCESS_ERR** errors;
} TACCESS_ERR_INFO;

// Returns 0, or -1 for a NULL record and when memory runs out.
KIV_API int32_t KivInitTACCESS_ERR_INFO(TACCESS_ERR_INFO* status, uint32_t caack, int32_t count);
KIV_API int32_t KivPutTACCESS_ERR_INFO(TACCESS_ERR_INFO* status, uint32_t ptn, uint32_t errcode,
                                       const char* errtext);
// CAACK stays.
KIV_API void KivFreeTACCESS_ERR_INFO(TACCESS_ERR_INFO* status);

// ---- Messages ----

// S3F27 change access: L,2 {U1? ACCESSMODE, L,n {PTN}}
// The encoder sends each PTN as U1. The decoder takes a PTN of any format but a list, of at most
// four bytes, into the word's first bytes in host order: U1 gives the low byte, U4 the whole word,
// an empty item 0. It rewinds.
KIV_API int32_t KIV_EncodeS3F27(uint8_t* buf, int32_t buflen, const TACCESS_INFO* request,
                                uint32_t* outlen);
KIV_API int32_t KIV_DecodeS3F27(const uint8_t* buf, int32_t msglen, TACCESS_INFO* request);
KIV_API int32_t KivEncodeS3F27(TKIV_MSG* msg, const TACCESS_INFO* request);
KIV_API int32_t KivDecodeS3F27(TKIV_MSG* msg, TACCESS_INFO* request);

// S3F28 change access acknowledge:
//   L,2 {B? CAACK, L,n {L,3 {U1? PTN, U1? ERRCODE, A:1024 ERRTEXT}}}
// CAACK travels as B here, and as U1 in S3F18. An empty ERRTEXT decodes as NULL. The decoder
// rewinds; a failed decode may have set CAACK.
KIV_API int32_t KIV_EncodeS3F28(uint8_t* buf, int32_t buflen, const TACCESS_ERR_INFO* status,
                                uint32_t* outlen);
KIV_API int32_t KIV_DecodeS3F28(const uint8_t* buf, int32_t msglen, TACCESS_ERR_INFO* status);
KIV_API int32_t KivEncodeS3F28(TKIV_MSG* msg, const TACCESS_ERR_INFO* status);
KIV_API int32_t KivDecodeS3F28(TKIV_MSG* msg, TACCESS_ERR_INFO* status);

#endif
