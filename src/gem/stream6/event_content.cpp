// The records in which an application may keep an event's contents. No message carries them.

#include "item/records.h"

using namespace kiv;

static_assert(has_words<TV_CONTENT>(4));
static_assert(has_words<TRP_CONTENT>(3));
static_assert(has_words<TCE_CONTENT>(5));

namespace {

// The `data` of a list holds its slots; that of any other value its buffer.
constexpr TreeShape<TV_CONTENT> kContentTree{
    [](const TV_CONTENT& value) {
      return value.format == ITEM_L ? static_cast<TV_CONTENT**>(value.data) : nullptr;
    },
    [](TV_CONTENT& value) -> int32_t& { return value.count; },
    [](TV_CONTENT& value) { release(value.data); },
};

}  // namespace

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
  free_tree(kContentTree.children(*value), value->count, kContentTree);
  release(value->data);
}
