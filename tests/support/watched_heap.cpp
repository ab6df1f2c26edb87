// The linker's --wrap sends the program's own calls of the C allocator here.

#include <cstddef>
#include <cstdint>

#include "heap.h"

namespace {

thread_local long until_refusal = -1;
thread_local bool has_refused = false;
// In 64 bits: where a long has 32, a fuzzer passes 2^31 blocks within half an hour.
thread_local int64_t made = 0;
thread_local int64_t freed = 0;
thread_local uint64_t taken = 0;

bool grants() {
  if (until_refusal < 0 || until_refusal-- > 0) return true;
  has_refused = true;
  return false;
}

// A block that was granted, of `size` bytes.
void* counted(void* block, size_t size) {
  if (block) {
    ++made;
    taken += size + heap::kBlockCost;
  }
  return block;
}

}  // namespace

void heap::refuse_after(long granted) {
  until_refusal = granted;
  has_refused = false;
}

bool heap::stop_refusing() {
  until_refusal = -1;
  return has_refused;
}

int64_t heap::allocations() {
  return made;
}

int64_t heap::live_blocks() {
  return made - freed;
}

uint64_t heap::bytes_taken() {
  return taken;
}

extern "C" {

void* __real_malloc(size_t size);
void* __real_calloc(size_t count, size_t size);
void* __real_realloc(void* block, size_t size);
void __real_free(void* block);

void* __wrap_malloc(size_t size) {
  return grants() ? counted(__real_malloc(size), size) : nullptr;
}

void* __wrap_calloc(size_t count, size_t size) {
  return grants() ? counted(__real_calloc(count, size), count * size) : nullptr;
}

void* __wrap_realloc(void* block, size_t size) {
  if (!grants()) return nullptr;
  void* resized = __real_realloc(block, size);
  if (block && resized) taken += size + heap::kBlockCost;  // As if the block had moved.
  return block ? resized : counted(resized, size);
}

void __wrap_free(void* block) {
  if (block) ++freed;
  __real_free(block);
}
}
