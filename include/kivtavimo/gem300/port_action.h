// Port group and port actions: S3F23, S3F24, S3F25 and S3F26.

#ifndef KIVTAVIMO_GEM300_PORT_ACTION_H
#define KIVTAVIMO_GEM300_PORT_ACTION_H

#include "errors.h"

// ---- A parameter of an action ----

typedef struct TPORT_PARA {
  char* paramname;
  uint32_t format;
  int32_t count;  // Elements; for A and J characters.
  void* data;     // A value buffer (kivtavimo/values.h); NULL for an empty value, but for an empty
                  // text that Put made.
} TPORT_PARA;

// ---- A port group action ----

typedef struct TPORTG_INFO {
  char* pgrpaction;
  char* portgrpname;
  int32_t count;
  TPORT_PARA** parameters;
} TPORTG_INFO;

KIV_API void KivInitTPORTG_INFO(TPORTG_INFO* action, const char* pgrpaction,
                                const char* portgrpname, int32_t count);
// Takes `count` elements of `format`, which are zeros if `data` is NULL. A text is cut or padded
// with zeros to `count` characters. A parameter holds no list elements, so one of format L is sent
// only with `count` 0, as L,0.
KIV_API int32_t KivPutTPORTG_INFO(TPORTG_INFO* action, const char* paramname, uint32_t format,
                                  int32_t count, const void* data);
// A free slot stays free in the copy.
KIV_API int32_t KivCopyTPORTG_INFO(TPORTG_INFO* dst, const TPORTG_INFO* src);
KIV_API void KivFreeTPORTG_INFO(TPORTG_INFO* action);
KIV_API void KivFreeTPORTG_INFO_ALL(TPORTG_INFO* action);

// ---- A port action ----

typedef struct TPORT_INFO {
  char* portaction;
  uint32_t ptn;
  int32_t count;
  TPORT_PARA** parameters;
} TPORT_INFO;

KIV_API void KivInitTPORT_INFO(TPORT_INFO* action, const char* portaction, uint32_t ptn,
                               int32_t count);
// As KivPutTPORTG_INFO.
KIV_API int32_t KivPutTPORT_INFO(TPORT_INFO* action, const char* paramname, uint32_t format,
                                 int32_t count, const void* data);
KIV_API int32_t KivCopyTPORT_INFO(TPORT_INFO* dst, const TPORT_INFO* src);
KIV_API void KivFreeTPORT_INFO(TPORT_INFO* action);
KIV_API void KivFreeTPORT_INFO_ALL(TPORT_INFO* action);

// ---- Messages ----
// PARAMETERS: L,n {L,2 {A:1024 PARAMNAME, any:1024 PARAMVAL}}, a value of at most 1,024 bytes.
// The decoders rewind, and read empty texts, names and values as NULL.
//
// ACKNOWLEDGE: L,2 {B? CAACK, L,n {L,2 {U1? ERRCODE, A:1024 ERRTEXT}}}
// CAACK travels as B here, and as U1 in S3F18. An empty ERRTEXT decodes as NULL. A failed decode
// may have set CAACK.

// S3F23 port group action: L,3 {A:1024 PGRPACTION, A:1024 PORTGRPNAME, PARAMETERS}
KIV_API int32_t KIV_EncodeS3F23(uint8_t* buf, int32_t buflen, const TPORTG_INFO* action,
                                uint32_t* outlen);
KIV_API int32_t KIV_DecodeS3F23(const uint8_t* buf, int32_t msglen, TPORTG_INFO* action);
KIV_API int32_t KivEncodeS3F23(TKIV_MSG* msg, const TPORTG_INFO* action);
KIV_API int32_t KivDecodeS3F23(TKIV_MSG* msg, TPORTG_INFO* action);

// S3F24 port group action acknowledge: ACKNOWLEDGE
KIV_API int32_t KIV_EncodeS3F24(uint8_t* buf, int32_t buflen, const TCACT_ERR_INFO* status,
                                uint32_t* outlen);
KIV_API int32_t KIV_DecodeS3F24(const uint8_t* buf, int32_t msglen, TCACT_ERR_INFO* status);
KIV_API int32_t KivEncodeS3F24(TKIV_MSG* msg, const TCACT_ERR_INFO* status);

// S3F25 port action: L,3 {A:1024 PORTACTION, U1? PTN, PARAMETERS}
KIV_API int32_t KIV_EncodeS3F25(uint8_t* buf, int32_t buflen, const TPORT_INFO* action,
                                uint32_t* outlen);
KIV_API int32_t KIV_DecodeS3F25(const uint8_t* buf, int32_t msglen, TPORT_INFO* action);
KIV_API int32_t KivEncodeS3F25(TKIV_MSG* msg, const TPORT_INFO* action);
KIV_API int32_t KivDecodeS3F25(TKIV_MSG* msg, TPORT_INFO* action);
// Hands out a new action, also after a failure, for KivFreeTPORT_INFO_ALL.
KIV_API int32_t KivDecodeS3F25Ext(TKIV_MSG* msg, TPORT_INFO** action);

// S3F26 port action acknowledge: ACKNOWLEDGE. Its decoder reads S3F24 too.
KIV_API int32_t KIV_EncodeS3F26(uint8_t* buf, int32_t buflen, const TCACT_ERR_INFO* status,
                                uint32_t* outlen);
KIV_API int32_t KIV_DecodeS3F26(const uint8_t* buf, int32_t msglen, TCACT_ERR_INFO* status);
KIV_API int32_t KivEncodeS3F26(TKIV_MSG* msg, const TCACT_ERR_INFO* status);
KIV_API int32_t KivDecodeS3F26(TKIV_MSG* msg, TCACT_ERR_INFO* status);

#endif
