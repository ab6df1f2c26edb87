#include "support/table.h"

namespace {

const Bytes kError = L(U1(5), A("Bad"));

int32_t decode_error(TKIV_MSG* msg, TERR_INFO* error) {
  *error = {};
  return KivDecodeTERR_INFO(msg, error);
}

int32_t encode_error(TKIV_MSG* msg, const TERR_INFO* error) {
  auto* slot = const_cast<TERR_INFO*>(error);
  return KivEncodeTERR_INFO_LIST(msg, &slot, 1);
}

// The list header around a run of errors is the caller's to code.
int32_t decode_errors(TKIV_MSG* msg, TOBJ_ERR_INFO* status) {
  KivInitTOBJ_ERR_INFO(status, 0, 2);
  if (DV_GetItem(msg, ITEM_L, nullptr, 0) != 2) return -1;
  return KivDecodeTERR_INFO_LIST(msg, nullptr, status->errors, 2);
}

int32_t encode_errors(TKIV_MSG* msg, const TOBJ_ERR_INFO* status) {
  DV_PutItem(msg, ITEM_L, nullptr, status->count);
  return KivEncodeTERR_INFO_LIST(msg, status->errors, status->count);
}

const Rows kRows{
    row<TERR_INFO>({"Error", kError, body_decoder<decode_error>, body_encoder<encode_error>,
                    KivFreeTERR_INFO}),
    row<TOBJ_ERR_INFO>({.name = "Errors",
                        .body = L(kError, L(U1(0), A())),
                        .decode = body_decoder<decode_errors>,
                        .encode = body_encoder<encode_errors>,
                        .release = KivFreeTOBJ_ERR_INFO,
                        .traits = kFailureKeepsRecord}),
};

TEST(Errors, FillTheirSlotsInOrder) {
  TOBJ_ERR_INFO status;
  KivInitTOBJ_ERR_INFO(&status, 3, 2);
  EXPECT_EQ(KivPutTOBJ_ERR_INFO(&status, 0x1FF, "first"), 0);
  EXPECT_EQ(KivPutTOBJ_ERR_INFO(&status, 2, nullptr), 0);
  EXPECT_EQ(KivPutTOBJ_ERR_INFO(&status, 3, "third"), -1);
  OwnedMessage out = writing();
  EXPECT_EQ(KivEncodeTERR_INFO_LIST(out, status.errors, status.count), 0);
  EXPECT_EQ(out.written(), L(U1(0xFF), A("first")) + L(U1(2), A()));
  KivFreeTOBJ_ERR_INFO(&status);
  EXPECT_EQ(status.objack, 3u);
  EXPECT_EQ(status.count, 0);
}

TEST(Errors, OfACarrierActionAreReplacedByIndex) {
  TCACT_ERR_INFO status;
  KivInitTCACT_ERR_INFO(&status, 1, 2);
  EXPECT_EQ(KivPutTCACT_ERR_INFO(&status, 1, 7, "old"), 0);
  expect_survives_refusal([&] {
    EXPECT_STREQ(status.errors[1]->errtext, "old");
    return KivPutTCACT_ERR_INFO(&status, 1, 8, "new");
  });
  EXPECT_EQ(KivPutTCACT_ERR_INFO(&status, 2, 9, "x"), -1);
  EXPECT_EQ(KivPutTCACT_ERR_INFO(&status, -1, 9, "x"), -1);
  EXPECT_EQ(status.errors[0], nullptr);
  EXPECT_EQ(status.errors[1]->errcode, 8u);
  EXPECT_STREQ(status.errors[1]->errtext, "new");
  KivFreeTCACT_ERR_INFO(&status);
}

TEST(Errors, HaveALongerLimitAloneThanInAList) {
  const struct {
    size_t length;
    int32_t alone, in_list;
  } cases[] = {{0, 0, 0}, {4096, 0, 0}, {4097, 0, -1}, {16384, 0, -1}, {16385, -1, -1}};
  for (const auto& c : cases) {
    const Bytes body = L(U1(), text_of(c.length));
    TERR_INFO error{9, nullptr};
    EXPECT_EQ(KivDecodeTERR_INFO(reading(body), &error), c.alone) << c.length;
    EXPECT_EQ(error.errcode, 0u);
    EXPECT_EQ(error.errtext != nullptr, c.alone == 0);
    KivFreeTERR_INFO(&error);

    auto** errors = static_cast<TERR_INFO**>(KivAllocMem(sizeof(TERR_INFO*)));
    EXPECT_EQ(KivDecodeTERR_INFO_LIST(reading(body), nullptr, errors, 1), c.in_list) << c.length;
    KivFreeTERR_INFO_LIST(errors, 1);
  }
}

}  // namespace
