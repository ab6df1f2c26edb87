// What the fuzzer tries: every row of the message table, then the exported body decoders that no
// public call uses and that the table does not hold, and the item calls, each seeded with a body of
// their layout.

#pragma once

#include <vector>

#include "support/table.h"

namespace fuzz {

const std::vector<const Message*>& targets();

// The body that starts the fuzzer off on a target.
Bytes seed_of(size_t target);

}  // namespace fuzz
