// Values of any format.
//
// A value is a format, a count and data: `count` packed elements in host byte order. For A and J
// the data is a terminated text and the count its characters; for L it is one 32-bit word. Records
// keep a value in three fields of these names.

#ifndef KIVTAVIMO_VALUES_H
#define KIVTAVIMO_VALUES_H

#include "items.h"

// The bytes that `count` elements take, with the terminator for A and J; always 4 for L and LEND,
// and 0 for a code that is no format. -1 for a negative count or a size above INT32_MAX.
KIV_API int32_t KivCalcBuffSize(uint32_t format, int32_t count);

// A zeroed, tracked buffer for a value. A and J get two bytes more than `count`. NULL for an empty
// value of another format, a negative count, a code that is no format, or a refusal.
KIV_API void* KivAllocBuff(uint32_t format, int32_t count, int32_t mark);

// Copies the smaller of `count` and `max` elements; a NULL `src` stands for zeros. A text is cut at
// `max` characters, padded with zeros up to that smaller number and terminated, so `dest` needs
// max + 1 bytes.
// Returns the format, or -1, copying nothing, for a NULL `dest`, an unknown format, and elements
// of more than INT32_MAX bytes, which no buffer holds. LEND copies nothing.
KIV_API int32_t kiv_set_vdval(void* dest, const void* src, uint32_t format, int32_t count,
                              int32_t max);

// Copies an A or J value to `text`, and of any other value the first element, at most `max` bytes
// of it, to `number`: of an L its first byte, of a code that is no format nothing, and zeros for a
// NULL `src`. Returns the format.
KIV_API int32_t KivPtrDataCpy(uint32_t format, char* text, void* number, const void* src,
                              int32_t max);

// DV_PutItem of a text as an A item.
KIV_API int32_t KivPutITEM_A(TKIV_MSG* msg, const char* text);

// Terminates the `length` characters that DV_GetItem left in `src` (length + 1 bytes) and stores a
// tracked copy in *text. For a length below 1 it stores NULL.
KIV_API void KivCopyICODE_A(char** text, char* src, int32_t length);

// Writes a terminator at `position`: 0, or -1 if that lies outside the buffer's `size` bytes.
KIV_API int32_t KivPutNullChar(char* buffer, int32_t position, int32_t size);

// ---- Values as text ----
// These show or read one element, the first; an A or J value is its whole text. Integers are
// written and read alike in every locale; F4 and F8 use the decimal point of the C library's
// locale. A caller's `out` holds 330 bytes, which the longest number needs (an F8 near its largest
// value has 309 digits), or an A or J value's length plus one.

// The format's name and the first element, such as "U2 : 513", "B : 0x0a", "I8 : " with 64 bits in
// hexadecimal, "F4 : 1.500000"; "fmt error" for L, LEND and any other code, "(null)" for a NULL
// value. Returns 0.
KIV_API int32_t kiv_sprint_vdval(char* out, uint32_t format, const void* value);
// The first element alone, in decimal or, if `hex` is not 0, in hexadecimal as 0x and lower-case
// digits (an I1 or I2 first widened with its sign, so -1 gives 0xffffffff). F4 and F8 have six
// decimals either way; an L's value is its word; LEND and any other code give "0". A NULL value
// gives the empty text. Returns `out`.
KIV_API char* kiv_edit_vdval(char* out, uint32_t format, const void* value, int32_t hex);
// Parses a decimal number, or for F4 and F8 a decimal fraction, into one element of `format` at
// `out` (for L and LEND a 32-bit word); a number too wide keeps its low-order bytes, so 300 as U1
// stores 44. A and J copy the text with its terminator. Any other code writes nothing.
KIV_API void KivStrToVVal(const char* text, uint32_t format, void* out);
// The format's name, "(null)" for no format, with a range: "U4[0..9]", or "U4[3]" when `from`
// equals `to`. Returns `out`.
KIV_API char* kiv_edit_data_format(char* out, uint32_t format, int32_t from, int32_t to);
// Brings an A or J text to exactly `len` characters, padded with blanks or cut; `text` holds
// len + 1 bytes. Any other format is left alone. Returns 0.
KIV_API int32_t kiv_adjust_str_length(char* text, uint32_t format, int32_t len);

#endif
