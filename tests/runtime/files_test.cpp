// File names, and files and directories in the test's temporary folder.

#include <fstream>

#include "support/support.h"

namespace fs = std::filesystem;

namespace {

std::string rewritten(char* (*rewrite)(char*), std::string_view name) {
  std::string buffer(name);
  buffer.resize(2 * name.size() + 1);
  return rewrite(buffer.data());
}

TEST(FileNames, LoseAndGainDoubledBackslashes) {
  const struct {
    std::string_view doubled;
    std::string_view single;
  } cases[] = {
      {"C:\\\\data\\\\a.txt", "C:\\data\\a.txt"},
      {"\x81\\\\\\x", "\x81\\\\x"},  // A Shift-JIS pair whose second byte is a backslash.
      {"plain", "plain"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(rewritten(kiv_decode_file_name, c.doubled), c.single);
    EXPECT_EQ(rewritten(kiv_encode_file_name, c.single), c.doubled);
  }
  EXPECT_EQ(rewritten(kiv_decode_file_name, "\"a\\\\b\""), "a\\b") << "without its quotes";
  EXPECT_EQ(rewritten(kiv_encode_file_name, "a\\\\b\\\\\\"), "a\\\\\\b\\\\\\\\")
      << "a backslash that another follows is written once";
  const std::string long_name(1000, '\\');
  EXPECT_EQ(rewritten(kiv_decode_file_name, long_name), std::string(500, '\\'));
}

TEST(FileNames, SplitAtTheFirstDot) {
  char part[32];
  kiv_get_file_name(part, "log.2013.txt");
  EXPECT_STREQ(part, "log");
  EXPECT_STREQ(kiv_get_ext_name(part, "log.2013.txt"), "2013.txt");
  kiv_get_file_name(part, "README");
  EXPECT_STREQ(part, "README");
  EXPECT_STREQ(kiv_get_ext_name(part, "README"), "   ");
}

void write_file(const fs::path& path, const char* text) {
  std::ofstream(path) << text;
}

TEST(Files, AreFoundAndRenamed) {
  write_file("data.txt", "new");
  write_file("data.bak", "old");
  EXPECT_EQ(kiv_ck_file_exist("data.txt"), 1);
  EXPECT_EQ(kiv_ck_file_exist("missing.txt"), 0);

  EXPECT_EQ(kiv_rename_file("data.txt", ".bak"), 0);
  EXPECT_FALSE(fs::exists("data.txt"));
  EXPECT_EQ(file_text("data.bak"), "new") << "replaces the old file";

  EXPECT_EQ(kiv_rename_file("missing.txt", ".bak"), -1);
  EXPECT_EQ(kiv_rename_file("data", ".bak"), -1);
  EXPECT_EQ(kiv_rename_file("bak", ".bak"), -1) << "shorter than four characters";
  EXPECT_EQ(file_text("data.bak"), "new") << "a missing source leaves the target alone";

  EXPECT_EQ(kiv_rename_file("data.bak", ".bak"), 0) << "the name that it has";
  EXPECT_EQ(file_text("data.bak"), "new");
#ifdef _WIN32
  EXPECT_EQ(kiv_rename_file("DATA.BAK", ".bak"), 0) << "names that differ in case";
  EXPECT_EQ(file_text("data.bak"), "new");
#endif
}

std::string shown(const char* text) {
  return text ? text : "NULL";
}

// A NULL name or path is an empty one, which names no file; a NULL extension renames nothing.
TEST(Files, TakeNullForAnEmptyPath) {
  write_file("kept.txt", "kept");
  char part[8];
  const struct {
    const char* call;
    std::function<std::string()> result;
    std::string expected;
  } cases[] = {
      {"kiv_decode_file_name", [] { return shown(kiv_decode_file_name(nullptr)); }, "NULL"},
      {"kiv_encode_file_name", [] { return shown(kiv_encode_file_name(nullptr)); }, "NULL"},
      {"kiv_get_file_name",
       [&] {
         kiv_get_file_name(part, nullptr);
         return shown(part);
       },
       ""},
      {"kiv_get_ext_name", [&] { return shown(kiv_get_ext_name(part, nullptr)); }, "   "},
      {"kiv_ck_file_exist", [] { return std::to_string(kiv_ck_file_exist(nullptr)); }, "0"},
      {"kiv_rename_file path", [] { return std::to_string(kiv_rename_file(nullptr, ".bak")); },
       "-1"},
      {"kiv_rename_file ext", [] { return std::to_string(kiv_rename_file("kept.txt", nullptr)); },
       "-1"},
      {"kiv_create_directory", [] { return std::to_string(kiv_create_directory(nullptr)); }, "0"},
  };
  for (const auto& c : cases) {
    std::strcpy(part, "x.y");
    EXPECT_EQ(c.result(), c.expected) << c.call;
  }
  EXPECT_EQ(file_text("kept.txt"), "kept") << "not renamed";
  fs::remove("kept.txt");
}

#ifndef _WIN32
TEST(Files, AreNotRenamedOntoTheirOwnLink) {
  // What each name is: a link to the file that it names, or a file where it names none.
  const struct {
    std::string source;
    std::string target;
  } cases[] = {
      {"data.bak", ""},  // The rename would turn the target into a link to itself.
      {"", "data.txt"},
      {"third", "third"},
  };
  for (const auto& c : cases) {
    write_file("third", "third");
    for (const auto& [name, link] : {std::pair{"data.txt", c.source}, {"data.bak", c.target}}) {
      link.empty() ? write_file(name, name) : fs::create_symlink(link, name);
    }
    EXPECT_EQ(kiv_rename_file("data.txt", ".bak"), -1) << c.source << " " << c.target;
    for (const auto& [name, link] : {std::pair{"data.txt", c.source}, {"data.bak", c.target}}) {
      EXPECT_EQ(fs::is_symlink(name), !link.empty()) << name << " stays";
      EXPECT_EQ(file_text(name), link.empty() ? name : link) << name << " keeps its data";
    }
    for (const char* name : {"data.txt", "data.bak", "third"}) fs::remove(name);
  }
}
#endif

// The folder's path as the library expects it: with backslashes, as on Windows.
std::string windows_path(const fs::path& path) {
  std::string text = path.string();
  std::replace(text.begin(), text.end(), '/', '\\');
  return text;
}

TEST(Directories, AreCreatedPartByPart) {
  const fs::path here = fs::current_path();
  const std::string two = windows_path(here / "one" / "two") + "\\";
  EXPECT_EQ(kiv_create_directory(two.c_str()), 0);
  EXPECT_TRUE(fs::is_directory(here / "one" / "two"));
  EXPECT_EQ(kiv_create_directory(("\"" + two + "\"").c_str()), 0) << "exists already";
  EXPECT_EQ(fs::current_path(), here);

  fs::path deep = here;
  for (int i = 0; i < 20; ++i) deep /= "d" + std::to_string(i);
  EXPECT_EQ(kiv_create_directory(deep.string().c_str()), 0) << "more than 16 parts";
  EXPECT_TRUE(fs::is_directory(deep));

  const fs::path without_root = (here / "rooted").relative_path();
  EXPECT_EQ(kiv_create_directory(without_root.string().c_str()), 0);
  EXPECT_TRUE(fs::is_directory(here / "rooted")) << "a path without a drive starts at the root";
  EXPECT_FALSE(fs::exists(here / without_root));

#ifndef _WIN32
  EXPECT_EQ(kiv_create_directory((here / "x:y" / "z").string().c_str()), 0);
  EXPECT_TRUE(fs::is_directory(here / "x:y" / "z")) << "a colon further on is no drive";

  // A Shift-JIS character whose second byte is a backslash, at the end of a path and before a
  // separator.
  EXPECT_EQ(kiv_create_directory((here / "\x83\\").string().c_str()), 0);
  EXPECT_TRUE(fs::is_directory(here / "\x83\\"));
  EXPECT_EQ(kiv_create_directory((here / "\x95\\" / "x").string().c_str()), 0);
  EXPECT_TRUE(fs::is_directory(here / "\x95\\" / "x"));
#endif

  write_file(here / "file", "");
  EXPECT_EQ(kiv_create_directory((here / "file" / "below").string().c_str()), -1);
  EXPECT_EQ(fs::current_path(), here);
  EXPECT_EQ(kiv_create_directory(""), 0);
  EXPECT_EQ(kiv_create_directory(nullptr), 0);
}

}  // namespace
