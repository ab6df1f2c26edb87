/*
 * Runs the tests from a new temporary folder and has the library's leak report checked after each
 * of them.
 */
#include <random>

#include "support/support.h"

namespace fs = std::filesystem;

namespace {

struct LeakCheck : testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override {
    KIV_SetBufferMode(1);
    KivSetMemLeakCkFlag(1);
  }

  void OnTestEnd(const testing::TestInfo&) override {
    const std::string report = take_leak_report();
    EXPECT_TRUE(
        report.starts_with("***** memory leak information *****\n"
                           "    # of memory leaks = 0 "))
        << report;
  }
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new LeakCheck);

  // The random suffix keeps runs at the same time from sharing a malloc.log, which is opened by
  // its relative name.
  const fs::path folder =
      fs::temp_directory_path() / ("kivtavimo-" + std::to_string(std::random_device()()));
  fs::create_directory(folder);
  fs::current_path(folder);

  const int result = RUN_ALL_TESTS();

  fs::current_path(folder.parent_path());
  // With an error_code, remove_all() reports failure there instead of throwing, so the tests'
  // result is still returned.
  std::error_code still_open;  // Windows keeps the open leak log.
  fs::remove_all(folder, still_open);
  return result;
}
