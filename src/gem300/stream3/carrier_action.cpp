// Carrier actions: S3F17 and S3F18, with the content map message S3F179.

#include "gem300/attribute.h"
#include "gem300/stream3/acknowledge.h"

using namespace kiv;

// Codes, builds, copies and frees carrier action requests and the maps of lots and substrates that
// they can carry. A table turns an attribute's number into a value form, and that form alone tells
// whether the value word is a text, a number or a map, so number and value must change together.
// Callers make a request with free slots, add copies of attributes, encode and free it; decoding
// fills the same records from a message. The Kiv functions work on a message body, and the KIV_
// calls at the end wrap them for a byte buffer.
static_assert(has_words<TCACT_CONTENT>(3));
static_assert(has_words<TCACT_SLOT_INFO>(2));
static_assert(has_words<TCACT_PARA>(3));
static_assert(has_words<TCACT_INFO>(7));

namespace {

constexpr RecordKind kAttribute{Mark::carrier_action, KivFreeTCACT_PARA};
constexpr RecordKind kRequest{Mark::carrier_action, KivFreeTCACT_INFO};

// ---- Content maps: L,m {L,2 {A LOTID, A SUBSTID}} ----

// A count below 1 makes no pairs, but is kept.
void make_pairs(auto& owner, TCACT_CONTENT& content, int32_t count) {
  make_slots(owner, content.lotid, content.count, count);
  // Sized by content.count as the line above leaves it, so both arrays have one length and the two
  // lines can't be swapped.
  make_array(owner, content.substid, content.count);
}

// Stops behind the first pair that was not put in full.
void put_content(Writer& out, const TCACT_CONTENT& content) {
  // The list header goes out before the arrays are checked, so a map with missing arrays has
  // already put its header when this returns.
  put_list(out, content.count);
  if (!require_array(out, content.lotid, content.count)) return;
  if (!require_array(out, content.substid, content.count)) return;
  for (int32_t i = 0; i < content.count; ++i) {
    // The count of failures is compared, not the plain state, because KivEncodeS3F179 goes on
    // after a failure. If its text failed, the count is already 1 here, and the pairs are still
    // put for as long as it stays 1.
    const int32_t earlier_failures = out.failures;
    put_list(out, 2);
    put_text(out, content.lotid[i]);
    put_text(out, content.substid[i]);
    if (out.failures != earlier_failures) return;
  }
}

// Takes the count as an argument, so that get_content can pass the list header it has just read
// and KivGetContentMap a count that its caller already has.
void get_pairs(Reader& in, TCACT_CONTENT& content, int32_t count) {
  make_pairs(in, content, count);
  // After a failed read the remaining entries stay as make_pairs left them.
  for (int32_t i = 0; i < content.count && !failed(in); ++i) {
    expect_list(in, 2);
    content.lotid[i] = get_text_or_null(in, kMaxCarrierText);
    content.substid[i] = get_text_or_null(in, kMaxCarrierText);
  }
}

void get_content(Reader& in, TCACT_CONTENT& content) {
  get_pairs(in, content, get_list(in));
}

// An absent text becomes an empty one; absent arrays stay absent.
void copy_content(Builder& build, TCACT_CONTENT& to, const TCACT_CONTENT& from) {
  // The count is copied even if an array is missing, so a positive count alone doesn't prove that
  // there are entries to read.
  to.count = from.count;
  if (from.lotid) copy_texts(build, to.lotid, from.lotid, from.count, FreeSlot::becomes_blank);
  if (from.substid)
    copy_texts(build, to.substid, from.substid, from.count, FreeSlot::becomes_blank);
}

// ---- Slot maps: L,m {U1 state} ----

void put_slot_map(Writer& out, const TCACT_SLOT_INFO& map) {
  put_words(out, ITEM_U1, map.states, map.count);
}

void get_states(Reader& in, TCACT_SLOT_INFO& map, int32_t count) {
  get_words(in, ITEM_U1, map.states, map.count, count);
}

void get_slot_map(Reader& in, TCACT_SLOT_INFO& map) {
  get_states(in, map, get_list(in));
}

void copy_slot_map(Builder& build, TCACT_SLOT_INFO& to, const TCACT_SLOT_INFO& from) {
  to.count = from.count;
  copy_array(build, to.states, from.states, from.count);
}

// Frees what the record points to, not the record, as the free step of kSlotMap. It reads through
// the pointer at once, so it must be given a map.
void free_slot_map(TCACT_SLOT_INFO* map) {
  release(map->states);
}

// ---- The forms of an attribute's value ----

constexpr const AttributeKind& kText = kTextAttribute<kMaxCarrierText>;
constexpr const AttributeKind& kNumber = kNumberAttribute<ITEM_U1>;
constexpr const AttributeKind& kContentMap =
    kRecordAttribute<TCACT_CONTENT, put_content, get_content, copy_content, KivFreeTCACT_CONTENT,
                     EmptyList::as_null>;
constexpr const AttributeKind& kSlotMap =
    kRecordAttribute<TCACT_SLOT_INFO, put_slot_map, get_slot_map, copy_slot_map, free_slot_map,
                     EmptyList::as_null>;

// All that depends on what an attribute's value word holds. The word itself carries no tag; the
// attribute's number selects the form. Forms are told apart by address, so one kind of value must
// have one ValueForm object.
struct ValueForm {
  const AttributeKind* coded;
  // The value that KivInitTCACT_PARA makes of its argument.
  uintptr_t (*make)(Builder& build, uintptr_t argument);
  // What the encoder returns for the value as the last that it puts, given the writer's status.
  int32_t (*result)(uintptr_t value, int32_t status);
};

// The value word is a pointer to the attribute's own copy of the text.
constexpr ValueForm kTextForm{
    .coded = &kText,
    .make = [](Builder& build,
               uintptr_t text) { return as_word(copy_text(build, as_pointer<const char>(text))); },
    .result =
        [](uintptr_t text, int32_t status) {
          // A text put without trouble reports its length, so "LOT1" gives 4.
          return status != 0 ? status : KivStrLen(as_pointer<char>(text));
        },
};

// The argument is stored in the word itself, so nothing is allocated, and a number that was put
// reports 1.
constexpr ValueForm kNumberForm{
    .coded = &kNumber,
    .make = [](Builder&, uintptr_t number) { return number; },
    .result = [](uintptr_t, int32_t status) { return status != 0 ? status : 1; },
};

// A map, made with a number of empty entries, which it keeps as given. A map passes on no item
// code.
constexpr auto kMapResult = [](uintptr_t, int32_t status) { return status != 0 ? -1 : 0; };

constexpr ValueForm kContentForm{
    .coded = &kContentMap,
    .make =
        [](Builder& build, uintptr_t count) {
          // If no record can be made, the value word becomes 0, which map_of reads as no map.
          auto* content = make<TCACT_CONTENT>(build);
          // A count of -3 stays -3 here, where KivInitCarContent stores 0.
          if (content) make_pairs(build, *content, static_cast<int32_t>(count));
          return as_word(content);
        },
    .result = kMapResult,
};

constexpr ValueForm kSlotForm{
    .coded = &kSlotMap,
    .make =
        [](Builder& build, uintptr_t count) {
          // As for the content map, the argument is a number of entries and not a pointer.
          auto* map = make<TCACT_SLOT_INFO>(build);
          if (map) make_slots(build, map->states, map->count, static_cast<int32_t>(count));
          return as_word(map);
        },
    .result = kMapResult,
};

// By the number of the carrier-attribute table: ObjType, ObjId, Capacity, CarrierAccessingStatus,
// CarrierIDStatus, ContentMap, LocationID, SlotMap, SlotMapStatus, SubStrateCount, Usage.
constexpr const ValueForm* kCarrierAttributes[] = {
    &kTextForm, &kTextForm, &kNumberForm, &kNumberForm, &kNumberForm, &kContentForm,
    &kTextForm, &kSlotForm, &kNumberForm, &kNumberForm, &kTextForm,
};

// Null for a number that has no value.
const ValueForm* form_of(int64_t number) {
  // The 64-bit parameter takes signed and unsigned 32-bit numbers unchanged, so -1 and 4294967295
  // both fall outside the table's numbers 0 to 10.
  constexpr auto count = static_cast<int32_t>(std::size(kCarrierAttributes));
  return has_slot(kCarrierAttributes, count, number) ? kCarrierAttributes[number] : nullptr;
}

// The map that an attribute of that form holds, if it has one.
template <class Map>
Map* map_of(const TCACT_PARA* attribute, const ValueForm& form) {
  // The cast below is right only if the number selects this very form: with kSlotForm, number 7
  // passes and number 5 gives null.
  if (!attribute || form_of(attribute->number) != &form) return nullptr;
  return as_pointer<Map>(attribute->value);
}

// ---- Attributes: L,2 {A CATTRID, CATTRDATA} ----

// Sent by the form that the table gives the name. That must be the form of the number, which
// says what the value word holds.
const ValueForm* sent_form(const TCACT_PARA& attribute) {
  // Name and number may differ as long as they share a form. Numbers 1 and 6 are both texts, so a
  // name of number 1 may go with number 6, but not with number 7. Two numbers without a form
  // compare equal and still give null.
  const ValueForm* form = form_of(KivGetCaAttrIdIndex(attribute.cattrid));
  return form == form_of(attribute.number) ? form : nullptr;
}

void get_attribute(Reader& in, TCACT_PARA& attribute) {
  expect_list(in, 2);
  attribute.cattrid = get_text_or_null(in, kMaxCarrierText);
  // Set before the value is read, because KivFreeTCACT_PARA chooses by the number how to free the
  // value.
  attribute.number = KivGetCaAttrIdIndex(attribute.cattrid);
  const ValueForm* form = form_of(attribute.number);
  // Without a form there is no way to read the value, so an unknown name fails the whole request.
  if (!form) return fail(in);
  if (!failed(in)) attribute.value = form->coded->get(in);
}

void copy_attribute(Builder& build, TCACT_PARA& to, const TCACT_PARA& from) {
  to.cattrid = copy_text(build, from.cattrid);
  to.number = from.number;
  // For a number without a form the word is not copied, since it might be a pointer that two
  // records would then both own.
  if (const ValueForm* form = form_of(from.number)) to.value = form->coded->copy(build, from.value);
}

// ---- Requests ----

// S3F17: L,5 {DATAID, A CARRIERACTION, A CARRIERID, PTN, L,n {ATTRIBUTE}}
// Returns the result of the last value put.
int32_t put_request(Writer& out, const TCACT_INFO& request) {
  put_list(out, 5);
  put_word(out, DATAID_FORMAT, request.dataid);
  put_text(out, request.carrieraction);
  // The action must be a known one. The test comes after the text is put, so a refused request has
  // already put the list header, DATAID and the action.
  if (KivGetCaActionIndex(request.carrieraction) < 0) {
    fail(out);
    return -1;
  }
  put_text(out, request.carrierid);
  put_word(out, PTN_FORMAT, request.ptn);
  int32_t result = 0;
  put_each(out, request.attributes, request.count, [&](Writer&, const TCACT_PARA& attribute) {
    // Attributes after a failure are skipped, so `result` stays that of the last value tried.
    if (failed(out)) return;
    put_list(out, 2);
    put_text(out, attribute.cattrid);
    const ValueForm* form = sent_form(attribute);
    // The name is already in the body when a mismatch of name and number is found.
    if (!form) return fail(out);
    if (failed(out)) return;
    form->coded->put(out, attribute.value);
    // Each attribute overwrites the result: a text of 4 characters followed by a number ends with
    // 1.
    result = form->result(attribute.value, out.status);
  });
  // A failure must not look like success. If the first attribute gave 4 and the second has no
  // form, `result` is still 4 and becomes -1. A negative result is passed on as it is.
  return failed(out) && result >= 0 ? -1 : result;
}

void get_request(Reader& in, TCACT_INFO& request) {
  expect_list(in, 5);
  request.dataid = get_word_or_zero(in, DATAID_FORMAT);
  request.carrieraction = get_text_or_null(in, kMaxCarrierText);
  // An unknown action is no failure when reading: its negative index is stored for the caller to
  // test, whereas put_request refuses such a name.
  request.action = KivGetCaActionIndex(request.carrieraction);
  request.carrierid = get_text_or_null(in, kMaxCarrierText);
  request.ptn = get_word_or_zero(in, PTN_FORMAT);
  get_each(in, request.attributes, request.count, get_attribute);
}

void copy_request(Builder& build, TCACT_INFO& to, const TCACT_INFO& from) {
  // The values follow the order of the record's members. The attributes start as null, so the copy
  // doesn't point to the source's slots while its own are being made.
  to = {from.dataid, copy_text(build, from.carrieraction),
        from.action, copy_text(build, from.carrierid),
        from.ptn,    from.count,
        nullptr};
  // Slots that are free in the source stay free, so the copy can still take attributes there.
  copy_slots(build, to.attributes, from.attributes, from.count, FreeSlot::stays_free,
             copy_attribute);
}

// ---- S3F179: L,2 {A text, CONTENTMAP}, the outer list and the text optional ----

void get_content_message(Reader& in, char*& text, TCACT_CONTENT& content) {
  // Peeking leaves the item unread, so a body that begins with the text goes straight to the next
  // test. The length of an outer list is not checked.
  if (peek(in).format == ITEM_L) get_list(in);
  // Without a text item, `text` keeps the null that KivDecodeS3F179 gave it.
  if (peek(in).format == ITEM_A) text = get_text_or_null(in, kMaxCarrierText);
  get_content(in, content);
}

// ---- Part codecs of the maps ----

int32_t put_map(TKIV_MSG* msg, const TCACT_INFO* request, int32_t index, const ValueForm& form,
                AfterFailure after_failure) {
  const TCACT_PARA* attribute =
      request ? entry_at(request->attributes, request->count, index) : nullptr;
  // Refused before the writer is begun, so a bad index or an attribute of another form puts
  // nothing into the message.
  if (!attribute || form_of(attribute->number) != &form) return -1;
  Writer out = begin_put(msg, after_failure);
  form.coded->put(out, attribute->value);
  return end_put(out);
}

// Reads the entries of a map whose list header the caller has already taken, which is why the
// count is a parameter and reading begins at the message's present position.
template <class Map>
int32_t get_map(TKIV_MSG* msg, TCACT_PARA* attribute, int32_t count, const ValueForm& form,
                auto&& get_entries) {
  if (!attribute || form_of(attribute->number) != &form || count < 0) return -1;
  Reader in = begin_get(msg, From::position, Mark::carrier_action);
  Map* map = nullptr;
  make_entry(in, map, [&](Reader&, Map& made) { get_entries(in, made, announce(in, count)); });
  // The old word is replaced without being freed, so the attribute must not own a map yet.
  attribute->value = as_word(map);
  return end_get(in);
}

}  // namespace

// ---- Content maps ----

void KivInitTCACT_CONTENT(TCACT_CONTENT* content, int32_t count) {
  KivInitCarContent(content, count);
}

// Makes `count` free pairs, to be filled by index with KivPutCarContent.
void KivInitCarContent(TCACT_CONTENT* content, int32_t count) {
  init_record(content, {Mark::carrier_action, KivFreeTCACT_CONTENT},
              [&](Builder& build, TCACT_CONTENT& made) {
                // A count below 1 is stored as 0.
                make_pairs(build, made, std::max(count, 0));
              });
}

int32_t KivPutCarContent(TCACT_CONTENT* content, int32_t index, const char* lotid,
                         const char* substid) {
  if (!content || !has_slot(content->lotid, content->count, index) ||
      !has_slot(content->substid, content->count, index)) {
    return -1;
  }
  // Both copies are made before the entry is touched, so the pair is replaced as a whole or not at
  // all. The entry's present text may also be passed in, as it is copied before it is released.
  Builder build{Mark::carrier_action};
  char* lot = copy_text_or_null(build, lotid);
  char* subst = copy_text_or_null(build, substid);
  if (failed(build)) {
    // One of the two copies may have succeeded, so both are released.
    release(lot);
    release(subst);
    return -1;
  }
  // The swaps hand the old texts to the locals, which are released below.
  std::swap(content->lotid[index], lot);
  std::swap(content->substid[index], subst);
  release(lot);
  release(subst);
  return 0;
}

void KivFreeTCACT_CONTENT(TCACT_CONTENT* content) {
  if (!content) return;
  // Both arrays are walked with the record's count, so it must still be the one they were made
  // with.
  free_texts(content->lotid, content->count);
  free_texts(content->substid, content->count);
}

// ---- Attributes ----

void KivInitTCACT_PARA(TCACT_PARA* attribute, int32_t number, uintptr_t value) {
  // The number decides what `value` means. With number 0 it points to a text, with number 2 a
  // value of 25 is the number 25, and with number 5 it asks for a content map of 25 free pairs.
  init_record(attribute, kAttribute, [&](Builder& build, TCACT_PARA& made) {
    made.number = number;
    made.cattrid = copy_text(build, KivGetCaAttrName(number));
    if (const ValueForm* form = form_of(number)) made.value = form->make(build, value);
  });
}

int32_t KivCopyTCACT_PARA(TCACT_PARA* dst, const TCACT_PARA* src) {
  return copy_record(dst, src, kAttribute, copy_attribute);
}

void KivFreeTCACT_PARA(TCACT_PARA* attribute) {
  if (!attribute) return;
  release(attribute->cattrid);
  // The number is needed to find out how to free the word, so it must not be changed on its own
  // once the value is made.
  if (const ValueForm* form = form_of(attribute->number)) form->coded->free(attribute->value);
  // Cleared so that a second call finds no old pointer in the word.
  attribute->value = 0;
}

int32_t KivPutTCACT_CONTENT(TCACT_PARA* attribute, int32_t index, const char* lotid,
                            const char* substid) {
  TCACT_CONTENT* content = map_of<TCACT_CONTENT>(attribute, kContentForm);
  if (!content || !has_slot(content->lotid, content->count, index)) return -1;
  // Fills only a free entry and refuses one that has a lotid; KivPutCarContent is the call that
  // replaces.
  if (content->lotid[index] || set_text(content->lotid[index], Mark::carrier_action, lotid) != 0) {
    return -1;
  }
  if (!has_slot(content->substid, content->count, index) || content->substid[index]) return -1;
  return set_text(content->substid[index], Mark::carrier_action, substid);
}

int32_t KivPutTCACT_SLOT_INFO(TCACT_PARA* attribute, int32_t index, uint32_t state) {
  TCACT_SLOT_INFO* map = map_of<TCACT_SLOT_INFO>(attribute, kSlotForm);
  if (!map || !has_slot(map->states, map->count, index)) return -1;
  // A state is a plain number with nothing to release, so it may be set again at will.
  map->states[index] = state;
  return 0;
}

// ---- Requests ----

void KivInitTCACT_INFO(TCACT_INFO* request, int32_t action, const char* carrierid, uint32_t ptn,
                       int32_t count) {
  init_record(request, kRequest, [&](Builder& build, TCACT_INFO& made) {
    // The encoder sends this name, not the number kept beside it. DATAID is no parameter here, so
    // a caller that needs one sets it in the record.
    made.carrieraction = copy_text(build, KivGetCaActionName(action));
    made.action = action;
    made.carrierid = copy_text(build, carrierid);
    made.ptn = ptn;
    // The slots start free, and KivPutTCACT_INFO fills them.
    make_slots(build, made.attributes, made.count, count);
  });
}

int32_t KivPutTCACT_INFO(TCACT_INFO* request, const TCACT_PARA* attribute) {
  if (!request) return -1;
  // Stores a copy made by copy_attribute, so the caller still owns its attribute and has to free
  // it.
  return add_copy(request->attributes, request->count, attribute, kAttribute, copy_attribute);
}

int32_t KivCopyTCACT_INFO(TCACT_INFO* dst, const TCACT_INFO* src) {
  return copy_record(dst, src, kRequest, copy_request);
}

void KivFreeTCACT_INFO(TCACT_INFO* request) {
  if (!request) return;
  release(request->carrieraction);
  release(request->carrierid);
  // Needs the count, so it must run before the record is cleared.
  free_slots(request->attributes, request->count, KivFreeTCACT_PARA);
  *request = {};
}

void KivFreeTCACT_INFO_ALL(TCACT_INFO* request) {
  // For a request that was allocated on its own, as KivDecodeS3F17Ext makes it; KivFreeTCACT_INFO
  // is for a record that the caller holds itself.
  free_entry(request, KivFreeTCACT_INFO);
}

// ---- Body and part codecs ----

int32_t KivEncodeS3F17(TKIV_MSG* msg, const TCACT_INFO* request) {
  if (!request) return -1;
  Writer out = begin_put(msg, AfterFailure::stop);
  // Success is not always 0: the last attribute gives 1 for a number, its length for a text and 0
  // for a map, and a request without attributes gives 0. Failure is negative.
  const int32_t result = put_request(out, *request);
  end_put(out);
  return result;
}

int32_t KivDecodeS3F17(TKIV_MSG* msg, TCACT_INFO* request) {
  return decode_body(msg, request, kRequest, From::start, get_request);
}

int32_t KivDecodeS3F17Ext(TKIV_MSG* msg, TCACT_INFO** request) {
  return decode_new(msg, request, Mark::carrier_action, KivDecodeS3F17);
}

int32_t KivPutContentMap(TKIV_MSG* msg, const TCACT_INFO* request, int32_t index) {
  return put_map(msg, request, index, kContentForm, AfterFailure::stop);
}

int32_t KivPutSlotMap(TKIV_MSG* msg, const TCACT_INFO* request, int32_t index) {
  return put_map(msg, request, index, kSlotForm, AfterFailure::go_on);
}

int32_t KivGetContentMap(TKIV_MSG* msg, TCACT_PARA* attribute, int32_t count, char* /*scratch*/) {
  return get_map<TCACT_CONTENT>(msg, attribute, count, kContentForm, get_pairs);
}

int32_t KivGetSlotMap(TKIV_MSG* msg, TCACT_PARA* attribute, int32_t count, char* /*scratch*/) {
  return get_map<TCACT_SLOT_INFO>(msg, attribute, count, kSlotForm, get_states);
}

int32_t KivGetS3F17ActionObjectIndex(TKIV_MSG* msg) {
  // One byte more than the longest text, for the terminator.
  char action[kMaxCarrierText + 1] = "";
  Reader in = begin_get(msg, From::start);
  expect_list(in, 5);
  // DATAID is read only to get past it to the action.
  get_word_or_zero(in, DATAID_FORMAT);
  get_text_into(in, action, kMaxCarrierText);
  if (end_get(in) != 0) return -1;
  // Carrier actions are tried first, so a name known to both lookups gives 0.
  if (KivGetCaActionIndex(action) >= 0) return 0;
  return KivGetPodActionIndex(action) >= 0 ? 1 : -1;
}

int32_t KivEncodeS3F18(TKIV_MSG* msg, const TCACT_ERR_INFO* status) {
  return encode_body(msg, status, AfterFailure::go_on, [](Writer& out, const TCACT_ERR_INFO& sent) {
    // The acknowledge code travels as U1 here, but as B in the replies to port actions.
    put_action_status(out, ITEM_U1, sent);
  });
}

int32_t KivDecodeS3F18(TKIV_MSG* msg, TCACT_ERR_INFO* status) {
  return decode_body(msg, status, kActionStatus, From::start, [](Reader& in, TCACT_ERR_INFO& read) {
    get_action_status(in, ITEM_U1, read);
  });
}

int32_t KivEncodeS3F179(TKIV_MSG* msg, const char* text, const TCACT_CONTENT* content) {
  if (!content) return -1;
  Writer out = begin_put(msg, AfterFailure::go_on);
  // The outer list is always put, although the decoder also accepts a body without it.
  put_list(out, 2);
  put_text(out, text);
  put_content(out, *content);
  return end_put(out);
}

int32_t KivDecodeS3F179(TKIV_MSG* msg, char** text, TCACT_CONTENT* content) {
  if (!text || !content) return -1;
  *text = nullptr;
  *content = {};
  Reader in = begin_get(msg, From::start, Mark::carrier_action);
  get_content_message(in, *text, *content);
  // A failure partway may leave some pairs made; they are freed here, so the caller has none to
  // free.
  if (failed(in)) KivFreeTCACT_CONTENT(content);
  return end_get(in);
}

int32_t KivDecodeS3F179Ext(TKIV_MSG* msg, char** text, TCACT_CONTENT** content) {
  Builder build{Mark::carrier_action};
  *content = make<TCACT_CONTENT>(build);
  // Without a record both results are null, and the message is not read.
  if (!*content) {
    *text = nullptr;
    return -1;
  }
  const int32_t result = KivDecodeS3F179(msg, text, *content);
  // The failed decode has already freed the pairs, so only the record itself is left to release.
  if (result != 0) release(*content);
  return result;
}

// ---- Message calls ----

int32_t KIV_EncodeS3F17(uint8_t* buf, int32_t buflen, const TCACT_INFO* request, uint32_t* outlen) {
  // Adds the stream and function to the body codec. By the SECS-II convention the odd function is
  // a primary message and the even one after it the reply.
  return encode_call(primary(3, 17), buf, buflen, outlen, KivEncodeS3F17, request);
}

int32_t KIV_DecodeS3F17(const uint8_t* buf, int32_t msglen, TCACT_INFO* request) {
  return decode_call(primary(3, 17), buf, msglen, KivDecodeS3F17, request);
}

int32_t KIV_EncodeS3F18(uint8_t* buf, int32_t buflen, const TCACT_ERR_INFO* status,
                        uint32_t* outlen) {
  return encode_call(reply(3, 18), buf, buflen, outlen, KivEncodeS3F18, status);
}

int32_t KIV_DecodeS3F18(const uint8_t* buf, int32_t msglen, TCACT_ERR_INFO* status) {
  return decode_call(reply(3, 18), buf, msglen, KivDecodeS3F18, status);
}
