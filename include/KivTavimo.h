// KivTavimo builds and reads SECS-II message bodies (SEMI E5, GEM, GEM300).
//
// This is the one header that an application includes; it is valid C99 and C++. Its pieces are the
// reference manual. The rules below hold everywhere, and a piece only says what departs from them.
//
// Message calls
//   Call KIV_StartTavimo first. Until then every KIV_Encode and KIV_Decode call returns -1 and
//   touches nothing.
//
//   KIV_EncodeSxFy(buf, buflen, ..., outlen) writes a message into the `buflen` bytes at `buf` and
//   stores its length in *outlen; after a failure that is the length of what was written.
//   KIV_DecodeSxFy(buf, msglen, ...) reads the message of `msglen` bytes at `buf`. It never looks
//   at the header, and ignores what follows the last item that it needs.
//
//   In buffer mode 0 the buffer starts with the ten-byte header and all three lengths include it.
//   An encode call writes the stream and W-bit (set for odd functions) into byte 2 and the function
//   into byte 3, and leaves the other eight bytes alone. In any other mode the buffer is the body.
//
//   KivEncodeSxFy and KivDecodeSxFy, without the underscore, code the same body on a TKIV_MSG that
//   the caller has prepared (kivtavimo/items.h). Encoders append to what the record holds. Decoders
//   go on from its position, unless they are said to rewind: to start again at the first item.
//
// Results
//   0 is success and -1 failure. An encode fails when the body does not fit, and when the record
//   does not describe a well-formed body: a free slot below a count, a count without its array,
//   elements without a buffer, or a list value whose elements the record does not hold. A decode
//   fails on a body of another shape, a cut-off body and anything above a limit; nothing is ever
//   truncated. Lists may nest 256 deep within a value; a deeper tree fails the decode, the encode
//   and the Copy. Free releases a tree of any depth.
//
// Layouts
//   L,2 {A PPID, U4 LENGTH} is a list of two items with these formats and SEMI names.
//   A:80 is a text of at most 80 characters. Limits bind decoders only.
//   U4 has exactly one element. U4? may also arrive empty, and then reads as 0.
//   "any" is one item of any format; an empty list counts as one, a list with elements does not.
//   A "tree" is one item of any format, or a list of trees.
//   A number that stands alone, as an argument or a record's field, is a 32-bit word, of which a
//   narrower item carries the low bytes. The elements of a value array (the `data` of
//   TS6F11_V_INFO, TRCP_PARA and the like) have their format's own width, as
//   kiv_get_item_unit_size gives it: one byte for U1, eight for F8 (kivtavimo/values.h).
//   DATAID is sent as 0 and dropped on receipt.
//
// Records
//   The caller provides a record; the record owns every text, array and entry that it points to.
//   - Init clears the record, copies its arguments and makes `count` free slots (no array for a
//     count below 1). A free slot holds NULL, or KIV_FREE_WORD in an array of words.
//   - Put stores a deep copy in the first free slot, or returns -1 if there is none.
//   - Copy makes a deep copy, or returns -1 if either record is NULL (unless its comment gives
//     another answer).
//   - Free releases the contents and clears the record. It ignores NULL and may be called twice.
//     A Free whose name ends in _ALL also frees the record, which must be a tracked block.
//   - A decoder fills the record for the caller to Free. After a failure it leaves it cleared.
//   Init, Copy and the decoders overwrite a record without releasing what it held.
//   A NULL text counts as an empty one, both as an argument and in a record that is copied or sent.
//   Pointers through which a call returns something must not be NULL.
//
// Out of memory
//   A call that has a result returns -1 and leaves nothing half-made. An Init or Copy leaves its
//   record cleared, so that every Put fails and Free is safe.
//
// Threads
//   Any number of threads may encode and decode at once, each on its own buffers and records. The
//   start-up, the buffer mode, the name tables and the leak tracker's switch and report are
//   process-wide: change them while no other thread is in the library.

#ifndef KIVTAVIMO_H
#define KIVTAVIMO_H

#include "kivtavimo/clock.h"
#include "kivtavimo/files.h"
#include "kivtavimo/items.h"
#include "kivtavimo/memory.h"
#include "kivtavimo/startup.h"
#include "kivtavimo/text.h"
#include "kivtavimo/values.h"
#include "kivtavimo/waits.h"

#include "kivtavimo/gem/alarm.h"
#include "kivtavimo/gem/constants.h"
#include "kivtavimo/gem/enhanced_command.h"
#include "kivtavimo/gem/event_report.h"
#include "kivtavimo/gem/formatted_program.h"
#include "kivtavimo/gem/host_command.h"
#include "kivtavimo/gem/id_list.h"
#include "kivtavimo/gem/limits.h"
#include "kivtavimo/gem/process_program.h"
#include "kivtavimo/gem/report_definition.h"
#include "kivtavimo/gem/spooling.h"
#include "kivtavimo/gem/stream1.h"
#include "kivtavimo/gem/stream10.h"
#include "kivtavimo/gem/trace.h"
#include "kivtavimo/gem/value_list.h"

#include "kivtavimo/gem300/access.h"
#include "kivtavimo/gem300/attribute_values.h"
#include "kivtavimo/gem300/carrier.h"
#include "kivtavimo/gem300/carrier_action.h"
#include "kivtavimo/gem300/control_job.h"
#include "kivtavimo/gem300/control_job_command.h"
#include "kivtavimo/gem300/errors.h"
#include "kivtavimo/gem300/job_command.h"
#include "kivtavimo/gem300/job_states.h"
#include "kivtavimo/gem300/name_tables.h"
#include "kivtavimo/gem300/port_action.h"
#include "kivtavimo/gem300/process_job.h"
#include "kivtavimo/gem300/recipe.h"
#include "kivtavimo/gem300/recipe_namespace.h"
#include "kivtavimo/gem300/recipe_retrieval.h"
#include "kivtavimo/gem300/stream14.h"
#include "kivtavimo/gem300/substrate.h"

#endif
