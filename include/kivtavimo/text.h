// Texts, characters and numbers, for the application. The library itself does not use them.
//
// Every text is NUL-terminated and none may be NULL. Helpers that write into a caller's buffer need
// room for the result, as each says. Blanks are space, tab, carriage return and line feed. Letters
// are ASCII letters; a byte from 0x81 to 0x9F or 0xE0 to 0xFC starts a two-byte Shift-JIS
// character, which the helpers that say so keep whole. No helper reads past a terminator.

#ifndef KIVTAVIMO_TEXT_H
#define KIVTAVIMO_TEXT_H

#include "base.h"

// ---- Characters ----
// The checks ending in _ck return 0 when the character belongs to the class and 1 when it does not.

KIV_API int32_t kiv_n_ck(int32_t c);      // 0 to 9
KIV_API int32_t kiv_a_ck(int32_t c);      // A to Z, a to z
KIV_API int32_t akiv_n_ck(int32_t c);     // a digit, a letter or _
KIV_API int32_t kiv_an_at_ck(int32_t c);  // the same or @
KIV_API int32_t kiv_x_ck(int32_t c);      // a hexadecimal digit
KIV_API int32_t kiv_ck_term(int32_t c);   // line feed, end of file (-1) or !
// Unlike the checks: 1 for a Shift-JIS lead byte, else 0.
KIV_API int32_t kiv_kanji_ck(uint8_t b);
// The value of a hexadecimal digit. Other characters give other values, unchecked.
KIV_API int32_t kiv_atx(int32_t c);
KIV_API int32_t kiv_lower_to_upper(int32_t c);
KIV_API int32_t kiv_upper_to_lower(int32_t c);
// In place, stepping over Shift-JIS characters.
KIV_API void kiv_lower_to_upper_str(char* s);
KIV_API void kiv_upper_to_lower_str(char* s);
// The control code c & 31 (A gives 1), but 92 for the backslash.
KIV_API int32_t kiv_ck_special_ch(int8_t c);

// ---- Trimming, case and padding ----

// Removes leading and trailing blanks. Returns s.
KIV_API char* kiv_trim(char* s);
KIV_API char* kiv_kiv_trim_leader(char* s);
// Never looks at the first character: a text of blanks keeps its first one.
KIV_API char* kiv_kiv_trim_trail(char* s);
// Copies src into dst in upper case; dst may be src. Not aware of Shift-JIS.
KIV_API void kiv_to_upper(char* dst, const char* src);
// Copies src into dst in lower case, and lowers src itself as well.
KIV_API void kiv_to_lower(char* dst, char* src);
// Appends spaces until s has n characters; s needs room for n + 1 bytes.
KIV_API void kiv_space_pad(char* s, int32_t n);
// The same, returning s.
KIV_API char* kiv_exp_str(char* s, uint32_t n);
// Writes the first n characters of src, padded with spaces to n, and a NUL: dst holds n + 1 bytes.
KIV_API void kiv_name_cpy(char* dst, const char* src, uint32_t n);
// At the first space among the first n characters, ends the text.
KIV_API void kiv_cut_space(char* s, int32_t n);

// ---- Double quotes ----

// Removes one pair of double quotes that encloses s. Returns s.
KIV_API char* kiv_strip_double_quote(char* s);
// Encloses s in exactly one pair; s needs room for two more characters.
KIV_API char* kiv_double_quoted_str(char* s);
// Copies src into dst without one enclosing pair. Returns dst.
KIV_API char* kiv_strcpy_woff(char* dst, const char* src);

// ---- Searching and splitting ----

// The first c in s, or NULL. For c = NUL the terminator's address.
KIV_API char* kiv_ck_char(const char* s, char c);
// The same, but NULL for c = NUL.
KIV_API char* kiv_scan_char(const char* s, char c);
KIV_API void kiv_change_char(char* s, char from, char to);
// Removes one enclosing pair of double quotes from s, then splits it at `sep` into at most `max`
// new texts in parts[0 .. max - 1], the rest NULL. Empty fields are skipped; behind the last part
// the text is dropped. s is changed: each separator that ends a field becomes a NUL. Each part is
// an untracked block: free it with KivFree. Returns 0, or -1 if a part could not be allocated (the
// parts made so far are kept).
KIV_API int32_t kiv_separate_str(char* s, char** parts, int32_t max, char sep);

// ---- Numbers ----

// A decimal number, or a hexadecimal one after x or 0x, with blanks around it. Only the low 32
// bits of a larger one are kept.
KIV_API int32_t kiv_atoi(const char* text);
// Hexadecimal digits up to the first other character. Turns the letters of `text` itself into
// upper case. Digits beyond eight push the first ones out.
KIV_API uint32_t kiv_atox(char* text);
// T or t gives 1, F or f 0, anything else its decimal value.
KIV_API int32_t kiv_atobool(const char* text);
// The decimal value of the first two or three characters, or of fewer if the text is shorter.
KIV_API int32_t kiv_a2toi(const char* text);
KIV_API int32_t kiv_a3toi(const char* text);
// The first two characters as hexadecimal digits, unchecked, or the one of a shorter text.
KIV_API uint32_t kiv_x2toi(const char* text);
// The text's last sixteen characters as hexadecimal digits of an eight-byte big-endian number;
// other characters give other values, unchecked.
KIV_API void kiv_a8toi(uint8_t dst[8], const char* text);
// Shifts the n-byte big-endian number in buf one hexadecimal digit towards its first byte.
KIV_API void kiv_shift_r_4(uint8_t* buf, int32_t n);
// Writes the n bytes of src to dst in reverse order; dst may be src. Returns dst.
KIV_API void* kiv_change_byte_order(void* dst, const void* src, int32_t n);
// Reads a message name such as S6F11, in any case, within blanks and double quotes. Returns
// (s << 8) + f, or -1: for a text of 33 or more characters (nothing stored), one that does not
// begin with S or has no F, a stream outside 0 to 127 or a function outside 0 to 255 (what was read
// is stored).
KIV_API int32_t kiv_get_sxfy_from_str(const char* text, uint32_t* s, uint32_t* f);

// ---- Escapes ----
// The escapes are \a (the byte 0x01, not 0x07), \b, \t, \n, \v, \f, \r, \", \' and \\, and \xhh
// for any other byte below 0x1F. Shift-JIS characters are copied whole.

// The escape letter of a byte, or -1.
KIV_API int32_t kiv_ck_dflt_esc(int32_t c);
// The byte of an escape letter, or -1.
KIV_API int32_t kiv_get_esc_char(int32_t letter);
// Writes src with escapes; dst may be src and needs four times its length, plus one. Where memory
// for the copy that writing in place needs is refused, dst is left as it was. Returns dst.
KIV_API char* kiv_str_encode(char* dst, const char* src);
// Resolves the escapes, also \dnnn in decimal; an escape cut short by the end of the text, one
// whose digits would take in a part of a Shift-JIS character or the whole of one, and a backslash
// before an unknown letter or a Shift-JIS character are copied unchanged. dst may be src. Returns
// dst.
KIV_API char* kiv_str_decode(char* dst, const char* src);

#endif
