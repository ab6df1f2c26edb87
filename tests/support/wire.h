// SECS-II bodies for tests, written from SEMI E5 without any of the library's code:
//   L(U4(7), A("text"), U2(1, 2, 3), B())

#pragma once

#include <bit>
#include <cstdint>
#include <initializer_list>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

struct Bytes : std::vector<uint8_t> {
  using vector::vector;
};

// Shows the bytes in hexadecimal when an expectation fails.
void PrintTo(const Bytes& bytes, std::ostream* out);

Bytes operator+(Bytes left, const Bytes& right);
Bytes repeated(const Bytes& bytes, size_t times);

// "01 02 A5": blanks are ignored.
Bytes hex(std::string_view digits);

// An item's format byte and the shortest form of its length.
Bytes item_header(int code, size_t length);

// The header of a list alone.
inline Bytes list_of(size_t count) {
  return item_header(000, count);
}

Bytes numbers(int code, size_t unit, std::initializer_list<uint64_t> elements);

Bytes L(const auto&... items) {
  return (list_of(sizeof...(items)) + ... + items);
}

Bytes A(std::string_view text = "");
Bytes J(std::string_view text = "");

// An A item of that many characters.
Bytes text_of(size_t length);

// `item` inside that many lists.
Bytes nested(size_t depth, const Bytes& item);

// clang-format off
Bytes B(auto... v)       { return numbers(010, 1, {static_cast<uint64_t>(v)...}); }
Bytes Boolean(auto... v) { return numbers(011, 1, {static_cast<uint64_t>(v)...}); }
Bytes I8(auto... v)      { return numbers(030, 8, {static_cast<uint64_t>(v)...}); }
Bytes I1(auto... v)      { return numbers(031, 1, {static_cast<uint64_t>(v)...}); }
Bytes I2(auto... v)      { return numbers(032, 2, {static_cast<uint64_t>(v)...}); }
Bytes I4(auto... v)      { return numbers(034, 4, {static_cast<uint64_t>(v)...}); }
Bytes F8(auto... v)      { return numbers(040, 8, {std::bit_cast<uint64_t>(static_cast<double>(v))...}); }
Bytes F4(auto... v)      { return numbers(044, 4, {std::bit_cast<uint32_t>(static_cast<float>(v))...}); }
Bytes U8(auto... v)      { return numbers(050, 8, {static_cast<uint64_t>(v)...}); }
Bytes U1(auto... v)      { return numbers(051, 1, {static_cast<uint64_t>(v)...}); }
Bytes U2(auto... v)      { return numbers(052, 2, {static_cast<uint64_t>(v)...}); }
Bytes U4(auto... v)      { return numbers(054, 4, {static_cast<uint64_t>(v)...}); }
// clang-format on

// Whether the bytes are one whole item, with all the elements that its lists announce, or nothing.
bool is_well_formed(const Bytes& body);
