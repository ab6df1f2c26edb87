// The linker's --wrap sends the program's own calls of the C allocator here.

#include <cstddef>

#include "heap.h"

namespace {

thread_local long until_refusal = -1;
thread_local bool has_refused = false;
thread_local long made = 0;
thread_local long freed = 0;

bool grants() {
  if (until_refusal < 0 || until_refusal-- > 0) return true;
  has_refused = true;
  return false;
}

void* counted(void* block) {
  if (block) ++made;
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

long heap::allocations() {
  return made;
}

long heap::live_blocks() {
  return made - freed;
}

extern "C" {

void* __real_malloc(size_t size);
void* __real_calloc(size_t count, size_t size);
void* __real_realloc(void* block, size_t size);
void __real_free(void* block);

void* __wrap_malloc(size_t size) {
  return grants() ? counted(__real_malloc(size)) : nullptr;
}

void* __wrap_calloc(size_t count, size_t size) {
  return grants() ? counted(__real_calloc(count, size)) : nullptr;
}

void* __wrap_realloc(void* block, size_t size) {
  if (!grants()) return nullptr;
  return block ? __real_realloc(block, size) : counted(__real_realloc(block, size));
}

void __wrap_free(void* block) {
  if (block) ++freed;
  __real_free(block);
}
}
