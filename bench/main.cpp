/*
** ll_bench: every case three ways or more (library, std::list, TAILQ; the
** shared library; a plain build of the library's tree), repeated, reduced
** to medians, and summed up in one table at the end.
**
** In the console report a case's Time is the library's batch through the
** archive, the std, tailq and tree columns are the other ways' batches,
** lib/std, lib/tailq and lib/tree the ratios, and so/lib the shared
** library's time over the archive's; CPU is the time of the whole
** iteration, all ways together.
*/
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <chrono>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "cases.h"
#include "fresh_process.h"
#include "library.h"
#include "ratio_table.h"

namespace {

/* Enough repetitions for a steady median, short enough that the whole run
** stays within a few minutes. */
constexpr int Repetitions = 12;
constexpr double MinSecondsPerRepetition = 0.1;

struct Way {
  const char *Name;
  MakeVariant Make;
  std::unique_ptr<Variant> Work;
  double Seconds;
};

/* Small blocks that earlier cases freed wait in the allocator's bins in an
** order left by whatever those cases did; a list built from them would be
** scattered in memory, and slower to walk, by accident.  Merging them first
** gives every way of a case its nodes from an orderly heap. */
void MergeFreeChunks() { malloc_trim(0); }

/* The ways of a case, the library's first, each with its data built.
**
** Where a way's data lies in the heap still shows in its speed: the one
** built first fills what holes are left, and a walk over such a list was
** seen to run up to a sixth slower.  So which way is built first rotates
** from one run of a case to the next, and the medians even it out. */
std::vector<Way> BuildWays(const Case &Each) {
  static size_t Runs = 0;
  std::vector<Way> Ways;
  for (const WayOfCase &One : CaseWays) {
    if (MakeVariant Make = Each.*One.Make; Make != nullptr) {
      Ways.push_back({One.Name, Make, nullptr, 0.0});
    }
  }
  for (size_t Step = 0; Step < Ways.size(); Step++) {
    Way &Next = Ways[(Runs + Step) % Ways.size()];
    MergeFreeChunks();
    Next.Work = Next.Make();
  }
  Runs++;
  return Ways;
}

/* Each iteration runs one batch of every way, in an order that rotates from
** one iteration to the next so that none always follows the same one.  The
** library's batch is the iteration's time. */
void TimeBatches(benchmark::State &State, std::vector<Way> &Ways) {
  size_t First = 0;
  while (State.KeepRunning()) {
    for (size_t Step = 0; Step < Ways.size(); Step++) {
      Way &Next = Ways[(First + Step) % Ways.size()];
      Next.Work->Prepare();
      double Seconds = Next.Work->Timed();
      Next.Seconds += Seconds;
      if (&Next == &Ways.front()) {
        State.SetIterationTime(Seconds);
      }
    }
    First = (First + 1) % Ways.size();
  }
}

/* The other ways' batch times and the ratios of this run's totals become
** counters, so that each gets its median over the repetitions.  The shared
** library's ratio is the other way round: its time over the archive's. */
void ReportRatios(benchmark::State &State, const std::vector<Way> &Ways) {
  const double Library = Ways.front().Seconds;
  for (size_t Index = 1; Index < Ways.size(); Index++) {
    const Way &Other = Ways[Index];
    State.counters[Other.Name] =
        benchmark::Counter(Other.Seconds, benchmark::Counter::kAvgIterations);
    if (std::string(Other.Name) == "so") {
      State.counters["so/lib"] = Other.Seconds / Library;
    } else {
      State.counters[std::string("lib/") + Other.Name] = Library / Other.Seconds;
    }
  }
}

/* The callback calls of one batch of each way, counted once per case in a
** fresh process. */
void ReportCalls(benchmark::State &State, const Case &Each, const std::vector<Way> &Ways) {
  static std::map<std::string, double> Counted; /* by case and way */
  for (const Way &One : Ways) {
    const std::string Key = std::string(Each.Id) + " " + One.Name;
    auto Found = Counted.find(Key);
    if (Found == Counted.end()) {
      Found = Counted.emplace(Key, CallsInFreshProcess(Each.Id, One.Name)).first;
    }
    if (Found->second >= 0) {
      State.counters[std::string(One.Name) + " calls"] = Found->second;
    }
  }
}

void RunCase(benchmark::State &State, const Case &Each) {
  std::vector<Way> Ways = BuildWays(Each);
  TimeBatches(State, Ways);
  for (Way &Done : Ways) {
    if (!Done.Work->Valid()) {
      State.SkipWithError((std::string(Done.Name) + " did not do the work").c_str());
      return;
    }
  }
  ReportRatios(State, Ways);
  if (Each.CountsCalls) {
    ReportCalls(State, Each, Ways);
  }
}

std::vector<Case> AllCases() {
  std::vector<Case> All;
  for (auto *Group : {AddCases, FindCases, ReorderCases, SortCases}) {
    std::vector<Case> Some = Group();
    All.insert(All.end(), Some.begin(), Some.end());
  }
  return All;
}

/* The framework owns what is registered until the program ends; the static
** analyzer cannot see that and would report every registration as a leak,
** so it is kept from looking. */
void Register(const Case &Each) {
#ifndef __clang_analyzer__
  benchmark::RegisterBenchmark(Each.Id, [Each](benchmark::State &State) { RunCase(State, Each); })
      ->UseManualTime()
      ->Repetitions(Repetitions)
      ->MinTime(MinSecondsPerRepetition)
      ->DisplayAggregatesOnly(true)
      ->Unit(benchmark::kMicrosecond);
#else
  (void)Each;
#endif
}

} // namespace

double Variant::Timed() {
  using Clock = std::chrono::steady_clock;
  Clock::time_point Start = Clock::now();
  Run();
  return std::chrono::duration<double>(Clock::now() - Start).count();
}

int main(int argc, char **argv) {
  if (!LoadShared()) {
    return 1;
  }
  std::vector<Case> Cases = AllCases();
  const int OnceStatus = RunOnce(argc, argv, Cases);
  if (OnceStatus >= 0) {
    return OnceStatus;
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
    return 1;
  }
  for (const Case &Each : Cases) {
    Register(Each);
  }
  RatioTableReporter Reporter(Cases);
  benchmark::RunSpecifiedBenchmarks(&Reporter);
  benchmark::Shutdown();
  return 0;
}
