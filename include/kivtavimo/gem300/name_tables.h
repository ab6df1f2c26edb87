// The ten process-wide tables that number the names of GEM300.
//
// Each table has five functions:
//   Init   builds it from the built-in names, discarding any that were set.
//   Term   releases it. The other three then fail.
//   Index  gives the number of a name in any case, or -1. The search ends at the first empty slot.
//   Get    gives the name of a number, or NULL. The text stays the table's, until it is replaced,
//          or the table is built again or released.
//   Set    stores a copy of a name: 0, or -1 for a number out of range.

#ifndef KIVTAVIMO_GEM300_NAME_TABLES_H
#define KIVTAVIMO_GEM300_NAME_TABLES_H

#include "../base.h"

// Carrier actions (SEMI E87). Get takes 0 to 11, Set 0 to 15.
//   0 Bind, 1 CancelBind, 2 CancelCarrier, 3 CancelCarrierAtPort, 4 CancelCarrierNotification,
//   5 CancelCarrierOut, 6 CarrierIn, 7 CarrierNotification, 8 CarrierOut, 9 CarrierReCreate,
//   10 CarrierRelease, 11 ProceedWithCarrier
KIV_API void KivInitCaActionTab(void);
KIV_API void KivTermCaActionTab(void);
KIV_API int32_t KivGetCaActionIndex(const char* name);
KIV_API const char* KivGetCaActionName(int32_t number);
KIV_API int32_t KivSetCaActionName(int32_t number, const char* name);

// Carrier attributes (SEMI E87). Get and Set take 0 to 15.
//   0 ObjType, 1 ObjId, 2 Capacity, 3 CarrierAccessingStatus, 4 CarrierIDStatus, 5 ContentMap,
//   6 LocationID, 7 SlotMap, 8 SlotMapStatus, 9 SubStrateCount, 10 Usage
KIV_API void KivInitCaAttrIdTab(void);
KIV_API void KivTermCaAttrIdTab(void);
KIV_API int32_t KivGetCaAttrIdIndex(const char* name);
KIV_API const char* KivGetCaAttrName(int32_t number);
KIV_API int32_t KivSetCaAttrName(int32_t number, const char* name);

// Object types (SEMI E39). Get takes 0 and 1, Set 0 to 3.
//   0 ControlJob, 1 Substrate
KIV_API void KivInitObjTypeTab(void);
KIV_API void KivTermObjTypeTab(void);
KIV_API int32_t KivGetObjTypeIndex(const char* name);
KIV_API const char* KivGetObjTypeByIndex(int32_t number);
KIV_API int32_t KivSetObjTypeName(int32_t number, const char* name);

// Control-job attributes (SEMI E94). Of a number's low four bits, Get takes 0 to 11, Set 0 to 13.
//   0 ObjID, 1 CarrierInputSpec, 2 CurrentPRJob, 3 DataCollectionPlan, 4 MtrlOutByStatus,
//   5 MtrlOutSpec, 6 PauseEvent, 7 ProcessingCtrlSpec, 8 ProcessOrderMgmt, 9 PRJobStatusList,
//   10 StartMethod, 11 State
KIV_API void KivInitCjObjAttrIdTab(void);
KIV_API void KivTermCjObjAttrIdTab(void);
KIV_API int32_t KivGetCjObjAttrIdIndex(const char* name);
KIV_API const char* KivGetCjObjAttrIdByIndex(int32_t number);
KIV_API int32_t KivSetCjObjAttrIdName(int32_t number, const char* name);

// Substrate attributes (SEMI E90). Get and Set take 16 to 29.
//   16 ObjID, 17 AcquiredID, 18 BatchLocID, 19 LocID, 20 MaterialStatus, 21 SubstDestination,
//   22 SubstHistry, 23 SubstIDStatus, 24 SubstLocID, 25 SubstProcState, 26 SubstSource,
//   27 SubstState, 28 SubstType, 29 SubstUsage
KIV_API void KivInitSubstAttrIdTab(void);
KIV_API void KivTermSubstAttrIdTab(void);
KIV_API int32_t KivGetSubstObjAttrIdIndex(const char* name);
KIV_API const char* KivGetSubstAttrIdByIndex(int32_t number);
KIV_API int32_t KivSetSubstObjAttrIdName(int32_t number, const char* name);

// Control-job commands (SEMI E94). Get and Set take 0 to 9.
//   0 CjStart, 1 CjPause, 2 CjResume, 3 CjCancel, 4 CjDeselect, 5 CjStop, 6 CjAbort, 7 CJHOQ
KIV_API void KivInitCjCmdTab(void);
KIV_API void KivTermCjCmdTab(void);
KIV_API int32_t KivGetCjCmdIndex(const char* name);
KIV_API const char* KivGetCjCmdByIndex(int32_t number);
KIV_API int32_t KivSetCjCmdName(int32_t number, const char* name);

// Substrate commands (SEMI E90). Get takes 0 to 4, Set 0 to 5, but Index returns 16 more.
//   0 CancelSubstrate, 1 ChangeSubstrateState, 2 ProceedWithSubstrate, 3 UpdateSubstrateObject
KIV_API void KivInitSubstCmdTab(void);
KIV_API void KivTermSubstCmdTab(void);
KIV_API int32_t KivGetSubstCmdIndex(const char* name);
KIV_API const char* KivGetSubstCmdByIndex(int32_t number);
KIV_API int32_t KivSetSubstCmdName(int32_t number, const char* name);

// Process-job commands (SEMI E40). Get and Set take 0 to 7.
//   0 ABORT, 1 STOP, 2 CANCEL, 3 PAUSE, 4 RESUME
KIV_API void KivInitPrjCmdTab(void);
KIV_API void KivTermPrjCmdTab(void);
KIV_API int32_t KivGetPrjCmdIndex(const char* name);
KIV_API const char* KivGetPrjCmdByIndex(int32_t number);
KIV_API int32_t KivSetPrjCmdName(int32_t number, const char* name);

// Pod actions. Get takes 0 to 19, Set 0 to 23.
//   0 Bind, 1 CancelPod, 2 CancelPodNotification, 3 CancelPodOut, 4 CancelPodAtPort, 5 CancelBind,
//   6 Clamp, 7 ClosePod, 8 IndexDown, 9 IndexUp, 10 OpenPod, 11 PodComplete, 12 PodIn,
//   13 PodNotification, 14 PodOut, 15 PodRelease, 16 PodTagReadData, 17 PodTagWriteData,
//   18 ProceedWithPod, 19 Unclamp
KIV_API void KivInitPodActionTab(void);
KIV_API void KivTermPodActionTab(void);
KIV_API int32_t KivGetPodActionIndex(const char* name);
KIV_API const char* KivGetPodActionName(int32_t number);
KIV_API int32_t KivSetPodActionName(int32_t number, const char* name);

// Pod attributes, which the start-up does not build. Get and Set take 0 to 15.
//   0 ObjType, 1 ObjId, 2 Capacity, 3 ReticlePodAccessingStatus, 4 PodIDStatus, 5 ContentMap,
//   6 ReticlePodLocationID, 7 ReticlePodLockingStatus, 8 SlotMap, 9 SlotMapStatus
KIV_API void KivInitPodAttrIdTab(void);
KIV_API void KivTermPodAttrIdTab(void);
KIV_API int32_t KivGetPodAttrIdIndex(const char* name);
KIV_API const char* KivGetPodAttrName(int32_t number);
KIV_API int32_t KivSetPodAttrName(int32_t number, const char* name);

// Builds those of the object-type, control-job-attribute and substrate-attribute tables that are
// not built.
KIV_API void KivInitObjTypeAndAttrIdTab(void);

#endif
