/*
** fresh_process.h -- doing one batch of a case's way in a process of its
** own: ll_bench runs itself again as "ll_bench --once <case> <way>
** <seconds|calls>" and reads the one number that run prints.
**
** A fresh process shows the cold batch: first use of the caches, the
** branch predictors and the heap's pages.  And a batch made there leaves
** no trace in the heap that the timed batches of this process use:
** counting the callback's calls takes a sort of its own, which, made in
** the timing process, was seen to move where later cases' nodes lie, and
** with that their times.
*/
#ifndef BENCH_FRESH_PROCESS_H
#define BENCH_FRESH_PROCESS_H

#include <vector>

#include "cases.h"

/* The seconds one batch of the case's way (a name of CaseWays in cases.h)
** takes, or its callback calls, measured in a fresh process; negative
** when that failed. */
double SecondsInFreshProcess(const char *CaseId, const char *Way);
double CallsInFreshProcess(const char *CaseId, const char *Way);

/* The fresh process's side: with "--once ..." arguments, do the batch,
** print the number and answer the exit status; -1 for other arguments. */
int RunOnce(int argc, char **argv, const std::vector<Case> &Cases);

#endif /* BENCH_FRESH_PROCESS_H */
