// The wire forms of the values that a control job's structured attributes hold.

#pragma once

#include "gem300/job_states.h"
#include "item/codec.h"

namespace kiv {

// The limit of every text in an attribute, and of the data of a rule's value.
constexpr int32_t kMaxAttributeText = 16384;

// L,k {A}: an empty text decodes as NULL.
void put_text_list(Writer& out, const TCJ_TEXT_INFO& list);
void get_text_list(Reader& in, TCJ_TEXT_INFO& list);
void copy_text_list(Builder& build, TCJ_TEXT_INFO& to, const TCJ_TEXT_INFO& from);

// L,k {L,2 {U1 status, L,2 {A carrier, L,s {U1 slot}}}}
void put_mo_stats(Writer& out, const TVOID_LIST& list);
void get_mo_stats(Reader& in, TVOID_LIST& list);
void copy_mo_stats(Builder& build, TVOID_LIST& to, const TVOID_LIST& from);

// L,k {L,2 {L,2 {A carrier, L,s {U1 slot}}, L,2 {A carrier, L,d {U1 slot}}}}
void put_mo_specs(Writer& out, const TVOID_LIST& list);
void get_mo_specs(Reader& in, TVOID_LIST& list);
void copy_mo_specs(Builder& build, TVOID_LIST& to, const TVOID_LIST& from);

// L,k {L,3 {A PRJOBID, L,c {L,2 {A name, any value}}, L,o {L,2 {U1 number, any value}}}}
void put_ctrl_specs(Writer& out, const TVOID_LIST& list);
void get_ctrl_specs(Reader& in, TVOID_LIST& list);
void copy_ctrl_specs(Builder& build, TVOID_LIST& to, const TVOID_LIST& from);

// The `count` entries of these three lists, whose header has been read.
void get_mo_stat_entries(Reader& in, TVOID_LIST& list, int32_t count);
void get_mo_spec_entries(Reader& in, TVOID_LIST& list, int32_t count);
void get_ctrl_spec_entries(Reader& in, TVOID_LIST& list, int32_t count);

// L,k {CEID}
void put_pause_events(Writer& out, const TPAUSE_EVENT& events);
void get_pause_events(Reader& in, TPAUSE_EVENT& events);
void copy_pause_events(Builder& build, TPAUSE_EVENT& to, const TPAUSE_EVENT& from);

// L,k {L,2 {A PRJOBID, U1 state}}: an empty PRJOBID decodes as NULL.
void get_attribute_job_states(Reader& in, TPRJ_STATE_LIST& jobs);

}  // namespace kiv
