// The clock, the beeps and the rename's retries, against stand-ins for the system's calls.

#include <fstream>

#include "runtime/files.h"
#include "support/stand_in_platform.h"
#include "support/table.h"

namespace {

struct StandIns : testing::Test {
  void SetUp() override {
    stand_in::reset();
    setenv("TZ", "UTC0", 1);
    tzset();
  }
  void TearDown() override {
    stand_in::reset();
  }
};

using Clock = StandIns;
using Beeps = StandIns;
using Rename = StandIns;

std::tm local_time(int year, int month, int day, int hour, int minute, int second) {
  std::tm time{};
  time.tm_year = year - 1900;
  time.tm_mon = month - 1;
  time.tm_mday = day;
  time.tm_hour = hour;
  time.tm_min = minute;
  time.tm_sec = second;
  return time;
}

std::string formatted(const char* pattern) {
  std::string out(std::strlen(pattern) + 1, '?');
  FormatDateTimeExt(out.data(), pattern);
  EXPECT_LE(std::strlen(out.c_str()), std::strlen(pattern)) << pattern;
  out.resize(std::strlen(out.c_str()));
  return out;
}

TEST_F(Clock, FormatsTheLocalTimeAfterAPattern) {
  stand_in::set_now(local_time(2013, 12, 5, 7, 8, 9), 123);
  const struct {
    const char* pattern;
    const char* text;
  } cases[] = {
      {"", ""},
      {"no letters: ymd", "no letters: ymd"},
      {"YYYYMMDDHHNNSSCC", "2013120507080912"},
      {"YY", "13"},
      {"Y", "3"},
      {"YYYYYY", "2013"},
      {"M/D", "2/5"},
      {"C CC CCC", "2 12 12"},
      {"H:N:S", "7:8:9"},
  };
  for (const auto& c : cases) EXPECT_EQ(formatted(c.pattern), c.text) << c.pattern;

  char out[20];
  KivFormatDateTime(out, "YYYY-MM");
  EXPECT_STREQ(out, "2013-12");
  FormatDateTimeExt(out, nullptr);
  EXPECT_STREQ(out, "") << "no pattern is an empty one";
}

TEST_F(Clock, IsSetFromATimeText) {
  EXPECT_EQ(KivSetDateTimeX("2013120507080947"), 0);
  std::tm set_to = local_time(2013, 12, 5, 7, 8, 9);
  EXPECT_EQ(stand_in::clock_set_to(), std::mktime(&set_to));
  EXPECT_EQ(stand_in::clock_set_milliseconds(), 470) << "hundredths of a second";

  stand_in::reset();
  for (const char* impossible :
       {"2013130507080947", "2013023007080900", "2013120525080900", "201312050708094", ""}) {
    EXPECT_EQ(KivSetDateTimeX(impossible), 1) << impossible;
  }
  EXPECT_EQ(stand_in::clock_set_to(), 0) << "not normalised into another date";

  stand_in::refuse_clock(true);
  EXPECT_EQ(KivSetDateTimeX("2013120507080947"), 1);
}

TEST_F(Beeps, LastTheirPauses) {
  const struct {
    std::function<void()> beep;
    std::vector<long> pauses;
  } cases[] = {
      {KivBeepErr, {100, 500, 100, 500}},
      {KivBeepAccept, {10}},
      {[] { KivBeepExt(440, 30, 3, 70); }, {70, 30, 30, 30}},
      {[] { KivBeepExt(440, 30, 0, 70); }, {70, 30}},
      {[] { KivBeepExt(440, 30, -3, 0); }, {0, 30}},
  };
  for (const auto& c : cases) {
    stand_in::pauses().clear();
    c.beep();
    EXPECT_EQ(stand_in::pauses(), c.pauses);
  }
}

void write_file(const char* path, const char* text) {
  std::ofstream(path) << text;
}

TEST_F(Rename, RetriesWhileTheFileIsHeld) {
  write_file("held.txt", "a");
  write_file("held.bak", "old");
  stand_in::fail_renames(3);
  EXPECT_EQ(kiv_rename_file("held.txt", ".bak"), 0);
  EXPECT_EQ(stand_in::renames_attempted(), 4);
  EXPECT_EQ(file_text("held.bak"), "a");
  // The removal of the old file, three retries and the last pause.
  EXPECT_EQ(stand_in::pauses(), (std::vector<long>{10, 20, 20, 20, 10}));

  write_file("stuck.txt", "b");
  stand_in::fail_renames(1000);
  EXPECT_NE(kiv::KivRenameFileRetry("stuck.txt", "stuck.bak"), 0);
  EXPECT_EQ(kiv_ck_file_exist("stuck.txt"), 1) << "stays in place";
  EXPECT_EQ(stand_in::renames_attempted(), 4 + 50);
}

}  // namespace
