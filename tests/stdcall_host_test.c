// A host compiled with stdcall as its default calling convention (-mrtd here, /Gz with Microsoft's
// compiler) calls the library many times and checks every result. Such a host expects the callee
// to pop the arguments; unless the header names the library's own convention, every call leaves
// them on the stack, and the host soon reads its locals at the wrong place or runs out of stack.

#include <KivTavimo.h>
#include <stdio.h>
#include <string.h>

enum { kRounds = 200000 };

int main(void) {
  static const uint8_t s1f3[] = {0x01, 0x02, 0xB1, 0x04, 0x00, 0x00, 0x00,
                                 0x07, 0xB1, 0x04, 0x12, 0x34, 0x56, 0x78};
  const uint32_t svids[] = {7, 0x12345678};
  uint8_t buf[64];
  long failures = 0;
  KIV_StartTavimo(1);  // Buffers hold the body alone.
  for (long round = 0; round < kRounds; round++) {
    uint32_t length = 0;
    uint32_t ackc6 = 0;
    uint32_t read[2] = {0, 0};
    int32_t count = 0;
    const uint32_t sent = (uint32_t)(round % 64);
    if (KIV_EncodeS6F12(buf, sizeof buf, sent, &length) != 0 || length != 3 || buf[0] != 0x21 ||
        buf[1] != 0x01 || buf[2] != sent || KIV_DecodeS6F12(buf, (int32_t)length, &ackc6) != 0 ||
        ackc6 != sent || KIV_EncodeS1F3(buf, sizeof buf, svids, 2, &length) != 0 ||
        length != sizeof s1f3 || memcmp(buf, s1f3, sizeof s1f3) != 0 ||
        KIV_DecodeS1F3(buf, (int32_t)length, read, 2, &count) != 0 || count != 2 ||
        read[0] != svids[0] || read[1] != svids[1]) {
      failures++;
    }
  }
  printf("%ld of %d rounds failed\n", failures, kRounds);
  return failures == 0 ? 0 : 1;
}
