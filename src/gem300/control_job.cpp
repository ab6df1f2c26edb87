// Objects and their attributes.

#include "gem300/control_job.h"

#include "gem300/attribute_values.h"
#include "gem300/substrate.h"

using namespace kiv;

static_assert(has_words<TOBJ_ATTR_INFO>(3));
static_assert(has_words<TCJ_INFO>(7));

namespace {

// Codes 16 to 29 name substrate attributes.
constexpr int32_t kFirstSubstrateCode = 16;
// Codes 0 to 11 take their names from the control-job table. Codes 12 to 15 lie between the two
// ranges and have no form.
constexpr int32_t kLastControlJobCode = 11;

// Fixes the text limit, so that get_history fits the two-argument reader that kRecordAttribute
// takes.
void get_attribute_history(Reader& in, TSUBST_LOC_HIST& history) {
  get_history(in, history, kMaxAttributeText);
}

// These are references, so kForms can hold their addresses and all codes with the same form of
// value share one kind.
constexpr const AttributeKind& kText = kTextAttribute<kMaxAttributeText>;
constexpr const AttributeKind& kByte = kNumberAttribute<ITEM_U1>;
constexpr const AttributeKind& kBoolean = kNumberAttribute<ITEM_BOOLEAN>;
constexpr const AttributeKind& kTexts =
    kRecordAttribute<TCJ_TEXT_INFO, put_text_list, get_text_list, copy_text_list,
                     KivFreeTCJ_TEXT_INFO, EmptyList::as_record>;
// This kind and the next two share the record type TVOID_LIST and differ only in their functions.
// The compiler therefore can't tell if a put, get, copy or free of the wrong kind is listed, and
// the entries would be read as another type.
constexpr const AttributeKind& kMoStats =
    kRecordAttribute<TVOID_LIST, put_mo_stats, get_mo_stats, copy_mo_stats,
                     KivFreeTVOID_LIST_TMTRL_OUT_STAT, EmptyList::as_record>;
constexpr const AttributeKind& kMoSpecs =
    kRecordAttribute<TVOID_LIST, put_mo_specs, get_mo_specs, copy_mo_specs,
                     KivFreeTVOID_LIST_TMTRL_OUT_SPEC, EmptyList::as_record>;
constexpr const AttributeKind& kCtrlSpecs =
    kRecordAttribute<TVOID_LIST, put_ctrl_specs, get_ctrl_specs, copy_ctrl_specs,
                     KivFreeTVOID_LIST_TCTRL_SPEC, EmptyList::as_record>;
constexpr const AttributeKind& kPauseEvents =
    kRecordAttribute<TPAUSE_EVENT, put_pause_events, get_pause_events, copy_pause_events,
                     KivFreeTPAUSE_EVENT, EmptyList::as_record>;
constexpr const AttributeKind& kJobStates =
    kRecordAttribute<TPRJ_STATE_LIST, put_job_states, get_attribute_job_states, copy_job_states,
                     free_job_states, EmptyList::as_record>;
constexpr const AttributeKind& kHistory =
    kRecordAttribute<TSUBST_LOC_HIST, put_history, get_attribute_history, copy_history,
                     KivFreeTSUBST_LOC_HIST, EmptyList::as_record>;

// Keeps the place of an unused code, so that the table can be indexed by code directly. form_of
// turns the null kind into a null form.
constexpr AttributeForm kNoForm{nullptr, Mark::none};

// By code.
constexpr AttributeForm kForms[] = {
    {&kText, Mark::object},                           // 0 ObjID
    {&kTexts, Mark::attribute_value},                 // 1 CarrierInputSpec
    {&kTexts, Mark::attribute_value},                 // 2 CurrentPRJob
    {&kText, Mark::object},                           // 3 DataCollectionPlan
    {&kMoStats, Mark::attribute_value},               // 4 MtrlOutByStatus
    {&kMoSpecs, Mark::attribute_value},               // 5 MtrlOutSpec
    {&kPauseEvents, Mark::attribute_value},           // 6 PauseEvent
    {&kCtrlSpecs, Mark::attribute_value},             // 7 ProcessingCtrlSpec
    {&kByte, Mark::object},                           // 8 ProcessOrderMgmt
    {&kJobStates, Mark::job_states},                  // 9 PRJobStatusList
    {&kBoolean, Mark::object},                        // 10 StartMethod
    {&kByte, Mark::object},                           // 11 State
    kNoForm,                                          // 12
    kNoForm,                                          // 13
    kNoForm,                                          // 14
    kNoForm,                                          // 15
    {&kText, Mark::object},                           // 16 ObjID
    {&kText, Mark::object},                           // 17 AcquiredID
    {&kText, Mark::object},                           // 18 BatchLocID
    {&kText, Mark::object},                           // 19 LocID
    {&kByte, Mark::object},                           // 20 MaterialStatus
    {&kText, Mark::object},                           // 21 SubstDestination
    {&kHistory, Mark::substrate, OnPut::takes_over},  // 22 SubstHistry
    {&kByte, Mark::object},                           // 23 SubstIDStatus
    {&kText, Mark::object},                           // 24 SubstLocID
    {&kByte, Mark::object},                           // 25 SubstProcState
    {&kText, Mark::object},                           // 26 SubstSource
    {&kByte, Mark::object},                           // 27 SubstState
    {&kByte, Mark::object},                           // 28 SubstType
    {&kByte, Mark::object},                           // 29 SubstUsage
};

// The name of a code, from the name tables; null for none.
const char* name_of_code(uint32_t code) {
  // Code 5 is looked up here, and code 19 by the next line. Code 13 has no form and code 30 lies
  // past the table, so both give null, and KivPutTCJ_ATTR_INFO refuses them.
  if (code <= kLastControlJobCode) return KivGetCjObjAttrIdByIndex(static_cast<int32_t>(code));
  if (form_of(code)) return KivGetSubstAttrIdByIndex(static_cast<int32_t>(code));
  return nullptr;
}

// Runs make() with the owner's blocks marked `mark`.
uintptr_t made_with_mark(auto& owner, Mark mark, auto&& make) {
  // The mark is a setting of the owner, not an argument of each allocation. It has to be put back,
  // or the blocks made next, such as the name of the following attribute, would carry the value's
  // mark.
  const Mark earlier = std::exchange(owner.mark, mark);
  const uintptr_t made = make();
  owner.mark = earlier;
  return made;
}

// Copies the name under the builder's own mark and the value under the mark of its form. The code
// is set before the value because KivFreeTOBJ_ATTR_INFO needs it to know how to free the value,
// even when the copy failed halfway.
void copy_attribute(Builder& build, TOBJ_ATTR_INFO& to, const TOBJ_ATTR_INFO& from) {
  to.attrid = copy_text(build, from.attrid);
  to.code = from.code;
  const AttributeForm* form = form_of(from.code);
  // Without a form nothing tells whether the value is a number or a pointer, so it is carried over
  // unchanged. KivFreeTOBJ_ATTR_INFO leaves such a value alone too, so the two records never both
  // free it.
  to.value = form ? copy_attribute_value(build, *form, from.value) : from.value;
}

void copy_object(Builder& build, TCJ_INFO& to, const TCJ_INFO& from) {
  to.decoded = from.decoded;
  to.objspec = copy_text(build, from.objspec);
  // Copied along with the codes because substrate_code needs both: a copy of a received substrate
  // must convert in the same way as its source.
  to.objtype_index = from.objtype_index;
  to.objtype = copy_text(build, from.objtype);
  to.objid = copy_text(build, from.objid);
  to.count = from.count;
  copy_slots(build, to.attributes, from.attributes, from.count, FreeSlot::stays_free,
             copy_attribute);
}

// The field of a substrate that each substrate attribute fills, by code from 16; the history
// has a field of its own.
struct SubstrateField {
  // At most one of the two is set. With both null, fill_substrate falls through to its test for
  // the history code.
  char* TSUBST_INFO::*text = nullptr;
  uint32_t TSUBST_INFO::*number = nullptr;
};

// Indexed by code minus 16, so code 19 takes row 3, locid. Rows must stay in step with kForms: a
// code of text form needs a text field and a code of number form a number field, or a pointer
// would be stored as a number or a number followed as a pointer.
constexpr SubstrateField kSubstrateFields[] = {
    {.text = &TSUBST_INFO::objid},             // 16
    {.text = &TSUBST_INFO::acquiredid},        // 17
    {.text = &TSUBST_INFO::batchlocid},        // 18
    {.text = &TSUBST_INFO::locid},             // 19
    {.number = &TSUBST_INFO::materialstatus},  // 20
    {.text = &TSUBST_INFO::substdestination},  // 21
    {},                                        // 22, the history
    {.number = &TSUBST_INFO::substidstatus},   // 23
    {.text = &TSUBST_INFO::substlocid},        // 24
    {.number = &TSUBST_INFO::substprocstate},  // 25
    {.text = &TSUBST_INFO::substsource},       // 26
    {.number = &TSUBST_INFO::subststate},      // 27
    {.number = &TSUBST_INFO::substtype},       // 28
    {.number = &TSUBST_INFO::substusage},      // 29
};

constexpr int32_t kHistoryCode = 22;

// A received substrate files its ObjID under the control-job code.
int32_t substrate_code(const TCJ_INFO& object, const TOBJ_ATTR_INFO& attribute) {
  constexpr int32_t kReceivedSubstrate = 1;
  // With objtype_index 1, code 0 becomes 16 and ends up in the substrate's objid. With any other
  // index it stays 0, and fill_substrate skips it as a control-job code.
  if (attribute.code == 0 && object.objtype_index == kReceivedSubstrate) return kFirstSubstrateCode;
  return attribute.code;
}

// Goes through the attributes in slot order and copies each value into its field, so where two
// attributes map to one field the later one wins. The object is only read and keeps its own
// values.
void fill_substrate(Builder& build, TSUBST_INFO& substrate, const TCJ_INFO& object) {
  for (int32_t i = 0; object.attributes && i < object.count; ++i) {
    const TOBJ_ATTR_INFO* attribute = object.attributes[i];
    if (!attribute) continue;
    const int32_t code = substrate_code(object, *attribute);
    // Leaves only codes 16 to 29, which keeps the index below within the 14 rows of
    // kSubstrateFields.
    if (code < kFirstSubstrateCode || !form_of(code)) continue;
    const SubstrateField& field = kSubstrateFields[code - kFirstSubstrateCode];
    if (field.text) {
      // The field may already hold a text, for instance when a received substrate has both code 0
      // and code 16, so the earlier one is released before it is replaced.
      release(substrate.*field.text);
      substrate.*field.text = copy_text(build, as_pointer<char>(attribute->value));
    } else if (field.number) {
      substrate.*field.number = static_cast<uint32_t>(attribute->value);
    } else if (code == kHistoryCode) {
      // The field is null before the old history is freed, so it can't point at freed memory if
      // the new history is empty or its copy fails. An empty history after a filled one therefore
      // clears the field.
      KivFreeTSUBST_LOC_HIST_ALL(std::exchange(substrate.substhistry, nullptr));
      const auto* history = as_pointer<const TSUBST_LOC_HIST>(attribute->value);
      // A null or empty history makes no record, so substhistory stays null instead of pointing to
      // a list of no entries.
      if (!history || history->count < 1) continue;
      make_entry(build, substrate.substhistry,
                 [&](Builder&, TSUBST_LOC_HIST& made) { copy_history(build, made, *history); });
    }
  }
}

}  // namespace

namespace kiv {

const AttributeForm* form_of(int64_t code) {
  // The code comes as int64_t so that both signed and unsigned codes keep their value: -1 is
  // caught by the first test, and 4294967295 by the second instead of turning into -1.
  if (code < 0 || code >= static_cast<int64_t>(std::size(kForms))) return nullptr;
  return kForms[code].kind ? &kForms[code] : nullptr;
}

uintptr_t copy_attribute_value(Builder& build, const AttributeForm& form, uintptr_t value) {
  // The form's mark replaces the builder's only for the value. For code 22, the history is marked
  // as substrate although the attribute around it is marked as object.
  return made_with_mark(build, form.mark, [&] { return form.kind->copy(build, value); });
}

uintptr_t get_attribute_value(Reader& in, const AttributeForm& form) {
  return made_with_mark(in, form.mark, [&] { return form.kind->get(in); });
}

}  // namespace kiv

// ---- Attributes ----

void KivFreeTOBJ_ATTR_INFO(TOBJ_ATTR_INFO* attribute) {
  if (!attribute) return;
  release(attribute->attrid);
  // The code decides how the value is freed, so it must not change while the record holds a value.
  // This also frees a history that KivPutTCJ_ATTR_INFO took over.
  if (const AttributeForm* form = form_of(attribute->code)) form->kind->free(attribute->value);
}

// ---- Objects ----

void KivInitTCJ_INFO(TCJ_INFO* object, const char* objid, const char* objspec, const char* objtype,
                     int32_t count) {
  // Neither the object type's index nor the decoded field is set from the arguments; objtype is
  // stored as text only.
  init_record(object, kObject, [&](Builder& build, TCJ_INFO& made) {
    made.objid = copy_text(build, objid);
    made.objspec = copy_text(build, objspec);
    made.objtype = copy_text(build, objtype);
    make_slots(build, made.attributes, made.count, count);
  });
}

// Reads the value by its code: a text pointer for code 3, a number for 11, a record pointer for 1.
// The history of code 22 passes to the object once the call returns 0, and freeing the object then
// frees it. Other values are copied and stay with the caller.
int32_t KivPutTCJ_ATTR_INFO(TCJ_INFO* object, uint32_t code, uintptr_t value) {
  if (!object) return -1;
  const AttributeForm* form = form_of(code);
  const char* name = name_of_code(code);
  const int32_t index = first_free_slot(object->attributes, object->count);
  // An unknown code or a full object is refused here, before anything is allocated or the value is
  // looked at.
  if (!form || !name || index < 0) return -1;
  const bool takes_over = form->on_put == OnPut::takes_over;
  const int32_t result =
      set_entry(object->attributes[index], kAttribute, [&](Builder& build, TOBJ_ATTR_INFO& made) {
        made.attrid = copy_text(build, name);
        // Set before the value is copied, so that the attribute can be freed by its code if the
        // copy fails.
        made.code = static_cast<int32_t>(code);
        if (!takes_over) made.value = copy_attribute_value(build, *form, value);
      });
  // Only a record that was made takes the value over, so that a refusal leaves it to the caller.
  if (result == 0 && takes_over) object->attributes[index]->value = value;
  return result;
}

void KivFreeTCJ_INFO(TCJ_INFO* object) {
  if (!object) return;
  release(object->objspec);
  release(object->objtype);
  release(object->objid);
  // Frees each attribute through its code, so the value's records go along with the names.
  free_slots(object->attributes, object->count, KivFreeTOBJ_ATTR_INFO);
  *object = {};
}

void KivFreeTCJ_INFO_ALL(TCJ_INFO* object) {
  free_entry(object, KivFreeTCJ_INFO);
}

int32_t KivCopyTCJ_INFO(TCJ_INFO* dst, const TCJ_INFO* src) {
  return copy_record(dst, src, kObject, copy_object);
}

// The substrate receives copies of the texts and the history, so the object and the substrate are
// freed separately and in either order.
int32_t KivObjToSubstInfo(const TCJ_INFO* object, TSUBST_INFO* substrate) {
  if (!object) return -1;
  return init_record(substrate, kSubstrate, [&](Builder& build, TSUBST_INFO& made) {
    fill_substrate(build, made, *object);
  });
}
