// What the library takes from the heap.

#include "item/frame.h"
#include "support/table.h"

namespace {

int64_t allocations_of(const std::function<void()>& work) {
  const int64_t before = heap::allocations();
  work();
  return heap::allocations() - before;
}

TEST(Memory, AnEncodeTakesItsMessageRecordAndADecodeAlsoWhatTheRecordKeeps) {
  for (const Message& message : message_table()) {
    const int64_t made = heap::allocations();
    const int64_t live = heap::live_blocks();
    const Decoded decoded(message, message.body);
    const int64_t kept = heap::live_blocks() - live;
    EXPECT_LE(heap::allocations() - made, 1 + kept) << message.name;
    EXPECT_LE(allocations_of([&] { decoded.encode(message.body.size()); }), 1) << message.name;
  }
}

TEST(Memory, IsNotSpentOnWhatAHostileBodyAnnounces) {
  const struct {
    Bytes body;
    int64_t most;
  } cases[] = {
      {list_of(16777215), 1},
      {repeated(list_of(200), 100), 3},  // The first list is possible, the second no longer.
      {repeated(list_of(1), 8 << 20), 2 * kiv::kMaxNesting + 3},
  };
  for (const auto& c : cases) {
    TS6F11_RP_INFO report;
    EXPECT_LE(allocations_of([&] { EXPECT_EQ(decode(KIV_DecodeS6F20, c.body, &report), -1); }),
              c.most);
  }
}

TEST(Memory, OfACallCarriesItsMark) {
  using namespace kiv;
  const std::pair<Call, CallMarks> cases[] = {
      {primary(2, 41), {24101, 24102}},
      {reply(2, 42), {24103, 24104}},
      {primary(16, 11), {161101, 161104}},
      {reply(7, 6), {70501, 70504}},
      {reply(7, 2), {7103, 7104}},
      {reply(1, 14, Sender::host), {11303, 11304}},
      {reply(1, 14, Sender::equipment), {11303, 11314}},
  };
  for (const auto& [call, marks] : cases) {
    EXPECT_EQ(call.marks.encode, marks.encode);
    EXPECT_EQ(call.marks.decode, marks.decode);
  }
}

TEST(Memory, OfATextValueIsReusedOrGrown) {
  kiv::Builder build{kiv::Mark::recipe};
  void* buffer = nullptr;
  kiv::KivPrepValBuff(build, buffer, ITEM_A, 2, 2, "ab");
  EXPECT_EQ(allocations_of([&] { kiv::KivPrepValBuff(build, buffer, ITEM_A, 2, 2, "cd"); }), 0);
  EXPECT_EQ(allocations_of([&] { kiv::KivPrepValBuff(build, buffer, ITEM_A, 2, 2, "longer"); }), 1);
  kiv_set_vdval(buffer, "longer", ITEM_A, 6, 6);
  kiv::KivPrepValBuff(build, buffer, ITEM_A, 6, 6, nullptr);
  EXPECT_STREQ(text(buffer), "");
  k_free(buffer);
}

}  // namespace

// 16 MB of list headers nested as deep as they go, and a list that announces 16 million elements.
// A value tree may take a few blocks for each level that it reads, up to the nesting limit.
TEST(Memory, OfEveryRowIsNotSpentOnAHostileBody) {
  const struct {
    const char* what;
    Bytes body;
    int64_t most;
  } cases[] = {
      {"nested lists", repeated(list_of(1), 8 << 20), 3 * kiv::kMaxNesting + 3},
      {"an announced list", list_of(16777215), 1},
  };
  for (const auto& c : cases) {
    for (const Message& message : message_table()) {
      if (message.traits & kIgnoresBody) continue;
      std::vector<uint8_t> record(message.record_size, 0xA5);
      int32_t result = 0;
      const int64_t made = allocations_of([&] {
        result = message.decode(c.body.data(), static_cast<int32_t>(c.body.size()), record.data());
      });
      EXPECT_LT(result, 0) << message.name << ", " << c.what;
      EXPECT_LE(made, c.most) << message.name << ", " << c.what;
      if (message.release && (result >= 0 || (message.traits & kFailureKeepsRecord))) {
        message.release(record.data());
      }
    }
  }
}

// Refuses each allocation of `copy` in turn, which then releases its target: nothing may be left.
// For the Copy functions that have no result.
void expect_void_copy_survives_refusal(const std::function<void()>& copy) {
  for (long granted = 0;; ++granted) {
    const int64_t live = heap::live_blocks();
    heap::refuse_after(granted);
    copy();
    const bool refused = heap::stop_refusing();
    EXPECT_EQ(heap::live_blocks(), live) << "with allocation " << granted << " refused";
    if (!refused) return;
  }
}

const Message& row_named(const std::string& name) {
  for (const Message& message : message_table()) {
    if (message.name == name) return message;
  }
  throw std::out_of_range(name);
}

// The Copy functions that no row of the message table calls: each allocation refused in turn.
// They must fail, and leave nothing to free.
TEST(Memory, OfACopyIsRefusedWithoutALeak) {
  char car1[] = "CAR1";
  char car2[] = "CAR2";
  char text[] = "text";
  uint32_t words[] = {1, 2};
  uint16_t samples[] = {1, 2, 0};

  expect_copy_survives_refusal(KivCopyTSTRE_INFO, TSTRE_INFO{2, 2, words}, KivFreeTSTRE_INFO);
  expect_copy_survives_refusal(KivCopyTSTRE_ERR_INFO, TSTRE_ERR_INFO{1, 2, 2, words, words},
                               KivFreeTSTRE_ERR_INFO);
  expect_copy_survives_refusal(KivCopyTTRACE_SV, TTRACE_SV{ITEM_U2, 2, samples}, KivFreeTTRACE_SV);
  expect_copy_survives_refusal(KivCopyTFPP_PARA, TFPP_PARA{ITEM_A, 4, 4, text}, KivFreeTFPP_PARA);
  expect_copy_survives_refusal(
      KivCopyTMTRL_OUT_SPEC, TMTRL_OUT_SPEC{car1, 2, words, car2, 1, words}, KivFreeTMTRL_OUT_SPEC);
  expect_copy_survives_refusal(KivCopyTMTRL_OUT_STAT, TMTRL_OUT_STAT{1, car1, 2, words},
                               KivFreeTMTRL_OUT_STAT);
  expect_copy_survives_refusal(KivCopyTPAUSE_EVENT, TPAUSE_EVENT{2, words}, KivFreeTPAUSE_EVENT);
  expect_copy_survives_refusal(KivCopyTSLOT_INFO, TSLOT_INFO{7, 1, car1, nullptr, text},
                               KivFreeTSLOT_INFO);
  expect_copy_survives_refusal(
      KivCopyTPPINQ_INFO, TPPINQ_INFO{car1, 100},
      +[](TPPINQ_INFO* inq) { KivFreeMem(std::exchange(inq->ppid, nullptr)); });
  for (const auto& [number, value] :
       {std::pair<int32_t, uintptr_t>{0, reinterpret_cast<uintptr_t>(car1)}, {5, 2}, {7, 2}}) {
    TCACT_PARA attribute;
    KivInitTCACT_PARA(&attribute, number, value);
    expect_copy_survives_refusal(KivCopyTCACT_PARA, attribute, KivFreeTCACT_PARA);
    KivFreeTCACT_PARA(&attribute);
  }

  char* ids[] = {car1, car2};
  char* times[] = {text, nullptr};
  const TSUBST_LOC_HIST history{2, ids, times, times};
  expect_survives_refusal([&] {
    TSUBST_LOC_HIST* copy = nullptr;
    const int32_t result = KivCopyTSUBST_LOC_HISTX(&copy, &history);
    EXPECT_EQ(copy == nullptr, result < 0);
    KivFreeTSUBST_LOC_HIST_ALL(copy);
    return result;
  });

  TLIMIT_RSP_LIST attributes;
  ASSERT_EQ(decode(KIV_DecodeS2F48, row_named("S2F48").body, &attributes), 0);
  expect_copy_survives_refusal(KivCopyTLIMIT_RSP_INFO, *attributes.entries[0],
                               KivFreeTLIMIT_RSP_INFO);
  KivFreeTLIMIT_RSP_LIST(&attributes);
}

// The same for the Copy functions that have no result, which must leave nothing that their record's
// Free does not release.
TEST(Memory, OfACopyWithoutAResultLeavesNothingWhenRefused) {
  char text[] = "text";
  float temperature = 1.5F;
  expect_void_copy_survives_refusal([&] {
    TVLIMIT_EVENT_INFO copy{};
    const TVLIMIT_EVENT_INFO event{5, text, 1, 2};
    KivCopyTVLIMIT_EVENT_INFO(&copy, &event);
    KivFreeTVLIMIT_EVENT_INFO(&copy);
  });
  expect_void_copy_survives_refusal([&] {
    TRCP_PARA copy{};
    TRCP_PARA parameter{text, ITEM_F4, 1, &temperature};
    KivCopyTRCP_PARA(&copy, &parameter);
    KivFreeTRCP_PARA(&copy);
  });
  expect_void_copy_survives_refusal([&] {
    char* copy = nullptr;
    char item[] = "abcd";
    KivCopyICODE_A(&copy, item, 3);
    KivFreeMem(copy);
  });

  TLIMIT_ERR_LIST acks;
  ASSERT_EQ(decode(KIV_DecodeS2F46, row_named("S2F46").body, &acks), 0);
  expect_void_copy_survives_refusal([&] {
    TLIMIT_ERR_INFO copy{};
    KivCopyTLIMIT_ERR_INFO(&copy, acks.entries[0]);
    KivFreeTLIMIT_ERR_INFO(&copy);
  });
  KivFreeTLIMIT_ERR_LIST(&acks);

  TPRJ_LIST jobs;
  ASSERT_EQ(decode(KIV_DecodeS16F15, row_named("S16F15").body, &jobs), 0);
  expect_void_copy_survives_refusal([&] {
    TPRJ_DEQ_INFO dequeued{};
    KivCopyPrjObId(&dequeued, &jobs);
    KivFreeTPRJ_DEQ_INFO(&dequeued);
  });
  KivFreeTPRJ_LIST(&jobs);
}

// What the library takes to decode the body. The record is freed at once.
template <class Record>
uint64_t cost_of_decoding(int32_t (*call)(const uint8_t*, int32_t, Record*),
                          void (*release)(Record*), const Bytes& body) {
  Record record;
  const uint64_t before = heap::bytes_taken();
  EXPECT_EQ(decode(call, body, &record), 0);
  const uint64_t cost = heap::bytes_taken() - before;
  release(&record);
  return cost;
}

// A decode's memory grows with its body alone, whatever one value says of the others: a value of
// many bytes gives its entry a large count, which the other values' buffers need not make room for.
TEST(Memory, OfADecodeIsBoundedByItsBody) {
  constexpr size_t kLimits = 2000;
  // LIMITMAX gives the entry 1,024 elements of A, and every deadband is one byte.
  const Bytes limits = L(L(U4(7), L(A(), A("a"), text_of(1024),
                                    list_of(kLimits) + repeated(L(B(0), U1(1), U1(2)), kLimits))));
  EXPECT_LE(cost_of_decoding(KIV_DecodeS2F48, KivFreeTLIMIT_RSP_LIST, limits),
            heap::most_bytes_for(limits.size()));

  // ECMIN gives each entry a count of 262,144 and ECDEF the format F8. The values are little more
  // than their bytes.
  const Bytes names = list_of(4) + repeated(L(U4(1), A(), text_of(262144), U1(1), F8(1.5), A()), 4);
  EXPECT_LE(cost_of_decoding(KIV_DecodeS2F30, KivFreeTEC_NAME_LIST, names),
            names.size() + heap::kBytesPerDecode);
}
