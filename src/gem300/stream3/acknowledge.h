// What the carrier, port and access messages share.

#pragma once

#include "gem300/errors.h"

namespace kiv {

// The limit of every text that these messages carry, and of a parameter's value.
constexpr int32_t kMaxCarrierText = 1024;

inline constexpr RecordKind kActionStatus{Mark::error, KivFreeTCACT_ERR_INFO};

// L,2 {CAACK, L,n {L,2 {U1 ERRCODE, A ERRTEXT}}}, whose CAACK travels in `caack_format`.
inline void put_action_status(Writer& out, uint32_t caack_format, const TCACT_ERR_INFO& status) {
  put_status(out, caack_format, status.caack, status.errors, status.count);
}

// CAACK and ERRCODE may arrive empty, as 0, and an empty ERRTEXT gives null.
inline void get_action_status(Reader& in, uint32_t caack_format, TCACT_ERR_INFO& status) {
  expect_list(in, 2);
  status.caack = get_word_or_zero(in, caack_format);
  get_errors(in, status.errors, status.count, get_text_or_null, kMaxCarrierText);
}

}  // namespace kiv
