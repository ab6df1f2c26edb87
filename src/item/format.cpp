/*
 * Looks up item formats by scanning ItemFormatTab from its start, except for the wire size, which
 * is read from an array indexed by format code.
 */
#include "item/format.h"

#include "runtime/text.h"

using namespace kiv;

namespace {

FormatRow row_of(uint32_t format) {
  for (const FormatRow& row : ItemFormatTab) {
    if (row.code == format) return row;
  }
  return {format, nullptr, 0};
}

}  // namespace

int32_t DV_GetItemCodeSize(uint32_t format) {
  return wire_unit(format);
}

// Differs from the wire size: a list gives 1 here and 0 there, LEND 4 and -1, an unknown code 0
// and -1.
int32_t kiv_get_item_unit_size(uint32_t format) {
  return row_of(format).unit;
}

int32_t KivGetItemSize(uint32_t format) {
  return kiv_get_item_unit_size(format);
}

const char* kiv_get_item_name(uint32_t format) {
  return row_of(format).name;
}

const char* KivGetItemSymbol(uint32_t format) {
  return kiv_get_item_name(format);
}

int32_t KivGetItemName(uint32_t format, char* out) {
  const char* name = kiv_get_item_name(format);
  write_text(out, name ? name : "???");
  return 0;
}

int32_t kiv_get_item_code(const char* name) {
  for (const FormatRow& row : ItemFormatTab) {
    if (equal_ignoring_case(row.name, view(name))) return static_cast<int32_t>(row.code);
  }
  return -1;
}
