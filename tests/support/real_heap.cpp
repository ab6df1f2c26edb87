/*
 * Refuses no allocation, so expect_survives_refusal() stops after its first run.
 */
#include "support/heap.h"

void heap::refuse_after(long /*granted*/) {}

bool heap::stop_refusing() {
  return false;
}
