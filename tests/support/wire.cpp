/*
 * Builds SECS-II bodies byte by byte, prints them, and checks whether a body is structurally
 * whole. The item builders all join a header from item_header() to their contents, so lists are
 * made by plain concatenation.
 */
#include "support/wire.h"

#include <map>
#include <ostream>

void PrintTo(const Bytes& bytes, std::ostream* out) {
  constexpr size_t kMostShown = 200;
  constexpr char kDigits[] = "0123456789ABCDEF";
  for (size_t i = 0; i < bytes.size() && i < kMostShown; ++i) {
    *out << kDigits[bytes[i] >> 4] << kDigits[bytes[i] & 15] << ' ';
  }
  *out << '(' << bytes.size() << " bytes)";
}

Bytes operator+(Bytes left, const Bytes& right) {
  left.insert(left.end(), right.begin(), right.end());
  return left;
}

// Halving keeps the recursion about log2(times) deep: 5 copies are made as 2 + 2 + 1.
Bytes repeated(const Bytes& bytes, size_t times) {
  if (times == 0) return {};
  const Bytes half = repeated(bytes, times / 2);
  return times % 2 == 0 ? half + half : half + half + bytes;
}

Bytes hex(std::string_view digits) {
  Bytes bytes;
  // Each step takes two adjacent digits and then skips blanks, so "0102" and "01 02" give the same
  // bytes.
  for (size_t i = 0; (i = digits.find_first_not_of(' ', i)) != digits.npos; i += 2) {
    bytes.push_back(static_cast<uint8_t>(std::stoi(std::string(digits.substr(i, 2)), nullptr, 16)));
  }
  return bytes;
}

// Writes the low `size` bytes, highest first: 0x0102 in two bytes is 01 02. A negative number that
// was widened to 64 bits keeps its two's complement form.
static void append_big_endian(Bytes& bytes, uint64_t number, size_t size) {
  while (size-- > 0) bytes.push_back(static_cast<uint8_t>(number >> 8 * size));
}

// The length must be below 2^24 to fit in three bytes. For 300 characters of code 020, the format
// byte is 16 * 4 + 2 = 0x42, and 01 2C follows.
Bytes item_header(int code, size_t length) {
  const int length_bytes = length < 256 ? 1 : length < 65536 ? 2 : 3;
  Bytes header{static_cast<uint8_t>(code * 4 + length_bytes)};
  append_big_endian(header, length, length_bytes);
  return header;
}

// The header counts bytes, not elements: U2(1, 2, 3) announces 6.
Bytes numbers(int code, size_t unit, std::initializer_list<uint64_t> elements) {
  Bytes item = item_header(code, unit * elements.size());
  for (uint64_t element : elements) append_big_endian(item, element, unit);
  return item;
}

Bytes A(std::string_view text) {
  return item_header(020, text.size()) + Bytes(text.begin(), text.end());
}

Bytes J(std::string_view text) {
  return item_header(021, text.size()) + Bytes(text.begin(), text.end());
}

Bytes text_of(size_t length) {
  return A(std::string(length, 'x'));
}

// Each level is the header 01 01, a list of one element, so nothing has to follow the item.
Bytes nested(size_t depth, const Bytes& item) {
  return repeated(list_of(1), depth) + item;
}

bool is_well_formed(const Bytes& body) {
  static const std::map<int, size_t> kUnits{{010, 1}, {011, 1}, {020, 1}, {021, 1}, {030, 8},
                                            {031, 1}, {032, 2}, {034, 4}, {040, 8}, {044, 4},
                                            {050, 8}, {051, 1}, {052, 2}, {054, 4}};
  size_t at = 0;
  // Counts the items still to be read, without recursion. A list of two raises the count from 1 to
  // 3, and the loop step then takes off the list itself.
  for (size_t awaited = body.empty() ? 0 : 1; awaited > 0; --awaited) {
    if (at >= body.size()) return false;
    const int code = body[at] / 4;
    const size_t length_bytes = body[at++] % 4;
    if (length_bytes == 0 || at + length_bytes > body.size()) return false;
    size_t length = 0;
    for (size_t i = 0; i < length_bytes; ++i) length = length * 256 + body[at++];
    if (code == 000) {
      awaited += length;
    } else if (kUnits.contains(code) && length % kUnits.at(code) == 0) {
      // This may pass the end of the body; the check at the next item or the final comparison then
      // rejects it.
      at += length;
    } else {
      return false;
    }
  }
  return at == body.size();
}
