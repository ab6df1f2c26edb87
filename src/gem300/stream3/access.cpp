// Change access: S3F27 and S3F28.

#include "gem300/stream3/acknowledge.h"

using namespace kiv;

static_assert(has_words<TACCESS_INFO>(3));
static_assert(has_words<TACCESS_ERR>(3));
static_assert(has_words<TACCESS_ERR_INFO>(3));

namespace {

constexpr RecordKind kRequest{Mark::access, KivFreeTACCESS_INFO};
constexpr RecordKind kStatus{Mark::access_reply, KivFreeTACCESS_ERR_INFO};

void free_error(TACCESS_ERR* error) {
  release(error->errtext);
}

constexpr RecordKind kPortError{Mark::access_reply, free_error};

// A PTN fills at most its word.
constexpr int32_t kMaxPtnBytes = sizeof(uint32_t);

// ---- Layouts ----

// S3F27: L,2 {U1 ACCESSMODE, L,n {PTN}}
void put_request(Writer& out, const TACCESS_INFO& request) {
  put_list(out, 2);
  put_word(out, ITEM_U1, request.accessmode);
  put_words(out, PTN_FORMAT, request.ptn, request.count);
}

// Any format but a list, its elements in the word's first bytes.
uint32_t get_any_ptn(Reader& in) {
  const Item item = get_any_item(in, kMaxPtnBytes);
  require(in, item.format != ITEM_L);
  uint64_t bytes = 0;  // Room for any one element, of which the word takes the first four bytes.
  if (!failed(in)) KivGetItemData(&bytes, item);
  return static_cast<uint32_t>(bytes);
}

void get_request(Reader& in, TACCESS_INFO& request) {
  expect_list(in, 2);
  request.accessmode = get_word_or_zero(in, ITEM_U1);
  make_slots(in, request.ptn, request.count, get_list(in));
  for (int32_t i = 0; i < request.count && !failed(in); ++i) request.ptn[i] = get_any_ptn(in);
}

// S3F28: L,2 {B CAACK, L,n {L,3 {U1 PTN, U1 ERRCODE, A ERRTEXT}}}
void put_access_status(Writer& out, const TACCESS_ERR_INFO& status) {
  put_list(out, 2);
  put_word(out, ITEM_B, status.caack);
  put_each(out, status.errors, status.count, [&](Writer&, const TACCESS_ERR& error) {
    put_list(out, 3);
    put_word(out, PTN_FORMAT, error.ptn);
    KivPutITEM_ERRCODE(out, error.errcode);
    put_text(out, error.errtext);
  });
}

void get_access_status(Reader& in, TACCESS_ERR_INFO& status) {
  expect_list(in, 2);
  status.caack = get_word_or_zero(in, ITEM_B);
  get_each(in, status.errors, status.count, [&](Reader&, TACCESS_ERR& error) {
    expect_list(in, 3);
    error.ptn = get_word_or_zero(in, PTN_FORMAT);
    error.errcode = KivGetITEM_ERRCODE(in);
    error.errtext = get_text_or_null(in, kMaxCarrierText);
  });
}

}  // namespace

// ---- Requests ----

void KivInitTACCESS_INFO(TACCESS_INFO* request, uint32_t accessmode, int32_t count) {
  init_record(request, kRequest, [&](Builder& build, TACCESS_INFO& made) {
    made.accessmode = accessmode;
    make_word_slots(build, made.ptn, made.count, count);
  });
}

int32_t KivPutTACCESS_INFO(TACCESS_INFO* request, uint32_t ptn) {
  if (!request) return -1;
  return add_word(request->ptn, request->count, ptn);
}

int32_t KivCopyTACCESS_INFO(TACCESS_INFO* dst, const TACCESS_INFO* src) {
  return copy_record(dst, src, kRequest,
                     [](Builder& build, TACCESS_INFO& to, const TACCESS_INFO& from) {
                       to.accessmode = from.accessmode;
                       to.count = from.count;
                       copy_array(build, to.ptn, from.ptn, from.count);
                     });
}

void KivFreeTACCESS_INFO(TACCESS_INFO* request) {
  if (!request) return;
  release(request->ptn);
  *request = {};
}

// ---- Acknowledges ----

int32_t KivInitTACCESS_ERR_INFO(TACCESS_ERR_INFO* status, uint32_t caack, int32_t count) {
  return init_record(status, kStatus, [&](Builder& build, TACCESS_ERR_INFO& made) {
    made.caack = caack;
    make_slots(build, made.errors, made.count, count);
  });
}

int32_t KivPutTACCESS_ERR_INFO(TACCESS_ERR_INFO* status, uint32_t ptn, uint32_t errcode,
                               const char* errtext) {
  if (!status) return -1;
  return add_entry(status->errors, status->count, kPortError,
                   [&](Builder& build, TACCESS_ERR& error) {
                     error = {ptn, errcode, copy_text(build, errtext)};
                   });
}

void KivFreeTACCESS_ERR_INFO(TACCESS_ERR_INFO* status) {
  if (!status) return;
  free_slots(status->errors, status->count, free_error);
  status->count = 0;
}

// ---- Body codecs ----

int32_t KivEncodeS3F27(TKIV_MSG* msg, const TACCESS_INFO* request) {
  return encode_body(msg, request, AfterFailure::stop, put_request);
}

int32_t KivDecodeS3F27(TKIV_MSG* msg, TACCESS_INFO* request) {
  return decode_body(msg, request, kRequest, From::start, get_request);
}

int32_t KivEncodeS3F28(TKIV_MSG* msg, const TACCESS_ERR_INFO* status) {
  return encode_body(msg, status, AfterFailure::go_on, put_access_status);
}

int32_t KivDecodeS3F28(TKIV_MSG* msg, TACCESS_ERR_INFO* status) {
  return decode_body(msg, status, kStatus, From::start, get_access_status);
}

// ---- Message calls ----

int32_t KIV_EncodeS3F27(uint8_t* buf, int32_t buflen, const TACCESS_INFO* request,
                        uint32_t* outlen) {
  return encode_call(primary(3, 27), buf, buflen, outlen, KivEncodeS3F27, request);
}

int32_t KIV_DecodeS3F27(const uint8_t* buf, int32_t msglen, TACCESS_INFO* request) {
  return decode_call(primary(3, 27), buf, msglen, KivDecodeS3F27, request);
}

int32_t KIV_EncodeS3F28(uint8_t* buf, int32_t buflen, const TACCESS_ERR_INFO* status,
                        uint32_t* outlen) {
  return encode_call(reply(3, 28), buf, buflen, outlen, KivEncodeS3F28, status);
}

int32_t KIV_DecodeS3F28(const uint8_t* buf, int32_t msglen, TACCESS_ERR_INFO* status) {
  return decode_call(reply(3, 28), buf, msglen, KivDecodeS3F28, status);
}
