// The frame that every public message call runs around its body.

#pragma once

#include <cstdint>

#include "item/reader.h"
#include "item/writer.h"

namespace kiv {

struct Call {
  uint32_t stream;
  uint32_t function;
  uint32_t wbit;
  CallMarks marks;
};

consteval Call primary(uint32_t stream, uint32_t function, Sender sender = Sender::either) {
  return {stream, function, 1, call_marks(stream, function, sender)};
}

consteval Call reply(uint32_t stream, uint32_t function, Sender sender = Sender::either) {
  return {stream, function, 0, call_marks(stream, function, sender)};
}

// 0 once the library is started, else -1.
int32_t KivCkStarted();

// Returns false, and writes nothing, if the buffer cannot hold the header.
bool KivSetupEncodeMsg(TKIV_MSG* msg, uint8_t* buf, int32_t buflen, const Call& call);

// A message shorter than its header leaves the record without a body, so that every get fails.
void KivSetupDecodeMsg(TKIV_MSG* msg, const uint8_t* buf, int32_t msglen);

// The two halves of encode_call. The first gives null if the call has failed already.
TKIV_MSG* open_encode_call(const Call& call, uint8_t* buf, int32_t buflen, uint32_t* outlen);
void close_encode_call(TKIV_MSG* msg, uint32_t* outlen);

// ---- Calls whose body is coded by codec(msg, args...), and whose result is the codec's ----

int32_t encode_call(const Call& call, uint8_t* buf, int32_t buflen, uint32_t* outlen, auto&& codec,
                    auto... args) {
  TKIV_MSG* msg = open_encode_call(call, buf, buflen, outlen);
  if (!msg) return -1;
  const int32_t result = codec(msg, args...);
  close_encode_call(msg, outlen);
  return result;
}

int32_t decode_call(const Call& call, const uint8_t* buf, int32_t msglen, auto&& codec,
                    auto... args) {
  if (KivCkStarted() != 0) return -1;
  auto* msg = static_cast<TKIV_MSG*>(k_calloc(sizeof(TKIV_MSG), call.marks.decode));
  if (!msg) {
    // Without a body the codec fails, and leaves its outputs as any failure does.
    TKIV_MSG without_body{};
    codec(&without_body, args...);
    return -1;
  }
  KivSetupDecodeMsg(msg, buf, msglen);
  const int32_t result = codec(msg, args...);
  k_free(msg);
  return result;
}

// ---- Calls that code their few items themselves, with put(out) or get(in) ----

int32_t encode_items(const Call& call, uint8_t* buf, int32_t buflen, uint32_t* outlen,
                     AfterFailure after_failure, auto&& put) {
  return encode_call(call, buf, buflen, outlen, [&](TKIV_MSG* msg) {
    Writer out = begin_put(msg, after_failure);
    put(out);
    return end_put(out);
  });
}

int32_t decode_items(const Call& call, const uint8_t* buf, int32_t msglen, auto&& get) {
  return decode_call(call, buf, msglen, [&](TKIV_MSG* msg) {
    Reader in = begin_get(msg, From::position);
    get(in);
    return end_get(in);
  });
}

// ---- Calls of one item, or of none ----

// Exactly one element. A failed decode stores 0.
int32_t encode_word(const Call& call, uint8_t* buf, int32_t buflen, uint32_t* outlen,
                    uint32_t format, uint32_t word);
int32_t decode_word(const Call& call, const uint8_t* buf, int32_t msglen, uint32_t format,
                    uint32_t* word);

int32_t encode_text(const Call& call, uint8_t* buf, int32_t buflen, uint32_t* outlen,
                    const char* text);

int32_t encode_header_only(const Call& call, uint8_t* buf, int32_t buflen, uint32_t* outlen);
// Reads nothing, so it succeeds whatever the message holds.
int32_t decode_header_only(const Call& call, const uint8_t* buf, int32_t msglen);

}  // namespace kiv
