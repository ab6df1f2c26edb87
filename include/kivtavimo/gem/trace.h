// Trace data collection: S2F23, S2F24, S6F1 and S6F2.

#ifndef KIVTAVIMO_GEM_TRACE_H
#define KIVTAVIMO_GEM_TRACE_H

#include "../items.h"

// ---- A trace request ----

typedef struct TTRACE_INFO {
  char* text;  // The application's own: never sent, NULL when decoded, copied by a Copy.
  void* trid;  // A value buffer; for A the text and its terminator.
  uint32_t trid_format;
  int32_t trid_count;
  char* dsper;      // hhmmsscc: hours, minutes, seconds and hundredths.
  uint32_t period;  // DSPER in hundredths of a second, once KivSetupDsper has run.
  uint32_t totsmp;  // One number, whatever the format it travels in.
  uint32_t totsmp_format;
  int32_t totsmp_count;
  uint32_t repgsz;
  uint32_t repgsz_format;
  int32_t repgsz_count;
  int32_t count;    // SVIDs.
  uint32_t* svids;  // KIV_FREE_WORD until set.
} TTRACE_INFO;

// TRID becomes an A value and DSPER a copy; TOTSMP and REPGSZ are sent as I4 (their counts are 0),
// and `count` SVID slots are made. Returns -1, with the record cleared and nothing allocated, if
// `trid` is empty, `dsper` is not exactly 8 characters, or `totsmp`, `repgsz` or `count` is not
// above 0.
KIV_API int32_t KivInitTTRACE_INFO(TTRACE_INFO* info, const char* trid, const char* dsper,
                                   uint32_t totsmp, uint32_t repgsz, int32_t count);
// Overwrites SVID slot `index`. -1 outside the slots.
KIV_API int32_t KivPutTTRACE_INFO(TTRACE_INFO* info, int32_t index, uint32_t svid);
// -1 also for a source without DSPER or with an SVID count of 0.
KIV_API int32_t KivCopyTTRACE_INFO(TTRACE_INFO* dst, const TTRACE_INFO* src);
KIV_API void KivFreeTTRACE_INFO(TTRACE_INFO* info);
KIV_API void KivFreeTTRACE_INFO_ALL(TTRACE_INFO* info);

// The period of a DSPER text, hhmmss or hhmmsscc, in hundredths of a second. Each two-digit field
// is read as atoi reads it, so a field stops at its first character that is no digit; characters
// past the eighth are ignored. 0 for NULL and for fewer than 6 characters.
KIV_API uint32_t KivDsperToBin(const char* dsper);
// Sets `period` from DSPER, if the record has one.
KIV_API void KivSetupDsper(TTRACE_INFO* info);

// ---- A trace sample ----

// One item: a list is an empty one.
typedef struct TTRACE_SV {
  uint32_t format;
  int32_t count;
  void* data;  // Decoded: count elements and a zero byte.
} TTRACE_SV;

// A takes the whole text, NULL as "". L makes an empty list. Any other format keeps exactly one
// element, whatever `count` says: the first of `value`, or a zero if it is NULL.
KIV_API void KivInitTTRACE_SV(TTRACE_SV* sv, uint32_t format, int32_t count, const void* value);
KIV_API int32_t KivCopyTTRACE_SV(TTRACE_SV* dst, const TTRACE_SV* src);
KIV_API void KivFreeTTRACE_SV(TTRACE_SV* sv);

typedef struct TTRACE_DATA {
  void* trid;  // Sent as the text that it holds, whatever its format and count.
  uint32_t trid_format;
  int32_t trid_count;
  uint32_t smpln;  // Sent as U2: its low 16 bits.
  char* stime;     // Decoded: NULL when empty.
  int32_t count;
  TTRACE_SV** svs;
} TTRACE_DATA;

// TRID becomes an A value of count 0 and STIME a copy, NULL as "".
KIV_API void KivInitTTRACE_DATA(TTRACE_DATA* data, const char* trid, uint32_t smpln,
                                const char* stime, int32_t count);
KIV_API int32_t KivPutTTRACE_DATA(TTRACE_DATA* data, const TTRACE_SV* sv);
KIV_API void KivFreeTTRACE_DATA(TTRACE_DATA* data);

// ---- Messages ----

// S2F23 trace initialize send:
//   L,5 {TRID, A:8 DSPER, TOTSMP, REPGSZ, L,n {U4? SVID}}
// TRID is any item of 1 to 32 bytes. DSPER has 1 to 8 characters and is stored as 8: hhmmss gains
// "00", any other length is padded in front with '0'. TOTSMP and REPGSZ are each an A item of 1 to
// 32 characters, read as a decimal number, or a number item of 1 to 4 bytes, got into the word as
// it stands (two U2 elements fill it). A TOTSMP or REPGSZ of format A is sent as the word's signed
// decimal text, any other as one element of its format. The decoder rewinds and fills in `period`.
KIV_API int32_t KIV_EncodeS2F23(uint8_t* buf, int32_t buflen, const TTRACE_INFO* info,
                                uint32_t* outlen);
KIV_API int32_t KIV_DecodeS2F23(const uint8_t* buf, int32_t msglen, TTRACE_INFO* info);
KIV_API int32_t KivEncodeS2F23(TKIV_MSG* msg, const TTRACE_INFO* info);
KIV_API int32_t KivDecodeS2F23(TKIV_MSG* msg, TTRACE_INFO* info);

// S2F24 trace initialize acknowledge: B TIAACK
KIV_API int32_t KIV_EncodeS2F24(uint8_t* buf, int32_t buflen, uint32_t tiaack, uint32_t* outlen);
KIV_API int32_t KIV_DecodeS2F24(const uint8_t* buf, int32_t msglen, uint32_t* tiaack);

// S6F1 trace data send: L,4 {TRID, U2 SMPLN, A:65536 STIME, L,n {any SV}}
// TRID is read as in S2F23 and always sent as A. Each SV has at most 65,536 bytes. The decoder
// rewinds.
KIV_API int32_t KIV_EncodeS6F1(uint8_t* buf, int32_t buflen, const TTRACE_DATA* data,
                               uint32_t* outlen);
KIV_API int32_t KIV_DecodeS6F1(const uint8_t* buf, int32_t msglen, TTRACE_DATA* data);
KIV_API int32_t KivEncodeS6F1(TKIV_MSG* msg, const TTRACE_DATA* data);
KIV_API int32_t KivDecodeS6F1(TKIV_MSG* msg, TTRACE_DATA* data);

// S6F2 trace data acknowledge: B ACKC6
KIV_API int32_t KIV_EncodeS6F2(uint8_t* buf, int32_t buflen, uint32_t ackc6, uint32_t* outlen);
KIV_API int32_t KIV_DecodeS6F2(const uint8_t* buf, int32_t msglen, uint32_t* ackc6);

#endif
