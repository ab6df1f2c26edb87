// Stream 1: are you there, equipment status, status-variable names, establishing communication,
// and the off-line and on-line requests.
//
// S1F2, S1F13 and S1F14 take another form from each side. _ToHost encodes the equipment's,
// _ToEQ the host's; _FromHost decodes what the host sent, _FromEQ what the equipment sent. Their
// encode calls store the out length only when the whole body was written, and otherwise leave it
// as the caller had it.

#ifndef KIVTAVIMO_GEM_STREAM1_H
#define KIVTAVIMO_GEM_STREAM1_H

#include "id_list.h"
#include "value_list.h"

// ---- Status-variable names ----

typedef struct TSV_NAME {
  uint32_t svid;
  char* svname;  // Decoded: NULL when empty.
  char* units;   // Decoded: NULL when empty.
} TSV_NAME;

// A slot is free while it holds NULL.
typedef struct TSV_NAME_LIST {
  int32_t count;
  TSV_NAME** entries;
} TSV_NAME_LIST;

// Makes `n` free slots. Returns the list.
KIV_API TSV_NAME_LIST* KivInitTSV_NAME_LIST(TSV_NAME_LIST* list, int32_t n);
// Fills the first free slot, a NULL text as an empty one. The name is spelt so on purpose.
KIV_API int32_t KivPutTSV_NANE_LIST(TSV_NAME_LIST* list, uint32_t svid, const char* svname,
                                    const char* units);
KIV_API void KivFreeTSV_NAME_LIST(TSV_NAME_LIST* list);

// S1F12 status variable namelist reply: L,n {L,3 {U4? SVID, A:127 SVNAME, A:127 UNITS}}
KIV_API int32_t KivEncodeS1F12(TKIV_MSG* msg, const TSV_NAME_LIST* list);
KIV_API int32_t KivDecodeS1F12(TKIV_MSG* msg, TSV_NAME_LIST* list);

// ---- Messages ----

// S1F1 are you there: no body. Its decode call reads nothing and allocates nothing.
KIV_API int32_t KIV_EncodeS1F1(uint8_t* buf, int32_t buflen, uint32_t* outlen);
KIV_API int32_t KIV_DecodeS1F1(const uint8_t* buf, int32_t msglen);

// S1F2 on line data.
// From the equipment: L,2 {A:16 MDLN, A:16 SOFTREV}; each buffer takes 17 bytes. A failed decode
// may have filled `mdln`.
// From the host: L,0. An empty body decodes, too.
KIV_API int32_t KIV_EncodeS1F2_ToHost(uint8_t* buf, int32_t buflen, const char* mdln,
                                      const char* softrev, uint32_t* outlen);
KIV_API int32_t KIV_EncodeS1F2_ToEQ(uint8_t* buf, int32_t buflen, uint32_t* outlen);
KIV_API int32_t KIV_DecodeS1F2_FromHost(const uint8_t* buf, int32_t msglen);
KIV_API int32_t KIV_DecodeS1F2_FromEQ(const uint8_t* buf, int32_t msglen, char* mdln,
                                      char* softrev);

// S1F3 selected equipment status request: L,n {U4? SVID}, as KivEncodeVidList and
// KivDecodeVidList code it.
KIV_API int32_t KIV_EncodeS1F3(uint8_t* buf, int32_t buflen, const uint32_t* svids, int32_t count,
                               uint32_t* outlen);
KIV_API int32_t KIV_DecodeS1F3(const uint8_t* buf, int32_t msglen, uint32_t* svids, int32_t max,
                               int32_t* count);

// S1F4 selected equipment status data: L,n {V SV}, as KivEncodeTV_VALUE_LIST and
// KivDecodeTV_VALUE_LIST code it. L,0 fails the decode.
KIV_API int32_t KIV_EncodeS1F4(uint8_t* buf, int32_t buflen, const TV_VALUE_LIST* list,
                               uint32_t* outlen);
KIV_API int32_t KIV_DecodeS1F4(const uint8_t* buf, int32_t msglen, TV_VALUE_LIST* list);

// S1F11 status variable namelist request: L,n {U4? SVID}, into arrays as S1F3, or with Ext into
// a TVID_LIST as KivDecodeVidListExt fills it.
KIV_API int32_t KIV_EncodeS1F11(uint8_t* buf, int32_t buflen, const uint32_t* svids, int32_t count,
                                uint32_t* outlen);
KIV_API int32_t KIV_DecodeS1F11(const uint8_t* buf, int32_t msglen, uint32_t* svids, int32_t max,
                                int32_t* count);
KIV_API int32_t KIV_EncodeS1F11Ext(uint8_t* buf, int32_t buflen, const TVID_LIST* list,
                                   uint32_t* outlen);
KIV_API int32_t KIV_DecodeS1F11Ext(const uint8_t* buf, int32_t msglen, TVID_LIST* list);

// S1F12 status variable namelist reply: as KivEncodeS1F12
KIV_API int32_t KIV_EncodeS1F12(uint8_t* buf, int32_t buflen, const TSV_NAME_LIST* list,
                                uint32_t* outlen);
KIV_API int32_t KIV_DecodeS1F12(const uint8_t* buf, int32_t msglen, TSV_NAME_LIST* list);

// S1F13 establish communications request: as S1F2
KIV_API int32_t KIV_EncodeS1F13_ToHost(uint8_t* buf, int32_t buflen, const char* mdln,
                                       const char* softrev, uint32_t* outlen);
KIV_API int32_t KIV_EncodeS1F13_ToEQ(uint8_t* buf, int32_t buflen, uint32_t* outlen);
KIV_API int32_t KIV_DecodeS1F13_FromHost(const uint8_t* buf, int32_t msglen);
KIV_API int32_t KIV_DecodeS1F13_FromEQ(const uint8_t* buf, int32_t msglen, char* mdln,
                                       char* softrev);

// S1F14 establish communications acknowledge.
// From the equipment: L,2 {B? COMMACK, L,2 {A:16 MDLN, A:16 SOFTREV}}; each buffer takes 17 bytes.
// From the host: L,2 {B? COMMACK, L,0}.
KIV_API int32_t KIV_EncodeS1F14_ToHost(uint8_t* buf, int32_t buflen, uint32_t commack,
                                       const char* mdln, const char* softrev, uint32_t* outlen);
KIV_API int32_t KIV_EncodeS1F14_ToEQ(uint8_t* buf, int32_t buflen, uint32_t commack,
                                     uint32_t* outlen);
KIV_API int32_t KIV_DecodeS1F14_FromHost(const uint8_t* buf, int32_t msglen, uint32_t* commack);
KIV_API int32_t KIV_DecodeS1F14_FromEQ(const uint8_t* buf, int32_t msglen, uint32_t* commack,
                                       char* mdln, char* softrev);

// S1F15 request off-line: no body. Its decode call reads nothing and allocates nothing.
KIV_API int32_t KIV_EncodeS1F15(uint8_t* buf, int32_t buflen, uint32_t* outlen);
KIV_API int32_t KIV_DecodeS1F15(const uint8_t* buf, int32_t msglen);

// S1F16 off-line acknowledge: B OFLACK
KIV_API int32_t KIV_EncodeS1F16(uint8_t* buf, int32_t buflen, uint32_t oflack, uint32_t* outlen);
KIV_API int32_t KIV_DecodeS1F16(const uint8_t* buf, int32_t msglen, uint32_t* oflack);

// S1F17 request on-line: no body. Its decode call reads nothing and allocates nothing.
KIV_API int32_t KIV_EncodeS1F17(uint8_t* buf, int32_t buflen, uint32_t* outlen);
KIV_API int32_t KIV_DecodeS1F17(const uint8_t* buf, int32_t msglen);

// S1F18 on-line acknowledge: B ONLACK
KIV_API int32_t KIV_EncodeS1F18(uint8_t* buf, int32_t buflen, uint32_t onlack, uint32_t* outlen);
KIV_API int32_t KIV_DecodeS1F18(const uint8_t* buf, int32_t msglen, uint32_t* onlack);

#endif
