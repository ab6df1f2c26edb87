#include <pthread.h>

#include <cstdlib>

#include "platform/platform.h"

namespace kiv::platform {

struct Mutex {
  pthread_mutex_t handle;
};

Mutex* create_mutex() {
  auto* mutex = static_cast<Mutex*>(std::malloc(sizeof(Mutex)));
  if (!mutex) return nullptr;
  pthread_mutexattr_t attributes;
  pthread_mutexattr_init(&attributes);
  pthread_mutexattr_settype(&attributes, PTHREAD_MUTEX_RECURSIVE);
  const int error = pthread_mutex_init(&mutex->handle, &attributes);
  pthread_mutexattr_destroy(&attributes);
  if (error == 0) return mutex;
  std::free(mutex);
  return nullptr;
}

void close_mutex(Mutex* mutex) {
  pthread_mutex_destroy(&mutex->handle);
  std::free(mutex);
}

void lock(Mutex* mutex) {
  pthread_mutex_lock(&mutex->handle);
}

void unlock(Mutex* mutex) {
  pthread_mutex_unlock(&mutex->handle);
}

}  // namespace kiv::platform
