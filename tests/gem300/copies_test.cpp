// What each Copy function of the GEM300 records does when one of its two records is NULL.

#include <algorithm>
#include <array>

#include "support/support.h"

namespace {

struct NullCopy {
  const char* name;
  int32_t without_source;
  int32_t without_destination;
  // Runs the copy with a NULL source and then with a NULL destination, and checks the results and
  // that the record which was given comes back as it was.
  void (*run)(const NullCopy& row);
  bool keeps_destination = true;  // Without a source.
};

// The bytes of a record. They never pass through a copy of the record, which need not keep its
// padding.
template <class Record, unsigned char kByte>
struct Held {
  alignas(Record) std::array<unsigned char, sizeof(Record)> bytes;

  Held() {
    bytes.fill(kByte);
  }
  Record* get() {
    return reinterpret_cast<Record*>(bytes.data());
  }
  bool as_it_was() const {
    return std::all_of(bytes.begin(), bytes.end(), [](unsigned char b) { return b == kByte; });
  }
};

// The two records of a Copy function.
template <class Copy>
struct Sides;

template <class To, class From>
struct Sides<int32_t (*)(To*, const From*)> {
  using Destination = To;
  using Source = From;
};

template <auto copy>
NullCopy row(const char* name, int32_t without_source, int32_t without_destination,
             bool keeps_destination = true) {
  using To = typename Sides<decltype(copy)>::Destination;
  using From = typename Sides<decltype(copy)>::Source;
  return {name, without_source, without_destination,
          [](const NullCopy& r) {
            // Bytes that no Copy writes, so that any change shows.
            Held<To, 0xA5> destination;
            EXPECT_EQ(copy(destination.get(), nullptr), r.without_source) << "NULL source";
            EXPECT_TRUE(destination.as_it_was() || !r.keeps_destination);
            Held<From, 0> source;  // An empty record, which any of them copies.
            EXPECT_EQ(copy(nullptr, source.get()), r.without_destination) << "NULL destination";
            EXPECT_TRUE(source.as_it_was());
          },
          keeps_destination};
}

// The two that have no result do nothing; they answer 0 here.
int32_t copy_parameter(TRCP_PARA* dst, const TRCP_PARA* src) {
  KivCopyTRCP_PARA(dst, const_cast<TRCP_PARA*>(src));
  return 0;
}

int32_t copy_job_ids(TPRJ_DEQ_INFO* ids, const TPRJ_LIST* list) {
  KivCopyPrjObId(ids, list);
  return 0;
}

// A missing record fails a Copy with -1, except where a row says otherwise.
const NullCopy kNullCopies[] = {
    row<KivCopyTCACT_INFO>("KivCopyTCACT_INFO", -1, -1),
    row<KivCopyTCACT_PARA>("KivCopyTCACT_PARA", -1, -1),
    row<KivCopyTPORTG_INFO>("KivCopyTPORTG_INFO", -1, -1),
    row<KivCopyTPORT_INFO>("KivCopyTPORT_INFO", -1, -1),
    row<KivCopyTACCESS_INFO>("KivCopyTACCESS_INFO", -1, -1),
    row<KivCopyTCJ_INFO>("KivCopyTCJ_INFO", -1, -1),
    row<KivCopyTSUBST_INFO>("KivCopyTSUBST_INFO", -1, -1),
    row<KivCopyTSUBST_LOC_HIST>("KivCopyTSUBST_LOC_HIST", 0, -1),
    // Without a source *out becomes NULL.
    row<KivCopyTSUBST_LOC_HISTX>("KivCopyTSUBST_LOC_HISTX", 0, -1, false),
    row<KivCopyTCJ_TEXT_INFO>("KivCopyTCJ_TEXT_INFO", -1, -1),
    row<KivCopyTVOID_LIST_TMTRL_OUT_STAT>("KivCopyTVOID_LIST_TMTRL_OUT_STAT", -1, -1),
    row<KivCopyTVOID_LIST_TMTRL_OUT_SPEC>("KivCopyTVOID_LIST_TMTRL_OUT_SPEC", -1, -1),
    row<KivCopyTVOID_LIST_TCTRL_SPEC>("KivCopyTVOID_LIST_TCTRL_SPEC", -1, -1),
    row<KivCopyTMTRL_OUT_STAT>("KivCopyTMTRL_OUT_STAT", -1, -1),
    row<KivCopyTMTRL_OUT_SPEC>("KivCopyTMTRL_OUT_SPEC", -1, -1),
    row<KivCopyTCTRL_SPEC>("KivCopyTCTRL_SPEC", -1, -1),
    row<KivCopyTPAUSE_EVENT>("KivCopyTPAUSE_EVENT", -1, -1),
    row<KivCopyTPRJ_STATE_LIST>("KivCopyTPRJ_STATE_LIST", -1, -1),
    row<copy_parameter>("KivCopyTRCP_PARA", 0, 0),
    row<KivCopyTRCP_INFO>("KivCopyTRCP_INFO", -1, -1),
    row<KivCopyTRCP_ACT_INFO>("KivCopyTRCP_ACT_INFO", -1, -1),
    row<KivCopyTRCP_RENAME_INFO>("KivCopyTRCP_RENAME_INFO", -1, -1),
    row<KivCopyTCAR_INFO>("KivCopyTCAR_INFO", -1, -1),
    row<KivCopyTSLOT_INFO>("KivCopyTSLOT_INFO", -1, -1),
    row<KivCopyTPRJ_INFO>("KivCopyTPRJ_INFO", -1, -1),
    row<KivCopyTPRJ_LIST>("KivCopyTPRJ_LIST", -1, -1),
    row<copy_job_ids>("KivCopyPrjObId", 0, 0),
    row<KivCopyTPRJ_CMD_INFO>("KivCopyTPRJ_CMD_INFO", -1, -1),
    row<KivCopyTPRJ_DEQ_INFO>("KivCopyTPRJ_DEQ_INFO", 0, 0),
    row<KivCopyTCJ_CMD_INFO>("KivCopyTCJ_CMD_INFO", -1, -1),
};

TEST(Copies, AnswerANullRecordAsTheirFunctionSays) {
  for (const NullCopy& copy : kNullCopies) {
    SCOPED_TRACE(copy.name);
    copy.run(copy);
  }
}

}  // namespace
