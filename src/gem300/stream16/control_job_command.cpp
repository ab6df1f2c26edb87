// The control-job command: S16F27 and S16F28.

#include "gem300/errors.h"
#include "gem300/named_value.h"

using namespace kiv;

static_assert(has_words<TCJ_CMD_PARA>(4));
static_assert(has_words<TCJ_CMD_INFO>(3));
static_assert(has_words<TCJ_CMD_ERR_INFO>(2));

namespace {

constexpr Mark kMark = Mark::control_job_command;

constexpr RecordKind kParameter{kMark, free_named_value<TCJ_CMD_PARA>};
constexpr RecordKind kCommand{kMark, KivFreeTCJ_CMD_INFO};
constexpr RecordKind kStatus{kMark, KivFreeTCJ_CMD_ERR_INFO};

constexpr int32_t kMaxName = 1024;

constexpr ValueRule kParameterValue{.max_bytes = 1024, .storage = Storage::terminated_or_null};

// ---- Layouts ----

// S16F27: L,3 {A CTLJOBID, U1 CTLJOBCMD, L,2 {A CPNAME, CPVAL} or L,0}
void put_command(Writer& out, const TCJ_CMD_INFO& command) {
  put_list(out, 3);
  put_text(out, command.ctljobid);
  put_word(out, ITEM_U1, command.ctljobcmd);
  if (command.parameter) {
    put_named_value(out, *command.parameter);
  } else {
    put_list(out, 0);
  }
}

void get_command(Reader& in, TCJ_CMD_INFO& command) {
  expect_list(in, 3);
  command.ctljobid = get_nonempty_text(in, kMaxName);
  command.ctljobcmd = get_word(in, ITEM_U1);
  // A parameter list of any other length stands for no parameter, and what it holds stays unread.
  if (get_list(in) != 2) return;
  make_entry(in, command.parameter, [&](Reader&, TCJ_CMD_PARA& parameter) {
    parameter.cpname = get_text_or_null(in, kMaxName);
    // An empty value ends the decode in front of it: only its format is kept.
    const Item value = peek(in);
    if (value.length == 0 && value.format != LEND) {
      parameter.format = value.format;
    } else {
      get_value(in, parameter, kParameterValue);
    }
  });
}

// S16F28: L,2 {Boolean ACKA, ERROR or L,0}
void put_acknowledge(Writer& out, const TCJ_CMD_ERR_INFO& status) {
  put_list(out, 2);
  put_word(out, ITEM_BOOLEAN, status.acka);
  if (status.error) {
    put_error(out, *status.error);
  } else {
    put_list(out, 0);
  }
}

void get_acknowledge(Reader& in, TCJ_CMD_ERR_INFO& status) {
  expect_list(in, 2);
  status.acka = get_word(in, ITEM_BOOLEAN);
  if (peek(in).length == 0) return expect_list(in, 0);
  make_entry(in, status.error,
             [&](Reader&, TERR_INFO& error) { get_error(in, error, get_text, kMaxLongErrorText); });
}

}  // namespace

// ---- Records ----

void KivInitTCJ_CMD_INFO(TCJ_CMD_INFO* command, const char* ctljobid, uint8_t ctljobcmd) {
  init_record(command, kCommand, [&](Builder& build, TCJ_CMD_INFO& made) {
    made = {copy_text(build, ctljobid), ctljobcmd, nullptr};
  });
}

int32_t KivPutTCJ_CMD_INFO(TCJ_CMD_INFO* command, const char* cpname, uint32_t format,
                           int32_t count, const void* value) {
  if (!command || command->parameter) return -1;
  return set_entry(command->parameter, kParameter, [&](Builder& build, TCJ_CMD_PARA& made) {
    made = {copy_text(build, cpname), format, count, make_value(build, format, count, value)};
  });
}

int32_t KivCopyTCJ_CMD_INFO(TCJ_CMD_INFO* dst, const TCJ_CMD_INFO* src) {
  return copy_record(dst, src, kCommand,
                     [](Builder& build, TCJ_CMD_INFO& to, const TCJ_CMD_INFO& from) {
                       to = {copy_text(build, from.ctljobid), from.ctljobcmd, nullptr};
                       if (!from.parameter) return;
                       make_entry(build, to.parameter, [&](Builder&, TCJ_CMD_PARA& parameter) {
                         copy_named_value(build, parameter, *from.parameter);
                       });
                     });
}

void KivFreeTCJ_CMD_INFO(TCJ_CMD_INFO* command) {
  if (!command) return;
  release(command->ctljobid);
  free_entry(command->parameter, kParameter.free);
}

void KivInitTCJ_CMD_ERR_INFO(TCJ_CMD_ERR_INFO* status, uint32_t acka, uint32_t has_error,
                             uint32_t errcode, const char* errtext) {
  init_record(status, kStatus, [&](Builder& build, TCJ_CMD_ERR_INFO& made) {
    made.acka = acka;
    if (!has_error) return;
    make_entry(build, made.error, [&](Builder&, TERR_INFO& error) {
      error = {errcode, copy_text_or_null(build, errtext)};
    });
  });
}

void KivFreeTCJ_CMD_ERR_INFO(TCJ_CMD_ERR_INFO* status) {
  if (status) free_entry(status->error, KivFreeTERR_INFO);
}

// ---- Body codecs ----

int32_t KivEncodeS16F27(TKIV_MSG* msg, const TCJ_CMD_INFO* command) {
  return encode_body(msg, command, AfterFailure::go_on, put_command);
}

// A failure releases what was read, and leaves CTLJOBCMD as it was read.
int32_t KivDecodeS16F27(TKIV_MSG* msg, TCJ_CMD_INFO* command) {
  return decode_body(msg, command, kCommand, From::start, get_command);
}

int32_t KivEncodeS16F28(TKIV_MSG* msg, const TCJ_CMD_ERR_INFO* status) {
  return encode_body(msg, status, AfterFailure::go_on, put_acknowledge);
}

// The same with ACKA.
int32_t KivDecodeS16F28(TKIV_MSG* msg, TCJ_CMD_ERR_INFO* status) {
  return decode_body(msg, status, kStatus, From::start, get_acknowledge);
}

// ---- Message calls ----

int32_t KIV_EncodeS16F27(uint8_t* buf, int32_t buflen, const TCJ_CMD_INFO* command,
                         uint32_t* outlen) {
  return encode_call(primary(16, 27), buf, buflen, outlen, KivEncodeS16F27, command);
}

int32_t KIV_DecodeS16F27(const uint8_t* buf, int32_t msglen, TCJ_CMD_INFO* command) {
  return decode_call(primary(16, 27), buf, msglen, KivDecodeS16F27, command);
}

int32_t KIV_EncodeS16F28(uint8_t* buf, int32_t buflen, const TCJ_CMD_ERR_INFO* status,
                         uint32_t* outlen) {
  return encode_call(reply(16, 28), buf, buflen, outlen, KivEncodeS16F28, status);
}

int32_t KIV_DecodeS16F28(const uint8_t* buf, int32_t msglen, TCJ_CMD_ERR_INFO* status) {
  return decode_call(reply(16, 28), buf, msglen, KivDecodeS16F28, status);
}
