// Stream 10: terminal services, S10F1 to S10F6.

#ifndef KIVTAVIMO_GEM_STREAM10_H
#define KIVTAVIMO_GEM_STREAM10_H

#include "../items.h"

// The lines of a multi-block display. A slot is free while it holds NULL.
typedef struct TTERMTEXT_INFO {
  uint32_t tid;  // Its low byte is sent.
  int32_t count;
  // Decoded: the item's data and one zero byte, whatever its format.
  char** lines;
} TTERMTEXT_INFO;

KIV_API void KivInitTTERMTEXT_INFO(TTERMTEXT_INFO* info, uint32_t tid, int32_t n);
// A NULL line becomes an empty one.
KIV_API int32_t KivPutTTERMTEXT_INFO(TTERMTEXT_INFO* info, const char* line);
// Each line is copied up to its first zero byte; free slots stay free.
KIV_API int32_t KivCopyTTERMTEXT_INFO(TTERMTEXT_INFO* dst, const TTERMTEXT_INFO* src);
KIV_API void KivFreeTTERMTEXT_INFO(TTERMTEXT_INFO* info);
KIV_API void KivFreeTTERMTEXT_INFO_ALL(TTERMTEXT_INFO* info);

// S10F1 terminal request and S10F3 terminal display single: L,2 {B TID, A:80 TEXT}
// TEXT takes 81 bytes. The decoders first make it an empty text, and store *tid only once it was
// read. The decode calls first set *tid to 0; they ignore their last argument.
KIV_API int32_t KIV_EncodeS10F1(uint8_t* buf, int32_t buflen, uint32_t tid, const char* text,
                                uint32_t* outlen);
KIV_API int32_t KIV_DecodeS10F1(const uint8_t* buf, int32_t msglen, uint32_t* tid, char* text,
                                uint32_t unused);
KIV_API int32_t KivEncodeS10F1(TKIV_MSG* msg, uint32_t tid, const char* text);
KIV_API int32_t KivDecodeS10F1(TKIV_MSG* msg, uint32_t* tid, char* text);

KIV_API int32_t KIV_EncodeS10F3(uint8_t* buf, int32_t buflen, uint32_t tid, const char* text,
                                uint32_t* outlen);
KIV_API int32_t KIV_DecodeS10F3(const uint8_t* buf, int32_t msglen, uint32_t* tid, char* text,
                                uint32_t unused);
KIV_API int32_t KivEncodeS10F3(TKIV_MSG* msg, uint32_t tid, const char* text);
KIV_API int32_t KivDecodeS10F3(TKIV_MSG* msg, uint32_t* tid, char* text);

// S10F5 terminal display multi-block: L,2 {B TID, L,n {A TEXT}}
// A free slot is sent as an empty line. A line received may have any format but a list with
// elements, and at most 1,024 data bytes.
// Where the TID or the header of the lines cannot be written, or the TID cannot be read, the result
// is the item code (DV_ERR_FORMAT, DV_ERR_POS or DV_ERR_SIZE) rather than -1; an empty TID item,
// and a second item that is no list, give -1.
KIV_API int32_t KIV_EncodeS10F5(uint8_t* buf, int32_t buflen, const TTERMTEXT_INFO* info,
                                uint32_t* outlen);
KIV_API int32_t KIV_DecodeS10F5(const uint8_t* buf, int32_t msglen, TTERMTEXT_INFO* info);
KIV_API int32_t KivEncodeS10F5(TKIV_MSG* msg, const TTERMTEXT_INFO* info);
KIV_API int32_t KivDecodeS10F5(TKIV_MSG* msg, TTERMTEXT_INFO* info);

// S10F2, S10F4 and S10F6 acknowledges: B ACKC10
KIV_API int32_t KIV_EncodeS10F2(uint8_t* buf, int32_t buflen, uint32_t ackc10, uint32_t* outlen);
KIV_API int32_t KIV_DecodeS10F2(const uint8_t* buf, int32_t msglen, uint32_t* ackc10);
KIV_API int32_t KIV_EncodeS10F4(uint8_t* buf, int32_t buflen, uint32_t ackc10, uint32_t* outlen);
KIV_API int32_t KIV_DecodeS10F4(const uint8_t* buf, int32_t msglen, uint32_t* ackc10);
KIV_API int32_t KIV_EncodeS10F6(uint8_t* buf, int32_t buflen, uint32_t ackc10, uint32_t* outlen);
KIV_API int32_t KIV_DecodeS10F6(const uint8_t* buf, int32_t msglen, uint32_t* ackc10);

#endif
