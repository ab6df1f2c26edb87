#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <ctime>

#include "platform/platform.h"

namespace kiv::platform {

// ---- Mutex ----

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

// ---- Time ----

void sleep_ms(uint32_t ms) {
  timespec rest{static_cast<time_t>(ms / 1000), static_cast<long>(ms % 1000) * 1000000};
  while (nanosleep(&rest, &rest) != 0 && errno == EINTR) {
  }
}

// The terminal's bell, where the process has a terminal, for as long as the beep lasts.
void beep(uint32_t /*frequency*/, uint32_t duration) {
  const int terminal = open("/dev/tty", O_WRONLY | O_NOCTTY | O_CLOEXEC);
  if (terminal >= 0) {
    [[maybe_unused]] const ssize_t written = write(terminal, "\a", 1);
    close(terminal);
  }
  sleep_ms(duration);
}

LocalTime local_time() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  tm fields{};
  localtime_r(&now.tv_sec, &fields);
  return {fields.tm_year + 1900,
          fields.tm_mon + 1,
          fields.tm_mday,
          fields.tm_hour,
          fields.tm_min,
          fields.tm_sec,
          static_cast<int32_t>(now.tv_nsec / 1000000)};
}

bool set_local_time(const LocalTime& time) {
  tm fields{};
  fields.tm_year = time.year - 1900;
  fields.tm_mon = time.month - 1;
  fields.tm_mday = time.day;
  fields.tm_hour = time.hour;
  fields.tm_min = time.minute;
  fields.tm_sec = time.second;
  fields.tm_isdst = -1;
  const time_t seconds = mktime(&fields);
  // mktime normalises: 13 months is a later year. A date that it changed was impossible.
  const bool is_possible = fields.tm_year == time.year - 1900 && fields.tm_mon == time.month - 1 &&
                           fields.tm_mday == time.day && fields.tm_hour == time.hour &&
                           fields.tm_min == time.minute && fields.tm_sec == time.second &&
                           time.milliseconds >= 0 && time.milliseconds < 1000;
  if (!is_possible || seconds == -1) return false;
  const timespec when{seconds, static_cast<long>(time.milliseconds) * 1000000};
  return clock_settime(CLOCK_REALTIME, &when) == 0;
}

// ---- Files and directories ----

bool exists(const char* path) {
  return access(path, F_OK) == 0;
}

bool same_file(const char* a, const char* b) {
  struct stat first {};
  struct stat second {};
  return stat(a, &first) == 0 && stat(b, &second) == 0 && first.st_dev == second.st_dev &&
         first.st_ino == second.st_ino;
}

bool same_file_through_link(const char* a, const char* b) {
  struct stat first {};
  struct stat second {};
  // lstat looks at the names themselves, and finds two entries where one of them is a link.
  return same_file(a, b) && lstat(a, &first) == 0 && lstat(b, &second) == 0 &&
         (first.st_dev != second.st_dev || first.st_ino != second.st_ino);
}

bool current_directory(char* path, uint32_t size) {
  return getcwd(path, size) != nullptr;
}

bool enter_directory(const char* path) {
  return chdir(path) == 0;
}

bool make_directory(const char* path) {
  return mkdir(path, 0777) == 0;
}

// ---- Events ----

namespace {

int64_t monotonic_ns() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return int64_t{now.tv_sec} * 1000000000 + now.tv_nsec;
}

}  // namespace

Wait wait_for(void* handle, uint32_t ms) {
  const auto descriptor = reinterpret_cast<intptr_t>(handle);
  if (descriptor < 0 || descriptor > INT32_MAX) return Wait::failed;
  const int64_t end = monotonic_ns() + int64_t{ms} * 1000000;
  for (;;) {
    // Whole milliseconds, rounded up, so that the wait lasts at least its time.
    const int64_t left = std::max<int64_t>(end - monotonic_ns() + 999999, 0) / 1000000;
    pollfd event{static_cast<int>(descriptor), POLLIN, 0};
    const int ready = poll(&event, 1, static_cast<int>(left));
    // A signal that the application handles ends the poll early; the wait goes on for the rest.
    if (ready < 0 && errno == EINTR) continue;
    if (ready == 0) return Wait::timed_out;
    if (ready < 0 || (event.revents & (POLLNVAL | POLLERR)) != 0) return Wait::failed;
    return Wait::signalled;
  }
}

}  // namespace kiv::platform
