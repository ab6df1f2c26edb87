// The attributes of carriers and objects. An attribute keeps its value in one word: a number, or a
// pointer to a text or record that it owns. Each family has a table from attribute numbers to
// kinds, and only the kind looks into the word.

#pragma once

#include <utility>

#include "item/codec.h"

namespace kiv {

// Each kind is one constant, so kinds are compared by their addresses.
struct AttributeKind {
  void (*put)(Writer& out, uintptr_t value);
  // After a failure the result holds what was read, and must still be freed. So must copy's.
  uintptr_t (*get)(Reader& in);
  uintptr_t (*copy)(Builder& build, uintptr_t value);
  void (*free)(uintptr_t& value);
};

template <class T>
T* as_pointer(uintptr_t value) {
  return reinterpret_cast<T*>(value);
}

inline uintptr_t as_word(const void* pointer) {
  return reinterpret_cast<uintptr_t>(pointer);
}

// An A item. An empty one decodes as null, and null is copied as an empty text.
template <int32_t max>
inline constexpr AttributeKind kTextAttribute{
    .put = [](Writer& out, uintptr_t value) { put_text(out, as_pointer<char>(value)); },
    .get = [](Reader& in) { return as_word(get_text_or_null(in, max)); },
    .copy = [](Builder& build,
               uintptr_t value) { return as_word(copy_text(build, as_pointer<char>(value))); },
    .free =
        [](uintptr_t& value) {
          char* text = as_pointer<char>(std::exchange(value, 0));
          release(text);
        },
};

// One element. An empty item decodes as 0, and freeing leaves the number.
template <uint32_t format>
inline constexpr AttributeKind kNumberAttribute{
    .put = [](Writer& out,
              uintptr_t value) { put_word(out, format, static_cast<uint32_t>(value)); },
    .get = [](Reader& in) { return uintptr_t{get_word_or_zero(in, format)}; },
    .copy = [](Builder&, uintptr_t value) { return value; },
    .free = [](uintptr_t&) {},
};

// How an attribute holds an empty list.
enum class EmptyList {
  as_record,  // Decoding and copying always make a record.
  as_null,    // L,0 decodes as null, and null is copied as null.
};

// A record that travels as a list. A null value is sent as a cleared record.
template <class T, void (*put)(Writer&, const T&), void (*get)(Reader&, T&),
          void (*copy)(Builder&, T&, const T&), void (*free)(T*), EmptyList empty_list>
inline constexpr AttributeKind kRecordAttribute{
    .put = [](Writer& out, uintptr_t value) { put(out, value ? *as_pointer<T>(value) : T{}); },
    .get =
        [](Reader& in) {
          T* record = nullptr;
          if (empty_list == EmptyList::as_null && peek(in).length == 0) {
            expect_list(in, 0);
          } else {
            make_entry(in, record, get);
          }
          return as_word(record);
        },
    .copy =
        [](Builder& build, uintptr_t value) {
          T* record = value || empty_list == EmptyList::as_record ? make<T>(build) : nullptr;
          if (record && value) copy(build, *record, *as_pointer<T>(value));
          return as_word(record);
        },
    .free =
        [](uintptr_t& value) {
          T* record = as_pointer<T>(std::exchange(value, 0));
          free_entry(record, free);
        },
};

}  // namespace kiv
