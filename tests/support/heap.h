// The C heap beneath the library. A test program is linked with real_heap.cpp, which leaves it
// alone, or with watched_heap.cpp, which counts its blocks and can refuse one.

#pragma once

namespace heap {

// Refuses the allocation that comes after `granted` more, and only that one.
void refuse_after(long granted);

// Ends that, and says whether an allocation was refused.
bool stop_refusing();

// Watched heap only: the allocations so far, and how many of them have not been freed.
long allocations();
long live_blocks();

}  // namespace heap
