/*
** cases.h -- one benchmark case: the same work done three ways or more:
** through the library, through std::list, through a TAILQ, and where a
** case has them, through the shared library and through a plain
** implementation of the library's own tree sort.
**
** The three ways of a case are timed side by side, batch after batch and
** in turn (see RunCase in main.cpp), so that all of them meet the machine in
** the same state; a virtual machine's speed can change by half for seconds
** at a time, which would make ratios of separately run benchmarks mean
** little.
*/
#ifndef BENCH_CASES_H
#define BENCH_CASES_H

#include <memory>
#include <vector>

/* One way of doing a case's work, holding its own data from construction
** to destruction. */
class Variant {
public:
  Variant() = default;
  Variant(const Variant &) = delete;
  Variant &operator=(const Variant &) = delete;
  virtual ~Variant() = default;

  /* Untimed, before each batch: put the data back the way Run expects. */
  virtual void Prepare() {}
  /* Timed: one batch of the case's work. */
  virtual void Run() = 0;
  /* The seconds one batch takes: Run, timed here, unless the work is done
  ** and timed elsewhere (in another process). */
  virtual double Timed();
  /* After the last batch: false when the work did not do what it claims. */
  virtual bool Valid() { return true; }
  /* Untimed, in place of a batch: how many times one batch calls the
  ** caller's callback, or -1 where that is not counted. */
  virtual long CallbackCalls() { return -1; }
};

using MakeVariant = std::unique_ptr<Variant> (*)();

template <class Way> std::unique_ptr<Variant> Make() { return std::make_unique<Way>(); }

/* Cases that share a label are one row of the summary table: the same
** work on different data (the random sorts' seeds), reported by the
** median over them. */
struct Case {
  const char *Id;    /* the benchmark's name */
  const char *Label; /* what the summary table calls the case */
  MakeVariant Library;
  MakeVariant StdList;
  MakeVariant Tailq;        /* null where a TAILQ has no such operation */
  double Target;            /* the ratio aimed at, library over the reference; 0 for none */
  bool CountsCalls = false; /* the table shows the ways' callback calls */
  /* The library's work through the shared library, measured against the
  ** archive's (Library); null where the case has no such way. */
  MakeVariant Shared = nullptr;
  /* A plain implementation of the library's tree sort: where given, it is
  ** the reference the library is measured against, in place of std::list. */
  MakeVariant PlainTree = nullptr;
  /* What the summary says the library is measured against, where that is
  ** more than "std::list" (or, with PlainTree, the plain tree). */
  const char *Against = nullptr;
};

/* The ways a case may have, each by the name the reports give it; the
** library's (through the archive) first. */
struct WayOfCase {
  const char *Name;
  MakeVariant Case::*Make;
};
inline constexpr WayOfCase CaseWays[] = {
    {"lib", &Case::Library}, {"std", &Case::StdList},    {"tailq", &Case::Tailq},
    {"so", &Case::Shared},   {"tree", &Case::PlainTree},
};

/* Most nodes a list counts. */
constexpr int FullLength = 32767;
/* A list long enough that the nodes worked on are well inside it. */
constexpr int ShortLength = 1000;
/* Single operations are timed in batches this long, so that reading the
** clock costs next to nothing. */
constexpr int OperationBatch = 10000;

/* Aimed-at ratios library/std::list. */
constexpr double RoutineTarget = 1.10;
constexpr double SortByNumberTarget = 1.40;
constexpr double SortByNameTarget = 1.20;
/* The aimed-at ratio of the shared library's time to the archive's. */
constexpr double SharedTarget = 1.30;
/* No target: the row is there for information. */
constexpr double NoTarget = 0.0;

std::vector<Case> AddCases();
std::vector<Case> FindCases();
std::vector<Case> ReorderCases();
std::vector<Case> SortCases();

#endif /* BENCH_CASES_H */
