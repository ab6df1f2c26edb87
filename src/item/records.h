// How records are made, filled, copied and freed.
//
// Blocks are allocated on behalf of an owner: a Builder, or the Reader of a decode. The owner keeps
// the first refusal and gives null from then on, so the code that fills a record names its fields
// and nothing else. Whoever opened the owner checks once and releases what was made.

#pragma once

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <utility>

#include "KivTavimo.h"
#include "item/wire.h"
#include "runtime/marks.h"
#include "runtime/text.h"

namespace kiv {

// For static_assert: on a 32-bit platform every field of a record is one word, without padding.
template <class T>
constexpr bool has_words(size_t words) {
  return sizeof(void*) != 4 || sizeof(T) == 4 * words;
}

// How the blocks of a type of record are marked, and what releases its contents.
template <class T>
struct RecordKind {
  Mark mark;
  void (*free)(T*);
};

template <class T>
RecordKind(Mark, void (*)(T*)) -> RecordKind<T>;

struct Builder {
  Mark mark;
  bool has_failed = false;
  int32_t nesting = 0;
};

inline bool failed(const Builder& build) {
  return build.has_failed;
}

inline void fail(Builder& build) {
  build.has_failed = true;
}

// ---- Making ----

// A zeroed, tracked block.
inline void* allocate(auto& owner, Block block, uint64_t size) {
  if (failed(owner)) return nullptr;
  void* made = size <= INT32_MAX ? k_calloc(size, mark_of(owner.mark, block)) : nullptr;
  if (!made) fail(owner);
  return made;
}

template <class T>
T* make(auto& owner) {
  return static_cast<T*>(allocate(owner, Block::record, sizeof(T)));
}

// Gives `entry` a new, zeroed record and has fill(owner, record) complete it.
template <class T>
void make_entry(auto& owner, T*& entry, auto&& fill) {
  entry = make<T>(owner);
  if (entry) fill(owner, *entry);
}

// `count` zeroed elements; no array for a count below 1.
template <class T>
void make_array(auto& owner, T*& array, int32_t count) {
  // T is often a pointer: slot arrays hold pointers to records.
  const uint64_t size = uint64_t{sizeof(T)} * static_cast<uint32_t>(count);  // NOLINT(*-sizeof-*)
  array = count > 0 ? static_cast<T*>(allocate(owner, Block::array, size)) : nullptr;
}

// The same, and stores the count.
template <class T>
void make_slots(auto& owner, T*& slots, int32_t& count, int32_t wanted) {
  count = wanted;
  make_array(owner, slots, count);
}

// Slots that each hold KIV_FREE_WORD.
inline void make_word_slots(auto& owner, uint32_t*& words, int32_t& count, int32_t wanted) {
  make_slots(owner, words, count, wanted);
  if (words) std::fill_n(words, count, KIV_FREE_WORD);
}

inline char* copy_text(auto& owner, std::string_view text) {
  auto* copy = static_cast<char*>(allocate(owner, Block::text, uint64_t{text.size()} + 1));
  if (copy) write_text(copy, text);
  return copy;
}

// NULL becomes an empty text.
inline char* copy_text(auto& owner, const char* text) {
  return copy_text(owner, view(text));
}

// NULL stays NULL.
inline char* copy_text_or_null(auto& owner, const char* text) {
  return text ? copy_text(owner, text) : nullptr;
}

// ---- Freeing: every released pointer is left null ----

template <class T>
void release(T*& block) {
  if (block) k_free(block);
  block = nullptr;
}

// A record's contents, and then the record.
template <class T>
void free_entry(T*& entry, auto&& free_contents) {
  if (entry) free_contents(entry);
  release(entry);
}

template <class T>
void free_slots(T**& slots, int32_t count, auto&& free_contents) {
  for (int32_t i = 0; slots && i < count; ++i) free_entry(slots[i], free_contents);
  release(slots);
}

inline void free_texts(char**& texts, int32_t count) {
  free_slots(texts, count, [](char*) {});
}

// A tree whose lists hold slots of further nodes, each NULL or a tracked block.
template <class Node>
struct TreeShape {
  Node** (*children)(const Node&);  // A list's slots; null for a node that has none to walk.
  int32_t& (*count)(Node&);         // The number of a list's slots.
  void (*release)(Node&);           // What the node owns, once its children are freed.
  // What a list owns that its count bounds, released before the walk counts that down; or null.
  void (*before_walk)(Node&) = nullptr;
};

// Frees the nodes in `count` slots and everything below them, at any depth, without recursion:
// a list's slots go from the last to the first, and its count is counted down to the slot that is
// being walked. That slot holds, until the walk is back, the list above this one (null above the
// top): the way back up. A list's before_walk, if its shape has one, comes before that count goes
// down, and its release once its slots are freed. The top slot array itself stays with the caller.
template <class Node>
void free_tree(Node** slots, int32_t count, const TreeShape<Node>& shape) {
  Node* list = nullptr;   // The list being walked; null for the top slots.
  Node* above = nullptr;  // The list whose slot holds `list`.
  for (;;) {
    Node** walked = list ? shape.children(*list) : slots;
    int32_t& left = list ? shape.count(*list) : count;
    if (walked && left > 0) {
      Node*& slot = walked[--left];
      if (slot && shape.children(*slot)) {
        if (shape.before_walk) shape.before_walk(*slot);
        Node* child = std::exchange(slot, above);
        above = std::exchange(list, child);
        continue;
      }
      if (slot) shape.release(*slot);
      release(slot);
      continue;
    }
    if (!list) return;
    shape.release(*list);
    Node* done = std::exchange(list, above);
    Node*& slot = list ? shape.children(*list)[shape.count(*list)] : slots[count];
    above = std::exchange(slot, nullptr);
    release(done);
  }
}

// ---- Init ----

// Overwrites the record with what fill(build, record) makes of a cleared one. Returns 0; or -1 for
// a null record, and after a failure, which leaves it cleared.
template <class T>
int32_t init_record(T* record, const RecordKind<T>& kind, auto&& fill) {
  if (!record) return -1;
  Builder build{kind.mark};
  T made{};
  fill(build, made);
  if (failed(build)) kind.free(&made);
  *record = failed(build) ? T{} : made;
  return failed(build) ? -1 : 0;
}

// ---- Copy ----

// The same with copy(build, to, from).
template <class T>
int32_t copy_record(T* dst, const T* src, const RecordKind<T>& kind, auto&& copy) {
  if (!src) return -1;
  return init_record(dst, kind, [&](Builder& build, T& to) { copy(build, to, *src); });
}

// What a free slot of the source becomes. A blank is a zeroed entry, or an empty text.
enum class FreeSlot { stays_free, becomes_blank, fails };

// Copies `count` slots, each entry with copy(build, to, from).
template <class T>
void copy_slots(Builder& build, T**& to, T* const* from, int32_t count, FreeSlot free_slot,
                auto&& copy) {
  make_array(build, to, from || free_slot != FreeSlot::stays_free ? count : 0);
  for (int32_t i = 0; to && i < count; ++i) {
    if (from && from[i]) {
      make_entry(build, to[i], [&](Builder&, T& entry) { copy(build, entry, *from[i]); });
    } else if (free_slot == FreeSlot::becomes_blank) {
      to[i] = make<T>(build);
    } else if (free_slot == FreeSlot::fails) {
      return fail(build);
    }
  }
}

void copy_texts(Builder& build, char**& to, const char* const* from, int32_t count,
                FreeSlot free_slot);

// No array if the source has none.
template <class T>
void copy_array(Builder& build, T*& to, const T* from, int32_t count) {
  make_array(build, to, from ? count : 0);
  if (from && to) std::copy_n(from, count, to);
}

// ---- Finding slots ----

inline bool has_slot(const void* slots, int32_t count, int64_t index) {
  return slots && index >= 0 && index < count;
}

// Null for a free slot and for an index that names none.
template <class T>
T* entry_at(T* const* slots, int32_t count, int64_t index) {
  return has_slot(slots, count, index) ? slots[index] : nullptr;
}

// The index of the first slot that holds `free`, or -1.
template <class T>
int32_t first_slot_of(const T* slots, int32_t count, T free) {
  for (int32_t i = 0; has_slot(slots, count, i); ++i) {
    if (slots[i] == free) return i;
  }
  return -1;
}

template <class T>
int32_t first_free_slot(T* const* slots, int32_t count) {
  return first_slot_of<T*>(slots, count, nullptr);
}

inline int32_t first_free_slot(const uint32_t* words, int32_t count) {
  return first_slot_of(words, count, KIV_FREE_WORD);
}

// ---- Put: each returns 0, or -1 with nothing changed ----

// Replaces what the slot holds with a new entry, made by fill(build, entry).
template <class T>
int32_t set_entry(T*& slot, const RecordKind<T>& kind, auto&& fill) {
  Builder build{kind.mark};
  T* entry = nullptr;
  make_entry(build, entry, fill);
  if (!failed(build)) std::swap(slot, entry);
  free_entry(entry, kind.free);
  return failed(build) ? -1 : 0;
}

// Puts a new entry into the first free slot.
template <class T>
int32_t add_entry(T** slots, int32_t count, const RecordKind<T>& kind, auto&& fill) {
  const int32_t index = first_free_slot(slots, count);
  return index < 0 ? -1 : set_entry(slots[index], kind, fill);
}

// The same with copy(build, to, from).
template <class T>
int32_t add_copy(T** slots, int32_t count, const T* src, const RecordKind<T>& kind, auto&& copy) {
  if (!src) return -1;
  return add_entry(slots, count, kind, [&](Builder& build, T& to) { copy(build, to, *src); });
}

// Replaces what the slot holds with a copy of the text.
int32_t set_text(char*& slot, Mark mark, const char* text);
int32_t add_text(char** texts, int32_t count, Mark mark, const char* text);
int32_t add_word(uint32_t* words, int32_t count, uint32_t word);

}  // namespace kiv
