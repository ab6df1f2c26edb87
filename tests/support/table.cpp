/*
 * Collects the message rows, fits functions of differing signatures to the one form that Message
 * has, and manages the life of a row's record. Rows objects append to one shared vector as they
 * are constructed, and message_table() hands it out. Decoded then decodes or copies into a buffer
 * of record_size bytes, and releases it according to the result and the traits.
 */
#include "support/table.h"

namespace {

constexpr uint8_t kGarbage = 0xA5;

// The static is built on first use, so Rows constants in other files can add to it in whatever
// order they are initialized.
std::vector<Message>& rows_so_far() {
  static std::vector<Message> rows;
  return rows;
}

}  // namespace

void PrintTo(const Message& message, std::ostream* out) {
  *out << message.name;
}

const std::vector<Message>& message_table() {
  return rows_so_far();
}

Rows::Rows(std::initializer_list<Message> rows) {
  rows_so_far().insert(rows_so_far().end(), rows);
}

Message word_row(const char* name, const Bytes& body,
                 int32_t (*decode)(const uint8_t*, int32_t, uint32_t*),
                 int32_t (*encode)(uint8_t*, int32_t, uint32_t, uint32_t*)) {
  // The encoder takes its number by value, which row() cannot call, so it is left null here and
  // wrapped below.
  Message message = row<uint32_t>({name, body, decode, nullptr});
  message.encode = [=](auto buf, auto len, auto word, auto outlen) {
    return encode(buf, len, element<uint32_t>(word), outlen);
  };
  return message;
}

Message text_row(const char* name, const Bytes& body, size_t size,
                 int32_t (*decode)(const uint8_t*, int32_t, char*),
                 int32_t (*encode)(uint8_t*, int32_t, const char*, uint32_t*), int traits) {
  Message message =
      row<char>({.name = name, .body = body, .decode = decode, .encode = encode, .traits = traits});
  // row<char>() has set sizeof(char), which is 1, but the decoder writes a whole text.
  message.record_size = size;
  return message;
}

Message header_only_row(const char* name, int32_t (*decode)(const uint8_t*, int32_t),
                        int32_t (*encode)(uint8_t*, int32_t, uint32_t*)) {
  Message message{name, {}, kEmptyBodyDecodes | kIgnoresBody, 0, {}, {}, {}, {}, {}};
  message.decode = [=](auto buf, auto len, auto) { return decode(buf, len); };
  message.encode = [=](auto buf, auto len, auto, auto outlen) { return encode(buf, len, outlen); };
  return message;
}

// The members are initialized in the order of their declaration, so record_ exists before the
// decode for result_ writes to it.
Decoded::Decoded(const Message& message, const Bytes& bytes)
    : message_(message),
      record_(message.record_size, kGarbage),
      result_(decode(message.decode, bytes, record_.data())) {
  if (result_ >= 0 && message_.inspect) message_.inspect(record_.data());
}

// The row must have a copy function, as calling an empty std::function throws.
Decoded::Decoded(const Decoded& source)
    : message_(source.message_),
      record_(message_.record_size, kGarbage),
      result_(message_.copy(record_.data(), source.record_.data())) {}

Decoded::~Decoded() {
  // After a failure the record may still hold garbage, and a release would follow its bytes as
  // pointers.
  if (!message_.release || (result_ < 0 && !(message_.traits & kFailureKeepsRecord))) return;
  message_.release(record_.data());
  message_.release(record_.data());  // A second Free must be harmless.
}

Encoded Decoded::encode(size_t buffer_size) const {
  return encode_into(buffer_size, message_.encode, record_.data());
}
