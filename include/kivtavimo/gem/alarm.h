// Alarms: S5F1 to S5F6.

#ifndef KIVTAVIMO_GEM_ALARM_H
#define KIVTAVIMO_GEM_ALARM_H

#include "../items.h"

// ALTX goes out as exactly this many characters: cut, or padded with spaces.
#define KIV_ALTX_WIDTH 40

// ---- An alarm ----

typedef struct TAL_S5F1_INFO {
  uint32_t set;  // Not 0 when the alarm is set. S5F1 only: S5F6 leaves it 0 and never sends it.
  uint32_t alid;
  uint32_t alcd;  // Low byte. S5F1: the category, bits 1 to 7. S5F6: the whole ALCD byte.
  char* altx;
} TAL_S5F1_INFO;

// ALTX becomes exactly 40 characters, in a block of 41 bytes.
KIV_API void KivInitTAL_S5F1_INFO(TAL_S5F1_INFO* alarm, uint32_t alid, uint8_t alcd,
                                  const char* altx, uint32_t set);
// ALTX is copied at its own length.
KIV_API int32_t KivCopyTAL_S5F1_INFO(TAL_S5F1_INFO* dst, const TAL_S5F1_INFO* src);
KIV_API void KivFreeTAL_S5F1_INFO(TAL_S5F1_INFO* alarm);

// Cuts the caller's text at 40 characters, or pads it with spaces to 40. Its buffer must hold 41
// bytes. NULL is ignored.
KIV_API void KivAdjustAltx(char* altx);

// ---- The list of S5F6 ----

typedef struct TAL_S5F6_LIST {
  int32_t count;
  TAL_S5F1_INFO** entries;
} TAL_S5F6_LIST;

KIV_API void KivInitTAL_S5F6_LIST(TAL_S5F6_LIST* list, int32_t count);
// -1 also for a NULL alarm.
KIV_API int32_t KivPutTAL_S5F6_LIST(TAL_S5F6_LIST* list, const TAL_S5F1_INFO* alarm);
// Returns the ALID of entry `index`, stores its ALCD byte and copies its ALTX into `altx`, which
// must hold the whole text: up to 256 bytes for a decoded entry, 41 for one put from an alarm that
// KivInitTAL_S5F1_INFO made. -1 for a NULL list, and for an index that names no filled slot;
// `altx` is then "" (but for a NULL list). An ALID of 0xFFFFFFFF reads the same as a failure.
KIV_API int32_t KivGetTAL_S5F6_INFO(const TAL_S5F6_LIST* list, int32_t index, uint32_t* alcd,
                                    char* altx);
KIV_API void KivFreeTAL_S5F6_LIST(TAL_S5F6_LIST* list);

// ---- Alarm information, for the application: no message carries it ----

typedef struct TAL_INFO {
  uint32_t word1;
  char* text1;
  uint32_t word2;
  char* text2;
  uint32_t word3;
  char* text3;
  uint32_t word4;
  char* text4;
  uint32_t word5;
} TAL_INFO;

// A NULL text becomes an empty one in the copy.
KIV_API int32_t KivCopyTAL_INFO(TAL_INFO* dst, const TAL_INFO* src);
KIV_API void KivFreeTAL_INFO(TAL_INFO* info);

// ---- Messages ----

// S5F1 alarm report send: L,3 {B ALCD, U4 ALID, A:255 ALTX}
// ALCD carries the set flag in bit 8 (0x80) and ALCD in bits 1 to 7. ALTX is sent as exactly 40
// characters. The decoder rewinds, and keeps an empty ALTX as "".
KIV_API int32_t KIV_EncodeS5F1(uint8_t* buf, int32_t buflen, const TAL_S5F1_INFO* alarm,
                               uint32_t* outlen);
KIV_API int32_t KIV_DecodeS5F1(const uint8_t* buf, int32_t msglen, TAL_S5F1_INFO* alarm);
KIV_API int32_t KivEncodeS5F1(TKIV_MSG* msg, const TAL_S5F1_INFO* alarm);
KIV_API int32_t KivDecodeS5F1(TKIV_MSG* msg, TAL_S5F1_INFO* alarm);

// S5F2 alarm report acknowledge: B ACKC5
KIV_API int32_t KIV_EncodeS5F2(uint8_t* buf, int32_t buflen, uint32_t ackc5, uint32_t* outlen);
KIV_API int32_t KIV_DecodeS5F2(const uint8_t* buf, int32_t msglen, uint32_t* ackc5);
KIV_API int32_t KivEncodeS5F2(TKIV_MSG* msg, uint32_t ackc5);

// S5F3 enable or disable alarm send: L,2 {B ALED, U4 ALID}
// A non-zero `all` sends an empty ALID, which stands for every alarm. The decoder rewinds; it sets
// *alid and *aled to 0 first, and writes *all only on success: 1 for an empty ALID, else 0.
KIV_API int32_t KIV_EncodeS5F3(uint8_t* buf, int32_t buflen, uint32_t alid, uint32_t aled,
                               uint32_t all, uint32_t* outlen);
KIV_API int32_t KIV_DecodeS5F3(const uint8_t* buf, int32_t msglen, uint32_t* alid, uint32_t* aled,
                               uint32_t* all);
KIV_API int32_t KivEncodeS5F3(TKIV_MSG* msg, uint32_t alid, uint32_t aled, uint32_t all);
KIV_API int32_t KivDecodeS5F3(TKIV_MSG* msg, uint32_t* alid, uint32_t* aled, uint32_t* all);

// S5F4 enable or disable alarm acknowledge: B ACKC5
KIV_API int32_t KIV_EncodeS5F4(uint8_t* buf, int32_t buflen, uint32_t ackc5, uint32_t* outlen);
KIV_API int32_t KIV_DecodeS5F4(const uint8_t* buf, int32_t msglen, uint32_t* ackc5);

// S5F5 list alarms request: U4 ALID with n elements; none asks for every alarm.
// The decoder copies the ALIDs into the caller's array of `max` words, and fails if there are more.
// It stores their number in *n, which a failure leaves alone. An empty body reads as an empty ALID.
KIV_API int32_t KIV_EncodeS5F5(uint8_t* buf, int32_t buflen, const uint32_t* alids, int32_t n,
                               uint32_t* outlen);
KIV_API int32_t KIV_DecodeS5F5(const uint8_t* buf, int32_t msglen, uint32_t* alids, uint32_t max,
                               uint32_t* n);
KIV_API int32_t KivEncodeS5F5(TKIV_MSG* msg, const uint32_t* alids, int32_t n);
KIV_API int32_t KivDecodeS5F5(TKIV_MSG* msg, uint32_t* alids, uint32_t max, uint32_t* n);

// S5F6 list alarm data: L,n {L,3 {B ALCD?, U4 ALID, A:255 ALTX}}
// ALCD is sent and read as it stands, and an empty one reads as 255. ALTX is sent as exactly 40
// characters; an empty one reads as NULL. The encoder stops at the first item that fails. An empty
// body reads as L,0.
KIV_API int32_t KIV_EncodeS5F6(uint8_t* buf, int32_t buflen, const TAL_S5F6_LIST* list,
                               uint32_t* outlen);
KIV_API int32_t KIV_DecodeS5F6(const uint8_t* buf, int32_t msglen, TAL_S5F6_LIST* list);
KIV_API int32_t KivEncodeS5F6(TKIV_MSG* msg, const TAL_S5F6_LIST* list);
KIV_API int32_t KivDecodeS5F6(TKIV_MSG* msg, TAL_S5F6_LIST* list);

#endif
