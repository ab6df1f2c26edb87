// Formatted process programs: S7F23 to S7F26.

#include <cstring>

#include "item/codec.h"

using namespace kiv;

static_assert(has_words<TFPP_PARA>(4));
static_assert(has_words<TFPP_CCODE>(6));
static_assert(has_words<TS7F23_INFO>(5));

namespace {

constexpr RecordKind kParameter{Mark::formatted_program, KivFreeTFPP_PARA};
constexpr RecordKind kStep{Mark::formatted_program, KivFreeTFPP_CCODE};
constexpr RecordKind kProgram{Mark::formatted_program, KivFreeTS7F23_INFO};

constexpr int32_t kMaxText = 4096;
constexpr int32_t kMaxPpid = 256;

// A decoded code or parameter keeps all its elements and a zero byte behind them.
constexpr ValueRule kCodeValue{.max_elements = 4096, .storage = Storage::terminated};

// ---- Values ----

// An application's value of a code or parameter: one element, or for A the whole text.
void make_code(Builder& build, auto& record, uint32_t format, const void* value) {
  const int32_t count = format == ITEM_A ? KivStrLen(static_cast<const char*>(value)) : 1;
  record.format = format;
  record.data = copy_elements(build, format, count, value);
  record.count = record.data ? count : 0;
}

void copy_code(Builder& build, auto& to, const auto& from) {
  to.format = from.format;
  to.data = copy_elements(build, from.format, from.count, from.data);
  to.count = to.data ? from.count : 0;
}

void copy_step(Builder& build, TFPP_CCODE& to, const TFPP_CCODE& from) {
  copy_code(build, to, from);
  if (from.parameter_count < 1) return;
  to.parameter_count = from.parameter_count;
  copy_slots(build, to.parameters, from.parameters, from.parameter_count, FreeSlot::becomes_blank,
             copy_code<TFPP_PARA, TFPP_PARA>);
}

// ---- Layouts ----

void put_code(Writer& out, const auto& record) {
  put_value(out, record);
}

void get_code(Reader& in, auto& record) {
  get_value(in, record, kCodeValue);
  record.decoded_count = record.count;
}

// STEP: L,2 {CCODE, L,p {PPARM}}
void put_step(Writer& out, const TFPP_CCODE& step) {
  put_list(out, 2);
  put_code(out, step);
  put_each(out, step.parameters, step.parameter_count, put_code<TFPP_PARA>);
}

void get_step(Reader& in, TFPP_CCODE& step) {
  expect_list(in, 2);
  get_code(in, step);
  get_each(in, step.parameters, step.parameter_count, get_code<TFPP_PARA>);
}

// FPP: L,4 {A PPID, A MDLN, A SOFTREV, L,c {STEP}}
void put_program(Writer& out, const TS7F23_INFO& program) {
  put_list(out, 4);
  put_text(out, program.ppid);
  put_text(out, program.mdln);
  put_text(out, program.softrev);
  put_each(out, program.steps, program.count, put_step);
}

void get_program(Reader& in, TS7F23_INFO& program) {
  expect_list(in, 4);
  program.ppid = get_text(in, kMaxText);
  program.mdln = get_text(in, kMaxText);
  program.softrev = get_text(in, kMaxText);
  get_each(in, program.steps, program.count, get_step);
}

}  // namespace

// ---- Records ----

void KivInitTFPP_PARA(TFPP_PARA* parameter, uint32_t format, const void* value) {
  if (!parameter) return;
  Builder build{kParameter.mark};
  make_code(build, *parameter, format, value);
}

int32_t KivCopyTFPP_PARA(TFPP_PARA* dst, const TFPP_PARA* src) {
  if (!dst || !src) return -1;
  Builder build{kParameter.mark};
  copy_code(build, *dst, *src);
  return failed(build) ? -1 : 0;
}

void KivFreeTFPP_PARA(TFPP_PARA* parameter) {
  if (!parameter) return;
  release(parameter->data);
  *parameter = {};
}

void KivInitTFPP_CCODE(TFPP_CCODE* step, uint32_t format, const void* value, int32_t count) {
  init_record(step, kStep, [&](Builder& build, TFPP_CCODE& made) {
    make_code(build, made, format, value);
    make_slots(build, made.parameters, made.parameter_count, count);
  });
}

int32_t kiv_make_TFPP_CCODE(TFPP_CCODE* step, uint32_t format, const void* value) {
  if (!step) return -1;
  Builder build{kStep.mark};
  make_code(build, *step, format, value);
  return failed(build) ? -1 : 0;
}

int32_t KivPutTFPP_CCODE(TFPP_CCODE* step, uint32_t format, const void* value) {
  if (!step) return -1;
  return add_entry(step->parameters, step->parameter_count, kParameter,
                   [&](Builder& build, TFPP_PARA& made) { make_code(build, made, format, value); });
}

int32_t KivCopyTFPP_CCODE(TFPP_CCODE* dst, const TFPP_CCODE* src) {
  return copy_record(dst, src, kStep, copy_step);
}

void KivFreeTFPP_CCODE(TFPP_CCODE* step) {
  if (!step) return;
  release(step->data);
  free_slots(step->parameters, step->parameter_count, KivFreeTFPP_PARA);
  *step = {};
}

void FreeTFPP_CCODE(TFPP_CCODE* step) {
  free_entry(step, KivFreeTFPP_CCODE);
}

void KivInitTS7F23_INFO(TS7F23_INFO* program, const char* ppid, const char* mdln,
                        const char* softrev, int32_t count) {
  init_record(program, kProgram, [&](Builder& build, TS7F23_INFO& made) {
    made.ppid = copy_text(build, ppid);
    made.mdln = copy_text_or_null(build, mdln);
    made.softrev = copy_text_or_null(build, softrev);
    make_slots(build, made.steps, made.count, count);
  });
}

int32_t KivPutTS7F23_INFO(TS7F23_INFO* program, const TFPP_CCODE* step) {
  if (!program) return -1;
  return add_copy(program->steps, program->count, step, kStep, copy_step);
}

void KivFreeTS7F23_INFO(TS7F23_INFO* program) {
  if (!program) return;
  release(program->ppid);
  release(program->mdln);
  release(program->softrev);
  free_slots(program->steps, program->count, KivFreeTFPP_CCODE);
  *program = {};
}

// ---- Body codecs ----

int32_t KivEncodeS7F23(TKIV_MSG* msg, const TS7F23_INFO* program) {
  return encode_body(msg, program, AfterFailure::go_on, put_program);
}

int32_t KivDecodeS7F23(TKIV_MSG* msg, TS7F23_INFO* program) {
  return decode_body(msg, program, kProgram, From::position, get_program);
}

int32_t KivDecodeS7F25(TKIV_MSG* msg, char* ppid, uint32_t max) {
  return KivDecodeS7F5(msg, ppid, max);
}

// ---- Message calls ----

int32_t KIV_EncodeS7F23(uint8_t* buf, int32_t buflen, const TS7F23_INFO* program,
                        uint32_t* outlen) {
  return encode_call(primary(7, 23), buf, buflen, outlen, KivEncodeS7F23, program);
}

int32_t KIV_DecodeS7F23(const uint8_t* buf, int32_t msglen, TS7F23_INFO* program) {
  return decode_call(primary(7, 23), buf, msglen, KivDecodeS7F23, program);
}

int32_t KIV_EncodeS7F24(uint8_t* buf, int32_t buflen, uint32_t ackc7, uint32_t* outlen) {
  return encode_word(reply(7, 24), buf, buflen, outlen, ITEM_B, ackc7);
}

int32_t KIV_DecodeS7F24(const uint8_t* buf, int32_t msglen, uint32_t* ackc7) {
  return decode_word(reply(7, 24), buf, msglen, ITEM_B, ackc7);
}

int32_t KIV_EncodeS7F25(uint8_t* buf, int32_t buflen, const char* ppid, uint32_t* outlen) {
  return encode_text(primary(7, 25), buf, buflen, outlen, ppid);
}

int32_t KIV_DecodeS7F25(const uint8_t* buf, int32_t msglen, char* ppid) {
  return decode_call(primary(7, 25), buf, msglen,
                     [&](TKIV_MSG* msg) { return KivDecodeS7F25(msg, ppid, kMaxPpid); });
}

int32_t KIV_EncodeS7F26(uint8_t* buf, int32_t buflen, const TS7F23_INFO* program,
                        uint32_t* outlen) {
  return encode_call(reply(7, 26), buf, buflen, outlen, KivEncodeS7F23, program);
}

int32_t KIV_DecodeS7F26(const uint8_t* buf, int32_t msglen, TS7F23_INFO* program) {
  return decode_call(reply(7, 26), buf, msglen, KivDecodeS7F23, program);
}
