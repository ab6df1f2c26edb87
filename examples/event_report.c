// An equipment reports an event with S6F11, and a host reads it.

#include <KivTavimo.h>
#include <stdio.h>

// Returns 0 on success, or the result of the first call that failed. The local value is released
// either way, as the report holds its own copy.
static int32_t add_value(TS6F11_RP_INFO* report, uint32_t format, const void* data) {
  TS6F11_V_INFO value;
  int32_t result = KivInitTS6F11_V_INFO(&value, 0, format, 1, data);
  if (result == 0) result = KivPutTS6F11_RP_INFO(report, &value);  // Stores a copy.
  KivFreeTS6F11_V_INFO(&value);
  return result;
}

// Returns 1 on success and 0 on failure, the reverse of the library calls that it tests.
static int equipment_sends(uint8_t* message, int32_t size, uint32_t* length) {
  const uint32_t wafers = 25;
  TS6F11_RP_INFO report;
  TS6F11_CE_INFO event;
  KivInitTS6F11_RP_INFO(&report, 5, 2);  // RPTID 5 has two values.
  KivInitTS6F11_CE_INFO(&event, 7, 1);   // CEID 7 has one report.
  // The chain stops at the first failure, so an incomplete event is never encoded. Both records
  // are released below whatever the outcome.
  const int sent = add_value(&report, ITEM_A, "LOT-42") == 0 &&
                   add_value(&report, ITEM_U4, &wafers) == 0 &&
                   KivPutTS6F11_CE_INFO(&event, &report) == 0 &&
                   KIV_EncodeS6F11(message, size, &event, length) == 0;
  KivFreeTS6F11_RP_INFO(&report);
  KivFreeTS6F11_CE_INFO(&event);
  return sent;
}

static int host_receives(const uint8_t* message, int32_t length) {
  TS6F11_CE_INFO event;
  if (KIV_DecodeS6F11(message, length, &event) != 0) return 0;
  printf("event %u\n", event.ceid);
  for (int32_t r = 0; r < event.count; ++r) {
    const TS6F11_RP_INFO* report = event.reports[r];
    printf("  report %u\n", report->rptid);
    for (int32_t v = 0; v < report->count; ++v) {
      const TS6F11_V_INFO* value = report->values[v];
      if (value->count == 0) continue;  // An empty value has no data.
      // Printing with %s relies on a zero byte after the text.
      if (value->format == ITEM_A) printf("    A  %s\n", (const char*)value->data);
      // Only the first element is printed, which is enough for the single number sent here. Values
      // of other formats print nothing.
      if (value->format == ITEM_U4) printf("    U4 %u\n", *(const uint32_t*)value->data);
    }
  }
  KivFreeTS6F11_CE_INFO(&event);
  return 1;
}

int main(void) {
  uint8_t message[256] = {0};
  uint32_t length = 0;
  KIV_StartTavimo(0);  // Mode 0: messages start with their ten-byte header.

  if (!equipment_sends(message, sizeof message, &length)) return 1;
  // The bytes are separated by spaces, and the last one is followed by the line break instead.
  for (uint32_t i = 0; i < length; ++i) printf("%02X%c", message[i], i + 1 < length ? ' ' : '\n');
  return host_receives(message, (int32_t)length) ? 0 : 1;
}
