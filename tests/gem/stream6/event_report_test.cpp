/*
 * Checks event reports as a tree: an event holds reports, a report holds values, and a value may
 * itself be a list of values. Puts store deep copies from the bottom up, the encoder walks the
 * finished tree, and one Free on the event releases all of it. The tests pin the byte layout, the
 * way free slots are treated at each level, and the depth of 256 lists at which decoder, encoder
 * and Copy stop. The last one covers the separate TCE_CONTENT records, whose blocks are allocated
 * by hand.
 */
#include "support/table.h"

namespace {

// Mixes the awkward shapes: a list within a list, an empty list, a negative number, two elements
// in one item and an item with none.
const Bytes kValues = L(U4(100), A("LOT-42"), L(U1(1), L(), F8(1.5)), I2(-1, 2), U8(), J("j"));
// The leading 0 is what the encoder writes for an event, since Init takes only the event's id and
// a count; the second report has no values.
const Bytes kEvent = L(U4(0), U4(7), L(L(U4(5), kValues), L(U4(6), L())));

// An event has no Copy function; an application copies one report by report.
int32_t copy_event(TS6F11_CE_INFO* dst, const TS6F11_CE_INFO* src) {
  KivInitTS6F11_CE_INFO(dst, src->ceid, src->count);
  for (int32_t i = 0; i < src->count; ++i) {
    // Put fills the next free slot, so the reports keep their order. If one is refused, the
    // partial copy is released here and the caller has nothing to free.
    if (KivPutTS6F11_CE_INFO(dst, src->reports[i]) == 0) continue;
    KivFreeTS6F11_CE_INFO(dst);
    return -1;
  }
  return 0;
}

// kValues serves twice: as the list of values in S6F20 and, in the ValueTree row, as one value
// that is a list.
const Rows kRows{
    row<TS6F11_CE_INFO>(
        {"S6F11", kEvent, KIV_DecodeS6F11, KIV_EncodeS6F11, KivFreeTS6F11_CE_INFO, copy_event}),
    word_row("S6F12", B(1), KIV_DecodeS6F12, KIV_EncodeS6F12),
    word_row("S6F15", U4(0x01020304), KIV_DecodeS6F15, KIV_EncodeS6F15),
    row<TS6F11_CE_INFO>({"S6F16", kEvent, KIV_DecodeS6F16, KIV_EncodeS6F16, KivFreeTS6F11_CE_INFO}),
    word_row("S6F19", U4(5), KIV_DecodeS6F19, KIV_EncodeS6F19),
    row<TS6F11_RP_INFO>({.name = "S6F20",
                         .body = kValues,
                         .decode = KIV_DecodeS6F20,
                         .encode = KIV_EncodeS6F20,
                         .release = KivFreeTS6F11_RP_INFO,
                         .copy = KivCopyTS6F11_RP_INFO,
                         .traits = kEmptyBodyDecodes}),
    row<TS6F11_V_INFO>({"ValueTree", kValues, body_decoder<KivDecodeTS6F11_V_INFO>,
                        body_encoder<KivEncodeTS6F11_V_INFO>, KivFreeTS6F11_V_INFO,
                        KivCopyTS6F11_V_INFO}),
};

TEST(EventReport, IsBuiltByHand) {
  const uint16_t samples[] = {1, 0x0203};
  TS6F11_V_INFO list;
  KivInitTS6F11_V_INFO(&list, 1001, ITEM_L, 3, nullptr);
  // The 0 is not a slot index: three Puts with the same 0 fill the three slots in turn, and the
  // fourth is refused.
  EXPECT_EQ(KivPutTS6F11_V_INFO_L(&list, 0, ITEM_U2, 2, samples), 0);
  EXPECT_EQ(KivPutTS6F11_V_INFO_L(&list, 0, ITEM_A, 1, "abc"), 0) << "takes the whole text";
  EXPECT_EQ(KivPutTS6F11_V_INFO_L(&list, 0, ITEM_U1, 1, nullptr), 0) << "takes zeros";
  EXPECT_EQ(KivPutTS6F11_V_INFO_L(&list, 0, ITEM_U1, 1, nullptr), -1) << "is full";
  EXPECT_EQ(KivPutTS6F11_V_INFO_L(list.children[0], 0, ITEM_U1, 1, nullptr), -1) << "is no list";

  TS6F11_RP_INFO report;
  TS6F11_CE_INFO event;
  KivInitTS6F11_RP_INFO(&report, 5, 1);
  KivInitTS6F11_CE_INFO(&event, 7, 1);
  EXPECT_EQ(KivPutTS6F11_RP_INFO(&report, &list), 0);
  EXPECT_EQ(KivPutTS6F11_CE_INFO(&event, &report), 0);
  // Both sources are released before the event is read, so the checks below hold only if each Put
  // made a deep copy.
  KivFreeTS6F11_V_INFO(&list);
  KivFreeTS6F11_RP_INFO(&report);

  EXPECT_EQ(event.reports[0]->values[0]->vid, 1001u);
  // The value's id 1001 never reaches the wire; only its items do. Behind the report's id 5 come a
  // list of 1 value, that value as a list of 3, and then 0x0001 and 0x0203 with the high byte
  // first.
  EXPECT_EQ(encoded(KIV_EncodeS6F11, &event),
            hex("0103 B10400000000 B10400000007 0101 0102 B10400000005 0101"
                "0103 A90400010203 4103616263 A50100"));
  KivFreeTS6F11_CE_INFO(&event);
}

TEST(EventReport, DecodesIntoItsFields) {
  TS6F11_CE_INFO event;
  ASSERT_EQ(decode(KIV_DecodeS6F11, kEvent, &event), 0);
  EXPECT_EQ(event.ceid, 7u);
  ASSERT_EQ(event.count, 2);
  EXPECT_EQ(event.reports[0]->rptid, 5u);
  EXPECT_EQ(event.reports[1]->values, nullptr);

  TS6F11_V_INFO** values = event.reports[0]->values;
  EXPECT_EQ(values[0]->format, ITEM_U4);
  EXPECT_EQ(element<uint32_t>(values[0]->data), 100u);
  EXPECT_STREQ(text(values[1]->data), "LOT-42");
  EXPECT_EQ(element<double>(values[2]->children[2]->data), 1.5);
  EXPECT_EQ(values[3]->count, 2);
  EXPECT_EQ(element<int16_t>(values[3]->data), -1);
  // An item without elements keeps its place among the values but has null data, so check before
  // reading an element.
  EXPECT_EQ(values[4]->data, nullptr);
  KivFreeTS6F11_CE_INFO(&event);
}

TEST(EventReport, HoldsItsShapeAndLimits) {
  // Wraps one value in one report of one event, so that each body below differs from a good one in
  // that value alone.
  const auto event_of = [](const Bytes& value) { return L(U4(0), U4(7), L(L(U4(5), L(value)))); };
  const auto words = [](size_t count) {
    return item_header(ITEM_U4, 4 * count) + Bytes(4 * count);
  };
  // The limits are 32768 elements in an item and 256 nested lists. An empty list inside 256 others
  // is itself the 257th, so that body is refused while the same nesting around a number passes. A
  // nonzero first item is accepted.
  expect_decodes(KIV_DecodeS6F11, KivFreeTS6F11_CE_INFO,
                 {event_of(words(32768)), event_of(nested(256, U1(1))), L(U4(9), U4(7), L())});
  expect_refuses(KIV_DecodeS6F11, KivFreeTS6F11_CE_INFO,
                 {
                     event_of(words(32769)),
                     event_of(nested(256, L())),
                     L(U4(), U4(7), L()),
                     L(U4(0), U2(7), L()),
                     L(U4(0), U4(7), L(L(U4(), L()))),
                     L(U4(0), U4(7), L(L(U4(5), L(), L()))),
                 });
}

TEST(EventReport, StoresAReportOfNoValuesButNotOneWithAFreeSlot) {
  TS6F11_CE_INFO event;
  TS6F11_RP_INFO report;
  KivInitTS6F11_CE_INFO(&event, 7, 1);
  KivInitTS6F11_RP_INFO(&report, 5, 1);
  // A report with a free slot is refused and the event's slot stays null, so the Put further down
  // can still use it.
  EXPECT_EQ(KivPutTS6F11_CE_INFO(&event, &report), -1);
  EXPECT_EQ(event.reports[0], nullptr);
  KivFreeTS6F11_RP_INFO(&report);

  TS6F11_RP_INFO copy;
  KivInitTS6F11_RP_INFO(&report, 5, 0);
  // For a report of no values Copy returns -1 yet still writes the rptid, while Put accepts the
  // same report. The -1 alone therefore does not tell an empty report from a failure.
  EXPECT_EQ(KivCopyTS6F11_RP_INFO(&copy, &report), -1);
  EXPECT_EQ(copy.rptid, 5u);
  EXPECT_EQ(KivPutTS6F11_CE_INFO(&event, &report), 0);
  EXPECT_EQ(encoded(KIV_EncodeS6F11, &event), L(U4(0), U4(7), L(L(U4(5), L()))));
  KivFreeTS6F11_CE_INFO(&event);
}

TEST(EventReport, CopiesAFreeSlotOfAValueAsAnEmptyList) {
  TS6F11_V_INFO list;
  TS6F11_V_INFO copy;
  KivInitTS6F11_V_INFO(&list, 0, ITEM_L, 1, nullptr);
  // Free slots count differently by level: inside a value one is copied as an empty list, inside a
  // report it makes Put refuse.
  ASSERT_EQ(KivCopyTS6F11_V_INFO(&copy, &list), 0);
  OwnedMessage out = writing();
  EXPECT_EQ(KivEncodeTS6F11_V_INFO(out, &copy), 0);
  EXPECT_EQ(out.written(), L(L()));
  KivFreeTS6F11_V_INFO(&list);
  KivFreeTS6F11_V_INFO(&copy);
}

// A value under `lists` lists of one element, built by Put one level at a time.
void build_chain(TS6F11_V_INFO& top, int lists) {
  const uint8_t one = 1;
  KivInitTS6F11_V_INFO(&top, 0, ITEM_L, 1, nullptr);
  TS6F11_V_INFO* list = &top;
  // The top list is made by Init, so the loop adds lists - 1 more; for 3 it runs twice, and the
  // number then goes into the innermost list. ASSERT leaves only this function, not the calling
  // test.
  for (int level = 1; level < lists; ++level) {
    ASSERT_EQ(KivPutTS6F11_V_INFO_L(list, 0, ITEM_L, 1, nullptr), 0);
    list = list->children[0];
  }
  ASSERT_EQ(KivPutTS6F11_V_INFO_L(list, 0, ITEM_U1, 1, &one), 0);
}

// A copy, and so a report's Put, is refused where the encoder refuses the tree.
TEST(EventReport, CopiesAValueAsDeepAsItIsSent) {
  for (const int lists : {256, 257}) {
    SCOPED_TRACE(lists);
    const int32_t expected = lists == 256 ? 0 : -1;
    TS6F11_V_INFO top;
    build_chain(top, lists);
    OwnedMessage out = writing();
    EXPECT_EQ(KivEncodeTS6F11_V_INFO(out, &top), expected);
    TS6F11_V_INFO copy;
    EXPECT_EQ(KivCopyTS6F11_V_INFO(&copy, &top), expected);
    // A refused copy has no children at all, so no half-built tree is left in it.
    EXPECT_EQ(copy.children != nullptr, expected == 0);
    TS6F11_RP_INFO report;
    KivInitTS6F11_RP_INFO(&report, 1, 1);
    EXPECT_EQ(KivPutTS6F11_RP_INFO(&report, &top), expected);
    KivFreeTS6F11_RP_INFO(&report);
    KivFreeTS6F11_V_INFO(&copy);
    KivFreeTS6F11_V_INFO(&top);
  }
}

// Put goes down one level at a time; the encoder and Copy refuse the tree and Free releases it, and
// none of them walks it by recursion. What is left shows under the sanitizers.
TEST(EventReport, FreesAValueOfAnyDepth) {
  const uint8_t one = 1;
  KivSetMemLeakCkFlag(0);  // The tree has more blocks than the tracker holds.
  TS6F11_V_INFO top;
  KivInitTS6F11_V_INFO(&top, 0, ITEM_L, 2, nullptr);
  TS6F11_V_INFO* list = &top;
  // Each level holds a number in slot 0 and the next list in slot 1, so a walk must both go down
  // and take care of siblings. With 200000 levels, one stack frame per level could exhaust the
  // stack.
  for (int level = 0; level < 200000; ++level) {
    ASSERT_EQ(KivPutTS6F11_V_INFO_L(list, 0, ITEM_U1, 1, &one), 0);
    ASSERT_EQ(KivPutTS6F11_V_INFO_L(list, 0, ITEM_L, 2, nullptr), 0);
    list = list->children[1];
  }
  // Filling the last list leaves no free slot anywhere, so the refusals below come from the depth
  // alone.
  KivPutTS6F11_V_INFO_L(list, 0, ITEM_U1, 1, &one);
  KivPutTS6F11_V_INFO_L(list, 0, ITEM_U1, 1, &one);
  OwnedMessage out = writing();
  EXPECT_EQ(KivEncodeTS6F11_V_INFO(out, &top), -1);
  TS6F11_V_INFO copy;
  EXPECT_EQ(KivCopyTS6F11_V_INFO(&copy, &top), -1);
  KivFreeTS6F11_V_INFO(&top);
  EXPECT_EQ(top.children, nullptr);
  // The flag outlives this test, so it is set back for those that follow.
  KivSetMemLeakCkFlag(1);
}

template <class T>
T* tracked(const T& value) {
  // Builds the value inside a KivAllocMem block, because the library's Free call releases these
  // parts; they must not be passed to delete.
  return new (KivAllocMem(sizeof(T))) T(value);
}

TEST(EventContent, IsReadAndFreed) {
  auto* leaf = tracked(TV_CONTENT{1, ITEM_U4, 1, tracked(100)});
  // A list's data is an array of pointers to its elements, hence the extra tracked() around leaf;
  // the reports of the event are held the same way.
  auto* list = tracked(TV_CONTENT{2, ITEM_L, 1, tracked(leaf)});
  TCE_CONTENT event{7, 1, tracked(tracked(TRP_CONTENT{5, 1, tracked(list)})), 3, 4};

  uint32_t values = 0;
  EXPECT_EQ(KivGetTCE_CONTENT_rpid(&event, 0, &values), 5);
  EXPECT_EQ(values, 1u);
  EXPECT_EQ(KivGetTCE_CONTENT_rpid(&event, 1, &values), -1);
  // The 3 and 4 given to the event are its two cursors, and this call sets both back to 0.
  KivInitGetTCE_CONTENT(&event);
  EXPECT_EQ(event.cursor1 + event.cursor2, 0u);
  KivFreeTCE_CONTENT(&event);
  EXPECT_EQ(event.ceid, 0u);

  // Without a reports array Free leaves the count at 2, although it claims reports that are not
  // there.
  TCE_CONTENT without_reports{7, 2, nullptr, 3, 4};
  KivFreeTCE_CONTENT(&without_reports);
  EXPECT_EQ(without_reports.count, 2);
}

}  // namespace
