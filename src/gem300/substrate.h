// The location history of a substrate, which also travels as an attribute of an object.

#pragma once

#include "item/codec.h"

namespace kiv {

inline constexpr RecordKind kSubstrate{Mark::substrate, KivFreeTSUBST_INFO};
inline constexpr RecordKind kHistory{Mark::substrate, KivFreeTSUBST_LOC_HIST};

// L,n {L,3 {A, A, A}}: an empty text decodes as NULL.
void put_history(Writer& out, const TSUBST_LOC_HIST& history);
void get_history(Reader& in, TSUBST_LOC_HIST& history, int32_t max_text);

// A NULL text becomes an empty one.
void copy_history(Builder& build, TSUBST_LOC_HIST& to, const TSUBST_LOC_HIST& from);

}  // namespace kiv
