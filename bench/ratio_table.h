/*
** ratio_table.h -- the console report, followed at the end of the run by
** one table: each case, the library's median time (per operation where a
** batch repeats one), the medians of its ratios to the std::list and
** TAILQ variants, and, where they are counted, the callback calls of both
** the library and std::list.  Cases that share a label (the same work on
** several seeds) make one row: the median over them.
*/
#ifndef BENCH_RATIO_TABLE_H
#define BENCH_RATIO_TABLE_H

#include <benchmark/benchmark.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "cases.h"

class RatioTableReporter : public benchmark::ConsoleReporter {
public:
  explicit RatioTableReporter(std::vector<Case> Cases);

  void ReportRuns(const std::vector<Run> &Runs) override;
  void Finalize() override;

private:
  struct Median {
    double LibraryNanoseconds = 0; /* one batch */
    std::optional<double> ToStd;   /* median of the repetitions' ratios */
    std::optional<double> ToTailq;
    std::optional<double> LibraryCalls; /* callback calls of one batch */
    std::optional<double> StdCalls;
  };

  static Median MedianOf(const std::vector<Median> &Rows);

  std::vector<Case> Cases;
  std::map<std::string, Median> Medians; /* by case */
  int64_t Repetitions = 0;
};

#endif /* BENCH_RATIO_TABLE_H */
