/*
 * Checks how process jobs are built, encoded, decoded, copied and released: the creation S16F11,
 * its list form S16F15, the dequeue S16F17 and their replies S16F12, S16F16 and S16F18. Three
 * sample jobs feed the tests of both message forms, because S16F11 carries the job's items in its
 * own outer list while S16F15 nests each job in a list. Much of the checking is about ownership:
 * puts leave the caller's record with the caller, part decoding hands a job to a list, and a
 * failed decode may or may not leave something to release.
 */
#include "support/table.h"

namespace {

// The six items of a job in carriers, with a recipe and pause events.
const Bytes kCarrierJob =
    L(A("JOB1"), B(13), L(L(A("CAR1"), L(U1(1), U1(2))), L(A(), L())),
      L(U1(1), A("RCP"), L(L(A("temp"), U4(350)), L(A("gas"), A("N2")), L(A(), F8()))), Boolean(1),
      L(U4(100), U4(101)));
// Of MIDs without a recipe, and of no material with a recipe of two empty values but no RCPSPEC.
const Bytes kMidJob = L(A("JOB2"), B(14), L(A("M1"), A()), L(U1(0), A(), L()), Boolean(0), L());
// Unlike the job above, whose empty recipe decodes to a null pointer, this one decodes to a recipe
// record with a null rcpspec and two parameters. Format 20 comes with an empty material list here.
const Bytes kBareJob =
    L(A("JOB3"), B(20), L(), L(U1(2), A(), L(L(A("p"), I2()), L(A("q"), L()))), Boolean(0), L());

// An S16F11 body: the job's items stand in the outer list behind the DATAID.
Bytes creation_of(const Bytes& job) {
  // Drops the job's own list header, which is 2 bytes as long as the job has fewer than 256 items,
  // and puts a header for seven items and the DATAID in its place. List headers count items, not
  // bytes, so long texts inside do not matter.
  return list_of(7) + U4(0) + Bytes(job.begin() + 2, job.end());
}

const Bytes kJobs = L(U4(0), L(kCarrierJob, kMidJob, kBareJob));
const Bytes kStatus = L(Boolean(1), L(L(U1(7), A("no such recipe")), L(U1(8), A())));

int32_t decode_job(TKIV_MSG* msg, TPRJ_INFO* job) {
  return KivDecodePrj(msg, job, nullptr, 0);
}

// S16F11 and the bare job are marked as keeping their record on failure, so after a failed decode
// it still has to be released. S16F12 and S16F16 share one record type, though the first carries a
// single id and the second a list of them.
const Rows kRows{
    row<TPRJ_INFO>({"S16F11", creation_of(kCarrierJob), KIV_DecodeS16F11, KIV_EncodeS16F11,
                    KivFreeTPRJ_INFO, KivCopyTPRJ_INFO, nullptr, kFailureKeepsRecord}),
    row<TPRJ_INFO>({"Job", kMidJob, body_decoder<decode_job>, body_encoder<KivEncodePrj>,
                    KivFreeTPRJ_INFO, KivCopyTPRJ_INFO, nullptr, kFailureKeepsRecord}),
    row<TPRJ_ERR_INFO>({"S16F12", L(A("JOB1"), kStatus), KIV_DecodeS16F12, KIV_EncodeS16F12,
                        KivFreeTPRJ_ERR_INFO}),
    row<TPRJ_LIST>(
        {"S16F15", kJobs, KIV_DecodeS16F15, KIV_EncodeS16F15, KivFreeTPRJ_LIST, KivCopyTPRJ_LIST}),
    row<TPRJ_ERR_INFO>({"S16F16", L(L(A("J1"), A(), A("J3")), kStatus), KIV_DecodeS16F16,
                        KIV_EncodeS16F16, KivFreeTPRJ_ERR_INFO}),
    row<TPRJ_DEQ_INFO>({.name = "S16F17",
                        .body = L(A("J1"), A("J2")),
                        .decode = KIV_DecodeS16F17,
                        .encode = KIV_EncodeS16F17,
                        .release = KivFreeTPRJ_DEQ_INFO,
                        .copy = KivCopyTPRJ_DEQ_INFO,
                        .traits = kEmptyBodyDecodes}),
    row<TPRJ_DEQ_ERR_INFO>({"S16F18", L(L(A("J1")), L(Boolean(0), L())), KIV_DecodeS16F18,
                            KIV_EncodeS16F18, KivFreeTPRJ_DEQ_ERR_INFO}),
};

TEST(ProcessJob, IsBuiltByHand) {
  TSLOT_INFO slot{};
  TCAR_INFO carrier;
  TRCP_INFO recipe;
  auto* job = static_cast<TPRJ_INFO*>(KivAllocMem(sizeof(TPRJ_INFO)));
  KivInitTPRJ_INFO(job, "JOB1", 13, 1, 1, 1, 0);
  KivInitTCAR_INFO(&carrier, "CAR1", nullptr, 0, 0, 0, nullptr, 2);
  for (uint32_t slotid : {1, 2}) {
    // The same slot record is filled anew for each id, which works because the put stores a copy.
    KivInitTCAR_SLOT_INFO(&slot, slotid, nullptr, nullptr, nullptr);
    EXPECT_EQ(KivPutTCAR_SLOT_INFO(&carrier, &slot), 0);
  }
  KivInitTRCP_INFO(&recipe, "RCP", "not sent", 0);
  EXPECT_EQ(KivPutPrjCarInfo(job, &carrier), 0);
  EXPECT_EQ(KivPutPrjCarInfo(job, &carrier), -1);
  EXPECT_EQ(KivPutPrjRcpInfo(job, &recipe), 0);
  // The job was given copies, so both sources can go before it is encoded. The text "not sent"
  // indeed has no place in the expected bytes.
  KivFreeTCAR_INFO(&carrier);
  KivFreeTRCP_INFO(&recipe);

  EXPECT_EQ(encoded(KIV_EncodeS16F11, job),
            hex("0107 B10400000000 41044A4F4231 21010D 0101 0102 410443415231 0102 A50101"
                "A50102 0103 A50101 4103524350 0100 250101 0100"));
  KivFreeTPRJ_INFO_ALL(job);
}

TEST(ProcessJob, DecodesIntoItsFields) {
  TPRJ_LIST list;
  ASSERT_EQ(decode(KIV_DecodeS16F15, kJobs, &list), 0);
  ASSERT_EQ(list.count, 3);

  const TPRJ_INFO& carriers = *list.jobs[0];
  EXPECT_STREQ(carriers.prjobid, "JOB1");
  EXPECT_EQ(carriers.mf, 13u);
  ASSERT_EQ(carriers.carrier_count, 2);
  EXPECT_EQ(carriers.mid_count, 0);
  EXPECT_STREQ(carriers.carriers[0]->carrierid, "CAR1");
  ASSERT_EQ(carriers.carriers[0]->count, 2);
  EXPECT_EQ(carriers.carriers[0]->slots[1]->slotid, 2u);
  EXPECT_EQ(carriers.carriers[1]->carrierid, nullptr);
  EXPECT_EQ(carriers.carriers[1]->slots, nullptr);
  EXPECT_EQ(carriers.prrecipemethod, 1u);
  EXPECT_STREQ(carriers.recipe->rcpspec, "RCP");
  ASSERT_EQ(carriers.recipe->count, 3);
  const TRCP_PARA& temp = *carriers.recipe->parameters[0];
  EXPECT_STREQ(temp.rcpparnm, "temp");
  EXPECT_EQ(temp.format, ITEM_U4);
  EXPECT_EQ(element<uint32_t>(temp.data), 350u);
  EXPECT_STREQ(text(carriers.recipe->parameters[1]->data), "N2");
  const TRCP_PARA& empty = *carriers.recipe->parameters[2];
  EXPECT_EQ(empty.rcpparnm, nullptr);
  EXPECT_EQ(empty.format, ITEM_F8);
  EXPECT_EQ(empty.count, 0);
  EXPECT_EQ(empty.data, nullptr);
  EXPECT_EQ(carriers.prprocessstart, 1u);
  ASSERT_EQ(carriers.pause_count, 2);
  EXPECT_EQ(carriers.prpauseevent[1], 101u);

  const TPRJ_INFO& mids = *list.jobs[1];
  ASSERT_EQ(mids.mid_count, 2);
  EXPECT_EQ(mids.carrier_count, 0);
  EXPECT_STREQ(mids.mids[0], "M1");
  EXPECT_STREQ(mids.mids[1], "");
  EXPECT_EQ(mids.recipe, nullptr);

  const TPRJ_INFO& bare = *list.jobs[2];
  EXPECT_EQ(bare.mf, 20u);
  EXPECT_EQ(bare.carrier_count, 0);
  ASSERT_NE(bare.recipe, nullptr);
  EXPECT_EQ(bare.recipe->rcpspec, nullptr);
  EXPECT_EQ(bare.recipe->count, 2);
  EXPECT_EQ(bare.recipe->parameters[1]->format, ITEM_L);
  EXPECT_EQ(bare.prprocessstart, 0u);
  KivFreeTPRJ_LIST(&list);
}

TEST(ProcessJob, HoldsItsShapeAndLimits) {
  const auto job_of = [](const Bytes& prjobid, const Bytes& material, const Bytes& recipe,
                         const Bytes& pause) {
    return creation_of(L(prjobid, B(14), material, recipe, Boolean(1), pause));
  };
  const Bytes mids = L(A("M"));
  const Bytes recipe = L(U1(1), A("R"), L());
  const Bytes value = item_header(ITEM_U1, 65536) + Bytes(65536);
  // Releases the record after a failure too, because S16F11 leaves what it had read by then.
  const auto decodes = [](const Bytes& body) {
    TPRJ_INFO job;
    const int32_t result = decode(KIV_DecodeS16F11, body, &job);
    KivFreeTPRJ_INFO(&job);
    return result;
  };
  // Texts and values pass up to 65536 bytes, and the refused bodies below go one over. An empty
  // job id is refused, while an empty recipe method passes.
  for (const Bytes& body : {
           job_of(text_of(65536), mids, recipe, L()),
           job_of(A("J"), L(text_of(65536)), L(U1(), text_of(65536), L(L(A("v"), value))),
                  L(U4(1), U4(2), U4(3), U4(4), U4(5), U4(6), U4(7), U4(8), U4(9), U4(10), U4(11),
                    U4(12))),
       }) {
    EXPECT_EQ(decodes(body), 0) << testing::PrintToString(body);
  }
  for (const Bytes& body : {
           job_of(A(), mids, recipe, L()),
           job_of(text_of(65537), mids, recipe, L()),
           job_of(A("J"), mids, L(U1(1), A("R")), L()),
           job_of(A("J"), mids, L(U1(1, 2), A("R"), L()), L()),
           job_of(A("J"), mids, L(U1(1), A("R"), L(L(A("v"), U1(1), U1(2)))), L()),
           job_of(A("J"), mids,
                  L(U1(1), A("R"), L(L(A("v"), item_header(ITEM_U1, 65537) + Bytes(65537)))), L()),
           job_of(A("J"), mids, L(U1(1), A("R"), L(L(A("v"), L(U1(1))))), L()),
           job_of(A("J"), mids, recipe, L(U2(1))),
           L(U4(0), L(A("J"), B(14), mids, recipe, Boolean(1), L())),
           L(U4(0), A("J"), B(14), mids, recipe, Boolean(1)),
       }) {
    EXPECT_EQ(decodes(body), -1) << testing::PrintToString(body);
  }
}

TEST(ProcessJob, FailedCreationLeavesTheJobToTheCaller) {
  TPRJ_INFO job;
  // The header announces seven items but only five follow, and the recipe list is empty where
  // three items are due. Id and material were read before that, so they stay and the caller has to
  // release them.
  EXPECT_EQ(decode(KIV_DecodeS16F11, creation_of(L(A("J"), B(14), L(A("M")), L())), &job), -1);
  EXPECT_STREQ(job.prjobid, "J");
  EXPECT_EQ(job.mid_count, 1);
  KivFreeTPRJ_INFO(&job);
}

TEST(ProcessJob, EncodersWriteTheirOwnShapeWhateverTheFunctionWord) {
  TPRJ_INFO job;
  TPRJ_LIST list;
  KivInitTPRJ_INFO(&job, "J", 0, 0, 2, 1, 0);
  KivInitTPRJ_LIST(&list, 1);
  KivPutTPRJ_LIST(&list, &job);
  const Bytes items = A("J") + B(0) + L() + L(U1(2), A(), L()) + Boolean(1) + L();

  for (uint32_t function : {0u, 11u, 15u}) {
    SCOPED_TRACE(function);
    OwnedMessage single = writing();
    single->function = function;
    EXPECT_EQ(KivEncodeS16F11(single, &job), 0);
    EXPECT_EQ(single.written(), list_of(7) + U4(0) + items);
    OwnedMessage several = writing();
    several->function = function;
    EXPECT_EQ(KivEncodeS16F15(several, &list), 0);
    EXPECT_EQ(several.written(), L(U4(0), L(list_of(6) + items)));
  }
  // With function 11 the part encoder writes the six items without a list header, since they
  // continue the seven-item list that the caller began. The Job row in kRows expects the header
  // from the same call.
  OwnedMessage part = writing();
  part->function = 11;
  EXPECT_EQ(KivEncodePrj(part, &job), 0);
  EXPECT_EQ(part.written(), items) << "stands in the S16F11 list";

  KivFreeTPRJ_INFO(&job);
  list.jobs[0]->mf = 13;
  // With format 13 the encoder has to look at the carriers, so a count of 1 without an array must
  // fail rather than be followed. The count is reset before the release for the same reason.
  list.jobs[0]->carrier_count = 1;
  EXPECT_EQ(encode(KIV_EncodeS16F15, &list), -1) << "has a count without its array";
  list.jobs[0]->carrier_count = 0;
  KivFreeTPRJ_INFO_ALL(list.jobs[0]);
  list.jobs[0] = nullptr;
  EXPECT_EQ(encode_into(kAmpleBuffer, KIV_EncodeS16F15, &list).bytes, L(U4(0), list_of(1)))
      << "stops at a free job slot";
  KivFreeTPRJ_LIST(&list);
}

TEST(ProcessJob, AFailedListIsFreedAndItsHeaderTellsWhy) {
  TPRJ_LIST list;
  // The second job announces five items and lacks the last 2 bytes, its empty pause list, so the
  // decode fails after one job has been read. The whole list is released then, and nothing is left
  // for the caller.
  const Bytes broken =
      L(U4(0), L(kMidJob, list_of(5) + Bytes(kMidJob.begin() + 2, kMidJob.end() - 2)));
  EXPECT_EQ(decode(KIV_DecodeS16F15, broken, &list), -1);
  EXPECT_EQ(list.count, 0);
  EXPECT_EQ(list.jobs, nullptr);
  EXPECT_EQ(decode(KIV_DecodeS16F15, L(A("0"), L()), &list), DV_ERR_FORMAT);
  EXPECT_EQ(decode(KIV_DecodeS16F15, L(U4(0), A()), &list), DV_ERR_FORMAT);
  EXPECT_EQ(decode(KIV_DecodeS16F15, L(U4(0)), &list), -1);
  EXPECT_EQ(decode(KIV_DecodeS16F15, L(U4(0), L()), &list), 0);
  EXPECT_EQ(list.count, 0);

  OwnedMessage in = reading(kJobs);
  TPRJ_LIST* made = nullptr;
  EXPECT_EQ(KivDecodeS16F15Ext(in, &made), 0);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->count, 3);
  KivFreeTPRJ_LIST(made);
  KivFreeMem(made);
}

TEST(ProcessJob, PartDecoderHandsTheJobToTheListAtItsHeader) {
  TPRJ_LIST list;
  KivInitTPRJ_LIST(&list, 2);
  auto* job = static_cast<TPRJ_INFO*>(KivAllocMem(sizeof(TPRJ_INFO)));
  OwnedMessage in = reading(list_of(6) + A("J") + B(14));
  // The message ends after the second of six items. The job has been put into slot 1 by then, so
  // from here on the list owns it and releasing it separately would free it twice.
  EXPECT_EQ(KivDecodePrj(in, job, &list, 1), -1);
  EXPECT_EQ(list.jobs[1], job);
  EXPECT_STREQ(job->prjobid, "J");
  KivFreeTPRJ_LIST(&list);
}

TEST(ProcessJob, RepliesKeepTheirShape) {
  TPRJ_ERR_INFO reply;
  KivInitTPRJ_ERR_INFO(&reply, 2, 1, 0);
  KivPutTPRJ_ERR_PRJID(&reply, "J1");
  KivPutTPRJ_ERR_PRJID(&reply, "J2");
  EXPECT_EQ(encoded(KIV_EncodeS16F12, &reply), L(A("J1"), L(Boolean(1), L())));
  // In mode 0 ten bytes stand before the body, and bytes 2 and 3 hold stream and function: 16 *
  // 256 + 16 is 4112 for S16F16, and S16F18 gives 4114. The mode is not bound to a message, so it
  // is set back to 1 at once.
  KIV_SetBufferMode(0);
  const Bytes f16 = encoded(KIV_EncodeS16F16, &reply);
  const Bytes f18 = encoded(KIV_EncodeS16F18, &reply);
  KIV_SetBufferMode(1);
  EXPECT_EQ(Bytes(f16.begin() + 10, f16.end()), L(L(A("J1"), A("J2")), L(Boolean(1), L())));
  EXPECT_EQ(Bytes(f16.begin() + 10, f16.end()), Bytes(f18.begin() + 10, f18.end()));
  EXPECT_EQ(f16[2] * 256 + f16[3], 16 * 256 + 16);
  EXPECT_EQ(f18[2] * 256 + f18[3], 16 * 256 + 18);
  KivFreeTPRJ_ERR_INFO(&reply);

  ASSERT_EQ(decode(KIV_DecodeS16F12, L(A(), kStatus), &reply), 0);
  ASSERT_EQ(reply.count, 1);
  EXPECT_STREQ(reply.prjobids[0], "");
  EXPECT_EQ(reply.acka, 1u);
  ASSERT_EQ(reply.error_count, 2);
  EXPECT_EQ(reply.errors[0]->errcode, 7u);
  EXPECT_STREQ(reply.errors[0]->errtext, "no such recipe");
  KivFreeTPRJ_ERR_INFO(&reply);

  ASSERT_EQ(decode(KIV_DecodeS16F16, L(L(), L(Boolean(0), L())), &reply), 0);
  EXPECT_EQ(reply.count, 0);
  EXPECT_EQ(reply.prjobids, nullptr);
  expect_refuses(KIV_DecodeS16F18, KivFreeTPRJ_ERR_INFO,
                 {L(L(), L(Boolean(), L())), L(L(), L(Boolean(1, 0), L())),
                  L(L(text_of(4097)), kStatus), L(L(), L(Boolean(1), L(L(U1(1), text_of(4097)))))});
  // The error list is missing. The count read first stays at 2 although the ids are gone, so after
  // a failure it must not be used to walk the array.
  EXPECT_EQ(decode(KIV_DecodeS16F16, L(L(A("J1"), A("J2")), L(Boolean(1))), &reply), -1);
  EXPECT_EQ(reply.count, 2) << "stays";
  EXPECT_EQ(reply.prjobids, nullptr);
}

TEST(ProcessJob, DequeueOfNoJobsIsWrittenButRefused) {
  TPRJ_DEQ_INFO jobs;
  KivInitTPRJ_DEQ_INFO(&jobs, 0);
  // The empty list is written to the buffer, but the result is -1 all the same, so the bytes alone
  // do not tell success.
  const Encoded none = encode_into(kAmpleBuffer, KIV_EncodeS16F17, &jobs);
  EXPECT_EQ(none.result, -1);
  EXPECT_EQ(none.bytes, L());

  EXPECT_EQ(decode(KIV_DecodeS16F17, A("J1"), &jobs), -1);
  EXPECT_EQ(decode(KIV_DecodeS16F17, L(A("J1"), A()), &jobs), -1);
  EXPECT_EQ(jobs.count, 2);
  EXPECT_EQ(jobs.prjobids, nullptr);
  EXPECT_EQ(decode(KIV_DecodeS16F17, L(text_of(1025)), &jobs), -1);
}

TEST(ProcessJob, InitMakesTheMaterialSlotsThatItsFormatAsks) {
  struct Case {
    uint32_t mf;
    int32_t carriers, mids;
  };
  // Three material slots are asked for each time. Format 13 makes them carriers, 14 makes them
  // MIDs and 15 makes none, so puts of the other kind have no slot to go to.
  for (const Case& c : {Case{13, 3, 0}, Case{14, 0, 3}, Case{15, 0, 0}}) {
    SCOPED_TRACE(c.mf);
    TPRJ_INFO job;
    TCAR_INFO carrier;
    KivInitTPRJ_INFO(&job, nullptr, c.mf, 3, 0, 0, 2);
    KivInitTCAR_INFO(&carrier, "C", nullptr, 0, 0, 0, nullptr, 0);
    EXPECT_STREQ(job.prjobid, "");
    EXPECT_EQ(job.carrier_count, c.carriers);
    EXPECT_EQ(job.mid_count, c.mids);
    EXPECT_EQ(KivPutPrjCarInfo(&job, &carrier), c.carriers ? 0 : -1);
    EXPECT_EQ(KivPutPrjMid(&job, nullptr), c.mids ? 0 : -1);
    KivFreeTCAR_INFO(&carrier);
    if (c.mids) {
      EXPECT_STREQ(job.mids[0], "");
    }
    KivFreeTPRJ_INFO(&job);
  }
}

TEST(ProcessJob, PauseEventsAndRecipeArePut) {
  TPRJ_INFO job;
  TRCP_INFO first;
  TRCP_INFO second;
  KivInitTPRJ_INFO(&job, "J", 0, 0, 0, 0, 2);
  EXPECT_EQ(job.prpauseevent[1], KIV_FREE_WORD);
  // Putting KIV_FREE_WORD reports success but leaves the slot free, because that value is what
  // marks a free slot. So 5 and 6 still fit into the two slots and 7 is the one refused.
  EXPECT_EQ(KivPutPrjPauseCeid(&job, KIV_FREE_WORD), 0);
  EXPECT_EQ(KivPutPrjPauseCeid(&job, 5), 0);
  EXPECT_EQ(KivPutPrjPauseCeid(&job, 6), 0);
  EXPECT_EQ(KivPutPrjPauseCeid(&job, 7), -1);
  EXPECT_EQ(job.prpauseevent[0], 5u);

  KivInitTRCP_INFO(&first, "R1", nullptr, 0);
  KivInitTRCP_INFO(&second, "R2", nullptr, 0);
  EXPECT_EQ(KivPutPrjRcpInfo(&job, &first), 0);
  EXPECT_EQ(KivPutPrjRcpInfo(&job, nullptr), -1);
  EXPECT_STREQ(job.recipe->rcpspec, "R1");
  EXPECT_EQ(KivPutPrjRcpInfo(&job, &second), 0);
  EXPECT_STREQ(job.recipe->rcpspec, "R2");
  KivFreeTRCP_INFO(&first);
  KivFreeTRCP_INFO(&second);
  KivFreeTPRJ_INFO(&job);
}

TEST(ProcessJob, CopyTakesTheRecipeAsItStands) {
  TPRJ_INFO job;
  ASSERT_EQ(decode(KIV_DecodeS16F11, creation_of(kBareJob), &job), 0);
  // A reference to the array entry, so that setting it to null changes the job itself. Contents,
  // record and pointer are cleared in this order; a pointer left behind would be followed by the
  // copy.
  TRCP_PARA*& freed = job.recipe->parameters[0];
  KivFreeTRCP_PARA(freed);
  KivFreeMem(freed);
  freed = nullptr;

  TPRJ_INFO copy;
  ASSERT_EQ(KivCopyTPRJ_INFO(&copy, &job), 0);
  for (const TPRJ_INFO* held : {&job, &copy}) {
    ASSERT_EQ(held->recipe->count, 2);
    EXPECT_EQ(held->recipe->parameters[0], nullptr) << "stays free";
    EXPECT_EQ(held->recipe->parameters[1]->format, ITEM_L) << "is no text";
    EXPECT_EQ(held->recipe->parameters[1]->data, nullptr);
  }
  KivFreeTPRJ_INFO(&copy);
  KivFreeTPRJ_INFO(&job);
}

// A word of format 0 is taken for a text by a later recipe copy, so every copy keeps it terminated.
TEST(ProcessJob, RecipeWordOutlastsCopiesOfJobAndRecipe) {
  auto* recipe = static_cast<TRCP_INFO*>(KivAllocMem(sizeof(TRCP_INFO)));
  KivInitTRCP_INFO(recipe, "R", nullptr, 2);
  ASSERT_EQ(KivPutTRCP_PARA(recipe, "n", ITEM_L, 1, "abcd"), 0);
  ASSERT_EQ(KivPutTRCP_PARA(recipe, "m", ITEM_L, 0, "wxyz"), 0);
  TPRJ_INFO job;
  KivInitTPRJ_INFO(&job, "J", 0, 0, 1, 0, 0);
  // Hands over the recipe without a copy, so the release of the job at the end is also that of the
  // recipe.
  job.recipe = recipe;

  TPRJ_LIST list;
  KivInitTPRJ_LIST(&list, 1);
  ASSERT_EQ(KivPutTPRJ_LIST(&list, &job), 0);
  TPRJ_LIST copies;
  ASSERT_EQ(KivCopyTPRJ_LIST(&copies, &list), 0);
  const TRCP_PARA& word = *copies.jobs[0]->recipe->parameters[0];
  EXPECT_EQ(word.format, ITEM_L);
  EXPECT_EQ(word.count, 1);

  TPRJ_INFO other;
  KivInitTPRJ_INFO(&other, "K", 0, 0, 1, 0, 0);
  // The put changes its source too: the word in copies had format ITEM_L and count 1 just above,
  // and below it is ITEM_A with count 5, four characters and the terminator.
  ASSERT_EQ(KivPutPrjRcpInfo(&other, copies.jobs[0]->recipe), 0);
  TRCP_INFO again;
  ASSERT_EQ(KivCopyTRCP_INFO(&again, other.recipe), 0);
  for (const TRCP_INFO* held : {copies.jobs[0]->recipe, other.recipe, &again}) {
    for (const auto& [i, chars] : {std::pair{0, "abcd"}, {1, "wxyz"}}) {
      const TRCP_PARA& text = *held->parameters[i];
      EXPECT_EQ(text.format, ITEM_A);
      EXPECT_EQ(text.count, 5);
      EXPECT_STREQ(static_cast<const char*>(text.data), chars);
    }
  }
  KivFreeTRCP_INFO(&again);
  KivFreeTPRJ_INFO(&other);
  KivFreeTPRJ_LIST(&copies);
  KivFreeTPRJ_LIST(&list);
  KivFreeTPRJ_INFO(&job);
}

TEST(ProcessJob, RecipeValueWithoutBufferIsSentEmpty) {
  TPRJ_INFO job;
  TRCP_INFO recipe;
  KivInitTPRJ_INFO(&job, "J", 0, 0, 1, 0, 0);
  KivInitTRCP_INFO(&recipe, "R", nullptr, 1);
  KivPutTRCP_PARA(&recipe, "p", ITEM_U4, 2, nullptr);
  KivPutPrjRcpInfo(&job, &recipe);
  KivFreeTRCP_INFO(&recipe);
  // Takes the buffer away while the format and the count remain. The encoder then sends an empty
  // U4 instead of reading through the null pointer.
  KivFreeMem(job.recipe->parameters[0]->data);
  job.recipe->parameters[0]->data = nullptr;

  EXPECT_EQ(encoded(KIV_EncodeS16F11, &job),
            L(U4(0), A("J"), B(0), L(), L(U1(1), A("R"), L(L(A("p"), U4()))), Boolean(0), L()));
  KivFreeTPRJ_INFO(&job);
}

TEST(ProcessJob, ListCopyIsRefusedWithoutJobs) {
  TPRJ_LIST empty;
  TPRJ_LIST copy{7, nullptr};
  KivInitTPRJ_LIST(&empty, 0);
  EXPECT_EQ(KivCopyTPRJ_LIST(&copy, &empty), -1);
  EXPECT_EQ(KivCopyTPRJ_LIST(&copy, nullptr), -1);
  EXPECT_EQ(copy.count, 7) << "untouched";
}

TEST(ProcessJob, IdsAreTakenFromJobsAndDequeues) {
  TPRJ_LIST list;
  ASSERT_EQ(decode(KIV_DecodeS16F15, kJobs, &list), 0);
  TPRJ_ERR_INFO reply;
  KivInitTPRJ_ERR_INFO(&reply, 1, 0, 0);
  KivPutTPRJ_ERR_PRJID(&reply, "old");
  // Replaces the old id and grows the array from one slot to three. The ids are copies, as the
  // list is released before they are read.
  KivCopyPrjObId(&reply, &list);
  KivFreeTPRJ_LIST(&list);
  ASSERT_EQ(reply.count, 3) << "grew";
  EXPECT_STREQ(reply.prjobids[0], "JOB1");
  EXPECT_STREQ(reply.prjobids[2], "JOB3");
  KivFreeTPRJ_ERR_INFO(&reply);

  TPRJ_DEQ_INFO jobs;
  KivInitTPRJ_DEQ_INFO(&jobs, 3);
  // The list has just been released and has no jobs to give, so the target ends without ids and
  // without its three slots.
  KivCopyPrjObId(&jobs, &list);
  EXPECT_EQ(jobs.count, 0);
  EXPECT_EQ(jobs.prjobids, nullptr);
  KivInitTPRJ_DEQ_INFO(&jobs, 2);
  KivPutTPRJ_DEQ_INFO(&jobs, "J1");
  KivPutTPRJ_DEQ_INFO(&jobs, "J2");
  TPRJ_DEQ_ERR_INFO dequeued;
  KivInitTPRJ_DEQ_ERR_INFO(&dequeued, &jobs, 1, 1);
  KivFreeTPRJ_DEQ_INFO(&jobs);
  ASSERT_EQ(dequeued.count, 2);
  EXPECT_STREQ(dequeued.prjobids[1], "J2");
  EXPECT_EQ(dequeued.acka, 1u);
  ASSERT_EQ(dequeued.error_count, 1);
  EXPECT_EQ(dequeued.errors[0], nullptr);
  KivFreeTPRJ_DEQ_ERR_INFO(&dequeued);
  EXPECT_EQ(dequeued.count, 2) << "stays";

  // A negative count is kept as given, but no ids are taken and the error slot asked for is not
  // made.
  jobs.count = -1;
  KivInitTPRJ_DEQ_ERR_INFO(&dequeued, &jobs, 1, 1);
  EXPECT_EQ(dequeued.count, -1);
  EXPECT_EQ(dequeued.prjobids, nullptr);
  EXPECT_EQ(dequeued.error_count, 0);

  KivInitTPRJ_ERR_INFO(&reply, 0, 0, 2);
  KivPutTPRJ_ERR_INFO(&reply, 0, "x");
  // Moves the error behind a free slot, so the release has to look past a null entry. Clearing the
  // first pointer keeps the error from being held twice.
  reply.errors[1] = reply.errors[0];
  reply.errors[0] = nullptr;
  KivFreeTPRJ_ERR_INFO(&reply);
  EXPECT_EQ(reply.errors, nullptr);
}

}  // namespace
