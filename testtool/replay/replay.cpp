#include "replay/replay.h"

#include <algorithm>
#include <string>

#include "console/console.h"
#include "console/cp437.h"
#include "replay/replay_device.h"
#include "replay/transcript_lines.h"
#include "session.h"

namespace {

/* CP437 text as the report shows it. */
std::string Shown(std::string_view Text) {
  std::string Out;
  for (char Byte : Text) {
    auto Code = static_cast<unsigned char>(Byte);
    char Encoded[3];
    if (Code < 0x20 || Code == 0x7F) {
      Con_KeyText(Code, Encoded);
      Out += Encoded;
    } else {
      Out.append(Encoded, Cp437ToUtf8(Code, Encoded));
    }
  }
  return Out;
}

std::string Shown(const SideLine &Line) {
  if (!Line.Present) {
    return "(end of run)";
  }
  std::string Quoted(1, '"');
  Quoted += Shown(Line.Text);
  Quoted += Line.LineEnd ? "\"" : "\" (no line end)";
  return Quoted;
}

std::string DifferenceText(const LineDifference &Found, std::size_t RunLine) {
  return "differs at line " + std::to_string(RunLine + Found.Line) + ": file has " +
         Shown(Found.File) + ", replay wrote " + Shown(Found.Replay);
}

std::string SummaryText(const ReplayCounts &Counts) {
  return std::to_string(Counts.Runs) + (Counts.Runs == 1 ? " run: " : " runs: ") +
         std::to_string(Counts.Same) + " same, " + std::to_string(Counts.Differ) +
         (Counts.Differ == 1 ? " differs" : " differ") + "\n";
}

/* The outcome of replaying Run, which begins on line RunLine: empty when
** it is the same, else the difference. */
std::string ReplayRun(std::string_view Run, std::size_t RunLine) {
  ReplayDevice Device(Run);
  RunSession(&Device);
  const RunMatch &Match = Device.Match();
  return Match.Same() ? std::string() : DifferenceText(Match.FirstDifference(), RunLine);
}

} // namespace

ReplayCounts ReplayTranscript(const char *Bytes, std::size_t Size, const ReplaySink &Sink) {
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
    std::string Difference = ReplayRun(Text.substr(Start, End - Start), Line);
    (Difference.empty() ? Counts.Same : Counts.Differ)++;
    Sink("run " + std::to_string(Counts.Runs) + " at line " + std::to_string(Line) + ": " +
         (Difference.empty() ? "same" : Difference) + "\n");
    Start = End;
  }
  if (Counts.Runs > 0) {
    Sink(SummaryText(Counts));
  }
  return Counts;
}
