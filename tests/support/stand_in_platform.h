// Stand-ins for the system calls behind the clock, the pauses and renames, which the linker's
// --wrap sends here in the internal tests. The clock is never set, and nothing sleeps.

#pragma once

#include <ctime>
#include <vector>

namespace stand_in {

// Every pause since the last reset, in milliseconds.
std::vector<long>& pauses();

// The local time that the clock reads; a zeroed one reads the real clock.
void set_now(const std::tm& local, long milliseconds);

// The time that the library last set the clock to, or 0 if it has not, with its milliseconds; and
// whether it may.
std::time_t& clock_set_to();
long clock_set_milliseconds();
void refuse_clock(bool refuse);

// How many renames to fail before one is let through; and those attempted.
void fail_renames(int count);
int renames_attempted();

// Clears all of the above.
void reset();

}  // namespace stand_in
