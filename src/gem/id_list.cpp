// Identifier lists: L,n {U4 VID}

#include "item/codec.h"

using namespace kiv;

// Keeps variable identifiers in an array of fixed capacity and codes them as a message body. Init
// reserves the slots, Put fills them in order, and Get reads back only those already filled. The
// plain coding calls use the caller's array, while the Ext forms use the list record, whose array
// the decoder allocates.
static_assert(has_words<TVID_LIST>(3));

namespace {

constexpr RecordKind kIdList{Mark::id_list, KivFreeTVID_LIST};

}  // namespace

void KivInitTVID_LIST(TVID_LIST* list, int32_t max) {
  init_record(list, kIdList, [&](Builder& build, TVID_LIST& made) {
    make_slots(build, made.ids, made.capacity, max);
    if (!made.ids) made.capacity = 0;
  });
}

int32_t KivPutTVID_LIST(TVID_LIST* list, uint32_t id) {
  // With capacity 3 and count 2 the identifier goes to ids[2] and count becomes 3; the next call
  // returns -1, since the array does not grow.
  if (!list || !has_slot(list->ids, list->capacity, list->count)) return -1;
  list->ids[list->count++] = id;
  return 0;
}

int32_t KivGetTVID_LIST(const TVID_LIST* list, int32_t index, uint32_t* id) {
  *id = 0;
  if (!list || !has_slot(list->ids, list->count, index)) return -1;
  *id = list->ids[index];
  return 0;
}

void KivFreeTVID_LIST(TVID_LIST* list) {
  if (!list) return;
  // The array is released only under a non-zero capacity, so a list that borrows its array must
  // keep capacity 0.
  if (list->capacity != 0) release(list->ids);
  *list = {};
}

int32_t KivEncodeVidList(TKIV_MSG* msg, const uint32_t* ids, int32_t n) {
  Writer out = begin_put(msg, AfterFailure::stop);
  put_words(out, VID_FORMAT, ids, n);
  return end_put(out);
}

int32_t KivEncodeVidListExt(TKIV_MSG* msg, const TVID_LIST* list) {
  return list ? KivEncodeVidList(msg, list->ids, list->count) : -1;
}

int32_t KivDecodeVidList(TKIV_MSG* msg, uint32_t* ids, int32_t max, int32_t* n) {
  Reader in = begin_get(msg, From::position);
  // Nothing is allocated for the list, so its count is told as it stands, even beyond the body.
  const int32_t count = get_item(in, ITEM_L, 0).length;
  *n = failed(in) ? in.status : count;
  // *n is stored before this check, so with max 10 and a list of 12 the caller still learns 12
  // although the call fails.
  require(in, *n <= max && (*n == 0 || ids));
  get_words_into(in, VID_FORMAT, ids, *n);
  return end_get(in);
}

int32_t KivDecodeVidListExt(TKIV_MSG* msg, TVID_LIST* list) {
  if (!list) return -1;
  *list = {};
  return decode_part(msg, list, kIdList.mark, [](Reader& in, TVID_LIST& read) {
    make_slots(in, read.ids, read.count, get_list(in));
    read.capacity = read.ids ? read.count : 0;
    get_words_into(in, VID_FORMAT, read.ids, read.count);
  });
}
