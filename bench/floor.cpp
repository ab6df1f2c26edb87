/*
 * Writes and reads an event report body in a single forward pass. A position in the body runs
 * through the helpers: the put functions return the position after what they wrote, and the get
 * functions move the caller's own. Neither direction tests its room or the formats it meets, so
 * the encode relies on a large enough buffer and the decode on a well-formed body. The decode
 * makes a block for each record, pointer array and non-empty value, and floor_free releases them.
 */
#include "floor.h"

#include <cstdlib>
#include <cstring>

namespace {

// ---- Elements ----

uint8_t reversed(uint8_t element) {
  return element;
}

uint16_t reversed(uint16_t element) {
  return __builtin_bswap16(element);
}

uint32_t reversed(uint32_t element) {
  return __builtin_bswap32(element);
}

uint64_t reversed(uint64_t element) {
  return __builtin_bswap64(element);
}

// Copies `count` elements between host and wire order.
template <class Element>
void copy_elements(uint8_t* to, const uint8_t* from, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    // An element may lie at any address in the body, aligned or not, so it is loaded and stored
    // through memcpy. Reversing is its own inverse, so one loop serves both directions.
    Element element;
    std::memcpy(&element, from + i * sizeof element, sizeof element);
    element = reversed(element);
    std::memcpy(to + i * sizeof element, &element, sizeof element);
  }
}

// Runs code.template operator()<Element>() with the element type of a format.
template <class Code>
auto with_element(uint32_t format, Code&& code) {
  switch (format) {
    case ITEM_I8:
    case ITEM_U8:
    case ITEM_F8:
      return code.template operator()<uint64_t>();
    case ITEM_I4:
    case ITEM_U4:
    case ITEM_F4:
      return code.template operator()<uint32_t>();
    case ITEM_I2:
    case ITEM_U2:
      return code.template operator()<uint16_t>();
    default:
      return code.template operator()<uint8_t>();
  }
}

// ---- Writing ----

uint8_t* put_header(uint8_t* at, uint32_t format, size_t length) {
  if (length <= 0xFF) {
    at[0] = static_cast<uint8_t>(format << 2 | 1);
    at[1] = static_cast<uint8_t>(length);
    return at + 2;
  }
  // The shortest form that fits is used: 300 is 0x012C and takes two length bytes, 01 2C, while
  // 131,072 is 0x020000 and takes three.
  const int length_bytes = length <= 0xFFFF ? 2 : 3;
  *at++ = static_cast<uint8_t>(format << 2 | length_bytes);
  for (int i = length_bytes; i-- > 0;) *at++ = static_cast<uint8_t>(length >> 8 * i);
  return at;
}

uint8_t* put_u4(uint8_t* at, uint32_t word) {
  at[0] = ITEM_U4 << 2 | 1;
  at[1] = 4;
  word = reversed(word);
  std::memcpy(at + 2, &word, 4);
  return at + 6;
}

uint8_t* put_value(uint8_t* at, const TS6F11_V_INFO& value) {
  return with_element(value.format, [&]<class Element>() {
    const auto count = static_cast<size_t>(value.count);
    at = put_header(at, value.format, count * sizeof(Element));
    copy_elements<Element>(at, static_cast<const uint8_t*>(value.data), count);
    return at + count * sizeof(Element);
  });
}

// ---- Reading ----

struct Header {
  uint32_t format;
  size_t length;
};

Header get_header(const uint8_t*& at) {
  Header header{uint32_t{*at} >> 2, 0};
  if ((*at & 3) == 1) {
    header.length = at[1];
    at += 2;
    return header;
  }
  const int length_bytes = *at++ & 3;
  for (int i = 0; i < length_bytes; ++i) header.length = header.length << 8 | *at++;
  return header;
}

// Skips the two header bytes unread, so it fits only a U4 in the form that put_u4 writes.
uint32_t get_u4(const uint8_t*& at) {
  at += 2;
  uint32_t word;
  std::memcpy(&word, at, 4);
  at += 4;
  return __builtin_bswap32(word);
}

template <class T>
T** make_slots(size_t count) {
  return static_cast<T**>(std::calloc(count, sizeof(T*)));
}

template <class T>
T* make() {
  return static_cast<T*>(std::calloc(1, sizeof(T)));
}

void get_value(const uint8_t*& at, TS6F11_V_INFO& value) {
  const Header header = get_header(at);
  value.format = header.format;
  with_element(header.format, [&]<class Element>() {
    const size_t count = header.length / sizeof(Element);
    value.count = static_cast<int32_t>(count);
    // An empty value keeps the null data pointer that calloc gave its record.
    if (count > 0) {
      // The extra byte stays zero, so a text of 16 characters takes 17 bytes and ends as a C
      // string.
      value.data = std::calloc(header.length + 1, 1);
      copy_elements<Element>(static_cast<uint8_t*>(value.data), at, count);
    }
  });
  at += header.length;
}

}  // namespace

// With ten reports, everything before the first one takes 16 bytes. Each report has 10 bytes
// before its values, so with six U4 (36), two F8 (20) and two texts of 16 characters (36) it takes
// 102, and the body has 16 + 1,020 = 1,036 bytes.
size_t floor_encode(uint8_t* body, const TS6F11_CE_INFO& event) {
  uint8_t* at = put_header(body, ITEM_L, 3);
  at = put_u4(at, 0);
  at = put_u4(at, event.ceid);
  at = put_header(at, ITEM_L, static_cast<size_t>(event.count));
  for (int32_t r = 0; r < event.count; ++r) {
    const TS6F11_RP_INFO& report = *event.reports[r];
    at = put_header(at, ITEM_L, 2);
    at = put_u4(at, report.rptid);
    at = put_header(at, ITEM_L, static_cast<size_t>(report.count));
    for (int32_t v = 0; v < report.count; ++v) at = put_value(at, *report.values[v]);
  }
  return static_cast<size_t>(at - body);
}

void floor_decode(const uint8_t* body, TS6F11_CE_INFO& event) {
  const uint8_t* at = body;
  get_header(at);
  // This U4 is read only to step over it; floor_encode writes 0 there.
  get_u4(at);
  event.ceid = get_u4(at);
  event.count = static_cast<int32_t>(get_header(at).length);
  event.reports = make_slots<TS6F11_RP_INFO>(event.count);
  for (int32_t r = 0; r < event.count; ++r) {
    TS6F11_RP_INFO& report = *(event.reports[r] = make<TS6F11_RP_INFO>());
    get_header(at);
    report.rptid = get_u4(at);
    report.count = static_cast<int32_t>(get_header(at).length);
    report.values = make_slots<TS6F11_V_INFO>(report.count);
    for (int32_t v = 0; v < report.count; ++v) {
      get_value(at, *(report.values[v] = make<TS6F11_V_INFO>()));
    }
  }
}

// Releases what a record points to before the record itself. The reset at the end clears the count
// and the pointer, so a second call does nothing.
void floor_free(TS6F11_CE_INFO& event) {
  for (int32_t r = 0; r < event.count; ++r) {
    TS6F11_RP_INFO* report = event.reports[r];
    for (int32_t v = 0; v < report->count; ++v) {
      std::free(report->values[v]->data);
      std::free(report->values[v]);
    }
    std::free(report->values);
    std::free(report);
  }
  std::free(event.reports);
  event = {};
}
