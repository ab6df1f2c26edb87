// The floor: S6F11 written and read by straight-line code that checks nothing. It writes the same
// bytes as the library and makes the same records with calloc and free, so it is the least that
// coding this message can cost.

#pragma once

#include <KivTavimo.h>

#include <cstddef>
#include <cstdint>

// Writes the body and returns its size. The buffer must be large enough.
size_t floor_encode(uint8_t* body, const TS6F11_CE_INFO& event);

// Reads a well-formed body into records of its own, which floor_free releases.
void floor_decode(const uint8_t* body, TS6F11_CE_INFO& event);
void floor_free(TS6F11_CE_INFO& event);
