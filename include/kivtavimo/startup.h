// Start-up, buffer mode and version.

#ifndef KIVTAVIMO_STARTUP_H
#define KIVTAVIMO_STARTUP_H

#include "base.h"

// Starts the library for the life of the process: sets the buffer mode and builds every name table
// but the pod attributes'. A further call restores the tables' built-in names. Returns 0.
KIV_API int32_t KIV_StartTavimo(uint32_t mode);

// Mode 0: message buffers start with the ten-byte header. Any other mode: they hold the body alone.
KIV_API void KIV_SetBufferMode(uint32_t mode);
KIV_API uint32_t KIV_GetBufferMode(void);

// In mode 0, zeroes the ten header bytes and writes stream, W-bit and function. Else does nothing.
KIV_API void KIV_SetSFW(uint8_t* buf, uint32_t stream, uint32_t function, uint32_t wbit);

// Copies the version text into `version` (20 bytes) and an empty text into `second`. Returns
// `version`.
KIV_API char* KIV_GetVersion(char* version, char* second);

#endif
