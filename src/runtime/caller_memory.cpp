#include <cstdio>
#include <cstring>

#include "KivTavimo.h"
#include "runtime/marks.h"
#include "runtime/text.h"

using namespace kiv;

namespace {

char* tracked_copy(std::string_view text, size_t size, Mark mark) {
  auto* copy = static_cast<char*>(k_calloc(size, mark_of(mark, Block::text)));
  if (copy) write_text(copy, text);
  return copy;
}

}  // namespace

// ---- Texts ----

char* KivDupStr(char** dst, const char* src) {
  constexpr size_t kNullTextSize = 2;
  *dst = src ? tracked_copy(src, std::strlen(src) + 1, Mark::dup_str)
             : tracked_copy("", kNullTextSize, Mark::dup_null_str);
  return *dst;
}

char* KivMallocCpyStr(const char* src, int32_t* length) {
  *length = KivStrLen(src);
  return tracked_copy(view(src), view(src).size() + 1, Mark::malloc_cpy_str);
}

int32_t KivStrCpy(char* dst, const char* src) {
  write_text(dst, view(src));
  return KivStrLen(dst);
}

int32_t KivStrCmp(const char* a, const char* b) {
  return view(a).compare(view(b));
}

int32_t KivStrLen(const char* text) {
  return static_cast<int32_t>(view(text).size());
}

int32_t KivGetStrByteSize(const char* text) {
  return KivStrLen(text);
}

int32_t KivCkNullStr(const char* text) {
  return text && *text ? 0 : -1;
}

char* KivNormStrByLen(char* dst, const char* src, int32_t width) {
  if (width < 1) return dst;
  const std::string_view kept = view(src, width);
  std::memmove(dst, kept.data(), kept.size());
  std::memset(dst + kept.size(), ' ', width - kept.size());
  return dst;
}

int32_t KivFormatNum(char* out, const char* format, int32_t number) {
  return std::sprintf(out, view(format).data(), number);
}

// ---- Memory ----

int32_t KivMemSet(void* dst, int32_t byte, int32_t size) {
  if (size < 1) return -1;
  std::memset(dst, byte, size);
  return 0;
}

int32_t KivPtrMemSet(void* dst, int32_t byte, int32_t size) {
  return KivMemSet(dst, byte, size);
}

int32_t KivMemCpy(void* dst, const void* src, int32_t size) {
  if (size < 1) return -1;
  std::memmove(dst, src, size);
  return 0;
}

int32_t KivPtrMemCpy(void* dst, const void* src, int32_t size) {
  return KivMemCpy(dst, src, size);
}

int32_t KivGetLong(const void* address) {
  int32_t word = 0;
  std::memcpy(&word, address, sizeof word);
  return word;
}

void* KivPutLong(void* address, int32_t word) {
  return std::memcpy(address, &word, sizeof word);
}

void* KivGetPtrOfPtr(const void* address) {
  void* pointer = nullptr;
  std::memcpy(&pointer, address, sizeof pointer);
  return pointer;
}

void* KivGetVbPtr(void* variable) {
  return variable;
}

void KivBeep(uint32_t /*frequency*/, uint32_t /*duration*/) {}
