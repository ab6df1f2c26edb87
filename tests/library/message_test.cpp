// The trials that every row of the message table gets.

#include <cstdio>
#include <thread>

#include "support/table.h"

namespace {

// These test programs run on a started library.
struct Started : testing::Environment {
  void SetUp() override {
    KIV_StartTavimo(1);
  }
};
const testing::Environment* const kStarted = testing::AddGlobalTestEnvironment(new Started);

// The header that a public call writes into a zeroed buffer; none for a body codec.
Bytes header_of(const Message& message) {
  unsigned stream = 0;
  unsigned function = 0;
  if (std::sscanf(message.name.c_str(), "S%uF%u", &stream, &function) != 2) return {};
  Bytes header(10);
  header[2] = static_cast<uint8_t>(stream + (function % 2 == 1 ? 0x80 : 0));
  header[3] = static_cast<uint8_t>(function);
  return header;
}

struct EveryMessage : testing::TestWithParam<Message> {
  const Message& message = GetParam();

  // Runs trial(header, whole message) in both buffer modes.
  void in_each_mode(const std::function<void(const Bytes&, const Bytes&)>& trial) const {
    trial({}, message.body);
    if (const Bytes header = header_of(message); !header.empty()) {
      SCOPED_TRACE("with a header");
      KIV_SetBufferMode(0);
      trial(header, header + message.body);
    }
  }
};

TEST_P(EveryMessage, ComesBackAsTheSameBytes) {
  ASSERT_TRUE(is_well_formed(message.body));
  in_each_mode([&](const Bytes&, const Bytes& whole) {
    const Decoded decoded(message, whole);
    ASSERT_EQ(decoded.result(), 0);
    const Encoded again = decoded.encode(whole.size());
    EXPECT_GE(again.result, 0);
    EXPECT_EQ(again.bytes, whole);
  });
  if (!message.copy) return;

  KIV_SetBufferMode(1);
  auto source = std::make_unique<Decoded>(message, message.body);
  const Decoded copy(*source);
  source.reset();
  ASSERT_EQ(copy.result(), 0);
  EXPECT_EQ(copy.encode(message.body.size()).bytes, message.body) << "from a copy";
}

TEST_P(EveryMessage, IsRefusedWhenCutOff) {
  in_each_mode([&](const Bytes& header, const Bytes& whole) {
    for (size_t size = 0; size < whole.size(); ++size) {
      const bool decodes = (message.traits & kIgnoresBody) ||
                           (size == header.size() && (message.traits & kEmptyBodyDecodes));
      const Decoded cut(message, Bytes(whole.begin(), whole.begin() + size));
      EXPECT_EQ(cut.result() >= 0, decodes) << "cut to " << size << " bytes";
    }
  });
}

TEST_P(EveryMessage, IsRefusedByEveryShortBuffer) {
  in_each_mode([&](const Bytes&, const Bytes& whole) {
    const Decoded decoded(message, whole);
    ASSERT_EQ(decoded.result(), 0);
    for (size_t size = 0; size < whole.size(); ++size) {
      const Encoded cut = decoded.encode(size);
      EXPECT_LT(cut.result, 0) << "into " << size << " bytes";
      EXPECT_LE(cut.bytes.size(), size);
    }
  });
}

TEST_P(EveryMessage, SurvivesRefusedAllocations) {
  expect_survives_refusal([&] {
    const Decoded decoded(message, message.body);
    if (decoded.result() < 0) return decoded.result();
    if (!message.copy) return decoded.encode(message.body.size()).result;
    const Decoded copy(decoded);
    return copy.result() < 0 ? copy.result() : copy.encode(message.body.size()).result;
  });
}

INSTANTIATE_TEST_SUITE_P(, EveryMessage, testing::ValuesIn(message_table()),
                         [](const auto& row) { return row.param.name; });

TEST(Threads, CodeEveryMessageAtOnceWithTrackingOffAndOn) {
  const auto code_all = [] {
    for (int round = 0; round < 5; ++round) {
      for (const Message& message : message_table()) {
        const Decoded decoded(message, message.body);
        ASSERT_EQ(decoded.result(), 0) << message.name;
        EXPECT_EQ(decoded.encode(message.body.size()).bytes, message.body) << message.name;
        if (!message.copy) continue;
        const Decoded copy(decoded);
        EXPECT_EQ(copy.encode(message.body.size()).bytes, message.body) << message.name;
      }
    }
  };
  for (int32_t tracking : {0, 1}) {
    KivSetMemLeakCkFlag(tracking);
    std::vector<std::thread> threads;
    for (int i = 0; i < 4; ++i) threads.emplace_back(code_all);
    for (std::thread& thread : threads) thread.join();
  }
}

}  // namespace
