// What the library needs of the operating system. windows.cpp and posix.cpp each provide all of it.

#pragma once

namespace kiv::platform {

// ---- A mutex that its holder may lock again ----

struct Mutex;

// Null if the system refuses.
Mutex* create_mutex();
void close_mutex(Mutex* mutex);
// Waits for as long as it takes.
void lock(Mutex* mutex);
void unlock(Mutex* mutex);

}  // namespace kiv::platform
