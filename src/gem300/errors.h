// The error lists that the replies of every GEM300 stream carry.

#pragma once

#include "item/codec.h"

namespace kiv {

inline constexpr RecordKind kError{Mark::error, KivFreeTERR_INFO};

// The limits of ERRTEXT: as a rule, and where errors are read one by one.
constexpr int32_t kMaxErrorText = 4096;
constexpr int32_t kMaxLongErrorText = 16384;

// The DATAID that the encoders of a stream send.
constexpr uint32_t KivGetDataId(uint32_t /*stream*/) {
  return 0;
}

inline void KivPutITEM_ERRCODE(Writer& out, uint32_t errcode) {
  put_word(out, ERRCODE_FORMAT, errcode);
}

inline uint32_t KivGetITEM_ERRCODE(Reader& in) {
  return get_word_or_zero(in, ERRCODE_FORMAT);
}

// ERROR: L,2 {ERRCODE, A ERRTEXT}
void put_error(Writer& out, const TERR_INFO& error);
void get_error(Reader& in, TERR_INFO& error, TextGetter get_errtext, int32_t max_errtext);

// L,n {ERROR}
void get_errors(Reader& in, TERR_INFO**& errors, int32_t& count, TextGetter get_errtext,
                int32_t max_errtext);

// STATUS: L,2 {acknowledge code, L,n {ERROR}}
void put_status(Writer& out, uint32_t ack_format, uint32_t ack, TERR_INFO* const* errors,
                int32_t count);
// The code has exactly one element, and an empty ERRTEXT gives an empty text.
void get_status(Reader& in, uint32_t ack_format, uint32_t& ack, TERR_INFO**& errors, int32_t& count,
                int32_t max_errtext = kMaxErrorText);

inline void free_errors(TERR_INFO**& errors, int32_t count) {
  free_slots(errors, count, KivFreeTERR_INFO);
}

// Init of a record of the three fields {acknowledge code, count, errors}.
template <class Status>
void init_status(Status* status, const RecordKind<Status>& kind, uint32_t ack, int32_t count) {
  init_record(status, kind, [&](Builder& build, Status& made) {
    made = {ack, 0, nullptr};
    make_slots(build, made.errors, made.count, count);
  });
}

}  // namespace kiv
