// Item formats and their sizes.

#pragma once

#include <array>
#include <cstdint>

#include "KivTavimo.h"

namespace kiv {

struct FormatRow {
  uint32_t code;
  const char* name;
  int32_t unit;  // The bytes of an element in memory.
};

inline constexpr FormatRow ItemFormatTab[] = {
    {ITEM_L, "L", 1},   {ITEM_B, "B", 1},   {ITEM_BOOLEAN, "Boolean", 1}, {ITEM_A, "A", 1},
    {ITEM_J, "J", 1},   {ITEM_I1, "I1", 1}, {ITEM_I2, "I2", 2},           {ITEM_I4, "I4", 4},
    {ITEM_I8, "I8", 8}, {ITEM_U1, "U1", 1}, {ITEM_U2, "U2", 2},           {ITEM_U4, "U4", 4},
    {ITEM_U8, "U8", 8}, {ITEM_F4, "F4", 4}, {ITEM_F8, "F8", 8},           {LEND, "LEND", 4},
};

// The format in which each kind of identifier travels.
inline namespace ID_FORMAT_TAB {
constexpr uint32_t VID_FORMAT = ITEM_U4;  // Also SVID and ECID.
constexpr uint32_t RPTID_FORMAT = ITEM_U4;
constexpr uint32_t CEID_FORMAT = ITEM_U4;
constexpr uint32_t DATAID_FORMAT = ITEM_U4;
constexpr uint32_t ALID_FORMAT = ITEM_U4;
constexpr uint32_t LIMITID_FORMAT = ITEM_B;
constexpr uint32_t TRID_FORMAT = ITEM_A;
constexpr uint32_t SMPLN_FORMAT = ITEM_U2;
constexpr uint32_t PTN_FORMAT = ITEM_U1;
constexpr uint32_t ERRCODE_FORMAT = ITEM_U1;
}  // namespace ID_FORMAT_TAB

// By format code, for the cursors' hot path.
inline constexpr auto kWireUnits = [] {
  std::array<int8_t, 64> units{};
  units.fill(-1);
  for (const FormatRow& row : ItemFormatTab) units[row.code] = static_cast<int8_t>(row.unit);
  units[ITEM_L] = 0;
  units[LEND] = -1;
  return units;
}();

// The bytes of an element on the wire: 0 for a list, -1 for a code that is no format.
constexpr int32_t wire_unit(uint32_t format) {
  return format < kWireUnits.size() ? kWireUnits[format] : -1;
}

constexpr bool KivCkItemFormat(uint32_t format) {
  return wire_unit(format) >= 0;
}

constexpr bool is_text(uint32_t format) {
  return format == ITEM_A || format == ITEM_J;
}

}  // namespace kiv
