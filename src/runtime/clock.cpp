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
};

constexpr Field kFields[] = {
    {'Y', 4, &platform::LocalTime::year},   {'M', 2, &platform::LocalTime::month},
    {'D', 2, &platform::LocalTime::day},    {'H', 2, &platform::LocalTime::hour},
    {'N', 2, &platform::LocalTime::minute}, {'S', 2, &platform::LocalTime::second},
};

constexpr int32_t kHundredthsWidth = 2;

// The field's digits, and how many of them make its full width.
std::string_view digits_of(char letter, const platform::LocalTime& now, char (&text)[16]) {
  for (const Field& field : kFields) {
    if (field.letter != letter) continue;
    const int length = std::snprintf(text, sizeof text, "%0*d", field.width, now.*field.value);
    return {text, static_cast<size_t>(length)};
  }
  if (letter != 'C') return {};
  std::snprintf(text, sizeof text, "%02d", now.milliseconds / 10);
  return {text, static_cast<size_t>(kHundredthsWidth)};
}

// Field widths, for a run longer than its digits.
int32_t width_of(char letter) {
  for (const Field& field : kFields) {
    if (field.letter == letter) return field.width;
  }
  return kHundredthsWidth;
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
  while (*pattern) {
    char digits[16];
    const std::string_view field = digits_of(*pattern, now, digits);
    if (field.empty()) {
      *out++ = *pattern++;
      *out = '\0';
      continue;
    }
    const size_t run = KivCountCharRun(pattern, *pattern);
    pattern += run;
    const size_t kept = std::min<size_t>(run, width_of(pattern[-1]));
    const std::string_view last = after(field, field.size() - std::min(kept, field.size()));
    write_text(out, last);
    out += last.size();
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
