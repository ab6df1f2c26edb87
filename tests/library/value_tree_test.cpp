// The trees of values that several families carry: each is sent and copied exactly as deep as it
// is read, and freed at any depth.

#include <new>
#include <vector>

#include "support/support.h"

namespace {

constexpr int kDeepest = 256;  // Lists within a value.
constexpr int kTooDeepForTheStack = 200000;
constexpr size_t kRoomForTheDeepest = 1
                                      << 20;  // So that a tree too deep is not cut off by its end.

uint8_t one = 1;
char p_name[] = "P";
char r_command[] = "R";

// Each record below is built by hand, without a call of the library that would walk it, and its
// blocks belong to the test: only the encoder and Copy see it.

// S6F20: L,1 {V}, V under `depth` lists.
struct DeepReport {
  std::vector<TS6F11_V_INFO> nodes;
  std::vector<TS6F11_V_INFO*> slots;
  TS6F11_RP_INFO report{};

  explicit DeepReport(int depth) : nodes(depth + 1), slots(depth + 1) {
    for (int i = 0; i <= depth; ++i) slots[i] = &nodes[i];
    for (int i = 0; i < depth; ++i) nodes[i] = {0, ITEM_L, 1, nullptr, &slots[i + 1]};
    nodes[depth] = {0, ITEM_U1, 1, &one, nullptr};
    report = {0, 1, &slots[0]};
  }
  const TS6F11_RP_INFO* record() const {
    return &report;
  }
};

// S2F14: the same shape in a value list.
struct DeepValues {
  std::vector<TV_VALUE> values;
  std::vector<TV_VALUE_LIST> lists;
  std::vector<TV_VALUE*> slots;
  TV_VALUE_LIST top{};

  explicit DeepValues(int depth) : values(depth + 1), lists(depth), slots(depth + 1) {
    for (int i = 0; i <= depth; ++i) slots[i] = &values[i];
    for (int i = 0; i < depth; ++i) {
      lists[i] = {1, &slots[i + 1]};
      values[i] = {0, ITEM_L, 1, &lists[i]};
    }
    values[depth] = {0, ITEM_U1, 1, &one};
    top = {1, &slots[0]};
  }
  const TV_VALUE_LIST* record() const {
    return &top;
  }
};

// S2F41: one parameter P whose value is under `depth` lists.
struct DeepCommand {
  std::vector<TRCMD_PARA> nodes;
  std::vector<TRCMD_PARA*> slots;
  TRCMD_INFO command{};

  explicit DeepCommand(int depth) : nodes(depth + 1), slots(depth + 1) {
    for (int i = 0; i <= depth; ++i) slots[i] = &nodes[i];
    for (int i = 0; i < depth; ++i) nodes[i] = {nullptr, ITEM_L, 1, &slots[i + 1]};
    nodes[depth] = {nullptr, ITEM_U1, 1, &one};
    nodes[0].cpname = p_name;
    command = {r_command, 1, &slots[0]};
  }
  const TRCMD_INFO* record() const {
    return &command;
  }
};

// S2F49: a level of nested parameters is two lists, the CEPVAL's and the parameter's. So P holds
// depth / 2 levels of them, and the last one a single value, or for an odd depth a list of two.
struct DeepEnhancedCommand {
  std::vector<TERCMD_PARA> parameters;
  std::vector<TERCMD_PARA*> slots;
  uint32_t formats[2] = {ITEM_U1, ITEM_U1};
  int32_t counts[2] = {1, 1};
  void* values[2] = {&one, &one};
  TERCMD_INFO command{};

  explicit DeepEnhancedCommand(int depth) : parameters(depth / 2 + 1), slots(depth / 2 + 1) {
    const int levels = depth / 2;
    for (int i = 0; i <= levels; ++i) slots[i] = &parameters[i];
    for (int i = 0; i < levels; ++i) parameters[i] = {p_name, 1, &slots[i + 1], {}, {}, {}};
    parameters[levels] = {p_name, depth % 2 + 1, nullptr, formats, counts, values};
    command = {nullptr, r_command, 1, &slots[0]};
  }
  const TERCMD_INFO* record() const {
    return &command;
  }
};

Bytes report_body(int depth) {
  return L(nested(depth, U1(1)));
}

Bytes command_body(int depth) {
  return L(A("R"), L(L(A("P"), nested(depth, U1(1)))));
}

Bytes enhanced_command_body(int depth) {
  Bytes cepval = depth % 2 == 1 ? L(U1(1), U1(1)) : U1(1);
  for (int i = 0; i < depth / 2; ++i) cepval = L(L(A("P"), cepval));
  return L(U4(0), A(), A("R"), L(L(A("P"), cepval)));
}

struct Tree {
  const char* name;
  Bytes (*body)(int depth);
  std::function<int32_t(const Bytes&)> decode;
  // Decodes, encodes what was decoded and frees it.
  std::function<Encoded(const Bytes&)> round_trip;
  // Encodes a record built by hand.
  std::function<Encoded(int depth)> encode_built;
  // Copies it and frees the copy; none for a family without a Copy.
  std::function<int32_t(int depth)> copy_built;
};

template <class Built, class Record>
Tree tree(const char* name, Bytes (*body)(int),
          int32_t (*decode_call)(const uint8_t*, int32_t, Record*),
          int32_t (*encode_call)(uint8_t*, int32_t, const Record*, uint32_t*),
          void (*release)(Record*), int32_t (*copy_call)(Record*, const Record*) = nullptr) {
  std::function<int32_t(int)> copy_built;
  if (copy_call) {
    copy_built = [=](int depth) {
      const Built built(depth);
      Record copy{};
      const int32_t result = copy_call(&copy, built.record());
      release(&copy);
      return result;
    };
  }
  return {
      name,
      body,
      [=](const Bytes& bytes) {
        Record record{};
        const int32_t result = decode(decode_call, bytes, &record);
        release(&record);
        return result;
      },
      [=](const Bytes& bytes) {
        Record record{};
        Encoded again{decode(decode_call, bytes, &record), {}};
        if (again.result == 0) again = encode_into(kAmpleBuffer, encode_call, &record);
        release(&record);
        return again;
      },
      [=](int depth) {
        const Built built(depth);
        return encode_into(kRoomForTheDeepest, encode_call, built.record());
      },
      copy_built,
  };
}

const Tree kTrees[] = {
    tree<DeepValues>("value list", report_body, KIV_DecodeS2F14, KIV_EncodeS2F14,
                     KivFreeTV_VALUE_LIST),
    tree<DeepReport>("event report", report_body, KIV_DecodeS6F20, KIV_EncodeS6F20,
                     KivFreeTS6F11_RP_INFO, KivCopyTS6F11_RP_INFO),
    tree<DeepCommand>("host command", command_body, KIV_DecodeS2F41, KIV_EncodeS2F41,
                      KivFreeTRCMD_INFO, KivCopyTRCMD_INFO),
    tree<DeepEnhancedCommand>("enhanced remote command", enhanced_command_body, KIV_DecodeS2F49,
                              KIV_EncodeS2F49, KivFreeTERCMD_INFO, KivCopyTERCMD_INFO),
};

TEST(ValueTrees, AreSentExactlyAsDeepAsTheyAreRead) {
  for (const Tree& tree : kTrees) {
    SCOPED_TRACE(tree.name);
    const Bytes deepest = tree.body(kDeepest);
    EXPECT_EQ(tree.decode(deepest), 0);
    EXPECT_EQ(tree.decode(tree.body(kDeepest + 1)), -1);

    const Encoded again = tree.round_trip(deepest);
    EXPECT_EQ(again.result, 0);
    EXPECT_EQ(again.bytes, deepest);
    const Encoded built = tree.encode_built(kDeepest);
    EXPECT_EQ(built.result, 0);
    EXPECT_EQ(built.bytes, deepest);

    EXPECT_EQ(tree.encode_built(kDeepest + 1).result, -1) << "one level more";
    EXPECT_EQ(tree.encode_built(kTooDeepForTheStack).result, -1);

    if (!tree.copy_built) continue;
    EXPECT_EQ(tree.copy_built(kDeepest), 0);
    EXPECT_EQ(tree.copy_built(kDeepest + 1), -1) << "one level more";
    EXPECT_EQ(tree.copy_built(kTooDeepForTheStack), -1);
  }
}

// Trees that an application builds by hand of tracked blocks, for Free to release: `depth` lists
// of one element each, around one U1 value or, in the enhanced command, a list of nothing.

template <class T>
T* tracked(const T& value) {
  return new (KivAllocMem(sizeof(T))) T(value);
}

void free_content(int depth) {
  TV_CONTENT value{0, ITEM_U1, 1, tracked(one)};
  for (int i = 0; i < depth; ++i) value = {0, ITEM_L, 1, tracked(tracked(value))};
  KivFreeTV_CONTENT(&value);
  EXPECT_EQ(value.data, nullptr);
  EXPECT_EQ(value.count, 1) << "the other fields stay";
}

void free_command(int depth) {
  TRCMD_PARA value{nullptr, ITEM_U1, 1, tracked(one)};
  for (int i = 0; i < depth; ++i) value = {nullptr, ITEM_L, 1, tracked(tracked(value))};
  TRCMD_INFO command{nullptr, 1, tracked(tracked(value))};
  KivFreeTRCMD_INFO(&command);
  EXPECT_EQ(command.parameters, nullptr);
}

void free_enhanced_command(int depth) {
  TERCMD_PARA parameter{};
  for (int i = 0; i < depth; ++i) {
    parameter = {nullptr, 1, tracked(tracked(parameter)), nullptr, nullptr, nullptr};
  }
  TERCMD_INFO command{nullptr, nullptr, 1, tracked(tracked(parameter))};
  KivFreeTERCMD_INFO(&command);
  EXPECT_EQ(command.parameters, nullptr);
}

// The leak report after each test shows a block that was left.
TEST(ValueTrees, AreFreedAtAnyDepth) {
  const struct {
    const char* name;
    void (*build_and_free)(int depth);
  } trees[] = {
      {"event content", free_content},
      {"host command", free_command},
      {"enhanced remote command", free_enhanced_command},
  };
  for (const auto& tree : trees) {
    SCOPED_TRACE(tree.name);
    tree.build_and_free(kTooDeepForTheStack);
  }
}

// A parameter that holds value arrays, here one U1 value of 100 bytes, beside a slot array: a shape
// that only a record built by hand has. Free releases all of it, at the top and nested alike: the
// leak report after the test shows a block that was left.
TEST(ValueTrees, AreFreedWholeWhereAParameterHoldsValuesBesideSlots) {
  for (const int depth : {0, 1}) {
    SCOPED_TRACE(depth);
    TERCMD_PARA parameter{nullptr,
                          1,
                          tracked<TERCMD_PARA*>(nullptr),
                          tracked<uint32_t>(ITEM_U1),
                          tracked(int32_t{100}),
                          tracked(KivAllocMem(100))};
    if (depth == 1) {
      parameter = {nullptr, 1, tracked(tracked(parameter)), nullptr, nullptr, nullptr};
    }
    TERCMD_INFO command{nullptr, nullptr, 1, tracked(tracked(parameter))};
    KivFreeTERCMD_INFO(&command);
  }
}

}  // namespace
