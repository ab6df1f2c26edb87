// Recipe retrieval: S15F17 and the recipe data of S15F18, with its named sections.

#ifndef KIVTAVIMO_GEM300_RECIPE_RETRIEVAL_H
#define KIVTAVIMO_GEM300_RECIPE_RETRIEVAL_H

#include "recipe.h"

// ---- The request ----

typedef struct TRCP_RETRIEVE_INFO {
  char* rcpspec;
  uint32_t rcpseccode;  // Only the low byte travels.
} TRCP_RETRIEVE_INFO;

KIV_API void KivInitTRCP_RETRIEVE_INFO(TRCP_RETRIEVE_INFO* request, const char* rcpspec,
                                       uint32_t rcpseccode);
KIV_API void KivFreeTRCP_RETRIEVE_INFO(TRCP_RETRIEVE_INFO* request);

// ---- The recipe data ----

typedef struct TRCP_ATTR {
  char* rcpattrid;
  uint32_t format;
  int32_t count;
  void* data;
} TRCP_ATTR;

typedef struct TRCP_SECNM {
  char* rcpsecnm;
  int32_t count;
  TRCP_ATTR** attributes;
} TRCP_SECNM;

// The recipe data list holds `q` elements: the attribute section, then RCPBODY if q is 2 or more,
// then the parameter sections if q is 3.
typedef struct TRCP_S15F18_INFO {
  int32_t q;
  int32_t attribute_size;  // 2 if there is an attribute section, 0 if not.
  TRCP_SECNM* attribute_section;
  char* rcpbody;
  int32_t section_count;
  TRCP_SECNM** sections;
  uint32_t rmack;
  int32_t error_count;
  TERR_INFO** errors;
} TRCP_S15F18_INFO;

KIV_API void KivFreeTRCP_ATTR(TRCP_ATTR* attribute);
KIV_API void KivFreeTRCP_SECNM(TRCP_SECNM* section);

// Makes an empty attribute section if `attribute_size` is 2, `section_count` free section slots
// and `error_count` free error slots. A NULL body stays NULL. -1, with the record cleared, for a q
// outside 1 to 3 or an attribute size other than 0 and 2.
KIV_API int32_t KivInitTRCP_S15F18_INFO(TRCP_S15F18_INFO* data, int32_t q, int32_t attribute_size,
                                        const char* rcpbody, int32_t section_count, uint32_t rmack,
                                        int32_t error_count);
// Names the attribute section and gives it `count` free attribute slots, replacing what it held; a
// NULL name keeps the name that it had. -1 if the record has no attribute section.
KIV_API int32_t KivPutTRCP_S15F18_M_SECNM_INFO(TRCP_S15F18_INFO* data, const char* rcpsecnm,
                                               int32_t count);
// Stores an attribute in the first free slot of the attribute section. -1 if there is no such
// section, or no free slot. A NULL name stays NULL; the value is taken as KivPutTRCP_PARA takes it.
KIV_API int32_t KivPutTRCP_M_SECNM_ATTR(TRCP_S15F18_INFO* data, const char* rcpattrid,
                                        uint32_t format, int32_t count, const void* value);
// Stores a section of `count` free attribute slots in the first free section slot. A NULL name
// stays NULL.
KIV_API int32_t KivPutTRCP_S15F18_SECNM_INFO(TRCP_S15F18_INFO* data, const char* rcpsecnm,
                                             int32_t count);
// Stores an attribute in section `index`, as KivPutTRCP_M_SECNM_ATTR does. -1 if there is no such
// section.
KIV_API int32_t KivPutTRCP_SECNM_ATTR(TRCP_S15F18_INFO* data, int32_t index, const char* rcpattrid,
                                      uint32_t format, int32_t count, const void* value);
KIV_API int32_t KivPutTRCP_S15F18_ERR(TRCP_S15F18_INFO* data, uint32_t errcode,
                                      const char* errtext);
KIV_API void KivFreeTRCP_S15F18_INFO(TRCP_S15F18_INFO* data);

// ---- Messages ----
// The encoders write every item that fits; the decoders rewind.

// S15F17 recipe retrieve request: L,2 {A:1024 RCPSPEC, B? RCPSECCODE}
// An empty RCPSPEC decodes as NULL.
KIV_API int32_t KIV_EncodeS15F17(uint8_t* buf, int32_t buflen, const TRCP_RETRIEVE_INFO* request,
                                 uint32_t* outlen);
KIV_API int32_t KIV_DecodeS15F17(const uint8_t* buf, int32_t msglen, TRCP_RETRIEVE_INFO* request);
KIV_API int32_t KivEncodeS15F17(TKIV_MSG* msg, const TRCP_RETRIEVE_INFO* request);
KIV_API int32_t KivDecodeS15F17(TKIV_MSG* msg, TRCP_RETRIEVE_INFO* request);

// S15F18 recipe data:
//   L,2 {L,q {ATTRIBUTES, A:65536 RCPBODY, L,m {L,2 {SECTION}}}, RMSTATUS}
//   ATTRIBUTES:  L,2 {SECTION}, or L,0 where there is no attribute section
//   SECTION:     A:65536 RCPSECNM, L,n {L,2 {A:65536 RCPATTRID, any RCPATTRDATA}}
// Of the q elements, 0 to 3, only the first q stand in the list. A value has at most 65,536 bytes
// and gets a buffer also when it is an empty text. Decoded texts are never NULL.
KIV_API int32_t KIV_EncodeS15F18(uint8_t* buf, int32_t buflen, const TRCP_S15F18_INFO* data,
                                 uint32_t* outlen);
KIV_API int32_t KIV_DecodeS15F18(const uint8_t* buf, int32_t msglen, TRCP_S15F18_INFO* data);
KIV_API int32_t KivEncodeS15F18(TKIV_MSG* msg, const TRCP_S15F18_INFO* data);
KIV_API int32_t KivDecodeS15F18(TKIV_MSG* msg, TRCP_S15F18_INFO* data);
// The two items of a SECTION whose list header has been read, into the caller's record, which
// keeps what was read after a failure. `scratch` is not used.
KIV_API int32_t KivDecodeTRCP_SECNM(TKIV_MSG* msg, char* scratch, TRCP_SECNM* section);

#endif
