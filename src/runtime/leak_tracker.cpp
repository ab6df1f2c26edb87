#include "runtime/leak_tracker.h"

#include <cinttypes>
#include <cstdio>
#include <cstdlib>

#include "KivTavimo.h"
#include "platform/platform.h"

namespace kiv {

int32_t tracking_flag = 0;

namespace {

constexpr int32_t KivPow2Ceil(int32_t least) {
  int32_t power = 4;
  while (power < least) power *= 2;
  return power;
}

constexpr int32_t kSlots = KivPow2Ceil(500000);
// Odd, so that a probe visits every slot before it is back at its start.
constexpr int32_t kProbeStep = kSlots / 2 - 1;

// Parallel arrays keep the addresses, which a probe walks, close together. Address 0 is no block.
struct Table {
  uintptr_t address[kSlots];
  int32_t size[kSlots];
  int32_t mark[kSlots];
  int32_t serial[kSlots];
};

platform::Mutex* mutex = nullptr;
Table* table = nullptr;  // Null if it, or the mutex that guards it, was refused.
std::FILE* leak_log = nullptr;
uint32_t serial = 0;

void log_line(const char* format, auto... values) {
  if (!leak_log) return;
  std::fprintf(leak_log, format, values...);
  std::fflush(leak_log);
}

int32_t KivMemTrackHash(uintptr_t block) {
  return static_cast<int32_t>((block >> 2) & (kSlots - 1));
}

// The first slot on the block's probe sequence that holds `wanted`, or -1. Removed blocks leave
// holes, so an empty slot does not end the search.
int32_t probe(uintptr_t block, uintptr_t wanted) {
  int32_t slot = KivMemTrackHash(block);
  for (int32_t visited = 0; visited < kSlots; ++visited) {
    if (table->address[slot] == wanted) return slot;
    slot = (slot + kProbeStep) & (kSlots - 1);
  }
  return -1;
}

int32_t KivMemTrackInsert(uintptr_t block) {
  const int32_t slot = probe(block, 0);
  if (slot >= 0) table->address[slot] = block;
  return slot;
}

int32_t KivMemTrackFind(uintptr_t block) {
  return block ? probe(block, block) : -1;
}

// Replaces the mutex, the table and the log with new ones.
void KivMemTrackInit(const char* log_mode) {
  if (leak_log) std::fclose(leak_log);
  if (mutex) platform::close_mutex(mutex);
  std::free(table);
  mutex = platform::create_mutex();
  table = mutex ? static_cast<Table*>(std::calloc(1, sizeof(Table))) : nullptr;
  leak_log = std::fopen("malloc.log", log_mode);
}

void write_report() {
  KivMemTrackLock();
  log_line("%s\n", "***** memory leak information *****");
  int32_t leaks = 0;
  for (int32_t slot = 0; slot < kSlots; ++slot) {
    if (!table->address[slot]) continue;
    log_line("%4d. 0x%" PRIxPTR "  size=%4d  mark=%d (%d)\n", ++leaks, table->address[slot],
             table->size[slot], table->mark[slot], table->serial[slot]);
  }
  log_line("    # of memory leaks = %d  (total alloc count=%d)\n", leaks, serial);
  KivMemTrackUnlock();
}

}  // namespace

void KivMemTrackLock() {
  if (mutex) platform::lock(mutex);
}

void KivMemTrackUnlock() {
  if (mutex) platform::unlock(mutex);
}

void KivMemTrackAdd(uintptr_t block, size_t size, int32_t mark) {
  if (!table) return;
  KivMemTrackLock();
  if (const int32_t slot = KivMemTrackInsert(block); slot >= 0) {
    table->size[slot] = static_cast<int32_t>(size);
    table->mark[slot] = mark;
    table->serial[slot] = static_cast<int32_t>(serial++);
  } else {
    log_line("!!  Error p=0x%" PRIxPTR " mark=%d hash tab overflow count=%d\n", block, mark,
             serial);
  }
  KivMemTrackUnlock();
}

void KivMemTrackDel(uintptr_t block) {
  if (!table) return;
  KivMemTrackLock();
  if (const int32_t slot = KivMemTrackFind(block); slot >= 0) {
    table->address[slot] = 0;
  } else {
    log_line("!!  Error p=0x%" PRIxPTR " not allocated count=%d\n", block, serial);
  }
  KivMemTrackUnlock();
}

}  // namespace kiv

using namespace kiv;

int32_t KivSetMemLeakCkFlag(int32_t flag) {
  if (std::FILE* switch_log = std::fopen("mem.log", "w")) {
    std::fprintf(switch_log, "**** KivSetMemLeakFlag **** flag=%d\n", flag);
    std::fclose(switch_log);
  }
  tracking_flag = flag;
  if (flag == 0) return 0;
  KivMemTrackInit("w");
  return table && leak_log;
}

int32_t KivGetMemLeakCkFlag() {
  return tracking_flag;
}

void PrintMalloc() {
  if (!tracking_flag) return;
  if (table) write_report();
  KivMemTrackInit("a");
}
