/*
 * Answers the wrapped system calls from a few globals that tests set and read through stand_in.
 * Pauses and clock settings are recorded instead of carried out, while clock reads and renames
 * reach the real calls unless a test has arranged otherwise. The state outlasts a test, so reset()
 * has to separate those that use it.
 */
#include "support/stand_in_platform.h"

#include <cerrno>
#include <cstdio>

extern "C" {
int __real_clock_gettime(clockid_t clock, timespec* now);
int __real_rename(const char* from, const char* to);
}

namespace {

std::tm fake_local{};
long fake_milliseconds = 0;
long set_milliseconds = 0;
bool is_clock_refused = false;
int renames_to_fail = 0;
int renames = 0;

}  // namespace

namespace stand_in {

std::vector<long>& pauses() {
  static std::vector<long> all;
  return all;
}

void set_now(const std::tm& local, long milliseconds) {
  fake_local = local;
  fake_milliseconds = milliseconds;
}

std::time_t& clock_set_to() {
  static std::time_t when = 0;
  return when;
}

long clock_set_milliseconds() {
  return set_milliseconds;
}

void refuse_clock(bool refuse) {
  is_clock_refused = refuse;
}

void fail_renames(int count) {
  renames_to_fail = count;
}

int renames_attempted() {
  return renames;
}

void reset() {
  pauses().clear();
  fake_local = {};
  fake_milliseconds = 0;
  clock_set_to() = 0;
  set_milliseconds = 0;
  is_clock_refused = false;
  renames_to_fail = renames = 0;
}

}  // namespace stand_in

extern "C" {

int __wrap_nanosleep(const timespec* pause, timespec*) {
  // 1 s and 500000000 ns are recorded as 1500; what is below a millisecond is dropped.
  stand_in::pauses().push_back(pause->tv_sec * 1000 + pause->tv_nsec / 1000000);
  return 0;
}

int __wrap_clock_gettime(clockid_t clock, timespec* now) {
  // No date has day 0, so it marks a time that is not set.
  if (clock != CLOCK_REALTIME || fake_local.tm_mday == 0) return __real_clock_gettime(clock, now);
  // mktime() may rewrite its argument, so it gets a copy.
  std::tm local = fake_local;
  now->tv_sec = std::mktime(&local);
  now->tv_nsec = fake_milliseconds * 1000000;
  return 0;
}

int __wrap_clock_settime(clockid_t, const timespec* when) {
  if (is_clock_refused) {
    errno = EPERM;
    return -1;
  }
  stand_in::clock_set_to() = when->tv_sec;
  set_milliseconds = when->tv_nsec / 1000000;
  return 0;
}

int __wrap_rename(const char* from, const char* to) {
  ++renames;
  if (renames_to_fail == 0) return __real_rename(from, to);
  // After fail_renames(2), two calls fail and the third is passed on.
  --renames_to_fail;
  errno = EBUSY;
  return -1;
}
}
