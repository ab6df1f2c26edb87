// The table of tracked blocks behind the leak report.

#pragma once

#include <cstddef>
#include <cstdint>

namespace kiv {

// The value last given to KivSetMemLeakCkFlag. Call the functions below only while it is not 0.
extern int32_t tracking_flag;

// The holder of the lock may take it again.
void KivMemTrackLock();
void KivMemTrackUnlock();

// A null block, which is a refused allocation, only takes a serial number.
void KivMemTrackAdd(uintptr_t block, size_t size, int32_t mark);
void KivMemTrackDel(uintptr_t block);

}  // namespace kiv
