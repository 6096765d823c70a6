/*
** run_match.h -- a replayed session's transcript held against the run it
** replays, byte for byte, as it is written.  Only the replay's line where
** the two part is kept, in a store of its own: a long run takes no memory
** beyond its own, and writing needs no heap.
*/
#ifndef TESTTOOL_REPLAY_RUN_MATCH_H
#define TESTTOOL_REPLAY_RUN_MATCH_H

#include <cstddef>
#include <string_view>

/* One side's copy of a line: its text without the line end, in two
** pieces (the second holds the replay's bytes after the first that
** differs).  The views point into the run and into the RunMatch. */
struct SideLineType {
  bool Present = false; /* false: the side's run had ended before the line */
  std::string_view Text;
  std::string_view More;
  bool LineEnd = false; /* false for a last line cut short */
};
using SideLine = SideLineType;

struct LineDifferenceType {
  std::size_t Line = 0; /* counted from 0 at the run's first byte */
  SideLine File;
  SideLine Replay;
};
using LineDifference = LineDifferenceType;

class RunMatch {
public:
  explicit RunMatch(std::string_view Run) : Expected(Run) {}

  /* Bytes that the replay wrote next. */
  void Write(const char *Bytes, std::size_t Count);

  /* True when the replay wrote the run's bytes, all of them and no more. */
  bool Same() const;
  /* The first line where the two differ; meaningful when !Same(), and
  ** while this RunMatch and the run are there. */
  LineDifference FirstDifference() const;

private:
  std::string_view Expected;
  std::size_t Matched = 0; /* bytes the replay wrote alike */
  bool Parted = false;     /* the replay wrote a byte other than the run's */
  /* The replay's line from the first byte that differs to its line end.
  ** The tool writes no line this long; a longer one is cut. */
  static constexpr std::size_t RestSize = 1024;
  char ReplayRest[RestSize] = {};
  std::size_t ReplayRestLength = 0;
  bool ReplayRestEnded = false;
};

#endif /* TESTTOOL_REPLAY_RUN_MATCH_H */
