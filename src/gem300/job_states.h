// The list of process jobs with their states, which streams 14 and 16 both carry.

#pragma once

#include "item/codec.h"

namespace kiv {

// Clears the record whatever it holds, which KivFreeTPRJ_STATE_LIST does not.
void free_job_states(TPRJ_STATE_LIST* jobs);

inline constexpr RecordKind kJobStates{Mark::job_states, free_job_states};

// What the two streams accept differently.
struct JobStateRule {
  TextGetter get_prjobid;
  int32_t max_prjobid;
  uint32_t (*get_state)(Reader& in, uint32_t format);  // get_word or get_word_or_zero
};

// L,n {L,2 {A PRJOBID, U1 PRSTATE}}
void put_job_states(Writer& out, const TPRJ_STATE_LIST& jobs);
void get_job_states(Reader& in, TPRJ_STATE_LIST& jobs, const JobStateRule& rule);

// The same without the outer list's header.
void put_job_state_entries(Writer& out, const TPRJ_STATE_LIST& jobs);

void copy_job_states(Builder& build, TPRJ_STATE_LIST& to, const TPRJ_STATE_LIST& from);

}  // namespace kiv
