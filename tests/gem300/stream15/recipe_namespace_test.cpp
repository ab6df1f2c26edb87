#include "support/table.h"

namespace {

const Bytes kStatus = L(U1(1), L(L(U1(3), A("bad")), L(U1(4), A())));

struct Action {
  char rmnsspec[1025];
  uint32_t rmnscmd;
};

struct Rename {
  char rmnsspec[1025];
  char rmnewns[1025];
};

const Rows kRows{
    row<TRCP_ACT_INFO>({"S15F3", L(A("ns"), U1(2)), KIV_DecodeS15F3, KIV_EncodeS15F3,
                        KivFreeTRCP_ACT_INFO, KivCopyTRCP_ACT_INFO}),
    row<Action>({
        "S15F3_Ext",
        L(A("ns"), U1(2)),
        [](auto buf, auto len, Action* a) {
          return KIV_DecodeS15F3Ext(buf, len, a->rmnsspec, &a->rmnscmd);
        },
        [](auto buf, auto len, const Action* a, auto outlen) {
          return KIV_EncodeS15F3Ext(buf, len, a->rmnsspec, a->rmnscmd, outlen);
        },
    }),
    row<TRCP_ERR_INFO>({"S15F4", kStatus, KIV_DecodeS15F4, KIV_EncodeS15F4, KivFreeTRCP_ERR_INFO}),
    row<TRCP_RENAME_INFO>({"S15F5", L(A("old"), A("new")), KIV_DecodeS15F5, KIV_EncodeS15F5,
                           KivFreeTRCP_RENAME_INFO, KivCopyTRCP_RENAME_INFO}),
    row<Rename>({
        "S15F5_Ext",
        L(A("old"), A()),
        [](auto buf, auto len, Rename* r) {
          return KIV_DecodeS15F5Ext(buf, len, r->rmnsspec, r->rmnewns);
        },
        [](auto buf, auto len, const Rename* r, auto outlen) {
          return KIV_EncodeS15F5Ext(buf, len, r->rmnsspec, r->rmnewns, outlen);
        },
    }),
    row<TRCP_ERR_INFO>({"S15F6", kStatus, KIV_DecodeS15F6, KIV_EncodeS15F6, KivFreeTRCP_ERR_INFO}),
    text_row("S15F7", A("space"), 256, KIV_DecodeS15F7, KIV_EncodeS15F7, kEmptyBodyDecodes),
    row<TRCP_S15F8_INFO>(
        {"S15F8", L(U4(1000), kStatus), KIV_DecodeS15F8, KIV_EncodeS15F8, KivFreeTRCP_S15F8_INFO}),
    text_row("S15F9", A("recipe"), 256, KIV_DecodeS15F9, KIV_EncodeS15F9, kEmptyBodyDecodes),
    row<TRCP_S15F10_INFO>({"S15F10", L(U1(1), A("1.0"), kStatus), KIV_DecodeS15F10,
                           KIV_EncodeS15F10, KivFreeTRCP_S15F10_INFO}),
};

TEST(RecipeNamespace, RequestsAreBuiltByHand) {
  TRCP_ACT_INFO action;
  KivInitTRCP_ACT_INFO(&action, "ns", 0x102);
  EXPECT_EQ(encoded(KIV_EncodeS15F3, &action), hex("0102 4102 6E73 A501 02"));
  EXPECT_EQ(encoded(KIV_EncodeS15F3Ext, "ns", 0x102u), hex("0102 4102 6E73 A501 02"));
  KivFreeTRCP_ACT_INFO(&action);

  TRCP_RENAME_INFO rename;
  KivInitTRCP_RENAME_INFO(&rename, "old", "new");
  EXPECT_EQ(encoded(KIV_EncodeS15F5, &rename), hex("0102 4103 6F6C64 4103 6E6577"));
  EXPECT_EQ(encoded(KIV_EncodeS15F5Ext, "old", "new"), hex("0102 4103 6F6C64 4103 6E6577"));
  KivFreeTRCP_RENAME_INFO(&rename);
  EXPECT_EQ(rename.rmnewns, nullptr);
}

TEST(RecipeNamespace, RequestsDecodeIntoTheirFields) {
  TRCP_ACT_INFO action;
  ASSERT_EQ(decode(KIV_DecodeS15F3, L(A(), U1()), &action), 0);
  EXPECT_EQ(action.rmnsspec, nullptr);
  EXPECT_EQ(action.rmnscmd, 0u);
  TRCP_ACT_INFO copy;
  ASSERT_EQ(KivCopyTRCP_ACT_INFO(&copy, &action), 0);
  EXPECT_EQ(copy.rmnsspec, nullptr);

  Action plain;
  std::strcpy(plain.rmnsspec, "untouched");
  EXPECT_EQ(decode(KIV_DecodeS15F3Ext, L(text_of(1025), U1(1)), plain.rmnsspec, &plain.rmnscmd),
            -1);
  EXPECT_STREQ(plain.rmnsspec, "untouched");
  ASSERT_EQ(decode(KIV_DecodeS15F3Ext, L(A(), U1(7)), plain.rmnsspec, &plain.rmnscmd), 0);
  EXPECT_STREQ(plain.rmnsspec, "");
  EXPECT_EQ(plain.rmnscmd, 7u);

  expect_decodes(KIV_DecodeS15F3, KivFreeTRCP_ACT_INFO, {L(text_of(1024), U1(1))});
  expect_refuses(KIV_DecodeS15F3, KivFreeTRCP_ACT_INFO,
                 {L(text_of(1025), U1(1)), L(A("ns"), U1(1, 2)), L(A("ns")), L(A("ns"), U2(1))});
  expect_decodes(KIV_DecodeS15F5, KivFreeTRCP_RENAME_INFO, {L(text_of(1024), text_of(1024))});
  expect_refuses(KIV_DecodeS15F5, KivFreeTRCP_RENAME_INFO,
                 {L(A(), text_of(1025)), L(A()), L(A(), A(), A())});

  char* rmnsspec = nullptr;
  char* rmnewns = nullptr;
  OwnedMessage in = reading(L(A("old"), A()));
  ASSERT_EQ(KivDecodeS15F5X(in, &rmnsspec, &rmnewns), 0);
  EXPECT_STREQ(rmnsspec, "old");
  EXPECT_EQ(rmnewns, nullptr);
  KivFreeMem(rmnsspec);
  OwnedMessage cut = reading(L(A("old")));
  EXPECT_EQ(KivDecodeS15F5X(cut, &rmnsspec, &rmnewns), -1);
  EXPECT_EQ(rmnsspec, nullptr);
}

TEST(RecipeNamespace, DecodesIntoANewRecord) {
  TRCP_ACT_INFO* action = nullptr;
  OwnedMessage in = reading(L(A("ns"), U1(3)));
  ASSERT_EQ(KivDecodeS15F3Ext(in, &action), 0);
  EXPECT_STREQ(action->rmnsspec, "ns");
  KivFreeTRCP_ACT_INFO(action);
  KivFreeMem(action);

  OwnedMessage bad = reading(L(A("ns"), A()));
  EXPECT_EQ(KivDecodeS15F3Ext(bad, &action), -1);
  ASSERT_NE(action, nullptr);
  EXPECT_EQ(action->rmnsspec, nullptr);
  KivFreeMem(action);
}

TEST(RecipeNamespace, StatusNeedsItsAcknowledge) {
  TRCP_ERR_INFO status;
  KivInitTRCP_ERR_INFO(&status, 1, 0);
  EXPECT_EQ(encoded(KIV_EncodeS15F4, &status), hex("0102 A501 01 0100"));
  ASSERT_EQ(decode(KIV_DecodeS15F6, hex("0102 A501 01 0100"), &status), 0);
  EXPECT_EQ(status.errors, nullptr);
  EXPECT_EQ(decode(KIV_DecodeS15F4, L(U1(), L()), &status), -1);

  OwnedMessage out = writing();
  KivInitTRCP_ERR_INFO(&status, 2, 1);
  KivPutTRCP_ERR_INFO(&status, 7, "x");
  EXPECT_EQ(KivMakeS15F5Response(9, &status, out, 9, 9), 0);
  EXPECT_EQ(KivMakeS15F5ResponseExt(&status, out, 9, 9), 0);
  EXPECT_EQ(out.written(), repeated(L(U1(2), L(L(U1(7), A("x")))), 2));
  EXPECT_EQ(KivMakeS15F5ResponseExt(nullptr, out, 9, 9), -1);
  KivFreeTRCP_ERR_INFO(&status);
}

TEST(RecipeSpace, IsBuiltByHand) {
  TRCP_S15F8_INFO space;
  KivInitTRCP_S15F8_INFO(&space, 1000, 0, 0);
  EXPECT_EQ(KivPutTRCP_S15F8_INFO(&space, 1, "full"), -1);
  EXPECT_EQ(encoded(KIV_EncodeS15F8, &space), hex("0102 B104 000003E8 0102 A501 00 0100"));
  KivFreeTRCP_S15F8_INFO(&space);

  KivInitTRCP_S15F8_INFO(&space, 5, 1, 1);
  EXPECT_EQ(KivPutTRCP_S15F8_INFO(&space, 2, "x"), 0);
  EXPECT_EQ(encoded(KIV_EncodeS15F8, &space), L(U4(5), L(U1(1), L(L(U1(2), A("x"))))));
  KivFreeTRCP_S15F8_INFO(&space);
  EXPECT_EQ(space.rmspace, 0u);

  ASSERT_EQ(decode(KIV_DecodeS15F8, L(U4(1000), kStatus), &space), 0);
  EXPECT_EQ(space.rmspace, 1000u);
  EXPECT_EQ(space.rmack, 1u);
  ASSERT_EQ(space.count, 2);
  EXPECT_STREQ(space.errors[0]->errtext, "bad");
  KivFreeTRCP_S15F8_INFO(&space);
  expect_refuses(KIV_DecodeS15F8, KivFreeTRCP_S15F8_INFO,
                 {L(U4(), kStatus), L(U4(1), L(U1(0), A())), L(U4(1), L(U1(0), L(L(U1(1)))))});
}

TEST(RecipeStatusData, IsBuiltByHand) {
  TRCP_S15F10_INFO status;
  KivInitTRCP_S15F10_INFO(&status, 0x101, "1.0", 0, 1);
  EXPECT_EQ(encode(KIV_EncodeS15F10, &status), -1) << "has a free slot";
  EXPECT_EQ(KivPutTRCP_S15F10_INFO(&status, 3, nullptr), 0);
  EXPECT_EQ(KivPutTRCP_S15F10_INFO(&status, 4, nullptr), -1);
  EXPECT_EQ(encoded(KIV_EncodeS15F10, &status),
            hex("0103 A501 01 4103 312E30 0102 A501 00 0101 0102 A501 03 4100"));
  KivFreeTRCP_S15F10_INFO(&status);

  ASSERT_EQ(decode(KIV_DecodeS15F10, L(U1(2), A(), L(U1(0), L())), &status), 0);
  EXPECT_EQ(status.rcpstat, 2u);
  EXPECT_STREQ(status.rcpvers, "");
  KivFreeTRCP_S15F10_INFO(&status);
  expect_decodes(KIV_DecodeS15F10, KivFreeTRCP_S15F10_INFO,
                 {L(U1(2), text_of(65536), L(U1(0), L(L(U1(1), text_of(4096)))))});
  expect_refuses(KIV_DecodeS15F10, KivFreeTRCP_S15F10_INFO,
                 {L(U1(2), text_of(65537), L(U1(0), L())), L(U1(), A(), L(U1(0), L())),
                  L(U1(2), A(), L(U1(0), L(L(U1(1), text_of(4097))))), L(U1(2), A(), L(U1(0)))});
}

TEST(RecipeRequests, KeepTheCallersBufferAfterAFailure) {
  char spec[256] = "untouched";
  EXPECT_EQ(decode(KIV_DecodeS15F7, text_of(256), spec), -1);
  EXPECT_EQ(decode(KIV_DecodeS15F9, U1(1), spec), -1);
  EXPECT_STREQ(spec, "untouched");
  ASSERT_EQ(decode(KIV_DecodeS15F9, text_of(255), spec), 0);
  EXPECT_EQ(std::strlen(spec), 255u);
}

}  // namespace
