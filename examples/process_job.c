// A host asks for a process job with S16F11; the equipment reads it and accepts it with S16F12.
// Leak tracking is on throughout, and the program ends by counting the blocks still allocated.

#include <KivTavimo.h>
#include <stdio.h>
#include <string.h>

// Job JOB-7: the wafers in slots 1 and 2 of carrier CAR-1, with recipe ETCH-3 at 250 degrees.
static int host_requests(uint8_t* message, int32_t size, uint32_t* length) {
  const uint32_t temperature = 250;
  TSLOT_INFO slot;
  TCAR_INFO carrier;
  TRCP_INFO recipe;
  TPRJ_INFO job;
  int ok = 1;
  KivInitTCAR_INFO(&carrier, "CAR-1", NULL, 0, 0, 0, NULL, 2);  // Two free slots.
  for (uint32_t slotid = 1; slotid <= 2; ++slotid) {
    memset(&slot, 0, sizeof slot);
    KivInitTCAR_SLOT_INFO(&slot, slotid, NULL, NULL, NULL);
    ok = ok && KivPutTCAR_SLOT_INFO(&carrier, &slot) == 0;  // Stores a copy.
  }
  KivInitTRCP_INFO(&recipe, "ETCH-3", NULL, 1);
  ok = ok && KivPutTRCP_PARA(&recipe, "TEMP", ITEM_U4, 1, &temperature) == 0;

  // MF 13: the material comes in carriers, here one. Recipe method 1, start at once, no pauses.
  KivInitTPRJ_INFO(&job, "JOB-7", 13, 1, 1, 1, 0);
  ok = ok && KivPutPrjCarInfo(&job, &carrier) == 0 && KivPutPrjRcpInfo(&job, &recipe) == 0 &&
       KIV_EncodeS16F11(message, size, &job, length) == 0;
  KivFreeTPRJ_INFO(&job);
  KivFreeTRCP_INFO(&recipe);
  KivFreeTCAR_INFO(&carrier);
  return ok;
}

// Reads the request, prints it, and accepts the job without errors.
static int equipment_answers(const uint8_t* request, uint32_t request_length, uint8_t* reply,
                             int32_t size, uint32_t* length) {
  TPRJ_INFO job;
  TPRJ_ERR_INFO status;
  int ok = KIV_DecodeS16F11(request, (int32_t)request_length, &job) == 0;
  if (ok) {
    printf("equipment: job %s, recipe %s\n", job.prjobid, job.recipe ? job.recipe->rcpspec : "-");
    for (int32_t c = 0; c < job.carrier_count; ++c) {
      const TCAR_INFO* carrier = job.carriers[c];
      printf("  carrier %s:", carrier->carrierid ? carrier->carrierid : "");
      for (int32_t s = 0; s < carrier->count; ++s) printf(" slot %u", carrier->slots[s]->slotid);
      printf("\n");
    }
    KivInitTPRJ_ERR_INFO(&status, 1, 1, 0);  // One PRJOBID, ACKA true, no errors.
    ok = KivPutTPRJ_ERR_PRJID(&status, job.prjobid) == 0 &&
         KIV_EncodeS16F12(reply, size, &status, length) == 0;
    KivFreeTPRJ_ERR_INFO(&status);
  }
  KivFreeTPRJ_INFO(&job);  // Also after a failed decode, which leaves what it read.
  return ok;
}

static int host_reads(const uint8_t* reply, uint32_t length) {
  TPRJ_ERR_INFO status;
  if (KIV_DecodeS16F12(reply, (int32_t)length, &status) != 0) return 0;
  printf("host: job %s %s, %d errors\n", status.prjobids[0], status.acka ? "accepted" : "refused",
         status.error_count);
  KivFreeTPRJ_ERR_INFO(&status);
  return 1;
}

// The count that the leak report in malloc.log ends with, or -1.
static int blocks_left(void) {
  char line[256];
  int left = -1;
  FILE* log = fopen("malloc.log", "r");
  if (!log) return -1;
  while (fgets(line, sizeof line, log)) {
    const char* count = strstr(line, "# of memory leaks = ");
    if (count) sscanf(count + strlen("# of memory leaks = "), "%d", &left);
  }
  fclose(log);
  return left;
}

int main(void) {
  uint8_t request[512] = {0};
  uint8_t reply[256] = {0};
  uint32_t request_length = 0;
  uint32_t reply_length = 0;
  int left = 0;
  KIV_StartTavimo(0);  // Mode 0: messages start with their ten-byte header.
  // Tracking starts after the start-up, whose name tables live as long as the process. It writes
  // malloc.log and mem.log in the current directory.
  KivSetMemLeakCkFlag(1);

  const int ok = host_requests(request, sizeof request, &request_length) &&
                 equipment_answers(request, request_length, reply, sizeof reply, &reply_length) &&
                 host_reads(reply, reply_length);
  PrintMalloc();
  left = blocks_left();
  printf("blocks left: %d\n", left);
  return ok && left == 0 ? 0 : 1;
}
