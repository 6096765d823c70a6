/*
** replay_file.h -- lltest --replay and --input: the runs of the transcript
** files named, checked again (replay/replay.h) with the report on standard
** output, or their input given on standard output.
*/
#ifndef TESTTOOL_REPLAY_REPLAY_FILE_H
#define TESTTOOL_REPLAY_REPLAY_FILE_H

#include <cstddef>

struct ReplayCommandType {
  bool Input = false;          /* --input: each run's input, no replay */
  bool Quiet = false;          /* -q: only differing runs' lines and the summary */
  bool Tap = false;            /* --tap: the report in TAP version 13 */
  std::size_t OnlyRun = 0;     /* --run N, from 1; 0 for every run */
  const char *Write = nullptr; /* --write NEW: the replay's transcript to NEW */
  char **Files = nullptr;      /* "-" is standard input */
  int FileCount = 0;
};
using ReplayCommand = ReplayCommandType;

/* Each file is opened for reading only and read as it goes, of any size;
** nothing is written but the report (or the input), and NEW with --write.
** NEW is written to a temporary file in its folder and renamed over NEW
** only when every file was read and the write succeeded, so NEW may be
** one of the files.  Returns the exit status, as cmp(1) has it: 0 when
** every run is the same, 1 when one differs, 2 when a file cannot be read
** (the others are still checked), holds no run or not run N, or the report
** or NEW cannot be written; each 2 is told in one line on standard error. */
int ReplayFiles(const ReplayCommand &Command);

#endif /* TESTTOOL_REPLAY_REPLAY_FILE_H */
