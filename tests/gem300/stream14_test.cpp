#include "support/table.h"

namespace {

// Every control-job attribute, each value in the form of its name.
const Bytes kRules = L(L(A("Speed"), U2(10, 20)), L(A("Mode"), L()));
const Bytes kControlJobAttributes = L(
    L(A("ObjID"), A("CJ1")), L(A("CarrierInputSpec"), L(A("CAR1"), A("CAR2"))),
    L(A("CurrentPRJob"), L()), L(A("DataCollectionPlan"), A()),
    L(A("MtrlOutByStatus"), L(L(U1(1), L(A("CAR1"), L(U1(1), U1(255)))))),
    L(A("MtrlOutSpec"), L(L(L(A("CAR1"), L(U1(1))), L(A("CAR3"), L())))),
    L(A("PauseEvent"), L(U4(100), U4(0xFFFFFFFF))),
    L(A("ProcessingCtrlSpec"), L(L(A("PJ1"), kRules, L(L(U1(3), A("out")), L(U1(4), F8(1.5)))))),
    L(A("ProcessOrderMgmt"), U1(2)), L(A("PRJobStatusList"), L(L(A("PJ1"), U1(3)), L(A(), U1(0)))),
    L(A("StartMethod"), Boolean(1)), L(A("State"), U1(5)));

// Every substrate attribute.
const Bytes kSubstrateAttributes =
    L(L(A("ObjID"), A("W1")), L(A("AcquiredID"), A("ACQ")), L(A("BatchLocID"), A("B1")),
      L(A("LocID"), A("L1")), L(A("MaterialStatus"), U1(1)), L(A("SubstDestination"), A("D1")),
      L(A("SubstHistry"), L(L(A("P0"), A("t0"), A("t1")), L(A("P1"), A("t2"), A()))),
      L(A("SubstIDStatus"), U1(2)), L(A("SubstLocID"), A("SL")), L(A("SubstProcState"), U1(3)),
      L(A("SubstSource"), A("S1")), L(A("SubstState"), U1(4)), L(A("SubstType"), U1(5)),
      L(A("SubstUsage"), U1(6)));

const Bytes kS14F9 = L(A("CJ1"), A("ControlJob"), kControlJobAttributes);
const Bytes kS14F10 = L(A("CJ1"), L(L(A("State"), U1(1))), L(U1(0), L(L(U1(5), A("bad")))));
const Bytes kS14F11 = L(A("W1"), kSubstrateAttributes);
const Bytes kS14F12 = L(L(L(A("SubstState"), U1(2))), L(U1(1), L(L(U1(7), A("gone")))));

// A reply goes out as the object and the status that the encoders take.
TCJ_INFO object_of(const TOBJ_S14_ERR_INFO& reply) {
  return {0, reply.objspec, 0, nullptr, nullptr, reply.count, reply.attributes};
}

TOBJ_ERR_INFO status_of(const TOBJ_S14_ERR_INFO& reply) {
  return {reply.objack, reply.errcount, reply.errors};
}

int32_t encode_s14f10(uint8_t* buf, int32_t buflen, const TOBJ_S14_ERR_INFO* reply,
                      uint32_t* outlen) {
  const TCJ_INFO object = object_of(*reply);
  const TOBJ_ERR_INFO status = status_of(*reply);
  return KIV_EncodeS14F10(buf, buflen, &object, &status, outlen);
}

int32_t encode_s14f12(uint8_t* buf, int32_t buflen, const TOBJ_S14_ERR_INFO* reply,
                      uint32_t* outlen) {
  const TCJ_INFO object = object_of(*reply);
  const TOBJ_ERR_INFO status = status_of(*reply);
  return KIV_EncodeS14F12(buf, buflen, &object, &status, outlen);
}

const Rows kRows{
    row<TCJ_INFO>(
        {"S14F9", kS14F9, KIV_DecodeS14F9, KIV_EncodeS14F9, KivFreeTCJ_INFO, KivCopyTCJ_INFO}),
    row<TOBJ_S14_ERR_INFO>(
        {"S14F10", kS14F10, KIV_DecodeS14F10, encode_s14f10, KivFreeTOBJ_S14_ERR_INFO}),
    row<TCJ_INFO>(
        {"S14F11", kS14F11, KIV_DecodeS14F11, KIV_EncodeS14F11, KivFreeTCJ_INFO, KivCopyTCJ_INFO}),
    row<TOBJ_S14_ERR_INFO>(
        {"S14F12", kS14F12, KIV_DecodeS14F12, encode_s14f12, KivFreeTOBJ_S14_ERR_INFO}),
};

template <class T>
const T& value_of(const TOBJ_ATTR_INFO* attribute) {
  return *reinterpret_cast<const T*>(attribute->value);
}

template <class T>
const T& element_of(const TVOID_LIST& list, int32_t index) {
  return *static_cast<const T*>(list.elements[index]);
}

TEST(ObjectServices, BuildEveryKindOfAttributeByHand) {
  TCJ_TEXT_INFO carriers;
  KivInitTCJ_TEXT_INFO(&carriers, 2);
  KivPutTCJ_TEXT_INFO(&carriers, "CAR1");
  KivPutTCJ_TEXT_INFO(&carriers, "CAR2");

  TMTRL_OUT_STAT by_status;
  KivInitTMTRL_OUT_STAT(&by_status, 1, "CAR1", 2);
  KivPutTMTRL_OUT_STAT(&by_status, 1);
  TVOID_LIST stats;
  KivInitTVOID_LIST(&stats, 1);
  KivPutTVOID_LIST_TMTRL_OUT_STAT(&stats, &by_status);

  TMTRL_OUT_SPEC spec;
  KivInitTMTRL_OUT_SPEC(&spec, "CAR1", 1, "CAR3", 0);
  KivPutTMTRL_OUT_SPEC(&spec, 1, -1);
  TVOID_LIST specs;
  KivInitTVOID_LIST(&specs, 1);
  KivPutTVOID_LIST_TMTRL_OUT_SPEC(&specs, &spec);

  TPAUSE_EVENT events;
  KivInitTPAUSE_EVENT(&events, 2);
  KivPutTPAUSE_EVENT(&events, 100);

  const uint16_t speeds[] = {10, 20};
  const double factor = 1.5;
  TCTRL_SPEC control;
  KivInitTCTRL_SPEC(&control, "PJ1", 2, 2);
  KivPutTCTRL_RULE(&control, "Speed", ITEM_U2, 2, speeds);
  KivPutTCTRL_RULE(&control, "Mode", ITEM_U4, 1, nullptr);
  KivPutTOUT_RULE(&control, 3, ITEM_A, 3, "output");
  KivPutTOUT_RULE(&control, 4, ITEM_F8, 1, &factor);
  TVOID_LIST controls;
  KivInitTVOID_LIST(&controls, 1);
  KivPutTVOID_LIST_TCTRL_SPEC(&controls, &control);

  TPRJ_STATE_LIST jobs;
  KivInitTPRJ_STATE_LIST(&jobs, 2);
  KivPutTPRJ_STATE_LIST(&jobs, "PJ1", 3);

  TCJ_TEXT_INFO none;
  KivInitTCJ_TEXT_INFO(&none, 0);
  const struct {
    uint32_t code;
    uintptr_t value;
  } attributes[] = {
      {0, reinterpret_cast<uintptr_t>("CJ1")},
      {1, reinterpret_cast<uintptr_t>(&carriers)},
      {2, reinterpret_cast<uintptr_t>(&none)},
      {3, 0},
      {4, reinterpret_cast<uintptr_t>(&stats)},
      {5, reinterpret_cast<uintptr_t>(&specs)},
      {6, reinterpret_cast<uintptr_t>(&events)},
      {7, reinterpret_cast<uintptr_t>(&controls)},
      {8, 0x102},
      {9, reinterpret_cast<uintptr_t>(&jobs)},
      {10, 1},
      {11, 5},
  };
  TCJ_INFO object;
  KivInitTCJ_INFO(&object, "CJ1", "CJ1", "ControlJob", 12);
  for (const auto& attribute : attributes) {
    EXPECT_EQ(KivPutTCJ_ATTR_INFO(&object, attribute.code, attribute.value), 0) << attribute.code;
  }
  KivFreeTCJ_TEXT_INFO(&carriers);
  KivFreeTMTRL_OUT_STAT(&by_status);
  KivFreeTVOID_LIST_TMTRL_OUT_STAT(&stats);
  KivFreeTMTRL_OUT_SPEC(&spec);
  KivFreeTVOID_LIST_TMTRL_OUT_SPEC(&specs);
  KivFreeTPAUSE_EVENT(&events);
  KivFreeTCTRL_SPEC(&control);
  KivFreeTVOID_LIST_TCTRL_SPEC(&controls);
  KivFreeTPRJ_STATE_LIST(&jobs);

  EXPECT_EQ(encoded(KIV_EncodeS14F9, &object),
            L(A("CJ1"), A("ControlJob"),
              L(L(A("ObjID"), A("CJ1")), L(A("CarrierInputSpec"), L(A("CAR1"), A("CAR2"))),
                L(A("CurrentPRJob"), L()), L(A("DataCollectionPlan"), A()),
                L(A("MtrlOutByStatus"), L(L(U1(1), L(A("CAR1"), L(U1(1), U1(255)))))),
                L(A("MtrlOutSpec"), L(L(L(A("CAR1"), L(U1(1))), L(A("CAR3"), L())))),
                L(A("PauseEvent"), L(U4(100), U4(0xFFFFFFFF))),
                L(A("ProcessingCtrlSpec"),
                  L(L(A("PJ1"), kRules, L(L(U1(3), A("out")), L(U1(4), F8(1.5)))))),
                L(A("ProcessOrderMgmt"), U1(2)),
                L(A("PRJobStatusList"), L(L(A("PJ1"), U1(3)), L(A(), U1(0)))),
                L(A("StartMethod"), Boolean(1)), L(A("State"), U1(5)))));
  KivFreeTCJ_INFO(&object);
}

TEST(ObjectServices, DecodeIntoTheFieldsOfEachKind) {
  TCJ_INFO job;
  ASSERT_EQ(decode(KIV_DecodeS14F9, kS14F9, &job), 0);
  EXPECT_EQ(job.decoded, 1);
  EXPECT_EQ(job.objtype_index, 0);
  EXPECT_STREQ(job.objid, "CJ1");
  ASSERT_EQ(job.count, 12);
  TOBJ_ATTR_INFO** attributes = job.attributes;
  for (int32_t code = 0; code < 12; ++code) EXPECT_EQ(attributes[code]->code, code);
  EXPECT_STREQ(value_of<TCJ_TEXT_INFO>(attributes[1]).texts[1], "CAR2");
  EXPECT_EQ(value_of<TCJ_TEXT_INFO>(attributes[2]).count, 0);
  EXPECT_EQ(attributes[3]->value, 0u) << "an empty text";

  const auto& status = element_of<TMTRL_OUT_STAT>(value_of<TVOID_LIST>(attributes[4]), 0);
  EXPECT_EQ(status.status, 1u);
  EXPECT_STREQ(status.carrierid, "CAR1");
  ASSERT_EQ(status.count, 2);
  EXPECT_EQ(status.slots[1], 255u) << "is no free slot";

  const auto& spec = element_of<TMTRL_OUT_SPEC>(value_of<TVOID_LIST>(attributes[5]), 0);
  EXPECT_STREQ(spec.dst_carrierid, "CAR3");
  EXPECT_EQ(spec.src_slots[0], 1u);
  EXPECT_EQ(spec.dst_slots, nullptr);
  EXPECT_EQ(value_of<TPAUSE_EVENT>(attributes[6]).ceids[1], KIV_FREE_WORD);

  const auto& control = element_of<TCTRL_SPEC>(value_of<TVOID_LIST>(attributes[7]), 0);
  EXPECT_STREQ(control.prjobid, "PJ1");
  EXPECT_STREQ(control.ctrl_rules[0]->name, "Speed");
  EXPECT_EQ(control.ctrl_rules[0]->format, ITEM_U2);
  EXPECT_EQ(control.ctrl_rules[0]->count, 2);
  EXPECT_EQ(element<uint16_t>(control.ctrl_rules[0]->data, 1), 20);
  EXPECT_EQ(control.ctrl_rules[1]->format, ITEM_L);
  EXPECT_EQ(control.ctrl_rules[1]->data, nullptr);
  EXPECT_EQ(control.out_rules[0]->number, 3u);
  EXPECT_STREQ(text(control.out_rules[0]->data), "out");
  EXPECT_EQ(element<double>(control.out_rules[1]->data), 1.5);

  EXPECT_EQ(attributes[8]->value, 2u);
  const auto& jobs = value_of<TPRJ_STATE_LIST>(attributes[9]);
  EXPECT_STREQ(jobs.prjobids[0], "PJ1");
  EXPECT_EQ(jobs.states[0], 3u);
  EXPECT_EQ(jobs.prjobids[1], nullptr);
  EXPECT_EQ(attributes[10]->value, 1u);
  EXPECT_EQ(attributes[11]->value, 5u);
  KivFreeTCJ_INFO(&job);

  TCJ_INFO substrate;
  ASSERT_EQ(decode(KIV_DecodeS14F11, kS14F11, &substrate), 0);
  EXPECT_EQ(substrate.decoded, 0);
  ASSERT_EQ(substrate.count, 14);
  EXPECT_EQ(substrate.attributes[0]->code, 0) << "ObjID is found among the control-job names";
  for (int32_t i = 1; i < 14; ++i) EXPECT_EQ(substrate.attributes[i]->code, 16 + i);
  const auto& history = value_of<TSUBST_LOC_HIST>(substrate.attributes[6]);
  ASSERT_EQ(history.count, 2);
  EXPECT_STREQ(history.substtimeins[1], "t2");
  EXPECT_EQ(history.substtimeouts[1], nullptr);
  KivFreeTCJ_INFO(&substrate);

  TOBJ_S14_ERR_INFO reply;
  ASSERT_EQ(decode(KIV_DecodeS14F10, kS14F10, &reply), 0);
  EXPECT_STREQ(reply.objspec, "CJ1");
  EXPECT_EQ(reply.attributes[0]->code, 11);
  EXPECT_EQ(reply.objack, 0u);
  ASSERT_EQ(reply.errcount, 1);
  EXPECT_EQ(reply.errors[0]->errcode, 5u);
  EXPECT_STREQ(reply.errors[0]->errtext, "bad");
  KivFreeTOBJ_S14_ERR_INFO(&reply);
}

TEST(ObjectServices, EncodeTheSmallestBodiesByteForByte) {
  TCJ_INFO object;
  KivInitTCJ_INFO(&object, "CJ1", "CJ1", "ControlJob", 1);
  KivPutTCJ_ATTR_INFO(&object, 11, 2);
  EXPECT_EQ(encoded(KIV_EncodeS14F11, &object),
            hex("01 02 41 03 434A31 01 01 01 02 41 05 5374617465 A5 01 02"));
  KivFreeTCJ_INFO(&object);

  TOBJ_S14_ERR_INFO reply;
  ASSERT_EQ(decode(KIV_DecodeS14F12, hex("01 02 01 00 01 02 A5 01 00 01 00"), &reply), 0);
  EXPECT_EQ(reply.count + reply.errcount, 0);
  EXPECT_EQ(reply.objspec, nullptr);
  KivFreeTOBJ_S14_ERR_INFO(&reply);
}

TEST(ObjectServices, TakeTheOpeningTextsAsEachMessageSays) {
  const auto creation = [](const Bytes& objspec, const char* objtype) {
    return L(objspec, A(objtype), L());
  };
  TCJ_INFO object;
  ASSERT_EQ(decode(KIV_DecodeS14F9, creation(A(), "subSTRATE"), &object), 0);
  EXPECT_EQ(object.objspec, nullptr);
  EXPECT_EQ(object.decoded, 1);
  EXPECT_EQ(object.objtype_index, 1);
  EXPECT_STREQ(object.objtype, "subSTRATE");
  KivFreeTCJ_INFO(&object);

  TOBJ_S14_ERR_INFO reply;
  ASSERT_EQ(decode(KIV_DecodeS14F10, L(A(), L(), L(U1(0), L())), &reply), 0);
  EXPECT_STREQ(reply.objspec, "");
  KivFreeTOBJ_S14_ERR_INFO(&reply);

  const Bytes with_text = L(L(A("DataCollectionPlan"), text_of(16384)));
  expect_decodes(KIV_DecodeS14F11, KivFreeTCJ_INFO, {L(A("X"), with_text)});
  expect_refuses(KIV_DecodeS14F9, KivFreeTCJ_INFO,
                 {creation(A("CJ"), "Lot"), creation(A("CJ"), ""), L(A(), A("ControlJob"))});
  expect_refuses(
      KIV_DecodeS14F11, KivFreeTCJ_INFO,
      {
          L(A(), L()),
          L(A("X"), L(L(A("DataCollectionPlan"), text_of(16385)))),
          L(A("X"), L(L(A("Colour"), A("red")))),
          L(A("X"), L(L(A(), A("red")))),
          L(A("X"), L(L(A("State"), U1(1, 2)))),
          L(A("X"), L(L(A("StartMethod"), U1(1)))),
          L(A("X"), L(L(A("PauseEvent"), L(U2(1))))),
          L(A("X"), L(L(A("CurrentPRJob"), L(U1(1))))),
          L(A("X"), L(L(A("SubstHistry"), L(L(A(), A()))))),
          L(A("X"), L(L(A("ProcessingCtrlSpec"), L(L(A("PJ"), L(L(A("r"), L(U1(1)))), L()))))),
      });
  expect_refuses(KIV_DecodeS14F10, KivFreeTOBJ_S14_ERR_INFO, {L(A(), L(), L(U1(), L()))});
}

TEST(ObjectServices, RefuseToSendWhatHasNoForm) {
  TOBJ_ERR_INFO status;
  KivInitTOBJ_ERR_INFO(&status, 0, 0);
  TCJ_INFO object;
  KivInitTCJ_INFO(&object, "CJ1", "CJ1", "ControlJob", 1);
  EXPECT_LT(encode(KIV_EncodeS14F11, &object), 0) << "a free attribute slot";
  EXPECT_LT(encode(KIV_EncodeS14F9, static_cast<const TCJ_INFO*>(nullptr)), 0);
  EXPECT_LT(encode(KIV_EncodeS14F10, static_cast<const TCJ_INFO*>(nullptr), &status), 0);
  EXPECT_LT(encode(KIV_EncodeS14F12, &object, static_cast<const TOBJ_ERR_INFO*>(nullptr)), 0);

  KivPutTCJ_ATTR_INFO(&object, 11, 1);
  object.attributes[0]->code = 12;
  OwnedMessage out = writing();
  EXPECT_EQ(KivEncodeTOBJ_ATTR(out, object.attributes[0]), -1);
  EXPECT_EQ(out->length, 0);
  EXPECT_LT(encode(KIV_EncodeS14F12, &object, &status), 0);
  KivFreeTCJ_INFO(&object);
}

TEST(ObjectServices, AnAttributeAloneGivesUpOnlyWhenItsNameDoesNotFit) {
  TCJ_TEXT_INFO carriers;
  KivInitTCJ_TEXT_INFO(&carriers, 2);
  KivPutTCJ_TEXT_INFO(&carriers, "CARRIER-01");
  KivPutTCJ_TEXT_INFO(&carriers, "");
  TCJ_INFO object;
  KivInitTCJ_INFO(&object, "CJ1", "CJ1", "ControlJob", 1);
  KivPutTCJ_ATTR_INFO(&object, 1, reinterpret_cast<uintptr_t>(&carriers));
  KivFreeTCJ_TEXT_INFO(&carriers);

  const Bytes header = hex("01 02") + A("CarrierInputSpec");
  const struct {
    size_t capacity;
    Bytes written;
  } cases[] = {
      // The first carrier does not fit, the empty one behind it does.
      {header.size() + 6, header + hex("01 02 41 00")},
      // Nor does the name, and the value's list header is not written behind it.
      {header.size() - 1, hex("01 02")},
  };
  for (const auto& c : cases) {
    OwnedMessage out = writing(c.capacity);
    EXPECT_EQ(KivEncodeTOBJ_ATTR(out, object.attributes[0]), -1) << c.capacity;
    EXPECT_EQ(out.written(), c.written) << c.capacity;
  }
  KivFreeTCJ_INFO(&object);
}

TEST(ObjectServices, HandOutTheirRecordsAsEachDecoderSays) {
  const Bytes bad = L(A(), L());
  TCJ_INFO* object = nullptr;
  EXPECT_EQ(KivDecodeS14F9Ext(reading(bad), &object), -1);
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(object->objspec, nullptr);
  KivFreeTCJ_INFO_ALL(object);

  EXPECT_EQ(KivDecodeS14F11Ext(reading(bad), &object), -1);
  EXPECT_EQ(object, nullptr);
  ASSERT_EQ(KivDecodeS14F11Ext(reading(kS14F11), &object), 0);
  EXPECT_STREQ(object->objspec, "W1");
  KivFreeTCJ_INFO_ALL(object);
}

TEST(ObjectServices, TakeTheIdentifierOfAnObjectAsItsAttributeIsRead) {
  TCJ_INFO object;
  KivInitTCJ_INFO(&object, "old", "CJ1", "ControlJob", 0);
  const Bytes attributes = L(L(A("ObjID"), A("J7")), L(A("Colour"), A("red")));
  EXPECT_EQ(KivDecodeObject(reading(attributes), &object), -1);
  EXPECT_STREQ(object.objid, "J7") << "stays after a later attribute fails";
  ASSERT_EQ(object.count, 2);
  EXPECT_EQ(object.attributes[1]->code, -1);
  KivFreeTCJ_INFO(&object);
}

TEST(ObjectServices, ReadListsOfRecordsBehindTheirHeader) {
  const Bytes entries = L(U1(2), L(A("C"), L()));
  TOBJ_ATTR_INFO attribute{};
  ASSERT_EQ(KivDecodeMOStat(reading(entries), &attribute, 1, nullptr), 0);
  const auto& list = value_of<TVOID_LIST>(&attribute);
  ASSERT_EQ(list.count, 1);
  EXPECT_EQ(element_of<TMTRL_OUT_STAT>(list, 0).status, 2u);
  attribute.code = 4;
  KivFreeTOBJ_ATTR_INFO(&attribute);

  for (int32_t count : {-1, 2, 1 << 20}) {
    attribute = {};
    EXPECT_EQ(KivDecodeMOStat(reading(entries), &attribute, count, nullptr), -1) << count;
    attribute.code = 4;
    KivFreeTOBJ_ATTR_INFO(&attribute);
  }
}

}  // namespace
