// What every test file uses.
//
// Each test starts in a temporary folder, in buffer mode 1 (no header) and with leak tracking on.
// It fails if it ends with a block still allocated or has freed one that the tracker did not know.

#pragma once

#include <KivTavimo.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "support/heap.h"
#include "support/wire.h"

// ---- Public calls ----

// The result of KIV_DecodeSxFy on a body. The buffer ends with it, for the sanitizer to guard.
int32_t decode(auto call, const Bytes& body, auto... outputs) {
  const auto buffer = std::make_unique<uint8_t[]>(body.size());
  std::copy(body.begin(), body.end(), buffer.get());
  return call(buffer.get(), static_cast<int32_t>(body.size()), outputs...);
}

struct Encoded {
  int32_t result;
  Bytes bytes;  // Up to the out length.
};

// KIV_EncodeSxFy into a buffer of that size.
Encoded encode_into(size_t size, auto call, auto... inputs) {
  const auto buffer = std::make_unique<uint8_t[]>(size);
  uint32_t length = 0;
  const int32_t result = call(buffer.get(), static_cast<int32_t>(size), inputs..., &length);
  return {result, Bytes(buffer.get(), buffer.get() + length)};
}

constexpr size_t kAmpleBuffer = 1 << 18;

// Its result with ample room.
int32_t encode(auto call, auto... inputs) {
  return encode_into(kAmpleBuffer, call, inputs...).result;
}

// The body that it writes. It is expected to return 0.
Bytes encoded(auto call, auto... inputs) {
  const Encoded message = encode_into(kAmpleBuffer, call, inputs...);
  EXPECT_EQ(message.result, 0);
  return message.bytes;
}

// ---- Message records, for the item calls and the body codecs ----

TKIV_MSG record_for_reading(const uint8_t* body, int32_t length);
TKIV_MSG record_for_writing(uint8_t* body, int32_t capacity);

// A record that owns its body and passes for a TKIV_MSG*.
struct OwnedMessage {
  std::unique_ptr<uint8_t[]> buffer;
  TKIV_MSG msg;

  operator TKIV_MSG*() {
    return &msg;
  }
  TKIV_MSG* operator->() {
    return &msg;
  }
  Bytes written() const {
    return Bytes(msg.data, msg.data + msg.length);
  }
};

OwnedMessage reading(const Bytes& body);
OwnedMessage writing(size_t capacity = kAmpleBuffer);

// ---- Records ----

// Element `index` of a value buffer.
template <class T>
T element(const void* data, size_t index = 0) {
  T value;
  std::memcpy(&value, static_cast<const char*>(data) + index * sizeof(T), sizeof(T));
  return value;
}

inline const char* text(const void* data) {
  return static_cast<const char*>(data);
}

// Bodies that a decoder is expected to accept, or to refuse with -1.
template <class Record>
void expect_decodes(int32_t (*call)(const uint8_t*, int32_t, Record*), void (*release)(Record*),
                    std::initializer_list<Bytes> bodies, int32_t expected = 0) {
  for (const Bytes& body : bodies) {
    Record record{};
    EXPECT_EQ(decode(call, body, &record), expected) << testing::PrintToString(body);
    release(&record);
  }
}

template <class Record>
void expect_refuses(int32_t (*call)(const uint8_t*, int32_t, Record*), void (*release)(Record*),
                    std::initializer_list<Bytes> bodies) {
  expect_decodes(call, release, bodies, -1);
}

// ---- Refused allocations ----

// Runs `attempt` with its first allocation refused, then its second, and so on: its result must be
// negative each time, and not once nothing is refused. On the real heap only that last run is made.
void expect_survives_refusal(const std::function<int32_t()>& attempt);

// The same for a Copy function, which must leave nothing to free when it fails.
template <class Record>
void expect_copy_survives_refusal(auto copy, const Record& source, void (*release)(Record*)) {
  expect_survives_refusal([&] {
    Record target{};
    const int32_t result = copy(&target, &source);
    if (result == 0) release(&target);
    return result;
  });
}

// ---- The leak report ----

std::string file_text(const std::filesystem::path& path);

// Has the report written and returns the log so far. Tracking then starts afresh.
std::string take_leak_report();

// Restarts the library in mode 1, outside the tracker's view: for tests that change name tables.
void restart_library();
