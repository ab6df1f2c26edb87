// What a message file includes: the cursors, the record helpers, the call frame, and the shells
// that turn a layout into an exported body codec.

#pragma once

#include "item/frame.h"
#include "item/reader.h"
#include "item/records.h"
#include "item/value.h"
#include "item/writer.h"

namespace kiv {

// Writes a record with put(out, record).
template <class T>
int32_t encode_body(TKIV_MSG* msg, const T* record, AfterFailure after_failure, auto&& put) {
  if (!record) return -1;
  Writer out = begin_put(msg, after_failure);
  put(out, *record);
  return end_put(out);
}

// Clears a record and fills it with get(in, record). A failure releases what was read.
template <class T>
int32_t decode_body(TKIV_MSG* msg, T* record, const RecordKind<T>& kind, From from, auto&& get) {
  if (!record) return -1;
  *record = {};
  Reader in = begin_get(msg, from, kind.mark);
  get(in, *record);
  if (failed(in)) kind.free(record);
  return end_get(in);
}

// Reads on into a record as it stands. What was read stays there after a failure, for its holder
// to release.
template <class T>
int32_t decode_part(TKIV_MSG* msg, T* record, Mark mark, auto&& get) {
  if (!record) return -1;
  Reader in = begin_get(msg, From::position, mark);
  get(in, *record);
  return end_get(in);
}

// Hands out a new record, also after a failure, filled by decode(msg, record).
template <class T>
int32_t decode_new(TKIV_MSG* msg, T** record, Mark mark, auto&& decode) {
  Builder build{mark};
  *record = make<T>(build);
  return *record ? decode(msg, *record) : -1;
}

}  // namespace kiv
