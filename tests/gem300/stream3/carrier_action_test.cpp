/*
 * Checks the carrier action request S3F17, its acknowledge S3F18 and the content map of S3F179. An
 * attribute carries a number that decides how its value word is read: as a pointer to text, as a
 * plain number, or as a pointer to a content or slot map. The tests follow such attributes from
 * init and put through encoding, decoding and copying to release, and check that calls for one
 * form refuse an attribute of another. Whoever changes an attribute must keep its number and value
 * in step.
 */
#include <utility>

#include "support/table.h"

namespace {

// Covers the four forms of value: text, number, content map and slot map. ContentMap stands here
// twice, the second time empty, and both are kept as attributes of their own.
const Bytes kAttributes = L(L(A("ObjType"), A("FOUP")), L(A("Capacity"), U1(25)),
                            L(A("ContentMap"), L(L(A("LOT-1"), A("W-01")), L(A(), A("W-02")))),
                            L(A("SlotMap"), L(U1(1), U1(3))), L(A("ContentMap"), L()),
                            L(A("SlotMapStatus"), U1(4)), L(A("Usage"), A()));
const Bytes kRequest = L(U4(9), A("ProceedWithCarrier"), A("CAR-1"), U1(2), kAttributes);
const Bytes kStatus = L(U1(3), L(L(U1(1), A("busy")), L(U1(2), A())));
const Bytes kContent = L(A("map"), L(L(A("LOT-1"), A("W-01")), L(A(), A())));

// S3F179 has no message call, and hands its text out beside the map.
struct ContentMessage {
  // Allocated by the decoder apart from the map, which is why free_content releases it on its own.
  char* text;
  TCACT_CONTENT content;
};

int32_t decode_content(TKIV_MSG* msg, ContentMessage* message) {
  return KivDecodeS3F179(msg, &message->text, &message->content);
}

int32_t encode_content(TKIV_MSG* msg, const ContentMessage* message) {
  return KivEncodeS3F179(msg, message->text, &message->content);
}

void free_content(ContentMessage* message) {
  KivFreeMem(std::exchange(message->text, nullptr));
  KivFreeTCACT_CONTENT(&message->content);
}

const Rows kRows{
    row<TCACT_INFO>({"S3F17", kRequest, KIV_DecodeS3F17, KIV_EncodeS3F17, KivFreeTCACT_INFO,
                     KivCopyTCACT_INFO}),
    row<TCACT_ERR_INFO>(
        {"S3F18", kStatus, KIV_DecodeS3F18, KIV_EncodeS3F18, KivFreeTCACT_ERR_INFO}),
    row<ContentMessage>({.name = "CarrierContent",
                         .body = kContent,
                         .decode = body_decoder<decode_content>,
                         .encode = body_encoder<encode_content>,
                         .release = free_content,
                         .traits = kEmptyBodyDecodes | kFailureKeepsRecord}),
};

TEST(CarrierAction, IsBuiltByHand) {
  TCACT_INFO request;
  KivInitTCACT_INFO(&request, 6, "CAR-1", 0x102, 5);
  TCACT_PARA attribute;
  // The fill step runs between init and put because maps are made empty by init, and the put takes
  // a copy: the attribute is released right after it and used again for the next one.
  const auto put = [&](int32_t number, uintptr_t value, auto&& fill) {
    KivInitTCACT_PARA(&attribute, number, value);
    fill();
    EXPECT_EQ(KivPutTCACT_INFO(&request, &attribute), 0) << number;
    KivFreeTCACT_PARA(&attribute);
  };
  put(0, reinterpret_cast<uintptr_t>("FOUP"), [] {});
  // Only the low byte is sent, so 0x1234 becomes 0x34.
  put(2, 0x1234, [] {});
  // For number 5 the value is a count of pairs. The second pair is never filled and goes out as
  // two empty texts, just as the unset slots of the map below go out as 0.
  put(5, 2, [&] { EXPECT_EQ(KivPutTCACT_CONTENT(&attribute, 0, "LOT", "W1"), 0); });
  put(7, 3, [&] { EXPECT_EQ(KivPutTCACT_SLOT_INFO(&attribute, 1, 0x103), 0); });
  EXPECT_EQ(encode(KIV_EncodeS3F17, &request), -1) << "has a free slot";
  put(8, 7, [] {});

  // A successful encode returns the result of the last value put, here 1 for the single element of
  // U1(7), so success is not only 0.
  const Encoded message = encode_into(kAmpleBuffer, KIV_EncodeS3F17, &request);
  EXPECT_EQ(message.result, 1) << "the elements of the last value";
  EXPECT_EQ(message.bytes,
            L(U4(0), A("CarrierIn"), A("CAR-1"), U1(2),
              L(L(A("ObjType"), A("FOUP")), L(A("Capacity"), U1(0x34)),
                L(A("ContentMap"), L(L(A("LOT"), A("W1")), L(A(), A()))),
                L(A("SlotMap"), L(U1(0), U1(3), U1(0))), L(A("SlotMapStatus"), U1(7)))));
  KivFreeTCACT_INFO(&request);
}

TEST(CarrierAction, DecodesIntoItsFields) {
  TCACT_INFO request;
  ASSERT_EQ(
      decode(KIV_DecodeS3F17, L(U4(9), A("carrierout"), A("CAR-1"), U1(2), kAttributes), &request),
      0);
  EXPECT_EQ(request.dataid, 9u);
  // The text is kept as received, while the lookup ignores case and finds 8 for CarrierOut.
  EXPECT_STREQ(request.carrieraction, "carrierout");
  EXPECT_EQ(request.action, 8);
  EXPECT_STREQ(request.carrierid, "CAR-1");
  EXPECT_EQ(request.ptn, 2u);
  ASSERT_EQ(request.count, 7);
  TCACT_PARA** attributes = request.attributes;
  EXPECT_EQ(attributes[0]->number, 0);
  EXPECT_STREQ(reinterpret_cast<const char*>(attributes[0]->value), "FOUP");
  EXPECT_EQ(attributes[1]->number, 2);
  EXPECT_EQ(attributes[1]->value, 25u);
  const auto* content = reinterpret_cast<const TCACT_CONTENT*>(attributes[2]->value);
  ASSERT_EQ(content->count, 2);
  EXPECT_STREQ(content->substid[0], "W-01");
  EXPECT_EQ(content->lotid[1], nullptr);
  const auto* slots = reinterpret_cast<const TCACT_SLOT_INFO*>(attributes[3]->value);
  ASSERT_EQ(slots->count, 2);
  EXPECT_EQ(slots->states[1], 3u);
  EXPECT_EQ(attributes[4]->value, 0u) << "L,0 is no map";
  EXPECT_EQ(attributes[5]->number, 8);
  EXPECT_EQ(attributes[6]->value, 0u) << "an empty text is NULL";
  KivFreeTCACT_INFO(&request);
}

TEST(CarrierAction, HoldsItsShapeAndLimits) {
  const auto of = [](const Bytes& action, const Bytes& carrierid, const Bytes& attributes) {
    return L(U4(), action, carrierid, U1(), attributes);
  };
  const auto one = [](const Bytes& name, const Bytes& value) { return L(L(name, value)); };
  const Bytes longest = text_of(1024);
  const Bytes too_long = text_of(1025);
  const auto content = [](const Bytes& pair) { return L(A("ContentMap"), L(pair)); };
  expect_decodes(KIV_DecodeS3F17, KivFreeTCACT_INFO,
                 {
                     of(A("PodIn"), longest, L()),
                     of(A("Bind"), A(), one(A("ObjId"), longest)),
                     of(A("Bind"), A(), one(A("capacity"), U1())),
                     of(A("Bind"), A(), L(content(L(longest, longest)))),
                 });
  // Refused are texts of 1025 bytes, unknown or empty attribute names, values of the wrong format
  // or with too many elements, and lists with an extra item. In the case with two Usage entries
  // the first is good, so the failure comes with one attribute already read.
  expect_refuses(KIV_DecodeS3F17, KivFreeTCACT_INFO,
                 {
                     L(U4(), A("Bind"), A(), U1(), L(), A()),
                     of(too_long, A(), L()),
                     of(A("Bind"), too_long, L()),
                     of(A("Bind"), A(), one(A("ObjId"), too_long)),
                     of(A("Bind"), A(), one(A("Weight"), U1(1))),
                     of(A("Bind"), A(), one(A(), A())),
                     of(A("Bind"), A(), L(L(A("Usage"), A("x")), L(A("Usage"), U1(1)))),
                     of(A("Bind"), A(), one(A("Capacity"), U1(1, 2))),
                     of(A("Bind"), A(), one(A("SlotMap"), L(U2(1)))),
                     of(A("Bind"), A(), L(content(L(A(), A(), A())))),
                     of(A("Bind"), A(), L(content(L(too_long, A())))),
                     of(A("Bind"), A(), L(L(A("ObjId"), A(), A()))),
                 });
  TCACT_INFO request;
  // PodIn is no carrier action, yet the request decodes, with -1 as its action number; the encoder
  // below does refuse it.
  EXPECT_EQ(decode(KIV_DecodeS3F17, of(A("PodIn"), A(), L()), &request), 0);
  EXPECT_EQ(request.action, -1);
  KivFreeTCACT_INFO(&request);
}

// A request of one attribute, as the application may leave it.
struct OneAttribute {
  TCACT_INFO request;
  TCACT_PARA attribute;
  // The request reaches the attribute through this pointer, as an array of one. The addresses lie
  // inside the object, so a copy of it would still point into the first one. The texts belong to
  // the caller, so the record must not be passed to KivFreeTCACT_INFO.
  TCACT_PARA* slot = &attribute;

  OneAttribute(const char* action, const char* cattrid, int32_t number, uintptr_t value)
      : request{0, const_cast<char*>(action), 0, nullptr, 0, 1, &slot},
        attribute{const_cast<char*>(cattrid), number, value} {}
};

TEST(CarrierAction, EncodesOnlyWhatTheTablesName) {
  const auto text = reinterpret_cast<uintptr_t>("abcd");
  const struct {
    const char* action;
    const char* cattrid;
    int32_t number;
    uintptr_t value;
    int32_t result;
  } cases[] = {
      {"Bind", "ObjType", 0, text, 4},     // The length of the last text.
      {"bind", "Usage", 10, text, 4},      // Names in any case.
      {"Bind", "ObjId", 0, text, 4},       // Another name of the same form.
      {"Bind", nullptr, 0, text, -1},      // No name.
      {"Bind", "Weight", 11, 0, -1},       // Not in the table.
      {"Bind", "ObjType", 2, 0x1234, -1},  // A number that the name would take for a text.
      {"Bind", "SlotMap", 5, 0, -1},       // Another form of map.
      {"PodIn", "ObjType", 0, text, -1},   // Not a carrier action.
      {nullptr, "ObjType", 0, text, -1},   // No action.
      {"Bind", "ContentMap", 5, 0, 0},     // No map is sent as L,0.
  };
  for (const auto& c : cases) {
    const OneAttribute one(c.action, c.cattrid, c.number, c.value);
    EXPECT_EQ(encode(KIV_EncodeS3F17, &one.request), c.result) << c.action << " " << c.cattrid;
  }
  const OneAttribute pod("PodIn", "ObjType", 0, text);
  EXPECT_EQ(encode_into(kAmpleBuffer, KIV_EncodeS3F17, &pod.request).bytes,
            list_of(5) + U4(0) + A("PodIn"))
      << "what was put before the check stays";
  TCACT_INFO none{0, const_cast<char*>("Bind"), 0, nullptr, 0, 0, nullptr};
  EXPECT_EQ(encoded(KIV_EncodeS3F17, &none), L(U4(0), A("Bind"), A(), U1(0), L()));
}

TEST(CarrierAction, PassesOnTheItemCodeOfAValueThatDoesNotFit) {
  // Builds what stands before the value, so that room is the number of bytes left for the value
  // alone. For ObjType that is 32 bytes; with room 3 the buffer has 35, and the 6 bytes of the
  // text do not fit.
  const auto frame = [](const Bytes& name) {
    return list_of(5) + U4(0) + A("Bind") + A() + U1(0) + list_of(1) + list_of(2) + name;
  };
  const OneAttribute text("Bind", "ObjType", 0, reinterpret_cast<uintptr_t>("abcd"));
  const OneAttribute number("Bind", "Capacity", 2, 1);
  const OneAttribute slots("Bind", "SlotMap", 7, 0);
  const struct {
    // A reference, because a copied OneAttribute would not point at itself.
    const OneAttribute& one;
    size_t room;
    int32_t result;
  } cases[] = {
      {text, 0, DV_ERR_POS}, {text, 3, DV_ERR_SIZE}, {number, 2, DV_ERR_SIZE}, {slots, 1, -1}};
  for (const auto& c : cases) {
    const size_t size = frame(A(c.one.attribute.cattrid)).size() + c.room;
    EXPECT_EQ(encode_into(size, KIV_EncodeS3F17, &c.one.request).result, c.result) << c.room;
  }
}

TEST(CarrierAttribute, IsMadeByItsNumber) {
  TCACT_PARA attribute;
  KivInitTCACT_PARA(&attribute, 11, 5);
  EXPECT_STREQ(attribute.cattrid, "");
  EXPECT_EQ(attribute.value, 0u);
  KivFreeTCACT_PARA(&attribute);

  KivInitTCACT_PARA(&attribute, 5, 0);
  const auto* content = reinterpret_cast<const TCACT_CONTENT*>(attribute.value);
  ASSERT_NE(content, nullptr);
  EXPECT_EQ(content->count, 0);
  EXPECT_EQ(content->lotid, nullptr);
  EXPECT_EQ(KivPutTCACT_CONTENT(&attribute, 0, "LOT", "W1"), -1);
  KivFreeTCACT_PARA(&attribute);

  // A negative count stays in the map as given but gets no arrays. KivInitCarContent, tested
  // further down, turns -3 into 0 instead.
  KivInitTCACT_PARA(&attribute, 5, static_cast<uintptr_t>(-2));
  content = reinterpret_cast<const TCACT_CONTENT*>(attribute.value);
  EXPECT_EQ(content->count, -2) << "as given";
  EXPECT_EQ(content->substid, nullptr);
  KivFreeTCACT_PARA(&attribute);

  KivInitTCACT_PARA(&attribute, 7, 25);
  const auto* slots = reinterpret_cast<const TCACT_SLOT_INFO*>(attribute.value);
  EXPECT_EQ(slots->count, 25);
  EXPECT_EQ(slots->states[24], 0u);
  EXPECT_EQ(KivPutTCACT_SLOT_INFO(&attribute, 25, 1), -1);
  EXPECT_EQ(KivPutTCACT_CONTENT(&attribute, 0, "LOT", "W1"), -1) << "has no content map";
  KivFreeTCACT_PARA(&attribute);

  // The value 9 is a plain number here and must not be followed as a pointer to a map.
  KivInitTCACT_PARA(&attribute, 2, 9);
  EXPECT_EQ(KivPutTCACT_SLOT_INFO(&attribute, 0, 1), -1) << "has no slot map";
  KivFreeTCACT_PARA(&attribute);
  EXPECT_EQ(attribute.cattrid, nullptr);
  EXPECT_EQ(attribute.number, 2);

  TCACT_INFO request;
  KivInitTCACT_INFO(&request, 12, nullptr, 1, 2);
  EXPECT_STREQ(request.carrieraction, "");
  EXPECT_EQ(request.action, 12);
  EXPECT_STREQ(request.carrierid, "");
  KivFreeTCACT_INFO(&request);
}

TEST(CarrierAttribute, HasNoMapToFillWhereOneWasDecodedEmpty) {
  TCACT_INFO request;
  ASSERT_EQ(decode(KIV_DecodeS3F17,
                   L(U4(), A("Bind"), A(), U1(), L(L(A("ContentMap"), L()), L(A("SlotMap"), L()))),
                   &request),
            0);
  // An empty list decodes to a value of 0, not to a map with count 0 as init makes it, so both
  // puts have to check for a null map before they use it.
  EXPECT_EQ(KivPutTCACT_CONTENT(request.attributes[0], 0, "LOT", "W1"), -1);
  EXPECT_EQ(KivPutTCACT_SLOT_INFO(request.attributes[1], 0, 1), -1);
  KivFreeTCACT_INFO(&request);
}

TEST(CarrierContent, IsFilledOnceOrReplaced) {
  TCACT_PARA attribute;
  KivInitTCACT_PARA(&attribute, 5, 2);
  auto* content = reinterpret_cast<TCACT_CONTENT*>(attribute.value);
  // The null text is stored as an empty one. The pair now counts as filled, so the same put is
  // refused a second time, whereas KivPutCarContent below replaces what is there.
  EXPECT_EQ(KivPutTCACT_CONTENT(&attribute, 0, "LOT", nullptr), 0);
  EXPECT_EQ(KivPutTCACT_CONTENT(&attribute, 0, "LOT", "W1"), -1);
  EXPECT_EQ(KivPutTCACT_CONTENT(&attribute, 2, "LOT", "W1"), -1);
  EXPECT_STREQ(content->substid[0], "") << "NULL as an empty text";

  EXPECT_EQ(KivPutCarContent(content, 1, "first", "W1"), 0);
  EXPECT_EQ(KivPutCarContent(content, 1, "second", nullptr), 0);
  EXPECT_EQ(KivPutCarContent(content, 2, "third", nullptr), -1);
  EXPECT_STREQ(content->lotid[1], "second");
  EXPECT_EQ(content->substid[1], nullptr) << "NULL as no text";

  TCACT_PARA copy;
  ASSERT_EQ(KivCopyTCACT_PARA(&copy, &attribute), 0);
  KivFreeTCACT_PARA(&attribute);
  const auto* copied = reinterpret_cast<const TCACT_CONTENT*>(copy.value);
  EXPECT_STREQ(copied->lotid[1], "second");
  EXPECT_STREQ(copied->substid[1], "") << "an absent text is copied as an empty one";
  // Releases the arrays but not the map record that holds them. That record stays with the
  // attribute, count 2 and all, which gives the next copy a map without arrays.
  KivFreeTCACT_CONTENT(const_cast<TCACT_CONTENT*>(copied));
  EXPECT_EQ(copied->count, 2);
  EXPECT_EQ(copied->lotid, nullptr);
  ASSERT_EQ(KivCopyTCACT_PARA(&attribute, &copy), 0);
  EXPECT_EQ(reinterpret_cast<const TCACT_CONTENT*>(attribute.value)->substid, nullptr)
      << "absent arrays stay absent";
  KivFreeTCACT_PARA(&attribute);
  KivFreeTCACT_PARA(&copy);

  TCACT_CONTENT alone;
  KivInitCarContent(&alone, -3);
  EXPECT_EQ(alone.count, 0);
  EXPECT_EQ(KivPutCarContent(&alone, 0, "LOT", "W1"), -1);
  KivFreeTCACT_CONTENT(&alone);
}

TEST(CarrierAction, IsToldFromAPodAction) {
  // 1 stands for a pod action, 0 for a carrier action and -1 for a name in neither table or a body
  // of the wrong shape. Bind is in both and is taken as a carrier action.
  const struct {
    Bytes body;
    int32_t result;
  } cases[] = {
      {L(U4(1), A("PodIn"), A(), U1(), L()), 1},
      {L(U4(1), A("Bind"), A(), U1(), L()), 0},  // A name of both tables.
      {L(U4(), A("CarrierOut"), A(), U1(), L()), 0},
      {L(U4(1), A("Unknown"), A(), U1(), L()), -1},
      {L(U4(1), A("PodIn"), A(), U1()), -1},
      {L(U1(1), A("PodIn"), A(), U1(), L()), -1},
  };
  for (const auto& c : cases) {
    OwnedMessage msg = reading(c.body);
    // Reads the outer list header, so the message stands at the DATAID. The call below on kRequest
    // starts before that header and gets its answer as well.
    DV_GetItem(msg, ITEM_L, nullptr, 0);
    EXPECT_EQ(KivGetS3F17ActionObjectIndex(msg), c.result) << testing::PrintToString(c.body);
  }
  OwnedMessage msg = reading(kRequest);
  ASSERT_EQ(KivGetS3F17ActionObjectIndex(msg), 0);
  TCACT_INFO* request = nullptr;
  EXPECT_EQ(KivDecodeS3F17Ext(msg, &request), 0) << "rewinds";
  EXPECT_EQ(request->count, 7);
  KivFreeTCACT_INFO_ALL(request);

  OwnedMessage empty = reading(L());
  EXPECT_EQ(KivDecodeS3F17Ext(empty, &request), -1);
  EXPECT_EQ(request->carrieraction, nullptr) << "is handed out cleared";
  KivFreeTCACT_INFO_ALL(request);
}

TEST(CarrierAction, HasMapsCodedOnTheirOwn) {
  TCACT_INFO request;
  ASSERT_EQ(decode(KIV_DecodeS3F17, kRequest, &request), 0);
  OwnedMessage out = writing();
  EXPECT_EQ(KivPutContentMap(out, &request, 2), 0);
  EXPECT_EQ(KivPutSlotMap(out, &request, 3), 0);
  EXPECT_EQ(KivPutSlotMap(out, &request, 2), -1) << "is a content map";
  EXPECT_EQ(KivPutContentMap(out, &request, 7), -1) << "has no such attribute";
  const Bytes maps = L(L(A("LOT-1"), A("W-01")), L(A(), A("W-02"))) + L(U1(1), U1(3));
  EXPECT_EQ(out.written(), maps);
  KivFreeTCACT_INFO(&request);

  // The number is set by hand because these calls take from it which form of map to read, and the
  // count comes from the list header read just before.
  TCACT_PARA content{nullptr, 5, 0};
  TCACT_PARA slots{nullptr, 7, 0};
  OwnedMessage in = reading(maps);
  ASSERT_EQ(DV_GetItem(in, ITEM_L, nullptr, 0), 2);
  // Refused before anything is read, so the next call still finds the content map at the same
  // place.
  EXPECT_EQ(KivGetSlotMap(in, &content, 2, nullptr), -1) << "is a content map";
  EXPECT_EQ(KivGetContentMap(in, &content, 2, nullptr), 0);
  ASSERT_EQ(DV_GetItem(in, ITEM_L, nullptr, 0), 2);
  // Three states are asked for but the message ends after two. The two that were read stay, so the
  // attribute has to be released in spite of the failure.
  EXPECT_EQ(KivGetSlotMap(in, &slots, 3, nullptr), -1) << "has only two";
  const auto* read = reinterpret_cast<const TCACT_SLOT_INFO*>(slots.value);
  EXPECT_EQ(read->states[1], 3u) << "keeps what it read";
  EXPECT_STREQ(reinterpret_cast<const TCACT_CONTENT*>(content.value)->substid[1], "W-02");
  KivFreeTCACT_PARA(&content);
  KivFreeTCACT_PARA(&slots);
}

TEST(CarrierActionStatus, IsBuiltByHandAndDecoded) {
  TCACT_ERR_INFO status;
  KivInitTCACT_ERR_INFO(&status, 3, 2);
  // Errors are put by index, so the second can come first; slot 0 stays free and the encode fails
  // until it is filled.
  KivPutTCACT_ERR_INFO(&status, 1, 2, "");
  EXPECT_EQ(encode(KIV_EncodeS3F18, &status), -1) << "has a free slot";
  KivPutTCACT_ERR_INFO(&status, 0, 0x101, "busy");
  EXPECT_EQ(encoded(KIV_EncodeS3F18, &status), kStatus);
  KivFreeTCACT_ERR_INFO(&status);

  ASSERT_EQ(decode(KIV_DecodeS3F18, L(U1(), L(L(U1(), A("x")), L(U1(2), A()))), &status), 0);
  EXPECT_EQ(status.caack, 0u);
  EXPECT_EQ(status.errors[0]->errcode, 0u);
  EXPECT_STREQ(status.errors[0]->errtext, "x");
  EXPECT_EQ(status.errors[1]->errtext, nullptr);
  KivFreeTCACT_ERR_INFO(&status);
  expect_refuses(KIV_DecodeS3F18, KivFreeTCACT_ERR_INFO,
                 {L(B(3), L()), L(U1(3), L(L(U1(1), text_of(1025)))), L(U1(3), L(L(U1(1))))});
}

int32_t decode_content_alone(const uint8_t* buf, int32_t msglen, ContentMessage* message) {
  return body_decoder<decode_content>(buf, msglen, message);
}

TEST(CarrierContent, IsReadWithoutItsOuterListOrText) {
  const Bytes pairs = L(L(A("LOT-1"), A("W-01")));
  ContentMessage message;
  // The text and the pairs stand here without the list around them, and the next body has the list
  // but no text. The decoder takes both and gives a null text where there was none.
  ASSERT_EQ(decode(decode_content_alone, A("map") + pairs, &message), 0);
  EXPECT_STREQ(message.text, "map");
  EXPECT_STREQ(message.content.lotid[0], "LOT-1");
  free_content(&message);

  ASSERT_EQ(decode(decode_content_alone, L(pairs), &message), 0);
  EXPECT_EQ(message.text, nullptr);
  EXPECT_EQ(message.content.count, 1);
  free_content(&message);

  // The second item of the pair is no text. The map is dropped, but the outer text was already
  // handed out and still has to be released.
  EXPECT_EQ(decode(decode_content_alone, L(A("map"), L(L(A("LOT-1"), U1(1)))), &message), -1);
  EXPECT_STREQ(message.text, "map") << "stays with the caller";
  EXPECT_EQ(message.content.lotid, nullptr);
  free_content(&message);

  char* text = nullptr;
  TCACT_CONTENT* content = nullptr;
  // On failure no map is handed out. After the good call there are three things to give back: the
  // map's arrays, the map record and the text.
  EXPECT_EQ(KivDecodeS3F179Ext(reading(L(A(), L(L(text_of(1025), A())))), &text, &content), -1);
  EXPECT_EQ(content, nullptr);
  ASSERT_EQ(KivDecodeS3F179Ext(reading(kContent), &text, &content), 0);
  EXPECT_STREQ(content->substid[0], "W-01");
  KivFreeTCACT_CONTENT(content);
  KivFreeMem(content);
  KivFreeMem(text);
}

}  // namespace
