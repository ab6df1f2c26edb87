// Trace data collection: S2F23 and S2F24 ask for it, S6F1 and S6F2 deliver it.

#include <algorithm>
#include <charconv>
#include <cstring>

#include "item/codec.h"
#include "runtime/numbers.h"

using namespace kiv;

// Converts trace requests and trace samples between records and message bodies, and builds, copies
// and frees those records. A KIV_ call pairs a stream and function with a body codec, which runs a
// put_ function over a Writer or a get_ function over a Reader. The two functions of a body handle
// the same items in the same order, so a change to one needs its match in the other. Records own
// their texts and arrays, and a record kind names the function that releases them. The Init
// functions fix the number of slots, which the Put functions then fill.
static_assert(has_words<TTRACE_INFO>(14));
static_assert(has_words<TTRACE_SV>(3));
static_assert(has_words<TTRACE_DATA>(7));

namespace {

constexpr RecordKind kRequest{Mark::trace_request, KivFreeTTRACE_INFO};
constexpr RecordKind kData{Mark::trace_data, KivFreeTTRACE_DATA};
constexpr RecordKind kSample{Mark::trace_data, KivFreeTTRACE_SV};

constexpr int32_t kDsperLength = 8;
constexpr size_t kShortDsperLength = 6;  // hhmmss, without hundredths.
constexpr int32_t kMaxTraceItem = 32;    // TRID, TOTSMP and REPGSZ, in bytes.
constexpr int32_t kMaxNumber = 4;        // A TOTSMP or REPGSZ that is no text fills one word.
constexpr int32_t kMaxStime = 65536;

constexpr ValueRule kSampleValue{.max_bytes = 65536, .storage = Storage::terminated};

// ---- Items ----

// TRID: any item of 1 to 32 bytes.
void get_trid(Reader& in, void*& trid, uint32_t& format, int32_t& count, Storage storage) {
  // The outputs are fields of the record being read. They are set before the length check, so when
  // an empty item fails the check the record already holds the buffer and can release it.
  const Value value = get_value(in, {.max_bytes = kMaxTraceItem, .storage = storage});
  trid = value.data;
  format = value.format;
  count = value.count;
  require(in, count >= 1);
}

// DSPER: hhmmss gains "00"; any other length is padded in front with '0'.
char* get_dsper(Reader& in) {
  // The limit of eight characters also protects the subtraction below, which would wrap around for
  // a longer text.
  const std::string_view chars = get_chars(in, kDsperLength);
  require(in, !chars.empty());
  auto* dsper = static_cast<char*>(allocate(in, Block::text, kDsperLength + 1));
  if (!dsper) return nullptr;
  std::memset(dsper, '0', kDsperLength);
  // Because the buffer starts as eight zeros, only the position matters: "123456" goes to 0 and
  // gives "12345600", while "1234567" goes to 1 and gives "01234567".
  const size_t at = chars.size() == kShortDsperLength ? 0 : kDsperLength - chars.size();
  std::memcpy(dsper + at, chars.data(), chars.size());
  return dsper;
}

// TOTSMP, REPGSZ: a decimal text, or a number of up to four bytes.
void put_number(Writer& out, uint32_t format, uint32_t value) {
  // The number goes back in the format it was read in, so a request that used text is answered in
  // text.
  if (format != ITEM_A) return put_word(out, format, value);
  char text[16] = {};
  // The value is printed as signed, so 0xFFFFFFFF becomes "-1". The longest result has 11
  // characters, and holding back the last byte of the zeroed array keeps the text terminated.
  std::to_chars(text, text + sizeof text - 1, static_cast<int32_t>(value));
  put_text(out, text);
}

void get_number(Reader& in, uint32_t& value, uint32_t& format, int32_t& count) {
  // Peeking leaves the item in place, so the branch chosen by its format can still read it whole.
  format = peek(in).format;
  // Cleared first, so that the result does not depend on KivGetItemData writing the whole word.
  value = 0;
  if (format == ITEM_A) {
    const std::string_view text = get_chars(in, kMaxTraceItem);
    value = static_cast<uint32_t>(parse_decimal(text));
    // For text the count is the number of characters, not of numbers: "100" gives the value 100
    // and the count 3.
    count = static_cast<int32_t>(text.size());
  } else {
    // The four-byte limit matters because the item data is copied straight into one 32-bit word.
    const Item item = get_any_item(in, kMaxNumber);
    KivGetItemData(&value, item);
    count = KivGetItemCount(item);
  }
  require(in, count >= 1);
}

int32_t field(std::string_view dsper, size_t at) {
  // The text is not assumed to have two characters left: for "1234567" the field at 6 is just "7",
  // which counts as 7.
  const std::string_view rest = after(dsper, at);
  return static_cast<int32_t>(parse_decimal({rest.data(), std::min<size_t>(rest.size(), 2)}));
}

// ---- Layouts ----

// S2F23: L,5 {TRID, A DSPER, TOTSMP, REPGSZ, L,n {SVID}}
void put_request(Writer& out, const TTRACE_INFO& info) {
  // The 5 must equal the number of items written below, where the whole SVID list counts as one.
  put_list(out, 5);
  put_value(out, info.trid_format, info.trid_count, info.trid);
  put_text(out, info.dsper);
  put_number(out, info.totsmp_format, info.totsmp);
  put_number(out, info.repgsz_format, info.repgsz);
  put_words(out, VID_FORMAT, info.svids, info.count);
}

void get_request(Reader& in, TTRACE_INFO& info) {
  expect_list(in, 5);
  get_trid(in, info.trid, info.trid_format, info.trid_count, Storage::value_buffer);
  info.dsper = get_dsper(in);
  get_number(in, info.totsmp, info.totsmp_format, info.totsmp_count);
  get_number(in, info.repgsz, info.repgsz_format, info.repgsz_count);
  get_words(in, VID_FORMAT, info.svids, info.count);
  // The period is not on the wire but derived from DSPER, and only once the five items have been
  // read without failure.
  if (!failed(in)) KivSetupDsper(&info);
}

// S6F1: L,4 {A TRID, SMPLN, A STIME, L,n {SV}}
void put_data(Writer& out, const TTRACE_DATA& data) {
  put_list(out, 4);
  // TRID is written as text whatever trid_format says, so data.trid has to be a terminated string
  // here.
  put_text(out, static_cast<const char*>(data.trid));
  put_word(out, SMPLN_FORMAT, data.smpln);
  put_text(out, data.stime);
  put_each(out, data.svs, data.count, [](Writer& to, const TTRACE_SV& sv) { put_value(to, sv); });
}

void get_data(Reader& in, TTRACE_DATA& data) {
  expect_list(in, 4);
  // A TRID of another format is sent back as text, so it is kept with a terminator.
  get_trid(in, data.trid, data.trid_format, data.trid_count, Storage::terminated);
  data.smpln = get_word(in, SMPLN_FORMAT);
  data.stime = get_text_or_null(in, kMaxStime);
  get_each(in, data.svs, data.count,
           [](Reader& from, TTRACE_SV& sv) { get_value(from, sv, kSampleValue); });
}

// ---- Filling and copying ----

void copy_request(Builder& build, TTRACE_INFO& to, const TTRACE_INFO& from) {
  // The assignment brings over the numbers but also the source's pointers. Each owning pointer
  // must then be replaced by a copy, or freeing one record would release memory of the other. A
  // new pointer field needs its own line here.
  to = from;
  to.text = copy_text_or_null(build, from.text);
  to.trid = copy_value(build, from.trid_format, from.trid_count, from.trid);
  to.dsper = copy_text(build, from.dsper);
  // Cleared beforehand, so that the source's array cannot stay in the copy if copy_array makes
  // none.
  to.svids = nullptr;
  copy_array(build, to.svids, from.svids, from.count);
}

// The elements and a zero byte.
void copy_sample(Builder& build, TTRACE_SV& to, const TTRACE_SV& from) {
  to.format = from.format;
  to.count = from.count;
  to.data = copy_elements(build, from.format, from.count, from.data);
}

}  // namespace

// ---- Records ----

int32_t KivInitTTRACE_INFO(TTRACE_INFO* info, const char* trid, const char* dsper, uint32_t totsmp,
                           uint32_t repgsz, int32_t count) {
  if (!info) return -1;
  *info = {};
  // DSPER is viewed with a limit of nine characters, one more than allowed, so that a longer text
  // shows up as nine and is refused. With a limit of eight it would be cut to size and pass.
  if (view(trid).empty() || view(dsper, kDsperLength + 1).size() != kDsperLength || totsmp == 0 ||
      repgsz == 0 || count <= 0) {
    return -1;
  }
  return init_record(info, kRequest, [&](Builder& build, TTRACE_INFO& made) {
    made.trid = copy_text(build, trid);
    made.trid_format = ITEM_A;
    made.trid_count = KivStrLen(trid);
    made.dsper = copy_text(build, dsper);
    made.totsmp = totsmp;
    made.totsmp_format = ITEM_I4;
    made.repgsz = repgsz;
    made.repgsz_format = ITEM_I4;
    make_word_slots(build, made.svids, made.count, count);
  });
}

int32_t KivPutTTRACE_INFO(TTRACE_INFO* info, int32_t index, uint32_t svid) {
  // The slot is chosen by index and overwritten, so an SVID can be set again. An index outside the
  // array changes nothing.
  if (!info || !has_slot(info->svids, info->count, index)) return -1;
  info->svids[index] = svid;
  return 0;
}

int32_t KivCopyTTRACE_INFO(TTRACE_INFO* dst, const TTRACE_INFO* src) {
  // A source without DSPER or SVIDs is refused before dst is touched.
  if (!src || !src->dsper || src->count == 0) return -1;
  return copy_record(dst, src, kRequest, copy_request);
}

void KivFreeTTRACE_INFO(TTRACE_INFO* info) {
  if (!info) return;
  release(info->text);
  release(info->trid);
  release(info->dsper);
  release(info->svids);
  *info = {};
}

void KivFreeTTRACE_INFO_ALL(TTRACE_INFO* info) {
  free_entry(info, KivFreeTTRACE_INFO);
}

// Turns hhmmss or hhmmsscc into hundredths of a second. "00013050" is 1 minute and 30 seconds, so
// 90 * 100 + 50 = 9050. Fewer than six characters give 0, and characters after the eighth are
// ignored. Fields are not held to clock ranges: "007500" counts as 75 minutes.
uint32_t KivDsperToBin(const char* dsper) {
  const std::string_view text = view(dsper, kDsperLength);
  if (text.size() < kShortDsperLength) return 0;
  const int64_t seconds = (int64_t{field(text, 0)} * 60 + field(text, 2)) * 60 + field(text, 4);
  const int64_t hundredths = text.size() > kShortDsperLength ? field(text, 6) : 0;
  return static_cast<uint32_t>(seconds * 100 + hundredths);
}

void KivSetupDsper(TTRACE_INFO* info) {
  if (info && info->dsper) info->period = KivDsperToBin(info->dsper);
}

void KivInitTTRACE_SV(TTRACE_SV* sv, uint32_t format, int32_t, const void* value) {
  // The count parameter has no name because it is not used: a text is measured, and another value
  // is taken as one element. A list gets neither count nor data here.
  init_record(sv, kSample, [&](Builder& build, TTRACE_SV& made) {
    made.format = format;
    if (format == ITEM_A) {
      made.count = KivStrLen(static_cast<const char*>(value));
      made.data = copy_text(build, static_cast<const char*>(value));
    } else if (format != ITEM_L) {
      made.count = 1;
      made.data = make_value(build, format, 1, value);
    }
  });
}

int32_t KivCopyTTRACE_SV(TTRACE_SV* dst, const TTRACE_SV* src) {
  return copy_record(dst, src, kSample, copy_sample);
}

void KivFreeTTRACE_SV(TTRACE_SV* sv) {
  if (!sv) return;
  release(sv->data);
  *sv = {};
}

void KivInitTTRACE_DATA(TTRACE_DATA* data, const char* trid, uint32_t smpln, const char* stime,
                        int32_t count) {
  init_record(data, kData, [&](Builder& build, TTRACE_DATA& made) {
    made.trid = copy_text(build, trid);
    made.trid_format = ITEM_A;
    made.smpln = smpln;
    made.stime = copy_text(build, stime);
    make_slots(build, made.svs, made.count, count);
  });
}

int32_t KivPutTTRACE_DATA(TTRACE_DATA* data, const TTRACE_SV* sv) {
  if (!data) return -1;
  // The slot receives a copy made by copy_sample, so the caller still owns sv and its data.
  return add_copy(data->svs, data->count, sv, kSample, copy_sample);
}

void KivFreeTTRACE_DATA(TTRACE_DATA* data) {
  if (!data) return;
  release(data->trid);
  release(data->stime);
  // The samples are released while the count is still known, which is why the record is cleared
  // last.
  free_slots(data->svs, data->count, KivFreeTTRACE_SV);
  *data = {};
}

// ---- Body codecs ----

int32_t KivEncodeS2F23(TKIV_MSG* msg, const TTRACE_INFO* info) {
  return encode_body(msg, info, AfterFailure::go_on, put_request);
}

int32_t KivDecodeS2F23(TKIV_MSG* msg, TTRACE_INFO* info) {
  return decode_body(msg, info, kRequest, From::start, get_request);
}

int32_t KivEncodeS6F1(TKIV_MSG* msg, const TTRACE_DATA* data) {
  return encode_body(msg, data, AfterFailure::go_on, put_data);
}

int32_t KivDecodeS6F1(TKIV_MSG* msg, TTRACE_DATA* data) {
  return decode_body(msg, data, kData, From::start, get_data);
}

// ---- Message calls ----

int32_t KIV_EncodeS2F23(uint8_t* buf, int32_t buflen, const TTRACE_INFO* info, uint32_t* outlen) {
  return encode_call(primary(2, 23), buf, buflen, outlen, KivEncodeS2F23, info);
}

int32_t KIV_DecodeS2F23(const uint8_t* buf, int32_t msglen, TTRACE_INFO* info) {
  return decode_call(primary(2, 23), buf, msglen, KivDecodeS2F23, info);
}

int32_t KIV_EncodeS2F24(uint8_t* buf, int32_t buflen, uint32_t tiaack, uint32_t* outlen) {
  // The reply body is one acknowledge code, so it is encoded directly as a word and needs no
  // record.
  return encode_word(reply(2, 24), buf, buflen, outlen, ITEM_B, tiaack);
}

int32_t KIV_DecodeS2F24(const uint8_t* buf, int32_t msglen, uint32_t* tiaack) {
  return decode_word(reply(2, 24), buf, msglen, ITEM_B, tiaack);
}

int32_t KIV_EncodeS6F1(uint8_t* buf, int32_t buflen, const TTRACE_DATA* data, uint32_t* outlen) {
  return encode_call(primary(6, 1), buf, buflen, outlen, KivEncodeS6F1, data);
}

int32_t KIV_DecodeS6F1(const uint8_t* buf, int32_t msglen, TTRACE_DATA* data) {
  return decode_call(primary(6, 1), buf, msglen, KivDecodeS6F1, data);
}

int32_t KIV_EncodeS6F2(uint8_t* buf, int32_t buflen, uint32_t ackc6, uint32_t* outlen) {
  return encode_word(reply(6, 2), buf, buflen, outlen, ITEM_B, ackc6);
}

int32_t KIV_DecodeS6F2(const uint8_t* buf, int32_t msglen, uint32_t* ackc6) {
  return decode_word(reply(6, 2), buf, msglen, ITEM_B, ackc6);
}
