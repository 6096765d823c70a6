/*
** ll_list_bench: listlib::list<T> against std::list<T>, the same work
** through both.  Each iteration times one batch of each, in an order that
** alternates, so that both meet the machine in the same state; a case's
** Time is listlib::list's batch, "std" is std::list's batch and "lib/std"
** the ratio of the two totals, each the median over the repetitions.
*/
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <iterator>
#include <list>
#include <random>
#include <vector>

#include <listlib/llist.hpp>

namespace {

/* What the lists hold: a key and a little payload, as a record would. */
struct Element {
  int key;
  int payload[3];
};

bool KeyLess(const Element &A, const Element &B) { return A.key < B.key; }

constexpr int Batch = 10000;
/* The most elements a listlib::list holds. */
constexpr int Full = 32767;
/* The list that the middle insertions go into. */
constexpr int Short = 1000;

Element Make(int Key) { return Element{Key, {Key, Key, Key}}; }

/* Fill to Batch elements at one end, then empty it at the same or the other. */
template <class List, bool AtBack, bool PopBack> struct FillDrain {
  List L;
  void Prepare() {}
  void Run() {
    for (int Key = 0; Key < Batch; Key++) {
      if constexpr (AtBack) {
        L.push_back(Make(Key));
      } else {
        L.push_front(Make(Key));
      }
    }
    benchmark::ClobberMemory();
    for (int Key = 0; Key < Batch; Key++) {
      if constexpr (PopBack) {
        L.pop_back();
      } else {
        L.pop_front();
      }
    }
  }
};

/* Insert beside a middle element and erase again, Batch times. */
template <class List> struct InsertMiddle {
  List L;
  typename List::iterator Middle;
  InsertMiddle() {
    for (int Key = 0; Key < Short; Key++) {
      L.push_back(Make(Key));
    }
    Middle = std::next(L.begin(), Short / 2);
  }
  void Prepare() {}
  void Run() {
    for (int Key = 0; Key < Batch; Key++) {
      auto Made = L.insert(Middle, Make(Key));
      benchmark::DoNotOptimize(*Made);
      L.erase(Made);
    }
  }
};

/* Sum the keys of a full list, head to tail. */
template <class List> struct Walk {
  List L;
  Walk() {
    for (int Key = 0; Key < Full; Key++) {
      L.push_back(Make(Key));
    }
  }
  void Prepare() {}
  void Run() {
    std::int64_t Sum = 0;
    for (const Element &Each : L) {
      Sum += Each.key;
    }
    benchmark::DoNotOptimize(Sum);
  }
};

/* Sort Batch elements of random keys; each batch starts from the same
** random order, put back untimed. */
template <class List> struct SortRandom {
  List L;
  std::vector<Element> Shuffled;
  SortRandom() {
    std::mt19937 Random(12345);
    for (int Key = 0; Key < Batch; Key++) {
      Shuffled.push_back(Make(static_cast<int>(Random() % 100000)));
    }
  }
  void Prepare() { L.assign(Shuffled.begin(), Shuffled.end()); }
  void Run() { L.sort(KeyLess); }
};

template <class Work> double Timed(Work &W) {
  using Clock = std::chrono::steady_clock;
  W.Prepare();
  const Clock::time_point Start = Clock::now();
  W.Run();
  return std::chrono::duration<double>(Clock::now() - Start).count();
}

template <template <class> class Work> void SideBySide(benchmark::State &State) {
  Work<listlib::list<Element>> Lib;
  Work<std::list<Element>> Std;
  double LibSeconds = 0, StdSeconds = 0;
  bool LibFirst = true;
  for (auto Each : State) {
    static_cast<void>(Each);
    double Mine = 0, Theirs = 0;
    if (LibFirst) {
      Mine = Timed(Lib);
      Theirs = Timed(Std);
    } else {
      Theirs = Timed(Std);
      Mine = Timed(Lib);
    }
    LibFirst = !LibFirst;
    State.SetIterationTime(Mine);
    LibSeconds += Mine;
    StdSeconds += Theirs;
  }
  State.counters["std"] = benchmark::Counter(StdSeconds, benchmark::Counter::kAvgIterations);
  State.counters["lib/std"] = LibSeconds / StdSeconds;
}

template <class List> using BackBack = FillDrain<List, true, true>;
template <class List> using FrontFront = FillDrain<List, false, false>;
template <class List> using BackFront = FillDrain<List, true, false>;

void Configure(benchmark::internal::Benchmark *Case) {
  Case->UseManualTime()->Repetitions(10)->MinTime(0.1)->ReportAggregatesOnly(true)->Unit(
      benchmark::kMicrosecond);
}

BENCHMARK(SideBySide<BackBack>)->Name("push_back, pop_back: 10000")->Apply(Configure);
BENCHMARK(SideBySide<FrontFront>)->Name("push_front, pop_front: 10000")->Apply(Configure);
BENCHMARK(SideBySide<BackFront>)->Name("push_back, pop_front: 10000")->Apply(Configure);
BENCHMARK(SideBySide<InsertMiddle>)->Name("insert, erase in the middle: 10000")->Apply(Configure);
BENCHMARK(SideBySide<Walk>)->Name("walk: 32767")->Apply(Configure);
BENCHMARK(SideBySide<SortRandom>)->Name("sort by key, random: 10000")->Apply(Configure);

} // namespace

BENCHMARK_MAIN();
