// The message table. Each family's test file adds its rows, and every row gets the same trials
// (library/message_test.cpp), seeds the fuzzer and is coded by several threads at once.

#pragma once

#include "support/support.h"

enum Trait {
  kEmptyBodyDecodes = 1,    // A body of no bytes is accepted.
  kFailureKeepsRecord = 2,  // The caller frees the record after a failed decode, too.
  kIgnoresBody = 4,         // The decode call reads nothing.
};

// A message, and how to code it through a `Record`: the library's, or a struct of plain arguments.
template <class Record>
struct Row {
  // "S6F11" or "S6F11_anything" for public calls. Any other name is that of a body codec, which is
  // only tried without a header.
  const char* name;
  Bytes body;
  int32_t (*decode)(const uint8_t* buf, int32_t msglen, Record* record);
  // Null only beside the table, for a decoder without an encoder of its own.
  int32_t (*encode)(uint8_t* buf, int32_t buflen, const Record* record, uint32_t* outlen);
  void (*release)(Record* record) = nullptr;
  int32_t (*copy)(Record* dst, const Record* src) = nullptr;
  // Runs the record's Get functions on whatever was decoded, for the sanitizers to watch.
  void (*inspect)(const Record* record) = nullptr;
  int traits = 0;
};

// A row without its record's type.
struct Message {
  std::string name;
  Bytes body;
  int traits;
  size_t record_size;
  std::function<int32_t(const uint8_t*, int32_t, void*)> decode;
  std::function<int32_t(uint8_t*, int32_t, const void*, uint32_t*)> encode;
  std::function<void(void*)> release;
  std::function<int32_t(void*, const void*)> copy;
  std::function<void(const void*)> inspect;
};

void PrintTo(const Message& message, std::ostream* out);

const std::vector<Message>& message_table();

// A constant of this type adds its rows to the table.
struct Rows {
  Rows(std::initializer_list<Message> rows);
};

template <class Record>
Message row(const Row<Record>& r) {
  const auto as = [](const void* record) {
    return static_cast<Record*>(const_cast<void*>(record));
  };
  Message message{r.name, r.body, r.traits, sizeof(Record), {}, {}, {}, {}, {}};
  message.decode = [=](auto buf, auto len, auto record) { return r.decode(buf, len, as(record)); };
  if (r.encode) {
    message.encode = [=](auto buf, auto len, auto record, auto outlen) {
      return r.encode(buf, len, as(record), outlen);
    };
  }
  if (r.release) message.release = [=](auto record) { r.release(as(record)); };
  if (r.copy) message.copy = [=](auto dst, auto src) { return r.copy(as(dst), as(src)); };
  if (r.inspect) message.inspect = [=](auto record) { r.inspect(as(record)); };
  return message;
}

// Rows of one number, of one text (whose buffer has `size` bytes), and of no body.
Message word_row(const char* name, const Bytes& body,
                 int32_t (*decode)(const uint8_t*, int32_t, uint32_t*),
                 int32_t (*encode)(uint8_t*, int32_t, uint32_t, uint32_t*));
Message text_row(const char* name, const Bytes& body, size_t size,
                 int32_t (*decode)(const uint8_t*, int32_t, char*),
                 int32_t (*encode)(uint8_t*, int32_t, const char*, uint32_t*), int traits = 0);
Message header_only_row(const char* name, int32_t (*decode)(const uint8_t*, int32_t),
                        int32_t (*encode)(uint8_t*, int32_t, uint32_t*));

// Give a body codec the form of a public call: `.decode = body_decoder<KivDecodeX>`. The codec
// may also be a function of the test's own that takes (TKIV_MSG*, record).
template <auto codec, class Record>
int32_t body_decoder(const uint8_t* buf, int32_t msglen, Record* record) {
  TKIV_MSG msg = record_for_reading(buf, msglen);
  return codec(&msg, record);
}

template <auto codec, class Record>
int32_t body_encoder(uint8_t* buf, int32_t buflen, const Record* record, uint32_t* outlen) {
  TKIV_MSG msg = record_for_writing(buf, buflen);
  const int32_t result = codec(&msg, record);
  *outlen = msg.length;
  return result;
}

// A row's record: filled by a decode or as a copy, and released at the end of its scope. It starts
// as garbage, and after a failure nothing is released that the library has not said it leaves.
class Decoded {
 public:
  Decoded(const Message& message, const Bytes& bytes);
  Decoded(const Decoded& source);
  ~Decoded();

  int32_t result() const {
    return result_;
  }
  Encoded encode(size_t buffer_size) const;

 private:
  const Message& message_;
  std::vector<uint8_t> record_;
  int32_t result_;
};
