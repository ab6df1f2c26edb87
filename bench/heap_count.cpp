#include "heap_count.h"

#include <cstddef>

#if defined(__GLIBC__)

// The C library's own entry points, behind the ones that this program puts in their place. Every
// block that the library allocates, and every block of the program itself, goes through these.
extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* block, size_t size);
void __libc_free(void* block);
}

namespace {

bool counting = false;  // Only the benchmark's own thread counts, outside the timed loops.
HeapCount count;

void* counted(void* block) {
  if (block) {
    ++count.allocations;
    ++count.live;
  }
  return block;
}

}  // namespace

extern "C" {

// Outside a count each of these is a test and a jump, so that the timed loops pay next to nothing.

void* malloc(size_t size) {
  if (!counting) [[likely]]
    return __libc_malloc(size);
  return counted(__libc_malloc(size));
}

void* calloc(size_t count_, size_t size) {
  if (!counting) [[likely]]
    return __libc_calloc(count_, size);
  return counted(__libc_calloc(count_, size));
}

void* realloc(void* block, size_t size) {
  if (!counting) [[likely]]
    return __libc_realloc(block, size);
  void* resized = __libc_realloc(block, size);
  if (block && (resized || size == 0)) --count.live;  // The old block is gone.
  return counted(resized);
}

void free(void* block) {
  if (counting && block) --count.live;
  __libc_free(block);
}

}  // extern "C"

bool heap_counts() {
  return true;
}

void start_heap_count() {
  count = {};
  counting = true;
}

HeapCount stop_heap_count() {
  counting = false;
  return count;
}

#else

bool heap_counts() {
  return false;
}

void start_heap_count() {}

HeapCount stop_heap_count() {
  return {};
}

#endif
