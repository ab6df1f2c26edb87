// Recipes and their creation: S15F13 and S15F14, with the acknowledge that the recipe messages
// share. A process job holds its recipe in the same record.

#ifndef KIVTAVIMO_GEM300_RECIPE_H
#define KIVTAVIMO_GEM300_RECIPE_H

#include "errors.h"

// ---- A recipe's parameter ----

typedef struct TRCP_PARA {
  char* rcpparnm;
  uint32_t format;
  int32_t count;
  void* data;
} TRCP_PARA;

// Format 0 (L) is taken for a text here: the source itself, and then its copy, get the format A
// and, if there is `data`, the count of that text with its terminator; nothing else of the source
// changes, and it keeps its block. So the `data` of a value of format 0 must be a text of any
// length that ends in a zero byte. Every value of format 0 that the library makes either has no
// `data` (a decoded L,0) or has a zero byte behind its four-byte word (KivPutTRCP_PARA, a job's
// copy); a buffer of KivAllocBuff(ITEM_L, ...) holds the four bytes and nothing behind them, so a
// text in it has at most three characters. The name of the copy is never NULL. Nothing happens if
// either parameter is NULL.
KIV_API void KivCopyTRCP_PARA(TRCP_PARA* dst, TRCP_PARA* src);
// Format and count stay.
KIV_API void KivFreeTRCP_PARA(TRCP_PARA* parameter);

// ---- A recipe ----

typedef struct TRCP_INFO {
  char* rcpspec;
  int32_t count;
  TRCP_PARA** parameters;
  char* rcpbody;  // NULL when the recipe has none.
} TRCP_INFO;

// These two are the same. A NULL body stays NULL.
KIV_API void KivInitTRCP_INFO(TRCP_INFO* recipe, const char* rcpspec, const char* rcpbody,
                              int32_t count);
KIV_API void KivInitRcpInfo(TRCP_INFO* recipe, const char* rcpspec, const char* rcpbody,
                            int32_t count);
// Takes `count` elements, which are zeros if `data` is NULL; a shorter text is padded with zeros.
// L takes four bytes. A NULL name stays NULL.
KIV_API int32_t KivPutTRCP_PARA(TRCP_INFO* recipe, const char* rcpparnm, uint32_t format,
                                int32_t count, const void* data);
// Copies the parameters as KivCopyTRCP_PARA does, so it changes those of format 0 in the source.
// A free slot becomes a zeroed parameter in the copy, and a NULL text an empty one.
KIV_API int32_t KivCopyTRCP_INFO(TRCP_INFO* dst, const TRCP_INFO* src);
KIV_API void KivFreeTRCP_INFO(TRCP_INFO* recipe);
KIV_API void KivFreeTRCP_INFO_ALL(TRCP_INFO* recipe);

// ---- The acknowledge of S15F4, S15F6 and S15F14 ----

typedef struct TRCP_ERR_INFO {
  uint32_t rmack;
  int32_t count;
  TERR_INFO** errors;
} TRCP_ERR_INFO;

KIV_API void KivInitTRCP_ERR_INFO(TRCP_ERR_INFO* status, uint32_t rmack, int32_t count);
KIV_API int32_t KivPutTRCP_ERR_INFO(TRCP_ERR_INFO* status, uint32_t errcode, const char* errtext);
// Leaves a record that has no array as it is.
KIV_API void KivFreeTRCP_ERR_INFO(TRCP_ERR_INFO* status);

// RMSTATUS: L,2 {U1 RMACK, L,n {ERROR}}, each ERRTEXT of at most 4,096 characters.
// The encoder writes every item that fits. The decoder rewinds.
KIV_API int32_t KivEncodeS15F4(TKIV_MSG* msg, const TRCP_ERR_INFO* status);
KIV_API int32_t KivDecodeS15FRsp(TKIV_MSG* msg, TRCP_ERR_INFO* status);

// ---- Messages ----

// S15F13 recipe create request:
//   L,5 {U4? DATAID, Boolean? RCPUPDT, A:65536 RCPSPEC,
//        L,n {L,2 {A:65536 RCPPARNM, any RCPPARVAL}}, A:65536 RCPBODY}
// A value has at most 65,536 bytes. An empty RCPSPEC fails the decode; any other empty text or
// value decodes as NULL. A failed decode may have set *rcpupdt. The body decoder rewinds, and the
// encoder writes every item that fits.
KIV_API int32_t KIV_EncodeS15F13(uint8_t* buf, int32_t buflen, const TRCP_INFO* recipe,
                                 uint32_t rcpupdt, uint32_t* outlen);
KIV_API int32_t KIV_DecodeS15F13(const uint8_t* buf, int32_t msglen, TRCP_INFO* recipe,
                                 uint32_t* rcpupdt);
KIV_API int32_t KivEncodeS15F13(TKIV_MSG* msg, const TRCP_INFO* recipe, uint32_t rcpupdt);
KIV_API int32_t KivDecodeS15F13(TKIV_MSG* msg, TRCP_INFO* recipe, uint32_t* rcpupdt);

// S15F14 recipe create acknowledge: RMSTATUS
KIV_API int32_t KIV_EncodeS15F14(uint8_t* buf, int32_t buflen, const TRCP_ERR_INFO* status,
                                 uint32_t* outlen);
KIV_API int32_t KIV_DecodeS15F14(const uint8_t* buf, int32_t msglen, TRCP_ERR_INFO* status);
// Both are KivEncodeS15F4(msg, status), for a record that the caller has prepared.
KIV_API int32_t KivMakeS15F13Response(uint32_t unused1, const TRCP_ERR_INFO* status, TKIV_MSG* msg,
                                      uint32_t unused2, uint32_t unused3);
KIV_API int32_t KivMakeS15F13ResponseExt(const TRCP_ERR_INFO* status, TKIV_MSG* msg,
                                         uint32_t unused1, uint32_t unused2);

#endif
