// Equipment constants, their names, and the date and time: S2F13 to S2F16 and S2F29 to S2F32.

#include <algorithm>

#include "item/codec.h"

using namespace kiv;

// Encodes and decodes messages that read, set and describe equipment constants, and the one that
// sets the clock. Most calls only pair a stream and function with a body codec. The name list of
// S2F30 is handled in full: it is built by init and put or by decoding, sent by put_names, and
// released by KivFreeTEC_NAME_LIST. Each entry has one format for its three limits, which decides
// how they are sent and how large their buffers are.
static_assert(has_words<TEC_NAME>(8));
static_assert(has_words<TEC_NAME_LIST>(2));

namespace {

// Checked on decoding only; put_names sends both texts without this limit.
constexpr int32_t kMaxNameText = 127;  // ECNAME and UNITS
// Applies to each value separately, so the three limits of one entry may together bring 786432
// bytes.
constexpr int32_t kMaxValueBytes = 262144;
constexpr int32_t kTimeLength = 16;

// Releases what an entry owns, not the entry. A pointer added to TEC_NAME must be released here
// too, since both kName and KivFreeTEC_NAME_LIST rely on this function.
void free_name(TEC_NAME* name) {
  release(name->ecname);
  release(name->ecmin);
  release(name->ecmax);
  release(name->ecdef);
  release(name->units);
}

constexpr RecordKind kNames{Mark::constant_names, KivFreeTEC_NAME_LIST};
// Describes a single entry, so that add_entry works with the cleanup of one entry and not that of
// the whole list.
constexpr RecordKind kName{Mark::constant_names, free_name};

// The elements of a value as it is sent: a text whole, anything else as one element.
int32_t sent_count(uint32_t format, const void* value) {
  // A missing value has no elements and goes out as an empty item. The text "ABC" gives 3, while a
  // number gives 1 even if its buffer was decoded from several elements; the entry's own count is
  // not consulted.
  if (!value) return 0;
  return format == ITEM_A ? KivStrLen(static_cast<const char*>(value)) : 1;
}

// ---- Layouts ----

// ECMIN, ECMAX, ECDEF: three values of the entry's format.
void put_limits(Writer& out, const TEC_NAME& name) {
  // The order must match the buffers array in get_limits. A null value is put as well, since the
  // entry's list header promises six items.
  for (const void* value : {name.ecmin, name.ecmax, name.ecdef}) {
    put_value(out, name.format, sent_count(name.format, value), value);
  }
}

// The last value gives the format and the first that is not empty the count. Each buffer holds
// its own elements and room for the one element of the entry's format that is sent, with a
// terminator behind them. Room for `count` elements in every buffer would let one large value
// multiply the memory that its body takes.
void get_limits(Reader& in, TEC_NAME& name) {
  // All three items are read before any buffer is made, because the entry's format is not settled
  // until the last one.
  Item items[3];
  for (Item& item : items) {
    item = get_any_item(in, kMaxValueBytes);
    name.format = item.format;
    // Relies on the count starting at 0. Items of 0, 3 and 5 elements give 3: the first leaves it
    // at 0, the second sets it, the third finds it set.
    if (name.count == 0) name.count = static_cast<uint32_t>(KivGetItemCount(item));
  }
  // put_limits later reads one element in the entry's format, which may be wider than the item
  // that filled the buffer. With own at 1 byte and sent at 4, 5 bytes are allocated; with own at
  // 12, 13.
  const uint64_t sent = value_buffer_size(name.format, 1);
  void** buffers[] = {&name.ecmin, &name.ecmax, &name.ecdef};
  for (int i = 0; i < 3; ++i) {
    // An empty value gets no buffer, and sent_count then turns the null pointer back into an empty
    // item.
    if (data_size(items[i]) == 0) continue;
    const uint64_t own = value_buffer_size(items[i].format, KivGetItemCount(items[i]));
    *buffers[i] = allocate(in, Block::value, std::max(own, sent) + 1);
    if (*buffers[i]) KivGetItemData(*buffers[i], items[i]);
  }
}

// S2F30: L,n {L,6 {ECID, A ECNAME, ECMIN, ECMAX, ECDEF, A UNITS}}
void put_names(Writer& out, const TEC_NAME_LIST& list) {
  // The writer arrives with go_on, so the items within an entry are still tried after a failure;
  // the stop comes between entries.
  put_each_until_failure(out, list.entries, list.count, [&](Writer&, const TEC_NAME& name) {
    put_list(out, 6);
    put_word(out, VID_FORMAT, name.ecid);
    put_text(out, name.ecname);
    put_limits(out, name);
    put_text(out, name.units);
  });
}

void get_names(Reader& in, TEC_NAME_LIST& list) {
  get_each(in, list.entries, list.count, [&](Reader&, TEC_NAME& name) {
    expect_list(in, 6);
    name.ecid = get_word_or_zero(in, VID_FORMAT);
    // An empty name or unit is stored as a null pointer, so users of a decoded list must expect
    // null in both.
    name.ecname = get_text_or_null(in, kMaxNameText);
    get_limits(in, name);
    name.units = get_text_or_null(in, kMaxNameText);
  });
}

}  // namespace

// ---- Equipment-constant names ----

void KivInitTEC_NAME_LIST(TEC_NAME_LIST* list, uint32_t n) {
  init_record(list, kNames, [&](Builder& build, TEC_NAME_LIST& made) {
    // Must come before the cast: 2147483648 would turn into a negative count.
    if (n > INT32_MAX) return fail(build);
    make_slots(build, made.entries, made.count, static_cast<int32_t>(n));
  });
}

int32_t KivPutTEC_NAME_LIST(TEC_NAME_LIST* list, uint32_t ecid, const char* ecname, uint32_t format,
                            const void* ecmin, const void* ecmax, const void* ecdef,
                            const char* units) {
  if (!list) return -1;
  return add_entry(list->entries, list->count, kName, [&](Builder& build, TEC_NAME& made) {
    // The initializer is positional and has to follow the field order of TEC_NAME. Texts and
    // limits are duplicated, each limit as one element, so the entry owns what free_name later
    // releases.
    made = {ecid,
            copy_text(build, ecname),
            format,
            1,
            KivDupItemVal(build, format, 1, ecmin),
            KivDupItemVal(build, format, 1, ecmax),
            KivDupItemVal(build, format, 1, ecdef),
            copy_text(build, units)};
  });
}

void KivFreeTEC_NAME_LIST(TEC_NAME_LIST* list) {
  if (!list) return;
  // Frees each entry's contents through free_name along with the slots; the list structure itself
  // remains the caller's and is zeroed.
  free_slots(list->entries, list->count, free_name);
  *list = {};
}

int32_t KivEncodeEcNameMsg(TKIV_MSG* msg, const TEC_NAME_LIST* list) {
  return encode_body(msg, list, AfterFailure::go_on, put_names);
}

int32_t KivDecodeEcNameMsg(TKIV_MSG* msg, TEC_NAME_LIST* list) {
  return decode_body(msg, list, kNames, From::start, get_names);
}

// ---- Message calls ----

int32_t KIV_EncodeS2F13(uint8_t* buf, int32_t buflen, const TVID_LIST* list, uint32_t* outlen) {
  // The Ext suffixes run crosswise: this call takes a record and uses the Ext body codec, while
  // KIV_EncodeS2F13Ext takes a plain array and uses the codec without the suffix.
  return encode_call(primary(2, 13), buf, buflen, outlen, KivEncodeVidListExt, list);
}

int32_t KIV_DecodeS2F13(const uint8_t* buf, int32_t msglen, TVID_LIST* list) {
  return decode_call(primary(2, 13), buf, msglen, KivDecodeVidListExt, list);
}

int32_t KIV_EncodeS2F13Ext(uint8_t* buf, int32_t buflen, const uint32_t* ecids, int32_t count,
                           uint32_t* outlen) {
  return encode_call(primary(2, 13), buf, buflen, outlen, KivEncodeVidList, ecids, count);
}

int32_t KIV_DecodeS2F13Ext(const uint8_t* buf, int32_t msglen, uint32_t* ecids, int32_t max,
                           int32_t* count) {
  return decode_call(primary(2, 13), buf, msglen, KivDecodeVidList, ecids, max, count);
}

int32_t KIV_EncodeS2F14(uint8_t* buf, int32_t buflen, const TV_VALUE_LIST* list, uint32_t* outlen) {
  return encode_call(reply(2, 14), buf, buflen, outlen, KivEncodeTV_VALUE_LIST, list);
}

int32_t KIV_DecodeS2F14(const uint8_t* buf, int32_t msglen, TV_VALUE_LIST* list) {
  return decode_call(reply(2, 14), buf, msglen, KivDecodeTV_VALUE_LIST, list);
}

int32_t KIV_EncodeS2F15(uint8_t* buf, int32_t buflen, const TV_VALUE_LIST* list, uint32_t* outlen) {
  // S2F14 and S2F15 take the same record type but have different body codecs, so the two are not
  // interchangeable.
  return encode_call(primary(2, 15), buf, buflen, outlen, KivEncodeS2F15, list);
}

int32_t KIV_DecodeS2F15(const uint8_t* buf, int32_t msglen, TV_VALUE_LIST* list) {
  return decode_call(primary(2, 15), buf, msglen, KivDecodeS2F15, list);
}

int32_t KIV_EncodeS2F16(uint8_t* buf, int32_t buflen, uint32_t eac, uint32_t* outlen) {
  return encode_word(reply(2, 16), buf, buflen, outlen, ITEM_B, eac);
}

int32_t KIV_DecodeS2F16(const uint8_t* buf, int32_t msglen, uint32_t* eac) {
  return decode_word(reply(2, 16), buf, msglen, ITEM_B, eac);
}

int32_t KIV_EncodeS2F29(uint8_t* buf, int32_t buflen, const uint32_t* ecids, int32_t n,
                        uint32_t* outlen) {
  // Same body codec as KIV_EncodeS2F13Ext; only the function number tells the two requests apart.
  return encode_call(primary(2, 29), buf, buflen, outlen, KivEncodeVidList, ecids, n);
}

int32_t KIV_DecodeS2F29(const uint8_t* buf, int32_t msglen, uint32_t* ecids, int32_t max,
                        int32_t* n) {
  return decode_call(primary(2, 29), buf, msglen, KivDecodeVidList, ecids, max, n);
}

int32_t KIV_EncodeS2F30(uint8_t* buf, int32_t buflen, const TEC_NAME_LIST* list, uint32_t* outlen) {
  return encode_call(reply(2, 30), buf, buflen, outlen, KivEncodeEcNameMsg, list);
}

int32_t KIV_DecodeS2F30(const uint8_t* buf, int32_t msglen, TEC_NAME_LIST* list) {
  return decode_call(reply(2, 30), buf, msglen, KivDecodeEcNameMsg, list);
}

int32_t KIV_EncodeS2F31(uint8_t* buf, int32_t buflen, const char* time, uint32_t* outlen) {
  return encode_items(primary(2, 31), buf, buflen, outlen, AfterFailure::stop, [&](Writer& out) {
    const std::string_view chars = view(time, kTimeLength);
    // The item's length comes from the view and not from kTimeLength, so nothing pads a shorter
    // time.
    put_item(out, ITEM_A, chars.data(), static_cast<int32_t>(chars.size()));
  });
}

int32_t KIV_DecodeS2F31(const uint8_t* buf, int32_t msglen, char* time) {
  return decode_items(primary(2, 31), buf, msglen, [&](Reader& in) {
    const std::string_view chars = get_chars(in, kTimeLength);
    // An empty item counts as a failure, so success means that a time was received.
    require(in, !chars.empty());
    // Written only after success, so a failed call keeps the caller's old text. The buffer needs
    // 17 bytes: up to 16 characters and the terminator.
    if (!failed(in)) write_text(time, chars);
  });
}

// The acknowledge code is passed on as given; this call does not compare it with a set of known
// codes.
int32_t KIV_EncodeS2F32(uint8_t* buf, int32_t buflen, uint32_t tiack, uint32_t* outlen) {
  return encode_word(reply(2, 32), buf, buflen, outlen, ITEM_B, tiack);
}

int32_t KIV_DecodeS2F32(const uint8_t* buf, int32_t msglen, uint32_t* tiack) {
  return decode_word(reply(2, 32), buf, msglen, ITEM_B, tiack);
}
