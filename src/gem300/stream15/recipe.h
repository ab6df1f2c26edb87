// What the recipe messages share with each other and with process jobs.

#pragma once

#include "gem300/errors.h"
#include "gem300/named_value.h"

namespace kiv {

inline constexpr RecordKind kRecipe{Mark::recipe, KivFreeTRCP_INFO};

// A specifier in a request; and any other text, or the bytes of a value.
constexpr int32_t kMaxSpecifier = 1024;
constexpr int32_t kMaxRecipeItem = 65536;

// How a recipe is copied: as KivCopyTRCP_INFO does, which turns the source's parameters of format 0
// into texts too and gives a free slot an empty parameter; or as a job's copy takes it, with each
// parameter's format kept and a free slot left free.
enum class RecipeCopy { lists_as_texts, as_it_stands };

void copy_recipe(Builder& build, TRCP_INFO& to, const TRCP_INFO& from, RecipeCopy how);

// The buffer for an application's value of a parameter or attribute.
void* make_recipe_value(Builder& build, uint32_t format, int32_t count, const void* data);

// Puts a parameter or an attribute into the first free slot.
template <class T>
int32_t KivPutTRCP_PARA_ARRAY(T** slots, int32_t capacity, Mark mark, const char* name,
                              uint32_t format, int32_t count, const void* data) {
  return add_entry(slots, capacity, {mark, free_named_value<T>}, [&](Builder& build, T& made) {
    made = {copy_text_or_null(build, name), format, count,
            make_recipe_value(build, format, count, data)};
  });
}

// Frees and clears a reply that owns nothing but its errors.
template <class Reply>
void clear_reply(Reply* reply) {
  free_errors(reply->errors, reply->count);
  *reply = {};
}

// RMSTATUS, from and into a reply's `rmack`, `count` and `errors`.
template <class Reply>
void put_rmstatus(Writer& out, const Reply& reply) {
  put_status(out, ITEM_U1, reply.rmack, reply.errors, reply.count);
}

template <class Reply>
void get_rmstatus(Reader& in, Reply& reply) {
  get_status(in, ITEM_U1, reply.rmack, reply.errors, reply.count);
}

}  // namespace kiv
