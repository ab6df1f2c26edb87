// Kept messages, and waits on an event of the application's.

#ifdef _WIN32
#include <windows.h>
#else
#include <signal.h>
#include <sys/time.h>
#include <unistd.h>
#endif

#include <atomic>
#include <chrono>

#include "support/support.h"

namespace {

TEST(KeptMessage, CopiesItsBodyFromTheGivenBytes) {
  const uint8_t body[] = {0x01, 0x00, 0x21};
  TKIV_MSG received{};
  received.stream = 6;
  received.length = 3;
  received.index = 2;

  TKIV_MSG* kept = nullptr;
  ASSERT_EQ(CopyReqKivMsg(&kept, &received, body), 0);
  EXPECT_EQ(kept->stream, 6u);
  EXPECT_EQ(kept->index, 2);
  ASSERT_NE(kept->data, nullptr);
  EXPECT_EQ(Bytes(kept->data, kept->data + 3), hex("010021"));
  EXPECT_EQ(KivFreeMsgMem(&kept), &kept);
  EXPECT_EQ(kept, nullptr);
  KivFreeMsgMem(&kept);

  received.length = 0;
  ASSERT_EQ(CopyReqKivMsg(&kept, &received, body), 0);
  EXPECT_EQ(kept->data, nullptr);
  KivFreeMsg(kept);
  KivFreeMsg(nullptr);

  expect_survives_refusal([&] {
    received.length = 3;
    const int32_t result = CopyReqKivMsg(&kept, &received, body);
    KivFreeMsgMem(&kept);
    return result;
  });
}

// An event of the application's, signalled or not.
struct Event {
#ifdef _WIN32
  HANDLE handle = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  void* get() const {
    return handle;
  }
  void signal() const {
    SetEvent(handle);
  }
  ~Event() {
    CloseHandle(handle);
  }
#else
  int ends[2] = {-1, -1};
  Event() {
    EXPECT_EQ(pipe(ends), 0);
  }
  void* get() const {
    return reinterpret_cast<void*>(static_cast<intptr_t>(ends[0]));
  }
  void signal() const {
    EXPECT_EQ(write(ends[1], "!", 1), 1);
  }
  ~Event() {
    close(ends[0]);
    close(ends[1]);
  }
#endif
};

TEST(Wait, EndsWhenTheEventIsSignalled) {
  const Event event;
  const int32_t go_on = 0;
  const int32_t running = 1;
  EXPECT_EQ(KivWaitForEvent(event.get(), 5, &go_on), -1) << "times out";
  event.signal();
  EXPECT_EQ(KivWaitForEvent(event.get(), 1000, &go_on), 0);
  EXPECT_EQ(KivWaitForEventA(event.get(), 1000, &running), 0) << "consumes nothing";
}

TEST(Wait, IsCutShortOrRefused) {
  const Event event;
  event.signal();
  const int32_t stop = 1;
  const int32_t stopped = 0;
  const int32_t go_on = 0;
  EXPECT_EQ(KivWaitForEvent(event.get(), 1000, &stop), -1);
  EXPECT_EQ(KivWaitForEventA(event.get(), 1000, &stopped), -1);
  EXPECT_EQ(KivWaitForEvent(event.get(), -1, &go_on), -1);
  EXPECT_EQ(KivWaitForEventA(event.get(), -10, &stop), -1);

  void* const invalid = reinterpret_cast<void*>(static_cast<intptr_t>(-1) - 1000);
  EXPECT_EQ(KivWaitForEvent(invalid, 20, &go_on), -1);
}

#ifndef _WIN32
int signalled_end = -1;  // Where the timer's handler signals the event.

TEST(Wait, OutlastsAHandledSignal) {
  const Event event;
  signalled_end = event.ends[1];
  struct sigaction on_timer {};
  on_timer.sa_handler = [](int) {
    [[maybe_unused]] const ssize_t n = write(signalled_end, "!", 1);
  };
  struct sigaction before {};
  ASSERT_EQ(sigaction(SIGALRM, &on_timer, &before), 0);
  // The signal interrupts a slice, and its handler signals the event that the wait then sees.
  itimerval once{};
  once.it_value.tv_usec = 25000;
  ASSERT_EQ(setitimer(ITIMER_REAL, &once, nullptr), 0);
  const int32_t go_on = 0;
  EXPECT_EQ(KivWaitForEvent(event.get(), 2000, &go_on), 0);
  sigaction(SIGALRM, &before, nullptr);
}

// A handled signal every millisecond while it lasts; the handler signals the event, where one is
// given, at the 300th.
struct SignalStream {
  static constexpr int kSignalsBeforeEvent = 300;
  static inline std::atomic<int> count = 0;
  static inline int event_end = -1;
  struct sigaction before {};

  explicit SignalStream(int end) {
    count = 0;
    event_end = end;
    struct sigaction on_timer {};
    on_timer.sa_handler = [](int) {
      if (++count == kSignalsBeforeEvent && event_end >= 0) {
        [[maybe_unused]] const ssize_t n = write(event_end, "!", 1);
      }
    };
    EXPECT_EQ(sigaction(SIGALRM, &on_timer, &before), 0);
    itimerval every{};
    every.it_interval.tv_usec = every.it_value.tv_usec = 1000;
    EXPECT_EQ(setitimer(ITIMER_REAL, &every, nullptr), 0);
  }
  ~SignalStream() {
    const itimerval stop{};
    setitimer(ITIMER_REAL, &stop, nullptr);
    sigaction(SIGALRM, &before, nullptr);
  }
};

TEST(Wait, LastsItsTimeUnderAStreamOfSignals) {
  const int32_t go_on = 0;
  {
    // 200 slices: a signal that ended a slice and counted it whole would end the wait before the
    // 300th signal.
    const Event event;
    const SignalStream signals(event.ends[1]);
    EXPECT_EQ(KivWaitForEvent(event.get(), 2000, &go_on), 0);
  }
  const Event event;
  const SignalStream signals(-1);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(KivWaitForEvent(event.get(), 200, &go_on), -1);
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(150))
      << "not cut short by the signals";
}
#endif

}  // namespace
