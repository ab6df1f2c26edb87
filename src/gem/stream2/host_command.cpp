// Host command: S2F41 and S2F42.

#include "item/codec.h"

using namespace kiv;

// Converts the host command S2F41 and its reply S2F42 between C records and message bodies, and
// builds, copies and frees those records. An Init function sets the fixed fields and reserves
// slots, Put functions fill the slots, and the record then goes to an encoder; a Free function
// releases what the record owns. The message calls at the end pair a stream and function with a
// body codec, which in turn hands a put or get layout function to the shared encoder or decoder. A
// parameter's value may be a list of further values, so encoding, decoding and copying recurse,
// and freeing walks the same tree.
static_assert(has_words<TRCMD_PARA>(4));
static_assert(has_words<TRCMD_INFO>(3));
static_assert(has_words<TRCMD_HERR_INFO>(4));
static_assert(has_words<TRCMD_ERR_INFO>(4));

namespace {

constexpr RecordKind kCommand{Mark::host_command, KivFreeTRCMD_INFO};
constexpr RecordKind kReply{Mark::command_reply, KivFreeTRCMD_HERR_INFO};
// Has the mark of kReply but its own free function, because this record holds two plain arrays and
// no texts.
constexpr RecordKind kErrors{Mark::command_reply, KivFreeTRCMD_ERR_INFO};

constexpr int32_t kMaxCommandItem = 1024;  // Characters of a text, or bytes of a value.
constexpr ValueRule kParameterValue{.max_bytes = kMaxCommandItem, .storage = Storage::terminated};
// Zero is a valid parameter index, so it cannot mark a free slot.
constexpr int32_t kFreeIndex = -1;

// The elements of a list value.
TRCMD_PARA** elements_of(const TRCMD_PARA& node) {
  return static_cast<TRCMD_PARA**>(node.data);
}

// The `data` of a list value holds its elements; that of any other value its buffer.
constexpr TreeShape<TRCMD_PARA> kValueTree{
    [](const TRCMD_PARA& node) { return node.format == ITEM_L ? elements_of(node) : nullptr; },
    [](TRCMD_PARA& node) -> int32_t& { return node.count; },
    [](TRCMD_PARA& node) {
      // For a list, releasing `data` frees just the array of element pointers, so the elements
      // must be gone by then.
      release(node.cpname);
      release(node.data);
    },
};

// A parameter's name and value, with the elements of a list value to any depth.
void free_parameter(TRCMD_PARA* node) {
  // Elements go before the node, whose release drops the array that leads to them. A plain value
  // also has a count, such as 3 for three numbers, so it is the null from children() that says
  // there is nothing below. The node's own memory is left to the caller.
  free_tree(kValueTree.children(*node), node->count, kValueTree);
  kValueTree.release(*node);
}

// ---- Layouts ----

void KivEncodeTRCMD_PARA_L(Writer& out, const TRCMD_PARA& node);

// CPVAL: any item, or L,n {CPVAL}
void put_parameter_value(Writer& out, const TRCMD_PARA& node) {
  // A plain value ends the recursion. L,2 {number, L,1 {text}} passes through nest twice, once for
  // each list.
  if (node.format != ITEM_L) return put_value(out, node);
  nest(out, [&] { KivEncodeTRCMD_PARA_L(out, node); });
}

void KivEncodeTRCMD_PARA_L(Writer& out, const TRCMD_PARA& node) {
  put_each(out, elements_of(node), node.count, put_parameter_value);
}

// Declared ahead because this function and get_parameter_value call each other.
void KivDecodeTRCMD_PARA_L(Reader& in, int32_t n, TRCMD_PARA& node);

void get_parameter_value(Reader& in, TRCMD_PARA& node) {
  // Peeking leaves the header unread, as both get_value and get_list have yet to read it.
  if (peek(in).format != ITEM_L) return get_value(in, node, kParameterValue);
  // Set before any element is read: kValueTree looks at the format to decide whether `data` holds
  // elements, so a half-read list can still be freed as one.
  node.format = ITEM_L;
  nest(in, [&] { KivDecodeTRCMD_PARA_L(in, get_list(in), node); });
}

// The `n` elements of a list value whose header has been read.
void KivDecodeTRCMD_PARA_L(Reader& in, int32_t n, TRCMD_PARA& node) {
  TRCMD_PARA** elements = nullptr;
  make_slots(in, elements, node.count, n);
  // Attached before the elements are read, so that they can be reached from the node if a later
  // read fails.
  node.data = elements;
  get_entries(in, elements, node.count, get_parameter_value);
}

// S2F41: L,2 {A RCMD, L,n {L,2 {A CPNAME, CPVAL}}}
void put_command(Writer& out, const TRCMD_INFO& command) {
  put_list(out, 2);
  put_text(out, command.rcmd);
  put_each(out, command.parameters, command.count, [&](Writer&, const TRCMD_PARA& parameter) {
    put_list(out, 2);
    put_text(out, parameter.cpname);
    put_parameter_value(out, parameter);
  });
}

void get_command(Reader& in, TRCMD_INFO& command) {
  expect_list(in, 2);
  command.rcmd = get_text_or_null(in, kMaxCommandItem);
  get_each(in, command.parameters, command.count, [&](Reader&, TRCMD_PARA& parameter) {
    expect_list(in, 2);
    parameter.cpname = get_text_or_null(in, kMaxCommandItem);
    get_parameter_value(in, parameter);
  });
}

// S2F42: L,2 {B HCACK, L,n {L,2 {A CPNAME, B CPACK}}}
void put_reply(Writer& out, const TRCMD_HERR_INFO& reply) {
  put_list(out, 2);
  put_word(out, ITEM_B, reply.hcack);
  put_list(out, reply.count);
  // Both arrays are checked before the loop, which indexes them up to the same count.
  if (!require_array(out, reply.cpname, reply.count)) return;
  if (!require_array(out, reply.cpack, reply.count)) return;
  for (int32_t i = 0; i < reply.count; ++i) {
    put_list(out, 2);
    put_text(out, reply.cpname[i]);
    put_word(out, ITEM_B, reply.cpack[i]);
  }
}

void get_reply(Reader& in, TRCMD_HERR_INFO& reply) {
  expect_list(in, 2);
  reply.hcack = get_word_or_zero(in, ITEM_B);
  make_slots(in, reply.cpname, reply.count, get_list(in));
  // Sized by the count that make_slots has just set, so that cpname[i] and cpack[i] stay a pair.
  make_array(in, reply.cpack, reply.count);
  // The failure test also covers the two allocations above, whose arrays must not be indexed if
  // they could not be made.
  for (int32_t i = 0; i < reply.count && !failed(in); ++i) {
    expect_list(in, 2);
    reply.cpname[i] = get_text_or_null(in, kMaxCommandItem);
    reply.cpack[i] = get_word_or_zero(in, ITEM_B);
  }
}

// ---- Filling and copying ----

// A value of the application's, as the Put functions store it.
void fill_value(Builder& build, TRCMD_PARA& node, uint32_t format, int32_t count,
                const void* value) {
  node.format = format;
  node.count = count;
  // For a list, `value` is ignored and `count` is the number of slots: ITEM_L with count 2 gives
  // two slots, to be filled by two calls of KivPutTRCMD_PARA.
  if (format == ITEM_L) {
    TRCMD_PARA** elements = nullptr;
    make_array(build, elements, count);
    node.data = elements;
  } else {
    node.data = make_value(build, format, count, value);
  }
}

// A value and, for a list, its elements, which have no names; as deep as the encoder sends it.
void copy_value_tree(Builder& build, TRCMD_PARA& to, const TRCMD_PARA& from) {
  to.format = from.format;
  to.count = from.count;
  if (from.format != ITEM_L) {
    to.data = KivDupItemData(build, from.format, from.count, from.data);
    return;
  }
  nest(build, [&] {
    TRCMD_PARA** elements = nullptr;
    copy_slots(build, elements, elements_of(from), from.count, FreeSlot::stays_free,
               copy_value_tree);
    to.data = elements;
  });
}

// The texts are copied as the Init and Put functions copy theirs: a NULL one becomes empty.
void copy_command(Builder& build, TRCMD_INFO& to, const TRCMD_INFO& from) {
  to.rcmd = copy_text(build, from.rcmd);
  // Unlike make_slots, copy_slots is not given the count field of the copy, so it is set here.
  to.count = from.count;
  copy_slots(build, to.parameters, from.parameters, from.count, FreeSlot::stays_free,
             [](Builder& owner, TRCMD_PARA& parameter, const TRCMD_PARA& source) {
               parameter.cpname = copy_text(owner, source.cpname);
               copy_value_tree(owner, parameter, source);
             });
}

}  // namespace

// ---- Records ----

void KivInitTRCMD_INFO(TRCMD_INFO* command, const char* rcmd, int32_t count) {
  init_record(command, kCommand, [&](Builder& build, TRCMD_INFO& made) {
    made.rcmd = copy_text(build, rcmd);
    make_slots(build, made.parameters, made.count, count);
  });
}

int32_t KivPutTRCMD_INFO(TRCMD_INFO* command, const char* cpname, uint32_t format, int32_t count,
                         const void* value) {
  if (!command) return -1;
  // The entry takes the command's mark but free_parameter, since kCommand's own function frees a
  // whole command.
  return add_entry(command->parameters, command->count, {kCommand.mark, free_parameter},
                   [&](Builder& build, TRCMD_PARA& made) {
                     made.cpname = copy_text(build, cpname);
                     fill_value(build, made, format, count, value);
                   });
}

int32_t KivPutTRCMD_PARA(TRCMD_INFO* command, int32_t index, uint32_t format, int32_t count,
                         const void* value) {
  const TRCMD_PARA* parameter =
      command ? entry_at(command->parameters, command->count, index) : nullptr;
  // Only a list's `data` is an array of slots; adding to any other value would treat its buffer as
  // pointers. The index selects one of the command's own parameters, so elements are added one
  // level deep.
  if (!parameter || parameter->format != ITEM_L) return -1;
  return add_entry(
      elements_of(*parameter), parameter->count, {kCommand.mark, free_parameter},
      [&](Builder& build, TRCMD_PARA& made) { fill_value(build, made, format, count, value); });
}

int32_t KivCopyTRCMD_INFO(TRCMD_INFO* dst, const TRCMD_INFO* src) {
  // A null on either side returns 0, not the -1 of the Put functions, and leaves dst untouched.
  if (!dst || !src) return 0;
  return copy_record(dst, src, kCommand, copy_command);
}

void KivFreeTRCMD_INFO(TRCMD_INFO* command) {
  if (!command) return;
  release(command->rcmd);
  free_slots(command->parameters, command->count, free_parameter);
  *command = {};
}

void KivFreeTRCMD_INFO_ALL(TRCMD_INFO* command) {
  free_entry(command, KivFreeTRCMD_INFO);
}

int32_t KivInitTRCMD_HERR_INFO(TRCMD_HERR_INFO* reply, uint32_t hcack, int32_t count) {
  return init_record(reply, kReply, [&](Builder& build, TRCMD_HERR_INFO& made) {
    made.hcack = hcack;
    make_slots(build, made.cpname, made.count, count);
    make_array(build, made.cpack, count);
  });
}

int32_t KivPutTRCMD_HERR_PARA(TRCMD_HERR_INFO* reply, int32_t index, const char* cpname,
                              uint32_t cpack) {
  if (!reply || !has_slot(reply->cpname, reply->count, index) || !reply->cpack) return -1;
  // The name goes first because storing it can fail, and cpack then keeps its former value.
  if (set_text(reply->cpname[index], kReply.mark, cpname) != 0) return -1;
  reply->cpack[index] = cpack;
  return 0;
}

void KivFreeTRCMD_HERR_INFO(TRCMD_HERR_INFO* reply) {
  if (!reply) return;
  free_texts(reply->cpname, reply->count);
  release(reply->cpack);
  *reply = {};
}

int32_t KivInitTRCMD_ERR_INFO(const TRCMD_INFO* command, TRCMD_ERR_INFO* errors, uint32_t hcack,
                              int32_t count) {
  if (!errors) return -1;
  *errors = {};
  // Each entry refers to a parameter of the command, so a command with 3 parameters allows a count
  // up to 3, and 4 is refused. The record has already been cleared without releasing anything, so
  // one that still owns arrays must be freed before this call.
  if (!command || count > command->count) return -1;
  return init_record(errors, kErrors, [&](Builder& build, TRCMD_ERR_INFO& made) {
    made.hcack = hcack;
    // A zero or negative count is accepted and gives a record with hcack but no arrays.
    if (count < 1) return;
    made.count = count;
    make_array(build, made.index, count);
    make_array(build, made.cpack, count);
    if (made.index) std::fill_n(made.index, count, kFreeIndex);
  });
}

int32_t KivPutTRCMD_ERR_PARA(const TRCMD_INFO* command, TRCMD_ERR_INFO* errors, int32_t index,
                             uint32_t cpack) {
  if (!command || !errors || index < 0 || index >= command->count || !errors->cpack) return -1;
  // With two slots, index starts as {-1, -1}; reporting parameter 1 makes it {1, -1}, the next
  // report takes the second slot, and a third returns -1. Duplicates are not looked for, so
  // reporting a parameter twice uses two slots.
  const int32_t slot = first_slot_of(errors->index, errors->count, kFreeIndex);
  if (slot < 0) return -1;
  errors->index[slot] = index;
  errors->cpack[slot] = cpack;
  return 0;
}

void KivFreeTRCMD_ERR_INFO(TRCMD_ERR_INFO* errors) {
  if (!errors) return;
  release(errors->index);
  release(errors->cpack);
  *errors = {};
}

// ---- Body codecs ----

int32_t KivEncodeS2F41(TKIV_MSG* msg, const TRCMD_INFO* command) {
  return encode_body(msg, command, AfterFailure::stop, put_command);
}

int32_t KivDecodeS2F41(TKIV_MSG* msg, TRCMD_INFO* command) {
  return decode_body(msg, command, kCommand, From::start, get_command);
}

int32_t KivEncodeS2F42(TKIV_MSG* msg, const TRCMD_HERR_INFO* reply) {
  return encode_body(msg, reply, AfterFailure::go_on, put_reply);
}

int32_t KivDecodeS2F42(TKIV_MSG* msg, TRCMD_HERR_INFO* reply) {
  return decode_body(msg, reply, kReply, From::position, get_reply);
}

// ---- Message calls ----

int32_t KIV_EncodeS2F41(uint8_t* buf, int32_t buflen, const TRCMD_INFO* command, uint32_t* outlen) {
  // In SECS-II an odd function is a primary message and the even one after it its reply, hence
  // primary() for 41 and reply() for 42.
  return encode_call(primary(2, 41), buf, buflen, outlen, KivEncodeS2F41, command);
}

int32_t KIV_DecodeS2F41(const uint8_t* buf, int32_t msglen, TRCMD_INFO* command) {
  return decode_call(primary(2, 41), buf, msglen, KivDecodeS2F41, command);
}

// The record cannot be called `reply` here, as that parameter would hide the reply() function
// called in the body.
int32_t KIV_EncodeS2F42(uint8_t* buf, int32_t buflen, const TRCMD_HERR_INFO* acknowledge,
                        uint32_t* outlen) {
  return encode_call(reply(2, 42), buf, buflen, outlen, KivEncodeS2F42, acknowledge);
}

int32_t KIV_DecodeS2F42(const uint8_t* buf, int32_t msglen, TRCMD_HERR_INFO* acknowledge) {
  return decode_call(reply(2, 42), buf, msglen, KivDecodeS2F42, acknowledge);
}
