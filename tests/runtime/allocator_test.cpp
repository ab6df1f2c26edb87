#include <sstream>

#include "support/support.h"

namespace {

bool contains(const std::string& log, const std::string& part) {
  return log.find(part) != std::string::npos;
}

std::string address(const void* block) {
  return (std::ostringstream() << "0x" << std::hex << reinterpret_cast<uintptr_t>(block)).str();
}

long allocations_so_far() {
  const std::string report = take_leak_report();
  return std::stol(report.substr(report.rfind('=') + 1));
}

// Frees a block that a report has made the tracker forget.
void free_forgotten(void* block) {
  API_free(block);
}

TEST(LeakReport, ListsWhatIsStillAllocated) {
  const long serial = allocations_so_far();
  k_free(k_malloc(8, 1));
  void* block = k_calloc(44, 10301);
  EXPECT_EQ(take_leak_report(), "***** memory leak information *****\n   1. " + address(block) +
                                    "  size=  44  mark=10301 (" + std::to_string(serial + 1) +
                                    ")\n    # of memory leaks = 1  (total alloc count=" +
                                    std::to_string(serial + 2) + ")\n");
  free_forgotten(block);
}

TEST(LeakReport, AppendsAndForgetsAndLogsUnknownBlocks) {
  const std::string count =
      " not allocated count=" + std::to_string(allocations_so_far() + 1) + "\n";
  void* block = KivAllocMem(1);
  const std::string forgotten = "!!  Error p=" + address(block) + count;
  PrintMalloc();
  k_free_ptr(&block);
  k_free_ptr(&block);
  KivFreeMem(nullptr);
  k_free(nullptr);
  const std::string log = take_leak_report();
  EXPECT_TRUE(contains(log, "mark=11111")) << log;
  EXPECT_TRUE(contains(log, ")\n" + forgotten + "!!  Error p=0x0" + count + "*****")) << log;
}

TEST(LeakReport, IsSwitchedOffAndOn) {
  const long serial = allocations_so_far();
  EXPECT_EQ(KivSetMemLeakCkFlag(0), 0);
  EXPECT_EQ(file_text("mem.log"), "**** KivSetMemLeakFlag **** flag=0\n");
  k_free(k_realloc(k_malloc(1, 1), 2, 1));
  PrintMalloc();
  EXPECT_EQ(file_text("malloc.log"), "");
  EXPECT_NE(KivSetMemLeakCkFlag(7), 0);
  EXPECT_EQ(KivGetMemLeakCkFlag(), 7);
  EXPECT_EQ(allocations_so_far(), serial);
}

TEST(Allocator, ReallocLeavesSpareBytesAndKeepsTheOldBlockWhenRefused) {
  void* block = k_realloc(k_realloc(nullptr, 1, 6), 10, 7);
  std::memset(block, 0, 110);
  EXPECT_EQ(k_realloc(block, SIZE_MAX - 50, 8), nullptr);
  const std::string log = take_leak_report();
  EXPECT_TRUE(contains(log, address(block) + "  size=  10  mark=7 ")) << log;
  EXPECT_TRUE(log.starts_with("*") && contains(log, "leaks = 1 ")) << log;
  free_forgotten(block);
}

TEST(Allocator, CheckedReallocOnlyGrows) {
  void* block = nullptr;
  int32_t capacity = 0;
  API_ck_realloc(&block, &capacity, 16);
  expect_survives_refusal([&] {
    API_ck_realloc(&block, &capacity, 64);
    return capacity == 16 ? -1 : 0;
  });
  API_ck_realloc(&block, &capacity, 8);
  EXPECT_EQ(capacity, 64);
  EXPECT_TRUE(contains(take_leak_report(), address(block) + "  size=  64  mark=555 "));
  free_forgotten(block);
}

TEST(Allocator, UntrackedBlocksAreZeroedAndUnrecorded) {
  const long serial = allocations_so_far();
  void* block = API_realloc(KivMalloc(4), 8);
  EXPECT_EQ(element<uint32_t>(block), 0u);
  KivFree(block);
  EXPECT_EQ(allocations_so_far(), serial);
}

}  // namespace
