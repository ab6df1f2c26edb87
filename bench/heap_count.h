// Counts what the C heap hands out, so that the benchmark can show how many blocks each call takes.

#pragma once

struct HeapCount {
  long allocations = 0;  // Blocks handed out.
  long live = 0;         // Of those, the ones still held.
};

// Whether the counting below works with this C library.
bool heap_counts();

void start_heap_count();
HeapCount stop_heap_count();

// What work() takes from the heap.
HeapCount heap_count_of(auto&& work) {
  start_heap_count();
  work();
  return stop_heap_count();
}
