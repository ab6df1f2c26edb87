// Spooling: S2F43 and S2F44 reset it, S6F23 and S6F24 fetch or purge what was spooled.

#include "item/codec.h"

using namespace kiv;

static_assert(has_words<TSTRE_INFO>(3));
static_assert(has_words<TSPOOL_INFO>(2));
static_assert(has_words<TSTRE_ERR_INFO>(5));
static_assert(has_words<TSPOOL_ERR_INFO>(3));

namespace {

constexpr RecordKind kStream{Mark::spooling, KivFreeTSTRE_INFO};
constexpr RecordKind kSpool{Mark::spooling, KivFreeTSPOOL_INFO};
constexpr RecordKind kStreamError{Mark::spooling_reply, KivFreeTSTRE_ERR_INFO};
constexpr RecordKind kReply{Mark::spooling_reply, KivFreeTSPOOL_ERR_INFO};

// The streams before the first free slot.
int32_t streams_to_send(const TSPOOL_INFO& spool) {
  const int32_t first_free = first_free_slot(spool.streams, spool.count);
  return first_free < 0 ? spool.count : first_free;
}

// ---- Layouts ----

// L,2 {U1 STRID, L,n {U1 FCNID}}
void put_stream(Writer& out, const TSTRE_INFO& stream) {
  put_list(out, 2);
  put_word(out, ITEM_U1, stream.strid);
  put_words(out, ITEM_U1, stream.fcnids, stream.count);
}

void get_stream(Reader& in, TSTRE_INFO& stream) {
  expect_list(in, 2);
  stream.strid = get_word_or_zero(in, ITEM_U1);
  get_words(in, ITEM_U1, stream.fcnids, stream.count);
}

// S2F43: L,s {stream}
void put_spool(Writer& out, const TSPOOL_INFO& spool) {
  put_each(out, spool.streams, streams_to_send(spool), put_stream);
}

void get_spool(Reader& in, TSPOOL_INFO& spool) {
  get_each(in, spool.streams, spool.count, get_stream);
}

// L,k {U1 FCNID}: those whose flag is set.
void put_flagged(Writer& out, const TSTRE_ERR_INFO& entry) {
  int32_t flagged = 0;
  for (int32_t i = 0; entry.flags && i < entry.count; ++i) flagged += entry.flags[i] ? 1 : 0;
  put_list(out, flagged);
  if (flagged == 0 || !require_array(out, entry.fcnids, entry.count)) return;
  for (int32_t i = 0; i < entry.count; ++i) {
    if (entry.flags[i]) put_word(out, ITEM_U1, entry.fcnids[i]);
  }
}

// L,3 {U1 STRID, B STRACK, L,k {U1 FCNID}}
void put_stream_error(Writer& out, const TSTRE_ERR_INFO& entry) {
  put_list(out, 3);
  put_word(out, ITEM_U1, entry.strid);
  put_word(out, ITEM_B, entry.strack);
  put_flagged(out, entry);
}

void get_stream_error(Reader& in, TSTRE_ERR_INFO& entry) {
  expect_list(in, 3);
  entry.strid = get_word_or_zero(in, ITEM_U1);
  entry.strack = get_word_or_zero(in, ITEM_B);
  get_words(in, ITEM_U1, entry.fcnids, entry.count);
}

// S2F44: L,2 {B RSPACK, L,m {entry}}
void put_reply(Writer& out, const TSPOOL_ERR_INFO& ack) {
  put_list(out, 2);
  put_word(out, ITEM_B, ack.rspack);
  put_each(out, ack.entries, ack.count, put_stream_error);
}

void get_reply(Reader& in, TSPOOL_ERR_INFO& ack) {
  expect_list(in, 2);
  ack.rspack = get_word(in, ITEM_B);
  get_each(in, ack.entries, ack.count, get_stream_error);
}

// ---- Copying ----

void copy_stream(Builder& build, TSTRE_INFO& to, const TSTRE_INFO& from) {
  to.strid = from.strid;
  to.count = from.count;
  copy_array(build, to.fcnids, from.fcnids, from.count);
}

void copy_stream_error(Builder& build, TSTRE_ERR_INFO& to, const TSTRE_ERR_INFO& from) {
  to.strack = from.strack;
  to.strid = from.strid;
  to.count = from.count;
  copy_array(build, to.fcnids, from.fcnids, from.count);
  copy_array(build, to.flags, from.flags, from.count);
}

void free_streams(TSPOOL_INFO& spool) {
  free_slots(spool.streams, spool.count, KivFreeTSTRE_INFO);
}

}  // namespace

// ---- Records ----

void KivInitTSTRE_INFO(TSTRE_INFO* stream, uint32_t strid, int32_t count) {
  init_record(stream, kStream, [&](Builder& build, TSTRE_INFO& made) {
    made.strid = strid;
    make_word_slots(build, made.fcnids, made.count, count);
  });
}

int32_t KivPutTSTRE_INFO(TSTRE_INFO* stream, uint32_t fcnid) {
  return stream ? add_word(stream->fcnids, stream->count, fcnid) : -1;
}

int32_t KivCopyTSTRE_INFO(TSTRE_INFO* dst, const TSTRE_INFO* src) {
  return copy_record(dst, src, kStream, copy_stream);
}

void KivFreeTSTRE_INFO(TSTRE_INFO* stream) {
  if (!stream) return;
  release(stream->fcnids);
  *stream = {};
}

void KivInitTSPOOL_INFO(TSPOOL_INFO* spool, int32_t count) {
  init_record(spool, kSpool, [&](Builder& build, TSPOOL_INFO& made) {
    make_slots(build, made.streams, made.count, count);
  });
}

int32_t KivPutTSPOOL_INFO(TSPOOL_INFO* spool, const TSTRE_INFO* stream) {
  if (!spool) return -1;
  return add_copy(spool->streams, spool->count, stream, kStream, copy_stream);
}

int32_t KivCopyTSPOOL_INFO(TSPOOL_INFO* dst, const TSPOOL_INFO* src) {
  return copy_record(
      dst, src, kSpool, [](Builder& build, TSPOOL_INFO& to, const TSPOOL_INFO& from) {
        to.count = from.count;
        copy_slots(build, to.streams, from.streams, from.count, FreeSlot::stays_free, copy_stream);
      });
}

void KivFreeTSPOOL_INFO(TSPOOL_INFO* spool) {
  if (!spool) return;
  free_streams(*spool);
  *spool = {};
}

void KivFreeTSPOOL_INFO_ALL(TSPOOL_INFO* spool) {
  free_entry(spool, KivFreeTSPOOL_INFO);
}

void KivFreeTSPOOL_INFO_Mem(TSPOOL_INFO* spool) {
  if (spool) free_streams(*spool);
}

void KivInitTSTRE_ERR_INFO(TSTRE_ERR_INFO* entry, uint32_t strack, uint32_t strid, int32_t count) {
  init_record(entry, kStreamError, [&](Builder& build, TSTRE_ERR_INFO& made) {
    made.strack = strack;
    made.strid = strid;
    make_word_slots(build, made.fcnids, made.count, count);
    make_array(build, made.flags, count);
  });
}

int32_t KivPutTSTRE_ERR_INFO(TSTRE_ERR_INFO* entry, uint32_t fcnid, uint32_t flag) {
  if (!entry || !entry->flags) return -1;
  const int32_t index = first_free_slot(entry->fcnids, entry->count);
  if (index < 0) return -1;
  entry->fcnids[index] = fcnid;
  entry->flags[index] = flag;
  return 0;
}

int32_t KivCopyTSTRE_ERR_INFO(TSTRE_ERR_INFO* dst, const TSTRE_ERR_INFO* src) {
  return copy_record(dst, src, kStreamError, copy_stream_error);
}

void KivFreeTSTRE_ERR_INFO(TSTRE_ERR_INFO* entry) {
  if (!entry) return;
  release(entry->fcnids);
  release(entry->flags);
  *entry = {};
}

void KivInitTSPOOL_ERR_INFO(TSPOOL_ERR_INFO* ack, uint32_t rspack, int32_t count) {
  init_record(ack, kReply, [&](Builder& build, TSPOOL_ERR_INFO& made) {
    made.rspack = rspack;
    make_slots(build, made.entries, made.count, count);
  });
}

int32_t KivPutTSPOOL_ERR_INFO(TSPOOL_ERR_INFO* ack, const TSTRE_ERR_INFO* entry) {
  if (!ack) return -1;
  return add_copy(ack->entries, ack->count, entry, kStreamError, copy_stream_error);
}

void KivFreeTSPOOL_ERR_INFO(TSPOOL_ERR_INFO* ack) {
  if (!ack) return;
  free_slots(ack->entries, ack->count, KivFreeTSTRE_ERR_INFO);
  *ack = {};
}

// ---- Body codecs ----

int32_t KivEncodeS2F43(TKIV_MSG* msg, const TSPOOL_INFO* spool) {
  return encode_body(msg, spool, AfterFailure::go_on, put_spool);
}

int32_t KivDecodeS2F43(TKIV_MSG* msg, TSPOOL_INFO* spool) {
  return decode_body(msg, spool, kSpool, From::position, get_spool);
}

int32_t KivEncodeS2F44(TKIV_MSG* msg, const TSPOOL_ERR_INFO* ack) {
  return encode_body(msg, ack, AfterFailure::go_on, put_reply);
}

int32_t KivDecodeS2F44(TKIV_MSG* msg, TSPOOL_ERR_INFO* ack) {
  return decode_body(msg, ack, kReply, From::position, get_reply);
}

// ---- Message calls ----

int32_t KIV_EncodeS2F43(uint8_t* buf, int32_t buflen, const TSPOOL_INFO* spool, uint32_t* outlen) {
  return encode_call(primary(2, 43), buf, buflen, outlen, KivEncodeS2F43, spool);
}

int32_t KIV_DecodeS2F43(const uint8_t* buf, int32_t msglen, TSPOOL_INFO* spool) {
  return decode_call(primary(2, 43), buf, msglen, KivDecodeS2F43, spool);
}

int32_t KIV_EncodeS2F44(uint8_t* buf, int32_t buflen, const TSPOOL_ERR_INFO* ack,
                        uint32_t* outlen) {
  return encode_call(reply(2, 44), buf, buflen, outlen, KivEncodeS2F44, ack);
}

int32_t KIV_DecodeS2F44(const uint8_t* buf, int32_t msglen, TSPOOL_ERR_INFO* ack) {
  return decode_call(reply(2, 44), buf, msglen, KivDecodeS2F44, ack);
}

int32_t KIV_EncodeS6F23(uint8_t* buf, int32_t buflen, uint32_t rsdc, uint32_t* outlen) {
  return encode_word(primary(6, 23), buf, buflen, outlen, ITEM_U1, rsdc);
}

int32_t KIV_DecodeS6F23(const uint8_t* buf, int32_t msglen, uint32_t* rsdc) {
  return decode_word(primary(6, 23), buf, msglen, ITEM_U1, rsdc);
}

int32_t KIV_EncodeS6F24(uint8_t* buf, int32_t buflen, uint32_t rsda, uint32_t* outlen) {
  return encode_word(reply(6, 24), buf, buflen, outlen, ITEM_B, rsda);
}

int32_t KIV_DecodeS6F24(const uint8_t* buf, int32_t msglen, uint32_t* rsda) {
  return decode_word(reply(6, 24), buf, msglen, ITEM_B, rsda);
}
