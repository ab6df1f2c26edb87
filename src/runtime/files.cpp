// File names, files and directories.

#include "runtime/files.h"

#include <cstdio>
#include <cstring>

#include "KivTavimo.h"
#include "platform/platform.h"
#include "runtime/text.h"

using namespace kiv;

namespace {

constexpr uint32_t kPause = 10;
constexpr uint32_t kRetryPause = 20;
constexpr int32_t kRenameAttempts = 50;

bool is_separator(char c) {
  return c == '\\' || c == '/';
}

// The bytes of the path's character at `at`. A Shift-JIS pair may end in a backslash, which is then
// part of a name; no pair ends in a slash, so a slash after a lead byte separates, as it does in
// names of other encodings that hold such bytes.
size_t path_character_length(const char* at) {
  return at[1] == '/' ? 1 : character_length(at);
}

// The bytes up to the next separator or the end.
size_t part_length(const char* part) {
  size_t length = 0;
  while (part[length] && !is_separator(part[length])) {
    length += path_character_length(part + length);
  }
  return length;
}

}  // namespace

// ---- Names ----

char* kiv_decode_file_name(char* name) {
  if (!name) return name;
  kiv_strip_double_quote(name);
  char* out = name;
  bool follows_backslash = false;
  each_character(name, [&](const char* at, size_t length) {
    const bool is_backslash = length == 1 && *at == '\\';
    if (is_backslash && follows_backslash) {
      follows_backslash = false;  // The second of a pair is dropped.
      return;
    }
    follows_backslash = is_backslash;
    std::memmove(out, at, length);
    out += length;
  });
  *out = '\0';
  return name;
}

char* kiv_encode_file_name(char* name) {
  if (!name) return name;
  const Scratch copy = scratch(std::strlen(name) * 2 + 1);
  if (!copy) return name;
  char* out = copy.get();
  each_character(name, [&](const char* at, size_t length) {
    out = std::copy_n(at, length, out);
    // A backslash that another one follows is written once, every other one twice.
    if (length == 1 && *at == '\\' && at[1] != '\\') *out++ = '\\';
  });
  *out = '\0';
  std::strcpy(name, copy.get());
  return name;
}

// NULL reads as an empty path.
void kiv_get_file_name(char* dst, const char* path) {
  const char* name = view(path).data();
  write_text(dst, std::string_view(name, std::strcspn(name, ".")));
}

char* kiv_get_ext_name(char* dst, const char* path) {
  const char* dot = std::strchr(view(path).data(), '.');
  write_text(dst, dot ? dot + 1 : "   ");
  return dst;
}

// ---- Files ----

int32_t kiv_ck_file_exist(const char* path) {
  FILE* file = path ? std::fopen(path, "r") : nullptr;
  if (!file) return 0;
  std::fclose(file);
  return 1;
}

int32_t kiv::KivRemoveFile(const char* path) {
  if (!platform::exists(path)) return 0;
  const int32_t result = std::remove(path) == 0 ? 0 : -1;
  platform::sleep_ms(kPause);
  return result;
}

int32_t kiv::KivRenameFileRetry(const char* from, const char* to) {
  if (!platform::exists(from)) return -1;
  // Where one name is a link to the other's file, the removal and the rename would leave a link to
  // itself or take away one of the names: nothing is changed, and the file keeps its old name.
  if (platform::same_file_through_link(from, to)) return -1;
  if (platform::same_file(from, to)) {
    std::rename(from, to);  // At most a change of case.
    return 0;
  }
  KivRemoveFile(to);
  for (int32_t attempt = 0; attempt < kRenameAttempts; ++attempt) {
    if (std::rename(from, to) == 0) break;
    platform::sleep_ms(kRetryPause);
  }
  platform::sleep_ms(kPause);
  return platform::exists(from) ? -1 : 0;
}

int32_t kiv_rename_file(const char* path, const char* ext) {
  constexpr size_t kReplaced = 4;
  if (!path || !ext) return -1;
  const size_t length = std::strlen(path);
  if (length < kReplaced || !platform::exists(path)) return -1;
  const std::string_view stem(path, length - kReplaced);
  const Scratch name = scratch(stem.size() + std::strlen(ext) + 1);
  if (!name) return -1;
  write_text(name.get(), stem);
  std::strcat(name.get(), ext);
  return KivRenameFileRetry(path, name.get());
}

// ---- Directories ----

int32_t kiv_create_directory(const char* path) {
  if (!path || !*path) return 0;
  constexpr uint32_t kMaxDirectory = 4096;
  const size_t length = std::strlen(path);
  const Scratch saved = scratch(kMaxDirectory);
  const Scratch prefix = scratch(length + 2);
  const Scratch parts = scratch(length + 1);
  if (!saved || !prefix || !parts) return -1;
  if (!platform::current_directory(saved.get(), kMaxDirectory)) return -1;

  std::strcpy(parts.get(), path);
  kiv_strip_double_quote(parts.get());
  char* end = parts.get();
  char* last = end;
  for (; *end; end += path_character_length(end)) last = end;
  if (end > parts.get() && is_separator(*last)) *(end = last) = '\0';

  int32_t result = 0;
  char* out = prefix.get();
  *out = '\0';
  for (char* part = parts.get(); part < end && result == 0;) {
    const size_t size = part_length(part);
    part[size] = '\0';
    if (size == 0) {
      // An empty part, as between two separators.
    } else if (part[1] == ':' && (platform::kHasDrives || out == prefix.get())) {
      // A drive, such as C:. Where the system has none, a leading one names the root, and a colon
      // further on is part of a directory's name.
      if (platform::kHasDrives) out = std::copy_n(part, size, out);
    } else {
      *out++ = platform::kSeparator;
      out = std::copy_n(part, size, out);
      *out = '\0';
      if (!platform::enter_directory(prefix.get()) && !platform::make_directory(prefix.get())) {
        result = -1;
      }
    }
    *out = '\0';
    part += size + 1;
  }
  platform::enter_directory(saved.get());
  return result;
}
