// Carriers of a process job, with their slots.
//
// A job whose material comes in carriers (MF 13) sends, for each carrier, its CARRIERID and the
// SLOTID of each slot (kivtavimo/gem300/process_job.h). The extra fields of both records are the
// application's own: Init, Put and Copy carry them and Free releases them, but no message holds
// them, so a received carrier has them 0 or NULL.

#ifndef KIVTAVIMO_GEM300_CARRIER_H
#define KIVTAVIMO_GEM300_CARRIER_H

#include "../base.h"

// ---- A slot ----

typedef struct TSLOT_INFO {
  uint32_t extra_word;
  uint32_t slotid;  // Sent as U1, from its low byte.
  char* extra_text1;
  char* extra_text2;
  char* extra_text3;
} TSLOT_INFO;

// Stores SLOTID and a copy of each text that is not NULL. It clears nothing first: the extra word,
// and each text whose argument is NULL, keep what they held, and a text that it replaces is not
// released. Pass a zeroed record.
KIV_API void KivInitTCAR_SLOT_INFO(TSLOT_INFO* slot, uint32_t slotid, const char* extra_text1,
                                   const char* extra_text2, const char* extra_text3);
// A NULL text becomes an empty text in the copy.
KIV_API int32_t KivCopyTSLOT_INFO(TSLOT_INFO* dst, const TSLOT_INFO* src);
KIV_API void KivFreeTSLOT_INFO(TSLOT_INFO* slot);

// ---- A carrier ----

typedef struct TCAR_INFO {
  uint32_t extra_word;  // Set by no function; Init clears it and Copy carries it.
  char* extra_text1;
  char* carrierid;
  uint32_t extra_number1;
  uint32_t extra_number2;
  uint32_t extra_number3;
  char* extra_text2;
  int32_t count;
  TSLOT_INFO** slots;
} TCAR_INFO;

// A NULL CARRIERID gives an empty text; a NULL extra text leaves its field NULL. Makes `count` free
// slots.
KIV_API void KivInitTCAR_INFO(TCAR_INFO* carrier, const char* carrierid, const char* extra_text1,
                              uint32_t extra_number1, uint32_t extra_number2,
                              uint32_t extra_number3, const char* extra_text2, int32_t count);
// Stores a copy of the slot in the first free slot.
KIV_API int32_t KivPutTCAR_SLOT_INFO(TCAR_INFO* carrier, const TSLOT_INFO* slot);
// Every text of the copy is its own, a NULL one as an empty text. A free slot stays free.
KIV_API int32_t KivCopyTCAR_INFO(TCAR_INFO* dst, const TCAR_INFO* src);
KIV_API void KivFreeTCAR_INFO(TCAR_INFO* carrier);
KIV_API void KivFreeTCAR_INFO_ALL(TCAR_INFO* carrier);

#endif
