// What every piece of the interface needs.

#ifndef KIVTAVIMO_BASE_H
#define KIVTAVIMO_BASE_H

#include <stddef.h>
#include <stdint.h>

#if !defined(_WIN32)
#define KIV_VISIBILITY __attribute__((visibility("default")))
#elif defined(KIV_BUILDING_LIBRARY)
#define KIV_VISIBILITY __declspec(dllexport)
#else
#define KIV_VISIBILITY __declspec(dllimport)
#endif

// The calling convention of every exported function. On Windows it is named, so that a host whose
// compiler defaults to another (stdcall with /Gz or -mrtd) still calls the library as cdecl: the
// caller pops the arguments.
#ifdef _WIN32
#define KIV_CALLING_CONVENTION __cdecl
#else
#define KIV_CALLING_CONVENTION
#endif

// Marks an exported function: C linkage and the C calling convention.
#ifdef __cplusplus
#define KIV_API extern "C" KIV_VISIBILITY KIV_CALLING_CONVENTION
#else
#define KIV_API KIV_VISIBILITY KIV_CALLING_CONVENTION
#endif

// A free slot in an array of identifiers or other words. An encoder sends it like any other word
// (as 255 in a one-byte item), and a getter that returns an identifier returns it for a failure.
#define KIV_FREE_WORD 0xFFFFFFFFu

#endif
