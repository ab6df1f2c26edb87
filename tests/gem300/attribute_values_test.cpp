#include "support/support.h"

namespace {

TEST(AttributeValues, SlotsFillInOrderAndTakeTheFreeMarkerWithoutFillingIt) {
  TMTRL_OUT_STAT entry;
  KivInitTMTRL_OUT_STAT(&entry, 1, "CAR", 3);
  EXPECT_EQ(entry.slots[2], KIV_FREE_WORD);
  EXPECT_EQ(KivPutTMTRL_OUT_STAT(&entry, 4), 0);
  EXPECT_EQ(KivPutTMTRL_OUT_STAT(&entry, KIV_FREE_WORD), 0);
  EXPECT_EQ(KivPutTMTRL_OUT_STAT(&entry, 7), 0);
  EXPECT_EQ(KivPutTMTRL_OUT_STAT(&entry, 9), 0);
  EXPECT_EQ(KivPutTMTRL_OUT_STAT(&entry, 10), -1);
  EXPECT_EQ(entry.slots[1], 7u);
  EXPECT_EQ(entry.slots[2], 9u);
  KivFreeTMTRL_OUT_STAT(&entry);
  EXPECT_EQ(entry.carrierid, nullptr);

  TPAUSE_EVENT events;
  KivInitTPAUSE_EVENT(&events, 2);
  EXPECT_EQ(KivPutTPAUSE_EVENT(&events, 100), 0);
  EXPECT_EQ(events.ceids[0], 100u);
  EXPECT_EQ(events.ceids[1], KIV_FREE_WORD);
  KivFreeTPAUSE_EVENT(&events);
}

TEST(AttributeValues, PutASourceAndADestinationSlotTogether) {
  const uint32_t kFree = KIV_FREE_WORD;
  const struct {
    bool full_source;
    int32_t src, dst;
    int32_t result;
    uint32_t src_slot, dst_slot;
  } cases[] = {
      {false, -1, 5, 0, kFree, 5}, {false, -1, -1, -1, kFree, kFree}, {false, 2, 5, 0, 2, 5},
      {false, 2, -1, 0, 2, kFree}, {true, 2, 5, -1, 8, kFree},
  };
  for (const auto& c : cases) {
    TMTRL_OUT_SPEC spec;
    KivInitTMTRL_OUT_SPEC(&spec, "S", 1, "D", 1);
    if (c.full_source) KivPutTMTRL_OUT_SPECSrc(&spec, 8);
    EXPECT_EQ(KivPutTMTRL_OUT_SPEC(&spec, c.src, c.dst), c.result) << c.src << " " << c.dst;
    EXPECT_EQ(spec.src_slots[0], c.src_slot);
    EXPECT_EQ(spec.dst_slots[0], c.dst_slot);
    EXPECT_EQ(KivPutTMTRL_OUT_SPECSrc(&spec, -1), -1);
    EXPECT_EQ(KivPutTMTRL_OUT_SPECDst(&spec, -1), -1);
    KivFreeTMTRL_OUT_SPEC(&spec);
  }
}

TEST(AttributeValues, RulesTakeTheirValuesAsGiven) {
  const uint16_t pair[] = {0x0102, 0x0304};
  TCTRL_SPEC spec;
  KivInitTCTRL_SPEC(&spec, "PJ", 4, 0);
  EXPECT_EQ(KivPutTCTRL_RULE(&spec, "pair", ITEM_U2, 2, pair), 0);
  EXPECT_EQ(KivPutTCTRL_RULE(&spec, "whole", ITEM_A, 3, "abc"), 0);
  EXPECT_EQ(KivPutTCTRL_RULE(&spec, "cut", ITEM_A, 2, "hello"), 0);
  EXPECT_EQ(KivPutTCTRL_RULE(&spec, "none", ITEM_U4, 5, nullptr), 0);
  EXPECT_EQ(KivPutTCTRL_RULE(&spec, "more", ITEM_U1, 1, pair), -1);
  EXPECT_EQ(KivPutTOUT_RULE(&spec, 1, ITEM_U1, 1, pair), -1) << "has no output slots";

  TCTRL_RULE** rules = spec.ctrl_rules;
  EXPECT_EQ(element<uint16_t>(rules[0]->data, 1), 0x0304);
  EXPECT_EQ(std::string(text(rules[1]->data), 4), std::string("abc\0", 4));
  EXPECT_STREQ(text(rules[2]->data), "he");
  EXPECT_EQ(rules[2]->count, 2);
  EXPECT_STREQ(rules[3]->name, "none");
  EXPECT_EQ(rules[3]->format + rules[3]->count, 0u);
  EXPECT_EQ(rules[3]->data, nullptr);
  KivFreeTCTRL_SPEC(&spec);
  EXPECT_EQ(spec.ctrl_count, 4) << "stays";
  EXPECT_EQ(spec.ctrl_rules, nullptr);
}

TEST(AttributeValues, CopiesOutliveTheirSources) {
  const uint16_t pair[] = {7, 8};
  TCTRL_SPEC spec;
  KivInitTCTRL_SPEC(&spec, "PJ", 1, 2);
  KivPutTCTRL_RULE(&spec, "name", ITEM_A, 4, "text");
  KivPutTOUT_RULE(&spec, 9, ITEM_U2, 2, pair);
  expect_copy_survives_refusal(KivCopyTCTRL_SPEC, spec, KivFreeTCTRL_SPEC);
  TVOID_LIST list;
  KivInitTVOID_LIST(&list, 2);
  EXPECT_EQ(KivPutTVOID_LIST_TCTRL_SPEC(&list, &spec), 0);
  KivFreeTCTRL_SPEC(&spec);
  expect_copy_survives_refusal(KivCopyTVOID_LIST_TCTRL_SPEC, list, KivFreeTVOID_LIST_TCTRL_SPEC);

  TVOID_LIST copy;
  ASSERT_EQ(KivCopyTVOID_LIST_TCTRL_SPEC(&copy, &list), 0);
  KivFreeTVOID_LIST_TCTRL_SPEC(&list);
  ASSERT_EQ(copy.count, 2);
  EXPECT_EQ(copy.elements[1], nullptr) << "a free slot stays free";
  const auto* copied = static_cast<const TCTRL_SPEC*>(copy.elements[0]);
  EXPECT_STREQ(copied->prjobid, "PJ");
  EXPECT_STREQ(text(copied->ctrl_rules[0]->data), "text");
  EXPECT_EQ(copied->out_rules[0]->number, 9u);
  EXPECT_EQ(element<uint16_t>(copied->out_rules[0]->data, 1), 8);
  EXPECT_EQ(copied->out_rules[1], nullptr);
  KivFreeTVOID_LIST_TCTRL_SPEC(&copy);

  TCJ_TEXT_INFO texts;
  TCJ_TEXT_INFO texts_copy;
  KivInitTCJ_TEXT_INFO(&texts, 2);
  KivPutTCJ_TEXT_INFO(&texts, "A1");
  expect_copy_survives_refusal(KivCopyTCJ_TEXT_INFO, texts, KivFreeTCJ_TEXT_INFO);
  ASSERT_EQ(KivCopyTCJ_TEXT_INFO(&texts_copy, &texts), 0);
  KivFreeTCJ_TEXT_INFO(&texts);
  EXPECT_STREQ(texts_copy.texts[0], "A1");
  EXPECT_STREQ(texts_copy.texts[1], "") << "was a free slot";
  KivFreeTCJ_TEXT_INFO(&texts_copy);
  KivInitTCJ_TEXT_INFO(&texts, 0);
  ASSERT_EQ(KivCopyTCJ_TEXT_INFO(&texts_copy, &texts), 0);
  EXPECT_EQ(texts_copy.texts, nullptr);
  EXPECT_EQ(KivCopyTCJ_TEXT_INFO(&texts_copy, nullptr), -1);
}

TEST(AttributeValues, ListsOwnWhatTheyAreGiven) {
  TMTRL_OUT_SPEC spec;
  KivInitTMTRL_OUT_SPEC(&spec, "S", 1, "D", 0);
  KivPutTMTRL_OUT_SPECSrc(&spec, 3);
  TVOID_LIST copies;
  KivInitTVOID_LIST(&copies, 2);
  EXPECT_EQ(KivPutTVOID_LIST_TMTRL_OUT_SPEC(&copies, &spec), 0);
  EXPECT_EQ(KivPutTVOID_LIST_TMTRL_OUT_SPEC(&copies, nullptr), 0) << "puts a cleared entry";
  EXPECT_EQ(KivPutTVOID_LIST_TMTRL_OUT_SPEC(&copies, &spec), -1);
  KivFreeTMTRL_OUT_SPEC(&spec);
  EXPECT_EQ(static_cast<TMTRL_OUT_SPEC*>(copies.elements[0])->src_slots[0], 3u);
  expect_copy_survives_refusal(KivCopyTVOID_LIST_TMTRL_OUT_SPEC, copies,
                               KivFreeTVOID_LIST_TMTRL_OUT_SPEC);
  KivFreeTVOID_LIST_TMTRL_OUT_SPEC(&copies);
  EXPECT_EQ(copies.count, 2) << "stays";

  // The list takes over an element that is put as it is.
  auto* entry = static_cast<TMTRL_OUT_STAT*>(KivAllocMem(sizeof(TMTRL_OUT_STAT)));
  KivInitTMTRL_OUT_STAT(entry, 2, "C", 1);
  TVOID_LIST owner;
  KivInitTVOID_LIST(&owner, 1);
  EXPECT_EQ(KivPutTVOID_LIST(&owner, entry), 0);
  EXPECT_EQ(KivPutTVOID_LIST(&owner, entry), -1);
  expect_copy_survives_refusal(KivCopyTVOID_LIST_TMTRL_OUT_STAT, owner,
                               KivFreeTVOID_LIST_TMTRL_OUT_STAT);
  KivFreeTVOID_LIST_TMTRL_OUT_STAT(&owner);
  KivFreeTVOID_LIST_TMTRL_OUT_STAT(&owner);
}

}  // namespace
