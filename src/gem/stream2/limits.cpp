// Limits monitoring: S2F45, S2F46, S2F47 and S2F48.

#include "item/codec.h"

using namespace kiv;

static_assert(has_words<TLIMIT_DB_INFO>(3));
static_assert(has_words<TLIMIT_INFO>(5));
static_assert(has_words<TLIMIT_LIST>(2));
static_assert(has_words<TLIMIT_ERR_INFO>(5));
static_assert(has_words<TLIMIT_ERR_LIST>(3));
static_assert(has_words<TLIMIT_RSP_INFO>(8));
static_assert(has_words<TLIMIT_RSP_LIST>(2));
static_assert(has_words<TVLIMIT_EVENT_INFO>(4));

namespace {

constexpr int32_t kMaxDeadband = 8;       // Bytes of an S2F45 deadband.
constexpr int32_t kMaxLimitValue = 1024;  // Bytes of an S2F48 value.
constexpr int32_t kMaxUnits = 256;

void free_limit(TLIMIT_DB_INFO* limit) {
  release(limit->upperdb);
  release(limit->lowerdb);
  *limit = {};
}

constexpr RecordKind kDefinedLimit{Mark::limits, free_limit};
constexpr RecordKind kDefinition{Mark::limits, KivFreeTLIMIT_INFO};
constexpr RecordKind kDefinitions{Mark::limits, KivFreeTLIMIT_LIST};
constexpr RecordKind kAck{Mark::limits_reply, KivFreeTLIMIT_ERR_INFO};
constexpr RecordKind kAcks{Mark::limits_reply, KivFreeTLIMIT_ERR_LIST};
constexpr RecordKind kAttributeLimit{Mark::limit_attributes, free_limit};
constexpr RecordKind kAttributes{Mark::limit_attributes, KivFreeTLIMIT_RSP_INFO};
constexpr RecordKind kAttributeList{Mark::limit_attributes, KivFreeTLIMIT_RSP_LIST};
constexpr RecordKind kEvent{Mark::limit_event, KivFreeTVLIMIT_EVENT_INFO};

// ---- Values ----
//
// An entry keeps one format and count for several values, which a peer may have sent in other
// formats. So each buffer gets its own elements and room for what a reader that trusts the entry's
// fields takes from it: one element at least, `count` of them where that costs no more than the
// body's own bytes, and a zero byte behind them.

uint64_t room_for(uint32_t format, int32_t count) {
  return value_buffer_size(format, std::max(count, 1)) + 1;
}

// Whether a value of no elements has a buffer.
enum class EmptyValue { has_buffer, has_none };

// Any value of at most `max_bytes`, in a zeroed buffer of at least `room` bytes.
Value get_limit_value(Reader& in, int32_t max_bytes, EmptyValue empty, uint64_t room) {
  const Item item = get_any_item(in, max_bytes);
  Value value{item.format, KivGetItemCount(item)};
  if (failed(in) || (value.count == 0 && empty == EmptyValue::has_none)) return value;
  value.data = allocate(in, Block::value, std::max(room_for(value.format, value.count), room));
  if (value.data) KivGetItemData(value.data, item);
  return value;
}

// The room that the value behind the next one asks for, without reading either.
uint64_t room_for_the_one_after(Reader ahead) {
  get_any_item(ahead, kMaxLimitValue);
  const Item item = peek(ahead);
  return room_for(item.format, KivGetItemCount(item));
}

// A value that the record lacks is sent as an empty item of its format.
void put_limit_value(Writer& out, uint32_t format, int32_t count, const void* value) {
  put_value(out, format, value ? count : 0, value);
}

// ---- Layouts ----

// LIMITS: L,2 {VID, L,m {L,2 {B LIMITID, L,2 {UPPERDB, LOWERDB} or L,0}}}
void put_definition(Writer& out, const TLIMIT_INFO& info) {
  put_list(out, 2);
  put_word(out, VID_FORMAT, info.vid);
  put_each(out, info.limits, info.count, [&](Writer&, const TLIMIT_DB_INFO& limit) {
    put_list(out, 2);
    put_word(out, ITEM_B, limit.limitid);
    if (!limit.upperdb) return put_list(out, 0);
    put_list(out, 2);
    put_limit_value(out, info.format, info.value_count, limit.upperdb);
    put_limit_value(out, info.format, info.value_count, limit.lowerdb);
  });
}

// L,m {L,2 {B LIMITID, L,2 {UPPERDB, LOWERDB} or L,0}}: the elements of the last UPPERDB, which
// become the entry's value count, read ahead of the limits.
int32_t last_upper_count(Reader ahead) {
  int32_t count = 0;
  const int32_t limits = get_list(ahead);
  for (int32_t i = 0; i < limits && !failed(ahead); ++i) {
    get_list(ahead);
    get_item(ahead, ITEM_B, 1);
    if (get_list(ahead) == 0) continue;
    count = KivGetItemCount(get_any_item(ahead, kMaxDeadband));
    get_any_item(ahead, kMaxDeadband);
  }
  return count;
}

void get_defined_limit(Reader& in, TLIMIT_DB_INFO& limit, TLIMIT_INFO& info, EmptyValue empty) {
  expect_list(in, 2);
  limit.limitid = get_word(in, ITEM_B);
  if (!get_optional_list(in, 2)) return;
  // Room for what any deadband may make the entry's fields say.
  const uint64_t room = room_for(ITEM_A, kMaxDeadband);
  const Value upper = get_limit_value(in, kMaxDeadband, empty, room);
  info.format = upper.format;
  info.value_count = upper.count;
  limit.upperdb = upper.data;
  limit.lowerdb = get_limit_value(in, kMaxDeadband, empty, room).data;
}

void get_definition(Reader& in, TLIMIT_INFO& info) {
  expect_list(in, 2);
  info.vid = get_word(in, VID_FORMAT);
  // Every buffer is sent with the entry's count of elements, so an empty deadband's buffer would go
  // out as a deadband of zeros. It has one only where that count is 0, and so that L,2 {empty,
  // empty} keeps its list: the upper deadband is what says that a limit has deadbands.
  const EmptyValue empty =
      last_upper_count(in) == 0 ? EmptyValue::has_buffer : EmptyValue::has_none;
  get_each(in, info.limits, info.count,
           [&](Reader&, TLIMIT_DB_INFO& limit) { get_defined_limit(in, limit, info, empty); });
}

// S2F45: L,2 {DATAID, L,n {LIMITS}}
void put_definitions(Writer& out, const TLIMIT_LIST& list) {
  put_list(out, 2);
  put_word(out, DATAID_FORMAT, 1);
  put_each(out, list.entries, list.count, put_definition);
}

void get_definitions(Reader& in, TLIMIT_LIST& list) {
  expect_list(in, 2);
  get_word(in, DATAID_FORMAT);
  get_each(in, list.entries, list.count, get_definition);
}

// L,3 {VID, B LVACK, L,2 {LIMITID, B LIMITACK} or L,0}: the first pair only.
void put_ack(Writer& out, const TLIMIT_ERR_INFO& info) {
  put_list(out, 3);
  put_word(out, VID_FORMAT, info.vid);
  put_word(out, ITEM_B, info.lvack);
  if (info.count < 1) return put_list(out, 0);
  put_list(out, 2);
  if (!require_array(out, info.limitid, 1) || !require_array(out, info.limitack, 1)) return;
  put_word(out, LIMITID_FORMAT, info.limitid[0]);
  put_word(out, ITEM_B, info.limitack[0]);
}

void get_ack(Reader& in, TLIMIT_ERR_INFO& info) {
  expect_list(in, 3);
  info.vid = get_word_or_zero(in, VID_FORMAT);
  info.lvack = get_word_or_zero(in, ITEM_B);
  if (!get_optional_list(in, 2)) return;
  make_slots(in, info.limitid, info.count, 1);
  make_array(in, info.limitack, 1);
  if (failed(in)) return;
  info.limitid[0] = get_word_or_zero(in, LIMITID_FORMAT);
  info.limitack[0] = get_word_or_zero(in, ITEM_B);
}

// S2F46: L,2 {B VLAACK, L,n {...}}
void put_acks(Writer& out, const TLIMIT_ERR_LIST& list) {
  put_list(out, 2);
  put_word(out, ITEM_B, list.vlaack);
  put_each(out, list.entries, list.count, put_ack);
}

void get_acks(Reader& in, TLIMIT_ERR_LIST& list) {
  expect_list(in, 2);
  list.vlaack = get_word_or_zero(in, ITEM_B);
  get_each(in, list.entries, list.count, get_ack);
}

// L,2 {VID, L,4 {A UNITS, LIMITMIN, LIMITMAX, L,m {L,3 {B LIMITID, UPPERDB, LOWERDB}}} or L,0}
void put_attributes(Writer& out, const TLIMIT_RSP_INFO& info) {
  put_list(out, 2);
  put_word(out, VID_FORMAT, info.vid);
  if (info.count == 0) return put_list(out, 0);
  put_list(out, 4);
  put_text(out, info.units);
  put_limit_value(out, info.format, 1, info.limitmin);
  put_limit_value(out, info.format, 1, info.limitmax);
  put_each(out, info.limits, info.count, [&](Writer&, const TLIMIT_DB_INFO& limit) {
    put_list(out, 3);
    put_word(out, ITEM_B, limit.limitid);
    put_limit_value(out, info.format, 1, limit.upperdb);
    put_limit_value(out, info.format, 1, limit.lowerdb);
  });
}

void get_attributes(Reader& in, TLIMIT_RSP_INFO& info) {
  expect_list(in, 2);
  info.vid = get_word(in, VID_FORMAT);
  if (!get_optional_list(in, 4)) return;
  info.units = get_text_or_null(in, kMaxUnits);
  // The entry's format and count come from LIMITMAX, which is read after LIMITMIN. Room for them in
  // LIMITMIN costs no more than LIMITMAX itself.
  const uint64_t room = room_for_the_one_after(in);
  info.limitmin = get_limit_value(in, kMaxLimitValue, EmptyValue::has_none, room).data;
  const Value max = get_limit_value(in, kMaxLimitValue, EmptyValue::has_none, 0);
  info.format = max.format;
  info.value_count = max.count;
  info.limitmax = max.data;
  // A deadband gets room for the one element that is sent and copied of it. Room for `value_count`
  // would let a few bytes of body take a kilobyte each.
  const uint64_t one = room_for(info.format, 1);
  get_each(in, info.limits, info.count, [&](Reader&, TLIMIT_DB_INFO& limit) {
    expect_list(in, 3);
    limit.limitid = get_word(in, ITEM_B);
    limit.upperdb = get_limit_value(in, kMaxLimitValue, EmptyValue::has_none, one).data;
    limit.lowerdb = get_limit_value(in, kMaxLimitValue, EmptyValue::has_none, one).data;
  });
}

// S2F48: L,n {...}
void put_attribute_list(Writer& out, const TLIMIT_RSP_LIST& list) {
  put_each(out, list.entries, list.count, put_attributes);
}

void get_attribute_list(Reader& in, TLIMIT_RSP_LIST& list) {
  get_each(in, list.entries, list.count, get_attributes);
}

// ---- Copying ----

// Copies the limit slots, each deadband as copy(deadband) makes it. A free slot stays free.
void copy_limits(Builder& build, TLIMIT_DB_INFO**& to, TLIMIT_DB_INFO* const* from, int32_t count,
                 auto&& copy) {
  copy_slots(build, to, from, count, FreeSlot::stays_free,
             [&](Builder&, TLIMIT_DB_INFO& limit, const TLIMIT_DB_INFO& source) {
               limit = {source.limitid, copy(source.upperdb), copy(source.lowerdb)};
             });
}

void copy_definition(Builder& build, TLIMIT_INFO& to, const TLIMIT_INFO& from) {
  to = {from.vid, from.count, nullptr, from.format, from.value_count};
  copy_limits(build, to.limits, from.limits, from.count, [&](const void* deadband) {
    return deadband ? make_value(build, from.format, from.value_count, deadband) : nullptr;
  });
}

void copy_listed_definition(Builder& build, TLIMIT_INFO& to, const TLIMIT_INFO& from) {
  copy_definition(build, to, from);
  if (from.count < 1) to.format = to.value_count = 0;
}

void copy_ack(Builder& build, TLIMIT_ERR_INFO& to, const TLIMIT_ERR_INFO& from) {
  to.vid = from.vid;
  to.lvack = from.lvack;
  to.count = from.count;
  copy_array(build, to.limitid, from.limitid, from.count);
  copy_array(build, to.limitack, from.limitack, from.count);
}

// LIMITMIN and LIMITMAX: one element of the entry's format, or `value_count` of them where the
// source says it has more.
void* copy_limit_value(Builder& build, const TLIMIT_RSP_INFO& info, const void* value) {
  return KivDupItemData(build, info.format, std::max(info.value_count, 1), value);
}

void copy_attributes(Builder& build, TLIMIT_RSP_INFO& to, const TLIMIT_RSP_INFO& from) {
  to = {from.vid,
        copy_text_or_null(build, from.units),
        from.format,
        from.value_count,
        copy_limit_value(build, from, from.limitmin),
        copy_limit_value(build, from, from.limitmax),
        from.count,
        nullptr};
  // A deadband: the one element that is sent.
  copy_limits(build, to.limits, from.limits, from.count, [&](const void* deadband) {
    return KivDupItemData(build, from.format, 1, deadband);
  });
}

}  // namespace

// ---- S2F45 records ----

void KivInitTLIMIT_INFO(TLIMIT_INFO* info, uint32_t vid, uint32_t format, int32_t value_count,
                        int32_t count) {
  init_record(info, kDefinition, [&](Builder& build, TLIMIT_INFO& made) {
    made.vid = vid;
    made.format = format;
    made.value_count = value_count;
    make_slots(build, made.limits, made.count, count);
  });
}

int32_t KivPutTLIMIT_INFO(TLIMIT_INFO* info, uint32_t limitid, const void* upperdb,
                          const void* lowerdb) {
  if (!info) return -1;
  return add_entry(info->limits, info->count, kDefinedLimit,
                   [&](Builder& build, TLIMIT_DB_INFO& made) {
                     made.limitid = limitid;
                     made.upperdb = KivDupItemData(build, info->format, info->value_count, upperdb);
                     made.lowerdb = KivDupItemData(build, info->format, info->value_count, lowerdb);
                   });
}

int32_t KivCopyTLIMIT_INFO(TLIMIT_INFO* dst, const TLIMIT_INFO* src) {
  return copy_record(dst, src, kDefinition, copy_definition);
}

void KivFreeTLIMIT_INFO(TLIMIT_INFO* info) {
  if (!info) return;
  free_slots(info->limits, info->count, free_limit);
  *info = {};
}

void KivFreeTLIMIT_INFO_ALL(TLIMIT_INFO* info) {
  free_entry(info, KivFreeTLIMIT_INFO);
}

void KivInitTLIMIT_LIST(TLIMIT_LIST* list, int32_t count) {
  init_record(list, kDefinitions, [&](Builder& build, TLIMIT_LIST& made) {
    make_slots(build, made.entries, made.count, count);
  });
}

int32_t KivPutTLIMIT_LIST(TLIMIT_LIST* list, const TLIMIT_INFO* info) {
  if (!list) return -1;
  return add_copy(list->entries, list->count, info, kDefinition, copy_definition);
}

int32_t KivCopyTLIMIT_LIST(TLIMIT_LIST* dst, const TLIMIT_LIST* src) {
  return copy_record(dst, src, kDefinitions,
                     [](Builder& build, TLIMIT_LIST& to, const TLIMIT_LIST& from) {
                       to.count = from.count;
                       copy_slots(build, to.entries, from.entries, from.count, FreeSlot::stays_free,
                                  copy_listed_definition);
                     });
}

void KivFreeTLIMIT_LIST(TLIMIT_LIST* list) {
  if (!list) return;
  free_slots(list->entries, list->count, KivFreeTLIMIT_INFO);
  *list = {};
}

// ---- S2F46 records ----

void KivInitTLIMIT_ERR_INFO(TLIMIT_ERR_INFO* info, uint32_t vid, uint32_t lvack, int32_t count) {
  init_record(info, kAck, [&](Builder& build, TLIMIT_ERR_INFO& made) {
    made.vid = vid;
    made.lvack = lvack;
    make_word_slots(build, made.limitid, made.count, count);
    make_array(build, made.limitack, count);
  });
}

int32_t KivPutTLIMIT_ERR_ID(TLIMIT_ERR_INFO* info, uint32_t limitid, uint32_t limitack) {
  if (!info || !info->limitack) return -1;
  const int32_t index = first_free_slot(info->limitid, info->count);
  if (index < 0) return -1;
  info->limitid[index] = limitid;
  info->limitack[index] = limitack;
  return 0;
}

void KivCopyTLIMIT_ERR_INFO(TLIMIT_ERR_INFO* dst, const TLIMIT_ERR_INFO* src) {
  if (dst) *dst = {};
  copy_record(dst, src, kAck, copy_ack);
}

void KivFreeTLIMIT_ERR_INFO(TLIMIT_ERR_INFO* info) {
  if (!info) return;
  release(info->limitid);
  release(info->limitack);
  *info = {};
}

void KivInitTLIMIT_ERR_LIST(TLIMIT_ERR_LIST* list, uint32_t vlaack, int32_t count) {
  init_record(list, kAcks, [&](Builder& build, TLIMIT_ERR_LIST& made) {
    made.vlaack = vlaack;
    make_slots(build, made.entries, made.count, count);
  });
}

int32_t KivPutTLIMIT_ERR_LIST(TLIMIT_ERR_LIST* list, const TLIMIT_ERR_INFO* info) {
  if (!list) return -1;
  return add_copy(list->entries, list->count, info, kAck, copy_ack);
}

void KivFreeTLIMIT_ERR_LIST(TLIMIT_ERR_LIST* list) {
  if (!list) return;
  free_slots(list->entries, list->count, KivFreeTLIMIT_ERR_INFO);
  *list = {};
}

// ---- S2F48 records ----

void KivInitTLIMIT_RSP_INFO(TLIMIT_RSP_INFO* info, uint32_t vid, const char* units, uint32_t format,
                            const void* limitmin, const void* limitmax, int32_t count) {
  init_record(info, kAttributes, [&](Builder& build, TLIMIT_RSP_INFO& made) {
    made.vid = vid;
    made.units = copy_text(build, units);
    made.format = format;
    made.limitmin = KivDupItemData(build, format, 1, limitmin);
    made.limitmax = KivDupItemData(build, format, 1, limitmax);
    make_slots(build, made.limits, made.count, count);
  });
}

int32_t KivPutTLIMIT_RSP_INFO(TLIMIT_RSP_INFO* info, uint32_t limitid, const void* lowerdb,
                              const void* upperdb) {
  if (!info) return -1;
  return add_entry(info->limits, info->count, kAttributeLimit,
                   [&](Builder& build, TLIMIT_DB_INFO& made) {
                     made.limitid = limitid;
                     made.upperdb = KivDupItemData(build, info->format, 1, upperdb);
                     made.lowerdb = KivDupItemData(build, info->format, 1, lowerdb);
                   });
}

int32_t KivCopyTLIMIT_RSP_INFO(TLIMIT_RSP_INFO* dst, const TLIMIT_RSP_INFO* src) {
  return copy_record(dst, src, kAttributes, copy_attributes);
}

void KivFreeTLIMIT_RSP_INFO(TLIMIT_RSP_INFO* info) {
  if (!info) return;
  release(info->units);
  release(info->limitmin);
  release(info->limitmax);
  free_slots(info->limits, info->count, free_limit);
  *info = {};
}

void KivInitTLIMIT_RSP_LIST(TLIMIT_RSP_LIST* list, int32_t count) {
  init_record(list, kAttributeList, [&](Builder& build, TLIMIT_RSP_LIST& made) {
    make_slots(build, made.entries, made.count, count);
  });
}

int32_t KivPutTLIMIT_RSP_LIST(TLIMIT_RSP_LIST* list, const TLIMIT_RSP_INFO* info) {
  if (!list || list->count < 1) return -1;
  return add_copy(list->entries, list->count, info, kAttributes, copy_attributes);
}

void KivFreeTLIMIT_RSP_LIST(TLIMIT_RSP_LIST* list) {
  if (!list) return;
  free_slots(list->entries, list->count, KivFreeTLIMIT_RSP_INFO);
  *list = {};
}

// ---- The event of a limit ----

void KivCopyTVLIMIT_EVENT_INFO(TVLIMIT_EVENT_INFO* dst, const TVLIMIT_EVENT_INFO* src) {
  if (!dst) return;
  copy_record(dst, src, kEvent,
              [](Builder& build, TVLIMIT_EVENT_INFO& to, const TVLIMIT_EVENT_INFO& from) {
                to = from;
                to.text = copy_text_or_null(build, from.text);
              });
}

void KivFreeTVLIMIT_EVENT_INFO(TVLIMIT_EVENT_INFO* event) {
  if (event) release(event->text);
}

// ---- Body codecs ----

int32_t KivEncodeS2F45(TKIV_MSG* msg, const TLIMIT_LIST* list) {
  return encode_body(msg, list, AfterFailure::go_on, put_definitions);
}

int32_t KivDecodeS2F45(TKIV_MSG* msg, TLIMIT_LIST* list) {
  return decode_body(msg, list, kDefinitions, From::start, get_definitions);
}

int32_t KivEncodeLimit(TKIV_MSG* msg, uint32_t, uint32_t, const TLIMIT_INFO* info) {
  return encode_body(msg, info, AfterFailure::go_on, put_definition);
}

int32_t KivDecodeLimit(TKIV_MSG* msg, TLIMIT_INFO* info) {
  return decode_body(msg, info, kDefinition, From::start, get_definition);
}

int32_t KivDecodeLimitExt(TKIV_MSG* msg, TLIMIT_INFO** info) {
  return decode_new(msg, info, kDefinition.mark, KivDecodeLimit);
}

int32_t KivEncodeS2F46(TKIV_MSG* msg, const TLIMIT_ERR_LIST* list) {
  return encode_body(msg, list, AfterFailure::go_on, put_acks);
}

int32_t KivDecodeS2F46(TKIV_MSG* msg, TLIMIT_ERR_LIST* list) {
  return decode_body(msg, list, kAcks, From::start, get_acks);
}

int32_t KivEncodeS2F48(TKIV_MSG* msg, const TLIMIT_RSP_LIST* list) {
  return encode_body(msg, list, AfterFailure::stop, put_attribute_list);
}

int32_t KivDecodeS2F48(TKIV_MSG* msg, TLIMIT_RSP_LIST* list) {
  return decode_body(msg, list, kAttributeList, From::position, get_attribute_list);
}

// ---- Message calls ----

int32_t KIV_EncodeS2F45(uint8_t* buf, int32_t buflen, const TLIMIT_LIST* list, uint32_t* outlen) {
  return encode_call(primary(2, 45), buf, buflen, outlen, KivEncodeS2F45, list);
}

int32_t KIV_DecodeS2F45(const uint8_t* buf, int32_t msglen, TLIMIT_LIST* list) {
  return decode_call(primary(2, 45), buf, msglen, KivDecodeS2F45, list);
}

int32_t KIV_EncodeS2F46(uint8_t* buf, int32_t buflen, const TLIMIT_ERR_LIST* list,
                        uint32_t* outlen) {
  return encode_call(reply(2, 46), buf, buflen, outlen, KivEncodeS2F46, list);
}

int32_t KIV_DecodeS2F46(const uint8_t* buf, int32_t msglen, TLIMIT_ERR_LIST* list) {
  return decode_call(reply(2, 46), buf, msglen, KivDecodeS2F46, list);
}

int32_t KIV_EncodeS2F47(uint8_t* buf, int32_t buflen, const uint32_t* vids, int32_t n,
                        uint32_t* outlen) {
  return encode_call(primary(2, 47), buf, buflen, outlen, KivEncodeVidList, vids, n);
}

int32_t KIV_DecodeS2F47(const uint8_t* buf, int32_t msglen, uint32_t* vids, int32_t max,
                        int32_t* n) {
  return decode_call(primary(2, 47), buf, msglen, KivDecodeVidList, vids, max, n);
}

int32_t KIV_EncodeS2F48(uint8_t* buf, int32_t buflen, const TLIMIT_RSP_LIST* list,
                        uint32_t* outlen) {
  return encode_call(reply(2, 48), buf, buflen, outlen, KivEncodeS2F48, list);
}

int32_t KIV_DecodeS2F48(const uint8_t* buf, int32_t msglen, TLIMIT_RSP_LIST* list) {
  return decode_call(reply(2, 48), buf, msglen, KivDecodeS2F48, list);
}
