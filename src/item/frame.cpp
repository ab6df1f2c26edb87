/*
 * Wraps each message body in a call: a zeroed TKIV_MSG is allocated, laid over the caller's buffer
 * behind the header, passed to the codec and freed. KIV_StartTavimo has to run first, because
 * encode and decode calls return -1 until it has set started_marker. The buffer mode is shared by
 * them all: mode 0 keeps ten header bytes before the body, and another mode leaves the body alone
 * in the buffer.
 */
#include "item/frame.h"

#include <cstring>

using namespace kiv;

namespace {

constexpr int32_t kStarted = 5555;
constexpr int32_t kHeaderSize = 10;

int32_t started_marker = 0;
uint32_t buffer_mode = 0;
int32_t header_size = 0;

// A null buffer passes when there is no header; a negative length fails in both modes.
bool holds_header(const uint8_t* buf, int32_t length) {
  return length >= header_size && (buf || header_size == 0);
}

// Stream 1 with a wbit makes byte 2 0x81. The other eight bytes are left as they were.
void write_header(uint8_t* header, uint32_t stream, uint32_t function, uint32_t wbit) {
  header[2] = static_cast<uint8_t>(wbit ? stream | 0x80 : stream);
  header[3] = static_cast<uint8_t>(function);
}

}  // namespace

namespace kiv {

int32_t KivCkStarted() {
  return started_marker == kStarted ? 0 : -1;
}

bool KivSetupEncodeMsg(TKIV_MSG* msg, uint8_t* buf, int32_t buflen, const Call& call) {
  *msg = {};
  if (!holds_header(buf, buflen)) return false;
  if (header_size > 0) write_header(buf, call.stream, call.function, call.wbit);
  msg->stream = call.stream;
  msg->function = call.function;
  msg->wbit = call.wbit;
  if (buf) {
    msg->data = buf + header_size;
    msg->length = buflen - header_size;
    // Needs data and length set first, since it turns the length into the capacity.
    DV_InitItemPut(msg);
  }
  return true;
}

void KivSetupDecodeMsg(TKIV_MSG* msg, const uint8_t* buf, int32_t msglen) {
  *msg = {};
  if (buf && holds_header(buf, msglen)) {
    msg->data = const_cast<uint8_t*>(buf) + header_size;  // Decoders only read it.
    msg->length = msglen - header_size;
  }
  DV_InitItemGet(msg);
}

TKIV_MSG* open_encode_call(const Call& call, uint8_t* buf, int32_t buflen, uint32_t* outlen) {
  if (KivCkStarted() != 0) return nullptr;
  auto* msg = static_cast<TKIV_MSG*>(k_calloc(sizeof(TKIV_MSG), call.marks.encode));
  if (msg && KivSetupEncodeMsg(msg, buf, buflen, call)) return msg;
  KivFreeMem(msg);
  *outlen = 0;
  return nullptr;
}

// The codec has counted its bytes in msg->length: 12 of them behind a ten-byte header report 22.
// encode_call comes here after a failed codec too.
void close_encode_call(TKIV_MSG* msg, uint32_t* outlen) {
  *outlen = msg->length + header_size;
  k_free(msg);
}

int32_t encode_word(const Call& call, uint8_t* buf, int32_t buflen, uint32_t* outlen,
                    uint32_t format, uint32_t word) {
  return encode_items(call, buf, buflen, outlen, AfterFailure::stop,
                      [&](Writer& out) { put_word(out, format, word); });
}

int32_t decode_word(const Call& call, const uint8_t* buf, int32_t msglen, uint32_t format,
                    uint32_t* word) {
  return decode_items(call, buf, msglen, [&](Reader& in) { *word = get_word(in, format); });
}

int32_t encode_text(const Call& call, uint8_t* buf, int32_t buflen, uint32_t* outlen,
                    const char* text) {
  return encode_items(call, buf, buflen, outlen, AfterFailure::stop,
                      [&](Writer& out) { put_text(out, text); });
}

int32_t encode_header_only(const Call& call, uint8_t* buf, int32_t buflen, uint32_t* outlen) {
  return encode_call(call, buf, buflen, outlen, [](TKIV_MSG*) { return 0; });
}

int32_t decode_header_only(const Call& call, const uint8_t* buf, int32_t msglen) {
  return decode_call(call, buf, msglen, [](TKIV_MSG*) { return 0; });
}

}  // namespace kiv

// ---- Start-up and settings ----

int32_t KIV_StartTavimo(uint32_t mode) {
  started_marker = kStarted;
  KIV_SetBufferMode(mode);
  KivInitCaActionTab();
  KivInitCaAttrIdTab();
  KivInitPrjCmdTab();
  KivInitObjTypeTab();
  KivInitCjObjAttrIdTab();
  KivInitSubstAttrIdTab();
  KivInitCjCmdTab();
  KivInitSubstCmdTab();
  KivInitPodActionTab();
  return 0;
}

// Opening and closing a call both read header_size, so the mode must stay the same while a call
// runs.
void KIV_SetBufferMode(uint32_t mode) {
  buffer_mode = mode;
  header_size = mode == 0 ? kHeaderSize : 0;
}

uint32_t KIV_GetBufferMode() {
  return buffer_mode;
}

void KIV_SetSFW(uint8_t* buf, uint32_t stream, uint32_t function, uint32_t wbit) {
  if (buffer_mode != 0) return;
  std::memset(buf, 0, kHeaderSize);
  write_header(buf, stream, function, wbit);
}

char* KIV_GetVersion(char* version, char* second) {
  write_text(version, "KIVTavimoLib-2013-7");
  // Where both arguments are the same buffer, this write would erase the version.
  if (second && second != version) write_text(second, "");
  return version;
}
