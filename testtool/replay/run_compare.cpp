#include "replay/run_compare.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "console/transcript_format.h"
#include "llist.h"
#include "replay/line_ends.h"

namespace {

/* The pointer-size line as this build writes it. */
std::string_view LocalSizeLine() {
  static char Line[sizeof PointerSizeText + 24];
  static int Length = std::snprintf(Line, sizeof Line, "%s%d", PointerSizeText,
                                    static_cast<int>(sizeof(LLNodePtr)));
  return {Line, static_cast<std::size_t>(Length)};
}

/* The line of a run that holds its pointer size. */
constexpr std::size_t SizeLineIndex = 3;

DiffLine SpanText(const FileWindow &Window, const LineSpan &Span) {
  return DiffLine{std::string_view(Window.At(Span.Start), Span.Length), Span.LineEnd};
}

} // namespace

RunCompare::RunCompare(FileWindow &Over, std::uint64_t RunStart, std::uint64_t RunLine,
                       std::string_view FileName, bool PointerSizeDiffers, std::size_t MostLines)
    : Window(Over), Lines(Over, RunStart), PieceStart(RunStart), RunStart(RunStart),
      SizeDiffers(PointerSizeDiffers), Stepping(!PointerSizeDiffers), Matched(RunStart),
      StepLineStart(RunStart), Hunks(FileName, RunLine, MostLines) {
  PieceMark = PieceMarkType{RunStart, 0, false, false, LineSpan{}};
}

/* The line that ends at LineEnd was matched whole, its line end too, and
** is a selection record after the first line of its piece: the piece so
** far is the same on both sides, and this line begins the next one. */
void RunCompare::BeginStepPiece(std::uint64_t LineEnd) {
  PassStepPiece();
  LineSpan Selection{StepLineStart, static_cast<std::size_t>(LineEnd - StepLineStart), true};
  PieceStart = StepLineStart;
  PieceLines = 1;
  PieceFirstEnd = StepEnds[0] = LineEnd;
  PieceMark = PieceMarkType{LineEnd + 1, StepLineEnds, true, true, Selection};
}

/* The piece so far, matched whole, is the same on both sides. */
void RunCompare::PassStepPiece() {
  constexpr std::size_t Context = HunkWriter::Context;
  /* The text of the piece's whole line that ends at End. */
  auto Text = [&](std::uint64_t From, std::uint64_t End) {
    return SpanText(Window, LineSpan{From, static_cast<std::size_t>(End - From), true});
  };
  std::size_t LastCount = static_cast<std::size_t>(std::min<std::uint64_t>(PieceLines, Context));
  DiffLine Last[Context];
  for (std::size_t j = 0; j < LastCount; j++) {
    std::uint64_t k = PieceLines - LastCount + j;
    Last[j] = Text(k == 0 ? PieceStart : StepEnds[(k - 1) % StepEndsKept] + 1,
                   StepEnds[k % StepEndsKept]);
  }
  DiffLine First = Text(PieceStart, PieceFirstEnd);
  Hunks.SameRun(PieceLines, Last, LastCount, &First);
  Pieces++;
}

/* Whether the replay matched the run whole, each of its lines with its
** line end, and the run ends there. */
bool RunCompare::StepEndsRun() {
  std::uint64_t Size = 0;
  return Matched > RunStart && Matched == StepLineStart &&
         (!Window.Have(Matched + 1) || RunOpensAt(Window, Matched, Size));
}

/* The replay matched the run's bytes through the line end at Bytes[End],
** the replay's newest Count bytes being those from Matched on; false when
** the run ends there, before it.  Where the replay's bytes reach, they
** are the run's, and looked at in place of the window's. */
bool RunCompare::StepLineEnd(const char *Bytes, std::size_t Count, std::size_t End) {
  std::uint64_t LineEnd = Matched + End;
  std::uint64_t Size = 0;
  if (LineEnd != RunStart && MayOpenRunAfter(Bytes + End, Count - End) &&
      MayOpenRunAt(Window, LineEnd) && RunOpensAt(Window, LineEnd, Size)) {
    return false;
  }
  StepLineEnds++;
  const char *Start =
      StepLineStart >= Matched ? Bytes + (StepLineStart - Matched) : Window.At(StepLineStart);
  if (PieceLines > 0 &&
      IsSelectionLine(std::string_view(Start, static_cast<std::size_t>(LineEnd - StepLineStart)))) {
    BeginStepPiece(LineEnd);
  } else {
    if (PieceLines == 0) {
      PieceFirstEnd = LineEnd;
    }
    StepEnds[PieceLines % StepEndsKept] = LineEnd;
    PieceLines++;
  }
  StepLineStart = LineEnd + 1;
  return true;
}

/* The lines of Bytes, the replay's newest, which match the run's from
** Matched on, each passed; false when the run ends before their end. */
bool RunCompare::StepThrough(const char *Bytes, std::size_t Count) {
  return ForEachLineEnd(Bytes, Count,
                        [&](std::size_t End) { return StepLineEnd(Bytes, Count, End); });
}

/* From stepping to comparing piece by piece: the file is read again from
** the piece's start, and the replay's piece so far is what it matched,
** cut as the replay's writes are. */
void RunCompare::LeaveStep() {
  Stepping = false;
  Lines.Return(RunCursor::PlaceType{PieceMark.From, false});
  Ends = PieceMark.Ends;
  LastHadEnd = PieceMark.LastHadEnd;
  Ahead = PieceMark.Ahead;
  AheadLine = PieceMark.AheadLine;
  Replay.Size = 0;
  ReplayLineStart = 0;
  ReplayScanned = 0;
  if (!Replay.Append(Window.At(PieceStart), static_cast<std::size_t>(Matched - PieceStart))) {
    Fine = false;
    return;
  }
  CutPieces();
}

bool RunCompare::NextLine(LineSpan &Line) {
  if (Ahead) {
    Ahead = false;
    Line = AheadLine;
    return true;
  }
  if (!Lines.Next(Line)) {
    return false;
  }
  Ends += Line.LineEnd ? 1 : 0;
  LastHadEnd = Line.LineEnd;
  return true;
}

/* The file's next piece into FileSpans; its count of lines. */
std::size_t RunCompare::ReadFilePiece() {
  FileSpans.Size = 0;
  std::size_t Count = 0;
  LineSpan Line;
  while (NextLine(Line)) {
    if (Count > 0 && IsSelectionLine(std::string_view(Window.At(Line.Start), Line.Length))) {
      Ahead = true;
      AheadLine = Line;
      break;
    }
    if (!FileSpans.Append(reinterpret_cast<const char *>(&Line), sizeof Line)) {
      Fine = false;
      break;
    }
    Count++;
  }
  return Count;
}

std::size_t RunCompare::ComparePiece(std::string_view Replay) {
  std::size_t Count = ReadFilePiece();
  const auto *Spans = reinterpret_cast<const LineSpan *>(FileSpans.Data);
  bool Substitute = SizeDiffers && Pieces == 0 && Count > SizeLineIndex;
  Pieces++;
  std::uint64_t From = Count > 0 ? Spans[0].Start : PieceStart;
  std::uint64_t To = Count > 0 ? Spans[Count - 1].Start + Spans[Count - 1].Length +
                                     (Spans[Count - 1].LineEnd ? 1 : 0)
                               : From;
  auto FileLine = [&](std::size_t i) {
    if (Substitute && i == SizeLineIndex) {
      return DiffLine{LocalSizeLine(), Spans[i].LineEnd};
    }
    return SpanText(Window, Spans[i]);
  };
  if (!Substitute && To - From == Replay.size() &&
      (Replay.empty() || std::memcmp(Window.At(From), Replay.data(), Replay.size()) == 0)) {
    std::size_t i = 0;
    while (i < Count && Hunks.HunkOpen()) {
      Hunks.Same(FileLine(i++));
    }
    if (i < Count) {
      DiffLine Last[HunkWriter::Context];
      std::size_t LastCount = std::min<std::size_t>(Count - i, HunkWriter::Context);
      for (std::size_t j = 0; j < LastCount; j++) {
        Last[j] = FileLine(Count - LastCount + j);
      }
      DiffLine First = FileLine(i);
      Hunks.SameRun(Count - i, Last, LastCount, i == 0 ? &First : nullptr);
    }
  } else {
    FileLines.Size = 0;
    ReplayLines.Size = 0;
    bool Room = FileLines.Reserve(Count * sizeof(DiffLine));
    for (std::size_t i = 0; Room && i < Count; i++) {
      DiffLine Line = FileLine(i);
      FileLines.Append(reinterpret_cast<const char *>(&Line), sizeof Line);
    }
    for (std::size_t At = 0; Room && At < Replay.size();) {
      std::size_t End = Replay.find('\n', At);
      DiffLine Line{Replay.substr(At, End == std::string_view::npos ? End : End - At),
                    End != std::string_view::npos};
      Room = ReplayLines.Append(reinterpret_cast<const char *>(&Line), sizeof Line);
      At = End == std::string_view::npos ? Replay.size() : End + 1;
    }
    Fine = Room && Fine;
    if (Room) {
      Fine = Differ.Pass(reinterpret_cast<const DiffLine *>(FileLines.Data),
                         FileLines.Size / sizeof(DiffLine),
                         reinterpret_cast<const DiffLine *>(ReplayLines.Data),
                         ReplayLines.Size / sizeof(DiffLine), Hunks) &&
             Fine;
    }
  }
  PieceStart = Ahead ? AheadLine.Start : Lines.Offset();
  return Count;
}

void RunCompare::Write(const char *Bytes, std::size_t Count) {
  if (Complete()) {
    return;
  }
  if (Stepping) {
    if (Window.Have(Matched + Count) &&
        (Count == 0 || std::memcmp(Window.At(Matched), Bytes, Count) == 0)) {
      bool InRun = StepThrough(Bytes, Count);
      Matched += Count;
      if (InRun) {
        return;
      }
      /* The replay wrote on past the run's end, as the file's bytes go on. */
      LeaveStep();
      return;
    }
    LeaveStep();
    if (Complete()) {
      return;
    }
  }
  if (!Replay.Append(Bytes, Count)) {
    Fine = false;
    return;
  }
  CutPieces();
}

/* The replay's pieces that its newest bytes complete, each compared. */
void RunCompare::CutPieces() {
  std::string_view Text = Replay.View();
  for (std::size_t End = Text.find('\n', ReplayScanned); End != std::string_view::npos;
       End = Text.find('\n', ReplayLineStart)) {
    if (ReplayLineStart > 0 &&
        IsSelectionLine(Text.substr(ReplayLineStart, End - ReplayLineStart))) {
      ComparePiece(Text.substr(0, ReplayLineStart));
      std::memmove(Replay.Data, Replay.Data + ReplayLineStart, Replay.Size - ReplayLineStart);
      Replay.Size -= ReplayLineStart;
      End -= ReplayLineStart;
      ReplayLineStart = 0;
      Text = Replay.View();
      if (Complete()) {
        return;
      }
    }
    ReplayLineStart = End + 1;
  }
  ReplayScanned = Text.size();
}

void RunCompare::Finish() {
  if (Stepping && !Complete() && StepEndsRun()) { /* the usual end: all the same */
    PassStepPiece();
    Stepping = false;
    Lines.Return(RunCursor::PlaceType{Matched, true});
    Ends = StepLineEnds;
    LastHadEnd = true;
    Hunks.Finish();
    Window.Release(Matched);
    return;
  }
  if (Stepping && !Complete()) {
    LeaveStep();
  }
  if (!Complete()) {
    std::size_t Count = ComparePiece(Replay.View());
    while (!Complete() && Count > 0) {
      Count = ComparePiece({});
    }
  }
  Hunks.Finish();
  /* The rest of the run is read only for its end and its lines. */
  LineSpan Line;
  while (NextLine(Line)) {
    Window.Release(Lines.Offset());
  }
}
