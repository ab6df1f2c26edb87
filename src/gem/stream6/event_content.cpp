// The records in which an application may keep an event's contents. No message carries them.

#include "item/records.h"

using namespace kiv;

static_assert(has_words<TV_CONTENT>(4));
static_assert(has_words<TRP_CONTENT>(3));
static_assert(has_words<TCE_CONTENT>(5));

void KivInitGetTCE_CONTENT(TCE_CONTENT* event) {
  if (event) event->cursor1 = event->cursor2 = 0;
}

int32_t KivGetTCE_CONTENT_rpid(const TCE_CONTENT* event, int32_t index, uint32_t* count) {
  const TRP_CONTENT* report = event ? entry_at(event->reports, event->count, index) : nullptr;
  if (!report) return -1;
  *count = report->count;
  return static_cast<int32_t>(report->rptid);
}

void KivFreeTCE_CONTENT(TCE_CONTENT* event) {
  if (!event || !event->reports) return;
  free_slots(event->reports, event->count, KivFreeTRP_CONTENT);
  *event = {};
}

void KivFreeTRP_CONTENT(TRP_CONTENT* report) {
  if (!report || !report->values) return;
  free_slots(report->values, report->count, KivFreeTV_CONTENT);
  *report = {};
}

void KivFreeTV_CONTENT(TV_CONTENT* value) {
  if (!value) return;
  auto** children = static_cast<TV_CONTENT**>(value->data);
  free_slots(children, value->format == ITEM_L ? value->count : 0, KivFreeTV_CONTENT);
  value->data = nullptr;
}
