// The carriers that a process job holds, and how the job's body carries them.

#pragma once

#include "item/codec.h"

namespace kiv {

inline constexpr RecordKind kCarrier{Mark::carrier, KivFreeTCAR_INFO};

// CARRIER: L,2 {A CARRIERID, L,s {U1 SLOTID}}
void put_carrier(Writer& out, const TCAR_INFO& carrier);
// Takes the carrier's list header for its two items, whatever count it announces. An empty
// CARRIERID stays NULL.
void get_carrier(Reader& in, TCAR_INFO& carrier, int32_t max_carrierid);

// Copies every text, a NULL one as an empty text.
void copy_carrier(Builder& build, TCAR_INFO& to, const TCAR_INFO& from);

}  // namespace kiv
