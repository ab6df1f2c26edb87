/*
 * Sets up message records over buffers, repeats an attempt under refused allocations, and fetches
 * the leak log.
 */
#include "support/support.h"

#include <fstream>
#include <sstream>

TKIV_MSG record_for_reading(const uint8_t* body, int32_t length) {
  TKIV_MSG msg{};
  msg.data = const_cast<uint8_t*>(body);
  msg.length = length;
  DV_InitItemGet(&msg);
  return msg;
}

TKIV_MSG record_for_writing(uint8_t* body, int32_t capacity) {
  TKIV_MSG msg{};
  msg.data = body;
  msg.length = capacity;
  DV_InitItemPut(&msg);
  return msg;
}

OwnedMessage reading(const Bytes& body) {
  // The record points into the heap array, which stays where it is when the returned struct is
  // moved.
  OwnedMessage message{std::make_unique<uint8_t[]>(body.size()), {}};
  std::copy(body.begin(), body.end(), message.buffer.get());
  message.msg = record_for_reading(message.buffer.get(), static_cast<int32_t>(body.size()));
  return message;
}

OwnedMessage writing(size_t capacity) {
  OwnedMessage message{std::make_unique<uint8_t[]>(capacity), {}};
  message.msg = record_for_writing(message.buffer.get(), static_cast<int32_t>(capacity));
  return message;
}

void expect_survives_refusal(const std::function<int32_t()>& attempt) {
  // An attempt that makes three allocations runs four times: it must fail with 0, 1 and 2 granted,
  // and succeed with 3.
  for (long granted = 0;; ++granted) {
    heap::refuse_after(granted);
    const int32_t result = attempt();
    // This must come before the expectations: with exactly enough granted, the count is at 0 and
    // their own next allocation would be refused.
    if (!heap::stop_refusing()) {
      EXPECT_GE(result, 0) << "with nothing refused";
      return;
    }
    EXPECT_LT(result, 0) << "with allocation " << granted << " refused";
  }
}

std::string file_text(const std::filesystem::path& path) {
  std::ostringstream all;
  // A file that cannot be opened gives an empty text.
  all << std::ifstream(path).rdbuf();
  return all.str();
}

std::string take_leak_report() {
  PrintMalloc();
  std::string log = file_text("malloc.log");
  KivSetMemLeakCkFlag(1);
  return log;
}

void restart_library() {
  KivSetMemLeakCkFlag(0);
  KIV_StartTavimo(1);
  KivSetMemLeakCkFlag(1);
}
