// Substrates (SEMI E90): the flat substrate record and its location history. A substrate travels
// as an object of type "Substrate" (stream14.h); KivObjToSubstInfo (control_job.h) turns one into
// a TSUBST_INFO.

#ifndef KIVTAVIMO_GEM300_SUBSTRATE_H
#define KIVTAVIMO_GEM300_SUBSTRATE_H

#include "../items.h"

// ---- The location history: SubstHistry ----

// Entry i is the three texts at index i: the location, the time in and the time out. A text may be
// NULL; an entry whose three texts are NULL is free.
typedef struct TSUBST_LOC_HIST {
  int32_t count;
  char** substlocids;
  char** substtimeins;
  char** substtimeouts;
} TSUBST_LOC_HIST;

// Makes `count` free entries.
KIV_API void KivInitSubstLocHist(TSUBST_LOC_HIST* history, int32_t count);
// Fills the first free entry with copies of the three texts.
KIV_API int32_t KivAddSubstLocHist(TSUBST_LOC_HIST* history, const char* substlocid,
                                   const char* substtimein, const char* substtimeout);
// The count stays.
KIV_API void KivFreeTSUBST_LOC_HIST(TSUBST_LOC_HIST* history);
KIV_API void KivFreeTSUBST_LOC_HIST_ALL(TSUBST_LOC_HIST* history);
// A NULL source gives 0 and leaves the destination alone.
KIV_API int32_t KivCopyTSUBST_LOC_HIST(TSUBST_LOC_HIST* dst, const TSUBST_LOC_HIST* src);
// Stores in *out a new tracked copy of `src`, or NULL for a NULL source; 0, or -1 with *out NULL.
// Such a copy is what a TCJ_INFO takes over as a SubstHistry attribute.
KIV_API int32_t KivCopyTSUBST_LOC_HISTX(TSUBST_LOC_HIST** out, const TSUBST_LOC_HIST* src);

// L,n {L,3 {A SUBSTLOCID, A TIMEIN, A TIMEOUT}}
// The encoder writes at the record's position and ignores its last two arguments. The decoder
// rewinds and takes texts of at most 1,024 characters, an empty one as NULL. When the body does
// not begin with a list it returns the item code: DV_ERR_SIZE for an item that holds data, else
// DV_ERR_FORMAT. An empty body gives a history of no entries.
KIV_API int32_t KivEncodeLocHistory(TKIV_MSG* msg, const TSUBST_LOC_HIST* history, uint32_t unused1,
                                    uint32_t unused2);
KIV_API int32_t KivDecodeLocHistory(TKIV_MSG* msg, TSUBST_LOC_HIST* history);

// ---- A substrate ----

// Each number is kept as a whole word, although an attribute carries only its low byte. The spare
// text and numbers are the application's own: Init stores them and Copy copies them, but no
// attribute fills them.
typedef struct TSUBST_INFO {
  uint32_t subststate;
  char* objid;
  char* acquiredid;
  char* locid;
  char* substlocid;
  char* substsource;
  char* substdestination;
  char* batchlocid;
  char* spare_text;
  uint32_t substidstatus;
  uint32_t materialstatus;
  uint32_t substprocstate;
  uint32_t spare_number1;
  uint32_t spare_number2;
  uint32_t substusage;
  uint32_t substtype;
  TSUBST_LOC_HIST* substhistry;  // NULL when the substrate has none.
} TSUBST_INFO;

// A NULL text other than `objid` leaves its field NULL. SubstState stays 0, and there is no
// history.
KIV_API void KivInitSubstInfo(TSUBST_INFO* substrate, const char* objid, const char* acquiredid,
                              const char* locid, const char* substlocid, const char* substsource,
                              const char* substdestination, const char* batchlocid,
                              const char* spare_text, uint32_t substidstatus,
                              uint32_t materialstatus, uint32_t substprocstate,
                              uint32_t spare_number1, uint32_t spare_number2, uint32_t substusage,
                              uint32_t substtype);
// Appends an entry to the history, which it makes if there is none.
KIV_API int32_t KivPutSubstLocHist(TSUBST_INFO* substrate, const char* substlocid,
                                   const char* substtimein, const char* substtimeout);
KIV_API void KivFreeTSUBST_INFO(TSUBST_INFO* substrate);
KIV_API void KivFreeTSUBST_INFO_ALL(TSUBST_INFO* substrate);
KIV_API int32_t KivCopyTSUBST_INFO(TSUBST_INFO* dst, const TSUBST_INFO* src);

#endif
