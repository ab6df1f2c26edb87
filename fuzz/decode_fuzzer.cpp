// Feeds hostile bytes to every decoder of the message table, and to the body decoders beside it.
// Whatever decodes is inspected, copied where the record has a Copy, encoded and freed. An encode
// that succeeds must give one whole item within its buffer, a shorter buffer must be refused, what
// was encoded must encode alike once decoded again, copies must encode alike, and no block may be
// left behind. A decode takes no more memory than its body pays for. An input may also have one
// allocation refused: then nothing may crash or leak.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <utility>

#include "input.h"

namespace {

constexpr size_t kHeaderSize = 10;

const Message* current = nullptr;

void require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "%s: %s\n", current->name.c_str(), what);
  std::abort();
}

void require_same(const Bytes& first, const Bytes& second, const char* what) {
  if (first == second) return;
  std::fprintf(stderr, "first:  %s\nsecond: %s\n", testing::PrintToString(first).c_str(),
               testing::PrintToString(second).c_str());
  require(false, what);
}

// The body of an encoded message, without its header.
Bytes body_of(const Encoded& message, bool with_header) {
  if (!with_header) return message.bytes;
  require(message.bytes.size() >= kHeaderSize, "an encode wrote less than its header");
  return Bytes(message.bytes.begin() + kHeaderSize, message.bytes.end());
}

// An encode's first buffer. What was decoded may take more room once encoded: an item without
// length bytes is written with one, and an empty U4 that reads as 0 with its four bytes. Twice the
// input is enough for nearly every body.
size_t first_room(size_t input_size) {
  return 2 * input_size + (1 << 16);
}

// Doubles the buffer of a refused encode while that lets it write further, up to 16 times the
// first: a record that cannot be encoded fails at the same place in any buffer. Leaves in `room`
// the size of the buffer that the result came from.
Encoded encode_with_room(const Decoded& decoded, size_t input_size, size_t& room) {
  constexpr int kMostDoublings = 4;
  room = first_room(input_size);
  Encoded message = decoded.encode(room);
  for (int doubling = 0; message.result < 0 && doubling < kMostDoublings; ++doubling) {
    Encoded larger = decoded.encode(2 * room);
    if (larger.result < 0 && larger.bytes.size() <= message.bytes.size()) break;
    room *= 2;
    message = std::move(larger);
  }
  return message;
}

// Encodes with room enough and then with too little. Returns the message, or nothing on failure.
std::optional<Encoded> encode_checked(const Decoded& decoded, size_t input_size, bool with_header) {
  size_t room = 0;
  Encoded message = encode_with_room(decoded, input_size, room);
  if (message.result < 0) return std::nullopt;
  require(message.bytes.size() <= room, "an encode reports more bytes than its buffer holds");
  require(is_well_formed(body_of(message, with_header)), "an encode succeeded with a bad body");

  const size_t written = message.bytes.size();
  if (written > 0) {
    const size_t short_size = input_size % written;
    const Encoded cut = decoded.encode(short_size);
    require(cut.result < 0, "an encode succeeded in a buffer too short for it");
    require(cut.bytes.size() <= short_size, "a refused encode reports more bytes than it had");
  }
  return message;
}

// A copy may tidy what it copies (a text ends at its first zero byte), so it is compared with a
// copy of itself, which has nothing left to tidy.
void try_copies(const Decoded& decoded, const std::optional<Encoded>& original, size_t input_size,
                bool with_header) {
  const Decoded copy(decoded);
  if (copy.result() < 0) return;
  const std::optional<Encoded> once = encode_checked(copy, input_size, with_header);
  if (original) require(once.has_value(), "a copy does not encode, but its source does");

  const Decoded again(copy);
  require(again.result() >= 0, "a copy cannot be copied");
  const std::optional<Encoded> twice = encode_checked(again, input_size, with_header);
  require(once.has_value() == twice.has_value(), "a copy of a copy encodes otherwise");
  if (once) require_same(once->bytes, twice->bytes, "a copy of a copy encodes otherwise");
}

// Whether an A or J item in the body holds a zero byte, where a decoded text ends.
bool has_zero_in_text(const Bytes& body) {
  constexpr int kList = 000, kAscii = 020, kJis8 = 021;
  for (size_t at = 0; at < body.size();) {
    const int code = body[at] >> 2;
    const size_t length_bytes = body[at++] & 3;
    if (length_bytes == 0 || at + length_bytes > body.size()) return false;
    size_t length = 0;
    for (size_t i = 0; i < length_bytes; ++i) length = length << 8 | body[at++];
    if (code == kList) continue;
    const size_t end = std::min(body.size(), at + length);
    if ((code == kAscii || code == kJis8) &&
        std::find(body.begin() + at, body.begin() + end, 0) != body.begin() + end) {
      return true;
    }
    at = end;
  }
  return false;
}

// What was encoded from a message without zero bytes in its texts decodes again, as the same
// record: it encodes as the same bytes. (A decoder may well refuse some of what an encoder takes,
// such as an empty text.)
void try_again(const Message& message, const Encoded& encoded, bool with_header) {
  const Decoded decoded(message, encoded.bytes);
  if (decoded.result() < 0) return;
  const std::optional<Encoded> again = encode_checked(decoded, encoded.bytes.size(), with_header);
  if (again) require_same(encoded.bytes, again->bytes, "a message encodes otherwise once decoded");
}

void try_row(const Message& message, const Bytes& bytes, bool with_header) {
  const uint64_t before = heap::bytes_taken();
  const Decoded decoded(message, bytes);
  require(heap::bytes_taken() - before <= heap::most_bytes_for(bytes.size()),
          "a decode took more memory than its body pays for");
  if (decoded.result() < 0) return;
  if (!message.encode) return;
  const std::optional<Encoded> original = encode_checked(decoded, bytes.size(), with_header);
  const size_t header = with_header ? kHeaderSize : 0;
  if (original &&
      !has_zero_in_text(Bytes(bytes.begin() + std::min(header, bytes.size()), bytes.end()))) {
    try_again(message, *original, with_header);
  }
  if (message.copy) try_copies(decoded, original, bytes.size(), with_header);
}

// The same steps with an allocation refused, which any of them may fail.
void survive_refusal(const Message& message, const Bytes& bytes, long granted) {
  heap::refuse_after(granted);
  {
    const Decoded decoded(message, bytes);
    if (decoded.result() >= 0 && message.encode) decoded.encode(first_room(bytes.size()));
    if (decoded.result() >= 0 && message.copy) {
      const Decoded copy(decoded);
      if (copy.result() >= 0 && message.encode) copy.encode(first_room(bytes.size()));
    }
  }
  heap::stop_refusing();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  KIV_StartTavimo(1);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<const Message*>& targets = fuzz::targets();
  if (size < fuzz::kSelectorSize) return -1;
  current = targets[fuzz::target_of(data, targets.size())];
  const bool with_header = (data[0] & fuzz::kWithHeader) && fuzz::is_public_call(*current);
  KIV_SetBufferMode(with_header ? 0 : 1);

  const int64_t live = heap::live_blocks();
  const Bytes bytes(data + fuzz::kSelectorSize, data + size);
  if (const long refusal = fuzz::refusal_of(data)) {
    survive_refusal(*current, bytes, refusal - 1);
  } else {
    try_row(*current, bytes, with_header);
  }
  require(heap::live_blocks() == live, "a block was left behind");
  return 0;
}
