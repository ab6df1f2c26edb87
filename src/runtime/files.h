// The steps of a rename, for the tests.

#pragma once

#include <cstdint>

namespace kiv {

// Removes the file if it exists: 0 if it did not, else the removal's result.
int32_t KivRemoveFile(const char* path);
// Moves `from` to `to`, replacing a file of that name, with up to 50 attempts. 0 when `from` bears
// the new name, or already did; -1 for a missing `from`, and where one name is a symbolic link to
// the other's file or both link to one, which leave both names alone, and when every attempt
// failed, after `to` was removed.
int32_t KivRenameFileRetry(const char* from, const char* to);

}  // namespace kiv
