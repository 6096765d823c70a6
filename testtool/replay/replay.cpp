#include "replay/replay.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "console/console.h"
#include "console/cp437.h"
#include "replay/replay_device.h"
#include "replay/transcript_lines.h"
#include "session.h"

namespace {

void Put(ReplaySink Sink, std::string_view Text) {
  Sink.Write(Sink.Context, Text.data(), Text.size());
}

void PutNumber(ReplaySink Sink, std::size_t Number) {
  char Digits[24];
  int Length = std::snprintf(Digits, sizeof Digits, "%zu", Number);
  Put(Sink, std::string_view(Digits, static_cast<std::size_t>(Length)));
}

/* CP437 text as the report shows it: in UTF-8, control characters in
** caret notation; converted a piece at a time. */
void PutShown(ReplaySink Sink, std::string_view Text) {
  constexpr std::size_t Piece = 64;
  char Shown[3 * Piece];
  while (!Text.empty()) {
    std::size_t Take = std::min(Text.size(), Piece);
    std::size_t Length = 0;
    for (char Byte : Text.substr(0, Take)) {
      auto Code = static_cast<unsigned char>(Byte);
      if (Code < 0x20 || Code == 0x7F) {
        Con_KeyText(Code, Shown + Length);
        Length += 2;
      } else {
        Length += Cp437ToUtf8(Code, Shown + Length);
      }
    }
    Put(Sink, std::string_view(Shown, Length));
    Text.remove_prefix(Take);
  }
}

void PutSide(ReplaySink Sink, const SideLine &Line) {
  if (!Line.Present) {
    Put(Sink, "(end of run)");
    return;
  }
  Put(Sink, "\"");
  PutShown(Sink, Line.Text);
  PutShown(Sink, Line.More);
  Put(Sink, Line.LineEnd ? "\"" : "\" (no line end)");
}

/* The outcome of Run, which begins on line RunLine of the bytes; true
** when it is the same. */
bool PutRunOutcome(ReplaySink Sink, std::string_view Run, std::size_t RunLine) {
  ReplayDevice Device(Run);
  RunSession(&Device);
  const RunMatch &Match = Device.Match();
  if (Match.Same()) {
    Put(Sink, "same\n");
    return true;
  }
  LineDifference Found = Match.FirstDifference();
  Put(Sink, "differs at line ");
  PutNumber(Sink, RunLine + Found.Line);
  Put(Sink, ": file has ");
  PutSide(Sink, Found.File);
  Put(Sink, ", replay wrote ");
  PutSide(Sink, Found.Replay);
  Put(Sink, "\n");
  return false;
}

void PutSummary(ReplaySink Sink, const ReplayCounts &Counts) {
  PutNumber(Sink, Counts.Runs);
  Put(Sink, Counts.Runs == 1 ? " run: " : " runs: ");
  PutNumber(Sink, Counts.Same);
  Put(Sink, " same, ");
  PutNumber(Sink, Counts.Differ);
  Put(Sink, Counts.Differ == 1 ? " differs\n" : " differ\n");
}

} // namespace

ReplayCounts ReplayTranscript(const char *Bytes, std::size_t Size, ReplaySink Sink) {
  std::string_view Text(Bytes, Size);
  ReplayCounts Counts;
  std::size_t Line = 1;     /* the line where LineFrom stands */
  std::size_t LineFrom = 0; /* counted on from here to each run */
  for (std::size_t Start = FindRunStart(Text, 0); Start < Size;) {
    std::size_t End = FindRunStart(Text, Start + 1);
    std::string_view Between = Text.substr(LineFrom, Start - LineFrom);
    Line += static_cast<std::size_t>(std::count(Between.begin(), Between.end(), '\n'));
    LineFrom = Start;
    Counts.Runs++;
    Put(Sink, "run ");
    PutNumber(Sink, Counts.Runs);
    Put(Sink, " at line ");
    PutNumber(Sink, Line);
    Put(Sink, ": ");
    bool Same = PutRunOutcome(Sink, Text.substr(Start, End - Start), Line);
    (Same ? Counts.Same : Counts.Differ)++;
    Start = End;
  }
  if (Counts.Runs > 0) {
    PutSummary(Sink, Counts);
  }
  return Counts;
}
