#include "replay/replay.h"

#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "llist.h"
#include "replay/grow_block.h"
#include "replay/replay_device.h"
#include "replay/run_compare.h"
#include "replay/run_input.h"
#include "replay/transcript_lines.h"
#include "session.h"

namespace {

/* The most lines of one run's diff. */
constexpr std::size_t MostDiffLines = 1000;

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

/* The line where the byte before End stands, for a run of LineEnds line
** ends from Start on line Line. */
std::uint64_t LastLineOf(FileWindow &Window, std::uint64_t Start, std::uint64_t End,
                         std::uint64_t Line, std::uint64_t LineEnds) {
  bool EndsAtLineEnd = End > Start && LineEnds > 0 && Window.Have(End) && *Window.At(End - 1) == '\n';
  return Line + LineEnds - (EndsAtLineEnd ? 1 : 0);
}

void AppendNumber(GrowBlock &Into, std::uint64_t Number, bool &Fine) {
  char Digits[24];
  int Length = std::snprintf(Digits, sizeof Digits, "%" PRIu64, Number);
  Fine = Into.Append(Digits, static_cast<std::size_t>(Length)) && Fine;
}

/* Each line of Text to Put, prefixed. */
template <class PutType> void PutLines(std::string_view Text, std::string_view Prefix, PutType Put) {
  GrowBlock Line;
  while (!Text.empty()) {
    std::size_t End = Text.find('\n');
    std::size_t Take = End == std::string_view::npos ? Text.size() : End + 1;
    Line.Size = 0;
    if (Line.Append(Prefix) && Line.Append(Text.substr(0, Take))) {
      Put(Line.View());
    }
    Text.remove_prefix(Take);
  }
}

} // namespace

std::size_t ReplayReport::Replay(ByteReader Reader, const char *Name, bool NameEachRun,
                                 int &Error) {
  FileWindow Window(Reader);
  std::size_t Runs = 0;
  std::uint64_t LinesPassed = 0;
  std::uint64_t Start = FindRunStart(Window, 0, LinesPassed);
  std::uint64_t Line = 1 + LinesPassed;
  auto PutText = [this](std::string_view Text) { Put(Text.data(), Text.size()); };
  while (Start < Window.End() && Window.Error() == 0) {
    Runs++;
    std::uint64_t Size = 0;
    RunOpensAt(Window, Start, Size);
    std::uint64_t End = Start;
    std::uint64_t LineEnds = 0;
    if (Options.OnlyRun != 0 && Runs != Options.OnlyRun) {
      RunCursor Skip(Window, Start);
      LineSpan Span;
      while (Skip.Next(Span)) {
        LineEnds += Span.LineEnd ? 1 : 0;
        Window.Release(Skip.Offset());
      }
      End = Skip.RunEnd();
    } else if (Options.Work == ReplayWork::Input) {
      RunInput Input(Window, Start);
      char Piece[4096];
      std::size_t Used = 0;
      for (int Byte = Input.NextByte(); Byte >= 0; Byte = Input.NextByte()) {
        Piece[Used++] = static_cast<char>(Byte);
        if (Used == sizeof Piece) {
          Options.Written.Write(Options.Written.Context, Piece, Used);
          Used = 0;
        }
        Window.Release(Input.Held());
      }
      Options.Written.Write(Options.Written.Context, Piece, Used);
      End = Input.Held();
    } else {
      bool SizeDiffers = Size != sizeof(LLNodePtr);
      RunInput Input(Window, Start);
      RunCompare Compare(Window, Start, Line, Name, SizeDiffers,
                         Options.Quiet ? 0 : MostDiffLines);
      ReplayDevice Device(Window, Input, Compare, Options.Written);
      RunSession(&Device);
      Compare.Finish();
      End = Compare.RunEnd();
      LineEnds = Compare.LineEnds();
      if (!Compare.Whole()) {
        Error = ENOMEM;
        return Runs;
      }
      if (Window.Error() != 0) {
        break;
      }
      RunOutcome Outcome;
      Outcome.Number = Runs;
      Outcome.Line = Line;
      Outcome.Same = !Compare.Diff().Differs();
      Outcome.FirstDifference = Compare.Diff().FirstDifferentLine();
      Outcome.CutShort = Input.UsedUp();
      Outcome.LastLine = LastLineOf(Window, Start, End, Line, LineEnds);
      Outcome.PointerSize = SizeDiffers ? Size : 0;
      Outcome.Diff = Compare.Diff().Text();
      /* The outcome made, it is reported. */
      Totals.Runs++;
      (Outcome.Same ? Totals.Same : Totals.Differ)++;
      if (Options.Tap && !Begun) {
        PutText("TAP version 13\n");
      }
      Begun = true;
      bool Shown = !Options.Quiet || !Outcome.Same;
      bool Fine = true;
      GrowBlock Text;
      if (Options.Tap) {
        Fine = Text.Append(Outcome.Same ? "ok " : "not ok ");
        AppendNumber(Text, ++Points, Fine);
        Fine = Text.Append(" - ") && Text.Append(Name) && Text.Append(" ") && Fine;
      } else if (NameEachRun) {
        Fine = Text.Append(Name) && Text.Append(": ");
      }
      Fine = Text.Append("run ") && Fine;
      AppendNumber(Text, Outcome.Number, Fine);
      Fine = Text.Append(" at line ") && Fine;
      AppendNumber(Text, Outcome.Line, Fine);
      if (!Options.Tap) {
        Fine = Text.Append(Outcome.Same ? ": same" : ": differs at line ") && Fine;
        if (!Outcome.Same) {
          AppendNumber(Text, Outcome.FirstDifference, Fine);
        }
      }
      const char *Open = " (";
      auto Note = [&](std::string_view Said) {
        Fine = Text.Append(Open) && Text.Append(Said) && Fine;
        Open = "; ";
      };
      if (Outcome.CutShort) {
        Note("cut short at line ");
        AppendNumber(Text, Outcome.LastLine, Fine);
      }
      if (Outcome.PointerSize != 0) {
        Note("pointer size ");
        AppendNumber(Text, Outcome.PointerSize, Fine);
        Fine = Text.Append(" in ") && Text.Append(Name) && Text.Append(", ") && Fine;
        AppendNumber(Text, sizeof(LLNodePtr), Fine);
        Fine = Text.Append(" here") && Fine;
      }
      if (Window.ReadCrlf()) {
        Note("CRLF line ends read as LF");
      }
      if (Window.ReadUtf8()) {
        Note("read as UTF-8");
      }
      Fine = Text.Append(Open[0] == ';' ? ")\n" : "\n") && Fine;
      if (!Fine) {
        Error = ENOMEM;
        return Runs;
      }
      if (Shown) {
        PutText(Text.View());
      }
      if (!Options.Quiet) {
        PutLines(Outcome.Diff, Options.Tap ? "# " : "", PutText);
      }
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

void ReplayReport::Unreadable(const char *Name, const char *Why) {
  if (!Options.Tap || Options.Work == ReplayWork::Input) {
    return;
  }
  if (!Begun) {
    Put("TAP version 13\n", 15);
    Begun = true;
  }
  GrowBlock Text;
  bool Fine = Text.Append("not ok ");
  AppendNumber(Text, ++Points, Fine);
  Fine = Text.Append(" - ") && Text.Append(Name) && Text.Append(": ") && Text.Append(Why) &&
         Text.Append("\n") && Fine;
  if (Fine) {
    Put(Text.Data, Text.Size);
  }
}

void ReplayReport::Finish() {
  if (!Begun || Options.Work == ReplayWork::Input) {
    return;
  }
  GrowBlock Text;
  bool Fine = Options.Tap ? Text.Append("# ") : true;
  AppendNumber(Text, Totals.Runs, Fine);
  Fine = Text.Append(Totals.Runs == 1 ? " run: " : " runs: ") && Fine;
  AppendNumber(Text, Totals.Same, Fine);
  Fine = Text.Append(" same, ") && Fine;
  AppendNumber(Text, Totals.Differ, Fine);
  Fine = Text.Append(Totals.Differ == 1 ? " differs\n" : " differ\n") && Fine;
  if (Options.Tap) {
    Put(Text.Data, Text.Size);
    Text.Size = 0;
    Fine = Text.Append("1..") && Fine;
    AppendNumber(Text, Points, Fine);
    Fine = Text.Append("\n") && Fine;
  }
  if (Fine) {
    Put(Text.Data, Text.Size);
  }
}

namespace {

struct MemoryBytesType {
  const char *Bytes;
  std::size_t Left;
};
using MemoryBytes = MemoryBytesType;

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
