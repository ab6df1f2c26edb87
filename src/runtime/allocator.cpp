#include <cstdlib>

#include "KivTavimo.h"
#include "runtime/leak_tracker.h"
#include "runtime/marks.h"

using namespace kiv;

namespace {

constexpr size_t kSpareBytes = 100;

uintptr_t address_of(const void* block) {
  return reinterpret_cast<uintptr_t>(block);
}

void* tracked(void* block, size_t size, int32_t mark) {
  KivMemTrackAdd(address_of(block), size, mark);
  return block;
}

void* resize(void* block, size_t size) {
  return size <= PTRDIFF_MAX - kSpareBytes ? std::realloc(block, size + kSpareBytes) : nullptr;
}

}  // namespace

// ---- Tracked blocks ----

// Without tracking these two hand the call straight on, so that each costs a test and a jump.

void* k_malloc(size_t size, int32_t mark) {
  if (!tracking_flag) [[likely]] {
    return std::malloc(size);
  }
  return tracked(std::malloc(size), size, mark);
}

void* k_calloc(size_t size, int32_t mark) {
  if (!tracking_flag) [[likely]] {
    return std::calloc(size, 1);
  }
  return tracked(std::calloc(size, 1), size, mark);
}

void* k_realloc(void* block, size_t size, int32_t mark) {
  if (!tracking_flag) return resize(block, size);
  // Locked throughout, or another thread could record the old address before it is removed.
  KivMemTrackLock();
  const volatile uintptr_t old_address = address_of(block);  // Taken while the block is valid.
  void* resized = resize(block, size);
  if (resized && old_address) KivMemTrackDel(old_address);
  KivMemTrackAdd(address_of(resized), size, mark);
  KivMemTrackUnlock();
  return resized;
}

void k_free(void* block) {
  if (tracking_flag) [[unlikely]] {
    KivMemTrackDel(address_of(block));
  }
  std::free(block);
}

void k_free_ptr(void** block) {
  if (!block) return;
  KivFreeMem(*block);
  *block = nullptr;
}

void API_ck_realloc(void** block, int32_t* capacity, int32_t need) {
  if (*capacity >= need) return;
  if (void* grown = k_realloc(*block, need, mark_of(Mark::ck_realloc))) {
    *block = grown;
    *capacity = need;
  }
}

void* KivAllocMem(size_t size) {
  return k_calloc(size, mark_of(Mark::alloc_mem));
}

void KivFreeMem(void* block) {
  if (block) k_free(block);
}

// ---- Untracked blocks ----

void* API_malloc(size_t size) {
  return std::calloc(size, 1);
}

void* API_realloc(void* block, size_t size) {
  return std::realloc(block, size);
}

void API_free(void* block) {
  std::free(block);
}

void* KivMalloc(size_t size) {
  return API_malloc(size);
}

void KivFree(void* block) {
  API_free(block);
}
