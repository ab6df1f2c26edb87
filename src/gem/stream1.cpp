// Stream 1: are you there, equipment status, status-variable names, establishing communication,
// and the off-line and on-line requests.

#include "item/codec.h"

using namespace kiv;

// Codes the bodies of the stream 1 messages and manages the list of status-variable names that
// S1F12 carries. Each message call pairs a stream and function, and where the body depends on the
// direction also the sender, with a layout routine, and a shared helper runs that routine over the
// buffer. The layouts come in put and get pairs that must handle the same items in the same order.
// Identifier and value lists are handed to coders defined elsewhere, and requests without a body
// write a header only.
static_assert(has_words<TSV_NAME>(3));
static_assert(has_words<TSV_NAME_LIST>(2));

namespace {

// The decoders write into caller buffers that must hold one byte more than this, 17 in all, for
// the terminator.
constexpr int32_t kMaxModelText = 16;  // MDLN and SOFTREV
constexpr int32_t kMaxNameText = 127;  // SVNAME and UNITS

// Releases the two texts but not the entry itself, which is part of the list's array.
void free_name(TSV_NAME* name) {
  release(name->svname);
  release(name->units);
}

// Two kinds share one mark: kNames cleans up a whole list, kName a single entry that is still
// being built. Using the list's kind for one entry would call the wrong free function.
constexpr RecordKind kNames{Mark::variable_names, KivFreeTSV_NAME_LIST};
constexpr RecordKind kName{Mark::variable_names, free_name};

// ---- Layouts ----

// S1F12: L,n {L,3 {SVID, A SVNAME, A UNITS}}
void put_names(Writer& out, const TSV_NAME_LIST& list) {
  // One entry with SVID 7, name Temp and unit C becomes L,1 {L,3 {U4 7, A Temp, A C}}. The inner
  // lambda writes through the captured `out`, so its own unnamed argument is not needed.
  put_each(out, list.entries, list.count, [&](Writer&, const TSV_NAME& name) {
    put_list(out, 3);
    put_word(out, VID_FORMAT, name.svid);
    put_text(out, name.svname);
    put_text(out, name.units);
  });
}

void get_names(Reader& in, TSV_NAME_LIST& list) {
  // Mirrors put_names item by item. The entries are allocated while reading, so the list must be
  // freed with KivFreeTSV_NAME_LIST after use.
  get_each(in, list.entries, list.count, [&](Reader&, TSV_NAME& name) {
    expect_list(in, 3);
    name.svid = get_word_or_zero(in, VID_FORMAT);
    name.svname = get_text_or_null(in, kMaxNameText);
    name.units = get_text_or_null(in, kMaxNameText);
  });
}

// L,2 {A MDLN, A SOFTREV}
void put_model(Writer& out, const char* mdln, const char* softrev) {
  // This list is complete in itself, so it can be the whole body, as in S1F2 and S1F13, or the
  // second element of S1F14.
  put_list(out, 2);
  put_text(out, mdln);
  put_text(out, softrev);
}

// Into the caller's buffers of kMaxModelText + 1 bytes.
void get_model(Reader& in, char* mdln, char* softrev) {
  expect_list(in, 2);
  get_text_into(in, mdln, kMaxModelText);
  get_text_into(in, softrev, kMaxModelText);
}

// Stores the out length only when the whole body was written.
int32_t encode_whole(const Call& call, uint8_t* buf, int32_t buflen, uint32_t* outlen, auto&& put) {
  // The length is collected in a local, so a failed call leaves the caller's *outlen as it was.
  uint32_t length = 0;
  const int32_t result = encode_items(call, buf, buflen, &length, AfterFailure::stop, put);
  if (result == 0) *outlen = length;
  return result;
}

}  // namespace

// ---- Status-variable names ----

TSV_NAME_LIST* KivInitTSV_NAME_LIST(TSV_NAME_LIST* list, int32_t n) {
  // The same pointer is returned whatever happened, so the result does not show whether the slots
  // were allocated; look at list->entries for that.
  init_record(list, kNames, [&](Builder& build, TSV_NAME_LIST& made) {
    make_slots(build, made.entries, made.count, n);
  });
  return list;
}

int32_t KivPutTSV_NANE_LIST(TSV_NAME_LIST* list, uint32_t svid, const char* svname,
                            const char* units) {
  if (!list) return -1;
  // The entry gets its own copies of both texts, so the caller may change or free its strings
  // afterwards. The array and the count are passed together because they have to stay in step.
  return add_entry(list->entries, list->count, kName, [&](Builder& build, TSV_NAME& made) {
    made = {svid, copy_text(build, svname), copy_text(build, units)};
  });
}

void KivFreeTSV_NAME_LIST(TSV_NAME_LIST* list) {
  if (!list) return;
  // The texts of each entry go before the array that holds them. Clearing the record afterwards
  // leaves no pointer to released memory, and a further call finds an empty list.
  free_slots(list->entries, list->count, free_name);
  *list = {};
}

int32_t KivEncodeS1F12(TKIV_MSG* msg, const TSV_NAME_LIST* list) {
  return encode_body(msg, list, AfterFailure::stop, put_names);
}

int32_t KivDecodeS1F12(TKIV_MSG* msg, TSV_NAME_LIST* list) {
  // Reading starts at the record's current position instead of rewinding, so the record must have
  // been prepared with DV_InitItemGet.
  return decode_body(msg, list, kNames, From::position, get_names);
}

// ---- Message calls ----

int32_t KIV_EncodeS1F1(uint8_t* buf, int32_t buflen, uint32_t* outlen) {
  return encode_header_only(primary(1, 1), buf, buflen, outlen);
}

int32_t KIV_DecodeS1F1(const uint8_t*, int32_t) {
  // There is no body to read, so both arguments are ignored and the result tells only whether the
  // library has been started.
  return KivCkStarted();
}

int32_t KIV_EncodeS1F2_ToHost(uint8_t* buf, int32_t buflen, const char* mdln, const char* softrev,
                              uint32_t* outlen) {
  // S1F2 has two bodies: the equipment answers with its model and revision, the host with an empty
  // list. The sender given here must match the layout in the lambda.
  return encode_whole(reply(1, 2, Sender::equipment), buf, buflen, outlen,
                      [&](Writer& out) { put_model(out, mdln, softrev); });
}

int32_t KIV_EncodeS1F2_ToEQ(uint8_t* buf, int32_t buflen, uint32_t* outlen) {
  return encode_whole(reply(1, 2, Sender::host), buf, buflen, outlen,
                      [](Writer& out) { put_list(out, 0); });
}

int32_t KIV_DecodeS1F2_FromHost(const uint8_t* buf, int32_t msglen) {
  // The host's answer carries no data, so decoding only checks for a list of no elements.
  return decode_items(reply(1, 2, Sender::host), buf, msglen,
                      [](Reader& in) { expect_list(in, 0); });
}

int32_t KIV_DecodeS1F2_FromEQ(const uint8_t* buf, int32_t msglen, char* mdln, char* softrev) {
  return decode_items(reply(1, 2, Sender::equipment), buf, msglen,
                      [&](Reader& in) { get_model(in, mdln, softrev); });
}

int32_t KIV_EncodeS1F3(uint8_t* buf, int32_t buflen, const uint32_t* svids, int32_t count,
                       uint32_t* outlen) {
  // The arguments after the coder are passed on to it behind the message record, so they must
  // follow the order of KivEncodeVidList's parameters.
  return encode_call(primary(1, 3), buf, buflen, outlen, KivEncodeVidList, svids, count);
}

int32_t KIV_DecodeS1F3(const uint8_t* buf, int32_t msglen, uint32_t* svids, int32_t max,
                       int32_t* count) {
  // `max` is the room in svids. As in KivDecodeVidList, *count can exceed it when the call fails,
  // so test the result before using the count as a loop limit.
  return decode_call(primary(1, 3), buf, msglen, KivDecodeVidList, svids, max, count);
}

int32_t KIV_EncodeS1F4(uint8_t* buf, int32_t buflen, const TV_VALUE_LIST* list, uint32_t* outlen) {
  return encode_call(reply(1, 4), buf, buflen, outlen, KivEncodeTV_VALUE_LIST, list);
}

int32_t KIV_DecodeS1F4(const uint8_t* buf, int32_t msglen, TV_VALUE_LIST* list) {
  return decode_call(reply(1, 4), buf, msglen, KivDecodeTV_VALUE_LIST, list);
}

int32_t KIV_EncodeS1F11(uint8_t* buf, int32_t buflen, const uint32_t* svids, int32_t count,
                        uint32_t* outlen) {
  // The body has the same layout as that of S1F3; only the function number differs.
  return encode_call(primary(1, 11), buf, buflen, outlen, KivEncodeVidList, svids, count);
}

int32_t KIV_DecodeS1F11(const uint8_t* buf, int32_t msglen, uint32_t* svids, int32_t max,
                        int32_t* count) {
  return decode_call(primary(1, 11), buf, msglen, KivDecodeVidList, svids, max, count);
}

int32_t KIV_EncodeS1F11Ext(uint8_t* buf, int32_t buflen, const TVID_LIST* list, uint32_t* outlen) {
  return encode_call(primary(1, 11), buf, buflen, outlen, KivEncodeVidListExt, list);
}

int32_t KIV_DecodeS1F11Ext(const uint8_t* buf, int32_t msglen, TVID_LIST* list) {
  // Here the decoder allocates the array to fit the message, so the caller needs no limit but must
  // free the list. The record is cleared first without releasing anything, so an array it already
  // owns has to be freed beforehand.
  return decode_call(primary(1, 11), buf, msglen, KivDecodeVidListExt, list);
}

int32_t KIV_EncodeS1F12(uint8_t* buf, int32_t buflen, const TSV_NAME_LIST* list, uint32_t* outlen) {
  return encode_call(reply(1, 12), buf, buflen, outlen, KivEncodeS1F12, list);
}

int32_t KIV_DecodeS1F12(const uint8_t* buf, int32_t msglen, TSV_NAME_LIST* list) {
  return decode_call(reply(1, 12), buf, msglen, KivDecodeS1F12, list);
}

int32_t KIV_EncodeS1F13_ToHost(uint8_t* buf, int32_t buflen, const char* mdln, const char* softrev,
                               uint32_t* outlen) {
  // Unlike in S1F2 this is a primary message, yet its body is the same L,2 of model and revision.
  return encode_whole(primary(1, 13, Sender::equipment), buf, buflen, outlen,
                      [&](Writer& out) { put_model(out, mdln, softrev); });
}

int32_t KIV_EncodeS1F13_ToEQ(uint8_t* buf, int32_t buflen, uint32_t* outlen) {
  return encode_whole(primary(1, 13, Sender::host), buf, buflen, outlen,
                      [](Writer& out) { put_list(out, 0); });
}

int32_t KIV_DecodeS1F13_FromHost(const uint8_t* buf, int32_t msglen) {
  return decode_items(primary(1, 13, Sender::host), buf, msglen,
                      [](Reader& in) { expect_list(in, 0); });
}

int32_t KIV_DecodeS1F13_FromEQ(const uint8_t* buf, int32_t msglen, char* mdln, char* softrev) {
  return decode_items(primary(1, 13, Sender::equipment), buf, msglen,
                      [&](Reader& in) { get_model(in, mdln, softrev); });
}

int32_t KIV_EncodeS1F14_ToHost(uint8_t* buf, int32_t buflen, uint32_t commack, const char* mdln,
                               const char* softrev, uint32_t* outlen) {
  return encode_whole(reply(1, 14, Sender::equipment), buf, buflen, outlen, [&](Writer& out) {
    // The model list nests inside the outer one, giving L,2 {B COMMACK, L,2 {A MDLN, A SOFTREV}}.
    // The outer count is 2 because a nested list counts as one element.
    put_list(out, 2);
    put_word(out, ITEM_B, commack);
    put_model(out, mdln, softrev);
  });
}

int32_t KIV_EncodeS1F14_ToEQ(uint8_t* buf, int32_t buflen, uint32_t commack, uint32_t* outlen) {
  return encode_whole(reply(1, 14, Sender::host), buf, buflen, outlen, [&](Writer& out) {
    put_list(out, 2);
    put_word(out, ITEM_B, commack);
    // The host has no model to report, but the empty list must still be written, as the outer
    // header has announced two elements.
    put_list(out, 0);
  });
}

int32_t KIV_DecodeS1F14_FromHost(const uint8_t* buf, int32_t msglen, uint32_t* commack) {
  return decode_items(reply(1, 14, Sender::host), buf, msglen, [&](Reader& in) {
    *commack = 0;
    // *commack is zeroed before this check, so a body that is not a list of two leaves 0 there. A
    // 0 therefore means something only when the call itself succeeded.
    expect_list(in, 2);
    *commack = get_word_or_zero(in, ITEM_B);
    expect_list(in, 0);
  });
}

int32_t KIV_DecodeS1F14_FromEQ(const uint8_t* buf, int32_t msglen, uint32_t* commack, char* mdln,
                               char* softrev) {
  return decode_items(reply(1, 14, Sender::equipment), buf, msglen, [&](Reader& in) {
    *commack = 0;
    expect_list(in, 2);
    *commack = get_word_or_zero(in, ITEM_B);
    // get_model checks for its own L,2, so the texts must not be read directly from the outer
    // list. Both buffers need 17 bytes.
    get_model(in, mdln, softrev);
  });
}

int32_t KIV_EncodeS1F15(uint8_t* buf, int32_t buflen, uint32_t* outlen) {
  return encode_header_only(primary(1, 15), buf, buflen, outlen);
}

int32_t KIV_DecodeS1F15(const uint8_t*, int32_t) {
  return KivCkStarted();
}

int32_t KIV_EncodeS1F16(uint8_t* buf, int32_t buflen, uint32_t oflack, uint32_t* outlen) {
  // The acknowledge code is the whole body: one B item with no list around it.
  return encode_word(reply(1, 16), buf, buflen, outlen, ITEM_B, oflack);
}

int32_t KIV_DecodeS1F16(const uint8_t* buf, int32_t msglen, uint32_t* oflack) {
  return decode_word(reply(1, 16), buf, msglen, ITEM_B, oflack);
}

int32_t KIV_EncodeS1F17(uint8_t* buf, int32_t buflen, uint32_t* outlen) {
  return encode_header_only(primary(1, 17), buf, buflen, outlen);
}

int32_t KIV_DecodeS1F17(const uint8_t*, int32_t) {
  // As for S1F1 and S1F15, success says nothing about the buffer, which is not looked at.
  return KivCkStarted();
}

int32_t KIV_EncodeS1F18(uint8_t* buf, int32_t buflen, uint32_t onlack, uint32_t* outlen) {
  return encode_word(reply(1, 18), buf, buflen, outlen, ITEM_B, onlack);
}

int32_t KIV_DecodeS1F18(const uint8_t* buf, int32_t msglen, uint32_t* onlack) {
  // The format given here must be the one KIV_EncodeS1F18 writes, or the two calls no longer
  // understand each other.
  return decode_word(reply(1, 18), buf, msglen, ITEM_B, onlack);
}
