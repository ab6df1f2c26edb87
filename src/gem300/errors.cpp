/*
 * Builds, writes, reads and frees errors, each a code with a text, singly, in lists, or in status
 * records that put an acknowledge code before the list. put_error and get_error handle one entry,
 * and the list and status functions apply them to each entry. The functions that store an error
 * all fill it through error_of. A status needs its Init function first, which makes the slots that
 * the Put functions then fill.
 */
#include "gem300/errors.h"

using namespace kiv;

static_assert(has_words<TERR_INFO>(2));
static_assert(has_words<TOBJ_ERR_INFO>(3));
static_assert(has_words<TCACT_ERR_INFO>(3));

// ---- Layouts ----

namespace kiv {

void put_error(Writer& out, const TERR_INFO& error) {
  put_list(out, 2);
  KivPutITEM_ERRCODE(out, error.errcode);
  put_text(out, error.errtext);
}

void get_error(Reader& in, TERR_INFO& error, TextGetter get_errtext, int32_t max_errtext) {
  expect_list(in, 2);
  // Stops before the code is read when the list header didn't fit, so the error keeps its earlier
  // content.
  if (failed(in)) return;
  error.errcode = KivGetITEM_ERRCODE(in);
  // A getter that returns null leaves errtext as it was. The caller's choice of getter thus
  // settles how a missing text appears in the record.
  if (char* errtext = get_errtext(in, max_errtext)) error.errtext = errtext;
}

void get_errors(Reader& in, TERR_INFO**& errors, int32_t& count, TextGetter get_errtext,
                int32_t max_errtext) {
  get_each(in, errors, count,
           [&](Reader&, TERR_INFO& error) { get_error(in, error, get_errtext, max_errtext); });
}

// With format U1, code 1 and one error this writes L,2 {U1 1, L,1 {L,2 {ERRCODE, A ERRTEXT}}}.
void put_status(Writer& out, uint32_t ack_format, uint32_t ack, TERR_INFO* const* errors,
                int32_t count) {
  put_list(out, 2);
  put_word(out, ack_format, ack);
  put_each(out, errors, count, put_error);
}

void get_status(Reader& in, uint32_t ack_format, uint32_t& ack, TERR_INFO**& errors, int32_t& count,
                int32_t max_errtext) {
  expect_list(in, 2);
  ack = get_word(in, ack_format);
  get_errors(in, errors, count, get_text, max_errtext);
}

}  // namespace kiv

namespace {

// Returns a function that fills an error later. It holds only the pointer to errtext and copies
// the text when it runs, so it must be used while the caller's text still exists.
auto error_of(uint32_t errcode, const char* errtext) {
  return [=](Builder& build, TERR_INFO& error) { error = {errcode, copy_text(build, errtext)}; };
}

// Serves both status types, as each has errors and a count. The count is cleared only after the
// entries are freed, since free_errors needs it; the acknowledge code is kept.
void empty_status(auto* status) {
  if (!status) return;
  free_errors(status->errors, status->count);
  status->count = 0;
}

}  // namespace

// ---- Records ----

void KivPutTERR_INFO(TERR_INFO* error, uint32_t errcode, const char* errtext) {
  init_record(error, kError, error_of(errcode, errtext));
}

void KivFreeTERR_INFO(TERR_INFO* error) {
  if (error) release(error->errtext);
}

int32_t KivPutTERR_INFO_LIST(TERR_INFO** errors, int32_t count, uint32_t errcode,
                             const char* errtext) {
  return add_entry(errors, count, kError, error_of(errcode, errtext));
}

// The pointer comes by value, so the caller's variable keeps the old address and must not be used
// afterwards.
void KivFreeTERR_INFO_LIST(TERR_INFO** errors, int32_t count) {
  free_errors(errors, count);
}

void KivInitTOBJ_ERR_INFO(TOBJ_ERR_INFO* status, uint32_t objack, int32_t count) {
  init_status(status, {Mark::error, KivFreeTOBJ_ERR_INFO}, objack, count);
}

int32_t KivPutTOBJ_ERR_INFO(TOBJ_ERR_INFO* status, uint32_t errcode, const char* errtext) {
  if (!status) return -1;
  return KivPutTERR_INFO_LIST(status->errors, status->count, errcode, errtext);
}

void KivFreeTOBJ_ERR_INFO(TOBJ_ERR_INFO* status) {
  empty_status(status);
}

void KivInitTCACT_ERR_INFO(TCACT_ERR_INFO* status, uint32_t caack, int32_t count) {
  init_status(status, {Mark::error, KivFreeTCACT_ERR_INFO}, caack, count);
}

int32_t KivPutTCACT_ERR_INFO(TCACT_ERR_INFO* status, int32_t index, uint32_t errcode,
                             const char* errtext) {
  // Here the caller names the slot, unlike in KivPutTOBJ_ERR_INFO, so the index is checked against
  // the count before the array is accessed.
  if (!status || !has_slot(status->errors, status->count, index)) return -1;
  return set_entry(status->errors[index], kError, error_of(errcode, errtext));
}

void KivFreeTCACT_ERR_INFO(TCACT_ERR_INFO* status) {
  empty_status(status);
}

// ---- Part codecs ----

int32_t KivDecodeTERR_INFO(TKIV_MSG* msg, TERR_INFO* error) {
  return decode_part(msg, error, Mark::error, [](Reader& in, TERR_INFO& read) {
    get_error(in, read, get_text, kMaxLongErrorText);
  });
}

int32_t KivEncodeTERR_INFO_LIST(TKIV_MSG* msg, TERR_INFO* const* errors, int32_t count) {
  Writer out = begin_put(msg, AfterFailure::stop);
  put_entries(out, errors, count, put_error);
  return end_put(out);
}

int32_t KivDecodeTERR_INFO_LIST(TKIV_MSG* msg, char* /*scratch*/, TERR_INFO** errors,
                                int32_t count) {
  // Tested before the array, so an empty list succeeds even with a null array, and the message is
  // not touched.
  if (count < 1) return 0;
  if (!errors) return -1;
  // Reads on from the message's current position. The count is the caller's, so the list header
  // has to be read before this call.
  Reader in = begin_get(msg, From::position, Mark::error);
  get_entries(in, errors, count,
              [&](Reader&, TERR_INFO& error) { get_error(in, error, get_text, kMaxErrorText); });
  return end_get(in);
}
