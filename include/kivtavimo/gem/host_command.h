// Host command: S2F41 and its acknowledge S2F42.

#ifndef KIVTAVIMO_GEM_HOST_COMMAND_H
#define KIVTAVIMO_GEM_HOST_COMMAND_H

#include "../items.h"

// ---- A host command ----

// A parameter, or an element of a list value, which has no name. A value of format L is a list:
// `count` is its number of elements and `data` an array of `count` pointers to TRCMD_PARA, each
// NULL (free) or an element that may be a list again. Any other value is `count` elements in a
// buffer. A text ends in a zero byte, and so do the elements of a decoded or copied value. An empty
// value may have no buffer (NULL), but a decoded one has one.
typedef struct TRCMD_PARA {
  char* cpname;
  uint32_t format;
  int32_t count;
  void* data;
} TRCMD_PARA;

typedef struct TRCMD_INFO {
  char* rcmd;
  int32_t count;
  TRCMD_PARA** parameters;
} TRCMD_INFO;

KIV_API void KivInitTRCMD_INFO(TRCMD_INFO* command, const char* rcmd, int32_t count);
// Stores a parameter in the first free slot. L makes a list of `count` free elements, and `value`
// is not read; any other format takes `count` elements of `value`, zeros if it is NULL, and a text
// is cut or padded with zeros to `count` characters.
KIV_API int32_t KivPutTRCMD_INFO(TRCMD_INFO* command, const char* cpname, uint32_t format,
                                 int32_t count, const void* value);
// Stores an element, made in the same way, in the first free element of parameter `index`. -1 if
// there is no such parameter, if it is no list, or if it is full.
KIV_API int32_t KivPutTRCMD_PARA(TRCMD_INFO* command, int32_t index, uint32_t format, int32_t count,
                                 const void* value);
// Copies lists as deep as they are sent, and returns -1 for lists nested more than 256 deep; a
// free slot stays free. A NULL RCMD or CPNAME becomes an empty text in the copy, and the elements
// of a list stay unnamed. Unlike other Copy functions it returns 0, and does nothing, when either
// record is NULL. Free releases lists of any depth.
KIV_API int32_t KivCopyTRCMD_INFO(TRCMD_INFO* dst, const TRCMD_INFO* src);
KIV_API void KivFreeTRCMD_INFO(TRCMD_INFO* command);
KIV_API void KivFreeTRCMD_INFO_ALL(TRCMD_INFO* command);

// ---- Its acknowledge ----

// A parameter acknowledge for each name.
typedef struct TRCMD_HERR_INFO {
  uint32_t hcack;
  int32_t count;  // Of both arrays.
  char** cpname;
  uint32_t* cpack;
} TRCMD_HERR_INFO;

// Makes `count` entries, each with a NULL name and CPACK 0. The count is stored even if it is
// below 1. Returns 0.
KIV_API int32_t KivInitTRCMD_HERR_INFO(TRCMD_HERR_INFO* reply, uint32_t hcack, int32_t count);
// Sets entry `index`, replacing what it held. -1 if there is no such entry.
KIV_API int32_t KivPutTRCMD_HERR_PARA(TRCMD_HERR_INFO* reply, int32_t index, const char* cpname,
                                      uint32_t cpack);
KIV_API void KivFreeTRCMD_HERR_INFO(TRCMD_HERR_INFO* reply);

// ---- Parameter errors, noted against a received command ----
// No message carries this record; the application turns it into a TRCMD_HERR_INFO.

typedef struct TRCMD_ERR_INFO {
  uint32_t hcack;
  int32_t count;
  int32_t* index;  // Parameter indexes into the command; -1 is a free slot.
  uint32_t* cpack;
} TRCMD_ERR_INFO;

// Clears the record, then makes `count` free slots; a count below 1 is stored as 0. -1, with the
// record left cleared, if the command is NULL or has fewer parameter slots than `count`.
KIV_API int32_t KivInitTRCMD_ERR_INFO(const TRCMD_INFO* command, TRCMD_ERR_INFO* errors,
                                      uint32_t hcack, int32_t count);
// Notes parameter `index` of the command in the first free slot. -1 if `index` lies outside the
// command's slots, or if no slot is free; a free parameter slot may be noted.
KIV_API int32_t KivPutTRCMD_ERR_PARA(const TRCMD_INFO* command, TRCMD_ERR_INFO* errors,
                                     int32_t index, uint32_t cpack);
KIV_API void KivFreeTRCMD_ERR_INFO(TRCMD_ERR_INFO* errors);

// ---- Messages ----

// S2F41 host command send: L,2 {A:1024 RCMD, L,n {L,2 {A:1024 CPNAME, CPVAL}}}
// CPVAL is a tree whose items hold at most 1,024 data bytes each; it is decoded into a buffer with
// a zero byte behind the elements, also when it is empty. An empty RCMD or CPNAME decodes as NULL.
// The decoder rewinds. The encoder stops at the first item that does not fit.
KIV_API int32_t KIV_EncodeS2F41(uint8_t* buf, int32_t buflen, const TRCMD_INFO* command,
                                uint32_t* outlen);
KIV_API int32_t KIV_DecodeS2F41(const uint8_t* buf, int32_t msglen, TRCMD_INFO* command);
KIV_API int32_t KivEncodeS2F41(TKIV_MSG* msg, const TRCMD_INFO* command);
KIV_API int32_t KivDecodeS2F41(TKIV_MSG* msg, TRCMD_INFO* command);

// S2F42 host command acknowledge: L,2 {B? HCACK, L,n {L,2 {A:1024 CPNAME, B? CPACK}}}
// An empty CPNAME decodes as NULL. The encoder writes every item that fits.
KIV_API int32_t KIV_EncodeS2F42(uint8_t* buf, int32_t buflen, const TRCMD_HERR_INFO* reply,
                                uint32_t* outlen);
KIV_API int32_t KIV_DecodeS2F42(const uint8_t* buf, int32_t msglen, TRCMD_HERR_INFO* reply);
KIV_API int32_t KivEncodeS2F42(TKIV_MSG* msg, const TRCMD_HERR_INFO* reply);
KIV_API int32_t KivDecodeS2F42(TKIV_MSG* msg, TRCMD_HERR_INFO* reply);

#endif
