// Carriers of a process job, with their slots.

#include "gem300/carrier.h"

using namespace kiv;

// copy_slot fills these five fields by position, so a field added, removed or moved here must be
// matched there.
static_assert(has_words<TSLOT_INFO>(5));
static_assert(has_words<TCAR_INFO>(9));

namespace {

constexpr RecordKind kSlot{Mark::carrier, KivFreeTSLOT_INFO};

// Overwrites the whole record without releasing anything, so `to` must not own any texts yet.
void copy_slot(Builder& build, TSLOT_INFO& to, const TSLOT_INFO& from) {
  to = {from.extra_word, from.slotid, copy_text(build, from.extra_text1),
        copy_text(build, from.extra_text2), copy_text(build, from.extra_text3)};
}

}  // namespace

namespace kiv {

// ---- Layouts ----

void put_carrier(Writer& out, const TCAR_INFO& carrier) {
  put_list(out, 2);
  put_text(out, carrier.carrierid);
  // Of each slot only slotid is sent; the extra fields stay local. Carrier "C1" with slots 1 and 2
  // goes out as L,2 {A "C1", L,2 {U1 1, U1 2}}.
  put_each(out, carrier.slots, carrier.count,
           [](Writer& slots, const TSLOT_INFO& slot) { put_word(slots, ITEM_U1, slot.slotid); });
}

void get_carrier(Reader& in, TCAR_INFO& carrier, int32_t max_carrierid) {
  get_list(in);
  carrier.carrierid = get_text_or_null(in, max_carrierid);
  get_each(in, carrier.slots, carrier.count,
           [](Reader& slots, TSLOT_INFO& slot) { slot.slotid = get_word_or_zero(slots, ITEM_U1); });
}

// ---- Copying ----

void copy_carrier(Builder& build, TCAR_INFO& to, const TCAR_INFO& from) {
  to.extra_word = from.extra_word;
  to.extra_text1 = copy_text(build, from.extra_text1);
  to.carrierid = copy_text(build, from.carrierid);
  to.extra_number1 = from.extra_number1;
  to.extra_number2 = from.extra_number2;
  to.extra_number3 = from.extra_number3;
  to.extra_text2 = copy_text(build, from.extra_text2);
  // KivFreeTCAR_INFO walks the slots by the record's own count, so the count has to match the
  // copied array, free slots included.
  to.count = from.count;
  copy_slots(build, to.slots, from.slots, from.count, FreeSlot::stays_free, copy_slot);
}

}  // namespace kiv

// ---- Slots ----

void KivInitTCAR_SLOT_INFO(TSLOT_INFO* slot, uint32_t slotid, const char* extra_text1,
                           const char* extra_text2, const char* extra_text3) {
  if (!slot) return;
  Builder build{Mark::carrier};
  // All three texts are made before the slot is touched, so a failed copy releases the ones
  // already made and leaves the slot as it was.
  char* texts[] = {copy_text_or_null(build, extra_text1), copy_text_or_null(build, extra_text2),
                   copy_text_or_null(build, extra_text3)};
  if (failed(build)) {
    for (char*& made : texts) release(made);
    return;
  }
  slot->slotid = slotid;
  char** fields[] = {&slot->extra_text1, &slot->extra_text2, &slot->extra_text3};
  for (int i = 0; i < 3; ++i) {
    // A NULL argument leaves its field as it was instead of clearing it; extra_word is not touched
    // either.
    if (texts[i]) *fields[i] = texts[i];
  }
}

int32_t KivCopyTSLOT_INFO(TSLOT_INFO* dst, const TSLOT_INFO* src) {
  return copy_record(dst, src, kSlot, copy_slot);
}

// Frees the texts but not the record itself, which stays with the caller. Clearing it afterwards
// means a second call finds no texts to release.
void KivFreeTSLOT_INFO(TSLOT_INFO* slot) {
  if (!slot) return;
  release(slot->extra_text1);
  release(slot->extra_text2);
  release(slot->extra_text3);
  *slot = {};
}

// ---- Carriers ----

void KivInitTCAR_INFO(TCAR_INFO* carrier, const char* carrierid, const char* extra_text1,
                      uint32_t extra_number1, uint32_t extra_number2, uint32_t extra_number3,
                      const char* extra_text2, int32_t count) {
  init_record(carrier, kCarrier, [&](Builder& build, TCAR_INFO& made) {
    made.extra_text1 = copy_text_or_null(build, extra_text1);
    // A NULL carrierid becomes an empty text, whereas NULL extra texts stay NULL.
    made.carrierid = copy_text(build, carrierid);
    made.extra_number1 = extra_number1;
    made.extra_number2 = extra_number2;
    made.extra_number3 = extra_number3;
    made.extra_text2 = copy_text_or_null(build, extra_text2);
    make_slots(build, made.slots, made.count, count);
  });
}

int32_t KivPutTCAR_SLOT_INFO(TCAR_INFO* carrier, const TSLOT_INFO* slot) {
  if (!carrier) return -1;
  // The carrier gets its own copy, made by copy_slot, so the caller still owns and frees the slot
  // passed in.
  return add_copy(carrier->slots, carrier->count, slot, kSlot, copy_slot);
}

int32_t KivCopyTCAR_INFO(TCAR_INFO* dst, const TCAR_INFO* src) {
  return copy_record(dst, src, kCarrier, copy_carrier);
}

void KivFreeTCAR_INFO(TCAR_INFO* carrier) {
  if (!carrier) return;
  release(carrier->extra_text1);
  release(carrier->carrierid);
  release(carrier->extra_text2);
  // Has to run before the record is cleared, because the count tells free_slots how many entries
  // to visit.
  free_slots(carrier->slots, carrier->count, KivFreeTSLOT_INFO);
  *carrier = {};
}

void KivFreeTCAR_INFO_ALL(TCAR_INFO* carrier) {
  free_entry(carrier, KivFreeTCAR_INFO);
}
