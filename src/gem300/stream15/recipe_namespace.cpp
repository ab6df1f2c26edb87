// Recipe namespaces, recipe space and recipe status: S15F3 to S15F10.

#include "gem300/stream15/recipe.h"

using namespace kiv;

static_assert(has_words<TRCP_ACT_INFO>(2));
static_assert(has_words<TRCP_RENAME_INFO>(2));
static_assert(has_words<TRCP_S15F8_INFO>(4));
static_assert(has_words<TRCP_S15F10_INFO>(5));

namespace {

constexpr RecordKind kAction{Mark::recipe_request, KivFreeTRCP_ACT_INFO};
constexpr RecordKind kRename{Mark::recipe_request, KivFreeTRCP_RENAME_INFO};
constexpr RecordKind kSpace{Mark::recipe_reply, clear_reply<TRCP_S15F8_INFO>};
constexpr RecordKind kRecipeStatus{Mark::recipe_reply, KivFreeTRCP_S15F10_INFO};

// OBJSPEC of S15F7 and RCPSPEC of S15F9.
constexpr int32_t kMaxRequestedSpecifier = 255;

// ---- Layouts ----

// S15F3: L,2 {A RMNSSPEC, U1 RMNSCMD}
void put_action(Writer& out, const TRCP_ACT_INFO& request) {
  put_list(out, 2);
  put_text(out, request.rmnsspec);
  put_word(out, ITEM_U1, request.rmnscmd);
}

// The texts stay in the body, for the record or the caller's buffers.
struct ActionItems {
  std::string_view rmnsspec;
  uint32_t rmnscmd;
};

ActionItems get_action_items(Reader& in) {
  expect_list(in, 2);
  const std::string_view rmnsspec = get_chars(in, kMaxSpecifier);
  return {rmnsspec, get_word_or_zero(in, ITEM_U1)};
}

void get_action(Reader& in, TRCP_ACT_INFO& request) {
  const ActionItems items = get_action_items(in);
  request = {copy_chars_or_null(in, items.rmnsspec), items.rmnscmd};
}

// S15F5: L,2 {A RMNSSPEC, A RMNEWNS}
void put_rename(Writer& out, const TRCP_RENAME_INFO& request) {
  put_list(out, 2);
  put_text(out, request.rmnsspec);
  put_text(out, request.rmnewns);
}

struct RenameItems {
  std::string_view rmnsspec;
  std::string_view rmnewns;
};

RenameItems get_rename_items(Reader& in) {
  expect_list(in, 2);
  const std::string_view rmnsspec = get_chars(in, kMaxSpecifier);
  return {rmnsspec, get_chars(in, kMaxSpecifier)};
}

void get_rename(Reader& in, TRCP_RENAME_INFO& request) {
  const RenameItems items = get_rename_items(in);
  request = {copy_chars_or_null(in, items.rmnsspec), copy_chars_or_null(in, items.rmnewns)};
}

// S15F8: L,2 {U4 RMSPACE, RMSTATUS}
void put_space(Writer& out, const TRCP_S15F8_INFO& space) {
  put_list(out, 2);
  put_word(out, ITEM_U4, space.rmspace);
  put_rmstatus(out, space);
}

void get_space(Reader& in, TRCP_S15F8_INFO& space) {
  expect_list(in, 2);
  space.rmspace = get_word(in, ITEM_U4);
  get_rmstatus(in, space);
}

// S15F10: L,3 {U1 RCPSTAT, A RCPVERS, RMSTATUS}
void put_recipe_status(Writer& out, const TRCP_S15F10_INFO& status) {
  put_list(out, 3);
  put_word(out, ITEM_U1, status.rcpstat);
  put_text(out, status.rcpvers);
  put_rmstatus(out, status);
}

void get_recipe_status(Reader& in, TRCP_S15F10_INFO& status) {
  expect_list(in, 3);
  status.rcpstat = get_word(in, ITEM_U1);
  status.rcpvers = get_text(in, kMaxRecipeItem);
  get_rmstatus(in, status);
}

}  // namespace

// ---- Records ----

void KivInitTRCP_ACT_INFO(TRCP_ACT_INFO* request, const char* rmnsspec, uint32_t rmnscmd) {
  init_record(request, kAction, [&](Builder& build, TRCP_ACT_INFO& made) {
    made = {copy_text(build, rmnsspec), rmnscmd};
  });
}

int32_t KivCopyTRCP_ACT_INFO(TRCP_ACT_INFO* dst, const TRCP_ACT_INFO* src) {
  return copy_record(dst, src, kAction,
                     [](Builder& build, TRCP_ACT_INFO& to, const TRCP_ACT_INFO& from) {
                       to = {copy_text_or_null(build, from.rmnsspec), from.rmnscmd};
                     });
}

void KivFreeTRCP_ACT_INFO(TRCP_ACT_INFO* request) {
  if (!request) return;
  release(request->rmnsspec);
  *request = {};
}

void KivInitTRCP_RENAME_INFO(TRCP_RENAME_INFO* request, const char* rmnsspec, const char* rmnewns) {
  init_record(request, kRename, [&](Builder& build, TRCP_RENAME_INFO& made) {
    made = {copy_text(build, rmnsspec), copy_text(build, rmnewns)};
  });
}

int32_t KivCopyTRCP_RENAME_INFO(TRCP_RENAME_INFO* dst, const TRCP_RENAME_INFO* src) {
  return copy_record(
      dst, src, kRename, [](Builder& build, TRCP_RENAME_INFO& to, const TRCP_RENAME_INFO& from) {
        to = {copy_text_or_null(build, from.rmnsspec), copy_text_or_null(build, from.rmnewns)};
      });
}

void KivFreeTRCP_RENAME_INFO(TRCP_RENAME_INFO* request) {
  if (!request) return;
  release(request->rmnsspec);
  release(request->rmnewns);
  *request = {};
}

void KivInitTRCP_S15F8_INFO(TRCP_S15F8_INFO* space, uint32_t rmspace, uint32_t rmack,
                            int32_t count) {
  init_record(space, kSpace, [&](Builder& build, TRCP_S15F8_INFO& made) {
    made.rmspace = rmspace;
    made.rmack = rmack;
    make_slots(build, made.errors, made.count, count);
  });
}

int32_t KivPutTRCP_S15F8_INFO(TRCP_S15F8_INFO* space, uint32_t errcode, const char* errtext) {
  if (!space) return -1;
  return KivPutTERR_INFO_LIST(space->errors, space->count, errcode, errtext);
}

void KivFreeTRCP_S15F8_INFO(TRCP_S15F8_INFO* space) {
  if (space && space->errors) clear_reply(space);
}

void KivInitTRCP_S15F10_INFO(TRCP_S15F10_INFO* status, uint32_t rcpstat, const char* rcpvers,
                             uint32_t rmack, int32_t count) {
  init_record(status, kRecipeStatus, [&](Builder& build, TRCP_S15F10_INFO& made) {
    made.rcpstat = rcpstat;
    made.rcpvers = copy_text(build, rcpvers);
    made.rmack = rmack;
    make_slots(build, made.errors, made.count, count);
  });
}

int32_t KivPutTRCP_S15F10_INFO(TRCP_S15F10_INFO* status, uint32_t errcode, const char* errtext) {
  if (!status) return -1;
  return KivPutTERR_INFO_LIST(status->errors, status->count, errcode, errtext);
}

void KivFreeTRCP_S15F10_INFO(TRCP_S15F10_INFO* status) {
  if (!status) return;
  release(status->rcpvers);
  clear_reply(status);
}

// ---- Body codecs ----

int32_t KivEncodeS15F3(TKIV_MSG* msg, const TRCP_ACT_INFO* request) {
  return encode_body(msg, request, AfterFailure::go_on, put_action);
}

int32_t KivDecodeS15F3(TKIV_MSG* msg, TRCP_ACT_INFO* request) {
  return decode_body(msg, request, kAction, From::start, get_action);
}

int32_t KivDecodeS15F3Ext(TKIV_MSG* msg, TRCP_ACT_INFO** request) {
  return decode_new(msg, request, kAction.mark, KivDecodeS15F3);
}

int32_t KivEncodeS15F5(TKIV_MSG* msg, const TRCP_RENAME_INFO* request) {
  return encode_body(msg, request, AfterFailure::go_on, put_rename);
}

int32_t KivDecodeS15F5(TKIV_MSG* msg, TRCP_RENAME_INFO* request) {
  return decode_body(msg, request, kRename, From::start, get_rename);
}

int32_t KivDecodeS15F5X(TKIV_MSG* msg, char** rmnsspec, char** rmnewns) {
  TRCP_RENAME_INFO request{};
  const int32_t result = KivDecodeS15F5(msg, &request);
  *rmnsspec = request.rmnsspec;
  *rmnewns = request.rmnewns;
  return result;
}

int32_t KivMakeS15F5Response(uint32_t, const TRCP_ERR_INFO* status, TKIV_MSG* msg, uint32_t,
                             uint32_t) {
  return KivEncodeS15F4(msg, status);
}

int32_t KivMakeS15F5ResponseExt(const TRCP_ERR_INFO* status, TKIV_MSG* msg, uint32_t, uint32_t) {
  return KivEncodeS15F4(msg, status);
}

int32_t KivEncodeS15F8(TKIV_MSG* msg, const TRCP_S15F8_INFO* space) {
  return encode_body(msg, space, AfterFailure::stop, put_space);
}

int32_t KivDecodeS15F8(TKIV_MSG* msg, TRCP_S15F8_INFO* space) {
  return decode_body(msg, space, kSpace, From::position, get_space);
}

int32_t KivEncodeS15F10(TKIV_MSG* msg, const TRCP_S15F10_INFO* status) {
  return encode_body(msg, status, AfterFailure::stop, put_recipe_status);
}

int32_t KivDecodeS15F10(TKIV_MSG* msg, TRCP_S15F10_INFO* status) {
  return decode_body(msg, status, kRecipeStatus, From::start, get_recipe_status);
}

// ---- Message calls ----

int32_t KIV_EncodeS15F3(uint8_t* buf, int32_t buflen, const TRCP_ACT_INFO* request,
                        uint32_t* outlen) {
  return encode_call(primary(15, 3), buf, buflen, outlen, KivEncodeS15F3, request);
}

int32_t KIV_DecodeS15F3(const uint8_t* buf, int32_t msglen, TRCP_ACT_INFO* request) {
  return decode_call(primary(15, 3), buf, msglen, KivDecodeS15F3, request);
}

int32_t KIV_EncodeS15F3Ext(uint8_t* buf, int32_t buflen, const char* rmnsspec, uint32_t rmnscmd,
                           uint32_t* outlen) {
  // The encoder only reads the record, so it can hold the caller's text.
  const TRCP_ACT_INFO request{const_cast<char*>(rmnsspec), rmnscmd};
  return KIV_EncodeS15F3(buf, buflen, &request, outlen);
}

int32_t KIV_DecodeS15F3Ext(const uint8_t* buf, int32_t msglen, char* rmnsspec, uint32_t* rmnscmd) {
  return decode_call(primary(15, 3), buf, msglen, [&](TKIV_MSG* msg) {
    Reader in = begin_get(msg, From::start);
    const ActionItems items = get_action_items(in);
    if (!failed(in)) {
      write_text(rmnsspec, items.rmnsspec);
      *rmnscmd = items.rmnscmd;
    }
    return end_get(in);
  });
}

int32_t KIV_EncodeS15F4(uint8_t* buf, int32_t buflen, const TRCP_ERR_INFO* status,
                        uint32_t* outlen) {
  return encode_call(reply(15, 4), buf, buflen, outlen, KivEncodeS15F4, status);
}

int32_t KIV_DecodeS15F4(const uint8_t* buf, int32_t msglen, TRCP_ERR_INFO* status) {
  return decode_call(reply(15, 4), buf, msglen, KivDecodeS15FRsp, status);
}

int32_t KIV_EncodeS15F5(uint8_t* buf, int32_t buflen, const TRCP_RENAME_INFO* request,
                        uint32_t* outlen) {
  return encode_call(primary(15, 5), buf, buflen, outlen, KivEncodeS15F5, request);
}

int32_t KIV_DecodeS15F5(const uint8_t* buf, int32_t msglen, TRCP_RENAME_INFO* request) {
  return decode_call(primary(15, 5), buf, msglen, KivDecodeS15F5, request);
}

int32_t KIV_EncodeS15F5Ext(uint8_t* buf, int32_t buflen, const char* rmnsspec, const char* rmnewns,
                           uint32_t* outlen) {
  const TRCP_RENAME_INFO request{const_cast<char*>(rmnsspec), const_cast<char*>(rmnewns)};
  return KIV_EncodeS15F5(buf, buflen, &request, outlen);
}

int32_t KIV_DecodeS15F5Ext(const uint8_t* buf, int32_t msglen, char* rmnsspec, char* rmnewns) {
  return decode_call(primary(15, 5), buf, msglen, [&](TKIV_MSG* msg) {
    Reader in = begin_get(msg, From::start);
    const RenameItems items = get_rename_items(in);
    if (!failed(in)) {
      write_text(rmnsspec, items.rmnsspec);
      write_text(rmnewns, items.rmnewns);
    }
    return end_get(in);
  });
}

int32_t KIV_EncodeS15F6(uint8_t* buf, int32_t buflen, const TRCP_ERR_INFO* status,
                        uint32_t* outlen) {
  return encode_call(reply(15, 6), buf, buflen, outlen, KivEncodeS15F4, status);
}

int32_t KIV_DecodeS15F6(const uint8_t* buf, int32_t msglen, TRCP_ERR_INFO* status) {
  return decode_call(reply(15, 6), buf, msglen, KivDecodeS15FRsp, status);
}

int32_t KIV_EncodeS15F7(uint8_t* buf, int32_t buflen, const char* objspec, uint32_t* outlen) {
  return encode_text(primary(15, 7), buf, buflen, outlen, objspec);
}

int32_t KIV_DecodeS15F7(const uint8_t* buf, int32_t msglen, char* objspec) {
  return decode_items(primary(15, 7), buf, msglen,
                      [&](Reader& in) { get_text_into(in, objspec, kMaxRequestedSpecifier); });
}

int32_t KIV_EncodeS15F8(uint8_t* buf, int32_t buflen, const TRCP_S15F8_INFO* space,
                        uint32_t* outlen) {
  return encode_call(reply(15, 8), buf, buflen, outlen, KivEncodeS15F8, space);
}

int32_t KIV_DecodeS15F8(const uint8_t* buf, int32_t msglen, TRCP_S15F8_INFO* space) {
  return decode_call(reply(15, 8), buf, msglen, KivDecodeS15F8, space);
}

int32_t KIV_EncodeS15F9(uint8_t* buf, int32_t buflen, const char* rcpspec, uint32_t* outlen) {
  return encode_text(primary(15, 9), buf, buflen, outlen, rcpspec);
}

int32_t KIV_DecodeS15F9(const uint8_t* buf, int32_t msglen, char* rcpspec) {
  return decode_items(primary(15, 9), buf, msglen,
                      [&](Reader& in) { get_text_into(in, rcpspec, kMaxRequestedSpecifier); });
}

int32_t KIV_EncodeS15F10(uint8_t* buf, int32_t buflen, const TRCP_S15F10_INFO* status,
                         uint32_t* outlen) {
  return encode_call(reply(15, 10), buf, buflen, outlen, KivEncodeS15F10, status);
}

int32_t KIV_DecodeS15F10(const uint8_t* buf, int32_t msglen, TRCP_S15F10_INFO* status) {
  return decode_call(reply(15, 10), buf, msglen, KivDecodeS15F10, status);
}
