// The values of a control job's structured attributes (SEMI E94): lists of texts, material-out
// lists, processing control specifications and pause events. An attribute of a TCJ_INFO
// (control_job.h) owns such a record; stream14.h gives their wire forms.
//
// In the arrays of slot numbers and CEIDs a free slot holds KIV_FREE_WORD, which Put fills but does
// not refuse: putting it leaves the slot free and returns 0. The Free functions that say so leave
// the counts as they were.

#ifndef KIVTAVIMO_GEM300_ATTRIBUTE_VALUES_H
#define KIVTAVIMO_GEM300_ATTRIBUTE_VALUES_H

#include "../items.h"
#include "job_states.h"

// ---- A list of texts: CarrierInputSpec, CurrentPRJob ----

typedef struct TCJ_TEXT_INFO {
  int32_t count;
  char** texts;  // A free slot is copied and sent as an empty text.
} TCJ_TEXT_INFO;

KIV_API void KivInitTCJ_TEXT_INFO(TCJ_TEXT_INFO* list, int32_t count);
KIV_API int32_t KivPutTCJ_TEXT_INFO(TCJ_TEXT_INFO* list, const char* text);
// The count stays.
KIV_API void KivFreeTCJ_TEXT_INFO(TCJ_TEXT_INFO* list);
KIV_API int32_t KivCopyTCJ_TEXT_INFO(TCJ_TEXT_INFO* dst, const TCJ_TEXT_INFO* src);

// ---- A list of records: MtrlOutByStatus, MtrlOutSpec, ProcessingCtrlSpec ----
// The attribute fixes the type of the elements: TMTRL_OUT_STAT, TMTRL_OUT_SPEC or TCTRL_SPEC. The
// list owns them, and each type has its own Put, Copy and Free.

typedef struct TVOID_LIST {
  int32_t count;
  void** elements;
} TVOID_LIST;

KIV_API void KivInitTVOID_LIST(TVOID_LIST* list, int32_t count);
// Stores the pointer itself, which must be a tracked block of the list's type: the list's typed
// Free releases it.
KIV_API int32_t KivPutTVOID_LIST(TVOID_LIST* list, void* element);

// ---- One material-out-by-status entry ----

typedef struct TMTRL_OUT_STAT {
  uint32_t status;  // One byte travels.
  char* carrierid;
  int32_t count;
  uint32_t* slots;  // One byte of each travels, so a free slot is sent as 255.
} TMTRL_OUT_STAT;

KIV_API void KivInitTMTRL_OUT_STAT(TMTRL_OUT_STAT* entry, uint32_t status, const char* carrierid,
                                   int32_t count);
KIV_API int32_t KivPutTMTRL_OUT_STAT(TMTRL_OUT_STAT* entry, uint32_t slot);
KIV_API void KivFreeTMTRL_OUT_STAT(TMTRL_OUT_STAT* entry);
KIV_API int32_t KivCopyTMTRL_OUT_STAT(TMTRL_OUT_STAT* dst, const TMTRL_OUT_STAT* src);

// A NULL entry puts a cleared one. The count of the list stays in Free. Copy keeps a free slot
// free.
KIV_API int32_t KivPutTVOID_LIST_TMTRL_OUT_STAT(TVOID_LIST* list, const TMTRL_OUT_STAT* entry);
KIV_API void KivFreeTVOID_LIST_TMTRL_OUT_STAT(TVOID_LIST* list);
KIV_API int32_t KivCopyTVOID_LIST_TMTRL_OUT_STAT(TVOID_LIST* dst, const TVOID_LIST* src);

// ---- One material-out specification: a source and a destination ----

typedef struct TMTRL_OUT_SPEC {
  char* src_carrierid;
  int32_t src_count;
  uint32_t* src_slots;
  char* dst_carrierid;
  int32_t dst_count;
  uint32_t* dst_slots;
} TMTRL_OUT_SPEC;

KIV_API void KivInitTMTRL_OUT_SPEC(TMTRL_OUT_SPEC* entry, const char* src_carrierid,
                                   int32_t src_count, const char* dst_carrierid, int32_t dst_count);
// These two refuse the slot -1.
KIV_API int32_t KivPutTMTRL_OUT_SPECSrc(TMTRL_OUT_SPEC* entry, int32_t slot);
KIV_API int32_t KivPutTMTRL_OUT_SPECDst(TMTRL_OUT_SPEC* entry, int32_t slot);
// Puts a source slot unless it is -1, and then, unless that failed, a destination slot unless it
// is -1. -1 when a put fails, or when both are -1. A destination that fails keeps the source slot
// that was put.
KIV_API int32_t KivPutTMTRL_OUT_SPEC(TMTRL_OUT_SPEC* entry, int32_t src_slot, int32_t dst_slot);
KIV_API void KivFreeTMTRL_OUT_SPEC(TMTRL_OUT_SPEC* entry);
KIV_API int32_t KivCopyTMTRL_OUT_SPEC(TMTRL_OUT_SPEC* dst, const TMTRL_OUT_SPEC* src);

// As for TMTRL_OUT_STAT.
KIV_API int32_t KivPutTVOID_LIST_TMTRL_OUT_SPEC(TVOID_LIST* list, const TMTRL_OUT_SPEC* entry);
KIV_API void KivFreeTVOID_LIST_TMTRL_OUT_SPEC(TVOID_LIST* list);
KIV_API int32_t KivCopyTVOID_LIST_TMTRL_OUT_SPEC(TVOID_LIST* dst, const TVOID_LIST* src);

// ---- One processing control specification ----

// A rule's value has `count` elements of `format`. A rule without a value has format 0 (L), count
// 0 and no data, and is sent as L,0.
typedef struct TCTRL_RULE {
  char* name;
  uint32_t format;
  int32_t count;
  void* data;
} TCTRL_RULE;

typedef struct TOUT_RULE {
  uint32_t number;  // One byte travels.
  uint32_t format;
  int32_t count;
  void* data;
} TOUT_RULE;

typedef struct TCTRL_SPEC {
  char* prjobid;
  int32_t ctrl_count;
  TCTRL_RULE** ctrl_rules;
  int32_t out_count;
  TOUT_RULE** out_rules;
} TCTRL_SPEC;

KIV_API void KivInitTCTRL_SPEC(TCTRL_SPEC* spec, const char* prjobid, int32_t ctrl_count,
                               int32_t out_count);
// Each puts a rule into the first free slot. A NULL `value` gives a rule without a value, whatever
// `format` and `count` say; otherwise `count` elements are copied, or for A and J the text up to
// `count` characters, padded with zeros.
KIV_API int32_t KivPutTCTRL_RULE(TCTRL_SPEC* spec, const char* name, uint32_t format, int32_t count,
                                 const void* value);
KIV_API int32_t KivPutTOUT_RULE(TCTRL_SPEC* spec, uint32_t number, uint32_t format, int32_t count,
                                const void* value);
// The counts stay.
KIV_API void KivFreeTCTRL_SPEC(TCTRL_SPEC* spec);
// A free rule slot stays free in the copy.
KIV_API int32_t KivCopyTCTRL_SPEC(TCTRL_SPEC* dst, const TCTRL_SPEC* src);

// As for TMTRL_OUT_STAT.
KIV_API int32_t KivPutTVOID_LIST_TCTRL_SPEC(TVOID_LIST* list, const TCTRL_SPEC* spec);
KIV_API void KivFreeTVOID_LIST_TCTRL_SPEC(TVOID_LIST* list);
KIV_API int32_t KivCopyTVOID_LIST_TCTRL_SPEC(TVOID_LIST* dst, const TVOID_LIST* src);

// ---- The pause events: PauseEvent ----

typedef struct TPAUSE_EVENT {
  int32_t count;
  uint32_t* ceids;  // A free slot is sent as 4294967295.
} TPAUSE_EVENT;

KIV_API void KivInitTPAUSE_EVENT(TPAUSE_EVENT* events, int32_t count);
KIV_API int32_t KivPutTPAUSE_EVENT(TPAUSE_EVENT* events, uint32_t ceid);
KIV_API void KivFreeTPAUSE_EVENT(TPAUSE_EVENT* events);
KIV_API int32_t KivCopyTPAUSE_EVENT(TPAUSE_EVENT* dst, const TPAUSE_EVENT* src);

#endif
