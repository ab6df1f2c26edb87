// Lists of variable values: the bodies of S1F4, S2F14 and S2F15.

#include <algorithm>
#include <cstring>

#include "item/codec.h"

using namespace kiv;

// Builds, reads, encodes, decodes and frees trees of variable values. A value carries an id, a
// format, a count and data, and the data of an L value is another list record whose entries are
// values again. put_tree and get_tree follow that recursion, and the message layouts wrap them
// either as plain values or as pairs of id and value. Freeing follows the same structure, so a
// nested list belongs to the value that points to it.
static_assert(has_words<TV_VALUE_LIST>(2));
static_assert(has_words<TV_VALUE>(4));

namespace {

constexpr int32_t kMaxValueBytes = 262144;

// The two decoders differ in what an empty text becomes.
constexpr ValueRule kEmptyAsNull{.max_bytes = kMaxValueBytes,
                                 .storage = Storage::value_buffer_or_null};
constexpr ValueRule kEmptyAsBuffer{.max_bytes = kMaxValueBytes, .storage = Storage::value_buffer};

// The list that the data of an L value holds, if any.
TV_VALUE_LIST* nested_list(const TV_VALUE& value) {
  return value.format == ITEM_L ? static_cast<TV_VALUE_LIST*>(value.data) : nullptr;
}

// An L value's nested list holds the slots of further values, and is freed with them.
constexpr TreeShape<TV_VALUE> kValueTree{
    [](const TV_VALUE& value) {
      // Null means that there is nothing to descend into. The count function below uses the nested
      // list without a test, so it may be called only for a value that gave entries here.
      const TV_VALUE_LIST* list = nested_list(value);
      return list ? list->entries : nullptr;
    },
    [](TV_VALUE& value) -> int32_t& { return nested_list(value)->count; },
    [](TV_VALUE& value) {
      // The nested values live in this array, so their own data must be released before it. After
      // that, value.data is either the list record itself or the plain elements.
      if (TV_VALUE_LIST* list = nested_list(value)) release(list->entries);
      release(value.data);
    },
};

void free_value(TV_VALUE* value) {
  // KivFreeTV_VALUE_LIST empties the nested list but leaves the list record, which is value->data
  // and is released next.
  if (TV_VALUE_LIST* list = nested_list(*value)) KivFreeTV_VALUE_LIST(list);
  release(value->data);
}

constexpr RecordKind kValueList{Mark::value_list, KivFreeTV_VALUE_LIST};
constexpr RecordKind kValue{Mark::value_list, free_value};

// The value in slot `index`; null for a free slot and for an index that names none.
TV_VALUE* value_at(const TV_VALUE_LIST* list, int32_t index) {
  return list ? entry_at(list->entries, list->count, index) : nullptr;
}

// ---- Layouts ----

// V: any item, or L,n {V}
void put_tree(Writer& out, const TV_VALUE& value) {
  if (value.format != ITEM_L) return put_value(out, value);
  nest(out, [&] {
    const TV_VALUE_LIST* list = nested_list(value);
    // An L value without a list record has no entries to walk, so it is written like a plain
    // value.
    if (!list) return put_value(out, value);
    put_each_until_failure(out, list->entries, list->count, put_tree);
  });
}

// Declared ahead because get_tree and get_values call each other for nested lists.
void get_values(Reader& in, TV_VALUE_LIST& list, const ValueRule& rule);

void get_tree(Reader& in, TV_VALUE& value, const ValueRule& rule) {
  // Peeking does not consume the list header, which get_values still has to read to learn the
  // number of entries.
  if (peek(in).format != ITEM_L) return get_value(in, value, rule);
  value.format = ITEM_L;
  nest(in, [&] {
    auto* list = make<TV_VALUE_LIST>(in);
    // Attached before its entries are read, so a failure halfway leaves the part already read
    // reachable from the value and free to be released with it.
    value.data = list;
    if (list) get_values(in, *list, rule);
    // Taken after the entries are read, because get_values sets the list's count. For L,3 both
    // counts become 3.
    value.count = list ? list->count : 0;
  });
}

// S1F4, S2F14: L,n {V}
void put_values(Writer& out, const TV_VALUE_LIST& list) {
  put_each(out, list.entries, list.count, put_tree);
}

void get_values(Reader& in, TV_VALUE_LIST& list, const ValueRule& rule) {
  get_each(in, list.entries, list.count,
           [&](Reader&, TV_VALUE& value) { get_tree(in, value, rule); });
}

void get_status_values(Reader& in, TV_VALUE_LIST& list) {
  get_values(in, list, kEmptyAsNull);
  // Only the outermost list must have entries. Nested lists are read by get_values directly and
  // may be empty.
  require(in, list.count > 0);
}

// S2F15: L,n {L,2 {ECID, V}}
void put_id_values(Writer& out, const TV_VALUE_LIST& list) {
  put_each_until_failure(out, list.entries, list.count, [&](Writer&, const TV_VALUE& value) {
    put_list(out, 2);
    put_word(out, VID_FORMAT, value.id);
    // Ids belong to the outer pairs only. Values inside a nested list are written without theirs.
    put_tree(out, value);
  });
}

void get_id_values(Reader& in, TV_VALUE_LIST& list) {
  get_each(in, list.entries, list.count, [&](Reader&, TV_VALUE& value) {
    expect_list(in, 2);
    value.id = get_word(in, VID_FORMAT);
    get_tree(in, value, kEmptyAsBuffer);
  });
}

}  // namespace

// ---- Records ----

TV_VALUE_LIST* KivInitTV_VALUE_LIST(TV_VALUE_LIST* list, int32_t n) {
  init_record(list, kValueList, [&](Builder& build, TV_VALUE_LIST& made) {
    make_slots(build, made.entries, made.count, n);
  });
  return list;
}

int32_t KivPutTV_VALUE_LIST(TV_VALUE_LIST* list, uint32_t id, uint32_t format, int32_t count,
                            const void* src) {
  // Checked before a slot is taken, so a refused call leaves the list as it was.
  if (!list || count < 0 || !KivCkItemFormat(format)) return -1;
  return add_entry(list->entries, list->count, kValue, [&](Builder& build, TV_VALUE& made) {
    // For a list, count is the number of free slots in the new nested list, and src is not read.
    // Format L with count 2 gives a nested list with two slots, to be filled by further calls on
    // that list.
    made = {id, format, count, nullptr};
    if (format != ITEM_L) {
      made.data = make_value(build, format, count, src);
    } else if (auto* nested = make<TV_VALUE_LIST>(build)) {
      made.data = nested;
      make_slots(build, nested->entries, nested->count, count);
    }
  });
}

int32_t KivPutTV_VALUE_LIST_vid(TV_VALUE_LIST* list, int32_t index, uint32_t id) {
  TV_VALUE* value = value_at(list, index);
  if (!value) return -1;
  value->id = id;
  return 0;
}

int32_t KivGetTV_VALUE_LIST_vid(const TV_VALUE_LIST* list, int32_t index, uint32_t* format,
                                int32_t* count) {
  const TV_VALUE* value = value_at(list, index);
  // On failure format and count are left untouched. On success both are written without a test, so
  // neither may be null.
  if (!value) return -1;
  *format = value->format;
  *count = value->count;
  return static_cast<int32_t>(value->id);
}

int32_t KivGetTV_VALUE_LIST_V_value(const TV_VALUE_LIST* list, int32_t index, void* dest) {
  const TV_VALUE* value = value_at(list, index);
  if (!value || !KivCkItemFormat(value->format)) return -1;
  // A negative count is treated as 0. The function cannot check the size of dest, so the caller
  // has to work it out from format and count: three I4 elements need 12 bytes.
  const size_t count = static_cast<uint32_t>(std::max(value->count, 0));
  if (value->format == ITEM_L) {
    // A list yields its number of entries as one int32_t, not the entries themselves.
    std::memcpy(dest, &value->count, sizeof value->count);
  } else if (is_text(value->format)) {
    write_text(static_cast<char*>(dest), view(static_cast<const char*>(value->data), count));
  } else if (value->data) {
    std::memcpy(dest, value->data, count * kiv_get_item_unit_size(value->format));
  }
  return 0;
}

void KivFreeTV_VALUE_LIST(TV_VALUE_LIST* list) {
  if (!list) return;
  // Walks the nested lists and releases what the values own. The outer array is released
  // separately below, since it belongs to this record and not to a value.
  free_tree(list->entries, list->count, kValueTree);
  release(list->entries);
  *list = {};
}

// ---- Body codecs ----

int32_t KivEncodeTV_VALUE_LIST(TKIV_MSG* msg, const TV_VALUE_LIST* list) {
  return encode_body(msg, list, AfterFailure::stop, put_values);
}

int32_t KivDecodeTV_VALUE_LIST(TKIV_MSG* msg, TV_VALUE_LIST* list) {
  return decode_body(msg, list, kValueList, From::position, get_status_values);
}

int32_t KivEncodeS2F15(TKIV_MSG* msg, const TV_VALUE_LIST* list) {
  // S2F15 has the general body of ids and values, so the work is shared.
  return KivEncodeVarValMsg(msg, list);
}

int32_t KivDecodeS2F15(TKIV_MSG* msg, TV_VALUE_LIST* list) {
  return decode_body(msg, list, kValueList, From::position, get_id_values);
}

int32_t KivEncodeVarValMsg(TKIV_MSG* msg, const TV_VALUE_LIST* list) {
  return encode_body(msg, list, AfterFailure::go_on, put_id_values);
}

int32_t KivDecodeVarValMsg(TKIV_MSG* msg, TV_VALUE_LIST* list) {
  // Reads plain values without ids, and accepts an empty list. Bodies of id and value pairs, as
  // KivEncodeVarValMsg writes them, are read by KivDecodeS2F15.
  return decode_body(msg, list, kValueList, From::start,
                     [](Reader& in, TV_VALUE_LIST& read) { get_values(in, read, kEmptyAsBuffer); });
}
