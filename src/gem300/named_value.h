// The named value: a parameter or attribute of a port action, a control rule, a recipe or a job
// command. Each has a record of its own with the four fields {name, format, count, data}.

#pragma once

#include "item/codec.h"

namespace kiv {

// The first field, which each record calls by its own SEMI name.
auto& name_of(auto& entry) {
  auto& [name, format, count, data] = entry;
  return name;
}

// L,2 {A name, any value}
template <class T>
void put_named_value(Writer& out, const T& entry) {
  put_list(out, 2);
  put_text(out, name_of(entry));
  put_value(out, entry);
}

struct NamedValueRule {
  TextGetter get_name;
  int32_t max_name;
  ValueRule value;
};

// The two items behind the list header.
template <class T>
void get_name_and_value(Reader& in, T& entry, const NamedValueRule& rule) {
  name_of(entry) = rule.get_name(in, rule.max_name);
  get_value(in, entry, rule.value);
}

// L,count {L,2 {A name, any value}}
template <class T>
void put_named_values(Writer& out, T* const* slots, int32_t count) {
  put_each(out, slots, count, put_named_value<T>);
}

template <class T>
void get_named_values(Reader& in, T**& slots, int32_t& count, const NamedValueRule& rule) {
  get_each(in, slots, count, [&](Reader&, T& entry) {
    expect_list(in, 2);
    get_name_and_value(in, entry, rule);
  });
}

// Format and count stay.
template <class T>
void free_named_value(T* entry) {
  if (!entry) return;
  release(name_of(*entry));
  release(entry->data);
}

template <class T>
void copy_named_value(Builder& build, T& to, const T& from) {
  to = {copy_text(build, name_of(from)), from.format, from.count,
        copy_value(build, from.format, from.count, from.data)};
}

// Puts an application's name and value into the first free slot.
template <class T>
int32_t add_named_value(T** slots, int32_t slot_count, Mark mark, const char* name, uint32_t format,
                        int32_t count, const void* data) {
  return add_entry(slots, slot_count, {mark, free_named_value<T>}, [&](Builder& build, T& made) {
    made = {copy_text(build, name), format, count, make_value(build, format, count, data)};
  });
}

}  // namespace kiv
