/*
 * Copies text arrays and fills single slots, keeping what a slot held whenever a new value cannot
 * be made.
 */
#include "item/records.h"

namespace kiv {

void copy_texts(Builder& build, char**& to, const char* const* from, int32_t count,
                FreeSlot free_slot) {
  // Without a source array, the slots are still made unless free slots stay free.
  make_array(build, to, from || free_slot != FreeSlot::stays_free ? count : 0);
  for (int32_t i = 0; to && i < count; ++i) {
    const char* text = entry_at(from, count, i);
    if (!text && free_slot == FreeSlot::fails) return fail(build);
    if (text || free_slot == FreeSlot::becomes_blank) to[i] = copy_text(build, text);
  }
}

int32_t set_text(char*& slot, Mark mark, const char* text) {
  Builder build{mark};
  char* copy = copy_text(build, text);
  if (!copy) return -1;
  // Released after the copy is made, so a refusal keeps the old text, and the new text may point
  // into this slot's own block.
  release(slot);
  slot = copy;
  return 0;
}

int32_t add_text(char** texts, int32_t count, Mark mark, const char* text) {
  const int32_t index = first_free_slot(texts, count);
  return index < 0 ? -1 : set_text(texts[index], mark, text);
}

int32_t add_word(uint32_t* words, int32_t count, uint32_t word) {
  const int32_t index = first_free_slot(words, count);
  if (index < 0) return -1;
  words[index] = word;
  return 0;
}

}  // namespace kiv
