/*
 * Adds decoders with differing call shapes to the fuzz targets, beside the rows of
 * message_table(). Small adapters bring the library's calls to the few signatures that a row
 * takes: decode, encode and release. The rows are built on first use and then stay in place,
 * because targets() hands out pointers to them. targets() lists the message table first and these
 * rows after it, and seed_of() counts in the same order to find the starting body for a target
 * number.
 */
#include "body_decoders.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <utility>

namespace {

// ---- Decoders that hand out a new record: the row's record is the pointer ----

template <auto codec, class Record>
int32_t encode_pointee(uint8_t* buf, int32_t buflen, Record* const* record, uint32_t* outlen) {
  // The codec works on a message record rather than on a bare buffer, so the caller's buffer and
  // its size are wrapped in one first.
  TKIV_MSG msg = record_for_writing(buf, buflen);
  // The length is passed on whatever the result, so after a failure it is just what the message
  // record then holds.
  const int32_t result = codec(&msg, *record);
  *outlen = msg.length;
  return result;
}

// Clears the row's pointer before the record is freed, so that the row never holds a pointer to
// released memory. Nothing here tests for null, so free_all is also called with a null pointer if
// the row holds one.
template <auto free_all, class Record>
void release_pointee(Record** record) {
  free_all(std::exchange(*record, nullptr));
}

// Fixes the two middle arguments at zero, which gives the call the shape of message and record
// that encode_pointee expects of its codec.
int32_t encode_limit(TKIV_MSG* msg, const TLIMIT_INFO* info) {
  return KivEncodeLimit(msg, 0, 0, info);
}

// Releases what the list holds while the list can still lead to it, and then the block of the list
// itself. Joining the two steps gives release_pointee the single function that it takes.
void free_job_list(TPRJ_LIST* list) {
  KivFreeTPRJ_LIST(list);
  KivFreeMem(list);
}

// S3F179 hands out its text beside the content.
struct Content {
  // A block of its own, which free_content releases apart from the content.
  char* text;
  TCACT_CONTENT* content;
};

// The decoder hands out two pointers, but a row has one record, so the addresses of both fields
// are passed on. encode_content takes the same pair apart again, which lets the row encode what it
// has decoded.
int32_t decode_content(TKIV_MSG* msg, Content* message) {
  return KivDecodeS3F179Ext(msg, &message->text, &message->content);
}

int32_t encode_content(TKIV_MSG* msg, const Content* message) {
  return KivEncodeS3F179(msg, message->text, message->content);
}

// Each pointer is cleared as it is taken, so a second release finds nothing left. The two are
// handled separately, so a record that holds only one of them is released as well.
void free_content(Content* message) {
  KivFreeMem(std::exchange(message->text, nullptr));
  // The content needs two steps, first what it holds and then its own block, and both are skipped
  // when there is none.
  if (TCACT_CONTENT* content = std::exchange(message->content, nullptr)) {
    KivFreeTCACT_CONTENT(content);
    KivFreeMem(content);
  }
}

// As with the job list, what the request holds goes first and its own block last.
void free_namespace_action(TRCP_ACT_INFO* request) {
  KivFreeTRCP_ACT_INFO(request);
  KivFreeMem(request);
}

// S15F5X hands out two texts.
int32_t decode_rename(TKIV_MSG* msg, TRCP_RENAME_INFO* request) {
  // The rename record serves as the pair of texts, so that KivEncodeS15F5 can encode what was read
  // here without a conversion.
  return KivDecodeS15F5X(msg, &request->rmnsspec, &request->rmnewns);
}

// Frees the two texts but not the record, which belongs to the caller and was not allocated by the
// decoder.
void free_rename(TRCP_RENAME_INFO* request) {
  KivFreeMem(std::exchange(request->rmnsspec, nullptr));
  KivFreeMem(std::exchange(request->rmnewns, nullptr));
}

// ---- Part decoders, which fill a zeroed record and leave in it what they read ----

template <auto codec, class Record>
int32_t decode_zeroed(TKIV_MSG* msg, Record* record) {
  *record = {};
  // Without the zeroing above, a field that the decoder does not reach would keep its earlier
  // contents, and a release could take them for a live pointer.
  return codec(msg, record);
}

// The entries of an attribute's list follow their count, which the first byte gives here.
template <auto codec>
int32_t decode_entries(const uint8_t* buf, int32_t msglen, TOBJ_ATTR_INFO* attribute) {
  *attribute = {};
  // An empty input has no count byte to read. The attribute is already zeroed by then, so it holds
  // no stale pointers after this return.
  if (msglen < 1) return -1;
  // The count byte is not part of the message, which starts one byte later. The input 01 followed
  // by a list thus gives the codec a count of 1 and a body that begins at the list header. The
  // count can be anything from 0 to 255, whatever the body really holds.
  TKIV_MSG msg = record_for_reading(buf + 1, msglen - 1);
  return codec(&msg, attribute, buf[0], nullptr);
}

// A section's two items follow its list header, which the decoder does not read.
int32_t decode_section(const uint8_t* buf, int32_t msglen, TRCP_SECNM* section) {
  *section = {};
  // The body starts directly with the first of the two items, which is why the seed in the table
  // begins with the text s1 and not with a list.
  TKIV_MSG msg = record_for_reading(buf, msglen);
  return KivDecodeTRCP_SECNM(&msg, nullptr, section);
}

// An attribute's code says how its value is freed.
template <uint32_t code>
void free_attribute(TOBJ_ATTR_INFO* attribute) {
  // decode_entries zeroes the record and reads no attribute name, so the code comes from the row:
  // 4, 5 or 7 in the table below. It has to be set before the call that frees by it.
  attribute->code = code;
  KivFreeTOBJ_ATTR_INFO(attribute);
}

// ---- The item calls, which walk a body item by item ----

// Reads items with the format and count that each announces, as an application walks a body that
// it does not know. It gives up after a few hundred, since each call walks from the start.
int32_t get_items(const uint8_t* buf, int32_t msglen, uint8_t*) {
  TKIV_MSG msg = record_for_reading(buf, msglen);
  for (int items = 0; items < 300; ++items) {
    int32_t count = 0;
    const int32_t format = kiv_get_item_format_count(&msg, msglen, &count);
    // A negative format ends the walk as a success, whereas a negative result from reading an item
    // is returned to the caller.
    if (format < 0) return 0;
    // Eight bytes for each element cover the widest formats, and one element more means that an
    // empty item still gets a real buffer: a count of 2 gives 24 bytes. The count is widened
    // before the addition, so the largest int32_t does not overflow.
    const auto room = std::make_unique<uint8_t[]>((static_cast<size_t>(count) + 1) * 8);
    const int32_t result = DV_GetItem(&msg, static_cast<uint32_t>(format), room.get(), count);
    if (result < 0) return result;
  }
  return 0;
}

// Three attributes, each a pair of name and value, shared by two rows below. The last one nests
// lists and includes an empty one. The rows copy these bytes when the table is first built, so
// body_decoders() must not be called before this constant is initialized.
const Bytes kAttributes = L(L(A("ObjID"), A("CJ1")), L(A("State"), U1(5)),
                            L(A("MtrlOutSpec"), L(L(L(A("CAR1"), L(U1(1))), L(A("CAR3"), L())))));

// A row with a null seeded must bring its own body, because seed_of() then returns that body as it
// is.
struct BodyDecoder {
  Message message;     // Without an encoder where the record has none of its own.
  const char* seeded;  // The row of the table whose body is the seed, or NULL for the message's.
};

// The position of a row here decides its target number, so a row inserted in the middle shifts the
// numbers of those after it. The vector must not change once built, as targets() keeps addresses
// into it.
const std::vector<BodyDecoder>& body_decoders() {
  static const std::vector<BodyDecoder> decoders{
      {row<TLIMIT_INFO*>({.name = "KivDecodeLimitExt",
                          .decode = body_decoder<KivDecodeLimitExt>,
                          .encode = encode_pointee<encode_limit>,
                          .release = release_pointee<KivFreeTLIMIT_INFO_ALL>,
                          .traits = kFailureKeepsRecord}),
       "Limit"},
      {row<TCJ_INFO*>({.name = "KivDecodeS14F9Ext",
                       .decode = body_decoder<KivDecodeS14F9Ext>,
                       .encode = encode_pointee<KivEncodeS14F9>,
                       .release = release_pointee<KivFreeTCJ_INFO_ALL>,
                       .traits = kFailureKeepsRecord}),
       "S14F9"},
      {row<TCJ_INFO*>({.name = "KivDecodeS14F11Ext",
                       .decode = body_decoder<KivDecodeS14F11Ext>,
                       .encode = encode_pointee<KivEncodeS14F11>,
                       .release = release_pointee<KivFreeTCJ_INFO_ALL>,
                       .traits = kFailureKeepsRecord}),
       "S14F11"},
      {row<TPRJ_LIST*>({.name = "KivDecodeS16F15Ext",
                        .decode = body_decoder<KivDecodeS16F15Ext>,
                        .encode = encode_pointee<KivEncodeS16F15>,
                        .release = release_pointee<free_job_list>,
                        .traits = kFailureKeepsRecord}),
       "S16F15"},
      {row<TCACT_INFO*>({.name = "KivDecodeS3F17Ext",
                         .decode = body_decoder<KivDecodeS3F17Ext>,
                         .encode = encode_pointee<KivEncodeS3F17>,
                         .release = release_pointee<KivFreeTCACT_INFO_ALL>,
                         .traits = kFailureKeepsRecord}),
       "S3F17"},
      {row<Content>({.name = "KivDecodeS3F179Ext",
                     .decode = body_decoder<decode_content>,
                     .encode = body_encoder<encode_content>,
                     .release = free_content,
                     .traits = kFailureKeepsRecord}),
       "CarrierContent"},
      {row<TPORT_INFO*>({.name = "KivDecodeS3F25Ext",
                         .decode = body_decoder<KivDecodeS3F25Ext>,
                         .encode = encode_pointee<KivEncodeS3F25>,
                         .release = release_pointee<KivFreeTPORT_INFO_ALL>,
                         .traits = kFailureKeepsRecord}),
       "S3F25"},
      {row<TRCP_ACT_INFO*>({.name = "KivDecodeS15F3Ext",
                            .decode = body_decoder<KivDecodeS15F3Ext>,
                            .encode = encode_pointee<KivEncodeS15F3>,
                            .release = release_pointee<free_namespace_action>,
                            .traits = kFailureKeepsRecord}),
       "S15F3"},
      {row<TRCP_RENAME_INFO>({.name = "KivDecodeS15F5X",
                              .decode = body_decoder<decode_rename>,
                              .encode = body_encoder<KivEncodeS15F5>,
                              .release = free_rename,
                              .traits = kFailureKeepsRecord}),
       "S15F5"},
      {row<uint8_t>({.name = "DV_GetItem", .decode = get_items}), "S6F11"},
      {row<uint32_t>({.name = "KivDecodeS7F29", .decode = body_decoder<KivDecodeS7F29>}), "S7F29"},
      // Its encoder sends identifiers beside the values, which this decoder does not read.
      {row<TV_VALUE_LIST>({.name = "KivDecodeVarValMsg",
                           .decode = body_decoder<KivDecodeVarValMsg>,
                           .encode = body_encoder<KivEncodeTV_VALUE_LIST>,
                           .release = KivFreeTV_VALUE_LIST}),
       "ValueList"},
      {row<TRCP_SECNM>({.name = "KivDecodeTRCP_SECNM",
                        .body = A("s1") + L(L(A("x"), U4(1, 2)), L(A("l"), L())),
                        .decode = decode_section,
                        .release = KivFreeTRCP_SECNM,
                        .traits = kFailureKeepsRecord}),
       nullptr},
      {row<TCJ_INFO>({.name = "KivDecodeObject",
                      .body = kAttributes,
                      .decode = body_decoder<decode_zeroed<KivDecodeObject, TCJ_INFO>>,
                      .encode = body_encoder<KivEncodeObjAttr>,
                      .release = KivFreeTCJ_INFO,
                      .traits = kFailureKeepsRecord}),
       nullptr},
      {row<TOBJ_S14_ERR_INFO>(
           {.name = "KivDecodeS14F1XAttr",
            .body = kAttributes,
            .decode = body_decoder<decode_zeroed<KivDecodeS14F1XAttr, TOBJ_S14_ERR_INFO>>,
            .release = KivFreeTOBJ_S14_ERR_INFO,
            .traits = kFailureKeepsRecord}),
       nullptr},
      {row<TOBJ_ATTR_INFO>(
           {.name = "KivDecodeTOBJ_ATTR_INFO",
            .body = L(A("MtrlOutByStatus"), L(L(U1(1), L(A("CAR1"), L(U1(1), U1(255)))))),
            .decode = body_decoder<decode_zeroed<KivDecodeTOBJ_ATTR_INFO, TOBJ_ATTR_INFO>>,
            .encode = body_encoder<KivEncodeTOBJ_ATTR>,
            .release = KivFreeTOBJ_ATTR_INFO,
            .traits = kFailureKeepsRecord}),
       nullptr},
      {row<TOBJ_ATTR_INFO>({.name = "KivDecodeMOStat",
                            .body = Bytes{1} + L(U1(1), L(A("CAR1"), L(U1(1), U1(255)))),
                            .decode = decode_entries<KivDecodeMOStat>,
                            .release = free_attribute<4>,
                            .traits = kFailureKeepsRecord}),
       nullptr},
      {row<TOBJ_ATTR_INFO>({.name = "KivDecodeMOSpec",
                            .body = Bytes{1} + L(L(A("CAR1"), L(U1(1))), L(A("CAR3"), L())),
                            .decode = decode_entries<KivDecodeMOSpec>,
                            .release = free_attribute<5>,
                            .traits = kFailureKeepsRecord}),
       nullptr},
      {row<TOBJ_ATTR_INFO>({.name = "KivDecodePrCtrlSpec",
                            .body = Bytes{1} + L(A("PJ1"), L(L(A("Speed"), U2(10, 20))),
                                                 L(L(U1(3), A("out")), L(U1(4), F8(1.5)))),
                            .decode = decode_entries<KivDecodePrCtrlSpec>,
                            .release = free_attribute<7>,
                            .traits = kFailureKeepsRecord}),
       nullptr},
  };
  return decoders;
}

}  // namespace

const std::vector<const Message*>& fuzz::targets() {
  static const std::vector<const Message*> all = [] {
    std::vector<const Message*> made;
    // These rows must come first, because seed_of() takes any number below the size of this table
    // for one of them. Only addresses are stored, so the table has to stay in place as long as the
    // list is used.
    for (const Message& message : message_table()) made.push_back(&message);
    for (const BodyDecoder& decoder : body_decoders()) made.push_back(&decoder.message);
    return made;
  }();
  return all;
}

// The number must be an index into targets(), since nothing here checks its upper end. If the
// message table had 100 rows, target 99 would be its last row and target 100 the first body
// decoder, KivDecodeLimitExt.
Bytes fuzz::seed_of(size_t target) {
  const std::vector<Message>& table = message_table();
  if (target < table.size()) return table[target].body;
  const BodyDecoder& decoder = body_decoders()[target - table.size()];
  if (!decoder.seeded) return decoder.message.body;
  // The seed is looked up by name, so KivDecodeS14F9Ext starts from the body of the row called
  // S14F9.
  for (const Message& message : table) {
    if (message.name == decoder.seeded) return message.body;
  }
  // Reached when a row of the message table was renamed or removed while a decoder still refers to
  // it. The program stops here and names both, rather than fuzzing that decoder without its seed.
  std::fprintf(stderr, "%s: no row %s to seed it\n", decoder.message.name.c_str(), decoder.seeded);
  std::abort();
}
