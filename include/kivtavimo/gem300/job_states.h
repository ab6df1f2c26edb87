// Process jobs with their states: the body of S16F20, and a control job's PRJobStatusList.

#ifndef KIVTAVIMO_GEM300_JOB_STATES_H
#define KIVTAVIMO_GEM300_JOB_STATES_H

#include "../base.h"

typedef struct TPRJ_STATE_LIST {
  int32_t count;
  char** prjobids;   // A free slot is sent and copied as an empty text.
  uint32_t* states;  // The PRSTATE of the job in the same slot; 0 until that is put.
} TPRJ_STATE_LIST;

KIV_API void KivInitTPRJ_STATE_LIST(TPRJ_STATE_LIST* jobs, int32_t count);
KIV_API int32_t KivPutTPRJ_STATE_LIST(TPRJ_STATE_LIST* jobs, const char* prjobid, uint32_t state);
KIV_API int32_t KivCopyTPRJ_STATE_LIST(TPRJ_STATE_LIST* dst, const TPRJ_STATE_LIST* src);
// Leaves a record of count 0, or without `prjobids`, as it is.
KIV_API void KivFreeTPRJ_STATE_LIST(TPRJ_STATE_LIST* jobs);

#endif
