// Commands to process jobs, and their states and space: S16F5, S16F6 and S16F19 to S16F22.

#include "gem300/errors.h"
#include "gem300/job_states.h"
#include "gem300/named_value.h"

using namespace kiv;

static_assert(has_words<TPRJ_CMD_PARA>(4));
static_assert(has_words<TPRJ_CMD_INFO>(5));
static_assert(has_words<TPRJ_CMD_ERR_INFO>(4));

namespace {

constexpr RecordKind kCommand{Mark::job_command, KivFreeTPRJ_CMD_INFO};
constexpr RecordKind kStatus{Mark::job_reply, KivFreeTPRJ_CMD_ERR_INFO};

// The longest text of a command, and of a PRJOBID in the list of job states.
constexpr int32_t kMaxCommandText = 1024;
constexpr int32_t kMaxJobStateText = 8192;

constexpr NamedValueRule kParameterRule{
    .get_name = get_text_or_null,
    .max_name = kMaxCommandText,
    .value = {.max_bytes = kMaxCommandText, .storage = Storage::terminated_or_null},
};

constexpr JobStateRule kJobStateRule{
    .get_prjobid = get_text, .max_prjobid = kMaxJobStateText, .get_state = get_word};

// ---- Layouts ----

// S16F5: L,4 {DATAID, A PRJOBID, A PRCMDNAME, L,n {L,2 {A CPNAME, any CPVAL}}}
void put_command(Writer& out, const TPRJ_CMD_INFO& command) {
  put_list(out, 4);
  put_word(out, DATAID_FORMAT, KivGetDataId(16));
  put_text(out, command.prjobid);
  put_text(out, command.prcmdname);
  put_named_values(out, command.parameters, command.count);
}

void get_command(Reader& in, TPRJ_CMD_INFO& command) {
  expect_list(in, 4);
  get_word_or_zero(in, DATAID_FORMAT);
  command.prjobid = get_text_or_null(in, kMaxCommandText);
  command.prcmdname = get_text_or_null(in, kMaxCommandText);
  command.index = command.prcmdname ? KivGetPrjCmdIndex(command.prcmdname) : -1;
  require(in, command.index >= 0);
  get_named_values(in, command.parameters, command.count, kParameterRule);
}

// S16F6: L,2 {A PRJOBID, L,2 {Boolean ACKA, L,m {ERROR}}}
void put_command_status(Writer& out, const TPRJ_CMD_ERR_INFO& status) {
  put_list(out, 2);
  put_text(out, status.prjobid);
  put_status(out, ITEM_BOOLEAN, status.acka, status.errors, status.count);
}

void get_command_status(Reader& in, TPRJ_CMD_ERR_INFO& status) {
  expect_list(in, 2);
  status.prjobid = get_text(in, kMaxCommandText);
  get_status(in, ITEM_BOOLEAN, status.acka, status.errors, status.count, kMaxErrorText);
}

// S16F20: L,n {L,2 {A PRJOBID, U1 PRSTATE}}. A list header that does not fit writes nothing more.
void put_states(Writer& out, const TPRJ_STATE_LIST& jobs) {
  put_list(out, jobs.count);
  if (failed(out)) return fail(out);
  put_job_state_entries(out, jobs);
}

}  // namespace

// ---- Records ----

void KivInitTPRJ_CMD_INFO(TPRJ_CMD_INFO* command, const char* prjobid, const char* prcmdname,
                          int32_t count) {
  init_record(command, kCommand, [&](Builder& build, TPRJ_CMD_INFO& made) {
    made.prjobid = copy_text(build, prjobid);
    made.prcmdname = copy_text(build, prcmdname);
    made.index = KivGetPrjCmdIndex(made.prcmdname ? made.prcmdname : "");
    make_slots(build, made.parameters, made.count, count);
  });
}

int32_t KivPutTPRJ_CMD_INFO(TPRJ_CMD_INFO* command, const char* cpname, uint32_t format,
                            int32_t count, const void* value) {
  if (!command) return -1;
  return add_named_value(command->parameters, command->count, kCommand.mark, cpname, format, count,
                         value);
}

int32_t KivCopyTPRJ_CMD_INFO(TPRJ_CMD_INFO* dst, const TPRJ_CMD_INFO* src) {
  return copy_record(dst, src, kCommand,
                     [](Builder& build, TPRJ_CMD_INFO& to, const TPRJ_CMD_INFO& from) {
                       to.prjobid = copy_text(build, from.prjobid);
                       to.prcmdname = copy_text(build, from.prcmdname);
                       to.index = from.index;
                       to.count = from.count;
                       copy_slots(build, to.parameters, from.parameters, from.count,
                                  FreeSlot::stays_free, copy_named_value<TPRJ_CMD_PARA>);
                     });
}

void KivFreeTPRJ_CMD_INFO(TPRJ_CMD_INFO* command) {
  if (!command) return;
  release(command->prjobid);
  release(command->prcmdname);
  free_slots(command->parameters, command->count, free_named_value<TPRJ_CMD_PARA>);
  *command = {};
}

void KivInitTPRJ_CMD_ERR_INFO(TPRJ_CMD_ERR_INFO* status, const char* prjobid, uint32_t acka,
                              int32_t count) {
  init_record(status, kStatus, [&](Builder& build, TPRJ_CMD_ERR_INFO& made) {
    made.prjobid = copy_text(build, prjobid);
    made.acka = acka;
    make_slots(build, made.errors, made.count, count);
  });
}

int32_t KivPutTPRJ_CMD_ERR_INFO(TPRJ_CMD_ERR_INFO* status, uint32_t errcode, const char* errtext) {
  if (!status) return -1;
  return KivPutTERR_INFO_LIST(status->errors, status->count, errcode, errtext);
}

void KivFreeTPRJ_CMD_ERR_INFO(TPRJ_CMD_ERR_INFO* status) {
  if (!status) return;
  release(status->prjobid);
  free_errors(status->errors, status->count);
}

// ---- Body codecs ----

int32_t KivEncodeS16F5(TKIV_MSG* msg, const TPRJ_CMD_INFO* command) {
  return encode_body(msg, command, AfterFailure::go_on, put_command);
}

int32_t KivDecodeS16F5(TKIV_MSG* msg, TPRJ_CMD_INFO* command) {
  return decode_body(msg, command, kCommand, From::start, get_command);
}

int32_t KivEncodeS16F6(TKIV_MSG* msg, const TPRJ_CMD_ERR_INFO* status) {
  return encode_body(msg, status, AfterFailure::go_on, put_command_status);
}

int32_t KivDecodeS16F6(TKIV_MSG* msg, TPRJ_CMD_ERR_INFO* status) {
  return decode_body(msg, status, kStatus, From::position, get_command_status);
}

int32_t KivEncodeS16F20(TKIV_MSG* msg, const TPRJ_STATE_LIST* jobs) {
  return encode_body(msg, jobs, AfterFailure::go_on, put_states);
}

int32_t KivDecodeS16F20(TKIV_MSG* msg, TPRJ_STATE_LIST* jobs) {
  return decode_body(msg, jobs, kJobStates, From::start, [](Reader& in, TPRJ_STATE_LIST& read) {
    get_job_states(in, read, kJobStateRule);
  });
}

// ---- Message calls ----

int32_t KIV_EncodeS16F5(uint8_t* buf, int32_t buflen, const TPRJ_CMD_INFO* command,
                        uint32_t* outlen) {
  return encode_call(primary(16, 5), buf, buflen, outlen, KivEncodeS16F5, command);
}

int32_t KIV_DecodeS16F5(const uint8_t* buf, int32_t msglen, TPRJ_CMD_INFO* command) {
  return decode_call(primary(16, 5), buf, msglen, KivDecodeS16F5, command);
}

int32_t KIV_EncodeS16F6(uint8_t* buf, int32_t buflen, const TPRJ_CMD_ERR_INFO* status,
                        uint32_t* outlen) {
  return encode_call(reply(16, 6), buf, buflen, outlen, KivEncodeS16F6, status);
}

int32_t KIV_DecodeS16F6(const uint8_t* buf, int32_t msglen, TPRJ_CMD_ERR_INFO* status) {
  return decode_call(reply(16, 6), buf, msglen, KivDecodeS16F6, status);
}

int32_t KIV_EncodeS16F19(uint8_t* buf, int32_t buflen, uint32_t* outlen) {
  return encode_header_only(primary(16, 19), buf, buflen, outlen);
}

int32_t KIV_DecodeS16F19(const uint8_t* buf, int32_t msglen) {
  return decode_header_only(primary(16, 19), buf, msglen);
}

int32_t KIV_EncodeS16F20(uint8_t* buf, int32_t buflen, const TPRJ_STATE_LIST* jobs,
                         uint32_t* outlen) {
  return encode_call(reply(16, 20), buf, buflen, outlen, KivEncodeS16F20, jobs);
}

int32_t KIV_DecodeS16F20(const uint8_t* buf, int32_t msglen, TPRJ_STATE_LIST* jobs) {
  return decode_call(reply(16, 20), buf, msglen, KivDecodeS16F20, jobs);
}

int32_t KIV_EncodeS16F21(uint8_t* buf, int32_t buflen, uint32_t* outlen) {
  return encode_header_only(primary(16, 21), buf, buflen, outlen);
}

int32_t KIV_DecodeS16F21(const uint8_t* buf, int32_t msglen) {
  return decode_header_only(primary(16, 21), buf, msglen);
}

int32_t KIV_EncodeS16F22(uint8_t* buf, int32_t buflen, uint32_t prjobspace, uint32_t* outlen) {
  return encode_word(reply(16, 22), buf, buflen, outlen, ITEM_U2, prjobspace);
}

int32_t KIV_DecodeS16F22(const uint8_t* buf, int32_t msglen, uint32_t* prjobspace) {
  return decode_word(reply(16, 22), buf, msglen, ITEM_U2, prjobspace);
}
