// Item values as text, and text as item values.

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "item/format.h"
#include "runtime/numbers.h"
#include "runtime/text.h"

using namespace kiv;

namespace {

// The first element, widened: signed formats with their sign.
struct Element {
  uint64_t bits;
  double real;
};

Element first_element(uint32_t format, const void* value) {
  const auto read = [&](auto element) {
    std::memcpy(&element, value, sizeof element);
    return element;
  };
  switch (format) {
    case ITEM_I1:
      return {static_cast<uint64_t>(int64_t{read(int8_t{})}), 0};
    case ITEM_I2:
      return {static_cast<uint64_t>(int64_t{read(int16_t{})}), 0};
    case ITEM_I4:
      return {static_cast<uint64_t>(int64_t{read(int32_t{})}), 0};
    case ITEM_B:
    case ITEM_BOOLEAN:
    case ITEM_U1:
      return {read(uint8_t{}), 0};
    case ITEM_U2:
      return {read(uint16_t{}), 0};
    case ITEM_L:
    case ITEM_U4:
      return {read(uint32_t{}), 0};
    case ITEM_I8:
    case ITEM_U8:
      return {read(uint64_t{}), 0};
    case ITEM_F4:
      return {0, read(float{})};
    case ITEM_F8:
      return {0, read(double{})};
    default:
      return {0, 0};
  }
}

// "%6f" and "%8f": six decimals, right-aligned in `width`.
void write_real(char* out, double real, int width) {
  std::sprintf(out, "%*f", width, real);
}

int real_width(uint32_t format) {
  return format == ITEM_F4 ? 6 : 8;
}

// The element in decimal.
void write_decimal(char* out, uint32_t format, const Element& element) {
  switch (format) {
    case ITEM_I1:
    case ITEM_I2:
    case ITEM_I4:
    case ITEM_I8:
      std::sprintf(out, "%lld", static_cast<long long>(element.bits));
      return;
    case ITEM_F4:
    case ITEM_F8:
      write_real(out, element.real, real_width(format));
      return;
    default:
      std::sprintf(out, "%llu", static_cast<unsigned long long>(element.bits));
      return;
  }
}

// The element in hexadecimal; B alone has at least two digits.
void write_hex(char* out, uint32_t format, const Element& element) {
  switch (format) {
    case ITEM_F4:
    case ITEM_F8:
      write_real(out, element.real, real_width(format));
      return;
    case ITEM_B:
      std::sprintf(out, "0x%02x", static_cast<unsigned>(element.bits));
      return;
    case ITEM_I8:
    case ITEM_U8:
      std::sprintf(out, "0x%llx", static_cast<unsigned long long>(element.bits));
      return;
    default:
      std::sprintf(out, "0x%x", static_cast<uint32_t>(element.bits));
      return;
  }
}

bool is_number(uint32_t format) {
  return KivCkItemFormat(format) && format != ITEM_L && !is_text(format);
}

// What atof reads: blanks, a sign and a decimal fraction, up to the first other character.
double parse_real(const char* text) {
  return std::strtod(text, nullptr);
}

}  // namespace

int32_t kiv_sprint_vdval(char* out, uint32_t format, const void* value) {
  if (!value) {
    std::strcpy(out, "(null)");
  } else if (is_text(format)) {
    std::strcpy(out, static_cast<const char*>(value));
  } else if (!is_number(format)) {
    std::strcpy(out, "fmt error");
  } else {
    const Element element = first_element(format, value);
    char* at = out + std::sprintf(out, "%s : ", kiv_get_item_name(format));
    if (format == ITEM_B) {
      write_hex(at, format, element);
    } else if (format == ITEM_I8 || format == ITEM_U8) {
      std::sprintf(at, "%llx", static_cast<unsigned long long>(element.bits));
    } else {
      write_decimal(at, format, element);
    }
  }
  return 0;
}

char* kiv_edit_vdval(char* out, uint32_t format, const void* value, int32_t hex) {
  *out = '\0';
  if (!value) return out;
  if (is_text(format)) return std::strcpy(out, static_cast<const char*>(value));
  if (format != ITEM_L && !is_number(format)) return std::strcpy(out, "0");
  const Element element = first_element(format, value);
  if (hex) {
    write_hex(out, format, element);
  } else {
    write_decimal(out, format, element);
  }
  return out;
}

void KivStrToVVal(const char* text, uint32_t format, void* out) {
  text = view(text).data();  // No text reads as an empty one.
  const auto store = [&](auto element) { std::memcpy(out, &element, sizeof element); };
  const uint64_t number = parse_decimal(text);
  switch (format) {
    case ITEM_B:
    case ITEM_BOOLEAN:
    case ITEM_I1:
    case ITEM_U1:
      return store(static_cast<uint8_t>(number));
    case ITEM_I2:
    case ITEM_U2:
      return store(static_cast<uint16_t>(number));
    case ITEM_L:
    case LEND:
    case ITEM_I4:
    case ITEM_U4:
      return store(static_cast<uint32_t>(number));
    case ITEM_I8:
    case ITEM_U8:
      return store(number);
    case ITEM_F4:
      return store(static_cast<float>(parse_real(text)));
    case ITEM_F8:
      return store(parse_real(text));
    case ITEM_A:
    case ITEM_J:
      std::strcpy(static_cast<char*>(out), text);
      return;
    default:
      return;
  }
}

char* kiv_edit_data_format(char* out, uint32_t format, int32_t from, int32_t to) {
  const char* name = kiv_get_item_name(format);
  if (!name) name = "(null)";
  if (from == to) {
    std::sprintf(out, "%s[%d]", name, from);
  } else {
    std::sprintf(out, "%s[%d..%d]", name, from, to);
  }
  return out;
}

int32_t kiv_adjust_str_length(char* text, uint32_t format, int32_t len) {
  if (!is_text(format) || len < 0) return 0;
  const size_t length = std::strlen(text);
  if (length < static_cast<size_t>(len)) std::memset(text + length, ' ', len - length);
  text[len] = '\0';
  return 0;
}
