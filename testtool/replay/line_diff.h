/*
** line_diff.h -- the differences between two lists of lines, as the
** fewest lines removed and added (Myers' greedy walk), passed in order to
** a HunkWriter.  Past a bound on the differences, the middle that differs
** is passed as removed and then added whole: still exact, and never slow.
*/
#ifndef TESTTOOL_REPLAY_LINE_DIFF_H
#define TESTTOOL_REPLAY_LINE_DIFF_H

#include <cstddef>

#include "replay/grow_block.h"
#include "replay/hunks.h"

class LineDiff {
public:
  /* Pass File against Replay to Into; false when the heap ran out (the
  ** lines are then passed as removed and added). */
  bool Pass(const DiffLine *File, std::size_t FileCount, const DiffLine *Replay,
            std::size_t ReplayCount, HunkWriter &Into);

  static constexpr int MostDifferences = 200;

private:
  GrowBlock Trace;
  GrowBlock Steps;
};

#endif /* TESTTOOL_REPLAY_LINE_DIFF_H */
