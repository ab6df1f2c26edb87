// Alarms: S5F1 to S5F6.

#include <algorithm>
#include <cstring>

#include "item/codec.h"

using namespace kiv;

static_assert(has_words<TAL_S5F1_INFO>(4));
static_assert(has_words<TAL_S5F6_LIST>(2));
static_assert(has_words<TAL_INFO>(9));

namespace {

constexpr RecordKind kAlarm{Mark::alarm, KivFreeTAL_S5F1_INFO};
constexpr RecordKind kAlarmList{Mark::alarm, KivFreeTAL_S5F6_LIST};
constexpr RecordKind kAlarmInfo{Mark::alarm_info, KivFreeTAL_INFO};

constexpr int32_t kMaxAltx = 255;
constexpr uint32_t kSetBit = 0x80;
constexpr uint32_t kEmptyAlcd = 0xFF;

// The text's first 40 characters, then spaces up to 40 and a terminator. The text may be `dest`.
void write_altx(char* dest, const char* altx) {
  const std::string_view text = view(altx, KIV_ALTX_WIDTH);
  std::memmove(dest, text.data(), text.size());
  std::memset(dest + text.size(), ' ', KIV_ALTX_WIDTH - text.size());
  dest[KIV_ALTX_WIDTH] = '\0';
}

// A ALTX of exactly 40 characters.
void put_altx(Writer& out, const char* altx) {
  char padded[KIV_ALTX_WIDTH + 1];
  write_altx(padded, altx);
  put_text(out, padded);
}

// ---- Layouts ----

// S5F1: L,3 {B ALCD with the set bit, ALID, A ALTX}
void put_alarm(Writer& out, const TAL_S5F1_INFO& alarm) {
  put_list(out, 3);
  put_word(out, ITEM_B, (alarm.alcd & 0xFF) | (alarm.set ? kSetBit : 0));
  put_word(out, ALID_FORMAT, alarm.alid);
  put_altx(out, alarm.altx);
}

void get_alarm(Reader& in, TAL_S5F1_INFO& alarm) {
  expect_list(in, 3);
  const uint32_t alcd = get_word(in, ITEM_B);
  alarm.set = (alcd & kSetBit) ? 1 : 0;
  alarm.alcd = alcd & ~kSetBit;
  alarm.alid = get_word(in, ALID_FORMAT);
  alarm.altx = get_text(in, kMaxAltx);
}

// S5F6 entry: L,3 {B ALCD as it stands, ALID, A ALTX}
void put_alarm_data(Writer& out, const TAL_S5F1_INFO& alarm) {
  put_list(out, 3);
  put_word(out, ITEM_B, alarm.alcd);
  put_word(out, ALID_FORMAT, alarm.alid);
  put_altx(out, alarm.altx);
}

void get_alarm_data(Reader& in, TAL_S5F1_INFO& alarm) {
  expect_list(in, 3);
  alarm.alcd = get_word_or(in, ITEM_B, kEmptyAlcd);
  alarm.alid = get_word(in, ALID_FORMAT);
  alarm.altx = get_text_or_null(in, kMaxAltx);
}

// S5F6: L,n {entry}
void put_alarm_list(Writer& out, const TAL_S5F6_LIST& list) {
  put_each(out, list.entries, list.count, put_alarm_data);
}

void get_alarm_list(Reader& in, TAL_S5F6_LIST& list) {
  get_each(in, list.entries, list.count, get_alarm_data);
}

// ---- Copying ----

void copy_alarm(Builder& build, TAL_S5F1_INFO& to, const TAL_S5F1_INFO& from) {
  to = {from.set, from.alid, from.alcd, copy_text(build, from.altx)};
}

}  // namespace

// ---- Records ----

void KivInitTAL_S5F1_INFO(TAL_S5F1_INFO* alarm, uint32_t alid, uint8_t alcd, const char* altx,
                          uint32_t set) {
  init_record(alarm, kAlarm, [&](Builder& build, TAL_S5F1_INFO& made) {
    made = {set, alid, alcd, static_cast<char*>(allocate(build, Block::text, KIV_ALTX_WIDTH + 1))};
    if (made.altx) write_altx(made.altx, altx);
  });
}

int32_t KivCopyTAL_S5F1_INFO(TAL_S5F1_INFO* dst, const TAL_S5F1_INFO* src) {
  return copy_record(dst, src, kAlarm, copy_alarm);
}

void KivFreeTAL_S5F1_INFO(TAL_S5F1_INFO* alarm) {
  if (!alarm) return;
  release(alarm->altx);
  *alarm = {};
}

void KivAdjustAltx(char* altx) {
  if (altx) write_altx(altx, altx);
}

void KivInitTAL_S5F6_LIST(TAL_S5F6_LIST* list, int32_t count) {
  init_record(list, kAlarmList, [&](Builder& build, TAL_S5F6_LIST& made) {
    make_slots(build, made.entries, made.count, count);
  });
}

int32_t KivPutTAL_S5F6_LIST(TAL_S5F6_LIST* list, const TAL_S5F1_INFO* alarm) {
  if (!list) return -1;
  return add_copy(list->entries, list->count, alarm, kAlarm, copy_alarm);
}

int32_t KivGetTAL_S5F6_INFO(const TAL_S5F6_LIST* list, int32_t index, uint32_t* alcd, char* altx) {
  if (!list) return -1;
  if (altx) *altx = '\0';
  const TAL_S5F1_INFO* alarm = entry_at(list->entries, list->count, index);
  if (!alarm) return -1;
  *alcd = alarm->alcd & 0xFF;
  if (altx) write_text(altx, view(alarm->altx));
  return static_cast<int32_t>(alarm->alid);
}

void KivFreeTAL_S5F6_LIST(TAL_S5F6_LIST* list) {
  if (!list) return;
  free_slots(list->entries, list->count, KivFreeTAL_S5F1_INFO);
  *list = {};
}

int32_t KivCopyTAL_INFO(TAL_INFO* dst, const TAL_INFO* src) {
  return copy_record(dst, src, kAlarmInfo, [](Builder& build, TAL_INFO& to, const TAL_INFO& from) {
    to.word1 = from.word1;
    to.text1 = copy_text(build, from.text1);
    to.word2 = from.word2;
    to.text2 = copy_text(build, from.text2);
    to.word3 = from.word3;
    to.text3 = copy_text(build, from.text3);
    to.word4 = from.word4;
    to.text4 = copy_text(build, from.text4);
    to.word5 = from.word5;
  });
}

void KivFreeTAL_INFO(TAL_INFO* info) {
  if (!info) return;
  release(info->text1);
  release(info->text2);
  release(info->text3);
  release(info->text4);
  *info = {};
}

// ---- Body codecs ----

int32_t KivEncodeS5F1(TKIV_MSG* msg, const TAL_S5F1_INFO* alarm) {
  return encode_body(msg, alarm, AfterFailure::go_on, put_alarm);
}

int32_t KivDecodeS5F1(TKIV_MSG* msg, TAL_S5F1_INFO* alarm) {
  return decode_body(msg, alarm, kAlarm, From::start, get_alarm);
}

int32_t KivEncodeS5F2(TKIV_MSG* msg, uint32_t ackc5) {
  Writer out = begin_put(msg, AfterFailure::stop);
  put_word(out, ITEM_B, ackc5);
  return end_put(out);
}

// S5F3: L,2 {B ALED, ALID or an empty ALID for all}
int32_t KivEncodeS5F3(TKIV_MSG* msg, uint32_t alid, uint32_t aled, uint32_t all) {
  Writer out = begin_put(msg, AfterFailure::go_on);
  put_list(out, 2);
  put_word(out, ITEM_B, aled);
  if (all) {
    put_value(out, ALID_FORMAT, 0, nullptr);
  } else {
    put_word(out, ALID_FORMAT, alid);
  }
  return end_put(out);
}

int32_t KivDecodeS5F3(TKIV_MSG* msg, uint32_t* alid, uint32_t* aled, uint32_t* all) {
  *alid = 0;
  *aled = 0;
  Reader in = begin_get(msg, From::start);
  expect_list(in, 2);
  *aled = get_word(in, ITEM_B);
  const bool is_all = peek(in).length == 0;
  *alid = get_word_or_zero(in, ALID_FORMAT);
  if (!failed(in)) *all = is_all ? 1 : 0;
  return end_get(in);
}

// S5F5: ALID with n elements
int32_t KivEncodeS5F5(TKIV_MSG* msg, const uint32_t* alids, int32_t n) {
  Writer out = begin_put(msg, AfterFailure::stop);
  put_value(out, ALID_FORMAT, n, alids);
  return end_put(out);
}

int32_t KivDecodeS5F5(TKIV_MSG* msg, uint32_t* alids, uint32_t max, uint32_t* n) {
  Reader in = begin_get(msg, From::position);
  const Item item =
      get_item(in, ALID_FORMAT, static_cast<int32_t>(std::min<uint32_t>(max, INT32_MAX)));
  const int32_t count = KivGetItemCount(item);
  require(in, count == 0 || alids);
  if (!failed(in)) {
    KivGetItemData(alids, item);
    *n = static_cast<uint32_t>(count);
  }
  return end_get(in);
}

int32_t KivEncodeS5F6(TKIV_MSG* msg, const TAL_S5F6_LIST* list) {
  return encode_body(msg, list, AfterFailure::stop, put_alarm_list);
}

int32_t KivDecodeS5F6(TKIV_MSG* msg, TAL_S5F6_LIST* list) {
  return decode_body(msg, list, kAlarmList, From::position, get_alarm_list);
}

// ---- Message calls ----

int32_t KIV_EncodeS5F1(uint8_t* buf, int32_t buflen, const TAL_S5F1_INFO* alarm, uint32_t* outlen) {
  return encode_call(primary(5, 1), buf, buflen, outlen, KivEncodeS5F1, alarm);
}

int32_t KIV_DecodeS5F1(const uint8_t* buf, int32_t msglen, TAL_S5F1_INFO* alarm) {
  return decode_call(primary(5, 1), buf, msglen, KivDecodeS5F1, alarm);
}

int32_t KIV_EncodeS5F2(uint8_t* buf, int32_t buflen, uint32_t ackc5, uint32_t* outlen) {
  return encode_word(reply(5, 2), buf, buflen, outlen, ITEM_B, ackc5);
}

int32_t KIV_DecodeS5F2(const uint8_t* buf, int32_t msglen, uint32_t* ackc5) {
  return decode_word(reply(5, 2), buf, msglen, ITEM_B, ackc5);
}

int32_t KIV_EncodeS5F3(uint8_t* buf, int32_t buflen, uint32_t alid, uint32_t aled, uint32_t all,
                       uint32_t* outlen) {
  return encode_call(primary(5, 3), buf, buflen, outlen, KivEncodeS5F3, alid, aled, all);
}

int32_t KIV_DecodeS5F3(const uint8_t* buf, int32_t msglen, uint32_t* alid, uint32_t* aled,
                       uint32_t* all) {
  return decode_call(primary(5, 3), buf, msglen, KivDecodeS5F3, alid, aled, all);
}

int32_t KIV_EncodeS5F4(uint8_t* buf, int32_t buflen, uint32_t ackc5, uint32_t* outlen) {
  return encode_word(reply(5, 4), buf, buflen, outlen, ITEM_B, ackc5);
}

int32_t KIV_DecodeS5F4(const uint8_t* buf, int32_t msglen, uint32_t* ackc5) {
  return decode_word(reply(5, 4), buf, msglen, ITEM_B, ackc5);
}

int32_t KIV_EncodeS5F5(uint8_t* buf, int32_t buflen, const uint32_t* alids, int32_t n,
                       uint32_t* outlen) {
  return encode_call(primary(5, 5), buf, buflen, outlen, KivEncodeS5F5, alids, n);
}

int32_t KIV_DecodeS5F5(const uint8_t* buf, int32_t msglen, uint32_t* alids, uint32_t max,
                       uint32_t* n) {
  return decode_call(primary(5, 5), buf, msglen, KivDecodeS5F5, alids, max, n);
}

int32_t KIV_EncodeS5F6(uint8_t* buf, int32_t buflen, const TAL_S5F6_LIST* list, uint32_t* outlen) {
  return encode_call(reply(5, 6), buf, buflen, outlen, KivEncodeS5F6, list);
}

int32_t KIV_DecodeS5F6(const uint8_t* buf, int32_t msglen, TAL_S5F6_LIST* list) {
  return decode_call(reply(5, 6), buf, msglen, KivDecodeS5F6, list);
}
