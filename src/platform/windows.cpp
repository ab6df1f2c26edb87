#include <windows.h>

#include <io.h>

#include "platform/platform.h"

namespace kiv::platform {

// ---- Mutex: a Mutex* is the system's handle itself ----

Mutex* create_mutex() {
  return static_cast<Mutex*>(CreateMutexA(nullptr, FALSE, nullptr));
}

void close_mutex(Mutex* mutex) {
  CloseHandle(mutex);
}

void lock(Mutex* mutex) {
  WaitForSingleObject(mutex, INFINITE);
}

void unlock(Mutex* mutex) {
  ReleaseMutex(mutex);
}

// ---- Time ----

void sleep_ms(uint32_t ms) {
  Sleep(ms);
}

void beep(uint32_t frequency, uint32_t duration) {
  // Without a speaker the call fails at once, and the beep is a wait.
  if (!Beep(frequency, duration)) Sleep(duration);
}

LocalTime local_time() {
  SYSTEMTIME now{};
  GetLocalTime(&now);
  return {now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond, now.wMilliseconds};
}

bool set_local_time(const LocalTime& time) {
  const auto word = [](int32_t value) { return static_cast<WORD>(value); };
  const bool fits = time.year >= 0 && time.year <= 0xFFFF && time.month >= 0 &&
                    time.month <= 0xFFFF && time.day >= 0 && time.day <= 0xFFFF && time.hour >= 0 &&
                    time.minute >= 0 && time.second >= 0 && time.milliseconds >= 0;
  if (!fits) return false;
  SYSTEMTIME when{word(time.year),   word(time.month),       0,
                  word(time.day),    word(time.hour),        word(time.minute),
                  word(time.second), word(time.milliseconds)};
  return SetLocalTime(&when) != 0;
}

// ---- Files and directories ----

bool exists(const char* path) {
  return _access(path, 0) == 0;
}

// Names that differ only in case name the same file.
bool same_file(const char* a, const char* b) {
  return exists(a) && _stricmp(a, b) == 0;
}

bool same_file_through_link(const char*, const char*) {
  return false;
}

bool current_directory(char* path, uint32_t size) {
  const DWORD length = GetCurrentDirectoryA(size, path);
  return length > 0 && length < size;
}

bool enter_directory(const char* path) {
  return SetCurrentDirectoryA(path) != 0;
}

bool make_directory(const char* path) {
  return CreateDirectoryA(path, nullptr) != 0;
}

// ---- Events ----

Wait wait_for(void* handle, uint32_t ms) {
  switch (WaitForSingleObject(handle, ms)) {
    case WAIT_TIMEOUT:
      return Wait::timed_out;
    case WAIT_FAILED:
      return Wait::failed;
    default:
      return Wait::signalled;
  }
}

}  // namespace kiv::platform
