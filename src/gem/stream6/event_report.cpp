// Event reports: S6F11, S6F12, S6F15, S6F16, S6F19 and S6F20.

#include "item/codec.h"

using namespace kiv;

static_assert(has_words<TS6F11_V_INFO>(5));
static_assert(has_words<TS6F11_RP_INFO>(3));
static_assert(has_words<TS6F11_CE_INFO>(3));

namespace {

constexpr RecordKind kVariable{Mark::event_report, KivFreeTS6F11_V_INFO};
constexpr RecordKind kReport{Mark::event_report, KivFreeTS6F11_RP_INFO};
constexpr RecordKind kEvent{Mark::event_report, KivFreeTS6F11_CE_INFO};

// A node owns its data and, for a list, its slots.
constexpr TreeShape<TS6F11_V_INFO> kVariableTree{
    [](const TS6F11_V_INFO& value) { return value.format == ITEM_L ? value.children : nullptr; },
    [](TS6F11_V_INFO& value) -> int32_t& { return value.count; },
    [](TS6F11_V_INFO& value) {
      release(value.data);
      release(value.children);
    },
};

constexpr ValueRule kVariableValue{.max_elements = 32768, .storage = Storage::terminated_or_null};

// ---- Layouts ----

// V: any item, or L,n {V}
void put_variable(Writer& out, const TS6F11_V_INFO& value) {
  if (value.format != ITEM_L) return put_value(out, value);
  nest(out, [&] { put_each_until_failure(out, value.children, value.count, put_variable); });
}

void get_variable(Reader& in, TS6F11_V_INFO& value) {
  if (peek(in).format != ITEM_L) return get_value(in, value, kVariableValue);
  nest(in, [&] { get_each(in, value.children, value.count, get_variable); });
}

// S6F20: L,n {V}
void put_variables(Writer& out, const TS6F11_RP_INFO& report) {
  put_each(out, report.values, report.count, put_variable);
}

void get_variables(Reader& in, TS6F11_RP_INFO& report) {
  get_each(in, report.values, report.count, get_variable);
}

// REPORT: L,2 {RPTID, L,n {V}}
void put_report(Writer& out, const TS6F11_RP_INFO& report) {
  put_list(out, 2);
  put_word(out, RPTID_FORMAT, report.rptid);
  put_variables(out, report);
}

void get_report(Reader& in, TS6F11_RP_INFO& report) {
  expect_list(in, 2);
  report.rptid = get_word(in, RPTID_FORMAT);
  get_variables(in, report);
}

// S6F11, S6F16: L,3 {DATAID, CEID, L,n {REPORT}}
void put_event(Writer& out, const TS6F11_CE_INFO& event) {
  put_list(out, 3);
  put_word(out, DATAID_FORMAT, 0);
  put_word(out, CEID_FORMAT, event.ceid);
  put_each(out, event.reports, event.count, put_report);
}

void get_event(Reader& in, TS6F11_CE_INFO& event) {
  expect_list(in, 3);
  get_word(in, DATAID_FORMAT);
  event.ceid = get_word(in, CEID_FORMAT);
  get_each(in, event.reports, event.count, get_report);
}

// ---- Filling and copying ----

void fill_variable(Builder& build, TS6F11_V_INFO& value, uint32_t vid, uint32_t format,
                   int32_t count, const void* data) {
  value.vid = vid;
  value.format = format;
  value.count = count;
  if (format == ITEM_L) {
    make_array(build, value.children, count);
  } else if (format == ITEM_A) {
    value.count = KivStrLen(static_cast<const char*>(data));
    value.data = copy_text(build, static_cast<const char*>(data));
  } else {
    value.data = make_value(build, format, count, data);
  }
}

void copy_variable(Builder& build, TS6F11_V_INFO& to, const TS6F11_V_INFO& from) {
  if (from.format != ITEM_L) {
    return fill_variable(build, to, from.vid, from.format, from.count, from.data);
  }
  to.vid = from.vid;
  to.count = from.count;
  nest(build, [&] {
    copy_slots(build, to.children, from.children, from.count, FreeSlot::becomes_blank,
               copy_variable);
  });
}

void copy_report(Builder& build, TS6F11_RP_INFO& to, const TS6F11_RP_INFO& from) {
  to.rptid = from.rptid;
  to.count = from.count;
  copy_slots(build, to.values, from.values, from.count, FreeSlot::fails, copy_variable);
}

}  // namespace

// ---- Records ----

int32_t KivInitTS6F11_V_INFO(TS6F11_V_INFO* value, uint32_t vid, uint32_t format, int32_t count,
                             const void* data) {
  return init_record(value, kVariable, [&](Builder& build, TS6F11_V_INFO& made) {
    fill_variable(build, made, vid, format, count, data);
  });
}

int32_t KivPutTS6F11_V_INFO_L(TS6F11_V_INFO* list, uint32_t vid, uint32_t format, int32_t count,
                              const void* data) {
  if (!list) return -1;
  return add_entry(list->children, list->count, kVariable,
                   [&](Builder& build, TS6F11_V_INFO& made) {
                     fill_variable(build, made, vid, format, count, data);
                   });
}

int32_t KivCopyTS6F11_V_INFO(TS6F11_V_INFO* dst, const TS6F11_V_INFO* src) {
  return copy_record(dst, src, kVariable, copy_variable);
}

void KivFreeTS6F11_V_INFO(TS6F11_V_INFO* value) {
  if (!value) return;
  free_tree(kVariableTree.children(*value), value->count, kVariableTree);
  kVariableTree.release(*value);
  *value = {};
}

void KivInitTS6F11_RP_INFO(TS6F11_RP_INFO* report, uint32_t rptid, int32_t count) {
  init_record(report, kReport, [&](Builder& build, TS6F11_RP_INFO& made) {
    made.rptid = rptid;
    make_slots(build, made.values, made.count, count);
  });
}

int32_t KivPutTS6F11_RP_INFO(TS6F11_RP_INFO* report, const TS6F11_V_INFO* value) {
  if (!report) return -1;
  return add_copy(report->values, report->count, value, kVariable, copy_variable);
}

int32_t KivCopyTS6F11_RP_INFO(TS6F11_RP_INFO* dst, const TS6F11_RP_INFO* src) {
  return copy_record(dst, src, kReport, copy_report) == 0 && dst->count > 0 ? 0 : -1;
}

void KivFreeTS6F11_RP_INFO(TS6F11_RP_INFO* report) {
  if (!report) return;
  free_slots(report->values, report->count, KivFreeTS6F11_V_INFO);
  *report = {};
}

void KivInitTS6F11_CE_INFO(TS6F11_CE_INFO* event, uint32_t ceid, int32_t count) {
  init_record(event, kEvent, [&](Builder& build, TS6F11_CE_INFO& made) {
    made.ceid = ceid;
    make_slots(build, made.reports, made.count, count);
  });
}

int32_t KivPutTS6F11_CE_INFO(TS6F11_CE_INFO* event, const TS6F11_RP_INFO* report) {
  if (!event) return -1;
  return add_copy(event->reports, event->count, report, kReport, copy_report);
}

void KivFreeTS6F11_CE_INFO(TS6F11_CE_INFO* event) {
  if (!event) return;
  free_slots(event->reports, event->count, KivFreeTS6F11_RP_INFO);
  *event = {};
}

// ---- Body codecs ----

int32_t KivEncodeTS6F11_V_INFO(TKIV_MSG* msg, const TS6F11_V_INFO* value) {
  return encode_body(msg, value, AfterFailure::stop, put_variable);
}

int32_t KivDecodeTS6F11_V_INFO(TKIV_MSG* msg, TS6F11_V_INFO* value) {
  return decode_body(msg, value, kVariable, From::position, get_variable);
}

int32_t KivEncodeS6F11(TKIV_MSG* msg, const TS6F11_CE_INFO* event) {
  return encode_body(msg, event, AfterFailure::go_on, put_event);
}

int32_t KivDecodeS6F11(TKIV_MSG* msg, TS6F11_CE_INFO* event) {
  return decode_body(msg, event, kEvent, From::position, get_event);
}

int32_t KivEncodeS6F20(TKIV_MSG* msg, const TS6F11_RP_INFO* report) {
  return encode_body(msg, report, AfterFailure::stop, put_variables);
}

int32_t KivDecodeS6F20(TKIV_MSG* msg, TS6F11_RP_INFO* report) {
  return decode_body(msg, report, kReport, From::position, get_variables);
}

// ---- Message calls ----

int32_t KIV_EncodeS6F11(uint8_t* buf, int32_t buflen, const TS6F11_CE_INFO* event,
                        uint32_t* outlen) {
  return encode_call(primary(6, 11), buf, buflen, outlen, KivEncodeS6F11, event);
}

int32_t KIV_DecodeS6F11(const uint8_t* buf, int32_t msglen, TS6F11_CE_INFO* event) {
  return decode_call(primary(6, 11), buf, msglen, KivDecodeS6F11, event);
}

int32_t KIV_EncodeS6F12(uint8_t* buf, int32_t buflen, uint32_t ackc6, uint32_t* outlen) {
  return encode_word(reply(6, 12), buf, buflen, outlen, ITEM_B, ackc6);
}

int32_t KIV_DecodeS6F12(const uint8_t* buf, int32_t msglen, uint32_t* ackc6) {
  return decode_word(reply(6, 12), buf, msglen, ITEM_B, ackc6);
}

int32_t KIV_EncodeS6F15(uint8_t* buf, int32_t buflen, uint32_t ceid, uint32_t* outlen) {
  return encode_word(primary(6, 15), buf, buflen, outlen, CEID_FORMAT, ceid);
}

int32_t KIV_DecodeS6F15(const uint8_t* buf, int32_t msglen, uint32_t* ceid) {
  return decode_word(primary(6, 15), buf, msglen, CEID_FORMAT, ceid);
}

int32_t KIV_EncodeS6F16(uint8_t* buf, int32_t buflen, const TS6F11_CE_INFO* event,
                        uint32_t* outlen) {
  return encode_call(reply(6, 16), buf, buflen, outlen, KivEncodeS6F11, event);
}

int32_t KIV_DecodeS6F16(const uint8_t* buf, int32_t msglen, TS6F11_CE_INFO* event) {
  return decode_call(reply(6, 16), buf, msglen, KivDecodeS6F11, event);
}

int32_t KIV_EncodeS6F19(uint8_t* buf, int32_t buflen, uint32_t rptid, uint32_t* outlen) {
  return encode_word(primary(6, 19), buf, buflen, outlen, RPTID_FORMAT, rptid);
}

int32_t KIV_DecodeS6F19(const uint8_t* buf, int32_t msglen, uint32_t* rptid) {
  return decode_word(primary(6, 19), buf, msglen, RPTID_FORMAT, rptid);
}

int32_t KIV_EncodeS6F20(uint8_t* buf, int32_t buflen, const TS6F11_RP_INFO* report,
                        uint32_t* outlen) {
  return encode_call(reply(6, 20), buf, buflen, outlen, KivEncodeS6F20, report);
}

int32_t KIV_DecodeS6F20(const uint8_t* buf, int32_t msglen, TS6F11_RP_INFO* report) {
  return decode_call(reply(6, 20), buf, msglen, KivDecodeS6F20, report);
}
