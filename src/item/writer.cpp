#include "item/writer.h"

#include <cstring>

#include "runtime/text.h"

namespace kiv {

namespace {

void note_failure(Writer& out, int32_t code) {
  if (!failed(out)) out.status = code;
  ++out.failures;
}

}  // namespace

Writer begin_put(TKIV_MSG* msg, AfterFailure after_failure) {
  if (!msg || !msg->data || msg->capacity <= 0 || msg->length < 0 || msg->length > msg->capacity) {
    return {nullptr, nullptr, nullptr, 0, after_failure};
  }
  return {msg, msg->data + msg->length, msg->data + msg->capacity, msg->items, after_failure};
}

int32_t end_put(const Writer& out) {
  if (out.msg) {
    out.msg->length = static_cast<int32_t>(out.at - out.msg->data);
    out.msg->items = out.items;
  }
  return failed(out) ? -1 : 0;
}

void fail(Writer& out) {
  note_failure(out, -1);
  out.end = out.at;
}

void put_item(Writer& out, uint32_t format, const void* data, int32_t count) {
  if (!out.msg) return fail(out);
  const auto room = static_cast<int32_t>(out.end - out.at);
  const int32_t size = KivPutItemData(out.at, room, format, data, count);
  if (size < 0) {
    note_failure(out, size == DV_ERR_SIZE && room == 0 ? DV_ERR_POS : size);
    if (out.after_failure == AfterFailure::stop) out.end = out.at;
    return;
  }
  out.at += size;
  ++out.items;
}

void put_text(Writer& out, const char* text) {
  const std::string_view chars = view(text, kMaxItemLength + 1);
  const auto length = static_cast<int32_t>(chars.size());
  if (length <= kMaxShortLength) {
    if (uint8_t* to = open_short_item(out, ITEM_A, length, length)) {
      std::memcpy(to, chars.data(), chars.size());
      return;
    }
  }
  put_item(out, ITEM_A, text, length);
}

void put_words(Writer& out, uint32_t format, const uint32_t* words, int32_t count) {
  put_list(out, count);
  if (!require_array(out, words, count)) return;
  for (int32_t i = 0; i < count; ++i) put_word(out, format, words[i]);
}

void put_texts(Writer& out, const char* const* texts, int32_t count) {
  put_list(out, count);
  if (!require_array(out, texts, count)) return;
  for (int32_t i = 0; i < count; ++i) put_text(out, texts[i]);
}

}  // namespace kiv
