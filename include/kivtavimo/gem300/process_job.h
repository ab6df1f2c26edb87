// Process jobs, their creation and dequeue: S16F11, S16F12 and S16F15 to S16F18.

#ifndef KIVTAVIMO_GEM300_PROCESS_JOB_H
#define KIVTAVIMO_GEM300_PROCESS_JOB_H

#include "../items.h"
#include "carrier.h"
#include "errors.h"
#include "recipe.h"

// ---- A process job ----

typedef struct TPRJ_INFO {
  char* prjobid;
  uint32_t mf;  // 13: the material is in carriers; 14: it is a list of MIDs; else there is none.
  int32_t carrier_count;
  TCAR_INFO** carriers;
  int32_t mid_count;
  char** mids;
  uint32_t prrecipemethod;
  TRCP_INFO* recipe;  // Or NULL. Its RCPBODY is not sent.
  uint32_t prprocessstart;
  int32_t pause_count;
  uint32_t* prpauseevent;  // CEIDs, a free slot as KIV_FREE_WORD.
} TPRJ_INFO;

// MF 13 makes `material_count` free carrier slots, MF 14 as many MID slots, and any other MF
// neither. The job has no recipe yet.
KIV_API void KivInitTPRJ_INFO(TPRJ_INFO* job, const char* prjobid, uint32_t mf,
                              int32_t material_count, uint32_t prrecipemethod,
                              uint32_t prprocessstart, int32_t pause_count);
KIV_API int32_t KivPutPrjCarInfo(TPRJ_INFO* job, const TCAR_INFO* carrier);
KIV_API int32_t KivPutPrjMid(TPRJ_INFO* job, const char* mid);
// Fills the first slot that holds KIV_FREE_WORD, so putting KIV_FREE_WORD leaves it free.
KIV_API int32_t KivPutPrjPauseCeid(TPRJ_INFO* job, uint32_t ceid);
// Replaces the job's recipe, if it has one, with a copy of `recipe` made as KivCopyTRCP_INFO makes
// it. -1 with nothing changed for a NULL recipe.
KIV_API int32_t KivPutPrjRcpInfo(TPRJ_INFO* job, const TRCP_INFO* recipe);
// Free carrier, MID and recipe-parameter slots stay free in the copy; any other NULL text becomes
// an empty one. The recipe's parameters keep their format, and one without a value buffer gets
// none; one of format 0 keeps its word, the four bytes at its `data`, with a zero byte behind them.
// The source is left as it is.
KIV_API int32_t KivCopyTPRJ_INFO(TPRJ_INFO* dst, const TPRJ_INFO* src);
KIV_API void KivFreeTPRJ_INFO(TPRJ_INFO* job);
KIV_API void KivFreeTPRJ_INFO_ALL(TPRJ_INFO* job);

// ---- Several jobs ----

typedef struct TPRJ_LIST {
  int32_t count;
  TPRJ_INFO** jobs;
} TPRJ_LIST;

KIV_API void KivInitTPRJ_LIST(TPRJ_LIST* list, int32_t count);
KIV_API int32_t KivPutTPRJ_LIST(TPRJ_LIST* list, const TPRJ_INFO* job);
// -1, with the destination untouched, also for a list of no jobs. A free slot becomes a zeroed job
// in the copy.
KIV_API int32_t KivCopyTPRJ_LIST(TPRJ_LIST* dst, const TPRJ_LIST* src);
KIV_API void KivFreeTPRJ_LIST(TPRJ_LIST* list);

// JOB, the job's body:
//   L,6 {A:65536 PRJOBID, B? MF, MATERIAL,
//        L,3 {U1? PRRECIPEMETHOD, A:65536 RCPSPEC, L,p {L,2 {A:65536 RCPPARNM, any RCPPARVAL}}},
//        Boolean? PRPROCESSSTART, L,q {U4? PRPAUSEEVENT}}
//   MATERIAL is L,n {L,2 {A:65536 CARRIERID, L,s {U1? SLOTID}}} for MF 13, L,n {A:65536 MID} for
//   MF 14, and L,0 for any other MF.
// The job's own slots are sent as they are: a free pause-event slot as KIV_FREE_WORD, a free MID
// slot as an empty text. Without a recipe RCPSPEC is empty and p is 0. A recipe parameter without
// a value buffer is sent as an empty item of its format. A value has at most 65,536 bytes.
// Received, a PRJOBID must not be empty, and MATERIAL is read as carriers for every MF but 14. A
// carrier's list may announce any count; its two items are read. An empty CARRIERID and RCPPARNM
// stay NULL, an empty MID is an empty text, and an empty value has no buffer. The job gets a
// recipe when RCPSPEC is not empty or p is not 0; with an empty RCPSPEC its RCPSPEC stays NULL.
//
// When the record's `function` is 11, KivEncodePrj writes the six items of JOB without its L,6,
// and KivDecodePrj reads a whole S16F11 body: L,7 {DATAID, the six items}. KivDecodePrj clears the
// job first. Given a list, it stores the job in the list's slot at `index` as soon as the job's
// list header (in S16F11 with the DATAID) is read, and the list owns it from then on, also when
// the decode fails: the job must then be a tracked block, and the slot's earlier job is freed.
// Without a list, or with an index outside it, a failure leaves in the job what was read, for the
// caller to free.
KIV_API int32_t KivEncodePrj(TKIV_MSG* msg, const TPRJ_INFO* job);
KIV_API int32_t KivDecodePrj(TKIV_MSG* msg, TPRJ_INFO* job, TPRJ_LIST* list, int32_t index);

// Gives `ids` a new array with a copy of each job's PRJOBID, in job order, and the list's count.
// `ids` is a TPRJ_DEQ_INFO or a TPRJ_ERR_INFO, whose first two fields are that count and array;
// the array that it held is freed. Nothing changes when memory runs out.
KIV_API void KivCopyPrjObId(void* ids, const TPRJ_LIST* list);

// ---- Jobs to dequeue ----

typedef struct TPRJ_DEQ_INFO {
  int32_t count;
  char** prjobids;
} TPRJ_DEQ_INFO;

KIV_API void KivInitTPRJ_DEQ_INFO(TPRJ_DEQ_INFO* jobs, int32_t count);
KIV_API int32_t KivPutTPRJ_DEQ_INFO(TPRJ_DEQ_INFO* jobs, const char* prjobid);
// A free slot stays free. If either record is NULL, nothing happens and the result is 0.
KIV_API int32_t KivCopyTPRJ_DEQ_INFO(TPRJ_DEQ_INFO* dst, const TPRJ_DEQ_INFO* src);
// The count stays.
KIV_API void KivFreeTPRJ_DEQ_INFO(TPRJ_DEQ_INFO* jobs);

// ---- The reply to a creation or a dequeue ----

typedef struct TPRJ_ERR_INFO {
  int32_t count;
  char** prjobids;
  uint32_t acka;  // Boolean, from its low byte.
  int32_t error_count;
  TERR_INFO** errors;
} TPRJ_ERR_INFO;

// The reply to a dequeue has the same fields, and goes wherever a TPRJ_ERR_INFO goes.
typedef TPRJ_ERR_INFO TPRJ_DEQ_ERR_INFO;

KIV_API void KivInitTPRJ_ERR_INFO(TPRJ_ERR_INFO* reply, int32_t count, uint32_t acka,
                                  int32_t error_count);
KIV_API int32_t KivPutTPRJ_ERR_PRJID(TPRJ_ERR_INFO* reply, const char* prjobid);
KIV_API int32_t KivPutTPRJ_ERR_INFO(TPRJ_ERR_INFO* reply, uint32_t errcode, const char* errtext);
// Both counts and ACKA stay.
KIV_API void KivFreeTPRJ_ERR_INFO(TPRJ_ERR_INFO* reply);
// Takes a copy of the dequeued PRJOBIDs, whose slots stay free where `jobs` has none. A negative
// count is taken as it is, with no ids and error count 0; a NULL `jobs` gives count 0.
KIV_API void KivInitTPRJ_DEQ_ERR_INFO(TPRJ_DEQ_ERR_INFO* reply, const TPRJ_DEQ_INFO* jobs,
                                      uint32_t acka, int32_t error_count);
KIV_API void KivFreeTPRJ_DEQ_ERR_INFO(TPRJ_DEQ_ERR_INFO* reply);

// STATUS: L,2 {Boolean ACKA, L,m {ERROR}}, each ERRTEXT of at most 4,096 characters.
// KivDecodeS16FRsp reads the reply of S16F12, S16F16 or S16F18, as the record's `function` says.
// After a failure the reply's counts stay, without their arrays.
KIV_API int32_t KivDecodeS16FRsp(TKIV_MSG* msg, TPRJ_ERR_INFO* reply);

// ---- Messages ----

// S16F11 process job create request: L,7 {U4? DATAID, the six items of JOB}
// A failed decode leaves the job as far as it was read, for the caller to free with
// KivFreeTPRJ_INFO. The body encoder writes this shape whatever the record's `function` holds;
// the body decoder sets the record's `stream` and `function` to 16 and 11.
KIV_API int32_t KIV_EncodeS16F11(uint8_t* buf, int32_t buflen, const TPRJ_INFO* job,
                                 uint32_t* outlen);
KIV_API int32_t KIV_DecodeS16F11(const uint8_t* buf, int32_t msglen, TPRJ_INFO* job);
KIV_API int32_t KivEncodeS16F11(TKIV_MSG* msg, const TPRJ_INFO* job);
KIV_API int32_t KivDecodeS16F11(TKIV_MSG* msg, TPRJ_INFO* job);

// S16F12 process job create acknowledge: L,2 {A:4096 PRJOBID, STATUS}
// Only the reply's first PRJOBID is sent, and an empty text when it has none. Decoded, the reply
// has one PRJOBID, an empty one as an empty text.
KIV_API int32_t KIV_EncodeS16F12(uint8_t* buf, int32_t buflen, const TPRJ_ERR_INFO* status,
                                 uint32_t* outlen);
KIV_API int32_t KIV_DecodeS16F12(const uint8_t* buf, int32_t msglen, TPRJ_ERR_INFO* status);
KIV_API int32_t KivEncodeS16F12(TKIV_MSG* msg, const TPRJ_ERR_INFO* reply);

// S16F15 process job multi-create request: L,2 {U4? DATAID, L,n {JOB}}
// A free job slot fails the encode, which then writes nothing more. A failed decode frees every job
// and clears the list. When the DATAID or the jobs' list header cannot be read, the result is the
// item code that says why. The body encoder writes this shape whatever the record's `function`
// holds; the body decoder sets the record's `stream` and `function` to 16 and 15.
// KivDecodeS16F15Ext hands out a new list, also after a failure; free it with KivFreeTPRJ_LIST and
// then KivFreeMem.
KIV_API int32_t KIV_EncodeS16F15(uint8_t* buf, int32_t buflen, const TPRJ_LIST* list,
                                 uint32_t* outlen);
KIV_API int32_t KIV_DecodeS16F15(const uint8_t* buf, int32_t msglen, TPRJ_LIST* list);
KIV_API int32_t KivEncodeS16F15(TKIV_MSG* msg, const TPRJ_LIST* list);
KIV_API int32_t KivDecodeS16F15(TKIV_MSG* msg, TPRJ_LIST* list);
KIV_API int32_t KivDecodeS16F15Ext(TKIV_MSG* msg, TPRJ_LIST** list);

// S16F16 process job multi-create acknowledge: L,2 {L,n {A:4096 PRJOBID}, STATUS}
// A free PRJOBID slot is sent as an empty text, and an empty PRJOBID is received as one.
KIV_API int32_t KIV_EncodeS16F16(uint8_t* buf, int32_t buflen, const TPRJ_ERR_INFO* status,
                                 uint32_t* outlen);
KIV_API int32_t KIV_DecodeS16F16(const uint8_t* buf, int32_t msglen, TPRJ_ERR_INFO* status);
KIV_API int32_t KivEncodeS16F16(TKIV_MSG* msg, const TPRJ_ERR_INFO* reply);

// S16F17 process job dequeue: L,n {A:1024 PRJOBID}
// The encode returns -1 for a list of no jobs, although it writes the body L,0, which a peer may
// take for a dequeue of every job. A free slot is sent as an empty PRJOBID. Received, a PRJOBID
// must not be empty; an empty body is a list of no jobs. The body decoder rewinds, and after a
// failure the count stays, without its array.
KIV_API int32_t KIV_EncodeS16F17(uint8_t* buf, int32_t buflen, const TPRJ_DEQ_INFO* jobs,
                                 uint32_t* outlen);
KIV_API int32_t KIV_DecodeS16F17(const uint8_t* buf, int32_t msglen, TPRJ_DEQ_INFO* jobs);
KIV_API int32_t KivEncodeS16F17(TKIV_MSG* msg, const TPRJ_DEQ_INFO* jobs);
KIV_API int32_t KivDecodeS16F17(TKIV_MSG* msg, TPRJ_DEQ_INFO* jobs);

// S16F18 process job dequeue acknowledge: as S16F16
// KIV_EncodeS16F18 runs KivEncodeS16F16; KivEncodeS16F18 writes the same body.
KIV_API int32_t KIV_EncodeS16F18(uint8_t* buf, int32_t buflen, const TPRJ_DEQ_ERR_INFO* status,
                                 uint32_t* outlen);
KIV_API int32_t KIV_DecodeS16F18(const uint8_t* buf, int32_t msglen, TPRJ_DEQ_ERR_INFO* status);
KIV_API int32_t KivEncodeS16F18(TKIV_MSG* msg, const TPRJ_DEQ_ERR_INFO* reply);

#endif
