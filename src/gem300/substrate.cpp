// Substrates and their location history.

#include "gem300/substrate.h"

using namespace kiv;

// Keeps substrate records and their location histories, and codes the histories as messages. A
// history is three text arrays of one length, where the same index in each gives one entry. A
// substrate owns eight texts and at most one history, which is made when its first entry is added.
// Entries come in by two ways: KivAddSubstLocHist fills a free entry of a history made with a
// fixed count, and KivPutSubstLocHist grows the substrate's history by one.
static_assert(has_words<TSUBST_LOC_HIST>(4));
static_assert(has_words<TSUBST_INFO>(17));

namespace {

// The limit of a text in a history that is read on its own.
constexpr int32_t kMaxLocationText = 1024;

// Every loop below uses one index for all three arrays, so they must be made with the same count.
void make_entries(auto& owner, TSUBST_LOC_HIST& history, int32_t count) {
  make_slots(owner, history.substlocids, history.count, count);
  make_array(owner, history.substtimeins, count);
  make_array(owner, history.substtimeouts, count);
}

// Says nothing about the count. A history with no entries may lack its arrays, so put_history and
// append_entry ask this only for a count above 0.
bool has_arrays(const TSUBST_LOC_HIST& history) {
  return history.substlocids && history.substtimeins && history.substtimeouts;
}

// Kept apart from the reading of the list header, so that KivDecodeLocHistory can report a bad
// header by its own code.
void get_history_entries(Reader& in, TSUBST_LOC_HIST& history, int32_t count, int32_t max_text) {
  make_entries(in, history, count);
  for (int32_t i = 0; i < history.count && !failed(in); ++i) {
    expect_list(in, 3);
    history.substlocids[i] = get_text_or_null(in, max_text);
    history.substtimeins[i] = get_text_or_null(in, max_text);
    history.substtimeouts[i] = get_text_or_null(in, max_text);
  }
}

// Grows the three arrays by one entry that holds copies of the texts. Returns 0, or -1 with the
// history as it was.
int32_t append_entry(TSUBST_LOC_HIST& history, const char* substlocid, const char* substtimein,
                     const char* substtimeout) {
  const int32_t count = history.count;
  // The largest count is refused because count + 1 would overflow. A count of 0 needs no arrays,
  // which lets the first entry go into an empty record.
  if (count < 0 || count == INT32_MAX || (count > 0 && !has_arrays(history))) return -1;
  Builder build{Mark::substrate};
  TSUBST_LOC_HIST grown{};
  // The larger arrays are made beside the old ones, so the history is untouched until everything
  // has succeeded.
  make_entries(build, grown, count + 1);
  if (!failed(build)) {
    // Only the pointers are copied, so for now both sets of arrays name the same texts.
    std::copy_n(history.substlocids, count, grown.substlocids);
    std::copy_n(history.substtimeins, count, grown.substtimeins);
    std::copy_n(history.substtimeouts, count, grown.substtimeouts);
    // The last place of the new arrays: with 2 old entries they have 3 places, and the new texts
    // go to index 2.
    grown.substlocids[count] = copy_text(build, substlocid);
    grown.substtimeins[count] = copy_text(build, substtimein);
    grown.substtimeouts[count] = copy_text(build, substtimeout);
  }
  if (failed(build)) {
    // The new arrays hold the old texts, which stay the history's, and maybe the new ones.
    for (char** array : {grown.substlocids, grown.substtimeins, grown.substtimeouts}) {
      // Only the texts at the new index belong to this attempt; an array that could not be made is
      // null.
      if (array) release(array[count]);
    }
  } else {
    std::swap(history, grown);
  }
  // After the swap these are the old arrays, and after a failure the new ones. Either way only the
  // arrays go, as the older texts live on in the history.
  release(grown.substlocids);
  release(grown.substtimeins);
  release(grown.substtimeouts);
  return failed(build) ? -1 : 0;
}

// The record's eight texts.
constexpr char* TSUBST_INFO::*kTexts[] = {
    &TSUBST_INFO::objid,      &TSUBST_INFO::acquiredid,  &TSUBST_INFO::locid,
    &TSUBST_INFO::substlocid, &TSUBST_INFO::substsource, &TSUBST_INFO::substdestination,
    &TSUBST_INFO::batchlocid, &TSUBST_INFO::spare_text,
};

void copy_substrate(Builder& build, TSUBST_INFO& to, const TSUBST_INFO& from) {
  // The numbers; every pointer is replaced below, by a copy or by null after a refusal.
  to = from;
  // Until this loop and the line after it are done, `to` shares its pointers with the source.
  // Returning in between would let a later free release the source's texts.
  for (char* TSUBST_INFO::*text : kTexts) to.*text = copy_text(build, from.*text);
  to.substhistry = nullptr;
  if (from.substhistry) {
    make_entry(build, to.substhistry, [&](Builder&, TSUBST_LOC_HIST& made) {
      copy_history(build, made, *from.substhistry);
    });
  }
}

}  // namespace

// ---- Layouts ----

namespace kiv {

void put_history(Writer& out, const TSUBST_LOC_HIST& history) {
  put_list(out, history.count);
  // An empty history is put as an empty list and needs no arrays.
  if (history.count > 0 && !has_arrays(history)) return fail(out);
  for (int32_t i = 0; i < history.count; ++i) {
    put_list(out, 3);
    put_text(out, history.substlocids[i]);
    put_text(out, history.substtimeins[i]);
    put_text(out, history.substtimeouts[i]);
  }
}

void get_history(Reader& in, TSUBST_LOC_HIST& history, int32_t max_text) {
  get_history_entries(in, history, get_list(in), max_text);
}

void copy_history(Builder& build, TSUBST_LOC_HIST& to, const TSUBST_LOC_HIST& from) {
  to.count = from.count;
  // A free entry becomes three empty texts in the copy, which KivAddSubstLocHist no longer takes
  // as free.
  copy_texts(build, to.substlocids, from.substlocids, from.count, FreeSlot::becomes_blank);
  copy_texts(build, to.substtimeins, from.substtimeins, from.count, FreeSlot::becomes_blank);
  copy_texts(build, to.substtimeouts, from.substtimeouts, from.count, FreeSlot::becomes_blank);
}

}  // namespace kiv

// ---- Location histories ----

void KivInitSubstLocHist(TSUBST_LOC_HIST* history, int32_t count) {
  init_record(history, kHistory,
              [&](Builder& build, TSUBST_LOC_HIST& made) { make_entries(build, made, count); });
}

int32_t KivAddSubstLocHist(TSUBST_LOC_HIST* history, const char* substlocid,
                           const char* substtimein, const char* substtimeout) {
  if (!history || !has_arrays(*history)) return -1;
  for (int32_t i = 0; i < history->count; ++i) {
    // An entry counts as free only if all three texts are null; a single text is enough to make it
    // taken.
    if (history->substlocids[i] || history->substtimeins[i] || history->substtimeouts[i]) continue;
    Builder build{kHistory.mark};
    // All three copies are made before the entry is changed, so a failure leaves it free.
    char* texts[] = {copy_text(build, substlocid), copy_text(build, substtimein),
                     copy_text(build, substtimeout)};
    if (failed(build)) {
      for (char*& text : texts) release(text);
      return -1;
    }
    history->substlocids[i] = texts[0];
    history->substtimeins[i] = texts[1];
    history->substtimeouts[i] = texts[2];
    return 0;
  }
  // No free entry is left. This call never grows the history.
  return -1;
}

void KivFreeTSUBST_LOC_HIST(TSUBST_LOC_HIST* history) {
  if (!history) return;
  free_texts(history->substlocids, history->count);
  free_texts(history->substtimeins, history->count);
  free_texts(history->substtimeouts, history->count);
}

void KivFreeTSUBST_LOC_HIST_ALL(TSUBST_LOC_HIST* history) {
  free_entry(history, KivFreeTSUBST_LOC_HIST);
}

int32_t KivCopyTSUBST_LOC_HIST(TSUBST_LOC_HIST* dst, const TSUBST_LOC_HIST* src) {
  // A missing source counts as success and leaves `dst` as it was.
  if (!src) return 0;
  return copy_record(dst, src, kHistory, copy_history);
}

int32_t KivCopyTSUBST_LOC_HISTX(TSUBST_LOC_HIST** out, const TSUBST_LOC_HIST* src) {
  if (!out) return -1;
  *out = nullptr;
  // A missing source counts as success, with null as the copy.
  if (!src) return 0;
  return set_entry(*out, kHistory,
                   [&](Builder& build, TSUBST_LOC_HIST& to) { copy_history(build, to, *src); });
}

int32_t KivEncodeLocHistory(TKIV_MSG* msg, const TSUBST_LOC_HIST* history, uint32_t, uint32_t) {
  return encode_body(msg, history, AfterFailure::go_on, put_history);
}

int32_t KivDecodeLocHistory(TKIV_MSG* msg, TSUBST_LOC_HIST* history) {
  if (!history) return -1;
  *history = {};
  Reader in = begin_get(msg, From::start, kHistory.mark);
  const int32_t count = get_list(in);
  // A body that does not begin with a list gives the item code that says why.
  if (failed(in)) {
    // Taken before end_get closes the reader, whose own result would not be this code.
    const int32_t code = in.status;
    end_get(in);
    return code;
  }
  get_history_entries(in, *history, count, kMaxLocationText);
  if (failed(in)) {
    // The entries read before the failure are freed and the record is cleared, so the caller gets
    // an empty history.
    KivFreeTSUBST_LOC_HIST(history);
    *history = {};
  }
  return end_get(in);
}

// ---- Substrates ----

void KivInitSubstInfo(TSUBST_INFO* substrate, const char* objid, const char* acquiredid,
                      const char* locid, const char* substlocid, const char* substsource,
                      const char* substdestination, const char* batchlocid, const char* spare_text,
                      uint32_t substidstatus, uint32_t materialstatus, uint32_t substprocstate,
                      uint32_t spare_number1, uint32_t spare_number2, uint32_t substusage,
                      uint32_t substtype) {
  init_record(substrate, kSubstrate, [&](Builder& build, TSUBST_INFO& made) {
    // Only objid goes through copy_text; the other seven texts may stay null. The history is not
    // set here, as KivPutSubstLocHist makes it when needed.
    made.objid = copy_text(build, objid);
    made.acquiredid = copy_text_or_null(build, acquiredid);
    made.locid = copy_text_or_null(build, locid);
    made.substlocid = copy_text_or_null(build, substlocid);
    made.substsource = copy_text_or_null(build, substsource);
    made.substdestination = copy_text_or_null(build, substdestination);
    made.batchlocid = copy_text_or_null(build, batchlocid);
    made.spare_text = copy_text_or_null(build, spare_text);
    made.substidstatus = substidstatus;
    made.materialstatus = materialstatus;
    made.substprocstate = substprocstate;
    made.spare_number1 = spare_number1;
    made.spare_number2 = spare_number2;
    made.substusage = substusage;
    made.substtype = substtype;
  });
}

int32_t KivPutSubstLocHist(TSUBST_INFO* substrate, const char* substlocid, const char* substtimein,
                           const char* substtimeout) {
  if (!substrate) return -1;
  // Remembers whether this call made the history, so that a failure takes back only a new one.
  TSUBST_LOC_HIST* made = nullptr;
  if (!substrate->substhistry) {
    Builder build{kHistory.mark};
    made = make<TSUBST_LOC_HIST>(build);
    if (!made) return -1;
    substrate->substhistry = made;
  }
  const int32_t result =
      append_entry(*substrate->substhistry, substlocid, substtimein, substtimeout);
  if (result != 0 && made) {
    // A failed append leaves the new history empty, so there is only the record to release.
    release(made);
    substrate->substhistry = nullptr;
  }
  return result;
}

void KivFreeTSUBST_INFO(TSUBST_INFO* substrate) {
  if (!substrate) return;
  // Runs over the same table as copy_substrate, so a text member added to the record must be added
  // to kTexts, or it is neither copied nor freed.
  for (char* TSUBST_INFO::*text : kTexts) release(substrate->*text);
  // The history is a separate allocation, so its record is freed along with its entries.
  KivFreeTSUBST_LOC_HIST_ALL(substrate->substhistry);
  *substrate = {};
}

void KivFreeTSUBST_INFO_ALL(TSUBST_INFO* substrate) {
  free_entry(substrate, KivFreeTSUBST_INFO);
}

int32_t KivCopyTSUBST_INFO(TSUBST_INFO* dst, const TSUBST_INFO* src) {
  return copy_record(dst, src, kSubstrate, copy_substrate);
}
