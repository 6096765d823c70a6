/*
** ratio_table.h -- the console report, followed at the end of the run by
** one table of figures, one a line, each saying what it is measured
** against: the library against its reference (std::list, or a plain build
** of its own tree where the tree's shape sets the cost), the shared
** library against the archive, and the ordering's calls in the random
** sorts against std::list::sort's.  Every figure is a median of the
** repetitions' ratios; cases that share a label (the same work on several
** seeds) make one line, the median over them.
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
  /* The medians of one case's repetitions. */
  struct Median {
    std::optional<double> ToStd;  /* the library's time over std::list's */
    std::optional<double> ToTree; /* over the plain tree's */
    std::optional<double> SharedToArchive;
    std::optional<double> LibraryCalls; /* callback calls of one batch */
    std::optional<double> StdCalls;
  };

  /* The medians of the cases from First that share its label; Next is
  ** where the next label starts. */
  std::vector<Median> LabelRuns(size_t First, size_t &Next) const;

  std::vector<Case> Cases;
  std::map<std::string, Median> Medians; /* by case */
  int64_t Repetitions = 0;
};

#endif /* BENCH_RATIO_TABLE_H */
