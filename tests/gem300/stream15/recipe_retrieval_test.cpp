#include "support/table.h"

namespace {

const Bytes kAttributes = L(A("g"), L(L(A("a"), U1(7)), L(A("t"), A())));
const Bytes kSections =
    L(L(A("s1"), L(L(A("x"), U4(1, 2)))), L(A("s2"), L(L(A(), F4(1.5)), L(A("l"), L()))));
const Bytes kRecipeData =
    L(L(kAttributes, A("body"), kSections), L(U1(0), L(L(U1(1), A("e")), L(U1(2), A()))));

const auto recipe_data_row = [](const char* name, const Bytes& body) {
  return row<TRCP_S15F18_INFO>(
      {name, body, KIV_DecodeS15F18, KIV_EncodeS15F18, KivFreeTRCP_S15F18_INFO});
};

const Rows kRows{
    row<TRCP_RETRIEVE_INFO>(
        {"S15F17", L(A("r"), B(3)), KIV_DecodeS15F17, KIV_EncodeS15F17, KivFreeTRCP_RETRIEVE_INFO}),
    recipe_data_row("S15F18", kRecipeData),
    recipe_data_row("S15F18_attributes_only", L(L(L()), L(U1(1), L()))),
    recipe_data_row("S15F18_no_data", L(L(), L(U1(1), L()))),
};

TEST(RecipeRetrieval, IsBuiltByHand) {
  TRCP_RETRIEVE_INFO request;
  KivInitTRCP_RETRIEVE_INFO(&request, "r", 0x103);
  EXPECT_EQ(encoded(KIV_EncodeS15F17, &request), hex("0102 4101 72 2101 03"));
  KivFreeTRCP_RETRIEVE_INFO(&request);

  TRCP_S15F18_INFO data;
  ASSERT_EQ(KivInitTRCP_S15F18_INFO(&data, 1, 0, nullptr, 0, 0, 0), 0);
  EXPECT_EQ(KivPutTRCP_M_SECNM_ATTR(&data, "a", ITEM_U1, 1, nullptr), -1) << "no such section";
  EXPECT_EQ(KivPutTRCP_S15F18_M_SECNM_INFO(&data, "g", 1), -1) << "no such section";
  EXPECT_EQ(encoded(KIV_EncodeS15F18, &data), hex("0102 0101 0100 0102 A501 00 0100"));
  KivFreeTRCP_S15F18_INFO(&data);

  const uint8_t seven = 7;
  ASSERT_EQ(KivInitTRCP_S15F18_INFO(&data, 2, 2, "b", 0, 0, 0), 0);
  EXPECT_EQ(encode(KIV_EncodeS15F18, &data), 0) << "an unnamed section of no attributes";
  EXPECT_EQ(KivPutTRCP_S15F18_M_SECNM_INFO(&data, "old", 3), 0);
  EXPECT_EQ(KivPutTRCP_M_SECNM_ATTR(&data, "x", ITEM_U1, 1, &seven), 0);
  EXPECT_EQ(KivPutTRCP_S15F18_M_SECNM_INFO(&data, "g", 2), 0) << "replaces name and attributes";
  EXPECT_EQ(KivPutTRCP_S15F18_M_SECNM_INFO(&data, nullptr, 1), 0) << "keeps the name";
  EXPECT_EQ(KivPutTRCP_M_SECNM_ATTR(&data, "a", ITEM_U1, 1, &seven), 0);
  EXPECT_EQ(KivPutTRCP_M_SECNM_ATTR(&data, "b", ITEM_U1, 1, &seven), -1) << "is full";
  EXPECT_EQ(encoded(KIV_EncodeS15F18, &data),
            hex("0102 0102 0102 4101 67 0101 0102 4101 61 A501 07 4101 62 0102 A501 00 0100"));
  KivFreeTRCP_S15F18_INFO(&data);
}

TEST(RecipeRetrieval, IsBuiltSectionBySection) {
  TRCP_S15F18_INFO data;
  for (const auto& [q, size] : {std::pair{0, 0}, {4, 0}, {3, 1}, {1, -2}}) {
    data.q = 99;
    EXPECT_EQ(KivInitTRCP_S15F18_INFO(&data, q, size, "b", 1, 0, 1), -1) << q << ' ' << size;
    EXPECT_EQ(data.q + data.section_count + data.error_count, 0);
    EXPECT_EQ(data.sections, nullptr);
  }

  ASSERT_EQ(KivInitTRCP_S15F18_INFO(&data, 3, 2, nullptr, 2, 5, 1), 0);
  ASSERT_NE(data.attribute_section, nullptr);
  EXPECT_EQ(data.attribute_section->count, 0);
  EXPECT_EQ(data.rcpbody, nullptr);
  EXPECT_EQ(KivPutTRCP_S15F18_SECNM_INFO(&data, "s1", 1), 0);
  EXPECT_EQ(KivPutTRCP_S15F18_SECNM_INFO(&data, nullptr, 2), 0);
  EXPECT_EQ(KivPutTRCP_S15F18_SECNM_INFO(&data, "s3", 1), -1) << "is full";
  EXPECT_EQ(KivPutTRCP_SECNM_ATTR(&data, 2, "x", ITEM_U1, 1, nullptr), -1) << "no such section";
  EXPECT_EQ(KivPutTRCP_SECNM_ATTR(&data, -1, "x", ITEM_U1, 1, nullptr), -1);
  EXPECT_EQ(KivPutTRCP_SECNM_ATTR(&data, 1, nullptr, ITEM_A, 3, "xy"), 0);
  EXPECT_EQ(encode(KIV_EncodeS15F18, &data), -1) << "has free slots";
  EXPECT_EQ(KivPutTRCP_SECNM_ATTR(&data, 0, "x", ITEM_U2, 1, nullptr), 0);
  EXPECT_EQ(KivPutTRCP_SECNM_ATTR(&data, 1, "y", ITEM_L, 0, nullptr), 0);
  EXPECT_EQ(KivPutTRCP_S15F18_ERR(&data, 9, nullptr), 0);
  EXPECT_EQ(KivPutTRCP_S15F18_ERR(&data, 9, nullptr), -1);
  EXPECT_EQ(
      encoded(KIV_EncodeS15F18, &data),
      L(L(L(A(), L()), A(),
          L(L(A("s1"), L(L(A("x"), U2(0)))), L(A(), L(L(A(), A({"xy\0", 3})), L(A("y"), L()))))),
        L(U1(5), L(L(U1(9), A())))));
  KivFreeTRCP_S15F18_INFO(&data);
  EXPECT_EQ(data.attribute_section, nullptr);
}

TEST(RecipeRetrieval, DecodesIntoItsFields) {
  TRCP_S15F18_INFO data;
  ASSERT_EQ(decode(KIV_DecodeS15F18, kRecipeData, &data), 0);
  EXPECT_EQ(data.q, 3);
  EXPECT_EQ(data.attribute_size, 2);
  EXPECT_STREQ(data.attribute_section->rcpsecnm, "g");
  const TRCP_ATTR* empty = data.attribute_section->attributes[1];
  EXPECT_EQ(empty->count, 0);
  EXPECT_STREQ(text(empty->data), "") << "an empty text has a buffer";
  EXPECT_STREQ(data.rcpbody, "body");
  ASSERT_EQ(data.section_count, 2);
  const TRCP_ATTR* words = data.sections[0]->attributes[0];
  EXPECT_STREQ(words->rcpattrid, "x");
  EXPECT_EQ(words->format, ITEM_U4);
  EXPECT_EQ(element<uint32_t>(words->data, 1), 2u);
  EXPECT_STREQ(data.sections[1]->attributes[0]->rcpattrid, "");
  EXPECT_EQ(element<float>(data.sections[1]->attributes[0]->data), 1.5f);
  EXPECT_EQ(data.sections[1]->attributes[1]->data, nullptr) << "an empty list has none";
  EXPECT_EQ(data.rmack, 0u);
  ASSERT_EQ(data.error_count, 2);
  EXPECT_STREQ(data.errors[1]->errtext, "");
  KivFreeTRCP_S15F18_INFO(&data);

  // No data at all: the status list is not taken for an attribute section.
  ASSERT_EQ(decode(KIV_DecodeS15F18, L(L(), L(U1(4), L())), &data), 0);
  EXPECT_EQ(data.q + data.attribute_size, 0);
  EXPECT_EQ(data.rmack, 4u);

  ASSERT_EQ(decode(KIV_DecodeS15F18, L(L(L(), A()), L(U1(0), L())), &data), 0);
  EXPECT_STREQ(data.rcpbody, "");
  KivFreeTRCP_S15F18_INFO(&data);

  TRCP_RETRIEVE_INFO request;
  ASSERT_EQ(decode(KIV_DecodeS15F17, L(A(), B()), &request), 0);
  EXPECT_EQ(request.rcpspec, nullptr);
  EXPECT_EQ(request.rcpseccode, 0u);
}

TEST(RecipeRetrieval, HoldsItsShapeAndLimits) {
  const Bytes status = L(U1(0), L());
  const auto section_of = [](const Bytes& name, const Bytes& value) {
    return L(name, L(L(A("a"), value)));
  };
  const Bytes longest = text_of(65536);
  const Bytes too_long = text_of(65537);
  const Bytes most_bytes = item_header(ITEM_U4, 65536) + Bytes(65536);
  expect_decodes(KIV_DecodeS15F18, KivFreeTRCP_S15F18_INFO,
                 {L(L(section_of(longest, longest), longest, L(section_of(A(), most_bytes))),
                    L(U1(0), L(L(U1(1), text_of(4096)))))});
  expect_refuses(KIV_DecodeS15F18, KivFreeTRCP_S15F18_INFO,
                 {
                     L(L(list_of(1) + A("g")), status),
                     L(L(A("g")), status),
                     L(L(L(), A(), L(), L()), status),
                     L(L(section_of(too_long, U1(1))), status),
                     L(L(section_of(A(), too_long)), status),
                     L(L(section_of(A(), L(U1(1)))), status),
                     L(L(L(), too_long), status),
                     L(L(L(), A(), L(L(A("s")))), status),
                     L(L(L()), L(U1(), L())),
                     L(L(L()), L(U1(0), A())),
                     L(L(L()), L(U1(0), L(L(U1(1), text_of(4097))))),
                     L(L(L())),
                 });
  expect_decodes(KIV_DecodeS15F17, KivFreeTRCP_RETRIEVE_INFO, {L(text_of(1024), B(1))});
  expect_refuses(KIV_DecodeS15F17, KivFreeTRCP_RETRIEVE_INFO,
                 {L(text_of(1025), B(1)), L(A("r"), B(1, 2)), L(A("r"))});

  TRCP_S15F18_INFO data{};
  data.q = 4;
  EXPECT_EQ(encode(KIV_EncodeS15F18, &data), -1);
  data.q = 1;
  data.attribute_size = 2;
  EXPECT_EQ(encode(KIV_EncodeS15F18, &data), -1) << "the section is missing";
}

TEST(RecipeRetrieval, ReadsOneSection) {
  TRCP_SECNM section{};
  OwnedMessage in = reading(L(A("s"), L(L(A("a"), U1(1)))));
  DV_GetItem(in, ITEM_L, nullptr, 0);
  ASSERT_EQ(KivDecodeTRCP_SECNM(in, nullptr, &section), 0);
  EXPECT_STREQ(section.rcpsecnm, "s");
  EXPECT_EQ(section.count, 1);
  KivFreeTRCP_SECNM(&section);

  OwnedMessage cut = reading(L(A("s"), list_of(2) + L(A("a"), U1(1))));
  DV_GetItem(cut, ITEM_L, nullptr, 0);
  EXPECT_EQ(KivDecodeTRCP_SECNM(cut, nullptr, &section), -1);
  EXPECT_EQ(section.count, 2) << "keeps what was read";
  KivFreeTRCP_SECNM(&section);
}

}  // namespace
