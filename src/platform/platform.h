// What the library needs of the operating system. windows.cpp and posix.cpp each provide all of it.

#pragma once

#include <cstdint>

namespace kiv::platform {

// ---- A mutex that its holder may lock again ----

struct Mutex;

// Null if the system refuses.
Mutex* create_mutex();
void close_mutex(Mutex* mutex);
// Waits for as long as it takes.
void lock(Mutex* mutex);
void unlock(Mutex* mutex);

// ---- Time ----

void sleep_ms(uint32_t ms);
// Sounds for `duration` milliseconds; where there is no speaker, the wait alone.
void beep(uint32_t frequency, uint32_t duration);

struct LocalTime {
  int32_t year;
  int32_t month;  // 1 to 12
  int32_t day;
  int32_t hour;
  int32_t minute;
  int32_t second;
  int32_t milliseconds;
};

LocalTime local_time();
// False if the clock refuses, an impossible date among other reasons.
bool set_local_time(const LocalTime& time);

// ---- Files and directories ----

// Whether the path names something that exists.
bool exists(const char* path);
// Whether the two paths name the same file, which exists.
bool same_file(const char* a, const char* b);
// Whether they name the same file through a symbolic link: one is a link to the other, or both
// link to a third. Windows: never, since its names are compared as texts.
bool same_file_through_link(const char* a, const char* b);

// How the parts of a path are joined. Where the system has no drives, a drive part such as C:
// names the root.
#ifdef _WIN32
constexpr char kSeparator = '\\';
constexpr bool kHasDrives = true;
#else
constexpr char kSeparator = '/';
constexpr bool kHasDrives = false;
#endif

// Copies the current directory into `path` (`size` bytes). False if it does not fit.
bool current_directory(char* path, uint32_t size);
bool enter_directory(const char* path);
bool make_directory(const char* path);

// ---- The application's events ----

enum class Wait { signalled, timed_out, failed };

// Waits up to `ms`, as a monotonic clock counts them, for the handle to be signalled; a signal that
// the application handles does not shorten the wait. On POSIX the handle is a file descriptor cast
// to a pointer, signalled while it is readable; the wait consumes nothing.
Wait wait_for(void* handle, uint32_t ms);

}  // namespace kiv::platform
