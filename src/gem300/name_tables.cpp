/*
 * Keeps ten tables of names, each made of a constant list of built-in texts and an array of copies
 * that the application can change. An Init call fills the copies and a Term call releases them; in
 * between, callers look up a number by name, read a name by number or replace a name. The calls
 * for each table are thin wrappers around the same few helpers, which tell the tables apart by
 * their NameTab fields alone. Control-job and substrate attributes share one range of numbers, the
 * first from 0 and the second from 16, so a code by itself tells which table it belongs to.
 */
#include <initializer_list>
#include <span>

#include "item/records.h"

using namespace kiv;

namespace {

// The lookup by name and the renaming go by capacity, the getter by number goes by readable. A
// slot between the two can be set and found by name, but its number gives no name back: in
// CaActionTab these are slots 12 to 15. The list in built_in must not be longer than capacity,
// because build_table copies as many names as built_in has.
struct NameTab {
  std::span<const char* const> built_in;
  int32_t capacity;
  int32_t readable;          // How many slots the getter by number reaches.
  int32_t first_number = 0;  // What the lookup by name gives for slot 0.
  char** slots = nullptr;    // Null while the table is not built.
};

// Substrate names are numbered behind the control job's.
constexpr int32_t kFirstSubstrateNumber = 16;
// 16 - 1 = 15 keeps the low four bits, so a number with the substrate offset still lands on a
// control-job slot: 18 & 15 = 2, which is CurrentPRJob. This holds only while
// kFirstSubstrateNumber is a power of two.
constexpr int32_t kControlJobSlotMask = kFirstSubstrateNumber - 1;

// The position in the list is the number that callers get: Bind is 0, ProceedWithCarrier is 11. A
// name inserted in the middle would shift the numbers of those behind it.
constexpr const char* kCarrierActions[] = {"Bind",
                                           "CancelBind",
                                           "CancelCarrier",
                                           "CancelCarrierAtPort",
                                           "CancelCarrierNotification",
                                           "CancelCarrierOut",
                                           "CarrierIn",
                                           "CarrierNotification",
                                           "CarrierOut",
                                           "CarrierReCreate",
                                           "CarrierRelease",
                                           "ProceedWithCarrier"};
// A thirteenth built-in name would fit the capacity of 16, but the getter by number would not
// reach it until readable grows as well.
constinit NameTab CaActionTab{.built_in = kCarrierActions, .capacity = 16, .readable = 12};

constexpr const char* kCarrierAttributes[] = {
    "ObjType",         "ObjId",          "Capacity",   "CarrierAccessingStatus",
    "CarrierIDStatus", "ContentMap",     "LocationID", "SlotMap",
    "SlotMapStatus",   "SubStrateCount", "Usage"};
// Eleven names are built in and all 16 slots are readable, so a name that the application puts
// into slots 11 to 15 can be read back by its number.
constinit NameTab CaAttrIdTab{.built_in = kCarrierAttributes, .capacity = 16, .readable = 16};

constexpr const char* kObjectTypes[] = {"ControlJob", "Substrate"};
// Stream 14 compares the numbers of this table with its own constants, 0 for ControlJob and 1 for
// Substrate, so these two must keep their places.
constinit NameTab ObjTypeTab{.built_in = kObjectTypes, .capacity = 4, .readable = 2};

constexpr const char* kControlJobAttributes[] = {"ObjID",
                                                 "CarrierInputSpec",
                                                 "CurrentPRJob",
                                                 "DataCollectionPlan",
                                                 "MtrlOutByStatus",
                                                 "MtrlOutSpec",
                                                 "PauseEvent",
                                                 "ProcessingCtrlSpec",
                                                 "ProcessOrderMgmt",
                                                 "PRJobStatusList",
                                                 "StartMethod",
                                                 "State"};
// The capacity has to stay at 16 or less: a slot 16 would get the same number as the first
// substrate attribute, and the mask of 15 could not reach it.
constinit NameTab CjObjAttrIdTab{.built_in = kControlJobAttributes, .capacity = 14, .readable = 12};

constexpr const char* kSubstrateAttributes[] = {
    "ObjID",          "AcquiredID",       "BatchLocID",  "LocID",
    "MaterialStatus", "SubstDestination", "SubstHistry", "SubstIDStatus",
    "SubstLocID",     "SubstProcState",   "SubstSource", "SubstState",
    "SubstType",      "SubstUsage"};
// The built-in names fill the whole capacity, so a set call can replace a name but has no free
// slot for another. The numbers run from 16 to 29.
constinit NameTab SubstAttrIdTab{.built_in = kSubstrateAttributes,
                                 .capacity = 14,
                                 .readable = 14,
                                 .first_number = kFirstSubstrateNumber};

constexpr const char* kControlJobCommands[] = {"CjStart",    "CjPause", "CjResume", "CjCancel",
                                               "CjDeselect", "CjStop",  "CjAbort",  "CJHOQ"};
constinit NameTab CjCmdTab{.built_in = kControlJobCommands, .capacity = 10, .readable = 10};

constexpr const char* kSubstrateCommands[] = {"CancelSubstrate", "ChangeSubstrateState",
                                              "ProceedWithSubstrate", "UpdateSubstrateObject"};
constinit NameTab SubstCmdTab{.built_in = kSubstrateCommands,
                              .capacity = 6,
                              .readable = 5,
                              .first_number = kFirstSubstrateNumber};

constexpr const char* kProcessJobCommands[] = {"ABORT", "STOP", "CANCEL", "PAUSE", "RESUME"};
constinit NameTab PrjCmdTab{.built_in = kProcessJobCommands, .capacity = 8, .readable = 8};

constexpr const char* kPodActions[] = {"Bind",           "CancelPod",       "CancelPodNotification",
                                       "CancelPodOut",   "CancelPodAtPort", "CancelBind",
                                       "Clamp",          "ClosePod",        "IndexDown",
                                       "IndexUp",        "OpenPod",         "PodComplete",
                                       "PodIn",          "PodNotification", "PodOut",
                                       "PodRelease",     "PodTagReadData",  "PodTagWriteData",
                                       "ProceedWithPod", "Unclamp"};
constinit NameTab PodActionTab{.built_in = kPodActions, .capacity = 24, .readable = 20};

constexpr const char* kPodAttributes[] = {"ObjType",
                                          "ObjId",
                                          "Capacity",
                                          "ReticlePodAccessingStatus",
                                          "PodIDStatus",
                                          "ContentMap",
                                          "ReticlePodLocationID",
                                          "ReticlePodLockingStatus",
                                          "SlotMap",
                                          "SlotMapStatus"};
constinit NameTab PodAttrIdTab{.built_in = kPodAttributes, .capacity = 16, .readable = 16};

void release_table(NameTab& table) {
  free_texts(table.slots, table.capacity);
}

// Starts from the built-in names each time, so a second Init drops whatever names were set since
// the first. The old copies are released before the new array is made, as the pointer to them is
// overwritten.
void build_table(NameTab& table) {
  release_table(table);
  Builder build{Mark::name_table};
  make_array(build, table.slots, table.capacity);
  // The test of table.slots covers an array that could not be made, and failed(build) ends the
  // loop at the first name that could not be copied.
  for (size_t i = 0; table.slots && i < table.built_in.size() && !failed(build); ++i) {
    table.slots[i] = copy_text(build, table.built_in[i]);
  }
  // A table is built completely or not at all. A partly filled one would end the lookup early and
  // answer -1 for names that are built in.
  if (failed(build)) release_table(table);
}

// Compares without regard to case, so "cjhoq" finds CJHOQ at 7. The first match wins if a name
// stands in two slots. The result includes the offset of the table: LocID is slot 3 of the
// substrate attributes and gives 16 + 3 = 19.
int32_t number_of(const NameTab& table, const char* name) {
  // The walk ends at the first slot without a name, not only at the capacity. Names that are added
  // have to follow the last one directly: with 12 carrier actions, a name in slot 14 is not found
  // while slot 12 is empty.
  for (int32_t i = 0; const char* known = entry_at(table.slots, table.capacity, i); ++i) {
    if (equal_ignoring_case(known, view(name))) return table.first_number + i;
  }
  return -1;
}

// Takes a slot, not a number, so callers whose numbers carry an offset remove it first. The text
// is not copied here; a caller should not hold on to the pointer across a set, Init or Term call
// for the same table.
const char* name_in(const NameTab& table, int64_t slot) {
  return entry_at(table.slots, table.readable, slot);
}

// The slot is checked against capacity, not readable, so spare slots can be named too. The result
// is -1 for a slot outside the table or a table that is not built, otherwise that of set_text.
int32_t set_name(NameTab& table, int64_t slot, const char* name) {
  if (!has_slot(table.slots, table.capacity, slot)) return -1;
  return set_text(table.slots[slot], Mark::name_table, name);
}

}  // namespace

// ---- Carrier actions ----

void KivInitCaActionTab() {
  build_table(CaActionTab);
}

void KivTermCaActionTab() {
  release_table(CaActionTab);
}

int32_t KivGetCaActionIndex(const char* name) {
  return number_of(CaActionTab, name);
}

const char* KivGetCaActionName(int32_t number) {
  return name_in(CaActionTab, number);
}

int32_t KivSetCaActionName(int32_t number, const char* name) {
  return set_name(CaActionTab, number, name);
}

// ---- Carrier attributes ----

void KivInitCaAttrIdTab() {
  build_table(CaAttrIdTab);
}

void KivTermCaAttrIdTab() {
  release_table(CaAttrIdTab);
}

int32_t KivGetCaAttrIdIndex(const char* name) {
  return number_of(CaAttrIdTab, name);
}

const char* KivGetCaAttrName(int32_t number) {
  return name_in(CaAttrIdTab, number);
}

int32_t KivSetCaAttrName(int32_t number, const char* name) {
  return set_name(CaAttrIdTab, number, name);
}

// ---- Object types ----

void KivInitObjTypeTab() {
  build_table(ObjTypeTab);
}

void KivTermObjTypeTab() {
  release_table(ObjTypeTab);
}

int32_t KivGetObjTypeIndex(const char* name) {
  return number_of(ObjTypeTab, name);
}

const char* KivGetObjTypeByIndex(int32_t number) {
  return name_in(ObjTypeTab, number);
}

int32_t KivSetObjTypeName(int32_t number, const char* name) {
  return set_name(ObjTypeTab, number, name);
}

// ---- Control-job attributes ----

void KivInitCjObjAttrIdTab() {
  build_table(CjObjAttrIdTab);
}

void KivTermCjObjAttrIdTab() {
  release_table(CjObjAttrIdTab);
}

int32_t KivGetCjObjAttrIdIndex(const char* name) {
  return number_of(CjObjAttrIdTab, name);
}

const char* KivGetCjObjAttrIdByIndex(int32_t number) {
  // The mask also turns negative numbers into a slot: -1 becomes 15, which lies beyond the 12
  // readable slots and so gives no name.
  return name_in(CjObjAttrIdTab, number & kControlJobSlotMask);
}

int32_t KivSetCjObjAttrIdName(int32_t number, const char* name) {
  // The masked slot can still be 14 or 15, which the capacity of 14 refuses with -1.
  return set_name(CjObjAttrIdTab, number & kControlJobSlotMask, name);
}

// ---- Substrate attributes ----

void KivInitSubstAttrIdTab() {
  build_table(SubstAttrIdTab);
}

void KivTermSubstAttrIdTab() {
  release_table(SubstAttrIdTab);
}

int32_t KivGetSubstObjAttrIdIndex(const char* name) {
  return number_of(SubstAttrIdTab, name);
}

const char* KivGetSubstAttrIdByIndex(int32_t number) {
  // Widened to 64 bits before the subtraction, since the smallest int32_t minus 16 would overflow.
  // Numbers below 16 become negative slots, which are outside the table.
  return name_in(SubstAttrIdTab, int64_t{number} - kFirstSubstrateNumber);
}

int32_t KivSetSubstObjAttrIdName(int32_t number, const char* name) {
  // The same offset as in the getter: 16 renames slot 0, and 30 is slot 14, just past the end, and
  // gives -1.
  return set_name(SubstAttrIdTab, int64_t{number} - kFirstSubstrateNumber, name);
}

// ---- Control-job commands ----

void KivInitCjCmdTab() {
  build_table(CjCmdTab);
}

void KivTermCjCmdTab() {
  release_table(CjCmdTab);
}

int32_t KivGetCjCmdIndex(const char* name) {
  return number_of(CjCmdTab, name);
}

const char* KivGetCjCmdByIndex(int32_t number) {
  return name_in(CjCmdTab, number);
}

int32_t KivSetCjCmdName(int32_t number, const char* name) {
  return set_name(CjCmdTab, number, name);
}

// ---- Substrate commands ----

void KivInitSubstCmdTab() {
  build_table(SubstCmdTab);
}

void KivTermSubstCmdTab() {
  release_table(SubstCmdTab);
}

int32_t KivGetSubstCmdIndex(const char* name) {
  return number_of(SubstCmdTab, name);
}

const char* KivGetSubstCmdByIndex(int32_t number) {
  return name_in(SubstCmdTab, number);
}

int32_t KivSetSubstCmdName(int32_t number, const char* name) {
  return set_name(SubstCmdTab, number, name);
}

// ---- Process-job commands ----

void KivInitPrjCmdTab() {
  build_table(PrjCmdTab);
}

void KivTermPrjCmdTab() {
  release_table(PrjCmdTab);
}

int32_t KivGetPrjCmdIndex(const char* name) {
  return number_of(PrjCmdTab, name);
}

const char* KivGetPrjCmdByIndex(int32_t number) {
  return name_in(PrjCmdTab, number);
}

int32_t KivSetPrjCmdName(int32_t number, const char* name) {
  return set_name(PrjCmdTab, number, name);
}

// ---- Pod actions ----

void KivInitPodActionTab() {
  build_table(PodActionTab);
}

void KivTermPodActionTab() {
  release_table(PodActionTab);
}

int32_t KivGetPodActionIndex(const char* name) {
  return number_of(PodActionTab, name);
}

const char* KivGetPodActionName(int32_t number) {
  return name_in(PodActionTab, number);
}

int32_t KivSetPodActionName(int32_t number, const char* name) {
  return set_name(PodActionTab, number, name);
}

// ---- Pod attributes ----

void KivInitPodAttrIdTab() {
  build_table(PodAttrIdTab);
}

void KivTermPodAttrIdTab() {
  release_table(PodAttrIdTab);
}

int32_t KivGetPodAttrIdIndex(const char* name) {
  return number_of(PodAttrIdTab, name);
}

const char* KivGetPodAttrName(int32_t number) {
  return name_in(PodAttrIdTab, number);
}

int32_t KivSetPodAttrName(int32_t number, const char* name) {
  return set_name(PodAttrIdTab, number, name);
}

// ---- The three tables of the object services ----

void KivInitObjTypeAndAttrIdTab() {
  // Unlike the single Init calls, this one leaves a table alone that is already built, so names
  // set by the application survive. Stream 14 needs all three: without them it can tell neither an
  // object type nor an attribute from its name.
  for (NameTab* table : {&ObjTypeTab, &CjObjAttrIdTab, &SubstAttrIdTab}) {
    if (!table->slots) build_table(*table);
  }
}
