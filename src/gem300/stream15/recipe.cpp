// Recipes and their creation: S15F13 and S15F14.

#include "gem300/stream15/recipe.h"

using namespace kiv;

// name_of in named_value.h unpacks a parameter into exactly four fields by position: name, format,
// count and data. Another field would break that, and another order would mix them up.
static_assert(has_words<TRCP_PARA>(4));
static_assert(has_words<TRCP_INFO>(4));
static_assert(has_words<TRCP_ERR_INFO>(3));

namespace {

constexpr RecordKind kParameter{Mark::recipe, KivFreeTRCP_PARA};
constexpr RecordKind kStatus{Mark::recipe_reply, clear_reply<TRCP_ERR_INFO>};

// The name and the bytes of the value share one limit. A parameter without a name is accepted and
// gets a null name.
constexpr NamedValueRule kParameterRule{
    .get_name = get_text_or_null,
    .max_name = kMaxRecipeItem,
    .value = {.max_bytes = kMaxRecipeItem, .storage = Storage::value_buffer_or_null},
};

// ---- Layouts ----

// S15F13: L,5 {DATAID, Boolean RCPUPDT, A RCPSPEC, L,n {L,2 {A RCPPARNM, RCPPARVAL}}, A RCPBODY}
void put_creation(Writer& out, const TRCP_INFO& recipe, uint32_t rcpupdt) {
  put_list(out, 5);
  // The DATAID is not taken from the caller but asked for with the stream number, 15.
  put_word(out, DATAID_FORMAT, KivGetDataId(15));
  put_word(out, ITEM_BOOLEAN, rcpupdt);
  put_text(out, recipe.rcpspec);
  put_named_values(out, recipe.parameters, recipe.count);
  put_text(out, recipe.rcpbody);
}

void get_creation(Reader& in, TRCP_INFO& recipe, uint32_t& rcpupdt) {
  expect_list(in, 5);
  // The value is dropped, but the item still has to be read, as the next one begins behind it.
  get_word_or_zero(in, DATAID_FORMAT);
  // Returning here leaves the caller's rcpupdt untouched when the list header or the DATAID is
  // bad. A failure further down can come after it has been written.
  if (failed(in)) return;
  rcpupdt = get_word_or_zero(in, ITEM_BOOLEAN);
  // A recipe must have a RCPSPEC, whereas an empty RCPBODY is accepted and becomes null.
  recipe.rcpspec = get_nonempty_text(in, kMaxRecipeItem);
  get_named_values(in, recipe.parameters, recipe.count, kParameterRule);
  recipe.rcpbody = get_text_or_null(in, kMaxRecipeItem);
}

// ---- Filling and copying ----

// A parameter of format 0 is taken for a text, which ends at its zero byte however long it is. The
// source itself becomes that text of format A, counted with its terminator, in its own block.
void copy_parameter(Builder& build, TRCP_PARA& to, TRCP_PARA& from) {
  // Changes the source before the copy is taken, so that both end up with the same format and
  // count. A second copy finds format A and does not count again.
  if (from.format == ITEM_L) {
    from.format = ITEM_A;
    // For the data "abc" this gives 3 + 1 = 4, whatever count was before. Without data the count
    // stays as it is.
    if (from.data) from.count = KivStrLen(static_cast<const char*>(from.data)) + 1;
  }
  copy_named_value(build, to, from);
  // An empty text has a buffer in the copy, even where the source has none.
  if (!to.data && to.count == 0) to.data = make_value_buffer(build, to.format, 0);
}

}  // namespace

namespace kiv {

// The recipe is const, but its slots point to parameters that are not: in the second branch
// copy_parameter may rewrite format and count in the source as well. Only as_it_stands leaves the
// source unchanged. The two also treat a free slot differently, keeping it free or making it a
// blank parameter.
void copy_recipe(Builder& build, TRCP_INFO& to, const TRCP_INFO& from, RecipeCopy how) {
  to.rcpspec = copy_text(build, from.rcpspec);
  to.rcpbody = copy_text(build, from.rcpbody);
  // KivFreeTRCP_INFO goes by this count, so it has to match the slot array.
  to.count = from.count;
  if (how == RecipeCopy::as_it_stands) {
    copy_slots(build, to.parameters, from.parameters, from.count, FreeSlot::stays_free,
               copy_named_value<TRCP_PARA>);
  } else {
    copy_slots(build, to.parameters, from.parameters, from.count, FreeSlot::becomes_blank,
               copy_parameter);
  }
}

void* make_recipe_value(Builder& build, uint32_t format, int32_t count, const void* data) {
  void* buffer = nullptr;
  // Sets buffer through the reference; the next call then puts the data into it. Both get the
  // count twice.
  KivPrepValBuff(build, buffer, format, count, count, data);
  kiv_set_vdval(buffer, data, format, count, count);
  return buffer;
}

}  // namespace kiv

// ---- Records ----

void KivCopyTRCP_PARA(TRCP_PARA* dst, TRCP_PARA* src) {
  // Without a source, dst is left as it is and not even initialized.
  if (!src) return;
  init_record(dst, kParameter,
              [&](Builder& build, TRCP_PARA& made) { copy_parameter(build, made, *src); });
}

void KivFreeTRCP_PARA(TRCP_PARA* parameter) {
  // The texts are released, but format and count stay, so the parameter is not blank afterwards.
  free_named_value(parameter);
}

void KivInitTRCP_INFO(TRCP_INFO* recipe, const char* rcpspec, const char* rcpbody, int32_t count) {
  KivInitRcpInfo(recipe, rcpspec, rcpbody, count);
}

void KivInitRcpInfo(TRCP_INFO* recipe, const char* rcpspec, const char* rcpbody, int32_t count) {
  // The slots start out free, and KivPutTRCP_PARA fills them later. So count has to be the number
  // of parameters that will be added, not the number present.
  init_record(recipe, kRecipe, [&](Builder& build, TRCP_INFO& made) {
    made.rcpspec = copy_text(build, rcpspec);
    made.rcpbody = copy_text_or_null(build, rcpbody);
    make_slots(build, made.parameters, made.count, count);
  });
}

int32_t KivPutTRCP_PARA(TRCP_INFO* recipe, const char* rcpparnm, uint32_t format, int32_t count,
                        const void* data) {
  if (!recipe) return -1;
  // Two different counts: recipe->count is the number of slots, count is the length of the value.
  return KivPutTRCP_PARA_ARRAY(recipe->parameters, recipe->count, Mark::recipe, rcpparnm, format,
                               count, data);
}

int32_t KivCopyTRCP_INFO(TRCP_INFO* dst, const TRCP_INFO* src) {
  return copy_record(dst, src, kRecipe, [](Builder& build, TRCP_INFO& to, const TRCP_INFO& from) {
    // Parameters in list format become texts here, in the source too, see copy_parameter.
    copy_recipe(build, to, from, RecipeCopy::lists_as_texts);
  });
}

void KivFreeTRCP_INFO(TRCP_INFO* recipe) {
  if (!recipe) return;
  release(recipe->rcpspec);
  release(recipe->rcpbody);
  // Uses the count, so it has to run before the record is zeroed.
  free_slots(recipe->parameters, recipe->count, KivFreeTRCP_PARA);
  *recipe = {};
}

void KivFreeTRCP_INFO_ALL(TRCP_INFO* recipe) {
  free_entry(recipe, KivFreeTRCP_INFO);
}

void KivInitTRCP_ERR_INFO(TRCP_ERR_INFO* status, uint32_t rmack, int32_t count) {
  init_status(status, kStatus, rmack, count);
}

int32_t KivPutTRCP_ERR_INFO(TRCP_ERR_INFO* status, uint32_t errcode, const char* errtext) {
  if (!status) return -1;
  return KivPutTERR_INFO_LIST(status->errors, status->count, errcode, errtext);
}

void KivFreeTRCP_ERR_INFO(TRCP_ERR_INFO* status) {
  // A status without an error list is not cleared and keeps its acknowledge code. The decoder
  // works with clear_reply itself, which has no such condition.
  if (status && status->errors) clear_reply(status);
}

// ---- Body codecs ----

int32_t KivEncodeS15F4(TKIV_MSG* msg, const TRCP_ERR_INFO* status) {
  // The body is the same for several replies of stream 15: S15F14 is encoded with this function as
  // well.
  return encode_body(msg, status, AfterFailure::go_on, put_rmstatus<TRCP_ERR_INFO>);
}

int32_t KivDecodeS15FRsp(TKIV_MSG* msg, TRCP_ERR_INFO* status) {
  return decode_body(msg, status, kStatus, From::start, get_rmstatus<TRCP_ERR_INFO>);
}

int32_t KivEncodeS15F13(TKIV_MSG* msg, const TRCP_INFO* recipe, uint32_t rcpupdt) {
  return encode_body(msg, recipe, AfterFailure::go_on,
                     [&](Writer& out, const TRCP_INFO& sent) { put_creation(out, sent, rcpupdt); });
}

int32_t KivDecodeS15F13(TKIV_MSG* msg, TRCP_INFO* recipe, uint32_t* rcpupdt) {
  // The lambda binds *rcpupdt to a reference, so the pointer must not be null.
  return decode_body(msg, recipe, kRecipe, From::start,
                     [&](Reader& in, TRCP_INFO& read) { get_creation(in, read, *rcpupdt); });
}

int32_t KivMakeS15F13Response(uint32_t, const TRCP_ERR_INFO* status, TKIV_MSG* msg, uint32_t,
                              uint32_t) {
  return KivEncodeS15F4(msg, status);
}

int32_t KivMakeS15F13ResponseExt(const TRCP_ERR_INFO* status, TKIV_MSG* msg, uint32_t, uint32_t) {
  return KivEncodeS15F4(msg, status);
}

// ---- Message calls ----

int32_t KIV_EncodeS15F13(uint8_t* buf, int32_t buflen, const TRCP_INFO* recipe, uint32_t rcpupdt,
                         uint32_t* outlen) {
  return encode_call(primary(15, 13), buf, buflen, outlen, KivEncodeS15F13, recipe, rcpupdt);
}

int32_t KIV_DecodeS15F13(const uint8_t* buf, int32_t msglen, TRCP_INFO* recipe, uint32_t* rcpupdt) {
  return decode_call(primary(15, 13), buf, msglen, KivDecodeS15F13, recipe, rcpupdt);
}

int32_t KIV_EncodeS15F14(uint8_t* buf, int32_t buflen, const TRCP_ERR_INFO* status,
                         uint32_t* outlen) {
  // Only the header tells this message from the others that share the status body.
  return encode_call(reply(15, 14), buf, buflen, outlen, KivEncodeS15F4, status);
}

int32_t KIV_DecodeS15F14(const uint8_t* buf, int32_t msglen, TRCP_ERR_INFO* status) {
  return decode_call(reply(15, 14), buf, msglen, KivDecodeS15FRsp, status);
}
