// Port group and port actions: S3F23, S3F24, S3F25 and S3F26.

#include "gem300/named_value.h"
#include "gem300/stream3/acknowledge.h"

using namespace kiv;

// Codes, builds, copies and frees two action requests, one addressed to a port group by name and
// one to a port by number, each with a list of named parameters. Both use the same parameter
// helpers and reading rule, so a change to these affects both messages. Callers make a record with
// free parameter slots, fill them one at a time, encode and free it. The replies share one layout,
// so S3F26 borrows the body encoder of S3F24, and S3F24 the body decoder of S3F26.
static_assert(has_words<TPORT_PARA>(4));
static_assert(has_words<TPORTG_INFO>(4));
static_assert(has_words<TPORT_INFO>(4));

namespace {

constexpr RecordKind kGroupAction{Mark::port_action, KivFreeTPORTG_INFO};
constexpr RecordKind kPortAction{Mark::port_action, KivFreeTPORT_INFO};

// An empty value is consumed and has no buffer.
constexpr NamedValueRule kParameterRule{
    .get_name = get_text_or_null,
    .max_name = kMaxCarrierText,
    .value = {.max_bytes = kMaxCarrierText, .storage = Storage::value_buffer_or_null},
};

// ---- Layouts ----

// S3F23: L,3 {A PGRPACTION, A PORTGRPNAME, L,n {L,2 {A PARAMNAME, PARAMVAL}}}
void put_group_action(Writer& out, const TPORTG_INFO& action) {
  put_list(out, 3);
  put_text(out, action.pgrpaction);
  put_text(out, action.portgrpname);
  // Each parameter brings its own item format, so the layout above gives none for PARAMVAL.
  put_named_values(out, action.parameters, action.count);
}

void get_group_action(Reader& in, TPORTG_INFO& action) {
  // The reads follow the order of put_group_action, and the two must change together.
  expect_list(in, 3);
  // An empty text is read as null, so a null here after decoding means that the item was there but
  // empty.
  action.pgrpaction = get_text_or_null(in, kMaxCarrierText);
  action.portgrpname = get_text_or_null(in, kMaxCarrierText);
  get_named_values(in, action.parameters, action.count, kParameterRule);
}

// S3F25: L,3 {A PORTACTION, PTN, L,n {L,2 {A PARAMNAME, PARAMVAL}}}
void put_port_action(Writer& out, const TPORT_INFO& action) {
  put_list(out, 3);
  // Unlike the carrier action of S3F17, this name is not looked up, so any action text is passed
  // on.
  put_text(out, action.portaction);
  put_word(out, PTN_FORMAT, action.ptn);
  put_named_values(out, action.parameters, action.count);
}

void get_port_action(Reader& in, TPORT_INFO& action) {
  expect_list(in, 3);
  action.portaction = get_text_or_null(in, kMaxCarrierText);
  // An empty PTN item also reads as 0, so the record can't tell it from a port number 0.
  action.ptn = get_word_or_zero(in, PTN_FORMAT);
  get_named_values(in, action.parameters, action.count, kParameterRule);
}

// ---- Records ----

void copy_parameters(Builder& build, TPORT_PARA**& to, TPORT_PARA* const* from, int32_t count) {
  // Slots that were free in the source stay free, so a copy can still take parameters. The count
  // is not set here; the callers store it themselves.
  copy_slots(build, to, from, count, FreeSlot::stays_free, copy_named_value<TPORT_PARA>);
}

int32_t add_parameter(TPORT_PARA** slots, int32_t slot_count, const char* paramname,
                      uint32_t format, int32_t count, const void* data) {
  // The slots and their count come in by value, so the array can't grow: the count given to the
  // init call is the limit.
  return add_named_value(slots, slot_count, Mark::port_action, paramname, format, count, data);
}

void free_parameters(TPORT_PARA**& parameters, int32_t count) {
  // Takes the count apart from the array, so callers must run this before they clear their record.
  free_slots(parameters, count, free_named_value<TPORT_PARA>);
}

}  // namespace

// ---- Port group actions ----

void KivInitTPORTG_INFO(TPORTG_INFO* action, const char* pgrpaction, const char* portgrpname,
                        int32_t count) {
  init_record(action, kGroupAction, [&](Builder& build, TPORTG_INFO& made) {
    made.pgrpaction = copy_text(build, pgrpaction);
    made.portgrpname = copy_text(build, portgrpname);
    // The slots start free, and KivPutTPORTG_INFO fills them one per call.
    make_slots(build, made.parameters, made.count, count);
  });
}

int32_t KivPutTPORTG_INFO(TPORTG_INFO* action, const char* paramname, uint32_t format,
                          int32_t count, const void* data) {
  // Tested here because the members are read to make the call below.
  if (!action) return -1;
  return add_parameter(action->parameters, action->count, paramname, format, count, data);
}

int32_t KivCopyTPORTG_INFO(TPORTG_INFO* dst, const TPORTG_INFO* src) {
  return copy_record(dst, src, kGroupAction,
                     [](Builder& build, TPORTG_INFO& to, const TPORTG_INFO& from) {
                       to.pgrpaction = copy_text(build, from.pgrpaction);
                       to.portgrpname = copy_text(build, from.portgrpname);
                       // Set before the slots are copied, because KivFreeTPORTG_INFO uses the
                       // count to free a copy, even one made only in part.
                       to.count = from.count;
                       copy_parameters(build, to.parameters, from.parameters, from.count);
                     });
}

void KivFreeTPORTG_INFO(TPORTG_INFO* action) {
  if (!action) return;
  release(action->pgrpaction);
  release(action->portgrpname);
  free_parameters(action->parameters, action->count);
  *action = {};
}

void KivFreeTPORTG_INFO_ALL(TPORTG_INFO* action) {
  // For a record that was allocated on its own; KivFreeTPORTG_INFO empties one that the caller
  // holds itself.
  free_entry(action, KivFreeTPORTG_INFO);
}

// ---- Port actions ----

void KivInitTPORT_INFO(TPORT_INFO* action, const char* portaction, uint32_t ptn, int32_t count) {
  init_record(action, kPortAction, [&](Builder& build, TPORT_INFO& made) {
    made.portaction = copy_text(build, portaction);
    made.ptn = ptn;
    // With a count of 3 the record has room for three parameters, and the encoder takes them from
    // these same slots.
    make_slots(build, made.parameters, made.count, count);
  });
}

int32_t KivPutTPORT_INFO(TPORT_INFO* action, const char* paramname, uint32_t format, int32_t count,
                         const void* data) {
  if (!action) return -1;
  return add_parameter(action->parameters, action->count, paramname, format, count, data);
}

int32_t KivCopyTPORT_INFO(TPORT_INFO* dst, const TPORT_INFO* src) {
  return copy_record(dst, src, kPortAction,
                     [](Builder& build, TPORT_INFO& to, const TPORT_INFO& from) {
                       to.portaction = copy_text(build, from.portaction);
                       // The port number is copied as it is; the text and the parameters get
                       // storage of their own.
                       to.ptn = from.ptn;
                       to.count = from.count;
                       copy_parameters(build, to.parameters, from.parameters, from.count);
                     });
}

void KivFreeTPORT_INFO(TPORT_INFO* action) {
  if (!action) return;
  release(action->portaction);
  // Comes before the clearing below, which would lose both the array and its count.
  free_parameters(action->parameters, action->count);
  *action = {};
}

void KivFreeTPORT_INFO_ALL(TPORT_INFO* action) {
  free_entry(action, KivFreeTPORT_INFO);
}

// ---- Body codecs ----

int32_t KivEncodeS3F23(TKIV_MSG* msg, const TPORTG_INFO* action) {
  // A request stops at its first failure, whereas the replies below go on.
  return encode_body(msg, action, AfterFailure::stop, put_group_action);
}

int32_t KivDecodeS3F23(TKIV_MSG* msg, TPORTG_INFO* action) {
  return decode_body(msg, action, kGroupAction, From::start, get_group_action);
}

int32_t KivEncodeS3F24(TKIV_MSG* msg, const TCACT_ERR_INFO* status) {
  return encode_body(msg, status, AfterFailure::go_on, [](Writer& out, const TCACT_ERR_INFO& sent) {
    // The acknowledge code travels as B here; this is the only difference from the body of S3F18.
    put_action_status(out, ITEM_B, sent);
  });
}

int32_t KivEncodeS3F25(TKIV_MSG* msg, const TPORT_INFO* action) {
  return encode_body(msg, action, AfterFailure::stop, put_port_action);
}

int32_t KivDecodeS3F25(TKIV_MSG* msg, TPORT_INFO* action) {
  return decode_body(msg, action, kPortAction, From::start, get_port_action);
}

int32_t KivDecodeS3F25Ext(TKIV_MSG* msg, TPORT_INFO** action) {
  // Makes the record for the caller, who frees it with KivFreeTPORT_INFO_ALL.
  return decode_new(msg, action, Mark::port_action, KivDecodeS3F25);
}

int32_t KivEncodeS3F26(TKIV_MSG* msg, const TCACT_ERR_INFO* status) {
  // The body doesn't contain the stream and function, so one encoder serves both replies; the KIV_
  // calls add the right function number.
  return KivEncodeS3F24(msg, status);
}

int32_t KivDecodeS3F26(TKIV_MSG* msg, TCACT_ERR_INFO* status) {
  // Also reads S3F24, so a change here affects both replies.
  return decode_body(msg, status, kActionStatus, From::start,
                     [](Reader& in, TCACT_ERR_INFO& read) { get_action_status(in, ITEM_B, read); });
}

// ---- Message calls ----

int32_t KIV_EncodeS3F23(uint8_t* buf, int32_t buflen, const TPORTG_INFO* action, uint32_t* outlen) {
  return encode_call(primary(3, 23), buf, buflen, outlen, KivEncodeS3F23, action);
}

int32_t KIV_DecodeS3F23(const uint8_t* buf, int32_t msglen, TPORTG_INFO* action) {
  return decode_call(primary(3, 23), buf, msglen, KivDecodeS3F23, action);
}

int32_t KIV_EncodeS3F24(uint8_t* buf, int32_t buflen, const TCACT_ERR_INFO* status,
                        uint32_t* outlen) {
  return encode_call(reply(3, 24), buf, buflen, outlen, KivEncodeS3F24, status);
}

int32_t KIV_DecodeS3F24(const uint8_t* buf, int32_t msglen, TCACT_ERR_INFO* status) {
  // The body has the same layout as S3F26, while reply(3, 24) still names the function that is
  // expected.
  return decode_call(reply(3, 24), buf, msglen, KivDecodeS3F26, status);
}

int32_t KIV_EncodeS3F25(uint8_t* buf, int32_t buflen, const TPORT_INFO* action, uint32_t* outlen) {
  return encode_call(primary(3, 25), buf, buflen, outlen, KivEncodeS3F25, action);
}

int32_t KIV_DecodeS3F25(const uint8_t* buf, int32_t msglen, TPORT_INFO* action) {
  return decode_call(primary(3, 25), buf, msglen, KivDecodeS3F25, action);
}

int32_t KIV_EncodeS3F26(uint8_t* buf, int32_t buflen, const TCACT_ERR_INFO* status,
                        uint32_t* outlen) {
  return encode_call(reply(3, 26), buf, buflen, outlen, KivEncodeS3F26, status);
}

int32_t KIV_DecodeS3F26(const uint8_t* buf, int32_t msglen, TCACT_ERR_INFO* status) {
  return decode_call(reply(3, 26), buf, msglen, KivDecodeS3F26, status);
}
