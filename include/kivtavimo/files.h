// File names, files and directories, for the application. The library itself does not use them.
//
// Texts are NUL-terminated, in the system's code page; a Shift-JIS character is kept whole, so its
// second byte is never taken for a backslash. Either slash separates the parts of a path. A NULL
// name or path reads as an empty one, which names no file; `dst` must not be NULL.

#ifndef KIVTAVIMO_FILES_H
#define KIVTAVIMO_FILES_H

#include "base.h"

// Removes one enclosing pair of double quotes, then turns each doubled backslash into one. Returns
// name.
KIV_API char* kiv_decode_file_name(char* name);
// Writes twice each backslash that no other backslash follows, and once one that another follows,
// so a run of n backslashes grows to n + 1. name needs room for twice its length, plus the
// terminator; where memory is refused it is left as it was. Returns name.
KIV_API char* kiv_encode_file_name(char* name);
// Copies the path up to its first dot, or all of it.
KIV_API void kiv_get_file_name(char* dst, const char* path);
// Copies what follows the path's first dot; for a path without a dot, three spaces. Returns dst.
KIV_API char* kiv_get_ext_name(char* dst, const char* path);
// Unlike most checks: 1 when the file can be opened for reading, else 0.
KIV_API int32_t kiv_ck_file_exist(const char* path);
// Moves the file to its name without the last four characters, followed by `ext` (".bak"
// replaces ".txt"). A file of the new name is removed first; then the move is retried for up to a
// second while the file is held open elsewhere. 0 once the file bears the new name, or already
// did: the new name is the path itself, a second hard link of the file, or on Windows the same
// name in another case. -1, changing nothing, for a missing file, a path shorter than four
// characters, a NULL `ext`, refused memory, and where one name is a symbolic link to the other's
// file or both link to one file (not looked at on Windows). -1 also for a rename that kept
// failing: the file keeps its old name, and the file of the new name is gone.
KIV_API int32_t kiv_rename_file(const char* path, const char* ext);
// Creates each missing directory of the path and returns 0; -1 when one can be neither entered
// nor created (those created before it stay), and, creating nothing, when memory is refused or the
// current directory is longer than 4095 bytes. A path that starts without a drive, such as C:, is
// taken from the root, not from the current directory; on a system without drives a leading drive
// names the root. The current directory is changed during the call and restored at its end.
KIV_API int32_t kiv_create_directory(const char* path);

#endif
