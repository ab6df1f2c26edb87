// Recipe namespaces, recipe space and recipe status: S15F3 to S15F10.

#ifndef KIVTAVIMO_GEM300_RECIPE_NAMESPACE_H
#define KIVTAVIMO_GEM300_RECIPE_NAMESPACE_H

#include "recipe.h"

// ---- Requests ----

typedef struct TRCP_ACT_INFO {
  char* rmnsspec;
  uint32_t rmnscmd;  // Only the low byte travels.
} TRCP_ACT_INFO;

KIV_API void KivInitTRCP_ACT_INFO(TRCP_ACT_INFO* request, const char* rmnsspec, uint32_t rmnscmd);
// A NULL RMNSSPEC stays NULL in the copy.
KIV_API int32_t KivCopyTRCP_ACT_INFO(TRCP_ACT_INFO* dst, const TRCP_ACT_INFO* src);
KIV_API void KivFreeTRCP_ACT_INFO(TRCP_ACT_INFO* request);

typedef struct TRCP_RENAME_INFO {
  char* rmnsspec;
  char* rmnewns;
} TRCP_RENAME_INFO;

KIV_API void KivInitTRCP_RENAME_INFO(TRCP_RENAME_INFO* request, const char* rmnsspec,
                                     const char* rmnewns);
// A NULL text stays NULL in the copy.
KIV_API int32_t KivCopyTRCP_RENAME_INFO(TRCP_RENAME_INFO* dst, const TRCP_RENAME_INFO* src);
KIV_API void KivFreeTRCP_RENAME_INFO(TRCP_RENAME_INFO* request);

// ---- Replies ----

typedef struct TRCP_S15F8_INFO {
  uint32_t rmspace;
  uint32_t rmack;
  int32_t count;
  TERR_INFO** errors;
} TRCP_S15F8_INFO;

KIV_API void KivInitTRCP_S15F8_INFO(TRCP_S15F8_INFO* space, uint32_t rmspace, uint32_t rmack,
                                    int32_t count);
KIV_API int32_t KivPutTRCP_S15F8_INFO(TRCP_S15F8_INFO* space, uint32_t errcode,
                                      const char* errtext);
// Leaves a record that has no array as it is.
KIV_API void KivFreeTRCP_S15F8_INFO(TRCP_S15F8_INFO* space);

typedef struct TRCP_S15F10_INFO {
  uint32_t rcpstat;  // Only the low byte travels.
  char* rcpvers;
  uint32_t rmack;
  int32_t count;
  TERR_INFO** errors;
} TRCP_S15F10_INFO;

KIV_API void KivInitTRCP_S15F10_INFO(TRCP_S15F10_INFO* status, uint32_t rcpstat,
                                     const char* rcpvers, uint32_t rmack, int32_t count);
KIV_API int32_t KivPutTRCP_S15F10_INFO(TRCP_S15F10_INFO* status, uint32_t errcode,
                                       const char* errtext);
KIV_API void KivFreeTRCP_S15F10_INFO(TRCP_S15F10_INFO* status);

// ---- Messages ----
// The encoders of S15F3 and S15F5 write every item that fits; those of S15F8 and S15F10 stop at
// the first one that does not. The decoders rewind, but that of S15F8.

// S15F3 recipe namespace action request: L,2 {A:1024 RMNSSPEC, U1? RMNSCMD}
// An empty RMNSSPEC decodes as NULL.
KIV_API int32_t KIV_EncodeS15F3(uint8_t* buf, int32_t buflen, const TRCP_ACT_INFO* request,
                                uint32_t* outlen);
KIV_API int32_t KIV_DecodeS15F3(const uint8_t* buf, int32_t msglen, TRCP_ACT_INFO* request);
KIV_API int32_t KivEncodeS15F3(TKIV_MSG* msg, const TRCP_ACT_INFO* request);
KIV_API int32_t KivDecodeS15F3(TKIV_MSG* msg, TRCP_ACT_INFO* request);
// The same from and into plain arguments. The decode call fills the caller's 1,025 bytes and word
// only on success.
KIV_API int32_t KIV_EncodeS15F3Ext(uint8_t* buf, int32_t buflen, const char* rmnsspec,
                                   uint32_t rmnscmd, uint32_t* outlen);
KIV_API int32_t KIV_DecodeS15F3Ext(const uint8_t* buf, int32_t msglen, char* rmnsspec,
                                   uint32_t* rmnscmd);
// Decodes into a new record, which *request holds also after a failure, for the caller to release
// with KivFreeTRCP_ACT_INFO and KivFreeMem. It is NULL only if memory ran out.
KIV_API int32_t KivDecodeS15F3Ext(TKIV_MSG* msg, TRCP_ACT_INFO** request);

// S15F4 recipe namespace action acknowledge: RMSTATUS
KIV_API int32_t KIV_EncodeS15F4(uint8_t* buf, int32_t buflen, const TRCP_ERR_INFO* status,
                                uint32_t* outlen);
KIV_API int32_t KIV_DecodeS15F4(const uint8_t* buf, int32_t msglen, TRCP_ERR_INFO* status);

// S15F5 recipe namespace rename request: L,2 {A:1024 RMNSSPEC, A:1024 RMNEWNS}
// An empty text decodes as NULL.
KIV_API int32_t KIV_EncodeS15F5(uint8_t* buf, int32_t buflen, const TRCP_RENAME_INFO* request,
                                uint32_t* outlen);
KIV_API int32_t KIV_DecodeS15F5(const uint8_t* buf, int32_t msglen, TRCP_RENAME_INFO* request);
KIV_API int32_t KivEncodeS15F5(TKIV_MSG* msg, const TRCP_RENAME_INFO* request);
KIV_API int32_t KivDecodeS15F5(TKIV_MSG* msg, TRCP_RENAME_INFO* request);
// The same from and into plain texts; the decode call fills the caller's two buffers of 1,025
// bytes only on success.
KIV_API int32_t KIV_EncodeS15F5Ext(uint8_t* buf, int32_t buflen, const char* rmnsspec,
                                   const char* rmnewns, uint32_t* outlen);
KIV_API int32_t KIV_DecodeS15F5Ext(const uint8_t* buf, int32_t msglen, char* rmnsspec,
                                   char* rmnewns);
// Into two new texts for the caller to free with KivFreeMem; NULL for an empty one, and both NULL
// after a failure.
KIV_API int32_t KivDecodeS15F5X(TKIV_MSG* msg, char** rmnsspec, char** rmnewns);

// S15F6 recipe namespace rename acknowledge: RMSTATUS
KIV_API int32_t KIV_EncodeS15F6(uint8_t* buf, int32_t buflen, const TRCP_ERR_INFO* status,
                                uint32_t* outlen);
KIV_API int32_t KIV_DecodeS15F6(const uint8_t* buf, int32_t msglen, TRCP_ERR_INFO* status);
// Both are KivEncodeS15F4(msg, status), for a record that the caller has prepared.
KIV_API int32_t KivMakeS15F5Response(uint32_t unused1, const TRCP_ERR_INFO* status, TKIV_MSG* msg,
                                     uint32_t unused2, uint32_t unused3);
KIV_API int32_t KivMakeS15F5ResponseExt(const TRCP_ERR_INFO* status, TKIV_MSG* msg,
                                        uint32_t unused1, uint32_t unused2);

// S15F7 recipe space request: A:255 OBJSPEC
// The decode call fills the caller's 256 bytes only on success.
KIV_API int32_t KIV_EncodeS15F7(uint8_t* buf, int32_t buflen, const char* objspec,
                                uint32_t* outlen);
KIV_API int32_t KIV_DecodeS15F7(const uint8_t* buf, int32_t msglen, char* objspec);

// S15F8 recipe space data: L,2 {U4 RMSPACE, RMSTATUS}
KIV_API int32_t KIV_EncodeS15F8(uint8_t* buf, int32_t buflen, const TRCP_S15F8_INFO* space,
                                uint32_t* outlen);
KIV_API int32_t KIV_DecodeS15F8(const uint8_t* buf, int32_t msglen, TRCP_S15F8_INFO* space);
KIV_API int32_t KivEncodeS15F8(TKIV_MSG* msg, const TRCP_S15F8_INFO* space);
KIV_API int32_t KivDecodeS15F8(TKIV_MSG* msg, TRCP_S15F8_INFO* space);

// S15F9 recipe status request: A:255 RCPSPEC
// The decode call fills the caller's 256 bytes only on success.
KIV_API int32_t KIV_EncodeS15F9(uint8_t* buf, int32_t buflen, const char* rcpspec,
                                uint32_t* outlen);
KIV_API int32_t KIV_DecodeS15F9(const uint8_t* buf, int32_t msglen, char* rcpspec);

// S15F10 recipe status data: L,3 {U1 RCPSTAT, A:65536 RCPVERS, RMSTATUS}
// An empty RCPVERS decodes as an empty text, not NULL.
KIV_API int32_t KIV_EncodeS15F10(uint8_t* buf, int32_t buflen, const TRCP_S15F10_INFO* status,
                                 uint32_t* outlen);
KIV_API int32_t KIV_DecodeS15F10(const uint8_t* buf, int32_t msglen, TRCP_S15F10_INFO* status);
KIV_API int32_t KivEncodeS15F10(TKIV_MSG* msg, const TRCP_S15F10_INFO* status);
KIV_API int32_t KivDecodeS15F10(TKIV_MSG* msg, TRCP_S15F10_INFO* status);

#endif
