/*
** replay.h -- every run in a transcript checked again.
**
** Each run that the bytes hold is replayed: the input it records is fed to
** a whole session of the tool against the library, in memory, and the
** transcript that session writes is compared with the run, byte for byte.
** Bytes before the first run are passed over; a run ends where the next
** begins, or at the end of the bytes.
**
** The report goes to Sink a piece at a time, each line ending with its
** line end: a line per run, in order, as it is checked,
**     run 1 at line 1: same
**     run 2 at line 204: differs at line 250: file has "<text>", replay wrote "<text>"
** and then a summary, "3 runs: 2 same, 1 differs".  Line numbers count from
** 1 in the bytes; a run's line is the one where its first byte stands.  A
** text is the line without its line end, in UTF-8, control characters in
** caret notation; "(no line end)" follows the text of a line cut short,
** and "(end of run)" stands for a line that the side does not have.
** Bytes that hold no run give no report at all.
**
** Nothing here needs the heap: a replayed session runs over a device of
** its own, and the report is written as it is made.
*/
#ifndef TESTTOOL_REPLAY_REPLAY_H
#define TESTTOOL_REPLAY_REPLAY_H

#include <cstddef>

struct ReplayCountsType {
  std::size_t Runs = 0;
  std::size_t Same = 0;
  std::size_t Differ = 0;
};
using ReplayCounts = ReplayCountsType;

/* Where the report goes: Write(Context, ...) with each piece in turn. */
struct ReplaySinkType {
  void (*Write)(void *Context, const char *Bytes, std::size_t Count);
  void *Context;
};
using ReplaySink = ReplaySinkType;

ReplayCounts ReplayTranscript(const char *Bytes, std::size_t Size, ReplaySink Sink);

#endif /* TESTTOOL_REPLAY_REPLAY_H */
