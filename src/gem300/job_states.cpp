/*
 * Keeps job IDs and job states in two parallel arrays, where entry i of both belongs to the same
 * job. make_job_slots makes the two together for Init and for decoding, and the layout functions
 * write or read them as a list of pairs. KivPutTPRJ_STATE_LIST takes a null ID as the sign of a
 * free pair.
 */
#include "gem300/job_states.h"

using namespace kiv;

static_assert(has_words<TPRJ_STATE_LIST>(3));

namespace {

void make_job_slots(auto& owner, TPRJ_STATE_LIST& jobs, int32_t count) {
  make_slots(owner, jobs.prjobids, jobs.count, count);
  make_array(owner, jobs.states, count);
}

}  // namespace

namespace kiv {

// ---- Layouts ----

void put_job_state_entries(Writer& out, const TPRJ_STATE_LIST& jobs) {
  // Both arrays are checked before the first pair is written.
  if (!require_array(out, jobs.prjobids, jobs.count)) return;
  if (!require_array(out, jobs.states, jobs.count)) return;
  for (int32_t i = 0; i < jobs.count; ++i) {
    put_list(out, 2);
    put_text(out, jobs.prjobids[i]);
    put_word(out, ITEM_U1, jobs.states[i]);
  }
}

void put_job_states(Writer& out, const TPRJ_STATE_LIST& jobs) {
  put_list(out, jobs.count);
  put_job_state_entries(out, jobs);
}

void get_job_states(Reader& in, TPRJ_STATE_LIST& jobs, const JobStateRule& rule) {
  make_job_slots(in, jobs, get_list(in));
  // Ends at the first failure, while jobs.count keeps the full size for freeing.
  for (int32_t i = 0; i < jobs.count && !failed(in); ++i) {
    expect_list(in, 2);
    jobs.prjobids[i] = rule.get_prjobid(in, rule.max_prjobid);
    jobs.states[i] = rule.get_state(in, ITEM_U1);
  }
}

// ---- Copying and freeing ----

void copy_job_states(Builder& build, TPRJ_STATE_LIST& to, const TPRJ_STATE_LIST& from) {
  to.count = from.count;
  // Free slots become empty texts here, so a copy has no room for further jobs.
  copy_texts(build, to.prjobids, from.prjobids, from.count, FreeSlot::becomes_blank);
  copy_array(build, to.states, from.states, from.count);
}

// Dereferences its argument, so it must not be null.
void free_job_states(TPRJ_STATE_LIST* jobs) {
  free_texts(jobs->prjobids, jobs->count);
  release(jobs->states);
  *jobs = {};
}

}  // namespace kiv

// ---- Records ----

void KivInitTPRJ_STATE_LIST(TPRJ_STATE_LIST* jobs, int32_t count) {
  init_record(jobs, kJobStates,
              [&](Builder& build, TPRJ_STATE_LIST& made) { make_job_slots(build, made, count); });
}

int32_t KivPutTPRJ_STATE_LIST(TPRJ_STATE_LIST* jobs, const char* prjobid, uint32_t state) {
  if (!jobs || !jobs->states) return -1;
  const int32_t index = first_free_slot(jobs->prjobids, jobs->count);
  // The state is written only once the ID is stored, so a failure changes neither.
  if (index < 0 || set_text(jobs->prjobids[index], kJobStates.mark, prjobid) != 0) return -1;
  jobs->states[index] = state;
  return 0;
}

int32_t KivCopyTPRJ_STATE_LIST(TPRJ_STATE_LIST* dst, const TPRJ_STATE_LIST* src) {
  return copy_record(dst, src, kJobStates, copy_job_states);
}

void KivFreeTPRJ_STATE_LIST(TPRJ_STATE_LIST* jobs) {
  if (jobs && jobs->prjobids && jobs->count != 0) free_job_states(jobs);
}
