#include "support/table.h"

namespace {

const Rows kRows{
    row<TVID_LIST>({.name = "VidList",
                    .body = L(U4(1), U4(258), U4(0xFFFFFFFF)),
                    .decode = body_decoder<KivDecodeVidListExt>,
                    .encode = body_encoder<KivEncodeVidListExt>,
                    .release = KivFreeTVID_LIST,
                    .traits = kEmptyBodyDecodes | kFailureKeepsRecord}),
};

TEST(IdList, IsEncodedFromAnArray) {
  const uint32_t ids[] = {1, 258};
  OwnedMessage out = writing();
  EXPECT_EQ(KivEncodeVidList(out, ids, 2), 0);
  EXPECT_EQ(out.written(), hex("0102 B10400000001 B10400000102"));

  OwnedMessage empty = writing();
  EXPECT_EQ(KivEncodeVidList(empty, nullptr, 0), 0);
  EXPECT_EQ(empty.written(), hex("0100"));
  EXPECT_EQ(KivEncodeVidList(writing(), nullptr, 1), -1) << "a count without its array";
  EXPECT_EQ(KivEncodeVidList(writing(0), ids, 0), -1) << "no room";
}

TEST(IdList, IsDecodedIntoTheCallersArray) {
  struct Case {
    Bytes body;
    int32_t result;
    int32_t n;
    uint32_t first;
  };
  const Case cases[] = {
      {L(U4(7), U4()), 0, 2, 7},
      {L(), 0, 0, 99},
      {L(U4(7), U4(8), U4(9)), -1, 3, 99},  // More than the array holds: left untouched.
      {A(), -1, DV_ERR_FORMAT, 99},
      {A("x"), -1, DV_ERR_SIZE, 99},  // Too long for a list header, whatever its format.
      {L(U2(5)), -1, 1, 99},
      {L(U4(5, 6)), -1, 1, 99},
      {list_of(2) + U4(7), -1, 2, 7},         // Cut off: stops at the missing identifier.
      {list_of(1000) + U4(7), -1, 1000, 99},  // Announces more than the body holds.
  };
  for (const Case& c : cases) {
    uint32_t ids[2] = {99, 99};
    int32_t n = 12345;
    OwnedMessage in = reading(c.body);
    EXPECT_EQ(KivDecodeVidList(in, ids, 2, &n), c.result) << testing::PrintToString(c.body);
    EXPECT_EQ(n, c.n) << testing::PrintToString(c.body);
    EXPECT_EQ(ids[0], c.first) << testing::PrintToString(c.body);
  }
}

TEST(IdList, DecodesIntoItsRecord) {
  TVID_LIST list;
  OwnedMessage empty = reading(L());
  EXPECT_EQ(KivDecodeVidListExt(empty, &list), 0);
  EXPECT_EQ(list.count + list.capacity, 0);
  EXPECT_EQ(list.ids, nullptr);

  OwnedMessage in = reading(L(U4(3), U4(), A("x")));
  EXPECT_EQ(KivDecodeVidListExt(in, &list), -1);
  ASSERT_EQ(list.capacity, 3);
  EXPECT_EQ(list.ids[0], 3u);
  EXPECT_EQ(list.ids[1], 0u) << "an empty item";
  KivFreeTVID_LIST(&list);
  EXPECT_EQ(list.ids, nullptr);
}

TEST(IdList, FillsUpToItsCapacity) {
  TVID_LIST list;
  KivInitTVID_LIST(&list, 2);
  EXPECT_EQ(KivPutTVID_LIST(&list, 10), 0);
  EXPECT_EQ(KivPutTVID_LIST(&list, 20), 0);
  EXPECT_EQ(KivPutTVID_LIST(&list, 30), -1);

  uint32_t id = 99;
  EXPECT_EQ(KivGetTVID_LIST(&list, 1, &id), 0);
  EXPECT_EQ(id, 20u);
  EXPECT_EQ(KivGetTVID_LIST(&list, 2, &id), -1);
  EXPECT_EQ(id, 0u);
  EXPECT_EQ(KivGetTVID_LIST(&list, -1, &id), -1);
  KivFreeTVID_LIST(&list);

  KivInitTVID_LIST(&list, 0);
  EXPECT_EQ(KivPutTVID_LIST(&list, 10), -1);
  expect_survives_refusal([&] {
    KivInitTVID_LIST(&list, 4);
    const int32_t result = KivPutTVID_LIST(&list, 1);
    KivFreeTVID_LIST(&list);
    return result;
  });
}

}  // namespace
