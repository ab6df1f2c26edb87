// Process jobs, their creation and dequeue: S16F11, S16F12 and S16F15 to S16F18.

#include <cstddef>

#include "gem300/carrier.h"
#include "gem300/errors.h"
#include "gem300/stream15/recipe.h"

using namespace kiv;

static_assert(has_words<TPRJ_INFO>(11));
static_assert(has_words<TPRJ_LIST>(2));
static_assert(has_words<TPRJ_DEQ_INFO>(2));
static_assert(has_words<TPRJ_ERR_INFO>(5));
// KivCopyPrjObId fills either record through these two fields.
static_assert(offsetof(TPRJ_DEQ_INFO, count) == offsetof(TPRJ_ERR_INFO, count));
static_assert(offsetof(TPRJ_DEQ_INFO, prjobids) == offsetof(TPRJ_ERR_INFO, prjobids));

namespace {

constexpr RecordKind kJob{Mark::process_job, KivFreeTPRJ_INFO};
constexpr RecordKind kList{Mark::process_job, KivFreeTPRJ_LIST};
constexpr RecordKind kDequeue{Mark::job_ids, KivFreeTPRJ_DEQ_INFO};
constexpr RecordKind kReply{Mark::job_reply, KivFreeTPRJ_ERR_INFO};

constexpr uint32_t kMaterialInCarriers = 13;
constexpr uint32_t kMaterialInMids = 14;

// The longest text: of a job, of a reply, of a dequeue.
constexpr int32_t kMaxJobText = 65536;
constexpr int32_t kMaxReplyText = 4096;
constexpr int32_t kMaxDequeueText = 1024;

constexpr NamedValueRule kParameterRule{
    .get_name = get_text_or_null,
    .max_name = kMaxJobText,
    .value = {.max_bytes = kMaxJobText, .storage = Storage::value_buffer_or_null},
};

// Where a job's items stand: directly in the S16F11 list, or in a list of their own.
enum class JobIn { s16f11, own_list };

JobIn job_in(const TKIV_MSG* msg) {
  return msg && msg->function == 11 ? JobIn::s16f11 : JobIn::own_list;
}

// Runs make() with the owner's blocks marked as those of another record.
void with_mark(auto& owner, Mark mark, auto&& make) {
  const Mark outer = owner.mark;
  owner.mark = mark;
  make();
  owner.mark = outer;
}

// ---- Layouts ----

// RECIPE: A RCPSPEC, L,p {L,2 {A RCPPARNM, any RCPPARVAL}}
void put_recipe(Writer& out, const TRCP_INFO* recipe) {
  if (!recipe) {
    put_text(out, nullptr);
    return put_list(out, 0);
  }
  put_text(out, recipe->rcpspec);
  put_each(out, recipe->parameters, recipe->count, [&](Writer&, const TRCP_PARA& parameter) {
    put_list(out, 2);
    put_text(out, parameter.rcpparnm);
    // A value without a buffer goes out as an empty item of its format.
    put_value(out, parameter.format, parameter.data ? parameter.count : 0, parameter.data);
  });
}

// A job without a recipe is one whose RCPSPEC is empty and which has no parameters.
void get_recipe(Reader& in, TRCP_INFO*& recipe) {
  const std::string_view rcpspec = get_chars(in, kMaxJobText);
  if (!rcpspec.empty()) {
    recipe = make<TRCP_INFO>(in);
    if (recipe) recipe->rcpspec = copy_text(in, rcpspec);
  }
  const int32_t count = get_list(in);
  if (count < 1) return;
  if (!recipe) recipe = make<TRCP_INFO>(in);
  if (!recipe) return;
  make_slots(in, recipe->parameters, recipe->count, count);
  get_entries(in, recipe->parameters, recipe->count, [](Reader& entries, TRCP_PARA& parameter) {
    expect_list(entries, 2);
    get_name_and_value(entries, parameter, kParameterRule);
  });
}

// JOB: L,6 {A PRJOBID, B MF, MATERIAL, L,3 {U1 PRRECIPEMETHOD, RECIPE}, Boolean PRPROCESSSTART,
//           L,q {CEID PRPAUSEEVENT}}
void put_job(Writer& out, const TPRJ_INFO& job, JobIn where) {
  if (where == JobIn::own_list) put_list(out, 6);
  put_text(out, job.prjobid);
  put_word(out, ITEM_B, job.mf);
  if (job.mf == kMaterialInCarriers) {
    put_each(out, job.carriers, job.carrier_count, put_carrier);
  } else if (job.mf == kMaterialInMids) {
    put_texts(out, job.mids, job.mid_count);
  } else {
    put_list(out, 0);
  }
  put_list(out, 3);
  put_word(out, ITEM_U1, job.prrecipemethod);
  put_recipe(out, job.recipe);
  put_word(out, ITEM_BOOLEAN, job.prprocessstart);
  put_words(out, CEID_FORMAT, job.prpauseevent, job.pause_count);
}

void get_job_header(Reader& in, JobIn where) {
  if (where == JobIn::own_list) return expect_list(in, 6);
  expect_list(in, 7);
  get_word_or_zero(in, DATAID_FORMAT);
}

void get_job(Reader& in, TPRJ_INFO& job) {
  job.prjobid = get_nonempty_text(in, kMaxJobText);
  job.mf = get_word_or_zero(in, ITEM_B);
  if (job.mf == kMaterialInMids) {
    get_texts(in, job.mids, job.mid_count, get_text, kMaxJobText);
  } else {
    with_mark(in, Mark::carrier, [&] {
      get_each(in, job.carriers, job.carrier_count, [](Reader& carriers, TCAR_INFO& carrier) {
        get_carrier(carriers, carrier, kMaxJobText);
      });
    });
  }
  expect_list(in, 3);
  job.prrecipemethod = get_word_or_zero(in, ITEM_U1);
  with_mark(in, Mark::recipe, [&] { get_recipe(in, job.recipe); });
  job.prprocessstart = get_word_or_zero(in, ITEM_BOOLEAN);
  get_words(in, CEID_FORMAT, job.prpauseevent, job.pause_count);
}

// S16F11: L,7 {DATAID, the six items of JOB}
void put_creation(Writer& out, const TPRJ_INFO& job) {
  put_list(out, 7);
  put_word(out, DATAID_FORMAT, KivGetDataId(16));
  if (failed(out)) return fail(out);
  put_job(out, job, JobIn::s16f11);
}

// S16F15: L,2 {DATAID, L,n {JOB}}
void put_creations(Writer& out, const TPRJ_LIST& list) {
  put_list(out, 2);
  put_word(out, DATAID_FORMAT, KivGetDataId(16));
  put_each(out, list.jobs, list.count,
           [](Writer& jobs, const TPRJ_INFO& job) { put_job(jobs, job, JobIn::own_list); });
}

// STATUS: L,2 {Boolean ACKA, L,m {ERROR}}
void put_acknowledge(Writer& out, const TPRJ_ERR_INFO& reply) {
  put_status(out, ITEM_BOOLEAN, reply.acka, reply.errors, reply.error_count);
}

// S16F12: L,2 {A PRJOBID, STATUS}
void put_creation_reply(Writer& out, const TPRJ_ERR_INFO& reply) {
  put_list(out, 2);
  put_text(out, entry_at(reply.prjobids, reply.count, 0));
  put_acknowledge(out, reply);
}

// S16F16, S16F18: L,2 {L,n {A PRJOBID}, STATUS}
void put_jobs_reply(Writer& out, const TPRJ_ERR_INFO& reply) {
  put_list(out, 2);
  put_texts(out, reply.prjobids, reply.count);
  put_acknowledge(out, reply);
}

// Tells the shared decoders which message they read.
void read_as(TKIV_MSG* msg, uint32_t function) {
  if (!msg) return;
  msg->stream = 16;
  msg->function = function;
}

// The public decode call of a reply.
template <uint32_t function>
int32_t decode_reply(TKIV_MSG* msg, TPRJ_ERR_INFO* reply) {
  read_as(msg, function);
  return KivDecodeS16FRsp(msg, reply);
}

// ---- Copying ----

void copy_job(Builder& build, TPRJ_INFO& to, const TPRJ_INFO& from) {
  to.prjobid = copy_text(build, from.prjobid);
  to.mf = from.mf;
  to.carrier_count = from.carrier_count;
  with_mark(build, Mark::carrier, [&] {
    copy_slots(build, to.carriers, from.carriers, from.carrier_count, FreeSlot::stays_free,
               copy_carrier);
  });
  to.mid_count = from.mid_count;
  copy_texts(build, to.mids, from.mids, from.mid_count, FreeSlot::stays_free);
  to.prrecipemethod = from.prrecipemethod;
  if (from.recipe) {
    with_mark(build, Mark::recipe, [&] {
      make_entry(build, to.recipe, [&](Builder&, TRCP_INFO& recipe) {
        copy_recipe(build, recipe, *from.recipe, RecipeCopy::as_it_stands);
      });
    });
  }
  to.prprocessstart = from.prprocessstart;
  to.pause_count = from.pause_count;
  copy_array(build, to.prpauseevent, from.prpauseevent, from.pause_count);
}

}  // namespace

// ---- A process job ----

void KivInitTPRJ_INFO(TPRJ_INFO* job, const char* prjobid, uint32_t mf, int32_t material_count,
                      uint32_t prrecipemethod, uint32_t prprocessstart, int32_t pause_count) {
  init_record(job, kJob, [&](Builder& build, TPRJ_INFO& made) {
    made.prjobid = copy_text(build, prjobid);
    made.mf = mf;
    if (mf == kMaterialInCarriers) {
      with_mark(build, Mark::carrier,
                [&] { make_slots(build, made.carriers, made.carrier_count, material_count); });
    } else if (mf == kMaterialInMids) {
      make_slots(build, made.mids, made.mid_count, material_count);
    }
    made.prrecipemethod = prrecipemethod;
    made.prprocessstart = prprocessstart;
    make_word_slots(build, made.prpauseevent, made.pause_count, pause_count);
  });
}

int32_t KivPutPrjCarInfo(TPRJ_INFO* job, const TCAR_INFO* carrier) {
  if (!job) return -1;
  return add_copy(job->carriers, job->carrier_count, carrier, kCarrier, copy_carrier);
}

int32_t KivPutPrjMid(TPRJ_INFO* job, const char* mid) {
  if (!job) return -1;
  return add_text(job->mids, job->mid_count, kJob.mark, mid);
}

int32_t KivPutPrjPauseCeid(TPRJ_INFO* job, uint32_t ceid) {
  if (!job) return -1;
  return add_word(job->prpauseevent, job->pause_count, ceid);
}

int32_t KivPutPrjRcpInfo(TPRJ_INFO* job, const TRCP_INFO* recipe) {
  if (!job || !recipe) return -1;
  return set_entry(job->recipe, kRecipe, [&](Builder& build, TRCP_INFO& made) {
    copy_recipe(build, made, *recipe, RecipeCopy::lists_as_texts);
  });
}

int32_t KivCopyTPRJ_INFO(TPRJ_INFO* dst, const TPRJ_INFO* src) {
  return copy_record(dst, src, kJob, copy_job);
}

void KivFreeTPRJ_INFO(TPRJ_INFO* job) {
  if (!job) return;
  release(job->prjobid);
  free_slots(job->carriers, job->carrier_count, KivFreeTCAR_INFO);
  free_texts(job->mids, job->mid_count);
  free_entry(job->recipe, KivFreeTRCP_INFO);
  release(job->prpauseevent);
  *job = {};
}

void KivFreeTPRJ_INFO_ALL(TPRJ_INFO* job) {
  free_entry(job, KivFreeTPRJ_INFO);
}

int32_t KivEncodePrj(TKIV_MSG* msg, const TPRJ_INFO* job) {
  const JobIn where = job_in(msg);
  return encode_body(msg, job, AfterFailure::go_on,
                     [&](Writer& out, const TPRJ_INFO& sent) { put_job(out, sent, where); });
}

int32_t KivDecodePrj(TKIV_MSG* msg, TPRJ_INFO* job, TPRJ_LIST* list, int32_t index) {
  if (!job) return -1;
  *job = {};
  Reader in = begin_get(msg, From::position, kJob.mark);
  get_job_header(in, job_in(msg));
  if (!failed(in) && list && has_slot(list->jobs, list->count, index)) {
    TPRJ_INFO*& slot = list->jobs[index];
    if (slot != job) free_entry(slot, KivFreeTPRJ_INFO);
    slot = job;
  }
  get_job(in, *job);
  return end_get(in);
}

// ---- Several jobs ----

void KivInitTPRJ_LIST(TPRJ_LIST* list, int32_t count) {
  init_record(list, kList, [&](Builder& build, TPRJ_LIST& made) {
    make_slots(build, made.jobs, made.count, count);
  });
}

int32_t KivPutTPRJ_LIST(TPRJ_LIST* list, const TPRJ_INFO* job) {
  if (!list) return -1;
  return add_copy(list->jobs, list->count, job, kJob, copy_job);
}

int32_t KivCopyTPRJ_LIST(TPRJ_LIST* dst, const TPRJ_LIST* src) {
  if (!src || src->count < 1) return -1;
  return copy_record(dst, src, kList, [](Builder& build, TPRJ_LIST& to, const TPRJ_LIST& from) {
    to.count = from.count;
    copy_slots(build, to.jobs, from.jobs, from.count, FreeSlot::becomes_blank, copy_job);
  });
}

void KivFreeTPRJ_LIST(TPRJ_LIST* list) {
  if (!list) return;
  free_slots(list->jobs, list->count, KivFreeTPRJ_INFO);
  *list = {};
}

void KivCopyPrjObId(void* ids, const TPRJ_LIST* list) {
  if (!ids || !list) return;
  auto* fields = static_cast<char*>(ids);
  auto* count = reinterpret_cast<int32_t*>(fields + offsetof(TPRJ_DEQ_INFO, count));
  auto* prjobids = reinterpret_cast<char***>(fields + offsetof(TPRJ_DEQ_INFO, prjobids));

  Builder build{kDequeue.mark};
  char** copies = nullptr;
  make_array(build, copies, list->count);
  for (int32_t i = 0; copies && i < list->count; ++i) {
    const TPRJ_INFO* job = entry_at(list->jobs, list->count, i);
    copies[i] = copy_text(build, job ? job->prjobid : nullptr);
  }
  if (failed(build)) return free_texts(copies, list->count);
  free_texts(*prjobids, *count);
  *prjobids = copies;
  *count = list->count;
}

// ---- Jobs to dequeue ----

void KivInitTPRJ_DEQ_INFO(TPRJ_DEQ_INFO* jobs, int32_t count) {
  init_record(jobs, kDequeue, [&](Builder& build, TPRJ_DEQ_INFO& made) {
    make_slots(build, made.prjobids, made.count, count);
  });
}

int32_t KivPutTPRJ_DEQ_INFO(TPRJ_DEQ_INFO* jobs, const char* prjobid) {
  if (!jobs) return -1;
  return add_text(jobs->prjobids, jobs->count, kDequeue.mark, prjobid);
}

// Unlike the other Copy functions, this one takes a missing record for nothing to copy.
int32_t KivCopyTPRJ_DEQ_INFO(TPRJ_DEQ_INFO* dst, const TPRJ_DEQ_INFO* src) {
  if (!dst || !src) return 0;
  return copy_record(
      dst, src, kDequeue, [](Builder& build, TPRJ_DEQ_INFO& to, const TPRJ_DEQ_INFO& from) {
        to.count = from.count;
        copy_texts(build, to.prjobids, from.prjobids, from.count, FreeSlot::stays_free);
      });
}

void KivFreeTPRJ_DEQ_INFO(TPRJ_DEQ_INFO* jobs) {
  if (jobs) free_texts(jobs->prjobids, jobs->count);
}

// ---- Replies ----

void KivInitTPRJ_ERR_INFO(TPRJ_ERR_INFO* reply, int32_t count, uint32_t acka, int32_t error_count) {
  init_record(reply, kReply, [&](Builder& build, TPRJ_ERR_INFO& made) {
    make_slots(build, made.prjobids, made.count, count);
    made.acka = acka;
    make_slots(build, made.errors, made.error_count, error_count);
  });
}

int32_t KivPutTPRJ_ERR_PRJID(TPRJ_ERR_INFO* reply, const char* prjobid) {
  if (!reply) return -1;
  return add_text(reply->prjobids, reply->count, kReply.mark, prjobid);
}

int32_t KivPutTPRJ_ERR_INFO(TPRJ_ERR_INFO* reply, uint32_t errcode, const char* errtext) {
  if (!reply) return -1;
  return KivPutTERR_INFO_LIST(reply->errors, reply->error_count, errcode, errtext);
}

void KivFreeTPRJ_ERR_INFO(TPRJ_ERR_INFO* reply) {
  if (!reply) return;
  free_texts(reply->prjobids, reply->count);
  free_errors(reply->errors, reply->error_count);
}

void KivInitTPRJ_DEQ_ERR_INFO(TPRJ_DEQ_ERR_INFO* reply, const TPRJ_DEQ_INFO* jobs, uint32_t acka,
                              int32_t error_count) {
  init_record(reply, kReply, [&](Builder& build, TPRJ_ERR_INFO& made) {
    made.acka = acka;
    made.count = jobs ? jobs->count : 0;
    if (made.count < 0) return;
    make_array(build, made.prjobids, made.count);
    for (int32_t i = 0; made.prjobids && i < made.count; ++i) {
      made.prjobids[i] = copy_text_or_null(build, entry_at(jobs->prjobids, jobs->count, i));
    }
    make_slots(build, made.errors, made.error_count, error_count);
  });
}

void KivFreeTPRJ_DEQ_ERR_INFO(TPRJ_DEQ_ERR_INFO* reply) {
  KivFreeTPRJ_ERR_INFO(reply);
}

int32_t KivDecodeS16FRsp(TKIV_MSG* msg, TPRJ_ERR_INFO* reply) {
  const bool has_one_job = msg && msg->function == 12;
  return decode_body(msg, reply, kReply, From::position, [&](Reader& in, TPRJ_ERR_INFO& read) {
    expect_list(in, 2);
    if (has_one_job) {
      make_slots(in, read.prjobids, read.count, 1);
      if (read.prjobids) read.prjobids[0] = get_text(in, kMaxReplyText);
    } else {
      get_texts(in, read.prjobids, read.count, get_text, kMaxReplyText);
    }
    get_status(in, ITEM_BOOLEAN, read.acka, read.errors, read.error_count, kMaxErrorText);
  });
}

// ---- Body codecs ----

int32_t KivEncodeS16F11(TKIV_MSG* msg, const TPRJ_INFO* job) {
  return encode_body(msg, job, AfterFailure::go_on, put_creation);
}

int32_t KivDecodeS16F11(TKIV_MSG* msg, TPRJ_INFO* job) {
  read_as(msg, 11);
  return KivDecodePrj(msg, job, nullptr, 0);
}

int32_t KivEncodeS16F15(TKIV_MSG* msg, const TPRJ_LIST* list) {
  return encode_body(msg, list, AfterFailure::go_on, put_creations);
}

int32_t KivDecodeS16F15(TKIV_MSG* msg, TPRJ_LIST* list) {
  if (!list) return -1;
  *list = {};
  read_as(msg, 15);
  Reader in = begin_get(msg, From::position, kList.mark);
  int32_t header_code = -1;
  expect_list(in, 2);
  if (!failed(in)) {
    get_word_or_zero(in, DATAID_FORMAT);
    make_slots(in, list->jobs, list->count, get_list(in));
    header_code = in.status;  // The item code, when the DATAID or the jobs' header is unreadable.
    get_entries(in, list->jobs, list->count, [](Reader& jobs, TPRJ_INFO& job) {
      get_job_header(jobs, JobIn::own_list);
      get_job(jobs, job);
    });
  }
  if (failed(in)) KivFreeTPRJ_LIST(list);
  if (end_get(in) == 0) return 0;
  return header_code != 0 ? header_code : -1;
}

int32_t KivDecodeS16F15Ext(TKIV_MSG* msg, TPRJ_LIST** list) {
  return decode_new(msg, list, kList.mark, KivDecodeS16F15);
}

int32_t KivEncodeS16F12(TKIV_MSG* msg, const TPRJ_ERR_INFO* reply) {
  return encode_body(msg, reply, AfterFailure::go_on, put_creation_reply);
}

int32_t KivEncodeS16F16(TKIV_MSG* msg, const TPRJ_ERR_INFO* reply) {
  return encode_body(msg, reply, AfterFailure::go_on, put_jobs_reply);
}

int32_t KivEncodeS16F18(TKIV_MSG* msg, const TPRJ_DEQ_ERR_INFO* reply) {
  return KivEncodeS16F16(msg, reply);
}

int32_t KivEncodeS16F17(TKIV_MSG* msg, const TPRJ_DEQ_INFO* jobs) {
  const int32_t result = encode_body(
      msg, jobs, AfterFailure::go_on,
      [](Writer& out, const TPRJ_DEQ_INFO& sent) { put_texts(out, sent.prjobids, sent.count); });
  // A dequeue of no jobs is refused, although its body is written.
  return result == 0 && jobs->count == 0 ? -1 : result;
}

int32_t KivDecodeS16F17(TKIV_MSG* msg, TPRJ_DEQ_INFO* jobs) {
  return decode_body(msg, jobs, kDequeue, From::start, [](Reader& in, TPRJ_DEQ_INFO& read) {
    get_texts(in, read.prjobids, read.count, get_nonempty_text, kMaxDequeueText);
  });
}

// ---- Message calls ----

int32_t KIV_EncodeS16F11(uint8_t* buf, int32_t buflen, const TPRJ_INFO* job, uint32_t* outlen) {
  return encode_call(primary(16, 11), buf, buflen, outlen, KivEncodeS16F11, job);
}

int32_t KIV_DecodeS16F11(const uint8_t* buf, int32_t msglen, TPRJ_INFO* job) {
  return decode_call(primary(16, 11), buf, msglen, KivDecodeS16F11, job);
}

int32_t KIV_EncodeS16F12(uint8_t* buf, int32_t buflen, const TPRJ_ERR_INFO* status,
                         uint32_t* outlen) {
  return encode_call(reply(16, 12), buf, buflen, outlen, KivEncodeS16F12, status);
}

int32_t KIV_DecodeS16F12(const uint8_t* buf, int32_t msglen, TPRJ_ERR_INFO* status) {
  return decode_call(reply(16, 12), buf, msglen, decode_reply<12>, status);
}

int32_t KIV_EncodeS16F15(uint8_t* buf, int32_t buflen, const TPRJ_LIST* list, uint32_t* outlen) {
  return encode_call(primary(16, 15), buf, buflen, outlen, KivEncodeS16F15, list);
}

int32_t KIV_DecodeS16F15(const uint8_t* buf, int32_t msglen, TPRJ_LIST* list) {
  return decode_call(primary(16, 15), buf, msglen, KivDecodeS16F15, list);
}

int32_t KIV_EncodeS16F16(uint8_t* buf, int32_t buflen, const TPRJ_ERR_INFO* status,
                         uint32_t* outlen) {
  return encode_call(reply(16, 16), buf, buflen, outlen, KivEncodeS16F16, status);
}

int32_t KIV_DecodeS16F16(const uint8_t* buf, int32_t msglen, TPRJ_ERR_INFO* status) {
  return decode_call(reply(16, 16), buf, msglen, decode_reply<16>, status);
}

int32_t KIV_EncodeS16F17(uint8_t* buf, int32_t buflen, const TPRJ_DEQ_INFO* jobs,
                         uint32_t* outlen) {
  return encode_call(primary(16, 17), buf, buflen, outlen, KivEncodeS16F17, jobs);
}

int32_t KIV_DecodeS16F17(const uint8_t* buf, int32_t msglen, TPRJ_DEQ_INFO* jobs) {
  return decode_call(primary(16, 17), buf, msglen, KivDecodeS16F17, jobs);
}

int32_t KIV_EncodeS16F18(uint8_t* buf, int32_t buflen, const TPRJ_DEQ_ERR_INFO* status,
                         uint32_t* outlen) {
  return encode_call(reply(16, 18), buf, buflen, outlen, KivEncodeS16F16, status);
}

int32_t KIV_DecodeS16F18(const uint8_t* buf, int32_t msglen, TPRJ_DEQ_ERR_INFO* status) {
  return decode_call(reply(16, 18), buf, msglen, decode_reply<18>, status);
}
