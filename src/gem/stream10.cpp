// Stream 10: terminal services, S10F1 to S10F6.

#include "item/codec.h"

using namespace kiv;

// Turns terminal display messages into bytes and back. The KIV_ calls supply the stream and
// function and pass a body codec to a shared frame, and the body codecs lay out the items. S10F1
// and S10F3 share one layout and plain arguments, while S10F5 works on a record of allocated lines
// that is made, filled, copied and freed here. The even-numbered replies are one B word each and
// need no body codec.
static_assert(has_words<TTERMTEXT_INFO>(3));

namespace {

// Applies to decoding only: get_text_into receives it, while put_text_display passes its text on
// without a limit of its own.
constexpr int32_t kMaxText = 80;  // S10F1 and S10F3
constexpr RecordKind kLines{Mark::terminal_text, KivFreeTTERMTEXT_INFO};
// The terminator is what lets KivDecodeS10F5 use a value's buffer directly as a char* line.
constexpr ValueRule kLine{.max_bytes = 1024, .storage = Storage::terminated};

// ---- Layouts ----

// S10F1, S10F3: L,2 {B TID, A TEXT}. Each item is tried, whether or not the one before fitted.
int32_t put_text_display(TKIV_MSG* msg, uint32_t tid, const char* text) {
  Writer out = begin_put(msg, AfterFailure::go_on);
  put_list(out, 2);
  put_word(out, ITEM_B, tid);
  put_text(out, text);
  return end_put(out);
}

int32_t get_text_display(TKIV_MSG* msg, uint32_t* tid, char* text) {
  // Cleared before anything is read, so that a failure ahead of the text leaves an empty string
  // and not the caller's old contents.
  write_text(text, "");
  Reader in = begin_get(msg, From::position);
  expect_list(in, 2);
  const uint32_t read = get_word(in, ITEM_B);
  // A failed read leaves *tid as it was. Only callers that come through decode_text_display find 0
  // there.
  if (!failed(in)) *tid = read;
  get_text_into(in, text, kMaxText);
  return end_get(in);
}

// The frame of the S10F1 and S10F3 decode calls, which clear their outputs first.
int32_t decode_text_display(const Call& call, const uint8_t* buf, int32_t msglen, uint32_t* tid,
                            char* text, auto&& decoder) {
  // This check comes before the clearing, so a call that is refused here leaves both outputs
  // untouched.
  if (KivCkStarted() != 0) return -1;
  *tid = 0;
  write_text(text, "");
  return decode_call(call, buf, msglen, decoder, tid, text);
}

}  // namespace

// ---- Records ----

void KivInitTTERMTEXT_INFO(TTERMTEXT_INFO* info, uint32_t tid, int32_t n) {
  init_record(info, kLines, [&](Builder& build, TTERMTEXT_INFO& made) {
    made.tid = tid;
    // Makes the n line slots and sets the count; KivPutTTERMTEXT_INFO supplies the texts
    // afterwards.
    make_slots(build, made.lines, made.count, n);
  });
}

int32_t KivPutTTERMTEXT_INFO(TTERMTEXT_INFO* info, const char* line) {
  if (!info) return -1;
  return add_text(info->lines, info->count, kLines.mark, line);
}

int32_t KivCopyTTERMTEXT_INFO(TTERMTEXT_INFO* dst, const TTERMTEXT_INFO* src) {
  return copy_record(dst, src, kLines,
                     [](Builder& build, TTERMTEXT_INFO& to, const TTERMTEXT_INFO& from) {
                       to.tid = from.tid;
                       // KivFreeTTERMTEXT_INFO needs the count to bound the lines it releases, so
                       // it is set before the texts are copied.
                       to.count = from.count;
                       // A slot not yet filled in the source stays open in the copy: with three
                       // slots and one line, the copy can still take two more.
                       copy_texts(build, to.lines, from.lines, from.count, FreeSlot::stays_free);
                     });
}

void KivFreeTTERMTEXT_INFO(TTERMTEXT_INFO* info) {
  if (!info) return;
  // Releases the lines but not the record, which stays with the caller. Zeroing it afterwards
  // leaves no pointer to a released line.
  free_texts(info->lines, info->count);
  *info = {};
}

void KivFreeTTERMTEXT_INFO_ALL(TTERMTEXT_INFO* info) {
  free_entry(info, KivFreeTTERMTEXT_INFO);
}

// ---- Body codecs ----

int32_t KivEncodeS10F1(TKIV_MSG* msg, uint32_t tid, const char* text) {
  return put_text_display(msg, tid, text);
}

int32_t KivDecodeS10F1(TKIV_MSG* msg, uint32_t* tid, char* text) {
  return get_text_display(msg, tid, text);
}

int32_t KivEncodeS10F3(TKIV_MSG* msg, uint32_t tid, const char* text) {
  return put_text_display(msg, tid, text);
}

int32_t KivDecodeS10F3(TKIV_MSG* msg, uint32_t* tid, char* text) {
  return get_text_display(msg, tid, text);
}

// S10F5: L,2 {B TID, L,n {A line}}. A TID or line-list header that fails gives its item code.
int32_t KivEncodeS10F5(TKIV_MSG* msg, const TTERMTEXT_INFO* info) {
  int32_t header_code = 0;
  const int32_t result =
      encode_body(msg, info, AfterFailure::stop, [&](Writer& out, const TTERMTEXT_INFO& display) {
        put_list(out, 2);
        // Leaves header_code at 0, so a failure of the outer list is reported with the result of
        // encode_body.
        if (failed(out)) return;
        put_word(out, ITEM_B, display.tid);
        put_list(out, display.count);
        // Taken before any line is put, so a line's failure cannot show up in it. If the TID
        // leaves -2 here and encode_body returns -1, the caller gets -2.
        header_code = out.status;
        // Keeps the loop from indexing a missing array when a record has a count but no lines.
        if (!require_array(out, display.lines, display.count)) return;
        for (int32_t i = 0; i < display.count; ++i) put_text(out, display.lines[i]);
      });
  return result < 0 && header_code < 0 ? header_code : result;
}

// A TID that cannot be read gives its item code; an empty one, like any other failure, -1.
int32_t KivDecodeS10F5(TKIV_MSG* msg, TTERMTEXT_INFO* info) {
  int32_t tid_code = 0;
  const int32_t result =
      decode_body(msg, info, kLines, From::position, [&](Reader& in, TTERMTEXT_INFO& display) {
        expect_list(in, 2);
        if (failed(in)) return;
        display.tid = get_word(in, ITEM_B);
        // Saved at once, because later reads can change the status and only the TID's own code may
        // replace the result.
        tid_code = in.status;
        make_slots(in, display.lines, display.count, get_list(in));
        // Stops at the first line that fails. The count already covers all slots by then,
        // including those still empty.
        for (int32_t i = 0; i < display.count && !failed(in); ++i) {
          // The buffer now belongs to the record and is released with its other lines.
          display.lines[i] = static_cast<char*>(get_value(in, kLine).data);
        }
      });
  return result < 0 && tid_code < 0 ? tid_code : result;
}

// ---- Message calls ----

int32_t KIV_EncodeS10F1(uint8_t* buf, int32_t buflen, uint32_t tid, const char* text,
                        uint32_t* outlen) {
  return encode_call(primary(10, 1), buf, buflen, outlen, KivEncodeS10F1, tid, text);
}

int32_t KIV_DecodeS10F1(const uint8_t* buf, int32_t msglen, uint32_t* tid, char* text, uint32_t) {
  return decode_text_display(primary(10, 1), buf, msglen, tid, text, KivDecodeS10F1);
}

int32_t KIV_EncodeS10F2(uint8_t* buf, int32_t buflen, uint32_t ackc10, uint32_t* outlen) {
  return encode_word(reply(10, 2), buf, buflen, outlen, ITEM_B, ackc10);
}

int32_t KIV_DecodeS10F2(const uint8_t* buf, int32_t msglen, uint32_t* ackc10) {
  return decode_word(reply(10, 2), buf, msglen, ITEM_B, ackc10);
}

int32_t KIV_EncodeS10F3(uint8_t* buf, int32_t buflen, uint32_t tid, const char* text,
                        uint32_t* outlen) {
  return encode_call(primary(10, 3), buf, buflen, outlen, KivEncodeS10F3, tid, text);
}

int32_t KIV_DecodeS10F3(const uint8_t* buf, int32_t msglen, uint32_t* tid, char* text, uint32_t) {
  return decode_text_display(primary(10, 3), buf, msglen, tid, text, KivDecodeS10F3);
}

int32_t KIV_EncodeS10F4(uint8_t* buf, int32_t buflen, uint32_t ackc10, uint32_t* outlen) {
  return encode_word(reply(10, 4), buf, buflen, outlen, ITEM_B, ackc10);
}

int32_t KIV_DecodeS10F4(const uint8_t* buf, int32_t msglen, uint32_t* ackc10) {
  return decode_word(reply(10, 4), buf, msglen, ITEM_B, ackc10);
}

int32_t KIV_EncodeS10F5(uint8_t* buf, int32_t buflen, const TTERMTEXT_INFO* info,
                        uint32_t* outlen) {
  return encode_call(primary(10, 5), buf, buflen, outlen, KivEncodeS10F5, info);
}

// After a successful call the caller owns the decoded lines and releases them with
// KivFreeTTERMTEXT_INFO.
int32_t KIV_DecodeS10F5(const uint8_t* buf, int32_t msglen, TTERMTEXT_INFO* info) {
  return decode_call(primary(10, 5), buf, msglen, KivDecodeS10F5, info);
}

int32_t KIV_EncodeS10F6(uint8_t* buf, int32_t buflen, uint32_t ackc10, uint32_t* outlen) {
  return encode_word(reply(10, 6), buf, buflen, outlen, ITEM_B, ackc10);
}

int32_t KIV_DecodeS10F6(const uint8_t* buf, int32_t msglen, uint32_t* ackc10) {
  return decode_word(reply(10, 6), buf, msglen, ITEM_B, ackc10);
}
