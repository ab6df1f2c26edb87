// Beeps and the local date and time.

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "KivTavimo.h"
#include "platform/platform.h"
#include "runtime/numbers.h"
#include "runtime/text.h"

using namespace kiv;

namespace {

// The number of characters equal to c from p on.
size_t KivCountCharRun(const char* p, char c) {
  size_t count = 0;
  while (p[count] == c) ++count;
  return count;
}

struct Field {
  char letter;
  int32_t width;
  int32_t platform::LocalTime::*value;
  int32_t divisor;  // The clock's milliseconds are shown as hundredths.
};

constexpr Field kFields[] = {
    {'Y', 4, &platform::LocalTime::year, 1},          {'M', 2, &platform::LocalTime::month, 1},
    {'D', 2, &platform::LocalTime::day, 1},           {'H', 2, &platform::LocalTime::hour, 1},
    {'N', 2, &platform::LocalTime::minute, 1},        {'S', 2, &platform::LocalTime::second, 1},
    {'C', 2, &platform::LocalTime::milliseconds, 10},
};

// The field of a pattern letter, or null for a character that is copied.
const Field* field_of(char letter) {
  for (const Field& field : kFields) {
    if (field.letter == letter) return &field;
  }
  return nullptr;
}

int32_t number_at(const char* text, size_t from, size_t length) {
  return static_cast<int32_t>(parse_decimal(std::string_view(text + from, length)));
}

}  // namespace

// ---- Beeps ----

void KivBeepErr() {
  for (int i = 0; i < 2; ++i) {
    platform::beep(500, 100);
    platform::sleep_ms(500);
  }
}

void KivBeepAccept() {
  platform::beep(500, 10);
}

void KivBeepExt(uint32_t frequency, uint32_t duration, int32_t count, uint32_t pause) {
  platform::sleep_ms(pause);
  for (int32_t i = 0; i < (count < 1 ? 1 : count); ++i) platform::beep(frequency, duration);
}

// ---- Date and time ----

void FormatDateTimeExt(char* out, const char* pattern) {
  const platform::LocalTime now = platform::local_time();
  *out = '\0';
  pattern = view(pattern).data();  // No pattern is an empty one.
  while (*pattern) {
    const Field* field = field_of(*pattern);
    if (!field) {
      *out++ = *pattern++;
      *out = '\0';
      continue;
    }
    const size_t run = KivCountCharRun(pattern, *pattern);
    pattern += run;
    char digits[16];
    const int length = std::snprintf(digits, sizeof digits, "%0*d", field->width,
                                     now.*field->value / field->divisor);
    const std::string_view text(digits, static_cast<size_t>(length));
    const size_t kept = std::min({run, static_cast<size_t>(field->width), text.size()});
    write_text(out, after(text, text.size() - kept));
    out += kept;
  }
}

void KivFormatDateTime(char* out, const char* pattern) {
  FormatDateTimeExt(out, pattern);
}

int32_t KivSetDateTimeX(const char* text) {
  constexpr size_t kTimeLength = 16;
  if (view(text, kTimeLength).size() < kTimeLength) return 1;
  const platform::LocalTime time{
      number_at(text, 0, 4),       number_at(text, 4, 2),  number_at(text, 6, 2),
      number_at(text, 8, 2),       number_at(text, 10, 2), number_at(text, 12, 2),
      number_at(text, 14, 2) * 10,
  };
  return platform::set_local_time(time) ? 0 : 1;
}
