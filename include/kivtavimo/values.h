// Values of any format.
//
// A value is a format, a count and data: `count` packed elements in host byte order. For A and J
// the data is a terminated text and the count its characters; for L it is one 32-bit word. Records
// keep a value in three fields of these names.

#ifndef KIVTAVIMO_VALUES_H
#define KIVTAVIMO_VALUES_H

#include "items.h"

// The bytes that `count` elements take, with the terminator for A and J; always 4 for L and LEND.
// -1 for a negative count or a size above INT32_MAX.
KIV_API int32_t KivCalcBuffSize(uint32_t format, int32_t count);

// A zeroed, tracked buffer for a value. A and J get two bytes more than `count`; an empty value of
// another format gets NULL.
KIV_API void* KivAllocBuff(uint32_t format, int32_t count, int32_t mark);

// Copies the smaller of `count` and `max` elements; a NULL `src` stands for zeros. A text is cut at
// `max` characters, padded with zeros up to `count` and terminated, so `dest` needs max + 1 bytes.
// Returns the format, or -1 for a NULL `dest` or an unknown format. LEND copies nothing.
KIV_API int32_t kiv_set_vdval(void* dest, const void* src, uint32_t format, int32_t count,
                              int32_t max);

// Copies an A or J value to `text`, and of any other value the first element, at most `max` bytes
// of it, to `number`. Returns the format.
KIV_API int32_t KivPtrDataCpy(uint32_t format, char* text, void* number, const void* src,
                              int32_t max);

// DV_PutItem of a text as an A item.
KIV_API int32_t KivPutITEM_A(TKIV_MSG* msg, const char* text);

// Terminates the `length` characters that DV_GetItem left in `src` (length + 1 bytes) and stores a
// tracked copy in *text. For a length below 1 it stores NULL.
KIV_API void KivCopyICODE_A(char** text, char* src, int32_t length);

// Writes a terminator at `position`: 0, or -1 if that lies outside the buffer's `size` bytes.
KIV_API int32_t KivPutNullChar(char* buffer, int32_t position, int32_t size);

#endif
