// Enhanced remote command: S2F49 and S2F50.

#include "item/codec.h"

using namespace kiv;

static_assert(has_words<TERCMD_PARA>(6));
static_assert(has_words<TERCMD_INFO>(4));
static_assert(has_words<TERCMD_ERR_INFO>(4));

namespace {

constexpr int32_t kMaxCommandText = 1024;  // OBJSPEC, RCMD and CPNAME of a command.
constexpr int32_t kMaxAckName = 2048;      // CPNAME of an acknowledge.

// A value keeps its elements and a zero byte; an empty one keeps no buffer.
constexpr ValueRule kCommandValue{.max_bytes = 1024, .storage = Storage::terminated_or_null};

void free_parameter(TERCMD_PARA* parameter);

constexpr RecordKind kParameter{Mark::enhanced_command, free_parameter};
constexpr RecordKind kCommand{Mark::enhanced_command, KivFreeTERCMD_INFO};
constexpr RecordKind kAck{Mark::command_reply, KivFreeTERCMD_ERR_INFO};

// ---- Shapes ----

bool holds_values(const TERCMD_PARA& parameter) {
  return !parameter.nested && parameter.formats && parameter.value_counts && parameter.values;
}

bool has_value(const TERCMD_PARA& parameter, int32_t j) {
  return holds_values(parameter) && has_slot(parameter.formats, parameter.count, j);
}

bool is_filled(const TERCMD_PARA& parameter, int32_t j) {
  return parameter.formats[j] != ITEM_L || parameter.value_counts[j] != 0 || parameter.values[j];
}

// A parameter made with L whose values have not been filled, or one of no arrays at all.
bool has_no_filled_value(const TERCMD_PARA& parameter) {
  if (parameter.nested) return false;
  if (!holds_values(parameter)) return !parameter.formats && !parameter.values;
  for (int32_t j = 0; j < parameter.count; ++j) {
    if (is_filled(parameter, j)) return false;
  }
  return true;
}

// One value that is no list, which is sent without a list header.
bool is_single(const TERCMD_PARA& parameter) {
  return parameter.count == 1 && holds_values(parameter) && parameter.formats[0] != ITEM_L;
}

void make_value_arrays(auto& owner, TERCMD_PARA& parameter, int32_t count) {
  parameter.count = count;
  make_array(owner, parameter.formats, count);
  make_array(owner, parameter.value_counts, count);
  make_array(owner, parameter.values, count);
}

void free_values(TERCMD_PARA& parameter) {
  for (int32_t j = 0; parameter.values && j < parameter.count; ++j) release(parameter.values[j]);
  release(parameter.values);
  release(parameter.formats);
  release(parameter.value_counts);
}

// A parameter owns its name and either its values or its nested parameters' slots. A record built
// by hand may hold both: its values are freed before the walk counts the nested parameters down,
// while the count still bounds them.
constexpr TreeShape<TERCMD_PARA> kParameterTree{
    [](const TERCMD_PARA& parameter) { return parameter.nested; },
    [](TERCMD_PARA& parameter) -> int32_t& { return parameter.count; },
    [](TERCMD_PARA& parameter) {
      release(parameter.cpname);
      release(parameter.nested);
      free_values(parameter);
    },
    free_values,
};

// A parameter and its nested parameters, to any depth.
void free_parameter(TERCMD_PARA* parameter) {
  free_tree(parameter->nested, parameter->count, kParameterTree);
  kParameterTree.release(*parameter);
  *parameter = {};
}

// ---- Layouts ----

// A value is one item of its format. A text goes up to its first zero byte.
void put_command_value(Writer& out, const TERCMD_PARA& parameter, int32_t j) {
  const uint32_t format = parameter.formats[j];
  if (format == ITEM_A) return put_text(out, static_cast<const char*>(parameter.values[j]));
  put_value(out, format, parameter.value_counts[j], parameter.values[j]);
}

void KivPutEnRCmdPara(Writer& out, const TERCMD_PARA& parameter);

void put_values(Writer& out, const TERCMD_PARA& parameter) {
  if (parameter.count != 1) put_list(out, parameter.count);
  if (parameter.count > 0 && !holds_values(parameter)) return fail(out);
  for (int32_t j = 0; j < parameter.count; ++j) put_command_value(out, parameter, j);
}

// CEPVAL: L,n {L,2 {A CPNAME, CEPVAL}}, a single value, or L,n {value}. Each list header that
// stands for the CEPVAL, and each nested parameter's, is a level of nesting.
void put_cepval(Writer& out, const TERCMD_PARA& parameter) {
  if (parameter.nested) {
    return nest(out, [&] {
      put_each(out, parameter.nested, parameter.count, [&](Writer&, const TERCMD_PARA& nested) {
        nest(out, [&] { KivPutEnRCmdPara(out, nested); });
      });
    });
  }
  if (is_single(parameter)) return put_values(out, parameter);
  nest(out, [&] { put_values(out, parameter); });
}

// L,2 {A CPNAME, CEPVAL}
void KivPutEnRCmdPara(Writer& out, const TERCMD_PARA& parameter) {
  put_list(out, 2);
  put_text(out, parameter.cpname);
  put_cepval(out, parameter);
}

// A text of a command: NULL when empty.
char* KivGetITEM_A(Reader& in) {
  return get_text_or_null(in, kMaxCommandText);
}

void KivGetEnRCmdParaVal(Reader& in, TERCMD_PARA& parameter, int32_t j) {
  const Value value = get_value(in, kCommandValue);
  parameter.formats[j] = value.format;
  parameter.value_counts[j] = value.count;
  parameter.values[j] = value.data;
}

void get_values(Reader& in, TERCMD_PARA& parameter, int32_t count) {
  make_value_arrays(in, parameter, count);
  for (int32_t j = 0; j < count && !failed(in); ++j) KivGetEnRCmdParaVal(in, parameter, j);
}

void get_parameter(Reader& in, TERCMD_PARA& parameter);

// A list is one of nested parameters if its first element is a list, and else one of values.
void get_cepval(Reader& in, TERCMD_PARA& parameter) {
  if (peek(in).format != ITEM_L) return get_values(in, parameter, 1);
  nest(in, [&] {
    const int32_t count = get_list(in);
    if (count == 0) return;
    if (peek(in).format != ITEM_L) return get_values(in, parameter, count);
    make_slots(in, parameter.nested, parameter.count, count);
    get_entries(in, parameter.nested, parameter.count, [&](Reader&, TERCMD_PARA& nested) {
      nest(in, [&] { get_parameter(in, nested); });
    });
  });
}

// A parameter behind its list header.
void KivGetEnRCmdPara(Reader& in, TERCMD_PARA& parameter) {
  parameter.cpname = KivGetITEM_A(in);
  get_cepval(in, parameter);
}

// L,2 {A CPNAME, CEPVAL}
void get_parameter(Reader& in, TERCMD_PARA& parameter) {
  expect_list(in, 2);
  KivGetEnRCmdPara(in, parameter);
}

// A parameter puts all of its items, also behind one that does not fit; the command, whose writer
// stops at a failure, stops behind the parameter.
void put_parameter(Writer& out, const TERCMD_PARA& parameter) {
  out.after_failure = AfterFailure::go_on;
  KivPutEnRCmdPara(out, parameter);
  out.after_failure = AfterFailure::stop;
  if (failed(out)) fail(out);
}

// S2F49: L,4 {DATAID, A OBJSPEC, A RCMD, L,n {L,2 {A CPNAME, CEPVAL}}}
void put_command(Writer& out, const TERCMD_INFO& command) {
  put_list(out, 4);
  put_word(out, DATAID_FORMAT, 0);
  put_text(out, command.objspec);
  put_text(out, command.rcmd);
  put_each(out, command.parameters, command.count, put_parameter);
}

void get_command(Reader& in, TERCMD_INFO& command) {
  expect_list(in, 4);
  get_word_or_zero(in, DATAID_FORMAT);
  command.objspec = KivGetITEM_A(in);
  command.rcmd = KivGetITEM_A(in);
  get_each(in, command.parameters, command.count, get_parameter);
}

void make_ack_slots(auto& owner, TERCMD_ERR_INFO& ack, int32_t count) {
  make_slots(owner, ack.cpname, ack.count, std::max(count, 0));
  make_array(owner, ack.cpack, ack.count);
}

// S2F50: L,2 {B HCACK, L,n {L,2 {A CPNAME, U1 CPACK}}}
void put_ack(Writer& out, const TERCMD_ERR_INFO& ack) {
  put_list(out, 2);
  put_word(out, ITEM_B, ack.hcack);
  put_list(out, ack.count);
  if (!require_array(out, ack.cpack, ack.count)) return;
  for (int32_t i = 0; i < ack.count; ++i) {
    put_list(out, 2);
    put_text(out, entry_at(ack.cpname, ack.count, i));
    put_word(out, ITEM_U1, ack.cpack[i]);
  }
}

void get_ack(Reader& in, TERCMD_ERR_INFO& ack) {
  expect_list(in, 2);
  ack.hcack = get_word_or_zero(in, ITEM_B);
  make_ack_slots(in, ack, get_list(in));
  for (int32_t i = 0; i < ack.count && !failed(in); ++i) {
    expect_list(in, 2);
    ack.cpname[i] = get_text(in, kMaxAckName);
    ack.cpack[i] = get_word_or_zero(in, ITEM_U1);
  }
}

// ---- Filling and copying ----

void fill_single_value(Builder& build, TERCMD_PARA& parameter, const char* cpname, uint32_t format,
                       int32_t count, const void* value) {
  parameter.cpname = copy_text(build, cpname);
  make_value_arrays(build, parameter, 1);
  if (failed(build)) return;
  parameter.formats[0] = format;
  parameter.value_counts[0] = count;
  parameter.values[0] = make_value(build, format, count, value);
}

void copy_values(Builder& build, TERCMD_PARA& to, const TERCMD_PARA& from) {
  if (from.count < 1 || !holds_values(from)) return;
  make_value_arrays(build, to, from.count);
  for (int32_t j = 0; j < from.count && !failed(build); ++j) {
    to.formats[j] = from.formats[j];
    to.value_counts[j] = from.value_counts[j];
    to.values[j] = copy_value(build, from.formats[j], from.value_counts[j], from.values[j]);
  }
}

// As deep as put_cepval sends it: each list header that it writes is a level.
void KivCopyEnRCmdPara(Builder& build, TERCMD_PARA& to, const TERCMD_PARA& from) {
  to.cpname = copy_text(build, from.cpname);
  to.count = from.count;
  if (from.nested) {
    return nest(build, [&] {
      copy_slots(build, to.nested, from.nested, from.count, FreeSlot::stays_free,
                 [&](Builder&, TERCMD_PARA& copy, const TERCMD_PARA& nested) {
                   nest(build, [&] { KivCopyEnRCmdPara(build, copy, nested); });
                 });
    });
  }
  if (is_single(from)) return copy_values(build, to, from);
  nest(build, [&] { copy_values(build, to, from); });
}

void copy_command(Builder& build, TERCMD_INFO& to, const TERCMD_INFO& from) {
  to.objspec = copy_text(build, from.objspec);
  to.rcmd = copy_text(build, from.rcmd);
  to.count = from.count;
  copy_slots(build, to.parameters, from.parameters, from.count, FreeSlot::stays_free,
             KivCopyEnRCmdPara);
}

TERCMD_PARA* parameter_at(const TERCMD_INFO* command, int32_t i) {
  return command ? entry_at(command->parameters, command->count, i) : nullptr;
}

void copy_name(char* cpname, const TERCMD_PARA& parameter) {
  write_text(cpname, view(parameter.cpname));
}

void copy_out_value(const TERCMD_PARA& parameter, int32_t j, uint32_t* format, int32_t* count,
                    void* value) {
  *format = parameter.formats[j];
  *count = parameter.value_counts[j];
  if (*format != ITEM_L) kiv_set_vdval(value, parameter.values[j], *format, *count, *count);
}

}  // namespace

// ---- Records ----

void KivInitTERCMD_INFO(TERCMD_INFO* command, const char* objspec, const char* rcmd,
                        int32_t count) {
  init_record(command, kCommand, [&](Builder& build, TERCMD_INFO& made) {
    made.objspec = copy_text(build, objspec);
    made.rcmd = copy_text(build, rcmd);
    make_slots(build, made.parameters, made.count, count);
  });
}

int32_t KivPutTERCMD_INFO_PARA(TERCMD_INFO* command, const char* cpname, uint32_t format,
                               int32_t count, const void* value) {
  if (!command) return -1;
  return add_entry(command->parameters, command->count, kParameter,
                   [&](Builder& build, TERCMD_PARA& made) {
                     if (format != ITEM_L) {
                       return fill_single_value(build, made, cpname, format, count, value);
                     }
                     made.cpname = copy_text(build, cpname);
                     make_value_arrays(build, made, count);
                   });
}

int32_t KivPutTERCMD_PARA_VAL(TERCMD_INFO* command, int32_t i, int32_t j, uint32_t format,
                              int32_t count, const void* value) {
  TERCMD_PARA* parameter = parameter_at(command, i);
  if (!parameter || !has_value(*parameter, j)) return -1;
  Builder build{kParameter.mark};
  void* buffer = make_value(build, format, count, value);
  if (failed(build)) return -1;
  release(parameter->values[j]);
  parameter->formats[j] = format;
  parameter->value_counts[j] = count;
  parameter->values[j] = buffer;
  return 0;
}

int32_t KivPutTERCMD_PARA_EXT(TERCMD_INFO* command, const char* cpname, int32_t i, uint32_t format,
                              int32_t count, const void* value) {
  TERCMD_PARA* parameter = parameter_at(command, i);
  if (!parameter || !(parameter->nested || has_no_filled_value(*parameter))) return -1;
  // The nested parameter and, for a parameter that is still a list of values, its nested array
  // are made first, so that a failure changes nothing.
  Builder build{kParameter.mark};
  TERCMD_PARA* made = nullptr;
  make_entry(build, made, [&](Builder&, TERCMD_PARA& entry) {
    fill_single_value(build, entry, cpname, format, count, value);
  });
  TERCMD_PARA** nested = parameter->nested;
  if (!nested) make_array(build, nested, parameter->count);
  const int32_t slot = first_free_slot(nested, parameter->count);
  if (failed(build) || !nested || slot < 0) {
    free_entry(made, free_parameter);
    if (nested != parameter->nested) release(nested);
    return -1;
  }
  if (nested != parameter->nested) {
    free_values(*parameter);
    parameter->nested = nested;
  }
  nested[slot] = made;
  return 0;
}

int32_t KivGetTERCMD_PARA(const TERCMD_INFO* command, int32_t i, char* cpname, int32_t* count) {
  *cpname = '\0';
  const TERCMD_PARA* parameter = parameter_at(command, i);
  if (!parameter) return -1;
  copy_name(cpname, *parameter);
  *count = parameter->count;
  return 0;
}

int32_t KivGetTERCMD_PARA_VAL(const TERCMD_INFO* command, int32_t i, int32_t j, uint32_t* format,
                              int32_t* count, void* value) {
  const TERCMD_PARA* parameter = parameter_at(command, i);
  if (!parameter || !has_value(*parameter, j)) return -1;
  copy_out_value(*parameter, j, format, count, value);
  return 0;
}

int32_t KivGetTERCMD_PARA_EXT(const TERCMD_INFO* command, int32_t i, int32_t j, char* cpname,
                              uint32_t* format, int32_t* count, void* value) {
  *cpname = '\0';
  const TERCMD_PARA* parameter = parameter_at(command, i);
  if (!parameter || !parameter->nested) return -1;
  const TERCMD_PARA* nested = entry_at(parameter->nested, parameter->count, j);
  if (!nested || !has_value(*nested, 0)) return -1;
  copy_name(cpname, *nested);
  copy_out_value(*nested, 0, format, count, value);
  return 0;
}

int32_t KivCopyTERCMD_INFO(TERCMD_INFO* dst, const TERCMD_INFO* src) {
  return copy_record(dst, src, kCommand, copy_command);
}

void KivFreeTERCMD_INFO(TERCMD_INFO* command) {
  if (!command) return;
  release(command->objspec);
  release(command->rcmd);
  free_slots(command->parameters, command->count, free_parameter);
  *command = {};
}

void KivFreeEnRCmdPara(TERCMD_PARA* parameter) {
  free_entry(parameter, free_parameter);
}

int32_t KivInitTERCMD_ERR_INFO(TERCMD_ERR_INFO* ack, uint32_t hcack, int32_t count) {
  return init_record(ack, kAck, [&](Builder& build, TERCMD_ERR_INFO& made) {
    made.hcack = hcack;
    make_ack_slots(build, made, count);
  });
}

int32_t KivPutTERCMD_ERR_PARA(TERCMD_ERR_INFO* ack, int32_t i, const char* cpname, uint32_t cpack) {
  if (!ack || !ack->cpack || !has_slot(ack->cpname, ack->count, i) || ack->cpname[i]) return -1;
  if (set_text(ack->cpname[i], kAck.mark, cpname) != 0) return -1;
  ack->cpack[i] = cpack;
  return 0;
}

void KivFreeTERCMD_ERR_INFO(TERCMD_ERR_INFO* ack) {
  if (!ack) return;
  free_texts(ack->cpname, ack->count);
  release(ack->cpack);
  *ack = {};
}

// ---- Body codecs ----

int32_t KivEncodeS2F49(TKIV_MSG* msg, const TERCMD_INFO* command) {
  return encode_body(msg, command, AfterFailure::stop, put_command);
}

int32_t KivDecodeS2F49(TKIV_MSG* msg, TERCMD_INFO* command) {
  return decode_body(msg, command, kCommand, From::position, get_command);
}

int32_t KivEncodeS2F50(TKIV_MSG* msg, const TERCMD_ERR_INFO* ack) {
  return encode_body(msg, ack, AfterFailure::stop, put_ack);
}

int32_t KivDecodeS2F50(TKIV_MSG* msg, TERCMD_ERR_INFO* ack) {
  return decode_body(msg, ack, kAck, From::start, get_ack);
}

// ---- Message calls ----

int32_t KIV_EncodeS2F49(uint8_t* buf, int32_t buflen, const TERCMD_INFO* command,
                        uint32_t* outlen) {
  return encode_call(primary(2, 49), buf, buflen, outlen, KivEncodeS2F49, command);
}

int32_t KIV_DecodeS2F49(const uint8_t* buf, int32_t msglen, TERCMD_INFO* command) {
  return decode_call(primary(2, 49), buf, msglen, KivDecodeS2F49, command);
}

int32_t KIV_EncodeS2F50(uint8_t* buf, int32_t buflen, const TERCMD_ERR_INFO* ack,
                        uint32_t* outlen) {
  return encode_call(reply(2, 50), buf, buflen, outlen, KivEncodeS2F50, ack);
}

int32_t KIV_DecodeS2F50(const uint8_t* buf, int32_t msglen, TERCMD_ERR_INFO* ack) {
  return decode_call(reply(2, 50), buf, msglen, KivDecodeS2F50, ack);
}
