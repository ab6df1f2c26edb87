// Event report set-up: S2F33 to S2F38.

#include "item/codec.h"

using namespace kiv;

static_assert(has_words<TRP_LINK>(3));
static_assert(has_words<TRP_LIST>(2));
static_assert(has_words<TCE_LINK>(3));
static_assert(has_words<TCE_LIST>(2));
static_assert(has_words<TCE_INFO>(6));

namespace {

// What a list without its link array, one that was never made, sends. A list of no reports tells
// the equipment to delete every report, so S2F33 sends that only from a list that was made so.
enum class Unmade { fails, sends_no_links };

// A report's VIDs and an event's RPTIDs are the same shape: an identifier with identifier slots.
template <class Link>
struct LinkKind {
  Mark mark;
  uint32_t id_format;
  uint32_t slot_format;
  Unmade unmade;
};

constexpr LinkKind<TRP_LINK> kReportLink{Mark::report_definitions, RPTID_FORMAT, VID_FORMAT,
                                         Unmade::fails};
constexpr LinkKind<TCE_LINK> kEventLink{Mark::event_links, CEID_FORMAT, RPTID_FORMAT,
                                        Unmade::sends_no_links};

template <class List>
using LinkOf = std::remove_pointer_t<std::remove_pointer_t<decltype(List::links)>>;

template <class Link>
void free_link(Link* link) {
  auto& [id, count, slots] = *link;
  release(slots);
}

template <class List>
void free_links(List* list) {
  if (!list) return;
  free_slots(list->links, list->count, free_link<LinkOf<List>>);
  *list = {};
}

// `count` free link slots. A list of none still gets an array, with room for one slot, so that it
// counts as made.
template <class Link>
void make_links(auto& owner, Link**& links, int32_t& count, int32_t wanted) {
  count = wanted;
  make_array(owner, links, wanted == 0 ? 1 : wanted);
}

template <class List>
void init_links(List* list, Mark mark, int32_t count) {
  init_record(list, RecordKind<List>{mark, free_links<List>}, [&](Builder& build, List& made) {
    make_links(build, made.links, made.count, count);
  });
}

template <class List>
auto* link_at(const List* list, int32_t index) {
  return list ? entry_at(list->links, list->count, index) : nullptr;
}

template <class List, class Link>
int32_t init_link(List* list, const LinkKind<Link>& kind, int32_t index, uint32_t id,
                  int32_t count) {
  if (!list || !has_slot(list->links, list->count, index) || list->links[index]) return -1;
  return set_entry(list->links[index], RecordKind<Link>{kind.mark, free_link<Link>},
                   [&](Builder& build, Link& made) {
                     auto& [made_id, made_count, slots] = made;
                     made_id = id;
                     make_word_slots(build, slots, made_count, count);
                   });
}

template <class List>
int32_t put_in_link(List* list, int32_t index, uint32_t word) {
  auto* link = link_at(list, index);
  if (!link) return -1;
  auto& [id, count, slots] = *link;
  return add_word(slots, count, word);
}

template <class List>
int32_t get_link_id(const List* list, int32_t index, uint32_t* count) {
  const auto* link = link_at(list, index);
  if (!link) return -1;
  const auto& [id, slot_count, slots] = *link;
  *count = static_cast<uint32_t>(slot_count);
  return static_cast<int32_t>(id);
}

// ---- Layouts ----

// LINK: L,2 {id, L,m {slot}}
template <class Link>
void put_link(Writer& out, const Link& link, const LinkKind<Link>& kind) {
  const auto& [id, count, slots] = link;
  put_list(out, 2);
  put_word(out, kind.id_format, id);
  put_words(out, kind.slot_format, slots, count);
}

// Only the first two elements are read, whatever the list announces.
template <class Link>
void get_link(Reader& in, Link& link, const LinkKind<Link>& kind) {
  auto& [id, count, slots] = link;
  require(in, get_list(in) >= 2);
  id = get_word_or_zero(in, kind.id_format);
  get_words(in, kind.slot_format, slots, count);
}

// S2F33, S2F35: L,2 {DATAID, L,n {LINK}}
template <class List, class Link>
void put_links(Writer& out, const List& list, const LinkKind<Link>& kind) {
  if (!list.links && kind.unmade == Unmade::fails) return fail(out);
  put_list(out, 2);
  put_word(out, DATAID_FORMAT, 0);
  put_each(out, list.links, list.count,
           [&](Writer&, const Link& link) { put_link(out, link, kind); });
}

template <class List, class Link>
void get_links(Reader& in, List& list, const LinkKind<Link>& kind) {
  make_links(in, list.links, list.count, get_list(in));
  get_entries(in, list.links, list.count, [&](Reader&, Link& link) { get_link(in, link, kind); });
}

void get_definitions(Reader& in, TRP_LIST& list) {
  if (get_list(in) == 0) return;  // Defines nothing, and leaves the list unmade.
  get_word_or_zero(in, DATAID_FORMAT);
  get_links(in, list, kReportLink);
}

void get_event_links(Reader& in, TCE_LIST& list) {
  expect_list(in, 2);
  get_word(in, DATAID_FORMAT);
  get_links(in, list, kEventLink);
}

// S2F37: L,2 {Boolean CEED, L,n {CEID}}
void put_enable(Writer& out, const uint32_t* ceids, int32_t n, uint32_t ceed) {
  put_list(out, 2);
  put_word(out, ITEM_BOOLEAN, ceed);
  put_words(out, CEID_FORMAT, ceids, n);
}

void get_enable(Reader& in, uint32_t* ceids, int32_t max, int32_t* n, uint32_t* ceed) {
  expect_list(in, 2);
  if (failed(in)) return;
  *ceed = get_word_or_zero(in, ITEM_BOOLEAN);
  const int32_t count = get_list(in);
  if (failed(in) || count > max || (count > 0 && !ceids)) return fail(in);
  *n = count;
  get_words_into(in, CEID_FORMAT, ceids, count);
}

// ---- Copying ----

void copy_event_info(Builder& build, TCE_INFO& to, const TCE_INFO& from) {
  to = {from.ceid, copy_text(build, from.text), from.word, from.count, nullptr, nullptr};
  make_array(build, to.texts, from.count);
  make_array(build, to.words, from.count);
  for (int32_t i = 0; to.texts && from.texts && i < from.count; ++i) {
    to.texts[i] = copy_text(build, from.texts[i]);
  }
  if (to.words && from.words) std::copy_n(from.words, from.count, to.words);
}

}  // namespace

// ---- Records ----

void KivInitTRP_LIST(TRP_LIST* list, int32_t count) {
  init_links(list, kReportLink.mark, count);
}

int32_t KivInitTRP_LINK(TRP_LIST* list, int32_t index, uint32_t rptid, int32_t count) {
  return init_link(list, kReportLink, index, rptid, count);
}

int32_t KivPutTRP_LINK(TRP_LIST* list, int32_t index, uint32_t vid) {
  return put_in_link(list, index, vid);
}

int32_t KivGetTRP_LIST_rpid(const TRP_LIST* list, int32_t index, uint32_t* count) {
  return get_link_id(list, index, count);
}

int32_t KivGetTRP_LIST_vid(const TRP_LIST* list, int32_t index, int32_t slot) {
  const TRP_LINK* link = link_at(list, index);
  if (!link || !has_slot(link->vids, link->count, slot)) return -1;
  return static_cast<int32_t>(link->vids[slot]);
}

void KivFreeTRP_LIST(TRP_LIST* list) {
  free_links(list);
}

void KivInitTCE_LIST(TCE_LIST* list, int32_t count) {
  init_links(list, kEventLink.mark, count);
}

int32_t KivInitTCE_LINK(TCE_LIST* list, int32_t index, uint32_t ceid, int32_t count) {
  return init_link(list, kEventLink, index, ceid, count);
}

int32_t KivPutTCE_LINK(TCE_LIST* list, int32_t index, uint32_t rptid) {
  return put_in_link(list, index, rptid);
}

int32_t KivGetTCE_LINK_ceid(const TCE_LIST* list, int32_t index, uint32_t* count) {
  return get_link_id(list, index, count);
}

void KivFreeTCE_LIST(TCE_LIST* list) {
  free_links(list);
}

int32_t KivCopyTCE_INFO(TCE_INFO* dst, const TCE_INFO* src) {
  return copy_record(dst, src, {Mark::event_info, KivFreeTCE_INFO}, copy_event_info);
}

void KivFreeTCE_INFO(TCE_INFO* event) {
  if (!event) return;
  release(event->text);
  free_texts(event->texts, event->count);
  release(event->words);
  *event = {};
}

// ---- Body codecs ----

int32_t KivEncodeS2F33(TKIV_MSG* msg, const TRP_LIST* list) {
  return encode_body(msg, list, AfterFailure::stop,
                     [](Writer& out, const TRP_LIST& sent) { put_links(out, sent, kReportLink); });
}

int32_t KivDecodeS2F33(TKIV_MSG* msg, TRP_LIST* list) {
  return decode_body(msg, list, {kReportLink.mark, KivFreeTRP_LIST}, From::start, get_definitions);
}

int32_t KivEncodeS2F35(TKIV_MSG* msg, const TCE_LIST* list) {
  return encode_body(msg, list, AfterFailure::stop,
                     [](Writer& out, const TCE_LIST& sent) { put_links(out, sent, kEventLink); });
}

int32_t KivDecodeS2F35(TKIV_MSG* msg, TCE_LIST* list) {
  return decode_body(msg, list, {kEventLink.mark, KivFreeTCE_LIST}, From::start, get_event_links);
}

int32_t KivEncodeS2F37(TKIV_MSG* msg, const uint32_t* ceids, int32_t n, uint32_t ceed) {
  Writer out = begin_put(msg, AfterFailure::stop);
  put_enable(out, ceids, n, ceed);
  return end_put(out);
}

int32_t KivDecodeS2F37(TKIV_MSG* msg, uint32_t* ceids, int32_t max, int32_t* n, uint32_t* ceed) {
  Reader in = begin_get(msg, From::position);
  get_enable(in, ceids, max, n, ceed);
  return end_get(in);
}

// ---- Message calls ----

int32_t KIV_EncodeS2F33(uint8_t* buf, int32_t buflen, const TRP_LIST* list, uint32_t* outlen) {
  return encode_call(primary(2, 33), buf, buflen, outlen, KivEncodeS2F33, list);
}

int32_t KIV_DecodeS2F33(const uint8_t* buf, int32_t msglen, TRP_LIST* list) {
  return decode_call(primary(2, 33), buf, msglen, KivDecodeS2F33, list);
}

int32_t KIV_EncodeS2F34(uint8_t* buf, int32_t buflen, uint32_t drack, uint32_t* outlen) {
  return encode_word(reply(2, 34), buf, buflen, outlen, ITEM_B, drack);
}

int32_t KIV_DecodeS2F34(const uint8_t* buf, int32_t msglen, uint32_t* drack) {
  return decode_word(reply(2, 34), buf, msglen, ITEM_B, drack);
}

int32_t KIV_EncodeS2F35(uint8_t* buf, int32_t buflen, const TCE_LIST* list, uint32_t* outlen) {
  return encode_call(primary(2, 35), buf, buflen, outlen, KivEncodeS2F35, list);
}

int32_t KIV_DecodeS2F35(const uint8_t* buf, int32_t msglen, TCE_LIST* list) {
  return decode_call(primary(2, 35), buf, msglen, KivDecodeS2F35, list);
}

int32_t KIV_EncodeS2F36(uint8_t* buf, int32_t buflen, uint32_t lrack, uint32_t* outlen) {
  return encode_word(reply(2, 36), buf, buflen, outlen, ITEM_B, lrack);
}

int32_t KIV_DecodeS2F36(const uint8_t* buf, int32_t msglen, uint32_t* lrack) {
  return decode_word(reply(2, 36), buf, msglen, ITEM_B, lrack);
}

int32_t KIV_EncodeS2F37(uint8_t* buf, int32_t buflen, const uint32_t* ceids, int32_t n,
                        uint32_t ceed, uint32_t* outlen) {
  return encode_call(primary(2, 37), buf, buflen, outlen, KivEncodeS2F37, ceids, n, ceed);
}

int32_t KIV_DecodeS2F37(const uint8_t* buf, int32_t msglen, uint32_t* ceids, int32_t max,
                        int32_t* n, uint32_t* ceed) {
  return decode_call(primary(2, 37), buf, msglen, KivDecodeS2F37, ceids, max, n, ceed);
}

int32_t KIV_EncodeS2F38(uint8_t* buf, int32_t buflen, uint32_t erack, uint32_t* outlen) {
  return encode_word(reply(2, 38), buf, buflen, outlen, ITEM_B, erack);
}

int32_t KIV_DecodeS2F38(const uint8_t* buf, int32_t msglen, uint32_t* erack) {
  return decode_word(reply(2, 38), buf, msglen, ITEM_B, erack);
}
