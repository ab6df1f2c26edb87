#include <windows.h>

#include "platform/platform.h"

namespace kiv::platform {

// A Mutex* is the system's handle itself.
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

}  // namespace kiv::platform
