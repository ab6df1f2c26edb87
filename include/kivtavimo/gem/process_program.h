// Process programs: S7F1 to S7F6, S7F17 to S7F20, and S7F27 to S7F30.
//
// A decode call that copies into the caller's buffers needs 257 bytes for a PPID and 8,193 for a
// PPBODY. It clears the first byte of each before it reads, and after a failure the texts that were
// read before it stay there.

#ifndef KIVTAVIMO_GEM_PROCESS_PROGRAM_H
#define KIVTAVIMO_GEM_PROCESS_PROGRAM_H

#include "../items.h"

// ---- A process program: S7F3, S7F6 ----

typedef struct TPP_INFO {
  char* ppid;
  char* ppbody;
} TPP_INFO;

// These two are the same. A NULL text stays NULL.
KIV_API void KivInitTPP_INFO(TPP_INFO* program, const char* ppid, const char* ppbody);
KIV_API void KivInitPpInfo(TPP_INFO* program, const char* ppid, const char* ppbody);
KIV_API int32_t KivCopyTPP_INFO(TPP_INFO* dst, const TPP_INFO* src);
KIV_API void KivFreeTPP_INFO(TPP_INFO* program);
KIV_API void KivFreeTPP_INFO_ALL(TPP_INFO* program);

// PP: L,2 {A PPID, A PPBODY}
// PPID has at most 256 characters and PPBODY 8,192; an empty one decodes as an empty text.
// KivEncodeS7F3 and KivEncodeS7F6 are KivEncodePp, and the two decoders are KivDecodePp.
KIV_API int32_t KivEncodePp(TKIV_MSG* msg, const TPP_INFO* program);
KIV_API int32_t KivDecodePp(TKIV_MSG* msg, TPP_INFO* program);
KIV_API int32_t KivEncodeS7F3(TKIV_MSG* msg, const TPP_INFO* program);
KIV_API int32_t KivDecodeS7F3(TKIV_MSG* msg, TPP_INFO* program);
KIV_API int32_t KivEncodeS7F6(TKIV_MSG* msg, const TPP_INFO* program);
KIV_API int32_t KivDecodeS7F6(TKIV_MSG* msg, TPP_INFO* program);

// ---- A load inquiry, which no message call takes in this form ----

typedef struct TPPINQ_INFO {
  char* ppid;
  uint32_t length;
} TPPINQ_INFO;

// -1 also for a source without a PPID. The copy's PPID is the caller's to free with KivFreeMem.
KIV_API int32_t KivCopyTPPINQ_INFO(TPPINQ_INFO* dst, const TPPINQ_INFO* src);

// ---- Process program identifiers: S7F17, S7F20 ----

typedef struct TPPID_LIST {
  int32_t count;
  char** ppids;
} TPPID_LIST;

KIV_API void KivInitTPPID_LIST(TPPID_LIST* list, int32_t count);
KIV_API int32_t KivPutTPPID_LIST(TPPID_LIST* list, const char* ppid);
KIV_API void KivFreeTPPID_LIST(TPPID_LIST* list);

// L,n {A:255 PPID}
// An empty PPID decodes as an empty text.
KIV_API int32_t KivEncodeTPPID_LIST(TKIV_MSG* msg, const TPPID_LIST* list);
KIV_API int32_t KivDecodeTPPID_LIST(TKIV_MSG* msg, TPPID_LIST* list);

// ---- Verification: S7F27 ----

typedef struct TPP_PVS_INFO {
  uint32_t ackc7a;
  uint32_t seqnum;
  char* errw7;  // NULL when decoded empty.
} TPP_PVS_INFO;

typedef struct TPP_PVS_LIST {
  char* ppid;  // NULL when decoded empty.
  int32_t count;
  TPP_PVS_INFO** entries;
} TPP_PVS_LIST;

KIV_API void KivInitTPP_PVS_LIST(TPP_PVS_LIST* list, const char* ppid, int32_t count);
KIV_API int32_t KivPutTPP_PVS_LIST(TPP_PVS_LIST* list, uint32_t ackc7a, uint32_t seqnum,
                                   const char* errw7);
KIV_API void KivFreeTPP_PVS_LIST(TPP_PVS_LIST* list);

// ---- Messages ----

// S7F1 process program load inquire: L,2 {A:256 PPID, U4 LENGTH}
// A failed decode stores a LENGTH of 0.
KIV_API int32_t KIV_EncodeS7F1(uint8_t* buf, int32_t buflen, const char* ppid, uint32_t length,
                               uint32_t* outlen);
KIV_API int32_t KIV_DecodeS7F1(const uint8_t* buf, int32_t msglen, char* ppid, uint32_t* length);

// S7F2 process program load grant: B PPGNT
KIV_API int32_t KIV_EncodeS7F2(uint8_t* buf, int32_t buflen, uint32_t ppgnt, uint32_t* outlen);
KIV_API int32_t KIV_DecodeS7F2(const uint8_t* buf, int32_t msglen, uint32_t* ppgnt);

// S7F3 process program send: PP
// The calls with two texts copy the decoded ones into the caller's buffers.
KIV_API int32_t KIV_EncodeS7F3(uint8_t* buf, int32_t buflen, const char* ppid, const char* ppbody,
                               uint32_t* outlen);
KIV_API int32_t KIV_DecodeS7F3(const uint8_t* buf, int32_t msglen, char* ppid, char* ppbody);
KIV_API int32_t KIV_EncodeS7F3Ext(uint8_t* buf, int32_t buflen, const TPP_INFO* program,
                                  uint32_t* outlen);
KIV_API int32_t KIV_DecodeS7F3Ext(const uint8_t* buf, int32_t msglen, TPP_INFO* program);

// S7F4 process program acknowledge: B ACKC7
KIV_API int32_t KIV_EncodeS7F4(uint8_t* buf, int32_t buflen, uint32_t ackc7, uint32_t* outlen);
KIV_API int32_t KIV_DecodeS7F4(const uint8_t* buf, int32_t msglen, uint32_t* ackc7);

// S7F5 process program request: A:256 PPID
// An empty body decodes as an empty PPID.
KIV_API int32_t KIV_EncodeS7F5(uint8_t* buf, int32_t buflen, const char* ppid, uint32_t* outlen);
KIV_API int32_t KIV_DecodeS7F5(const uint8_t* buf, int32_t msglen, char* ppid);
// Rewinds, and reads one A item of at most `max` characters into the caller's max + 1 bytes.
KIV_API int32_t KivDecodeS7F5(TKIV_MSG* msg, char* ppid, uint32_t max);

// S7F6 process program data: PP
KIV_API int32_t KIV_EncodeS7F6(uint8_t* buf, int32_t buflen, const char* ppid, const char* ppbody,
                               uint32_t* outlen);
KIV_API int32_t KIV_DecodeS7F6(const uint8_t* buf, int32_t msglen, char* ppid, char* ppbody);
KIV_API int32_t KIV_EncodeS7F6Ext(uint8_t* buf, int32_t buflen, const TPP_INFO* program,
                                  uint32_t* outlen);
KIV_API int32_t KIV_DecodeS7F6Ext(const uint8_t* buf, int32_t msglen, TPP_INFO* program);

// S7F17 delete process program send: L,n {A:255 PPID}
KIV_API int32_t KIV_EncodeS7F17(uint8_t* buf, int32_t buflen, const TPPID_LIST* list,
                                uint32_t* outlen);
KIV_API int32_t KIV_DecodeS7F17(const uint8_t* buf, int32_t msglen, TPPID_LIST* list);

// S7F18 delete process program acknowledge: B ACKC7
KIV_API int32_t KIV_EncodeS7F18(uint8_t* buf, int32_t buflen, uint32_t ackc7, uint32_t* outlen);
KIV_API int32_t KIV_DecodeS7F18(const uint8_t* buf, int32_t msglen, uint32_t* ackc7);

// S7F19 current equipment process program request: header only
KIV_API int32_t KIV_EncodeS7F19(uint8_t* buf, int32_t buflen, uint32_t* outlen);
KIV_API int32_t KIV_DecodeS7F19(const uint8_t* buf, int32_t msglen);

// S7F20 current equipment process program data: L,n {A:255 PPID}
KIV_API int32_t KIV_EncodeS7F20(uint8_t* buf, int32_t buflen, const TPPID_LIST* list,
                                uint32_t* outlen);
KIV_API int32_t KIV_DecodeS7F20(const uint8_t* buf, int32_t msglen, TPPID_LIST* list);

// S7F27 process program verification send:
//   L,2 {A:1024 PPID, L,n {L,3 {U1? ACKC7A, U4? SEQNUM, A:1024 ERRW7}}}
// The decoder rewinds.
KIV_API int32_t KIV_EncodeS7F27(uint8_t* buf, int32_t buflen, const TPP_PVS_LIST* list,
                                uint32_t* outlen);
KIV_API int32_t KIV_DecodeS7F27(const uint8_t* buf, int32_t msglen, TPP_PVS_LIST* list);
KIV_API int32_t KivEncodeS7F27(TKIV_MSG* msg, const TPP_PVS_LIST* list);
KIV_API int32_t KivDecodeS7F27(TKIV_MSG* msg, TPP_PVS_LIST* list);

// S7F28 process program verification acknowledge: header only
KIV_API int32_t KIV_EncodeS7F28(uint8_t* buf, int32_t buflen, uint32_t* outlen);
KIV_API int32_t KIV_DecodeS7F28(const uint8_t* buf, int32_t msglen);

// S7F29 process program verification inquire: U4 LENGTH
KIV_API int32_t KIV_EncodeS7F29(uint8_t* buf, int32_t buflen, uint32_t length, uint32_t* outlen);
KIV_API int32_t KIV_DecodeS7F29(const uint8_t* buf, int32_t msglen, uint32_t* length);
// Rewinds and reads U4? LENGTH: an empty item, or an empty body, gives 0.
KIV_API int32_t KivDecodeS7F29(TKIV_MSG* msg, uint32_t* length);

// S7F30 process program verification inquire grant: B PPGNT
KIV_API int32_t KIV_EncodeS7F30(uint8_t* buf, int32_t buflen, uint32_t ppgnt, uint32_t* outlen);
KIV_API int32_t KIV_DecodeS7F30(const uint8_t* buf, int32_t msglen, uint32_t* ppgnt);

#endif
