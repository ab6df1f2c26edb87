// Kept copies of received messages, and waits on the application's events.

#ifndef KIVTAVIMO_WAITS_H
#define KIVTAVIMO_WAITS_H

#include "items.h"

// ---- Kept messages ----
// A kept message is a tracked TKIV_MSG with the words of the one that it copies, whose `data` is a
// tracked copy of the body, or NULL for a length below 1.

// Stores a copy of `src` in *dst, with the `length` bytes at `body` (the body that belongs to
// `src`, which need not be `src->data`). Returns 0, or -1 if an allocation was refused, with *dst
// NULL.
KIV_API int32_t CopyReqKivMsg(TKIV_MSG** dst, const TKIV_MSG* src, const uint8_t* body);
// Frees a kept message and its body; NULL does nothing.
KIV_API void KivFreeMsg(TKIV_MSG* msg);
// The same for *msg, which becomes NULL. Returns `msg`.
KIV_API TKIV_MSG** KivFreeMsgMem(TKIV_MSG** msg);

// ---- Waits ----
// A wait watches the application's event in slices of 10 ms, up to `ms` (at least one slice), and
// reads the flag before each slice, so that another thread can cut it short. A slice lasts its
// 10 ms even where a signal that the application handles arrives during it. On Windows `event`
// is an event handle. On other systems it is a file descriptor cast to a pointer, such as an
// eventfd's or a pipe's reading end, which is signalled while it is readable; the wait reads
// nothing from it.

// 0 when the event is signalled; -1 on time-out, for a negative `ms`, once *stop is not 0, and
// when the wait fails, as it does for an invalid handle.
KIV_API int32_t KivWaitForEvent(void* event, int32_t ms, const int32_t* stop);
// The same, but cut short once *run is not 1.
KIV_API int32_t KivWaitForEventA(void* event, int32_t ms, const int32_t* run);

#endif
