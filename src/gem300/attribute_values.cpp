// The values of a control job's structured attributes, and their wire forms.

#include "gem300/attribute_values.h"

#include "gem300/named_value.h"

using namespace kiv;

// Creates, copies, frees and encodes the records that structured attributes point to. Lists of
// records are held as TVOID_LIST, which does not know its element type, so shared templates do the
// walking and take the functions for one element type as arguments. The put, get and copy
// functions in namespace kiv have the shapes that kRecordAttribute expects, and the Kiv functions
// offer the same records to applications. A list must be filled, copied and freed with the
// functions of one element type. Slot counts are fixed at initialisation, and the Put functions
// fill free slots.
static_assert(has_words<TCJ_TEXT_INFO>(2));
static_assert(has_words<TVOID_LIST>(2));
static_assert(has_words<TMTRL_OUT_STAT>(4));
static_assert(has_words<TMTRL_OUT_SPEC>(6));
static_assert(has_words<TCTRL_RULE>(4));
static_assert(has_words<TOUT_RULE>(4));
static_assert(has_words<TCTRL_SPEC>(5));
static_assert(has_words<TPAUSE_EVENT>(2));

namespace {

constexpr RecordKind kTextList{Mark::attribute_value, KivFreeTCJ_TEXT_INFO};
constexpr RecordKind kMoStat{Mark::attribute_value, KivFreeTMTRL_OUT_STAT};
constexpr RecordKind kMoSpec{Mark::attribute_value, KivFreeTMTRL_OUT_SPEC};
constexpr RecordKind kCtrlSpec{Mark::attribute_value, KivFreeTCTRL_SPEC};
constexpr RecordKind kCtrlRule{Mark::attribute_value, free_named_value<TCTRL_RULE>};
constexpr RecordKind kPauseEvent{Mark::attribute_value, KivFreeTPAUSE_EVENT};
// The three list kinds share the type TVOID_LIST and differ in their free function, which is the
// only thing here that says what the elements are. Using the wrong kind would release elements as
// the wrong type.
constexpr RecordKind kMoStatList{Mark::attribute_value, KivFreeTVOID_LIST_TMTRL_OUT_STAT};
constexpr RecordKind kMoSpecList{Mark::attribute_value, KivFreeTVOID_LIST_TMTRL_OUT_SPEC};
constexpr RecordKind kCtrlSpecList{Mark::attribute_value, KivFreeTVOID_LIST_TCTRL_SPEC};

void free_out_rule(TOUT_RULE* rule) {
  // The data is the only thing a rule owns. The rule itself sits inside the array of its
  // specification and goes with it.
  release(rule->data);
}

constexpr RecordKind kOutRule{Mark::attribute_value, free_out_rule};

constexpr ValueRule kRuleValue{.max_bytes = kMaxAttributeText,
                               .storage = Storage::value_buffer_or_null};
constexpr NamedValueRule kCtrlRuleRule{get_text_or_null, kMaxAttributeText, kRuleValue};

// ---- Lists of records behind void pointers ----

template <class T>
T& element_at(const TVOID_LIST& list, int32_t index) {
  // A free slot holds null, so callers test the pointer before they come here.
  return *static_cast<T*>(list.elements[index]);
}

// L,count {entry}; a free slot fails.
template <class T>
void put_records(Writer& out, const TVOID_LIST& list, void (*put_entry)(Writer&, const T&)) {
  // The header promises list.count entries before any is written. A free slot therefore cannot be
  // skipped, as the list would then be shorter than announced.
  put_list(out, list.count);
  if (!require_array(out, list.elements, list.count)) return;
  for (int32_t i = 0; i < list.count; ++i) {
    if (!list.elements[i]) return fail(out);
    put_entry(out, element_at<T>(list, i));
  }
}

template <class T>
void get_records(Reader& in, TVOID_LIST& list, int32_t count, void (*get_entry)(Reader&, T&)) {
  make_slots(in, list.elements, list.count, count);
  // The failure test comes before each entry, so nothing more is read after the first bad one.
  for (int32_t i = 0; i < list.count && !failed(in); ++i) {
    T* entry = nullptr;
    make_entry(in, entry, get_entry);
    // Stored even if reading the entry failed, so that what was read stays reachable from the list
    // and is released with it.
    list.elements[i] = entry;
  }
}

// A free slot stays free.
template <class T>
void copy_records(Builder& build, TVOID_LIST& to, const TVOID_LIST& from,
                  void (*copy)(Builder&, T&, const T&)) {
  to.count = from.count;
  // A source with a count but no array gives a copy with the same count and no entries, since the
  // loop below runs only if an array was made.
  make_array(build, to.elements, from.elements ? from.count : 0);
  for (int32_t i = 0; to.elements && i < from.count; ++i) {
    // The entry is skipped but its index is not, so the entries after it keep their positions in
    // the copy.
    if (!from.elements[i]) continue;
    T* entry = nullptr;
    make_entry(build, entry, [&](Builder&, T& made) { copy(build, made, element_at<T>(from, i)); });
    to.elements[i] = entry;
  }
}

// The count stays.
template <class T>
void free_records(TVOID_LIST* list, void (*free_contents)(T*)) {
  if (!list) return;
  // The count survives an earlier free, so a count above zero does not prove that there is an
  // array. Both are tested.
  for (int32_t i = 0; list->elements && i < list->count; ++i) {
    // Contents first, then the record: the pointers to the contents are stored in the record.
    if (list->elements[i]) free_contents(static_cast<T*>(list->elements[i]));
    release(list->elements[i]);
  }
  release(list->elements);
}

// A copy of `entry`, or a cleared record for NULL, in the first free slot.
template <class T>
int32_t add_element(TVOID_LIST* list, const T* entry, const RecordKind<T>& kind,
                    void (*copy)(Builder&, T&, const T&)) {
  if (!list) return -1;
  // The slot is looked up before anything is allocated, so a full list fails without work to undo.
  const int32_t index = first_free_slot(list->elements, list->count);
  if (index < 0) return -1;
  T* made = nullptr;
  const int32_t result = set_entry(made, kind, [&](Builder& build, T& to) {
    if (entry) copy(build, to, *entry);
  });
  // The list sees the new entry only after it was built without failure. Otherwise the slot stays
  // free for the next call.
  if (result == 0) list->elements[index] = made;
  return result;
}

// ---- Slots of a carrier ----

// L,2 {A carrier, L,s {U1 slot}}
void put_carrier_slots(Writer& out, const char* carrierid, const uint32_t* slots, int32_t count) {
  put_list(out, 2);
  put_text(out, carrierid);
  put_words(out, ITEM_U1, slots, count);
}

void get_carrier_slots(Reader& in, char*& carrierid, uint32_t*& slots, int32_t& count) {
  expect_list(in, 2);
  carrierid = get_text_or_null(in, kMaxAttributeText);
  get_words(in, ITEM_U1, slots, count);
}

// The first free one of `count` slots gets `slot`, which may be the free marker itself.
int32_t add_slot(uint32_t* slots, int32_t count, int32_t slot) {
  // Stored as a word, -1 would be 0xFFFFFFFF, which marks a free slot. The entry would look
  // unused, so it is refused instead.
  if (slot == -1) return -1;
  return add_word(slots, count, static_cast<uint32_t>(slot));
}

// ---- Layouts and copies of the elements ----

// L,2 {U1 status, L,2 {A carrier, L,s {U1 slot}}}
void put_mo_stat(Writer& out, const TMTRL_OUT_STAT& entry) {
  put_list(out, 2);
  put_word(out, ITEM_U1, entry.status);
  // Carrier and slots form a nested list of their own, so they count as the second of the two
  // items.
  put_carrier_slots(out, entry.carrierid, entry.slots, entry.count);
}

void get_mo_stat(Reader& in, TMTRL_OUT_STAT& entry) {
  expect_list(in, 2);
  // An empty status item is accepted and read as 0.
  entry.status = get_word_or_zero(in, ITEM_U1);
  get_carrier_slots(in, entry.carrierid, entry.slots, entry.count);
}

void copy_mo_stat(Builder& build, TMTRL_OUT_STAT& to, const TMTRL_OUT_STAT& from) {
  to.status = from.status;
  to.carrierid = copy_text(build, from.carrierid);
  // The count is copied even if there is no slot array, so it does not prove that to.slots is set.
  to.count = from.count;
  copy_array(build, to.slots, from.slots, from.count);
}

// L,2 {source, destination}
void put_mo_spec(Writer& out, const TMTRL_OUT_SPEC& entry) {
  put_list(out, 2);
  // Source and destination have the same form on the wire, so only their order tells them apart.
  // get_mo_spec must read them in this order.
  put_carrier_slots(out, entry.src_carrierid, entry.src_slots, entry.src_count);
  put_carrier_slots(out, entry.dst_carrierid, entry.dst_slots, entry.dst_count);
}

void get_mo_spec(Reader& in, TMTRL_OUT_SPEC& entry) {
  expect_list(in, 2);
  get_carrier_slots(in, entry.src_carrierid, entry.src_slots, entry.src_count);
  get_carrier_slots(in, entry.dst_carrierid, entry.dst_slots, entry.dst_count);
}

void copy_mo_spec(Builder& build, TMTRL_OUT_SPEC& to, const TMTRL_OUT_SPEC& from) {
  to.src_carrierid = copy_text(build, from.src_carrierid);
  // Each side has its own count, and the two need not be equal.
  to.src_count = from.src_count;
  copy_array(build, to.src_slots, from.src_slots, from.src_count);
  to.dst_carrierid = copy_text(build, from.dst_carrierid);
  to.dst_count = from.dst_count;
  copy_array(build, to.dst_slots, from.dst_slots, from.dst_count);
}

// L,2 {U1 number, any value}
void put_out_rule(Writer& out, const TOUT_RULE& rule) {
  put_list(out, 2);
  put_word(out, ITEM_U1, rule.number);
  put_value(out, rule);
}

void get_out_rule(Reader& in, TOUT_RULE& rule) {
  expect_list(in, 2);
  rule.number = get_word_or_zero(in, ITEM_U1);
  get_value(in, rule, kRuleValue);
}

void copy_out_rule(Builder& build, TOUT_RULE& to, const TOUT_RULE& from) {
  // The braces fill the fields in the order of their declaration, so reordering TOUT_RULE would
  // require a change here.
  to = {from.number, from.format, from.count,
        copy_value(build, from.format, from.count, from.data)};
}

// L,3 {A PRJOBID, L,c {control rule}, L,o {output rule}}
void put_ctrl_spec(Writer& out, const TCTRL_SPEC& spec) {
  put_list(out, 3);
  put_text(out, spec.prjobid);
  put_named_values(out, spec.ctrl_rules, spec.ctrl_count);
  put_each(out, spec.out_rules, spec.out_count, put_out_rule);
}

void get_ctrl_spec(Reader& in, TCTRL_SPEC& spec) {
  expect_list(in, 3);
  spec.prjobid = get_text_or_null(in, kMaxAttributeText);
  // The control rules carry names and the output rules carry numbers, which is why the two lists
  // are read by different helpers.
  get_named_values(in, spec.ctrl_rules, spec.ctrl_count, kCtrlRuleRule);
  get_each(in, spec.out_rules, spec.out_count, get_out_rule);
}

void copy_ctrl_spec(Builder& build, TCTRL_SPEC& to, const TCTRL_SPEC& from) {
  to.prjobid = copy_text(build, from.prjobid);
  to.ctrl_count = from.ctrl_count;
  // Free slots stay free in the copy, so it can still take as many further rules as the source
  // could.
  copy_slots(build, to.ctrl_rules, from.ctrl_rules, from.ctrl_count, FreeSlot::stays_free,
             copy_named_value<TCTRL_RULE>);
  to.out_count = from.out_count;
  copy_slots(build, to.out_rules, from.out_rules, from.out_count, FreeSlot::stays_free,
             copy_out_rule);
}

// An application's value: `count` elements, or a text of up to `count` characters. NULL gives no
// value at all.
template <class Rule>
void fill_rule_value(Builder& build, Rule& rule, uint32_t format, int32_t count,
                     const void* value) {
  // Returns before format and count are set, so they do not describe data that is not there.
  if (!value) return;
  rule.format = format;
  rule.count = count;
  // Makes the buffer in rule.data that the next call fills, so the order matters. The count is
  // passed twice, as the number of elements and as the limit on the length of a text.
  KivPrepValBuff(build, rule.data, format, count, count, value);
  kiv_set_vdval(rule.data, value, format, count, count);
}

}  // namespace

// ---- Wire forms ----

namespace kiv {

void put_text_list(Writer& out, const TCJ_TEXT_INFO& list) {
  put_texts(out, list.texts, list.count);
}

void get_text_list(Reader& in, TCJ_TEXT_INFO& list) {
  get_texts(in, list.texts, list.count, get_text_or_null, kMaxAttributeText);
}

void copy_text_list(Builder& build, TCJ_TEXT_INFO& to, const TCJ_TEXT_INFO& from) {
  to.count = from.count;
  // Unlike the lists of records, a free slot does not stay free here: the copy holds a blank text
  // in its place, so no text can be added to it later.
  copy_texts(build, to.texts, from.texts, from.count, FreeSlot::becomes_blank);
}

void put_mo_stats(Writer& out, const TVOID_LIST& list) {
  put_records(out, list, put_mo_stat);
}

// For a caller that already knows the number of entries, because the list header has been read.
// get_mo_stats reads the header itself and then comes here.
void get_mo_stat_entries(Reader& in, TVOID_LIST& list, int32_t count) {
  get_records(in, list, count, get_mo_stat);
}

void get_mo_stats(Reader& in, TVOID_LIST& list) {
  get_mo_stat_entries(in, list, get_list(in));
}

void copy_mo_stats(Builder& build, TVOID_LIST& to, const TVOID_LIST& from) {
  copy_records(build, to, from, copy_mo_stat);
}

void put_mo_specs(Writer& out, const TVOID_LIST& list) {
  put_records(out, list, put_mo_spec);
}

void get_mo_spec_entries(Reader& in, TVOID_LIST& list, int32_t count) {
  get_records(in, list, count, get_mo_spec);
}

void get_mo_specs(Reader& in, TVOID_LIST& list) {
  get_mo_spec_entries(in, list, get_list(in));
}

void copy_mo_specs(Builder& build, TVOID_LIST& to, const TVOID_LIST& from) {
  copy_records(build, to, from, copy_mo_spec);
}

void put_ctrl_specs(Writer& out, const TVOID_LIST& list) {
  put_records(out, list, put_ctrl_spec);
}

void get_ctrl_spec_entries(Reader& in, TVOID_LIST& list, int32_t count) {
  get_records(in, list, count, get_ctrl_spec);
}

void get_ctrl_specs(Reader& in, TVOID_LIST& list) {
  // get_list consumes the header and returns the count, so the entries are next in the Reader.
  get_ctrl_spec_entries(in, list, get_list(in));
}

void copy_ctrl_specs(Builder& build, TVOID_LIST& to, const TVOID_LIST& from) {
  copy_records(build, to, from, copy_ctrl_spec);
}

void put_pause_events(Writer& out, const TPAUSE_EVENT& events) {
  put_words(out, CEID_FORMAT, events.ceids, events.count);
}

void get_pause_events(Reader& in, TPAUSE_EVENT& events) {
  get_words(in, CEID_FORMAT, events.ceids, events.count);
}

void copy_pause_events(Builder& build, TPAUSE_EVENT& to, const TPAUSE_EVENT& from) {
  to.count = from.count;
  copy_array(build, to.ceids, from.ceids, from.count);
}

void get_attribute_job_states(Reader& in, TPRJ_STATE_LIST& jobs) {
  // Empty job identifiers become null and empty states become 0, the same leniency as for the
  // other attribute values.
  get_job_states(in, jobs, {get_text_or_null, kMaxAttributeText, get_word_or_zero});
}

}  // namespace kiv

// ---- Lists of texts ----

void KivInitTCJ_TEXT_INFO(TCJ_TEXT_INFO* list, int32_t count) {
  init_record(list, kTextList, [&](Builder& build, TCJ_TEXT_INFO& made) {
    make_slots(build, made.texts, made.count, count);
  });
}

int32_t KivPutTCJ_TEXT_INFO(TCJ_TEXT_INFO* list, const char* text) {
  if (!list) return -1;
  // Only the mark is passed, not the whole kind, since the new element is a plain text and not a
  // record with its own free function.
  return add_text(list->texts, list->count, kTextList.mark, text);
}

void KivFreeTCJ_TEXT_INFO(TCJ_TEXT_INFO* list) {
  if (list) free_texts(list->texts, list->count);
}

int32_t KivCopyTCJ_TEXT_INFO(TCJ_TEXT_INFO* dst, const TCJ_TEXT_INFO* src) {
  return copy_record(dst, src, kTextList, copy_text_list);
}

// ---- Lists of records ----

void KivInitTVOID_LIST(TVOID_LIST* list, int32_t count) {
  if (!list) return;
  // An untyped list has no free function and so no record kind, which is why this does not go
  // through init_record. The new slots are still free, so there are no elements to release.
  Builder build{Mark::attribute_value};
  *list = {};
  make_slots(build, list->elements, list->count, count);
  // Also resets the count, so that a failed call does not leave a count without an array.
  if (failed(build)) *list = {};
}

int32_t KivPutTVOID_LIST(TVOID_LIST* list, void* element) {
  if (!list) return -1;
  const int32_t index = first_free_slot(list->elements, list->count);
  if (index < 0) return -1;
  // The pointer itself is stored and not a copy, unlike in the typed Put functions. The list takes
  // ownership, and its typed free function will later release the element, so the element must be
  // of that type. Passing null succeeds but leaves the slot free.
  list->elements[index] = element;
  return 0;
}

int32_t KivPutTVOID_LIST_TMTRL_OUT_STAT(TVOID_LIST* list, const TMTRL_OUT_STAT* entry) {
  // The caller keeps entry, and the list gets its own copy. For NULL it gets a cleared record,
  // which occupies the slot.
  return add_element(list, entry, kMoStat, copy_mo_stat);
}

void KivFreeTVOID_LIST_TMTRL_OUT_STAT(TVOID_LIST* list) {
  free_records(list, KivFreeTMTRL_OUT_STAT);
}

int32_t KivCopyTVOID_LIST_TMTRL_OUT_STAT(TVOID_LIST* dst, const TVOID_LIST* src) {
  return copy_record(dst, src, kMoStatList, copy_mo_stats);
}

int32_t KivPutTVOID_LIST_TMTRL_OUT_SPEC(TVOID_LIST* list, const TMTRL_OUT_SPEC* entry) {
  return add_element(list, entry, kMoSpec, copy_mo_spec);
}

void KivFreeTVOID_LIST_TMTRL_OUT_SPEC(TVOID_LIST* list) {
  free_records(list, KivFreeTMTRL_OUT_SPEC);
}

int32_t KivCopyTVOID_LIST_TMTRL_OUT_SPEC(TVOID_LIST* dst, const TVOID_LIST* src) {
  return copy_record(dst, src, kMoSpecList, copy_mo_specs);
}

int32_t KivPutTVOID_LIST_TCTRL_SPEC(TVOID_LIST* list, const TCTRL_SPEC* spec) {
  return add_element(list, spec, kCtrlSpec, copy_ctrl_spec);
}

void KivFreeTVOID_LIST_TCTRL_SPEC(TVOID_LIST* list) {
  free_records(list, KivFreeTCTRL_SPEC);
}

int32_t KivCopyTVOID_LIST_TCTRL_SPEC(TVOID_LIST* dst, const TVOID_LIST* src) {
  return copy_record(dst, src, kCtrlSpecList, copy_ctrl_specs);
}

// ---- Material out by status ----

void KivInitTMTRL_OUT_STAT(TMTRL_OUT_STAT* entry, uint32_t status, const char* carrierid,
                           int32_t count) {
  init_record(entry, kMoStat, [&](Builder& build, TMTRL_OUT_STAT& made) {
    made.status = status;
    made.carrierid = copy_text(build, carrierid);
    make_word_slots(build, made.slots, made.count, count);
  });
}

int32_t KivPutTMTRL_OUT_STAT(TMTRL_OUT_STAT* entry, uint32_t slot) {
  // Takes the first free slot, and fails if there is no entry or no room. The array does not grow
  // beyond the count given at initialisation.
  return entry ? add_word(entry->slots, entry->count, slot) : -1;
}

void KivFreeTMTRL_OUT_STAT(TMTRL_OUT_STAT* entry) {
  if (!entry) return;
  release(entry->carrierid);
  release(entry->slots);
  *entry = {};
}

int32_t KivCopyTMTRL_OUT_STAT(TMTRL_OUT_STAT* dst, const TMTRL_OUT_STAT* src) {
  return copy_record(dst, src, kMoStat, copy_mo_stat);
}

// ---- Material out specifications ----

void KivInitTMTRL_OUT_SPEC(TMTRL_OUT_SPEC* entry, const char* src_carrierid, int32_t src_count,
                           const char* dst_carrierid, int32_t dst_count) {
  init_record(entry, kMoSpec, [&](Builder& build, TMTRL_OUT_SPEC& made) {
    // The sides are sized separately, so a specification may name more source slots than
    // destination slots.
    made.src_carrierid = copy_text(build, src_carrierid);
    make_word_slots(build, made.src_slots, made.src_count, src_count);
    made.dst_carrierid = copy_text(build, dst_carrierid);
    make_word_slots(build, made.dst_slots, made.dst_count, dst_count);
  });
}

int32_t KivPutTMTRL_OUT_SPECSrc(TMTRL_OUT_SPEC* entry, int32_t slot) {
  return entry ? add_slot(entry->src_slots, entry->src_count, slot) : -1;
}

int32_t KivPutTMTRL_OUT_SPECDst(TMTRL_OUT_SPEC* entry, int32_t slot) {
  return entry ? add_slot(entry->dst_slots, entry->dst_count, slot) : -1;
}

int32_t KivPutTMTRL_OUT_SPEC(TMTRL_OUT_SPEC* entry, int32_t src_slot, int32_t dst_slot) {
  // A slot of -1 means that this side is left out, so (3, -1) adds only a source and (-1, 5) only
  // a destination. A source that does not fit ends the call before the destination is touched.
  if (src_slot != -1 && KivPutTMTRL_OUT_SPECSrc(entry, src_slot) != 0) return -1;
  // With no destination the call succeeds only if a source was stored, so (-1, -1) returns -1.
  if (dst_slot == -1) return src_slot != -1 ? 0 : -1;
  // The source slot is already stored at this point and stays stored if the destination has no
  // room.
  return KivPutTMTRL_OUT_SPECDst(entry, dst_slot);
}

void KivFreeTMTRL_OUT_SPEC(TMTRL_OUT_SPEC* entry) {
  if (!entry) return;
  release(entry->src_carrierid);
  release(entry->src_slots);
  release(entry->dst_carrierid);
  release(entry->dst_slots);
  *entry = {};
}

int32_t KivCopyTMTRL_OUT_SPEC(TMTRL_OUT_SPEC* dst, const TMTRL_OUT_SPEC* src) {
  return copy_record(dst, src, kMoSpec, copy_mo_spec);
}

// ---- Processing control specifications ----

void KivInitTCTRL_SPEC(TCTRL_SPEC* spec, const char* prjobid, int32_t ctrl_count,
                       int32_t out_count) {
  init_record(spec, kCtrlSpec, [&](Builder& build, TCTRL_SPEC& made) {
    made.prjobid = copy_text(build, prjobid);
    // Each kind of rule gets its own array and count, which KivPutTCTRL_RULE and KivPutTOUT_RULE
    // fill independently.
    make_slots(build, made.ctrl_rules, made.ctrl_count, ctrl_count);
    make_slots(build, made.out_rules, made.out_count, out_count);
  });
}

int32_t KivPutTCTRL_RULE(TCTRL_SPEC* spec, const char* name, uint32_t format, int32_t count,
                         const void* value) {
  if (!spec) return -1;
  return add_entry(spec->ctrl_rules, spec->ctrl_count, kCtrlRule,
                   [&](Builder& build, TCTRL_RULE& rule) {
                     rule.name = copy_text(build, name);
                     // A NULL value still adds the rule, with its name but without data.
                     fill_rule_value(build, rule, format, count, value);
                   });
}

int32_t KivPutTOUT_RULE(TCTRL_SPEC* spec, uint32_t number, uint32_t format, int32_t count,
                        const void* value) {
  if (!spec) return -1;
  return add_entry(spec->out_rules, spec->out_count, kOutRule,
                   [&](Builder& build, TOUT_RULE& rule) {
                     rule.number = number;
                     fill_rule_value(build, rule, format, count, value);
                   });
}

void KivFreeTCTRL_SPEC(TCTRL_SPEC* spec) {
  if (!spec) return;
  release(spec->prjobid);
  // The rules own names and values, so both arrays go through the free function of their element
  // type and are not simply released.
  free_slots(spec->ctrl_rules, spec->ctrl_count, free_named_value<TCTRL_RULE>);
  free_slots(spec->out_rules, spec->out_count, free_out_rule);
}

int32_t KivCopyTCTRL_SPEC(TCTRL_SPEC* dst, const TCTRL_SPEC* src) {
  return copy_record(dst, src, kCtrlSpec, copy_ctrl_spec);
}

// ---- Pause events ----

void KivInitTPAUSE_EVENT(TPAUSE_EVENT* events, int32_t count) {
  init_record(events, kPauseEvent, [&](Builder& build, TPAUSE_EVENT& made) {
    // The event ids are plain words without memory of their own, so freeing the record needs to
    // release only this array.
    make_word_slots(build, made.ceids, made.count, count);
  });
}

int32_t KivPutTPAUSE_EVENT(TPAUSE_EVENT* events, uint32_t ceid) {
  return events ? add_word(events->ceids, events->count, ceid) : -1;
}

void KivFreeTPAUSE_EVENT(TPAUSE_EVENT* events) {
  if (!events) return;
  release(events->ceids);
  *events = {};
}

int32_t KivCopyTPAUSE_EVENT(TPAUSE_EVENT* dst, const TPAUSE_EVENT* src) {
  return copy_record(dst, src, kPauseEvent, copy_pause_events);
}
