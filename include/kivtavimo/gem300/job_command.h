// Commands to process jobs, and their states and space: S16F5, S16F6 and S16F19 to S16F22.

#ifndef KIVTAVIMO_GEM300_JOB_COMMAND_H
#define KIVTAVIMO_GEM300_JOB_COMMAND_H

#include "../items.h"
#include "errors.h"
#include "job_states.h"

// ---- A command's parameter ----

typedef struct TPRJ_CMD_PARA {
  char* cpname;
  uint32_t format;
  int32_t count;
  void* data;  // `count` elements, NULL when there are none; a Put gives an empty text a buffer.
} TPRJ_CMD_PARA;

// ---- A command to a process job ----

typedef struct TPRJ_CMD_INFO {
  char* prjobid;
  char* prcmdname;
  int32_t index;  // PRCMDNAME's number in the job-command table (KivGetPrjCmdIndex), or -1.
  int32_t count;
  TPRJ_CMD_PARA** parameters;
} TPRJ_CMD_INFO;

// Stores the number that the job-command table gives PRCMDNAME.
KIV_API void KivInitTPRJ_CMD_INFO(TPRJ_CMD_INFO* command, const char* prjobid,
                                  const char* prcmdname, int32_t count);
// Takes `count` elements, which are zeros if `value` is NULL; a text takes at most `count`
// characters, and a shorter one is padded with zeros.
KIV_API int32_t KivPutTPRJ_CMD_INFO(TPRJ_CMD_INFO* command, const char* cpname, uint32_t format,
                                    int32_t count, const void* value);
// A free slot stays free.
KIV_API int32_t KivCopyTPRJ_CMD_INFO(TPRJ_CMD_INFO* dst, const TPRJ_CMD_INFO* src);
KIV_API void KivFreeTPRJ_CMD_INFO(TPRJ_CMD_INFO* command);

// ---- Its acknowledge ----

typedef struct TPRJ_CMD_ERR_INFO {
  char* prjobid;
  uint32_t acka;  // Boolean, from its low byte.
  int32_t count;
  TERR_INFO** errors;
} TPRJ_CMD_ERR_INFO;

KIV_API void KivInitTPRJ_CMD_ERR_INFO(TPRJ_CMD_ERR_INFO* status, const char* prjobid, uint32_t acka,
                                      int32_t count);
KIV_API int32_t KivPutTPRJ_CMD_ERR_INFO(TPRJ_CMD_ERR_INFO* status, uint32_t errcode,
                                        const char* errtext);
// ACKA and the count stay.
KIV_API void KivFreeTPRJ_CMD_ERR_INFO(TPRJ_CMD_ERR_INFO* status);

// ---- Messages ----

// S16F5 process job command request:
//   L,4 {U4? DATAID, A:1024 PRJOBID, A:1024 PRCMDNAME, L,n {L,2 {A:1024 CPNAME, any CPVAL}}}
// A value has at most 1,024 bytes. The command's number is not sent. Received, PRCMDNAME must be
// a name of the job-command table, in any case: any other name fails the decode. An empty PRJOBID,
// CPNAME or value decodes as NULL. The body decoder rewinds.
KIV_API int32_t KIV_EncodeS16F5(uint8_t* buf, int32_t buflen, const TPRJ_CMD_INFO* command,
                                uint32_t* outlen);
KIV_API int32_t KIV_DecodeS16F5(const uint8_t* buf, int32_t msglen, TPRJ_CMD_INFO* command);
KIV_API int32_t KivEncodeS16F5(TKIV_MSG* msg, const TPRJ_CMD_INFO* command);
KIV_API int32_t KivDecodeS16F5(TKIV_MSG* msg, TPRJ_CMD_INFO* command);

// S16F6 process job command acknowledge:
//   L,2 {A:1024 PRJOBID, L,2 {Boolean ACKA, L,m {ERROR}}}, each ERRTEXT of at most 4,096
//   characters.
// An empty PRJOBID decodes as an empty text. After a failure ACKA and the count stay.
KIV_API int32_t KIV_EncodeS16F6(uint8_t* buf, int32_t buflen, const TPRJ_CMD_ERR_INFO* status,
                                uint32_t* outlen);
KIV_API int32_t KIV_DecodeS16F6(const uint8_t* buf, int32_t msglen, TPRJ_CMD_ERR_INFO* status);
KIV_API int32_t KivEncodeS16F6(TKIV_MSG* msg, const TPRJ_CMD_ERR_INFO* status);
KIV_API int32_t KivDecodeS16F6(TKIV_MSG* msg, TPRJ_CMD_ERR_INFO* status);

// S16F19 get all process jobs: a header without body. The decode reads nothing.
KIV_API int32_t KIV_EncodeS16F19(uint8_t* buf, int32_t buflen, uint32_t* outlen);
KIV_API int32_t KIV_DecodeS16F19(const uint8_t* buf, int32_t msglen);

// S16F20 process jobs and their states: L,n {L,2 {A:8192 PRJOBID, U1 PRSTATE}}
// An empty PRJOBID decodes as an empty text, and an empty body as no jobs. The body decoder
// rewinds. A failed encode leaves the record as it was.
KIV_API int32_t KIV_EncodeS16F20(uint8_t* buf, int32_t buflen, const TPRJ_STATE_LIST* jobs,
                                 uint32_t* outlen);
KIV_API int32_t KIV_DecodeS16F20(const uint8_t* buf, int32_t msglen, TPRJ_STATE_LIST* jobs);
KIV_API int32_t KivEncodeS16F20(TKIV_MSG* msg, const TPRJ_STATE_LIST* jobs);
KIV_API int32_t KivDecodeS16F20(TKIV_MSG* msg, TPRJ_STATE_LIST* jobs);

// S16F21 get the space for process jobs: a header without body. The decode reads nothing.
KIV_API int32_t KIV_EncodeS16F21(uint8_t* buf, int32_t buflen, uint32_t* outlen);
KIV_API int32_t KIV_DecodeS16F21(const uint8_t* buf, int32_t msglen);

// S16F22 the space for process jobs: U2 PRJOBSPACE
// A failed decode stores 0.
KIV_API int32_t KIV_EncodeS16F22(uint8_t* buf, int32_t buflen, uint32_t prjobspace,
                                 uint32_t* outlen);
KIV_API int32_t KIV_DecodeS16F22(const uint8_t* buf, int32_t msglen, uint32_t* prjobspace);

#endif
