// The control-job command: S16F27 and S16F28.

#ifndef KIVTAVIMO_GEM300_CONTROL_JOB_COMMAND_H
#define KIVTAVIMO_GEM300_CONTROL_JOB_COMMAND_H

#include "errors.h"

// ---- A command with at most one parameter ----

typedef struct TCJ_CMD_PARA {
  char* cpname;  // NULL when decoded empty.
  uint32_t format;
  int32_t count;
  void* data;  // CPVAL: one item, never a list with elements. NULL when decoded empty.
} TCJ_CMD_PARA;

typedef struct TCJ_CMD_INFO {
  char* ctljobid;
  uint32_t ctljobcmd;       // The command's number, sent as its low byte; no name is looked up.
  TCJ_CMD_PARA* parameter;  // NULL for none.
} TCJ_CMD_INFO;

// Makes a command without a parameter.
KIV_API void KivInitTCJ_CMD_INFO(TCJ_CMD_INFO* command, const char* ctljobid, uint8_t ctljobcmd);
// Gives the command its parameter: `count` elements, which are zeros if `value` is NULL, or a text
// cut or padded with zeros to `count` characters. -1, with nothing changed, if it has one already.
KIV_API int32_t KivPutTCJ_CMD_INFO(TCJ_CMD_INFO* command, const char* cpname, uint32_t format,
                                   int32_t count, const void* value);
KIV_API int32_t KivCopyTCJ_CMD_INFO(TCJ_CMD_INFO* dst, const TCJ_CMD_INFO* src);
// CTLJOBCMD stays.
KIV_API void KivFreeTCJ_CMD_INFO(TCJ_CMD_INFO* command);

// ---- Its acknowledge, with at most one error ----

typedef struct TCJ_CMD_ERR_INFO {
  uint32_t acka;
  TERR_INFO* error;  // NULL for none.
} TCJ_CMD_ERR_INFO;

// Gives the record an error when `has_error` is not 0; its NULL ERRTEXT stays NULL.
KIV_API void KivInitTCJ_CMD_ERR_INFO(TCJ_CMD_ERR_INFO* status, uint32_t acka, uint32_t has_error,
                                     uint32_t errcode, const char* errtext);
// ACKA stays.
KIV_API void KivFreeTCJ_CMD_ERR_INFO(TCJ_CMD_ERR_INFO* status);

// ---- Messages ----

// S16F27 control job command request:
//   L,3 {A:1024 CTLJOBID, U1 CTLJOBCMD, L,2 {A:1024 CPNAME, any CPVAL} or L,0}
// The decoder rewinds. An empty CTLJOBID fails; CPVAL has at most 1,024 bytes. A parameter list of
// any other length than 2 is taken for no parameter, and the decode ends there with success; so
// does an empty CPVAL, which gives the parameter its format, count 0 and no buffer. A failed
// decode frees what it read, as KivFreeTCJ_CMD_INFO does, so CTLJOBCMD keeps what was read.
KIV_API int32_t KIV_EncodeS16F27(uint8_t* buf, int32_t buflen, const TCJ_CMD_INFO* command,
                                 uint32_t* outlen);
KIV_API int32_t KIV_DecodeS16F27(const uint8_t* buf, int32_t msglen, TCJ_CMD_INFO* command);
KIV_API int32_t KivEncodeS16F27(TKIV_MSG* msg, const TCJ_CMD_INFO* command);
KIV_API int32_t KivDecodeS16F27(TKIV_MSG* msg, TCJ_CMD_INFO* command);

// S16F28 control job command acknowledge: L,2 {Boolean ACKA, ERROR or L,0}
// ERROR is that of errors.h, so ERRCODE travels as U1. ERRTEXT has at most 16,384 characters;
// decoded empty, it is an empty text. The decoder rewinds. A failed decode frees the error, as
// KivFreeTCJ_CMD_ERR_INFO does, so ACKA keeps what was read.
KIV_API int32_t KIV_EncodeS16F28(uint8_t* buf, int32_t buflen, const TCJ_CMD_ERR_INFO* status,
                                 uint32_t* outlen);
KIV_API int32_t KIV_DecodeS16F28(const uint8_t* buf, int32_t msglen, TCJ_CMD_ERR_INFO* status);
KIV_API int32_t KivEncodeS16F28(TKIV_MSG* msg, const TCJ_CMD_ERR_INFO* status);
KIV_API int32_t KivDecodeS16F28(TKIV_MSG* msg, TCJ_CMD_ERR_INFO* status);

#endif
