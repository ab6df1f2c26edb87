// The C heap beneath the library. A test program is linked with real_heap.cpp, which leaves it
// alone, or with watched_heap.cpp, which counts its blocks and can refuse one.

#pragma once

#include <cstdint>

namespace heap {

// Refuses the allocation that comes after `granted` more, and only that one.
void refuse_after(long granted);

// Ends that, and says whether an allocation was refused.
bool stop_refusing();

// Watched heap only: the allocations so far, and how many of them have not been freed.
int64_t allocations();
int64_t live_blocks();

// Watched heap only: what the blocks granted so far cost. Each costs its bytes and kBlockCost, the
// C heap's own share beside them; a resized block costs its whole new size again.
uint64_t bytes_taken();
constexpr uint64_t kBlockCost = 16;

// The most that a decode may take for a body of `length` bytes. The figures come from what honest
// records cost. The worst is a list of one-byte items that each make a record of their own: in a
// value list, a one-byte empty list makes a value, its nested list and a slot, 80 bytes with
// 64-bit pointers and 60 with 32-bit ones. The most that a body of a few bytes takes is about a
// kilobyte.
constexpr uint64_t kBytesPerBodyByte = 128;
constexpr uint64_t kBytesPerDecode = 4096;

constexpr uint64_t most_bytes_for(uint64_t length) {
  return kBytesPerBodyByte * length + kBytesPerDecode;
}

}  // namespace heap
