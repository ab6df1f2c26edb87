// Beeps and the local date and time, for the application. The library itself does not use them.

#ifndef KIVTAVIMO_CLOCK_H
#define KIVTAVIMO_CLOCK_H

#include "base.h"

// The beeps return when they have sounded. On Windows they sound the speaker; elsewhere they ring
// the terminal's bell, if there is a terminal. Either way a beep lasts its duration.

// Two beeps of 500 Hz for 100 ms, each followed by a pause of 500 ms.
KIV_API void KivBeepErr(void);
// One beep of 500 Hz for 10 ms.
KIV_API void KivBeepAccept(void);
// A pause of `pause` ms, then `count` beeps (at least one) with no pause between them.
KIV_API void KivBeepExt(uint32_t frequency, uint32_t duration, int32_t count, uint32_t pause);

// Writes the local date and time after a pattern into `out`, which needs the pattern's length plus
// one. A run of one of these upper-case letters is replaced by the last digits of its field, as
// many as the run is long, up to the field's width: Y year (4), M month (2), D day (2), H hour (2),
// N minute (2), S second (2), C hundredths of a second (2). Every other character, lower-case
// letters among them, is copied. So YYYYMMDDHHNNSSCC gives the 16-digit TIME of S2F31.
KIV_API void FormatDateTimeExt(char* out, const char* pattern);
KIV_API void KivFormatDateTime(char* out, const char* pattern);

// Sets the local clock from a 16-digit TIME, YYYYMMDDhhmmsscc. 0 when the clock was set; 1 for a
// shorter text, an impossible date, or a clock that refuses.
KIV_API int32_t KivSetDateTimeX(const char* text);

#endif
