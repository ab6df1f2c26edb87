/*
 * Moves a cursor over a message body and hands out what it finds. begin_get walks from the body's
 * start to the record's item index, the getters move the Reader alone, and end_get stores the new
 * index and the next item's format in the record, where the next begin_get picks up. A failure
 * draws the end in to the cursor, so later gets have no bytes left.
 */
#include "item/reader.h"

namespace kiv {

Reader begin_get(TKIV_MSG* msg, From from, Mark mark) {
  if (msg && from == From::start) DV_InitItemGet(msg);
  Reader in{.msg = msg, .mark = mark};
  if (!msg || !msg->data) {
    fail(in);
  } else if (msg->length > 0) {
    in.end = msg->data + msg->length;
    in.at = KivSeekItem(msg->data, in.end, msg->index);
    in.index = msg->index;
    // A 20-byte body may announce 20 list elements in total, over all its lists.
    in.unannounced = msg->length;
  }
  return in;
}

int32_t end_get(const Reader& in) {
  // Items read before a failure still count. The header below is read up to the record's end,
  // because a failure has drawn in in.end.
  if (in.at && in.index != in.msg->index) {
    // An item that is cut off is no next item: the next get would fail on it.
    in.msg->items =
        static_cast<int32_t>(KivGetItemHdr(in.at, in.msg->data + in.msg->length).format);
    in.msg->index = in.index;
  }
  return failed(in) ? -1 : 0;
}

void fail(Reader& in, int32_t code) {
  if (!failed(in)) in.status = code;
  in.end = in.at;
}

void reject(Reader& in, const Item& found, int64_t max_size) {
  if (!in.at) return;  // The body is empty.
  // For two U2, so 4 bytes at most, 6 bytes give DV_ERR_SIZE and 3 give DV_ERR_FORMAT.
  fail(in, found.format != LEND && data_size(found) > max_size ? DV_ERR_SIZE : DV_ERR_FORMAT);
}

std::string_view get_chars(Reader& in, int32_t max) {
  const Item item = get_item(in, ITEM_A, max);
  if (item.length == 0) return "";
  return {reinterpret_cast<const char*>(item.data), static_cast<size_t>(item.length)};
}

void get_text_into(Reader& in, char* dest, int32_t max) {
  const std::string_view chars = get_chars(in, max);
  if (!failed(in)) write_text(dest, chars);
}

char* get_text(Reader& in, int32_t max) {
  return copy_text(in, get_chars(in, max));
}

char* copy_chars_or_null(Reader& in, std::string_view chars) {
  return chars.empty() ? nullptr : copy_text(in, chars);
}

char* get_text_or_null(Reader& in, int32_t max) {
  return copy_chars_or_null(in, get_chars(in, max));
}

char* get_nonempty_text(Reader& in, int32_t max) {
  char* text = get_text_or_null(in, max);
  require(in, text != nullptr);
  return text;
}

void get_words(Reader& in, uint32_t format, uint32_t*& words, int32_t& count) {
  get_words(in, format, words, count, get_list(in));
}

void get_words(Reader& in, uint32_t format, uint32_t*& words, int32_t& count, int32_t announced) {
  make_slots(in, words, count, announced);
  for (int32_t i = 0; i < count && !failed(in); ++i) words[i] = get_word_or_zero(in, format);
}

void get_words_into(Reader& in, uint32_t format, uint32_t* words, int32_t count) {
  for (int32_t i = 0; i < count && !failed(in); ++i) words[i] = get_word_or(in, format, words[i]);
}

void get_texts(Reader& in, char**& texts, int32_t& count, TextGetter get_one, int32_t max) {
  make_slots(in, texts, count, get_list(in));
  for (int32_t i = 0; i < count && !failed(in); ++i) texts[i] = get_one(in, max);
}

}  // namespace kiv
