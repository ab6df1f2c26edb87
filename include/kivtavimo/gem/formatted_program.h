// Formatted process programs: S7F23 to S7F26.
//
// A program is a list of process steps. Each step is a command code (CCODE) with its parameters
// (PPARM), and each code or parameter is one item of any format. Only A is taken for a text: the
// functions below give it the count of its characters, and every other format its elements.

#ifndef KIVTAVIMO_GEM_FORMATTED_PROGRAM_H
#define KIVTAVIMO_GEM_FORMATTED_PROGRAM_H

#include "../items.h"

// ---- A process parameter ----

typedef struct TFPP_PARA {
  uint32_t format;
  int32_t count;          // Elements; for A, characters.
  int32_t decoded_count;  // The elements that were received; 0 in a parameter that was not.
  void* data;             // The elements, and a zero byte behind them.
} TFPP_PARA;

// One element of `format` from `value` (zeros for NULL), or for A the whole text. It overwrites
// format, count and data, and leaves the decoded count.
KIV_API void KivInitTFPP_PARA(TFPP_PARA* parameter, uint32_t format, const void* value);
// Copies format, count and every element, and leaves the destination's decoded count.
KIV_API int32_t KivCopyTFPP_PARA(TFPP_PARA* dst, const TFPP_PARA* src);
KIV_API void KivFreeTFPP_PARA(TFPP_PARA* parameter);

// ---- A process step ----

typedef struct TFPP_CCODE {
  uint32_t format;
  int32_t count;
  int32_t decoded_count;
  void* data;
  int32_t parameter_count;
  TFPP_PARA** parameters;
} TFPP_CCODE;

// Makes the command code as kiv_make_TFPP_CCODE does, and `count` free parameter slots.
KIV_API void KivInitTFPP_CCODE(TFPP_CCODE* step, uint32_t format, const void* value, int32_t count);
// Sets the command code as KivInitTFPP_PARA sets a parameter; the other fields stay, so `data`
// must be NULL. -1 if the buffer cannot be made.
KIV_API int32_t kiv_make_TFPP_CCODE(TFPP_CCODE* step, uint32_t format, const void* value);
// Puts a parameter made by KivInitTFPP_PARA into the first free slot.
KIV_API int32_t KivPutTFPP_CCODE(TFPP_CCODE* step, uint32_t format, const void* value);
// Copies the command code with every element. A free parameter slot becomes a zeroed parameter,
// which is sent as L,0. The copy's decoded counts are 0.
KIV_API int32_t KivCopyTFPP_CCODE(TFPP_CCODE* dst, const TFPP_CCODE* src);
KIV_API void KivFreeTFPP_CCODE(TFPP_CCODE* step);
// Also frees the step, which must be a tracked block.
KIV_API void FreeTFPP_CCODE(TFPP_CCODE* step);

// ---- A formatted process program ----

typedef struct TS7F23_INFO {
  char* ppid;
  char* mdln;     // NULL when absent. Decoded, an empty text.
  char* softrev;  // The same.
  int32_t count;
  TFPP_CCODE** steps;
} TS7F23_INFO;

// MDLN and SOFTREV stay NULL when they are NULL.
KIV_API void KivInitTS7F23_INFO(TS7F23_INFO* program, const char* ppid, const char* mdln,
                                const char* softrev, int32_t count);
// Puts a copy made by KivCopyTFPP_CCODE into the first free slot.
KIV_API int32_t KivPutTS7F23_INFO(TS7F23_INFO* program, const TFPP_CCODE* step);
KIV_API void KivFreeTS7F23_INFO(TS7F23_INFO* program);

// FPP: L,4 {A:4096 PPID, A:4096 MDLN, A:4096 SOFTREV, L,c {L,2 {any CCODE, L,p {any PPARM}}}}
// A code or parameter has at most 4,096 elements. An empty text decodes as an empty text, and a
// decoded value has a buffer even when it is empty.
KIV_API int32_t KivEncodeS7F23(TKIV_MSG* msg, const TS7F23_INFO* program);
KIV_API int32_t KivDecodeS7F23(TKIV_MSG* msg, TS7F23_INFO* program);

// ---- Messages ----

// S7F23 formatted process program send: FPP
KIV_API int32_t KIV_EncodeS7F23(uint8_t* buf, int32_t buflen, const TS7F23_INFO* program,
                                uint32_t* outlen);
KIV_API int32_t KIV_DecodeS7F23(const uint8_t* buf, int32_t msglen, TS7F23_INFO* program);

// S7F24 formatted process program acknowledge: B ACKC7
KIV_API int32_t KIV_EncodeS7F24(uint8_t* buf, int32_t buflen, uint32_t ackc7, uint32_t* outlen);
KIV_API int32_t KIV_DecodeS7F24(const uint8_t* buf, int32_t msglen, uint32_t* ackc7);

// S7F25 formatted process program request: A:256 PPID
// The decode call copies it into the caller's 257 bytes, which are left empty after a failure. An
// empty body decodes as an empty PPID.
KIV_API int32_t KIV_EncodeS7F25(uint8_t* buf, int32_t buflen, const char* ppid, uint32_t* outlen);
KIV_API int32_t KIV_DecodeS7F25(const uint8_t* buf, int32_t msglen, char* ppid);
// Rewinds, and reads one A item of at most `max` characters into the caller's max + 1 bytes.
KIV_API int32_t KivDecodeS7F25(TKIV_MSG* msg, char* ppid, uint32_t max);

// S7F26 formatted process program data: FPP
KIV_API int32_t KIV_EncodeS7F26(uint8_t* buf, int32_t buflen, const TS7F23_INFO* program,
                                uint32_t* outlen);
KIV_API int32_t KIV_DecodeS7F26(const uint8_t* buf, int32_t msglen, TS7F23_INFO* program);

#endif
