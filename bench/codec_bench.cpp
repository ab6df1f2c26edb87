// How fast the library codes messages, beside the floor: straight-line code that checks nothing,
// writes the same bytes and makes the same records with calloc and free.
//
// The closing summary gives the ratios that matter: an encode and a decode with its free against
// the floor, the time per value of a large event report against a small one, and the blocks that
// each call takes beyond its message record and what the caller's record keeps.

#include <KivTavimo.h>
#include <benchmark/benchmark.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "floor.h"
#include "heap_count.h"

namespace {

using Bytes = std::vector<uint8_t>;

[[noreturn]] void give_up(const char* why) {
  std::fprintf(stderr, "codec_bench: %s\n", why);
  std::exit(1);
}

void check(bool condition, const char* why) {
  if (!condition) give_up(why);
}

// ---- Records ----

void add_value(TS6F11_RP_INFO& report, uint32_t format, int32_t count, const void* data) {
  TS6F11_V_INFO value;
  check(KivInitTS6F11_V_INFO(&value, 0, format, count, data) == 0 &&
            KivPutTS6F11_RP_INFO(&report, &value) == 0,
        "cannot build a value");
  KivFreeTS6F11_V_INFO(&value);
}

// Reports of ten values each: six U4, two F8 and two texts of 16 characters.
TS6F11_CE_INFO mixed_event(int32_t reports) {
  TS6F11_CE_INFO event;
  KivInitTS6F11_CE_INFO(&event, 7001, reports);
  for (int32_t r = 0; r < reports; ++r) {
    TS6F11_RP_INFO report;
    KivInitTS6F11_RP_INFO(&report, 100 + static_cast<uint32_t>(r), 10);
    for (uint32_t i = 0; i < 6; ++i) {
      const uint32_t word = 1000 * static_cast<uint32_t>(r) + i;
      add_value(report, ITEM_U4, 1, &word);
    }
    for (double number : {273.15, -0.5}) add_value(report, ITEM_F8, 1, &number);
    for (const char* text : {"LOT-2026-0001-A1", "RECIPE-ETCH-0042"}) {
      add_value(report, ITEM_A, 16, text);
    }
    check(KivPutTS6F11_CE_INFO(&event, &report) == 0, "cannot build a report");
    KivFreeTS6F11_RP_INFO(&report);
  }
  return event;
}

// One report of one F4 value of 32,768 elements.
TS6F11_CE_INFO wide_event() {
  std::vector<float> numbers(32768);
  for (size_t i = 0; i < numbers.size(); ++i) numbers[i] = static_cast<float>(i) * 0.25f;
  TS6F11_RP_INFO report;
  KivInitTS6F11_RP_INFO(&report, 1, 1);
  add_value(report, ITEM_F4, static_cast<int32_t>(numbers.size()), numbers.data());
  TS6F11_CE_INFO event;
  KivInitTS6F11_CE_INFO(&event, 7002, 1);
  check(KivPutTS6F11_CE_INFO(&event, &report) == 0, "cannot build the wide report");
  KivFreeTS6F11_RP_INFO(&report);
  return event;
}

// Jobs in one carrier of 25 slots, each with a recipe of two parameters and two pause events.
TPRJ_LIST job_list(int32_t jobs) {
  TPRJ_LIST list;
  KivInitTPRJ_LIST(&list, jobs);
  for (int32_t j = 0; j < jobs; ++j) {
    char prjobid[32];
    std::snprintf(prjobid, sizeof prjobid, "PJ-2026-%04d", j);
    TPRJ_INFO job;
    KivInitTPRJ_INFO(&job, prjobid, 13, 1, 1, 1, 2);
    TCAR_INFO carrier;
    KivInitTCAR_INFO(&carrier, "CARRIER-0001", nullptr, 0, 0, 0, nullptr, 25);
    for (uint32_t slotid = 1; slotid <= 25; ++slotid) {
      TSLOT_INFO slot{};
      KivInitTCAR_SLOT_INFO(&slot, slotid, nullptr, nullptr, nullptr);
      check(KivPutTCAR_SLOT_INFO(&carrier, &slot) == 0, "cannot build a slot");
      KivFreeTSLOT_INFO(&slot);
    }
    TRCP_INFO recipe;
    const uint32_t temperature = 350;
    KivInitTRCP_INFO(&recipe, "RECIPE-ETCH-0042", nullptr, 2);
    check(KivPutTRCP_PARA(&recipe, "temperature", ITEM_U4, 1, &temperature) == 0 &&
              KivPutTRCP_PARA(&recipe, "gas", ITEM_A, 2, "N2") == 0 &&
              KivPutPrjCarInfo(&job, &carrier) == 0 && KivPutPrjRcpInfo(&job, &recipe) == 0 &&
              KivPutPrjPauseCeid(&job, 100) == 0 && KivPutPrjPauseCeid(&job, 101) == 0 &&
              KivPutTPRJ_LIST(&list, &job) == 0,
          "cannot build a job");
    KivFreeTCAR_INFO(&carrier);
    KivFreeTRCP_INFO(&recipe);
    KivFreeTPRJ_INFO(&job);
  }
  return list;
}

// ---- Running the library's calls ----

template <class Record>
using Encoder = int32_t (*)(uint8_t*, int32_t, const Record*, uint32_t*);
template <class Record>
using Decoder = int32_t (*)(const uint8_t*, int32_t, Record*);
template <class Record>
using Releaser = void (*)(Record*);

template <class Record>
Bytes encoded(Encoder<Record> encode, const Record& record, size_t room) {
  Bytes body(room);
  uint32_t length = 0;
  check(encode(body.data(), static_cast<int32_t>(room), &record, &length) == 0, "encode failed");
  body.resize(length);
  return body;
}

void show_heap(benchmark::State& state, const HeapCount& count) {
  if (!heap_counts()) return;
  state.counters["blocks"] = static_cast<double>(count.allocations);
  state.counters["kept"] = static_cast<double>(count.live);
}

void count_items(benchmark::State& state, int64_t values, size_t bytes) {
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes));
  if (values > 0) {
    state.counters["per_value"] = benchmark::Counter(
        static_cast<double>(values),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  }
}

template <class Record>
void encode_bench(benchmark::State& state, Encoder<Record> encode, const Record* record,
                  int64_t values, size_t size) {
  Bytes buffer(size + 64);
  const auto room = static_cast<int32_t>(buffer.size());
  uint32_t length = 0;
  show_heap(state, heap_count_of([&] { encode(buffer.data(), room, record, &length); }));
  for (auto _ : state) {
    benchmark::DoNotOptimize(encode(buffer.data(), room, record, &length));
    benchmark::ClobberMemory();
  }
  check(length == size, "the encode changed its length");
  count_items(state, values, size);
}

template <class Record>
void decode_bench(benchmark::State& state, Decoder<Record> decode, Releaser<Record> release,
                  const Bytes* body, int64_t values) {
  const auto length = static_cast<int32_t>(body->size());
  Record record;
  show_heap(state, heap_count_of([&] {
              check(decode(body->data(), length, &record) == 0, "decode failed");
            }));
  release(&record);
  for (auto _ : state) {
    benchmark::DoNotOptimize(decode(body->data(), length, &record));
    benchmark::ClobberMemory();
    release(&record);
  }
  count_items(state, values, body->size());
}

// ---- Registering ----

struct Case {
  TS6F11_CE_INFO event;
  Bytes body;
  int64_t values;
};

// The body that each benchmark codes, by its name, for the summary.
std::map<std::string, size_t> body_sizes;

template <class Bench>
void add(const std::string& name, size_t body_size, Bench&& bench) {
  body_sizes[name] = body_size;
  benchmark::RegisterBenchmark(name.c_str(), std::forward<Bench>(bench))
      ->Unit(benchmark::kNanosecond);
}

void add_event_codecs(const std::string& name, const Case& c) {
  add(name + "/encode", c.body.size(), [&c](benchmark::State& state) {
    encode_bench<TS6F11_CE_INFO>(state, KIV_EncodeS6F11, &c.event, c.values, c.body.size());
  });
  add(name + "/decode_free", c.body.size(), [&c](benchmark::State& state) {
    decode_bench<TS6F11_CE_INFO>(state, KIV_DecodeS6F11, KivFreeTS6F11_CE_INFO, &c.body, c.values);
  });
}

void add_floor(const std::string& name, const Case& c) {
  add(name + "/floor/encode", c.body.size(), [&c](benchmark::State& state) {
    Bytes buffer(c.body.size() + 64);
    size_t length = 0;
    for (auto _ : state) {
      benchmark::DoNotOptimize(length = floor_encode(buffer.data(), c.event));
      benchmark::ClobberMemory();
    }
    check(length == c.body.size(), "the floor changed its length");
    count_items(state, c.values, length);
  });
  add(name + "/floor/decode_free", c.body.size(), [&c](benchmark::State& state) {
    TS6F11_CE_INFO record{};
    for (auto _ : state) {
      floor_decode(c.body.data(), record);
      benchmark::DoNotOptimize(record);
      benchmark::ClobberMemory();
      floor_free(record);
    }
    count_items(state, c.values, c.body.size());
  });
}

// The floor must write the same bytes and make records that the library encodes to them again.
void check_floor(const Case& c) {
  Bytes written(c.body.size() + 64);
  written.resize(floor_encode(written.data(), c.event));
  check(written == c.body, "the floor writes other bytes than the library");
  TS6F11_CE_INFO made{};
  floor_decode(c.body.data(), made);
  check(encoded<TS6F11_CE_INFO>(KIV_EncodeS6F11, made, c.body.size() + 64) == c.body,
        "the floor reads other records than the library");
  floor_free(made);
}

// ---- The summary ----

// Keeps the fastest time of each benchmark over its repetitions, and its counters. Other work on
// the machine only ever adds time, so the fastest run is the one that shows the code. Where there
// are repetitions, only their statistics are shown.
class Summary : public benchmark::ConsoleReporter {
 public:
  Summary() : ConsoleReporter(OO_Tabular) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    std::vector<Run> shown;
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Aggregate) shown.push_back(run);
      if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
      const std::string name = run.run_name.str();
      const double time = run.GetAdjustedRealTime();
      auto [entry, is_new] = times_.try_emplace(name, time);
      if (!is_new && time < entry->second) entry->second = time;
      for (const auto& [counter, value] : run.counters) counters_[name + ":" + counter] = value;
    }
    ConsoleReporter::ReportRuns(shown.empty() ? runs : shown);
  }

  void print(int64_t small_values, int64_t large_values) const {
    std::printf("\nSummary (fastest run of each)\n");
    ratio("encode against the floor", "S6F11/encode", "S6F11/floor/encode", 1, 1, 2.5);
    ratio("decode and free against the floor", "S6F11/decode_free", "S6F11/floor/decode_free", 1, 1,
          1.3);
    const std::string small = "S6F11_" + std::to_string(small_values) + "_values";
    const std::string large = "S6F11_" + std::to_string(large_values) + "_values";
    // The floor's own figures show what the heap and the caches add at that size.
    for (const char* step : {"/encode", "/decode_free", "/floor/encode", "/floor/decode_free"}) {
      const bool is_floor = std::strstr(step, "floor") != nullptr;
      ratio(("time per value, " + std::to_string(large_values) + " against " +
             std::to_string(small_values) + ", " + (step + 1))
                .c_str(),
            large + step, small + step, large_values, small_values, is_floor ? 0 : 3.0);
    }
    std::printf(
        "  each call: its time, its time per body byte, and the blocks that it takes beyond\n"
        "  its message record and what the caller's record keeps\n");
    for (const auto& [name, time] : times_) {
      const size_t size = body_sizes.count(name) ? body_sizes.at(name) : 0;
      std::printf("    %-40s %10.0f ns %7.2f ns/byte", name.c_str(), time,
                  size > 0 ? time / static_cast<double>(size) : 0.0);
      const auto blocks = counters_.find(name + ":blocks");
      const auto kept = counters_.find(name + ":kept");
      if (blocks != counters_.end() && kept != counters_.end()) {
        std::printf(" %4.0f  (%.0f blocks, %.0f kept)", blocks->second - 1 - kept->second,
                    blocks->second.value, kept->second.value);
      }
      std::printf("\n");
    }
  }

 private:
  // The time per `per` of one benchmark against the time per `base_per` of another, and the most
  // that it should be, if there is a target.
  void ratio(const char* what, const std::string& name, const std::string& base, int64_t per,
             int64_t base_per, double most) const {
    const auto a = times_.find(name);
    const auto b = times_.find(base);
    if (a == times_.end() || b == times_.end()) return;
    const double r =
        (a->second / static_cast<double>(per)) / (b->second / static_cast<double>(base_per));
    std::printf("  %-58s %5.2f  (", what, r);
    if (most > 0) std::printf("at most %.1f; ", most);
    std::printf("%.0f ns against %.0f ns)\n", a->second, b->second);
  }

  std::map<std::string, double> times_;
  std::map<std::string, benchmark::Counter> counters_;
};

}  // namespace

int main(int argc, char** argv) {
#if defined(__GLIBC__)
  // Freed memory stays with the process, so that a large body costs what a small one does.
  mallopt(M_TRIM_THRESHOLD, -1);
#endif
  // By default each benchmark runs twenty times, in an order that mixes them, so that the library
  // and the floor see the same state of the machine. Options on the command line come later and
  // win.
  std::vector<char*> args(argv, argv + argc);
  char repetitions[] = "--benchmark_repetitions=20";
  char interleaving[] = "--benchmark_enable_random_interleaving=true";
  char min_time[] = "--benchmark_min_time=0.02";
  args.insert(args.begin() + 1, {repetitions, interleaving, min_time});
  argc = static_cast<int>(args.size());
  argv = args.data();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  KIV_StartTavimo(1);  // The buffer holds the body alone.

  constexpr int32_t kSmall = 1000;
  constexpr int32_t kLarge = 100000;
  // Ten reports of ten values, and as many values as kSmall and kLarge. The benchmarks refer to
  // these, which therefore stay where they are.
  std::array<Case, 3> cases;
  const int32_t reports[] = {10, kSmall / 10, kLarge / 10};
  for (size_t i = 0; i < cases.size(); ++i) {
    Case& c = cases[i];
    c = {mixed_event(reports[i]), {}, 10 * int64_t{reports[i]}};
    c.body = encoded<TS6F11_CE_INFO>(KIV_EncodeS6F11, c.event, 110 * size_t(reports[i]) + 64);
  }
  check(cases[0].body.size() == 1036, "the event report's body is not of 1,036 bytes");
  check_floor(cases[0]);
  Case wide{wide_event(), {}, 1};
  wide.body = encoded<TS6F11_CE_INFO>(KIV_EncodeS6F11, wide.event, 140000);

  add_event_codecs("S6F11", cases[0]);
  add_floor("S6F11", cases[0]);
  for (size_t i : {1, 2}) {
    const std::string name = "S6F11_" + std::to_string(cases[i].values) + "_values";
    add_event_codecs(name, cases[i]);
    add_floor(name, cases[i]);
  }
  add_event_codecs("S6F11_32768_F4", wide);

  const Bytes acknowledge{0x21, 0x01, 0x00};  // B ACKC6 0
  const uint32_t ackc6 = 0;
  add("S6F12/encode", acknowledge.size(), [&](benchmark::State& state) {
    encode_bench<uint32_t>(
        state,
        [](uint8_t* buf, int32_t buflen, const uint32_t* word, uint32_t* outlen) {
          return KIV_EncodeS6F12(buf, buflen, *word, outlen);
        },
        &ackc6, 0, acknowledge.size());
  });
  add("S6F12/decode", acknowledge.size(), [&](benchmark::State& state) {
    decode_bench<uint32_t>(
        state, KIV_DecodeS6F12, [](uint32_t*) {}, &acknowledge, 0);
  });

  TPRJ_LIST jobs = job_list(25);
  const Bytes jobs_body = encoded<TPRJ_LIST>(KIV_EncodeS16F15, jobs, 1 << 16);
  add("S16F15_25_jobs/encode", jobs_body.size(), [&](benchmark::State& state) {
    encode_bench<TPRJ_LIST>(state, KIV_EncodeS16F15, &jobs, 0, jobs_body.size());
  });
  add("S16F15_25_jobs/decode_free", jobs_body.size(), [&](benchmark::State& state) {
    decode_bench<TPRJ_LIST>(state, KIV_DecodeS16F15, KivFreeTPRJ_LIST, &jobs_body, 0);
  });

  Summary summary;
  benchmark::RunSpecifiedBenchmarks(&summary);
  summary.print(kSmall, kLarge);
  benchmark::Shutdown();

  KivFreeTPRJ_LIST(&jobs);
  KivFreeTS6F11_CE_INFO(&wide.event);
  for (Case& c : cases) KivFreeTS6F11_CE_INFO(&c.event);
  return 0;
}
