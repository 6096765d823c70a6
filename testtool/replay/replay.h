/*
** replay.h -- every run in a transcript checked again.
**
** Each run that the bytes hold is replayed: the input it records is fed to
** a whole session of the tool against the library, in memory, and the
** transcript that session writes is compared with the run as both go.
** Bytes before the first run are passed over; a run ends where the next
** begins, or at the end of the bytes.  The bytes are read as they go
** (replay/file_window.h), so memory does not grow with the file.
**
** The report goes to Sink a line at a time: a line per run, in order, as
** it is checked,
**     run 1 at line 1: same
**     run 2 at line 204: differs at line 250
** each differing run followed by its differences as a unified diff
** (replay/hunks.h), then a summary, "3 runs: 2 same, 1 differs".  Line
** numbers count from 1 in the bytes; a run's line is the one where its
** first byte stands.  Notes in parentheses end a run's line: that the run's
** input ended before it was over ("cut short at line L"), that it recorded
** another pointer size, and how the bytes were read (CRLF, UTF-8).  With
** TAP the same goes out as TAP version 13.  Bytes that hold no run give no
** report at all.
*/
#ifndef TESTTOOL_REPLAY_REPLAY_H
#define TESTTOOL_REPLAY_REPLAY_H

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "replay/file_window.h"

struct ReplayCountsType {
  std::size_t Runs = 0;
  std::size_t Same = 0;
  std::size_t Differ = 0;
};
using ReplayCounts = ReplayCountsType;

/* Where bytes go: Write(Context, ...) with each piece in turn. */
struct ReplaySinkType {
  void (*Write)(void *Context, const char *Bytes, std::size_t Count);
  void *Context;
};
using ReplaySink = ReplaySinkType;

enum class ReplayWork {
  Check, /* replay each run and report it */
  Input  /* give each run's input to Written, replay nothing */
};

struct ReplayOptionsType {
  ReplayWork Work = ReplayWork::Check;
  bool Quiet = false;                   /* only the lines of runs that differ, no diff */
  bool Tap = false;                     /* the report in TAP version 13 */
  std::size_t OnlyRun = 0;              /* from 1; 0 for every run */
  ReplaySink Written{nullptr, nullptr}; /* the replay's transcript, or the input */
};
using ReplayOptions = ReplayOptionsType;

/* What the replay of one run found. */
struct RunOutcomeType {
  std::size_t Number = 0;
  std::uint64_t Line = 0;
  bool Same = true;
  std::uint64_t FirstDifference = 0;
  bool CutShort = false;
  std::uint64_t LastLine = 0;
  std::uint64_t PointerSize = 0; /* the run's, when it is not this build's */
  std::string_view Diff;
};
using RunOutcome = RunOutcomeType;

/* One report over one or more files; nothing in it needs the heap. */
class ReplayReport {
public:
  ReplayReport(const ReplayOptions &With, ReplaySink To) : Options(With), Sink(To) {}

  /* The runs of one file, read from Reader.  Name is how the report names
  ** it; NameEachRun puts it before each run's line.  Answers the runs the
  ** file holds; Error gets 0, or the errno value of why reading stopped. */
  std::size_t Replay(ByteReader Reader, const char *Name, bool NameEachRun, int &Error);
  /* A file that could not be read at all, as TAP tells it. */
  void Unreadable(const char *Name, const char *Why);
  /* The summary (and TAP's plan); nothing when no run was reported. */
  void Finish();

  const ReplayCounts &Counts() const { return Totals; }

private:
  void Put(std::string_view Text) { Sink.Write(Sink.Context, Text.data(), Text.size()); }
  void PutNumber(std::uint64_t Number);
  void Begin();
  void Report(const RunOutcome &Outcome, const FileWindow &Window, const char *Name,
              bool NameEachRun);

  ReplayOptions Options;
  ReplaySink Sink;
  ReplayCounts Totals;
  std::size_t Points = 0; /* TAP's test points */
  bool Begun = false;
};

/* The bytes in memory, replayed and reported to Sink as one file. */
ReplayCounts ReplayTranscript(const char *Bytes, std::size_t Size, ReplaySink Sink);

#endif /* TESTTOOL_REPLAY_REPLAY_H */
