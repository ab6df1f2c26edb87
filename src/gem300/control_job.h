// The attributes of an object: one table from attribute codes to the forms of their values, which
// Put, Copy, Free and the codecs of stream 14 all consult.

#pragma once

#include "gem300/attribute.h"

namespace kiv {

inline constexpr RecordKind kObject{Mark::object, KivFreeTCJ_INFO};
inline constexpr RecordKind kAttribute{Mark::object, KivFreeTOBJ_ATTR_INFO};

// What Put does with the value that it is given.
enum class OnPut { copies, takes_over };

struct AttributeForm {
  const AttributeKind* kind;
  Mark mark;  // Of the blocks that hold the value.
  OnPut on_put = OnPut::copies;
};

// The form of a code's value, or null for a code that has none.
const AttributeForm* form_of(int64_t code);

// A copy of a value, or one read from the body, in blocks of the form's mark. After a failure the
// result holds what was made, and must still be freed.
uintptr_t copy_attribute_value(Builder& build, const AttributeForm& form, uintptr_t value);
uintptr_t get_attribute_value(Reader& in, const AttributeForm& form);

}  // namespace kiv
