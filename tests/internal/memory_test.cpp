// What the library takes from the heap.

#include "item/frame.h"
#include "support/table.h"

namespace {

long allocations_of(const std::function<void()>& work) {
  const long before = heap::allocations();
  work();
  return heap::allocations() - before;
}

TEST(Memory, AnEncodeTakesItsMessageRecordAndADecodeAlsoWhatTheRecordKeeps) {
  for (const Message& message : message_table()) {
    const long made = heap::allocations();
    const long live = heap::live_blocks();
    const Decoded decoded(message, message.body);
    const long kept = heap::live_blocks() - live;
    EXPECT_LE(heap::allocations() - made, 1 + kept) << message.name;
    EXPECT_LE(allocations_of([&] { decoded.encode(message.body.size()); }), 1) << message.name;
  }
}

TEST(Memory, IsNotSpentOnWhatAHostileBodyAnnounces) {
  const struct {
    Bytes body;
    long most;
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
    long most;
  } cases[] = {
      {"nested lists", repeated(list_of(1), 8 << 20), 3 * kiv::kMaxNesting + 3},
      {"an announced list", list_of(16777215), 1},
  };
  for (const auto& c : cases) {
    for (const Message& message : message_table()) {
      if (message.traits & kIgnoresBody) continue;
      std::vector<uint8_t> record(message.record_size, 0xA5);
      int32_t result = 0;
      const long made = allocations_of([&] {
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
