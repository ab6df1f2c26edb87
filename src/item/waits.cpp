// Kept copies of received messages, and waits on the application's events.

#include <algorithm>
#include <cstring>

#include "KivTavimo.h"
#include "platform/platform.h"
#include "runtime/marks.h"

using namespace kiv;

namespace {

constexpr int32_t kSlice = 10;

// Waits in slices while keep_waiting() holds.
int32_t wait_in_slices(void* event, int32_t ms, auto&& keep_waiting) {
  if (ms < 0) return -1;
  const int32_t slices = std::max(ms / kSlice, 1);
  for (int32_t slice = 0; slice < slices && keep_waiting(); ++slice) {
    switch (platform::wait_for(event, kSlice)) {
      case platform::Wait::signalled:
        return 0;
      case platform::Wait::failed:
        return -1;
      case platform::Wait::timed_out:
        break;
    }
  }
  return -1;
}

// The application changes the flag from another thread.
int32_t read_flag(const int32_t* flag) {
  return __atomic_load_n(flag, __ATOMIC_ACQUIRE);
}

}  // namespace

int32_t CopyReqKivMsg(TKIV_MSG** dst, const TKIV_MSG* src, const uint8_t* body) {
  *dst = nullptr;
  auto* copy = static_cast<TKIV_MSG*>(k_malloc(sizeof(TKIV_MSG), mark_of(Mark::message_copy)));
  if (!copy) return -1;
  *copy = *src;
  copy->data = nullptr;
  if (src->length > 0) {
    copy->data =
        static_cast<uint8_t*>(k_malloc(src->length, mark_of(Mark::message_copy, Block::value)));
    if (!copy->data) {
      k_free(copy);
      return -1;
    }
    std::memcpy(copy->data, body, src->length);
  }
  *dst = copy;
  return 0;
}

void KivFreeMsg(TKIV_MSG* msg) {
  if (!msg) return;
  if (msg->data) k_free(msg->data);
  k_free(msg);
}

TKIV_MSG** KivFreeMsgMem(TKIV_MSG** msg) {
  if (msg && *msg) {
    KivFreeMsg(*msg);
    *msg = nullptr;
  }
  return msg;
}

int32_t KivWaitForEvent(void* event, int32_t ms, const int32_t* stop) {
  return wait_in_slices(event, ms, [&] { return read_flag(stop) == 0; });
}

int32_t KivWaitForEventA(void* event, int32_t ms, const int32_t* run) {
  return wait_in_slices(event, ms, [&] { return read_flag(run) == 1; });
}
