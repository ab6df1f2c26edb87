// Records that hold records of another kind, passed along the chains by which they reach each
// other: the inner record goes into the outer one through the outer record's Put, the outer record
// is copied, and the copy is copied again, through its own Copy and through the inner record's.
// Where the inner record holds a value, the chain runs once for every format that its Put takes.
// Each copy must encode as its source does. Under the sanitizers any step outside a block fails the
// test, and the fixture fails it for a block left allocated.

#include "support/support.h"

namespace {

struct Format {
  uint32_t code;
  const char* name;
};

constexpr Format kFormats[] = {
    {ITEM_L, "L"},   {ITEM_B, "B"},   {ITEM_BOOLEAN, "Boolean"}, {ITEM_A, "A"},   {ITEM_J, "J"},
    {ITEM_I1, "I1"}, {ITEM_I2, "I2"}, {ITEM_I4, "I4"},           {ITEM_I8, "I8"}, {ITEM_U1, "U1"},
    {ITEM_U2, "U2"}, {ITEM_U4, "U4"}, {ITEM_U8, "U8"},           {ITEM_F4, "F4"}, {ITEM_F8, "F8"}};

// Every value has two elements, taken from here or from a few bytes further on: for L a word, for
// A and J two characters, for a number of eight bytes sixteen bytes.
constexpr char kValue[] = "abcdefghijklmnopqrstuvwxyz012345";
constexpr int32_t kCount = 2;

template <class T>
using EncodeCall = int32_t (*)(uint8_t*, int32_t, const T*, uint32_t*);

// Each copy encodes as the source does: with the same result, and the same bytes. A source that is
// well formed encodes with success, which a few calls report with a count.
template <class T>
void expect_encodes_alike(bool well_formed, EncodeCall<T> call, const T& source,
                          std::initializer_list<const T*> copies) {
  const Encoded expected = encode_into(kAmpleBuffer, call, &source);
  if (well_formed) {
    EXPECT_GE(expected.result, 0);
  }
  for (const T* copy : copies) {
    const Encoded again = encode_into(kAmpleBuffer, call, copy);
    EXPECT_EQ(again.result, expected.result);
    EXPECT_EQ(again.bytes, expected.bytes);
  }
}

// Copies the record, and that copy again; both encode as the source. Frees all three.
template <class T>
void expect_copies_twice(bool well_formed, T& source, int32_t (*copy)(T*, const T*),
                         void (*release)(T*), EncodeCall<T> call) {
  T first{};
  T second{};
  EXPECT_EQ(copy(&first, &source), 0);
  EXPECT_EQ(copy(&second, &first), 0);
  expect_encodes_alike(well_formed, call, source, {&first, &second});
  release(&second);
  release(&first);
  release(&source);
}

struct Chains : testing::TestWithParam<Format> {
  const uint32_t format = GetParam().code;
  // Where a record keeps a value of format L as a word, it has no elements to send.
  const bool well_formed = format != ITEM_L;
};

INSTANTIATE_TEST_SUITE_P(EveryFormat, Chains, testing::ValuesIn(kFormats),
                         [](const testing::TestParamInfo<Format>& tested) {
                           return std::string(tested.param.name);
                         });

// ---- Recipes in process jobs ----

int32_t encode_recipe(uint8_t* buf, int32_t buflen, const TRCP_INFO* recipe, uint32_t* outlen) {
  return KIV_EncodeS15F13(buf, buflen, recipe, 0, outlen);
}

// A job without material whose recipe is `recipe`, a tracked block that the job then owns.
TPRJ_INFO job_with(TRCP_INFO* recipe) {
  TPRJ_INFO job{};
  KivInitTPRJ_INFO(&job, "JOB", 0, 0, 1, 1, 0);
  job.recipe = recipe;
  return job;
}

// The recipe of the job's copy is copied on as a recipe, within a job and on its own.
void expect_recipe_copies(bool well_formed, const TPRJ_INFO& job) {
  TRCP_INFO recipe{};
  ASSERT_EQ(KivCopyTRCP_INFO(&recipe, job.recipe), 0);
  expect_encodes_alike(well_formed, encode_recipe, *job.recipe, {&recipe});

  TRCP_PARA parameter{};
  KivCopyTRCP_PARA(&parameter, recipe.parameters[0]);
  EXPECT_EQ(parameter.format, recipe.parameters[0]->format);
  EXPECT_EQ(parameter.count, recipe.parameters[0]->count);
  KivFreeTRCP_PARA(&parameter);

  TPRJ_INFO again = job_with(nullptr);
  ASSERT_EQ(KivPutPrjRcpInfo(&again, job.recipe), 0);
  expect_encodes_alike(well_formed, KIV_EncodeS16F11, job, {&again});
  KivFreeTPRJ_INFO(&again);
  KivFreeTRCP_INFO(&recipe);
}

// A job's recipe that was filled in place, and one that the job's Put copied.
TEST_P(Chains, RecipesInJobs) {
  auto* in_place = static_cast<TRCP_INFO*>(KivAllocMem(sizeof(TRCP_INFO)));
  KivInitTRCP_INFO(in_place, "RECIPE", "BODY", 1);
  ASSERT_EQ(KivPutTRCP_PARA(in_place, "P", format, kCount, kValue), 0);
  TRCP_INFO recipe{};
  KivInitTRCP_INFO(&recipe, "RECIPE", nullptr, 1);
  ASSERT_EQ(KivPutTRCP_PARA(&recipe, "P", format, kCount, kValue), 0);
  TPRJ_INFO put = job_with(nullptr);
  ASSERT_EQ(KivPutPrjRcpInfo(&put, &recipe), 0);
  KivFreeTRCP_INFO(&recipe);

  for (TPRJ_INFO job : {job_with(in_place), put}) {
    TPRJ_INFO copy{};
    ASSERT_EQ(KivCopyTPRJ_INFO(&copy, &job), 0);
    TPRJ_LIST list{};
    KivInitTPRJ_LIST(&list, 1);
    ASSERT_EQ(KivPutTPRJ_LIST(&list, &copy), 0);
    TPRJ_LIST list_copy{};
    ASSERT_EQ(KivCopyTPRJ_LIST(&list_copy, &list), 0);
    expect_encodes_alike(well_formed, KIV_EncodeS16F11, job, {&copy, list_copy.jobs[0]});
    expect_encodes_alike(well_formed, KIV_EncodeS16F15, list, {&list_copy});

    expect_recipe_copies(well_formed, copy);
    expect_recipe_copies(well_formed, *list_copy.jobs[0]);
    KivFreeTPRJ_LIST(&list_copy);
    KivFreeTPRJ_LIST(&list);
    KivFreeTPRJ_INFO(&copy);
    KivFreeTPRJ_INFO(&job);
  }
}

// ---- Carriers and their slots in process jobs ----

TEST(Chains, CarriersInJobs) {
  TSLOT_INFO slot{};
  KivInitTCAR_SLOT_INFO(&slot, 3, "S1", "S2", nullptr);
  TCAR_INFO carrier{};
  KivInitTCAR_INFO(&carrier, "CAR", "C1", 1, 2, 3, nullptr, 2);
  ASSERT_EQ(KivPutTCAR_SLOT_INFO(&carrier, &slot), 0);
  ASSERT_EQ(KivPutTCAR_SLOT_INFO(&carrier, &slot), 0);
  KivFreeTSLOT_INFO(&slot);
  TPRJ_INFO job{};
  KivInitTPRJ_INFO(&job, "JOB", 13, 1, 1, 1, 0);
  ASSERT_EQ(KivPutPrjCarInfo(&job, &carrier), 0);
  KivFreeTCAR_INFO(&carrier);

  TPRJ_INFO copy{};
  ASSERT_EQ(KivCopyTPRJ_INFO(&copy, &job), 0);
  TCAR_INFO carrier_copy{};
  ASSERT_EQ(KivCopyTCAR_INFO(&carrier_copy, copy.carriers[0]), 0);
  TSLOT_INFO slot_copy{};
  ASSERT_EQ(KivCopyTSLOT_INFO(&slot_copy, carrier_copy.slots[1]), 0);
  EXPECT_EQ(slot_copy.slotid, 3u);
  EXPECT_STREQ(slot_copy.extra_text2, "S2");
  EXPECT_STREQ(slot_copy.extra_text3, "");
  EXPECT_STREQ(carrier_copy.extra_text1, "C1");
  EXPECT_EQ(carrier_copy.extra_number3, 3u);

  TPRJ_INFO again{};
  KivInitTPRJ_INFO(&again, "JOB", 13, 1, 1, 1, 0);
  ASSERT_EQ(KivPutPrjCarInfo(&again, &carrier_copy), 0);
  expect_encodes_alike(true, KIV_EncodeS16F11, job, {&copy, &again});
  KivFreeTSLOT_INFO(&slot_copy);
  KivFreeTCAR_INFO(&carrier_copy);
  KivFreeTPRJ_INFO(&again);
  KivFreeTPRJ_INFO(&copy);
  KivFreeTPRJ_INFO(&job);
}

// ---- Values in event reports ----

// A list holds a number and a text.
void init_value(TS6F11_V_INFO& value, uint32_t format) {
  ASSERT_EQ(KivInitTS6F11_V_INFO(&value, 7, format, kCount, kValue), 0);
  if (format != ITEM_L) return;
  ASSERT_EQ(KivPutTS6F11_V_INFO_L(&value, 8, ITEM_U4, 1, kValue), 0);
  ASSERT_EQ(KivPutTS6F11_V_INFO_L(&value, 9, ITEM_A, kCount, kValue), 0);
}

TEST_P(Chains, ValuesInReports) {
  TS6F11_V_INFO value{};
  init_value(value, format);
  TS6F11_RP_INFO report{};
  KivInitTS6F11_RP_INFO(&report, 5, 1);
  ASSERT_EQ(KivPutTS6F11_RP_INFO(&report, &value), 0);
  KivFreeTS6F11_V_INFO(&value);
  TS6F11_CE_INFO event{};
  KivInitTS6F11_CE_INFO(&event, 1, 1);
  ASSERT_EQ(KivPutTS6F11_CE_INFO(&event, &report), 0);

  TS6F11_RP_INFO report_copy{};
  ASSERT_EQ(KivCopyTS6F11_RP_INFO(&report_copy, event.reports[0]), 0);
  TS6F11_V_INFO value_copy{};
  ASSERT_EQ(KivCopyTS6F11_V_INFO(&value_copy, report_copy.values[0]), 0);
  TS6F11_RP_INFO again{};
  KivInitTS6F11_RP_INFO(&again, 5, 1);
  ASSERT_EQ(KivPutTS6F11_RP_INFO(&again, &value_copy), 0);
  TS6F11_CE_INFO event_again{};
  KivInitTS6F11_CE_INFO(&event_again, 1, 1);
  ASSERT_EQ(KivPutTS6F11_CE_INFO(&event_again, &again), 0);

  expect_encodes_alike(true, KIV_EncodeS6F20, report, {&report_copy, &again});
  expect_encodes_alike(true, KIV_EncodeS6F11, event, {&event_again});
  for (auto* each : {&report, &report_copy, &again}) KivFreeTS6F11_RP_INFO(each);
  KivFreeTS6F11_V_INFO(&value_copy);
  KivFreeTS6F11_CE_INFO(&event_again);
  KivFreeTS6F11_CE_INFO(&event);
}

// ---- Values in commands ----

TEST_P(Chains, ValuesInHostCommands) {
  TRCMD_INFO command{};
  KivInitTRCMD_INFO(&command, "RUN", 1);
  ASSERT_EQ(KivPutTRCMD_INFO(&command, "P", format, kCount, kValue), 0);
  if (format == ITEM_L) {
    ASSERT_EQ(KivPutTRCMD_PARA(&command, 0, ITEM_U4, 1, kValue), 0);
    ASSERT_EQ(KivPutTRCMD_PARA(&command, 0, ITEM_A, kCount, kValue), 0);
  }
  expect_copies_twice(true, command, KivCopyTRCMD_INFO, KivFreeTRCMD_INFO, KIV_EncodeS2F41);
}

// A parameter of the format, one of a list of two values, and a nested parameter of the format.
TEST_P(Chains, ValuesInEnhancedCommands) {
  TERCMD_INFO command{};
  KivInitTERCMD_INFO(&command, "OBJ", "RUN", 3);
  ASSERT_EQ(KivPutTERCMD_INFO_PARA(&command, "P", format, kCount, kValue), 0);
  ASSERT_EQ(KivPutTERCMD_INFO_PARA(&command, "V", ITEM_L, 2, nullptr), 0);
  ASSERT_EQ(KivPutTERCMD_PARA_VAL(&command, 1, 0, ITEM_U4, 1, kValue), 0);
  ASSERT_EQ(KivPutTERCMD_PARA_VAL(&command, 1, 1, format, kCount, kValue), 0);
  ASSERT_EQ(KivPutTERCMD_INFO_PARA(&command, "N", ITEM_L, 1, nullptr), 0);
  ASSERT_EQ(KivPutTERCMD_PARA_EXT(&command, "Q", 2, format, kCount, kValue), 0);
  expect_copies_twice(well_formed, command, KivCopyTERCMD_INFO, KivFreeTERCMD_INFO,
                      KIV_EncodeS2F49);
}

TEST_P(Chains, ValuesInJobCommands) {
  TPRJ_CMD_INFO command{};
  KivInitTPRJ_CMD_INFO(&command, "JOB", "PAUSE", 1);
  ASSERT_EQ(KivPutTPRJ_CMD_INFO(&command, "P", format, kCount, kValue), 0);
  expect_copies_twice(well_formed, command, KivCopyTPRJ_CMD_INFO, KivFreeTPRJ_CMD_INFO,
                      KIV_EncodeS16F5);
}

TEST_P(Chains, ValuesInControlJobCommands) {
  TCJ_CMD_INFO command{};
  KivInitTCJ_CMD_INFO(&command, "CJ", 1);
  ASSERT_EQ(KivPutTCJ_CMD_INFO(&command, "P", format, kCount, kValue), 0);
  expect_copies_twice(well_formed, command, KivCopyTCJ_CMD_INFO, KivFreeTCJ_CMD_INFO,
                      KIV_EncodeS16F27);
}

TEST_P(Chains, ValuesInPortActions) {
  TPORT_INFO port{};
  KivInitTPORT_INFO(&port, "ACTION", 1, 1);
  ASSERT_EQ(KivPutTPORT_INFO(&port, "P", format, kCount, kValue), 0);
  expect_copies_twice(well_formed, port, KivCopyTPORT_INFO, KivFreeTPORT_INFO, KIV_EncodeS3F25);
  TPORTG_INFO group{};
  KivInitTPORTG_INFO(&group, "ACTION", "GROUP", 1);
  ASSERT_EQ(KivPutTPORTG_INFO(&group, "P", format, kCount, kValue), 0);
  expect_copies_twice(well_formed, group, KivCopyTPORTG_INFO, KivFreeTPORTG_INFO, KIV_EncodeS3F23);
}

// ---- Samples in trace data, and parameters in the steps of formatted programs ----

TEST_P(Chains, SamplesInTraceData) {
  TTRACE_SV sample{};
  KivInitTTRACE_SV(&sample, format, kCount, kValue);
  TTRACE_DATA data{};
  KivInitTTRACE_DATA(&data, "TRACE", 1, "TIME", 1);
  ASSERT_EQ(KivPutTTRACE_DATA(&data, &sample), 0);
  KivFreeTTRACE_SV(&sample);
  TTRACE_SV sample_copy{};
  ASSERT_EQ(KivCopyTTRACE_SV(&sample_copy, data.svs[0]), 0);
  TTRACE_DATA again{};
  KivInitTTRACE_DATA(&again, "TRACE", 1, "TIME", 1);
  ASSERT_EQ(KivPutTTRACE_DATA(&again, &sample_copy), 0);
  KivFreeTTRACE_SV(&sample_copy);
  expect_encodes_alike(true, KIV_EncodeS6F1, data, {&again});
  KivFreeTTRACE_DATA(&again);
  KivFreeTTRACE_DATA(&data);
}

TEST_P(Chains, ParametersInProgramSteps) {
  TFPP_CCODE step{};
  KivInitTFPP_CCODE(&step, format, kValue, 1);
  ASSERT_EQ(KivPutTFPP_CCODE(&step, format, kValue), 0);
  TS7F23_INFO program{};
  KivInitTS7F23_INFO(&program, "PPID", "MDLN", nullptr, 1);
  ASSERT_EQ(KivPutTS7F23_INFO(&program, &step), 0);
  KivFreeTFPP_CCODE(&step);
  TFPP_CCODE step_copy{};
  ASSERT_EQ(KivCopyTFPP_CCODE(&step_copy, program.steps[0]), 0);
  TFPP_PARA parameter{};
  ASSERT_EQ(KivCopyTFPP_PARA(&parameter, step_copy.parameters[0]), 0);
  EXPECT_EQ(parameter.count, step_copy.parameters[0]->count);
  KivFreeTFPP_PARA(&parameter);
  TS7F23_INFO again{};
  KivInitTS7F23_INFO(&again, "PPID", "MDLN", nullptr, 1);
  ASSERT_EQ(KivPutTS7F23_INFO(&again, &step_copy), 0);
  KivFreeTFPP_CCODE(&step_copy);
  expect_encodes_alike(well_formed, KIV_EncodeS7F23, program, {&again});
  KivFreeTS7F23_INFO(&again);
  KivFreeTS7F23_INFO(&program);
}

// ---- Deadbands and limits in limit records ----

TEST_P(Chains, DeadbandsInLimits) {
  TLIMIT_INFO limits{};
  KivInitTLIMIT_INFO(&limits, 9, format, kCount, 1);
  ASSERT_EQ(KivPutTLIMIT_INFO(&limits, 1, kValue, kValue + 4), 0);
  TLIMIT_LIST list{};
  KivInitTLIMIT_LIST(&list, 1);
  ASSERT_EQ(KivPutTLIMIT_LIST(&list, &limits), 0);
  KivFreeTLIMIT_INFO(&limits);
  TLIMIT_INFO limits_copy{};
  ASSERT_EQ(KivCopyTLIMIT_INFO(&limits_copy, list.entries[0]), 0);
  TLIMIT_LIST again{};
  KivInitTLIMIT_LIST(&again, 1);
  ASSERT_EQ(KivPutTLIMIT_LIST(&again, &limits_copy), 0);
  KivFreeTLIMIT_INFO(&limits_copy);
  TLIMIT_LIST list_copy{};
  ASSERT_EQ(KivCopyTLIMIT_LIST(&list_copy, &again), 0);
  expect_encodes_alike(well_formed, KIV_EncodeS2F45, list, {&again, &list_copy});
  for (auto* each : {&list, &again, &list_copy}) KivFreeTLIMIT_LIST(each);

  TLIMIT_RSP_INFO response{};
  KivInitTLIMIT_RSP_INFO(&response, 9, "UNITS", format, kValue, kValue + 8, 1);
  ASSERT_EQ(KivPutTLIMIT_RSP_INFO(&response, 1, kValue + 4, kValue), 0);
  TLIMIT_RSP_LIST responses{};
  KivInitTLIMIT_RSP_LIST(&responses, 1);
  ASSERT_EQ(KivPutTLIMIT_RSP_LIST(&responses, &response), 0);
  KivFreeTLIMIT_RSP_INFO(&response);
  TLIMIT_RSP_INFO response_copy{};
  ASSERT_EQ(KivCopyTLIMIT_RSP_INFO(&response_copy, responses.entries[0]), 0);
  TLIMIT_RSP_LIST responses_again{};
  KivInitTLIMIT_RSP_LIST(&responses_again, 1);
  ASSERT_EQ(KivPutTLIMIT_RSP_LIST(&responses_again, &response_copy), 0);
  KivFreeTLIMIT_RSP_INFO(&response_copy);
  expect_encodes_alike(well_formed, KIV_EncodeS2F48, responses, {&responses_again});
  KivFreeTLIMIT_RSP_LIST(&responses_again);
  KivFreeTLIMIT_RSP_LIST(&responses);
}

// ---- Attributes, and their values, in objects ----

TCJ_TEXT_INFO texts() {
  TCJ_TEXT_INFO list{};
  KivInitTCJ_TEXT_INFO(&list, 2);
  KivPutTCJ_TEXT_INFO(&list, "T1");
  KivPutTCJ_TEXT_INFO(&list, nullptr);
  return list;
}

TSUBST_LOC_HIST* history() {
  TSUBST_LOC_HIST entries{};
  KivInitSubstLocHist(&entries, 2);
  KivAddSubstLocHist(&entries, "LOC", "IN", "OUT");
  TSUBST_LOC_HIST* copy = nullptr;
  KivCopyTSUBST_LOC_HISTX(&copy, &entries);
  KivFreeTSUBST_LOC_HIST(&entries);
  return copy;
}

// A processing control specification whose two rules hold a value of the format.
TVOID_LIST control_specs(uint32_t format) {
  TCTRL_SPEC spec{};
  KivInitTCTRL_SPEC(&spec, "JOB", 1, 1);
  EXPECT_EQ(KivPutTCTRL_RULE(&spec, "RULE", format, kCount, kValue), 0);
  EXPECT_EQ(KivPutTOUT_RULE(&spec, 4, format, kCount, kValue), 0);
  TVOID_LIST list{};
  KivInitTVOID_LIST(&list, 1);
  EXPECT_EQ(KivPutTVOID_LIST_TCTRL_SPEC(&list, &spec), 0);
  KivFreeTCTRL_SPEC(&spec);
  return list;
}

// An object with an attribute of every code; the processing control specification holds values of
// the format.
TCJ_INFO object_of(uint32_t format) {
  TCJ_TEXT_INFO text_list = texts();
  TMTRL_OUT_STAT by_status{};
  KivInitTMTRL_OUT_STAT(&by_status, 1, "CAR", 2);
  KivPutTMTRL_OUT_STAT(&by_status, 4);
  TVOID_LIST out_by_status{};
  KivInitTVOID_LIST(&out_by_status, 1);
  KivPutTVOID_LIST_TMTRL_OUT_STAT(&out_by_status, &by_status);
  TMTRL_OUT_SPEC spec{};
  KivInitTMTRL_OUT_SPEC(&spec, "SRC", 1, "DST", 2);
  KivPutTMTRL_OUT_SPEC(&spec, 1, 2);
  TVOID_LIST out_specs{};
  KivInitTVOID_LIST(&out_specs, 1);
  KivPutTVOID_LIST_TMTRL_OUT_SPEC(&out_specs, &spec);
  TPAUSE_EVENT events{};
  KivInitTPAUSE_EVENT(&events, 2);
  KivPutTPAUSE_EVENT(&events, 100);
  TVOID_LIST ctrl_specs = control_specs(format);
  TPRJ_STATE_LIST states{};
  KivInitTPRJ_STATE_LIST(&states, 1);
  KivPutTPRJ_STATE_LIST(&states, "JOB", 2);

  const auto text = reinterpret_cast<uintptr_t>("TEXT");
  const auto address = [](const auto& record) { return reinterpret_cast<uintptr_t>(&record); };
  const std::pair<uint32_t, uintptr_t> attributes[] = {{0, text},
                                                       {1, address(text_list)},
                                                       {2, address(text_list)},
                                                       {3, text},
                                                       {4, address(out_by_status)},
                                                       {5, address(out_specs)},
                                                       {6, address(events)},
                                                       {7, address(ctrl_specs)},
                                                       {8, 1},
                                                       {9, address(states)},
                                                       {10, 1},
                                                       {11, 3},
                                                       {16, text},
                                                       {17, text},
                                                       {18, text},
                                                       {19, text},
                                                       {20, 2},
                                                       {21, text},
                                                       {22, reinterpret_cast<uintptr_t>(history())},
                                                       {23, 4},
                                                       {24, text},
                                                       {25, 5},
                                                       {26, text},
                                                       {27, 6},
                                                       {28, 7},
                                                       {29, 8}};
  TCJ_INFO object{};
  KivInitTCJ_INFO(&object, "OBJ", "SPEC", "ControlJob",
                  static_cast<int32_t>(std::size(attributes)));
  for (const auto& [code, value] : attributes) {
    EXPECT_EQ(KivPutTCJ_ATTR_INFO(&object, code, value), 0) << code;
  }
  KivFreeTCJ_TEXT_INFO(&text_list);
  KivFreeTMTRL_OUT_STAT(&by_status);
  KivFreeTVOID_LIST_TMTRL_OUT_STAT(&out_by_status);
  KivFreeTMTRL_OUT_SPEC(&spec);
  KivFreeTVOID_LIST_TMTRL_OUT_SPEC(&out_specs);
  KivFreeTPAUSE_EVENT(&events);
  KivFreeTVOID_LIST_TCTRL_SPEC(&ctrl_specs);
  KivFreeTPRJ_STATE_LIST(&states);
  return object;
}

// The value of the object's attribute of `code`.
template <class T>
const T* value_of(const TCJ_INFO& object, int32_t code) {
  for (int32_t i = 0; i < object.count; ++i) {
    if (object.attributes[i]->code == code) {
      return reinterpret_cast<const T*>(object.attributes[i]->value);
    }
  }
  return nullptr;
}

TEST_P(Chains, AttributesInObjects) {
  TCJ_INFO object = object_of(format);
  TCJ_INFO copy{};
  ASSERT_EQ(KivCopyTCJ_INFO(&copy, &object), 0);

  // The copy's processing control specification, copied as a list, as a specification, and into
  // an object of its own.
  TVOID_LIST specs{};
  ASSERT_EQ(KivCopyTVOID_LIST_TCTRL_SPEC(&specs, value_of<TVOID_LIST>(copy, 7)), 0);
  TCTRL_SPEC spec{};
  ASSERT_EQ(KivCopyTCTRL_SPEC(&spec, static_cast<const TCTRL_SPEC*>(specs.elements[0])), 0);
  TVOID_LIST respecified{};
  KivInitTVOID_LIST(&respecified, 1);
  ASSERT_EQ(KivPutTVOID_LIST_TCTRL_SPEC(&respecified, &spec), 0);
  TCJ_INFO alone{};
  KivInitTCJ_INFO(&alone, "OBJ", "SPEC", "ControlJob", 1);
  ASSERT_EQ(KivPutTCJ_ATTR_INFO(&alone, 7, reinterpret_cast<uintptr_t>(&respecified)), 0);
  TCJ_INFO alone_copy{};
  ASSERT_EQ(KivCopyTCJ_INFO(&alone_copy, &alone), 0);
  expect_encodes_alike(well_formed, KIV_EncodeS14F9, alone, {&alone_copy});
  KivFreeTCJ_INFO(&alone_copy);
  KivFreeTCJ_INFO(&alone);
  KivFreeTVOID_LIST_TCTRL_SPEC(&respecified);
  KivFreeTCTRL_SPEC(&spec);
  KivFreeTVOID_LIST_TCTRL_SPEC(&specs);

  // Its PRJobStatusList, which is also the body of S16F20.
  TPRJ_STATE_LIST states{};
  ASSERT_EQ(KivCopyTPRJ_STATE_LIST(&states, value_of<TPRJ_STATE_LIST>(copy, 9)), 0);
  expect_encodes_alike(true, KIV_EncodeS16F20, states, {value_of<TPRJ_STATE_LIST>(object, 9)});
  KivFreeTPRJ_STATE_LIST(&states);

  expect_copies_twice(well_formed, copy, KivCopyTCJ_INFO, KivFreeTCJ_INFO, KIV_EncodeS14F9);
  KivFreeTCJ_INFO(&object);
}

// ---- Substrates: their history in objects, and objects turned into substrates ----

TEST(Chains, Substrates) {
  TCJ_INFO object = object_of(ITEM_U4);
  TCJ_INFO copy{};
  ASSERT_EQ(KivCopyTCJ_INFO(&copy, &object), 0);
  KivFreeTCJ_INFO(&object);
  TSUBST_INFO substrate{};
  ASSERT_EQ(KivObjToSubstInfo(&copy, &substrate), 0);
  KivFreeTCJ_INFO(&copy);
  ASSERT_EQ(KivPutSubstLocHist(&substrate, "LOC2", "IN2", "OUT2"), 0);
  TSUBST_INFO substrate_copy{};
  ASSERT_EQ(KivCopyTSUBST_INFO(&substrate_copy, &substrate), 0);
  KivFreeTSUBST_INFO(&substrate);

  EXPECT_STREQ(substrate_copy.objid, "TEXT");
  EXPECT_EQ(substrate_copy.substusage, 8u);
  ASSERT_NE(substrate_copy.substhistry, nullptr);
  // The free entry of the history that the attribute held comes along, as empty texts.
  ASSERT_EQ(substrate_copy.substhistry->count, 3);
  EXPECT_STREQ(substrate_copy.substhistry->substtimeouts[0], "OUT");
  EXPECT_STREQ(substrate_copy.substhistry->substtimeouts[1], "");
  EXPECT_STREQ(substrate_copy.substhistry->substlocids[2], "LOC2");

  // The history goes back into an object, and its copy comes out again.
  TSUBST_LOC_HIST* held = nullptr;
  ASSERT_EQ(KivCopyTSUBST_LOC_HISTX(&held, substrate_copy.substhistry), 0);
  TCJ_INFO again{};
  KivInitTCJ_INFO(&again, "OBJ", "SPEC", "Substrate", 1);
  ASSERT_EQ(KivPutTCJ_ATTR_INFO(&again, 22, reinterpret_cast<uintptr_t>(held)), 0);
  TCJ_INFO again_copy{};
  ASSERT_EQ(KivCopyTCJ_INFO(&again_copy, &again), 0);
  TSUBST_INFO substrate_again{};
  ASSERT_EQ(KivObjToSubstInfo(&again_copy, &substrate_again), 0);
  expect_encodes_alike(true, KIV_EncodeS14F9, again, {&again_copy});

  OwnedMessage written = writing();
  OwnedMessage written_again = writing();
  EXPECT_EQ(KivEncodeLocHistory(written, substrate_copy.substhistry, 0, 0), 0);
  EXPECT_EQ(KivEncodeLocHistory(written_again, substrate_again.substhistry, 0, 0), 0);
  EXPECT_EQ(written_again.written(), written.written());
  KivFreeTSUBST_INFO(&substrate_again);
  KivFreeTCJ_INFO(&again_copy);
  KivFreeTCJ_INFO(&again);
  KivFreeTSUBST_INFO(&substrate_copy);
}

// ---- Attributes in carrier action requests ----

TEST(Chains, AttributesInCarrierActions) {
  TCACT_INFO request{};
  KivInitTCACT_INFO(&request, 6, "CAR", 1, 11);
  for (int32_t number = 0; number < 11; ++number) {
    TCACT_PARA attribute{};
    const bool is_text = number == 0 || number == 1 || number == 6 || number == 10;
    KivInitTCACT_PARA(&attribute, number,
                      is_text ? reinterpret_cast<uintptr_t>("TEXT") : uintptr_t{2});
    if (number == 5) {
      EXPECT_EQ(KivPutTCACT_CONTENT(&attribute, 0, "LOT", "SUBST"), 0);
      EXPECT_EQ(KivPutTCACT_CONTENT(&attribute, 1, nullptr, nullptr), 0);
    }
    if (number == 7) {
      EXPECT_EQ(KivPutTCACT_SLOT_INFO(&attribute, 1, 3), 0);
    }
    EXPECT_EQ(KivPutTCACT_INFO(&request, &attribute), 0) << number;
    KivFreeTCACT_PARA(&attribute);
  }

  TCACT_INFO copy{};
  ASSERT_EQ(KivCopyTCACT_INFO(&copy, &request), 0);
  TCACT_INFO again{};
  KivInitTCACT_INFO(&again, 6, "CAR", 1, 11);
  for (int32_t i = 0; i < copy.count; ++i) {
    TCACT_PARA attribute{};
    ASSERT_EQ(KivCopyTCACT_PARA(&attribute, copy.attributes[i]), 0);
    EXPECT_EQ(KivPutTCACT_INFO(&again, &attribute), 0);
    KivFreeTCACT_PARA(&attribute);
  }
  expect_encodes_alike(true, KIV_EncodeS3F17, request, {&copy, &again});
  KivFreeTCACT_INFO(&again);
  expect_copies_twice(true, copy, KivCopyTCACT_INFO, KivFreeTCACT_INFO, KIV_EncodeS3F17);
  KivFreeTCACT_INFO(&request);
}

}  // namespace
