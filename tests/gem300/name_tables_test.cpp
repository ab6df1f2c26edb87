#include <sstream>

#include "support/support.h"

namespace {

struct Table {
  void (*init)();
  void (*term)();
  int32_t (*index)(const char*);
  const char* (*get)(int32_t);
  int32_t (*set)(int32_t, const char*);
  int32_t first, last_get, last_set;  // Numbers as Get and Set take them.
  int32_t first_index;
  const char* names;
};

const Table kTables[] = {
    {KivInitCaActionTab, KivTermCaActionTab, KivGetCaActionIndex, KivGetCaActionName,
     KivSetCaActionName, 0, 11, 15, 0,
     "Bind CancelBind CancelCarrier CancelCarrierAtPort CancelCarrierNotification CancelCarrierOut "
     "CarrierIn CarrierNotification CarrierOut CarrierReCreate CarrierRelease ProceedWithCarrier"},
    {KivInitCaAttrIdTab, KivTermCaAttrIdTab, KivGetCaAttrIdIndex, KivGetCaAttrName,
     KivSetCaAttrName, 0, 15, 15, 0,
     "ObjType ObjId Capacity CarrierAccessingStatus CarrierIDStatus ContentMap LocationID SlotMap "
     "SlotMapStatus SubStrateCount Usage"},
    {KivInitObjTypeTab, KivTermObjTypeTab, KivGetObjTypeIndex, KivGetObjTypeByIndex,
     KivSetObjTypeName, 0, 1, 3, 0, "ControlJob Substrate"},
    {KivInitCjObjAttrIdTab, KivTermCjObjAttrIdTab, KivGetCjObjAttrIdIndex, KivGetCjObjAttrIdByIndex,
     KivSetCjObjAttrIdName, 16, 27, 29, 0,
     "ObjID CarrierInputSpec CurrentPRJob DataCollectionPlan MtrlOutByStatus MtrlOutSpec "
     "PauseEvent "
     "ProcessingCtrlSpec ProcessOrderMgmt PRJobStatusList StartMethod State"},
    {KivInitSubstAttrIdTab, KivTermSubstAttrIdTab, KivGetSubstObjAttrIdIndex,
     KivGetSubstAttrIdByIndex, KivSetSubstObjAttrIdName, 16, 29, 29, 16,
     "ObjID AcquiredID BatchLocID LocID MaterialStatus SubstDestination SubstHistry SubstIDStatus "
     "SubstLocID SubstProcState SubstSource SubstState SubstType SubstUsage"},
    {KivInitCjCmdTab, KivTermCjCmdTab, KivGetCjCmdIndex, KivGetCjCmdByIndex, KivSetCjCmdName, 0, 9,
     9, 0, "CjStart CjPause CjResume CjCancel CjDeselect CjStop CjAbort CJHOQ"},
    {KivInitSubstCmdTab, KivTermSubstCmdTab, KivGetSubstCmdIndex, KivGetSubstCmdByIndex,
     KivSetSubstCmdName, 0, 4, 5, 16,
     "CancelSubstrate ChangeSubstrateState ProceedWithSubstrate UpdateSubstrateObject"},
    {KivInitPrjCmdTab, KivTermPrjCmdTab, KivGetPrjCmdIndex, KivGetPrjCmdByIndex, KivSetPrjCmdName,
     0, 7, 7, 0, "ABORT STOP CANCEL PAUSE RESUME"},
    {KivInitPodActionTab, KivTermPodActionTab, KivGetPodActionIndex, KivGetPodActionName,
     KivSetPodActionName, 0, 19, 23, 0,
     "Bind CancelPod CancelPodNotification CancelPodOut CancelPodAtPort CancelBind Clamp ClosePod "
     "IndexDown IndexUp OpenPod PodComplete PodIn PodNotification PodOut PodRelease PodTagReadData "
     "PodTagWriteData ProceedWithPod Unclamp"},
    {KivInitPodAttrIdTab, KivTermPodAttrIdTab, KivGetPodAttrIdIndex, KivGetPodAttrName,
     KivSetPodAttrName, 0, 15, 15, 0,
     "ObjType ObjId Capacity ReticlePodAccessingStatus PodIDStatus ContentMap ReticlePodLocationID "
     "ReticlePodLockingStatus SlotMap SlotMapStatus"},
};

// These tests start without tables, so that the tracker sees all that they build.
struct NameTables : testing::Test {
  static void release_all() {
    for (const Table& table : kTables) table.term();
  }

  void SetUp() override {
    KivSetMemLeakCkFlag(0);
    release_all();
    KivSetMemLeakCkFlag(1);
  }

  void TearDown() override {
    release_all();
    const std::string report = take_leak_report();
    EXPECT_TRUE(report.starts_with("*") && report.find("leaks = 0 ") != report.npos) << report;
    restart_library();
  }
};

TEST_F(NameTables, HoldTheirNamesAndRanges) {
  for (const Table& table : kTables) {
    SCOPED_TRACE(table.names);
    EXPECT_EQ(table.get(table.first), nullptr);
    EXPECT_EQ(table.set(table.first, "x"), -1);

    table.init();
    std::istringstream names(table.names);
    int32_t slot = 0;
    for (std::string name; names >> name; ++slot) {
      EXPECT_STREQ(table.get(table.first + slot), name.c_str());
      for (char& c : name) c ^= 0x20;  // The other case.
      EXPECT_EQ(table.index(name.c_str()), table.first_index + slot);
    }
    EXPECT_EQ(table.get(table.first + slot), nullptr);
    EXPECT_EQ(table.index("Colour"), -1);

    for (int32_t number = table.first - 1; number <= table.last_set + 1; ++number) {
      EXPECT_EQ(table.set(number, "x") == 0, number >= table.first && number <= table.last_set);
      EXPECT_EQ(table.get(number) != nullptr, number >= table.first && number <= table.last_get);
    }
  }
}

TEST_F(NameTables, AreSearchedUpToTheFirstEmptySlotAndRestoredByTheStartUp) {
  KIV_StartTavimo(1);
  EXPECT_EQ(KivSetCaActionName(12, "Next"), 0);
  EXPECT_EQ(KivSetCaActionName(14, "Beyond"), 0);
  EXPECT_EQ(KivSetCaActionName(0, KivGetCaActionName(0)), 0) << "a name may replace itself";
  EXPECT_EQ(KivGetCaActionIndex("Next"), 12);
  EXPECT_EQ(KivGetCaActionIndex("Beyond"), -1);
  KIV_StartTavimo(1);
  EXPECT_EQ(KivGetCaActionIndex("Next"), -1);
}

TEST_F(NameTables, OfTheObjectServicesAreBuiltOnlyWhereMissing) {
  KivInitObjTypeTab();
  KivSetObjTypeName(2, nullptr);
  KivInitObjTypeAndAttrIdTab();
  EXPECT_EQ(KivGetObjTypeIndex(""), 2);
  EXPECT_STREQ(KivGetCjObjAttrIdByIndex(11), "State");
  EXPECT_STREQ(KivGetSubstAttrIdByIndex(29), "SubstUsage");
}

TEST_F(NameTables, AreBuiltWhollyOrNotAtAll) {
  expect_survives_refusal([] {
    KivInitPrjCmdTab();
    return KivGetPrjCmdIndex("ABORT");
  });
}

}  // namespace
