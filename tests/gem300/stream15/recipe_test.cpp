#include <cstring>
#include <string>
#include <string_view>
#include <utility>

#include "support/table.h"

namespace {

const Bytes kParameters = L(L(A("temp"), U4(1, 2, 3)), L(A(), A()), L(A("gas"), J("N2")),
                            L(A("raw"), A({"a\0b", 3})), L(A("none"), F8()));
const Bytes kCreate = L(U4(0), Boolean(1), A("etch"), kParameters, A("body"));
const Bytes kStatus = L(U1(2), L(L(U1(7), A("no such recipe")), L(U1(8), A())));

struct Creation {
  TRCP_INFO recipe;
  uint32_t rcpupdt;
};

const Rows kRows{
    row<Creation>({
        .name = "S15F13",
        .body = kCreate,
        .decode = [](auto buf, auto len,
                     auto c) { return KIV_DecodeS15F13(buf, len, &c->recipe, &c->rcpupdt); },
        .encode =
            [](auto buf, auto len, auto c, auto outlen) {
              return KIV_EncodeS15F13(buf, len, &c->recipe, c->rcpupdt, outlen);
            },
        .release = [](auto c) { KivFreeTRCP_INFO(&c->recipe); },
        .copy =
            [](auto dst, auto src) {
              dst->rcpupdt = src->rcpupdt;
              return KivCopyTRCP_INFO(&dst->recipe, &src->recipe);
            },
    }),
    row<TRCP_ERR_INFO>(
        {"S15F14", kStatus, KIV_DecodeS15F14, KIV_EncodeS15F14, KivFreeTRCP_ERR_INFO}),
};

TEST(Recipe, IsBuiltByHand) {
  auto* recipe = static_cast<TRCP_INFO*>(KivAllocMem(sizeof(TRCP_INFO)));
  KivInitTRCP_INFO(recipe, "r", nullptr, 3);
  EXPECT_EQ(KivPutTRCP_PARA(recipe, "cut", ITEM_A, 3, "abcdef"), 0);
  EXPECT_EQ(KivPutTRCP_PARA(recipe, "padded", ITEM_A, 4, "ab"), 0);
  EXPECT_EQ(encode(KIV_EncodeS15F13, recipe, 0), -1) << "has a free slot";
  EXPECT_EQ(KivPutTRCP_PARA(recipe, nullptr, ITEM_U4, 2, nullptr), 0);
  EXPECT_EQ(KivPutTRCP_PARA(recipe, "full", ITEM_U4, 2, nullptr), -1);

  EXPECT_EQ(recipe->rcpbody, nullptr);
  EXPECT_EQ(recipe->parameters[2]->rcpparnm, nullptr);
  EXPECT_EQ(encoded(KIV_EncodeS15F13, recipe, 0x101),
            L(U4(0), Boolean(1), A("r"),
              L(L(A("cut"), A("abc")), L(A("padded"), A({"ab\0\0", 4})), L(A(), U4(0, 0))), A()));
  KivFreeTRCP_INFO_ALL(recipe);
}

TEST(Recipe, DecodesIntoItsFields) {
  TRCP_INFO recipe;
  uint32_t rcpupdt = ~0u;
  EXPECT_EQ(decode(KIV_DecodeS15F13, L(), &recipe, &rcpupdt), -1);
  EXPECT_EQ(rcpupdt, ~0u);
  ASSERT_EQ(decode(KIV_DecodeS15F13, kCreate, &recipe, &rcpupdt), 0);
  EXPECT_EQ(rcpupdt, 1u);
  EXPECT_STREQ(recipe.rcpspec, "etch");
  EXPECT_STREQ(recipe.rcpbody, "body");
  EXPECT_STREQ(recipe.parameters[0]->rcpparnm, "temp");
  EXPECT_EQ(recipe.parameters[0]->count, 3);
  EXPECT_EQ(element<uint32_t>(recipe.parameters[0]->data, 2), 3u);
  EXPECT_EQ(recipe.parameters[1]->rcpparnm, nullptr);
  EXPECT_EQ(recipe.parameters[1]->data, nullptr);
  KivFreeTRCP_INFO(&recipe);
}

int32_t decode_recipe(const uint8_t* buf, int32_t msglen, TRCP_INFO* recipe) {
  uint32_t rcpupdt;
  return KIV_DecodeS15F13(buf, msglen, recipe, &rcpupdt);
}

TEST(Recipe, HoldsItsShapeAndLimits) {
  const auto of = [](const Bytes& rcpspec, const Bytes& name, const Bytes& value,
                     const Bytes& rcpbody) {
    return L(U4(), Boolean(), rcpspec, L(L(name, value)), rcpbody);
  };
  const auto words = [](size_t size) { return item_header(ITEM_U4, size) + Bytes(size); };
  const Bytes longest = text_of(65536);
  const Bytes too_long = text_of(65537);
  expect_decodes(decode_recipe, KivFreeTRCP_INFO,
                 {of(longest, longest, words(65536), longest), of(A("r"), A(), L(), A())});
  expect_refuses(decode_recipe, KivFreeTRCP_INFO,
                 {
                     of(A(), A(), U1(), A()),
                     of(too_long, A(), U1(), A()),
                     of(A("r"), too_long, U1(), A()),
                     of(A("r"), A(), words(65540), A()),
                     of(A("r"), A(), U1(), too_long),
                     of(A("r"), A(), L(A()), A()),
                     L(U4(0), Boolean(0), A("r"), A(), A()),
                 });
}

TEST(Recipe, IsCopiedWithBlanksForWhatItLacks) {
  TRCP_INFO recipe;
  TRCP_INFO copy;
  KivInitRcpInfo(&recipe, "r", nullptr, 2);
  KivPutTRCP_PARA(&recipe, nullptr, ITEM_U1, 1, nullptr);
  ASSERT_EQ(KivCopyTRCP_INFO(&copy, &recipe), 0);
  EXPECT_STREQ(copy.rcpbody, "");
  EXPECT_STREQ(copy.parameters[0]->rcpparnm, "");
  ASSERT_NE(copy.parameters[1], nullptr);
  EXPECT_EQ(copy.parameters[1]->format, 0u);
  KivFreeTRCP_INFO(&recipe);
  KivFreeTRCP_INFO(&copy);
}

TEST(Recipe, CopiesAParameterOfFormatZeroAsText) {
  TRCP_INFO recipe;
  TRCP_INFO copy;
  ASSERT_EQ(
      decode(decode_recipe,
             L(U4(0), Boolean(0), A("r"), L(L(A(), L()), L(A(), L()), L(A(), L())), A()), &recipe),
      0);
  char* own;
  recipe.parameters[1]->data = KivDupStr(&own, "the application's");
  KivFreeMem(std::exchange(recipe.parameters[2], nullptr));
  KivPutTRCP_PARA(&recipe, nullptr, ITEM_L, 1, "a word");

  ASSERT_EQ(KivCopyTRCP_INFO(&copy, &recipe), 0);
  const Bytes texts = L(L(A(), A()), L(A(), A({"the application's", 18})), L(A(), A({"a wo", 5})));
  EXPECT_EQ(encoded(KIV_EncodeS15F13, &copy, 0), L(U4(0), Boolean(0), A("r"), texts, A()));
  EXPECT_EQ(encoded(KIV_EncodeS15F13, &recipe, 0), encoded(KIV_EncodeS15F13, &copy, 0));

  TRCP_PARA parameter;
  KivCopyTRCP_PARA(&parameter, recipe.parameters[0]);
  EXPECT_STREQ(text(parameter.data), "");
  KivFreeTRCP_PARA(&parameter);
  EXPECT_EQ(parameter.format, ITEM_A);
  KivFreeTRCP_INFO(&recipe);
  KivFreeTRCP_INFO(&copy);
}

// A value of format 0 is a text, whatever its length: the source takes the format A and the count
// of its text with the terminator, and keeps its own block. A case without a text has no buffer.
struct FormatZeroCase {
  const char* name;
  const char* text;  // Null for no buffer.
  enum { by_hand, decoded_from_an_empty_list } made;
};

// A recipe whose one parameter has format 0 and, for a text, a 64-byte block that holds it.
TRCP_INFO recipe_of(const FormatZeroCase& value) {
  TRCP_INFO recipe;
  if (value.made == FormatZeroCase::decoded_from_an_empty_list) {
    EXPECT_EQ(decode(decode_recipe, L(U4(0), Boolean(0), A("r"), L(L(A(), L())), A()), &recipe), 0);
    return recipe;
  }
  KivInitTRCP_INFO(&recipe, "r", nullptr, 1);
  void* data = nullptr;
  if (value.text) data = std::strcpy(static_cast<char*>(KivAllocMem(64)), value.text);
  recipe.parameters[0] = static_cast<TRCP_PARA*>(KivAllocMem(sizeof(TRCP_PARA)));
  *recipe.parameters[0] = {nullptr, ITEM_L, 0, data};
  return recipe;
}

TEST(Recipe, TakesAValueOfFormatZeroForAText) {
  const FormatZeroCase cases[] = {
      {"no buffer", nullptr, FormatZeroCase::by_hand},
      {"empty text", "", FormatZeroCase::by_hand},
      {"xyz", "xyz", FormatZeroCase::by_hand},
      {"16 characters", "ETCH-TEMPERATURE", FormatZeroCase::by_hand},
      {"decoded L,0", nullptr, FormatZeroCase::decoded_from_an_empty_list},
  };
  // Where each call puts its copy.
  struct Copies {
    TRCP_PARA parameter{};
    TRCP_INFO recipe{};
    TPRJ_INFO job{};
  };
  using Copy = const TRCP_PARA* (*)(TRCP_INFO&, Copies&);
  const std::pair<const char*, Copy> calls[] = {
      {"KivCopyTRCP_PARA",
       [](TRCP_INFO& source, Copies& to) -> const TRCP_PARA* {
         KivCopyTRCP_PARA(&to.parameter, source.parameters[0]);
         return &to.parameter;
       }},
      {"KivCopyTRCP_INFO",
       [](TRCP_INFO& source, Copies& to) -> const TRCP_PARA* {
         return KivCopyTRCP_INFO(&to.recipe, &source) == 0 ? to.recipe.parameters[0] : nullptr;
       }},
      {"KivPutPrjRcpInfo",
       [](TRCP_INFO& source, Copies& to) -> const TRCP_PARA* {
         KivInitTPRJ_INFO(&to.job, "j", 0, 0, 0, 0, 0);
         return KivPutPrjRcpInfo(&to.job, &source) == 0 ? to.job.recipe->parameters[0] : nullptr;
       }},
  };
  for (const FormatZeroCase& value : cases) {
    const std::string_view expected = value.text ? value.text : "";
    const int32_t count = value.text ? static_cast<int32_t>(expected.size() + 1) : 0;
    for (const auto& [call, copy_of] : calls) {
      SCOPED_TRACE(std::string(value.name) + " through " + call);
      TRCP_INFO recipe = recipe_of(value);
      TRCP_PARA& source = *recipe.parameters[0];
      const void* block = source.data;
      Copies copies;

      const TRCP_PARA* copy = copy_of(recipe, copies);
      ASSERT_NE(copy, nullptr);
      EXPECT_EQ(source.format, ITEM_A);
      EXPECT_EQ(source.count, count);
      EXPECT_EQ(source.data, block);
      if (block) {
        EXPECT_EQ(std::string_view(text(source.data)), expected);
      }
      EXPECT_EQ(copy->format, ITEM_A);
      EXPECT_EQ(copy->count, count);
      ASSERT_NE(copy->data, nullptr);
      EXPECT_EQ(std::string_view(text(copy->data)), expected);

      KivFreeTRCP_PARA(&copies.parameter);
      KivFreeTRCP_INFO(&copies.recipe);
      KivFreeTPRJ_INFO(&copies.job);
      KivFreeTRCP_INFO(&recipe);
    }
  }

  TRCP_INFO recipe = recipe_of(cases[3]);
  expect_copy_survives_refusal(KivCopyTRCP_INFO, recipe, KivFreeTRCP_INFO);
  KivFreeTRCP_INFO(&recipe);
}

TEST(RecipeStatus, IsBuiltByHand) {
  TRCP_ERR_INFO status;
  KivInitTRCP_ERR_INFO(&status, 2, 2);
  EXPECT_EQ(KivPutTRCP_ERR_INFO(&status, 7, "no such recipe"), 0);
  EXPECT_EQ(KivPutTRCP_ERR_INFO(&status, 8, nullptr), 0);
  EXPECT_EQ(KivPutTRCP_ERR_INFO(&status, 9, "full"), -1);
  OwnedMessage out = writing();
  EXPECT_EQ(KivMakeS15F13Response(1, &status, out, 2, 3), 0);
  EXPECT_EQ(KivMakeS15F13ResponseExt(&status, out, 2, 3), 0);
  EXPECT_EQ(out.written(), kStatus + kStatus);
  KivFreeTRCP_ERR_INFO(&status);
  EXPECT_EQ(status.rmack, 0u);
}

TEST(RecipeStatus, WithoutErrorsOutlastsItsFreeButNotAFailedDecode) {
  TRCP_ERR_INFO status;
  ASSERT_EQ(decode(KIV_DecodeS15F14, L(U1(1), L()), &status), 0);
  KivFreeTRCP_ERR_INFO(&status);
  EXPECT_EQ(status.rmack, 1u);
  EXPECT_EQ(decode(KIV_DecodeS15F14, L(U1(1), A()), &status), -1);
  EXPECT_EQ(status.rmack, 0u);
  EXPECT_EQ(decode(KIV_DecodeS15F14, L(U1(), L()), &status), -1);
}

}  // namespace
