// Enhanced remote command: S2F49 and S2F50.

#ifndef KIVTAVIMO_GEM_ENHANCED_COMMAND_H
#define KIVTAVIMO_GEM_ENHANCED_COMMAND_H

#include "../items.h"

// ---- A parameter: a name and a value (CEPVAL) ----
//
// It has one of three shapes:
//   a single value:          count 1, `nested` NULL, value arrays of one entry;
//   a list of values:        count n, `nested` NULL, value arrays of n entries;
//   a list of parameters:    count n, `nested` of n slots, value arrays NULL.
// A parameter of count 0 has no arrays and is a list of nothing. A value's buffer is NULL while it
// is still to be filled, and for a value without elements, except for an A or J text that was put
// (an empty text).

typedef struct TERCMD_PARA {
  char* cpname;
  int32_t count;                // Values, or nested parameters.
  struct TERCMD_PARA** nested;  // Slots of nested parameters, each of any shape; NULL is free.
  uint32_t* formats;            // Each value's format.
  int32_t* value_counts;        // Each value's elements, or characters for A and J.
  void** values;                // Each value's buffer.
} TERCMD_PARA;

// ---- The command ----

typedef struct TERCMD_INFO {
  char* objspec;
  char* rcmd;
  int32_t count;
  TERCMD_PARA** parameters;
} TERCMD_INFO;

KIV_API void KivInitTERCMD_INFO(TERCMD_INFO* command, const char* objspec, const char* rcmd,
                                int32_t count);
// Adds a parameter. Of any format but L it holds the single value of `count` elements copied from
// `value` (zeros if it is NULL; a text is cut at `count` characters). With L it is a list of
// `count` values that are still to be filled: `value` is not read.
KIV_API int32_t KivPutTERCMD_INFO_PARA(TERCMD_INFO* command, const char* cpname, uint32_t format,
                                       int32_t count, const void* value);
// Fills value j of parameter i, which must hold values, with `count` elements copied from `value`.
// A value that was there is released. A value of format L can only be sent as an empty list.
KIV_API int32_t KivPutTERCMD_PARA_VAL(TERCMD_INFO* command, int32_t i, int32_t j, uint32_t format,
                                      int32_t count, const void* value);
// Adds to parameter i a nested parameter named `cpname` with the single value of `count` elements
// of `format` copied from `value`, in its first free nested slot. A parameter made with L whose
// values are all unfilled becomes a list of `count` nested parameters at the first call. -1 for a
// parameter that holds values, and when no nested slot is free.
KIV_API int32_t KivPutTERCMD_PARA_EXT(TERCMD_INFO* command, const char* cpname, int32_t i,
                                      uint32_t format, int32_t count, const void* value);
// Copies parameter i's name into `cpname`, which needs 1,025 bytes for a decoded name, and stores
// its count. `cpname` is set to an empty text first, also for a failure.
KIV_API int32_t KivGetTERCMD_PARA(const TERCMD_INFO* command, int32_t i, char* cpname,
                                  int32_t* count);
// Stores value j's format and count and, unless the format is L, copies its elements into `value`,
// which needs room for that count (and a terminator for A and J). -1 for a parameter with nested
// parameters.
KIV_API int32_t KivGetTERCMD_PARA_VAL(const TERCMD_INFO* command, int32_t i, int32_t j,
                                      uint32_t* format, int32_t* count, void* value);
// The same for the first value of nested parameter j of parameter i, with its name as
// KivGetTERCMD_PARA gives it. -1 for a parameter without nested parameters, a free nested slot, and
// a nested parameter without values.
KIV_API int32_t KivGetTERCMD_PARA_EXT(const TERCMD_INFO* command, int32_t i, int32_t j,
                                      char* cpname, uint32_t* format, int32_t* count, void* value);
// A free slot stays free in the copy, at every depth. -1 for a value too deep for the encoder:
// more than 256 lists, two for each level of nested parameters.
KIV_API int32_t KivCopyTERCMD_INFO(TERCMD_INFO* dst, const TERCMD_INFO* src);
// Releases nested parameters of any depth.
KIV_API void KivFreeTERCMD_INFO(TERCMD_INFO* command);
// Releases what the parameter owns, to any depth, and the parameter itself, which must be a
// tracked block.
KIV_API void KivFreeEnRCmdPara(TERCMD_PARA* parameter);

// ---- The acknowledge ----

typedef struct TERCMD_ERR_INFO {
  uint32_t hcack;
  int32_t count;
  char** cpname;    // NULL where unset.
  uint32_t* cpack;  // Paired with `cpname` by index.
} TERCMD_ERR_INFO;

// Makes `count` entries of no name and CPACK 0; a count below 1 gives count 0. Returns 0, or -1
// when memory runs out.
KIV_API int32_t KivInitTERCMD_ERR_INFO(TERCMD_ERR_INFO* ack, uint32_t hcack, int32_t count);
// Names entry i and sets its CPACK. -1 for an index outside the count and for an entry that has a
// name already.
KIV_API int32_t KivPutTERCMD_ERR_PARA(TERCMD_ERR_INFO* ack, int32_t i, const char* cpname,
                                      uint32_t cpack);
KIV_API void KivFreeTERCMD_ERR_INFO(TERCMD_ERR_INFO* ack);

// ---- Messages ----

// S2F49 enhanced remote command:
//   L,4 {U4? DATAID, A:1024 OBJSPEC, A:1024 RCMD, L,n {L,2 {A:1024 CPNAME, CEPVAL}}}
//   CEPVAL: any value of at most 1,024 bytes; L,m {value}, m of 2 or more; L,m {L,2 {A:1024
//   CPNAME, CEPVAL}}; or L,0.
// A parameter of one value is sent without a list header, so a received L,1 {value} reads as that
// single value; a list of nested parameters always has its header. An A value is sent up to its
// first zero byte. A list whose first element is a list is read as nested parameters, any other as
// values: L,2 {A name, value} without a further header is two values. A list with elements among
// the values fails the decode. Empty OBJSPEC, RCMD and CPNAME texts decode as NULL, an empty
// value as count 0 without a buffer.
KIV_API int32_t KIV_EncodeS2F49(uint8_t* buf, int32_t buflen, const TERCMD_INFO* command,
                                uint32_t* outlen);
KIV_API int32_t KIV_DecodeS2F49(const uint8_t* buf, int32_t msglen, TERCMD_INFO* command);
KIV_API int32_t KivEncodeS2F49(TKIV_MSG* msg, const TERCMD_INFO* command);
KIV_API int32_t KivDecodeS2F49(TKIV_MSG* msg, TERCMD_INFO* command);

// S2F50 enhanced remote command acknowledge:
//   L,2 {B? HCACK, L,n {L,2 {A:2048 CPNAME, U1? CPACK}}}
// CPACK travels as U1, and any other format fails the decode. A NULL name array is sent as empty
// names; an empty CPNAME decodes as an empty text. The body decoder rewinds.
KIV_API int32_t KIV_EncodeS2F50(uint8_t* buf, int32_t buflen, const TERCMD_ERR_INFO* ack,
                                uint32_t* outlen);
KIV_API int32_t KIV_DecodeS2F50(const uint8_t* buf, int32_t msglen, TERCMD_ERR_INFO* ack);
KIV_API int32_t KivEncodeS2F50(TKIV_MSG* msg, const TERCMD_ERR_INFO* ack);
KIV_API int32_t KivDecodeS2F50(TKIV_MSG* msg, TERCMD_ERR_INFO* ack);

#endif
