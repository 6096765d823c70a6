/*
 * Walks a file run by run: finds where a run opens, then either passes over it, gives its recorded
 * input to a sink, or plays it through a whole session and reports the outcome. Each way must
 * yield the run's end, since the search for the next run goes on from there. All reading goes
 * through one FileWindow per file, which lets bytes go as they are used. Totals, Points and Begun
 * outlive a file, so one report can span several, with Finish called after the last.
 */
#include "replay/replay.h"

#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "llist.h"
#include "replay/replay_device.h"
#include "replay/run_compare.h"
#include "replay/run_input.h"
#include "replay/transcript_lines.h"
#include "session.h"

namespace {

/* The most lines of one run's diff. */
constexpr std::size_t MostDiffLines = 1000;

/* A run passed over, each line let go as it is read; where it ends.
** LineEnds counts its line ends. */
std::uint64_t SkipRun(FileWindow &Window, std::uint64_t Start, std::uint64_t &LineEnds) {
  RunCursor Skip(Window, Start);
  LineSpan Span;
  while (Skip.Next(Span)) {
    LineEnds += Span.LineEnd ? 1 : 0;
    Window.Release(Skip.Offset());
  }
  return Skip.RunEnd();
}

/* The input of the run at Start to Sink, in pieces; where the run ends. */
std::uint64_t GiveRunInput(FileWindow &Window, std::uint64_t Start, ReplaySink Sink) {
  // Needs a Sink whose Write is set, as it is called without a check.
  RunInput Input(Window, Start);
  char Piece[4096];
  std::size_t Used = 0;
  for (int Byte = Input.NextByte(); Byte >= 0; Byte = Input.NextByte()) {
    Piece[Used++] = static_cast<char>(Byte);
    if (Used == sizeof Piece) {
      Sink.Write(Sink.Context, Piece, Used);
      Used = 0;
    }
    Window.Release(Input.Held());
  }
  // The last piece may hold 0 bytes, so a sink must accept an empty write.
  Sink.Write(Sink.Context, Piece, Used);
  return Input.Held();
}

} // namespace

std::size_t ReplayReport::Replay(ByteReader Reader, const char *Name, bool NameEachRun,
                                 int &Error) {
  FileWindow Window(Reader);
  std::size_t Runs = 0;
  std::uint64_t LinesPassed = 0;
  std::uint64_t Start = FindRunStart(Window, 0, LinesPassed);
  std::uint64_t Line = 1 + LinesPassed;
  while (Start < Window.End() && Window.Error() == 0) {
    Runs++;
    std::uint64_t Size = 0;
    RunOpensAt(Window, Start, Size);
    std::uint64_t End; /* where the run ends, set by each way below */
    std::uint64_t LineEnds = 0;
    // Runs not asked for are still walked, so that numbers and lines stay true and the caller can
    // tell from the count whether run OnlyRun exists.
    if (Options.OnlyRun != 0 && Runs != Options.OnlyRun) {
      End = SkipRun(Window, Start, LineEnds);
    } else if (Options.Work == ReplayWork::Input) {
      End = GiveRunInput(Window, Start, Options.Written);
    } else {
      bool SizeDiffers = Size != sizeof(LLNodePtr);
      RunInput Input(Window, Start);
      RunCompare Compare(Window, Start, Line, Name, SizeDiffers, Options.Quiet ? 0 : MostDiffLines);
      ReplayDevice Device(Window, Input, Compare, Options.Written);
      RunSession(&Device);
      // Must come before RunEnd and LineEnds are asked for: a session can end early, and Finish
      // reads the rest of the run.
      Compare.Finish();
      End = Compare.RunEnd();
      LineEnds = Compare.LineEnds();
      if (!Compare.Whole()) {
        Error = ENOMEM;
        return Runs;
      }
      // The run is counted in Runs but not reported, as its bytes could not all be read.
      if (Window.Error() != 0) {
        break;
      }
      RunOutcome Outcome;
      Outcome.Number = Runs;
      Outcome.Line = Line;
      Outcome.Same = !Compare.Diff().Differs();
      Outcome.FirstDifference = Compare.Diff().FirstDifferentLine();
      Outcome.CutShort = Input.UsedUp();
      Outcome.LastLine = Line + LineEnds - (Compare.EndsAtLineEnd() ? 1 : 0);
      Outcome.PointerSize = SizeDiffers ? Size : 0;
      Outcome.Diff = Compare.Diff().Text();
      Report(Outcome, Window, Name, NameEachRun);
    }
    Line += LineEnds;
    Start = FindRunStart(Window, End, LinesPassed = 0);
    Line += LinesPassed;
  }
  if (Window.Error() != 0) {
    Error = Window.Error();
  }
  return Runs;
}

void ReplayReport::PutNumber(std::uint64_t Number) {
  // The largest 64-bit number has 20 digits, so it fits with its terminator.
  char Digits[24];
  int Length = std::snprintf(Digits, sizeof Digits, "%" PRIu64, Number);
  Put(std::string_view(Digits, static_cast<std::size_t>(Length)));
}

void ReplayReport::Begin() {
  if (Options.Tap && !Begun) {
    Put("TAP version 13\n");
  }
  Begun = true;
}

/* A run's line, its notes, and its diff unless quiet. */
void ReplayReport::Report(const RunOutcome &Outcome, const FileWindow &Window, const char *Name,
                          bool NameEachRun) {
  // Counted before the quiet return, so the summary includes same runs that get no line.
  Totals.Runs++;
  (Outcome.Same ? Totals.Same : Totals.Differ)++;
  Begin();
  if (Options.Quiet && Outcome.Same) {
    return;
  }
  if (Options.Tap) {
    Put(Outcome.Same ? "ok " : "not ok ");
    // Points grows only when a point is printed, which keeps the numbers unbroken and equal to the
    // plan under Quiet.
    PutNumber(++Points);
    Put(" - ");
    Put(Name);
    Put(" ");
  } else if (NameEachRun) {
    Put(Name);
    Put(": ");
  }
  Put("run ");
  PutNumber(Outcome.Number);
  Put(" at line ");
  PutNumber(Outcome.Line);
  if (!Options.Tap) {
    Put(Outcome.Same ? ": same" : ": differs at line ");
    if (!Outcome.Same) {
      PutNumber(Outcome.FirstDifference);
    }
  }
  // Becomes "; " after the first note, so it also tells below whether a parenthesis must be
  // closed.
  const char *Open = " (";
  auto Note = [&](std::string_view Said) {
    Put(Open);
    Put(Said);
    Open = "; ";
  };
  if (Outcome.CutShort) {
    Note("cut short at line ");
    PutNumber(Outcome.LastLine);
  }
  if (Outcome.PointerSize != 0) {
    Note("pointer size ");
    PutNumber(Outcome.PointerSize);
    Put(" in ");
    Put(Name);
    Put(", ");
    PutNumber(sizeof(LLNodePtr));
    Put(" here");
  }
  if (Window.ReadCrlf()) {
    Note("CRLF line ends read as LF");
  }
  if (Window.ReadUtf8()) {
    Note("read as UTF-8");
  }
  Put(Open[0] == ';' ? ")\n" : "\n");
  for (std::string_view Diff = Outcome.Diff; !Diff.empty();) {
    std::size_t End = Diff.find('\n');
    std::size_t Take = End == std::string_view::npos ? Diff.size() : End + 1;
    // Each diff line needs its own mark to be a TAP comment.
    if (Options.Tap) {
      Put("# ");
    }
    Put(Diff.substr(0, Take));
    Diff.remove_prefix(Take);
  }
}

void ReplayReport::Unreadable(const char *Name, const char *Why) {
  if (!Options.Tap || Options.Work == ReplayWork::Input) {
    return;
  }
  // Sets Begun, so Finish writes the plan even when no run was reported.
  Begin();
  Put("not ok ");
  PutNumber(++Points);
  Put(" - ");
  Put(Name);
  Put(": ");
  Put(Why);
  Put("\n");
}

void ReplayReport::Finish() {
  if (!Begun || Options.Work == ReplayWork::Input) {
    return;
  }
  if (Options.Tap) {
    Put("# ");
  }
  PutNumber(Totals.Runs);
  Put(Totals.Runs == 1 ? " run: " : " runs: ");
  PutNumber(Totals.Same);
  Put(" same, ");
  PutNumber(Totals.Differ);
  Put(Totals.Differ == 1 ? " differs\n" : " differ\n");
  // The plan comes last because the number of points is known only now.
  if (Options.Tap) {
    Put("1..");
    PutNumber(Points);
    Put("\n");
  }
}

namespace {

struct MemoryBytesType {
  const char *Bytes;
  std::size_t Left;
};
using MemoryBytes = MemoryBytesType;

// Hands out the bytes in order, then 0 at their end: 10 bytes with room for 4 go as 4, 4, 2, 0.
long ReadMemory(void *Context, char *Into, std::size_t Room) {
  auto *From = static_cast<MemoryBytes *>(Context);
  std::size_t Take = From->Left < Room ? From->Left : Room;
  if (Take > 0) {
    std::memcpy(Into, From->Bytes, Take);
  }
  From->Bytes += Take;
  From->Left -= Take;
  return static_cast<long>(Take);
}

} // namespace

ReplayCounts ReplayTranscript(const char *Bytes, std::size_t Size, ReplaySink Sink) {
  MemoryBytes From{Bytes, Size};
  ReplayReport Report(ReplayOptions{}, Sink);
  int Error = 0;
  Report.Replay(ByteReader{ReadMemory, &From}, "transcript", false, Error);
  Report.Finish();
  return Report.Counts();
}
