// Allocation marks: look up here the number that a leak report prints as "mark=".

#pragma once

#include <cstdint>

namespace kiv {

// ---- Blocks of records: 9, the stream, a running number, and a last digit for the kind of block.
// So 906012 is a text in an event report.

enum class Block : int32_t { record = 0, array = 1, text = 2, value = 3 };

enum class Mark : int32_t {
  none = 0,  // For readers that allocate nothing.

  ck_realloc = 555,   // API_ck_realloc
  alloc_mem = 11111,  // KivAllocMem

  dup_str = 900010,         // KivDupStr
  dup_null_str = 900020,    // KivDupStr of NULL
  malloc_cpy_str = 900030,  // KivMallocCpyStr
  copy_icode_a = 900040,    // KivCopyICODE_A
  message_copy = 900050,    // CopyReqKivMsg
  name_table = 900060,
  error = 900070,        // TERR_INFO, TOBJ_ERR_INFO, TCACT_ERR_INFO
  item_values = 900080,  // TITEM_VAL

  id_list = 901010,         // TVID_LIST
  variable_names = 901020,  // TSV_NAME_LIST
  value_list = 901030,      // TV_VALUE_LIST

  constant_names = 902010,      // TEC_NAME_LIST
  trace_request = 902020,       // TTRACE_INFO
  report_definitions = 902030,  // TRP_LIST
  event_links = 902040,         // TCE_LIST
  event_info = 902050,          // TCE_INFO
  host_command = 902060,        // TRCMD_INFO
  command_reply = 902070,       // TRCMD_HERR_INFO, TRCMD_ERR_INFO, TERCMD_ERR_INFO
  enhanced_command = 902080,    // TERCMD_INFO
  spooling = 902090,            // TSPOOL_INFO, TSTRE_INFO
  spooling_reply = 902100,      // TSPOOL_ERR_INFO, TSTRE_ERR_INFO
  limits = 902110,              // TLIMIT_LIST, TLIMIT_INFO
  limits_reply = 902120,        // TLIMIT_ERR_LIST, TLIMIT_ERR_INFO
  limit_attributes = 902130,    // TLIMIT_RSP_LIST, TLIMIT_RSP_INFO
  limit_event = 902140,         // TVLIMIT_EVENT_INFO

  carrier_action = 903010,  // TCACT_INFO, TCACT_PARA and their maps
  port_action = 903020,     // TPORTG_INFO, TPORT_INFO
  access = 903030,          // TACCESS_INFO
  access_reply = 903040,    // TACCESS_ERR_INFO

  alarm = 905010,       // TAL_S5F1_INFO, TAL_S5F6_LIST
  alarm_info = 905020,  // TAL_INFO

  event_report = 906010,  // TS6F11_CE_INFO, TS6F11_RP_INFO, TS6F11_V_INFO
  trace_data = 906020,    // TTRACE_DATA, TTRACE_SV

  program = 907010,            // TPP_INFO, TPPINQ_INFO
  program_ids = 907020,        // TPPID_LIST
  verification = 907030,       // TPP_PVS_LIST
  formatted_program = 907040,  // TS7F23_INFO, TFPP_CCODE, TFPP_PARA

  terminal_text = 910010,  // TTERMTEXT_INFO

  object = 914010,           // TCJ_INFO, TOBJ_ATTR_INFO, TOBJ_S14_ERR_INFO
  attribute_value = 914020,  // TCJ_TEXT_INFO, TVOID_LIST and its elements, TPAUSE_EVENT
  substrate = 914030,        // TSUBST_INFO, TSUBST_LOC_HIST

  recipe = 915010,            // TRCP_INFO, TRCP_PARA
  recipe_request = 915020,    // TRCP_ACT_INFO, TRCP_RENAME_INFO, TRCP_RETRIEVE_INFO
  recipe_reply = 915030,      // TRCP_ERR_INFO, TRCP_S15F8_INFO, TRCP_S15F10_INFO
  retrieved_recipe = 915040,  // TRCP_S15F18_INFO, TRCP_SECNM, TRCP_ATTR

  process_job = 916010,          // TPRJ_INFO, TPRJ_LIST
  carrier = 916020,              // TCAR_INFO, TSLOT_INFO
  job_command = 916030,          // TPRJ_CMD_INFO
  job_ids = 916040,              // TPRJ_DEQ_INFO
  job_reply = 916050,            // TPRJ_ERR_INFO, TPRJ_DEQ_ERR_INFO, TPRJ_CMD_ERR_INFO
  job_states = 916060,           // TPRJ_STATE_LIST
  control_job_command = 916070,  // TCJ_CMD_INFO, TCJ_CMD_ERR_INFO
};

constexpr int32_t mark_of(Mark mark, Block block = Block::record) {
  return static_cast<int32_t>(mark) + static_cast<int32_t>(block);
}

// ---- The message record of a public call, which lives as long as the call.

// Who sends a message, where its body depends on that.
enum class Sender { either, host, equipment };

struct CallMarks {
  int32_t encode;
  int32_t decode;
};

constexpr struct {
  uint32_t stream;
  uint32_t function;
  CallMarks marks;
  Sender sender = Sender::either;
} kIrregularCallMarks[] = {
    {1, 1, {4161, 0}},  // Its decode call allocates nothing.
    {1, 2, {4163, 4164}, Sender::host},
    {1, 2, {4163, 4174}, Sender::equipment},
    {1, 13, {11302, 11302}, Sender::host},
    {1, 14, {11303, 11314}, Sender::equipment},
    {6, 15, {61501, 61504}},
    {6, 19, {61901, 61904}},
    {6, 23, {12301, 12304}},
    {6, 24, {12303, 12304}},
    {7, 1, {7101, 7104}},
    {7, 2, {7103, 7104}},
    {7, 4, {70303, 70304}},
    {7, 17, {701701, 701704}},
    {7, 18, {701701, 701704}},
    {7, 19, {701901, 701904}},
    {7, 20, {701901, 701904}},
    {7, 24, {72323, 72304}},
    {7, 28, {72727, 72704}},
    {7, 30, {72929, 72904}},
};

// Every other call: the stream, two digits of the primary's function, and 01 to encode or 02 to
// decode a primary, 03 or 04 for its reply. Streams 7, 14, 15 and 16 use 01 and 04 for both.
constexpr CallMarks call_marks(uint32_t stream, uint32_t function, Sender sender) {
  for (const auto& row : kIrregularCallMarks) {
    if (row.stream == stream && row.function == function && row.sender == sender) return row.marks;
  }
  const bool is_reply = function % 2 == 0;
  const auto pair =
      static_cast<int32_t>(stream * 10000 + (is_reply ? function - 1 : function) * 100);
  if (stream == 7 || stream >= 14) return {pair + 1, pair + 4};
  return is_reply ? CallMarks{pair + 3, pair + 4} : CallMarks{pair + 1, pair + 2};
}

}  // namespace kiv
