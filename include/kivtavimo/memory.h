// The allocator behind every record, its leak report, and memory helpers for the caller.

#ifndef KIVTAVIMO_MEMORY_H
#define KIVTAVIMO_MEMORY_H

#include "base.h"

// ---- Tracked blocks ----
// Whatever a record owns is a tracked block. `mark` is any number that labels the block in the leak
// report. An allocation that is refused returns NULL.

KIV_API void* k_malloc(size_t size, int32_t mark);
// A zeroed block. The second argument is the mark, not an element count.
KIV_API void* k_calloc(size_t size, int32_t mark);
// Resizes `block`, which may be NULL, leaving 100 spare bytes behind `size`. After a refusal the
// old block is still valid and tracked.
KIV_API void* k_realloc(void* block, size_t size, int32_t mark);
// With tracking on, NULL is logged as "not allocated"; k_free_ptr and KivFreeMem ignore it.
KIV_API void k_free(void* block);
// Frees *block and sets it to NULL.
KIV_API void k_free_ptr(void** block);
// Grows *block (mark 555) when *capacity is below `need`. A refusal changes neither.
KIV_API void API_ck_realloc(void** block, int32_t* capacity, int32_t need);
// A zeroed block of mark 11111.
KIV_API void* KivAllocMem(size_t size);
KIV_API void KivFreeMem(void* block);

// ---- Untracked blocks ----
// Plain blocks of the library's C run-time. Both kinds of malloc zero theirs.

KIV_API void* API_malloc(size_t size);
KIV_API void* API_realloc(void* block, size_t size);
KIV_API void API_free(void* block);
KIV_API void* KivMalloc(size_t size);
KIV_API void KivFree(void* block);

// ---- Leak report ----
// The tracker holds up to 524,288 blocks and writes two files in the current directory.

// Switches tracking on (any flag but 0) or off, and notes the flag in "mem.log". Switching on
// forgets all blocks and begins "malloc.log" afresh. Returns 0 for flag 0; else non-zero if the
// table was made and that file opened.
KIV_API int32_t KivSetMemLeakCkFlag(int32_t flag);
KIV_API int32_t KivGetMemLeakCkFlag(void);
// With tracking on, appends the blocks still allocated to "malloc.log" and then forgets them. To
// free a block that the tracker does not know, or has forgotten, logs a "not allocated" line.
KIV_API void PrintMalloc(void);

// ---- Texts ----

// Stores a tracked copy of `src` in *dst and returns it. NULL gives an empty text; the result is
// NULL only if the allocation is refused.
KIV_API char* KivDupStr(char** dst, const char* src);
// Returns a tracked copy of `src` and stores its length.
KIV_API char* KivMallocCpyStr(const char* src, int32_t* length);
// Copies `src` with its terminator and returns its length.
KIV_API int32_t KivStrCpy(char* dst, const char* src);
// Compares byte by byte: negative, 0 or positive.
KIV_API int32_t KivStrCmp(const char* a, const char* b);
KIV_API int32_t KivStrLen(const char* text);
KIV_API int32_t KivGetStrByteSize(const char* text);
// 0 for a text of at least one character, else -1.
KIV_API int32_t KivCkNullStr(const char* text);
// Fills exactly `width` bytes with `src`, cut or padded with blanks, and no terminator. Returns
// dst.
KIV_API char* KivNormStrByLen(char* dst, const char* src, int32_t width);
// sprintf of one number, and its result. `format` must be the application's own, never a peer's.
KIV_API int32_t KivFormatNum(char* out, const char* format, int32_t number);

// ---- Memory, for languages without pointers ----

// Fill or copy `size` bytes: 0, or -1 for a size below 1.
KIV_API int32_t KivMemSet(void* dst, int32_t byte, int32_t size);
KIV_API int32_t KivPtrMemSet(void* dst, int32_t byte, int32_t size);
KIV_API int32_t KivMemCpy(void* dst, const void* src, int32_t size);
KIV_API int32_t KivPtrMemCpy(void* dst, const void* src, int32_t size);
// The word at an address.
KIV_API int32_t KivGetLong(const void* address);
// Stores a word and returns the address.
KIV_API void* KivPutLong(void* address, int32_t word);
// The pointer at an address.
KIV_API void* KivGetPtrOfPtr(const void* address);
// Returns its argument: the address of a variable that was passed by reference.
KIV_API void* KivGetVbPtr(void* variable);
// Does nothing.
KIV_API void KivBeep(uint32_t frequency, uint32_t duration);

#endif
