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

// Marks an exported function: C linkage and the platform's default C calling convention.
#ifdef __cplusplus
#define KIV_API extern "C" KIV_VISIBILITY
#else
#define KIV_API KIV_VISIBILITY
#endif

// A free slot in an array of identifiers or other words. An encoder sends it like any other word
// (as 255 in a one-byte item), and a getter that returns an identifier returns it for a failure.
#define KIV_FREE_WORD 0xFFFFFFFFu

#endif
