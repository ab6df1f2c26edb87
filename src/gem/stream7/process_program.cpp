// Process programs: S7F1 to S7F6, S7F17 to S7F20, and S7F27 to S7F30.

#include "item/codec.h"

using namespace kiv;

static_assert(has_words<TPP_INFO>(2));
static_assert(has_words<TPPINQ_INFO>(2));
static_assert(has_words<TPPID_LIST>(2));
static_assert(has_words<TPP_PVS_INFO>(3));
static_assert(has_words<TPP_PVS_LIST>(3));

namespace {

void free_inquiry(TPPINQ_INFO* inquiry) {
  release(inquiry->ppid);
}

void free_result(TPP_PVS_INFO* result) {
  release(result->errw7);
}

constexpr RecordKind kProgram{Mark::program, KivFreeTPP_INFO};
constexpr RecordKind kInquiry{Mark::program, free_inquiry};
constexpr RecordKind kProgramIds{Mark::program_ids, KivFreeTPPID_LIST};
constexpr RecordKind kVerification{Mark::verification, KivFreeTPP_PVS_LIST};
constexpr RecordKind kResult{Mark::verification, free_result};

constexpr int32_t kMaxPpid = 256;
constexpr int32_t kMaxListedPpid = 255;
constexpr int32_t kMaxPpbody = 8192;
constexpr int32_t kMaxVerificationText = 1024;

// ---- Layouts ----

// PP: L,2 {A PPID, A PPBODY}
void put_program(Writer& out, const char* ppid, const char* ppbody) {
  put_list(out, 2);
  put_text(out, ppid);
  put_text(out, ppbody);
}

void get_program(Reader& in, TPP_INFO& program) {
  expect_list(in, 2);
  program.ppid = get_text(in, kMaxPpid);
  program.ppbody = get_text(in, kMaxPpbody);
}

// The same into the caller's buffers, which keep what was read before a failure.
void get_program_into(Reader& in, char* ppid, char* ppbody) {
  *ppid = *ppbody = '\0';
  expect_list(in, 2);
  get_text_into(in, ppid, kMaxPpid);
  get_text_into(in, ppbody, kMaxPpbody);
}

// L,n {A PPID}: a free slot fails. Nothing goes behind a header that does not fit; behind a PPID
// that does not, the others still go.
void put_ppids(Writer& out, const TPPID_LIST& list) {
  put_list(out, list.count);
  if (failed(out) || !require_array(out, list.ppids, list.count)) return;
  for (int32_t i = 0; i < list.count; ++i) {
    if (!list.ppids[i]) return fail(out);
    put_text(out, list.ppids[i]);
  }
}

void get_ppids(Reader& in, TPPID_LIST& list) {
  get_texts(in, list.ppids, list.count, get_text, kMaxListedPpid);
}

// S7F27: L,2 {A PPID, L,n {L,3 {U1 ACKC7A, U4 SEQNUM, A ERRW7}}}
void put_verification(Writer& out, const TPP_PVS_LIST& list) {
  put_list(out, 2);
  put_text(out, list.ppid);
  put_each(out, list.entries, list.count, [&](Writer&, const TPP_PVS_INFO& entry) {
    put_list(out, 3);
    put_word(out, ITEM_U1, entry.ackc7a);
    put_word(out, ITEM_U4, entry.seqnum);
    put_text(out, entry.errw7);
  });
}

void get_verification(Reader& in, TPP_PVS_LIST& list) {
  expect_list(in, 2);
  list.ppid = get_text_or_null(in, kMaxVerificationText);
  get_each(in, list.entries, list.count, [&](Reader&, TPP_PVS_INFO& entry) {
    expect_list(in, 3);
    entry.ackc7a = get_word_or_zero(in, ITEM_U1);
    entry.seqnum = get_word_or_zero(in, ITEM_U4);
    entry.errw7 = get_text_or_null(in, kMaxVerificationText);
  });
}

}  // namespace

// ---- Records ----

void KivInitTPP_INFO(TPP_INFO* program, const char* ppid, const char* ppbody) {
  KivInitPpInfo(program, ppid, ppbody);
}

void KivInitPpInfo(TPP_INFO* program, const char* ppid, const char* ppbody) {
  init_record(program, kProgram, [&](Builder& build, TPP_INFO& made) {
    made = {copy_text_or_null(build, ppid), copy_text_or_null(build, ppbody)};
  });
}

int32_t KivCopyTPP_INFO(TPP_INFO* dst, const TPP_INFO* src) {
  return copy_record(dst, src, kProgram, [](Builder& build, TPP_INFO& to, const TPP_INFO& from) {
    to = {copy_text(build, from.ppid), copy_text(build, from.ppbody)};
  });
}

void KivFreeTPP_INFO(TPP_INFO* program) {
  if (!program) return;
  release(program->ppid);
  release(program->ppbody);
}

void KivFreeTPP_INFO_ALL(TPP_INFO* program) {
  free_entry(program, KivFreeTPP_INFO);
}

int32_t KivCopyTPPINQ_INFO(TPPINQ_INFO* dst, const TPPINQ_INFO* src) {
  if (!src || !src->ppid) return -1;
  return copy_record(dst, src, kInquiry,
                     [](Builder& build, TPPINQ_INFO& to, const TPPINQ_INFO& from) {
                       to = {copy_text(build, from.ppid), from.length};
                     });
}

void KivInitTPPID_LIST(TPPID_LIST* list, int32_t count) {
  init_record(list, kProgramIds, [&](Builder& build, TPPID_LIST& made) {
    make_slots(build, made.ppids, made.count, count);
  });
}

int32_t KivPutTPPID_LIST(TPPID_LIST* list, const char* ppid) {
  if (!list) return -1;
  return add_text(list->ppids, list->count, kProgramIds.mark, ppid);
}

void KivFreeTPPID_LIST(TPPID_LIST* list) {
  if (!list) return;
  free_texts(list->ppids, list->count);
  *list = {};
}

void KivInitTPP_PVS_LIST(TPP_PVS_LIST* list, const char* ppid, int32_t count) {
  init_record(list, kVerification, [&](Builder& build, TPP_PVS_LIST& made) {
    made.ppid = copy_text(build, ppid);
    make_slots(build, made.entries, made.count, count);
  });
}

int32_t KivPutTPP_PVS_LIST(TPP_PVS_LIST* list, uint32_t ackc7a, uint32_t seqnum,
                           const char* errw7) {
  if (!list) return -1;
  return add_entry(list->entries, list->count, kResult, [&](Builder& build, TPP_PVS_INFO& made) {
    made = {ackc7a, seqnum, copy_text(build, errw7)};
  });
}

void KivFreeTPP_PVS_LIST(TPP_PVS_LIST* list) {
  if (!list) return;
  release(list->ppid);
  free_slots(list->entries, list->count, kResult.free);
  *list = {};
}

// ---- Body codecs ----

int32_t KivEncodePp(TKIV_MSG* msg, const TPP_INFO* program) {
  return encode_body(msg, program, AfterFailure::go_on, [](Writer& out, const TPP_INFO& sent) {
    put_program(out, sent.ppid, sent.ppbody);
  });
}

int32_t KivDecodePp(TKIV_MSG* msg, TPP_INFO* program) {
  return decode_body(msg, program, kProgram, From::position, get_program);
}

int32_t KivEncodeS7F3(TKIV_MSG* msg, const TPP_INFO* program) {
  return KivEncodePp(msg, program);
}

int32_t KivDecodeS7F3(TKIV_MSG* msg, TPP_INFO* program) {
  return KivDecodePp(msg, program);
}

int32_t KivEncodeS7F6(TKIV_MSG* msg, const TPP_INFO* program) {
  return KivEncodePp(msg, program);
}

int32_t KivDecodeS7F6(TKIV_MSG* msg, TPP_INFO* program) {
  return KivDecodePp(msg, program);
}

// Into the caller's buffer of max + 1 bytes, which is left empty after a failure.
int32_t KivDecodeS7F5(TKIV_MSG* msg, char* ppid, uint32_t max) {
  *ppid = '\0';
  Reader in = begin_get(msg, From::start);
  get_text_into(in, ppid, static_cast<int32_t>(std::min<uint32_t>(max, kMaxItemLength)));
  return end_get(in);
}

int32_t KivEncodeTPPID_LIST(TKIV_MSG* msg, const TPPID_LIST* list) {
  return encode_body(msg, list, AfterFailure::go_on, put_ppids);
}

int32_t KivDecodeTPPID_LIST(TKIV_MSG* msg, TPPID_LIST* list) {
  return decode_body(msg, list, kProgramIds, From::position, get_ppids);
}

int32_t KivEncodeS7F27(TKIV_MSG* msg, const TPP_PVS_LIST* list) {
  return encode_body(msg, list, AfterFailure::go_on, put_verification);
}

int32_t KivDecodeS7F27(TKIV_MSG* msg, TPP_PVS_LIST* list) {
  return decode_body(msg, list, kVerification, From::start, get_verification);
}

int32_t KivDecodeS7F29(TKIV_MSG* msg, uint32_t* length) {
  *length = 0;
  Reader in = begin_get(msg, From::start);
  *length = get_word_or_zero(in, ITEM_U4);
  return end_get(in);
}

// ---- Message calls ----

int32_t KIV_EncodeS7F1(uint8_t* buf, int32_t buflen, const char* ppid, uint32_t length,
                       uint32_t* outlen) {
  return encode_items(primary(7, 1), buf, buflen, outlen, AfterFailure::go_on, [&](Writer& out) {
    put_list(out, 2);
    put_text(out, ppid);
    put_word(out, ITEM_U4, length);
  });
}

int32_t KIV_DecodeS7F1(const uint8_t* buf, int32_t msglen, char* ppid, uint32_t* length) {
  return decode_items(primary(7, 1), buf, msglen, [&](Reader& in) {
    *ppid = '\0';
    expect_list(in, 2);
    get_text_into(in, ppid, kMaxPpid);
    *length = get_word(in, ITEM_U4);
  });
}

int32_t KIV_EncodeS7F2(uint8_t* buf, int32_t buflen, uint32_t ppgnt, uint32_t* outlen) {
  return encode_word(reply(7, 2), buf, buflen, outlen, ITEM_B, ppgnt);
}

int32_t KIV_DecodeS7F2(const uint8_t* buf, int32_t msglen, uint32_t* ppgnt) {
  return decode_word(reply(7, 2), buf, msglen, ITEM_B, ppgnt);
}

int32_t KIV_EncodeS7F3(uint8_t* buf, int32_t buflen, const char* ppid, const char* ppbody,
                       uint32_t* outlen) {
  return encode_items(primary(7, 3), buf, buflen, outlen, AfterFailure::go_on,
                      [&](Writer& out) { put_program(out, ppid, ppbody); });
}

int32_t KIV_DecodeS7F3(const uint8_t* buf, int32_t msglen, char* ppid, char* ppbody) {
  return decode_items(primary(7, 3), buf, msglen,
                      [&](Reader& in) { get_program_into(in, ppid, ppbody); });
}

int32_t KIV_EncodeS7F3Ext(uint8_t* buf, int32_t buflen, const TPP_INFO* program, uint32_t* outlen) {
  return encode_call(primary(7, 3), buf, buflen, outlen, KivEncodeS7F3, program);
}

int32_t KIV_DecodeS7F3Ext(const uint8_t* buf, int32_t msglen, TPP_INFO* program) {
  return decode_call(primary(7, 3), buf, msglen, KivDecodeS7F3, program);
}

int32_t KIV_EncodeS7F4(uint8_t* buf, int32_t buflen, uint32_t ackc7, uint32_t* outlen) {
  return encode_word(reply(7, 4), buf, buflen, outlen, ITEM_B, ackc7);
}

int32_t KIV_DecodeS7F4(const uint8_t* buf, int32_t msglen, uint32_t* ackc7) {
  return decode_word(reply(7, 4), buf, msglen, ITEM_B, ackc7);
}

int32_t KIV_EncodeS7F5(uint8_t* buf, int32_t buflen, const char* ppid, uint32_t* outlen) {
  return encode_text(primary(7, 5), buf, buflen, outlen, ppid);
}

int32_t KIV_DecodeS7F5(const uint8_t* buf, int32_t msglen, char* ppid) {
  return decode_call(primary(7, 5), buf, msglen,
                     [&](TKIV_MSG* msg) { return KivDecodeS7F5(msg, ppid, kMaxPpid); });
}

int32_t KIV_EncodeS7F6(uint8_t* buf, int32_t buflen, const char* ppid, const char* ppbody,
                       uint32_t* outlen) {
  return encode_items(reply(7, 6), buf, buflen, outlen, AfterFailure::go_on,
                      [&](Writer& out) { put_program(out, ppid, ppbody); });
}

int32_t KIV_DecodeS7F6(const uint8_t* buf, int32_t msglen, char* ppid, char* ppbody) {
  return decode_items(reply(7, 6), buf, msglen,
                      [&](Reader& in) { get_program_into(in, ppid, ppbody); });
}

int32_t KIV_EncodeS7F6Ext(uint8_t* buf, int32_t buflen, const TPP_INFO* program, uint32_t* outlen) {
  return encode_call(reply(7, 6), buf, buflen, outlen, KivEncodeS7F6, program);
}

int32_t KIV_DecodeS7F6Ext(const uint8_t* buf, int32_t msglen, TPP_INFO* program) {
  return decode_call(reply(7, 6), buf, msglen, KivDecodeS7F6, program);
}

int32_t KIV_EncodeS7F17(uint8_t* buf, int32_t buflen, const TPPID_LIST* list, uint32_t* outlen) {
  return encode_call(primary(7, 17), buf, buflen, outlen, KivEncodeTPPID_LIST, list);
}

int32_t KIV_DecodeS7F17(const uint8_t* buf, int32_t msglen, TPPID_LIST* list) {
  return decode_call(primary(7, 17), buf, msglen, KivDecodeTPPID_LIST, list);
}

int32_t KIV_EncodeS7F18(uint8_t* buf, int32_t buflen, uint32_t ackc7, uint32_t* outlen) {
  return encode_word(reply(7, 18), buf, buflen, outlen, ITEM_B, ackc7);
}

int32_t KIV_DecodeS7F18(const uint8_t* buf, int32_t msglen, uint32_t* ackc7) {
  return decode_word(reply(7, 18), buf, msglen, ITEM_B, ackc7);
}

int32_t KIV_EncodeS7F19(uint8_t* buf, int32_t buflen, uint32_t* outlen) {
  return encode_header_only(primary(7, 19), buf, buflen, outlen);
}

int32_t KIV_DecodeS7F19(const uint8_t* buf, int32_t msglen) {
  return decode_header_only(primary(7, 19), buf, msglen);
}

int32_t KIV_EncodeS7F20(uint8_t* buf, int32_t buflen, const TPPID_LIST* list, uint32_t* outlen) {
  return encode_call(reply(7, 20), buf, buflen, outlen, KivEncodeTPPID_LIST, list);
}

int32_t KIV_DecodeS7F20(const uint8_t* buf, int32_t msglen, TPPID_LIST* list) {
  return decode_call(reply(7, 20), buf, msglen, KivDecodeTPPID_LIST, list);
}

int32_t KIV_EncodeS7F27(uint8_t* buf, int32_t buflen, const TPP_PVS_LIST* list, uint32_t* outlen) {
  return encode_call(primary(7, 27), buf, buflen, outlen, KivEncodeS7F27, list);
}

int32_t KIV_DecodeS7F27(const uint8_t* buf, int32_t msglen, TPP_PVS_LIST* list) {
  return decode_call(primary(7, 27), buf, msglen, KivDecodeS7F27, list);
}

int32_t KIV_EncodeS7F28(uint8_t* buf, int32_t buflen, uint32_t* outlen) {
  return encode_header_only(reply(7, 28), buf, buflen, outlen);
}

int32_t KIV_DecodeS7F28(const uint8_t* buf, int32_t msglen) {
  return decode_header_only(reply(7, 28), buf, msglen);
}

int32_t KIV_EncodeS7F29(uint8_t* buf, int32_t buflen, uint32_t length, uint32_t* outlen) {
  return encode_word(primary(7, 29), buf, buflen, outlen, ITEM_U4, length);
}

int32_t KIV_DecodeS7F29(const uint8_t* buf, int32_t msglen, uint32_t* length) {
  return decode_word(primary(7, 29), buf, msglen, ITEM_U4, length);
}

int32_t KIV_EncodeS7F30(uint8_t* buf, int32_t buflen, uint32_t ppgnt, uint32_t* outlen) {
  return encode_word(reply(7, 30), buf, buflen, outlen, ITEM_B, ppgnt);
}

int32_t KIV_DecodeS7F30(const uint8_t* buf, int32_t msglen, uint32_t* ppgnt) {
  return decode_word(reply(7, 30), buf, msglen, ITEM_B, ppgnt);
}
